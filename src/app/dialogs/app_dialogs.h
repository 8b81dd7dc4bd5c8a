// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/statement.h"

namespace brainspin {

// The modal windows of the Help menu and Bank > Statement. Behind an interface so that tests,
// where a modal window would never be answered, can replace them.
class AppDialogs {
 public:
  virtual ~AppDialogs() = default;
  virtual void ShowAbout() = 0;
  virtual void ShowCatalog() = 0;
  virtual void ShowStatement(const Statement& statement) = 0;
};

}  // namespace brainspin
