// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/model/history_port.h"

namespace brainspin {

HistoryPort* NoHistory() {
  static HistoryPort none;
  return &none;
}

}  // namespace brainspin
