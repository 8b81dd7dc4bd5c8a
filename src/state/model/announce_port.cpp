// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/model/announce_port.h"

namespace brainspin {
namespace {

class Silence final : public AnnouncePort {
 public:
  void ReelsRolling(bool /*rolling*/) override {}
  void SpinJudged(SpinVerdict /*verdict*/, double /*amount*/) override {}
  void BonusPaid(double /*amount*/) override {}
  void AnswerJudged(bool /*right*/, double /*amount*/) override {}
};

}  // namespace

AnnouncePort* NoAnnouncements() {
  static Silence none;
  return &none;
}

}  // namespace brainspin
