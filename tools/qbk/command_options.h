// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "quiz/quiz_formats.h"
#include "quiz/set_source.h"

// What every brainspin-qbk command reads from its command line, and the writing of a set's source
// that several of them share.
namespace qbk {

struct Options {
  std::vector<std::string> positional;
  std::string output;
  bool force = false;
  bool help = false;
  bool html = false;
  std::string from;
  std::string title;
  std::vector<std::string> categories;
  std::string encoding;
  bool split = false;
  std::vector<std::string> symbols;
  // Each --floor N with the number of set folders named before it.
  std::vector<std::pair<size_t, int>> floors;
  std::string allow;  // survey: the file of give-aways judged fair
  std::string error;
  // The quiz formats import and formats know.
  std::span<const brainspin::quiz::QuizFormat> formats;
  // Standard error when it is a terminal, where long work shows how far it is; else none.
  std::ostream* terminal = nullptr;
};

// The options of `args` (the command first), those `command` does not take reported in `error`.
Options ParseOptions(const std::vector<std::string>& args, std::span<const brainspin::quiz::QuizFormat> formats);

// "1 question", "2 questions".
std::string Counted(size_t count, const std::string& singular);

// False, with the reason told, when one of `files` is already in `dir` and --force was not given.
bool MayWrite(const std::string& dir, std::initializer_list<const char*> files, bool force, std::ostream& err);

// set.txt and questions.csv into `dir` (made when missing). False, with the reason told, when they
// were not written.
bool WriteSourceDir(const brainspin::quiz::SourceFiles& files, const std::string& dir, std::ostream& err);

}  // namespace qbk
