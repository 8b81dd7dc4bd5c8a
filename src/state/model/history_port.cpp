// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/model/history_port.h"

namespace brainspin {
namespace {

class NoHistoryPort final : public HistoryPort {
 public:
  void GameSetApplied() override {}
  void GameLoaded() override {}
  void SpinStarted() override {}
  void SpinSettled() override {}
  void BonusPoolWon() override {}
  void Borrowed(double /*amount*/) override {}
  void QuestionShown(int16_t /*category*/, int32_t /*question*/) override {}
  void QuestionAnswered(int16_t /*category*/, bool /*right*/) override {}
};

}  // namespace

HistoryPort* NoHistory() {
  static NoHistoryPort none;
  return &none;
}

}  // namespace brainspin
