// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QIcon>

#include "app/dialogs/program_info.h"

namespace brainspin {

// The About window, in three pages as desktop programs have it: the game (icon, name and version,
// what it is, its copyright and web address), its authors, and its licence with the whole text.
class AboutWindow final : public QDialog {
 public:
  AboutWindow(QWidget* parent, const ProgramInfo& info, const QIcon& icon);
};

// The licence's whole text, as the program carries it.
QString LicenceText();

}  // namespace brainspin
