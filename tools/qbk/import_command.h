// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "command_options.h"
#include "quiz/quiz_formats.h"

// brainspin-qbk import: a quiz of another program made into a set's source, in each format of the
// table that names the tool's --from.
namespace qbk {

std::string ImportHelp(std::span<const brainspin::quiz::QuizFormat> formats);
int Import(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace qbk
