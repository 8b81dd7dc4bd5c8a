// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "quiz/quiz_formats.h"

// The qbk commands: build a bank from a set's source, dump a bank back to source, check a bank,
// survey sets, import a quiz of another program, list the quiz formats, draw symbol sheets.
namespace qbk {

// args are the command line without the program name; `formats` are the quiz formats import and
// formats know. Returns the exit status: 0 done, 1 the input has errors (nothing written), 2 the
// command line is wrong. Every line printed shows the control and bidirectional formatting
// characters of what it quotes by their codes (ShownText).
// `terminal`, when given, is where long work shows how far it is (standard error when it is a
// terminal).
int RunQbk(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::span<const brainspin::quiz::QuizFormat> formats = brainspin::quiz::QuizFormats(),
           std::ostream* terminal = nullptr);

}  // namespace qbk
