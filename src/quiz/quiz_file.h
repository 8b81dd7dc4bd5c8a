// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quiz/quiz_formats.h"
#include "quiz/quiz_import.h"
#include "quiz/set_source.h"
#include "quiz/source_text.h"

// A quiz file made into game sets, the one way brainspin-qbk import and the game take it: the
// file's text in its encoding, read as its format (quiz/quiz_formats.h), assembled into sets, each
// written as a set's source and compiled back, and encoded as a bank.
namespace brainspin::quiz {

// The bytes of a quiz file or a set's source file: empty with `error` ("PATH: cannot be read: it
// is a named pipe (FIFO), not a file", or larger than 64 MiB, which no quiz comes near). Only a
// regular file is read, at its size. A UTF-16 file (one with its byte-order mark) comes as UTF-8.
std::string ReadQuizText(const std::string& path, std::string& error);

struct QuizFileImport {
  // Why the file gives no set at all (not the encoding, not the format, nothing could be kept):
  // when set, nothing else is.
  std::string error;
  bool keptNothing = false;          // the file was read, but none of its questions can be kept
  ImportResult result;               // what was kept, and each question skipped with its reason
  std::vector<SourceFiles> sources;  // each set's source, which compiles without fault
  std::vector<std::string> banks;    // each set's bank, as brainspin-qbk build makes it
  std::vector<BankKind> kinds;       // the kind of each bank (result.unicodeBecause says why a Unicode one)
  std::vector<Diagnostic> faults;    // a set whose source does not compile (then no bank is given)
};

// `fileName` names the file in the messages ("quiz.gift:12"); `setPlace(set, sets)` names set
// `set` of `sets` in the compiler's messages (the folder it would be written to). `progress`, when
// given, hears how far the import is, from 0 to 1. A large quiz is never held whole twice: the
// bytes become the text (moved, for a file in UTF-8), each question goes from the reader to the
// assembly as it is read (quiz/set_assembler.h), and the text is given back before the sets are
// made.
QuizFileImport ImportQuizFile(std::string bytes, const std::string& fileName, const QuizFormat& format,
                              TextEncoding encoding, const ImportChoices& choices,
                              const std::function<std::string(size_t set, size_t sets)>& setPlace,
                              const std::function<void(double fraction)>& progress = {});

// A bank's bytes and its kind.
struct NamedBank {
  std::string bytes;
  BankKind kind = BankKind::Classic;
};

// The bank of `content` with its title and category names replaced (UTF-8), checked as
// brainspin-qbk build checks a source, in the classic bank when all of it fits there and the
// Unicode bank otherwise. Empty bytes with the fault in `fault` when a name is too long or has a
// character no bank can hold.
NamedBank BankWithNames(bank::BankContent content, const std::string& title,
                        const std::array<std::string, kCategoryCount>& categories, std::string& fault);

// A file-name stem of seven capitals and digits for a set titled `title`, that `taken` does not
// already hold: the title's first letters and digits ("Sports Night" -> "SPORTSN"), padded from
// "QUIZSET", and when that is taken a number at its end ("SPORTS1" ... "SPORT99" ... "S999999");
// empty when every one is taken.
std::string StemForTitle(const std::string& title, const std::function<bool(const std::string& stem)>& taken);

}  // namespace brainspin::quiz
