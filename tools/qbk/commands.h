// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The qbk commands: build a bank from a set's source, dump a bank back to source, check a bank.
namespace qbk {

// args are the command line without the program name. Returns the exit status: 0 done, 1 the
// input has errors (nothing written), 2 the command line is wrong.
int RunQbk(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qbk
