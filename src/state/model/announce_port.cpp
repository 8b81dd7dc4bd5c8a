// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/model/announce_port.h"

namespace brainspin {

AnnouncePort* NoAnnouncements() {
  static AnnouncePort none;
  return &none;
}

}  // namespace brainspin
