// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace brainspin {

struct CommandLine {
  enum class Action { Run, PrintAndExit, PrintLocations, Fail };
  Action action = Action::Run;
  QString output;              // for PrintAndExit (stdout) and Fail (stderr)
  QString directory;           // --dir, or empty for the program's own directory
  bool resetSettings = false;  // --reset-settings
};

// Reads the program's arguments (the first is the program itself): --dir PATH, --where,
// --reset-settings, --help, --version.
// Works before any application object exists, so --help and --version need no display.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace brainspin
