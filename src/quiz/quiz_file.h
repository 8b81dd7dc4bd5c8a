// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "quiz/quiz_import.h"
#include "quiz/set_source.h"
#include "quiz/source_text.h"

// A quiz file made into game sets, the one way brainspin-qbk import and the game take it: the
// file's text in its encoding, read as its format, assembled into sets, each written as a set's
// source and compiled back, and encoded as a bank.
namespace brainspin::quiz {

enum class QuizFormat { OpenTdb, Gift };

struct QuizFileImport {
  // Why the file gives no set at all (not the encoding, not the format, nothing could be kept):
  // when set, nothing else is.
  std::string error;
  bool keptNothing = false;          // the file was read, but none of its questions can be kept
  ImportResult result;               // what was kept, and each question skipped with its reason
  std::vector<SourceFiles> sources;  // each set's source, which compiles without fault
  std::vector<std::string> banks;    // each set's bank, as brainspin-qbk build makes it
  std::vector<Diagnostic> faults;    // a set whose source does not compile (then no bank is given)
};

// `fileName` names the file in the messages ("quiz.gift:12"); `setPlace(set, sets)` names set
// `set` of `sets` in the compiler's messages (the folder it would be written to).
QuizFileImport ImportQuizFile(const std::string& bytes, const std::string& fileName, QuizFormat format,
                              TextEncoding encoding, const ImportChoices& choices,
                              const std::function<std::string(size_t set, size_t sets)>& setPlace);

}  // namespace brainspin::quiz
