// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quiz/quiz_formats.h"
#include "trivia/bank_content.h"

// The readable source of a game set: set.txt (title and category names) and questions.csv (one
// question a row), both UTF-8. CompileSource turns them into a bank's content and chooses its kind,
// checking everything a bank cannot hold; WriteSource writes a bank's content back as source.
namespace brainspin::quiz {

inline constexpr const char* kSetFile = "set.txt";
inline constexpr const char* kQuestionsFile = "questions.csv";

struct SourceFiles {
  std::string setText;       // set.txt
  std::string questionsCsv;  // questions.csv
};

// One error of the source: the file it is in, its line (0 for the file as a whole) and the fault.
struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

struct CompileResult {
  bank::BankContent content;
  std::vector<Diagnostic> errors;  // the content is only good when this is empty
  // The kind of bank the set is: the one set.txt names ("bank: classic" or "bank: unicode"), else
  // the classic bank when every text fits it and every question has three wrong answers or none.
  BankKind kind = BankKind::Classic;
  std::optional<Diagnostic> whyUnicode;  // for a Unicode bank, the first thing the classic one could not hold
};

// `dir` names the files in the diagnostics ("sets/GENERAL/questions.csv").
CompileResult CompileSource(const SourceFiles& files, const std::string& dir);

// The source of `content`; a Unicode bank's says so in set.txt ("bank: unicode"), so that it
// builds as one again whatever its texts.
SourceFiles WriteSource(const bank::BankContent& content, BankKind kind = BankKind::Classic);

// "file:line: message", or "file: message" for line 0.
std::string FormatDiagnostic(const Diagnostic& d);

// A set's questions.csv alone, as a quiz: the set it compiles to, its categories named "Category 1"
// to "Category 6" (a player renames them), or its first fault as "FILE:LINE: message".
// (It reads the set whole, and hands nothing to a sink.)
QuizReading ReadSetQuestions(std::string_view text, const std::string& fileName, QuizSink* sink = nullptr);

// Whether a CSV file is a set's questions.csv rather than a spreadsheet's questions, which share
// the extension: its first row is a source's own header (category,question,answer,wrong1 ...) and
// its first question, if any, is of a category numbered, not named.
bool LooksLikeSetQuestions(std::string_view text);

}  // namespace brainspin::quiz
