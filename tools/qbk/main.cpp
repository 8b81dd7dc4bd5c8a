// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// qbk: builds, dumps and checks Brainspin question banks.
#include <unistd.h>

#include <iostream>

#include "commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return qbk::RunQbk(args, std::cout, std::cerr, brainspin::quiz::QuizFormats(),
                     isatty(STDERR_FILENO) != 0 ? &std::cerr : nullptr);
}
