// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "state/files/game_locations.h"

namespace brainspin {

// The program's entry: start values, the main window, then the window's life. Returns the exit
// status once the window has closed.
int StartUp(int argc, char** argv);

// Where this run plays from: --dir when given, else the program's own directory when it holds a
// question bank, else the installed data directories the XDG variables name (XdgDataDirectories).
GameLocations FindGameLocations(const QString& commandLineDir, const char* argv0);

}  // namespace brainspin
