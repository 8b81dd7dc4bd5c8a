// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_file.h"

#include "quiz/set_assembler.h"
#include "state/files/ascii.h"
#include "state/files/game_directory.h"
#include "state/words/words.h"
#include "trivia/bank_content.h"

namespace brainspin::quiz {

namespace {

constexpr size_t kLargestText = 64u << 20;

}  // namespace

std::string ReadQuizText(const std::string& path, std::string& error) {
  std::string problem;
  std::optional<std::string> bytes = ReadFileBytes(path, kLargestText + 1, &problem);
  if (!bytes) {
    error = Fill(Tr("QuizText", "%1: cannot be read: %2"), {path, problem});
    return {};
  }
  if (bytes->size() > kLargestText) {
    error = Fill(Tr("QuizText", "%1: larger than 64 MiB, more than any quiz or set source"), {path});
    return {};
  }
  if (std::optional<std::string> utf8 = FromUtf16(*bytes)) return std::move(*utf8);
  return std::move(*bytes);
}

namespace {

// A set the format gave whole (a set's own source): titled as the player chose, and kept as it is.
QuizFileImport WholeSet(bank::BankContent set, const ImportChoices& choices) {
  QuizFileImport out;
  if (std::string error = TextProblem(choices.title, Tr("QuizText", "the title"), TextField::Title, BankKind::Unicode);
      !error.empty()) {
    out.error = error;
    return out;
  }
  set.title = Unpadded(choices.title);
  if (bank::QuestionCount(set) == 0) {
    out.error = Tr("QuizText", "no question could be kept");
    out.keptNothing = true;
    return out;
  }
  const CompileResult compiled = CompileSource(WriteSource(set), "");
  if (!compiled.errors.empty()) {
    out.error = FormatDiagnostic(compiled.errors.front());
    return out;
  }
  out.sources.push_back(WriteSource(compiled.content, compiled.kind));
  out.banks.push_back(bank::EncodeBankAs(compiled.content, compiled.kind));
  out.kinds.push_back(compiled.kind);
  out.result.sets.push_back(compiled.content);
  out.result.unicodeBecause.push_back(compiled.whyUnicode ? FormatDiagnostic(*compiled.whyUnicode) : std::string{});
  return out;
}

// How much of an import's progress the reading is, and the assembly after it; the sets' sources
// and banks are the rest.
constexpr double kReadingShare = 0.85;
constexpr double kAssembledShare = 0.95;

}  // namespace

QuizFileImport ImportQuizFile(std::string bytes, const std::string& fileName, const QuizFormat& format,
                              TextEncoding encoding, const ImportChoices& choices,
                              const std::function<std::string(size_t set, size_t sets)>& setPlace,
                              const std::function<void(double fraction)>& progress) {
  QuizFileImport out;
  const auto report = [&progress](double fraction) {
    if (progress) progress(fraction);
  };
  // A file in UTF-8 is read where it lies; one in another encoding is read from its UTF-8 copy,
  // and its own bytes are given back at once.
  std::string text;
  if (encoding == TextEncoding::Utf8 && FirstNonUtf8(bytes) == std::string_view::npos) {
    text = std::move(bytes);
  } else {
    std::string error;
    std::optional<std::string> converted = ToUtf8(bytes, encoding, error);
    if (!converted) {
      out.error = Fill(Tr("QuizText", "%1: %2"), {fileName, error});
      return out;
    }
    text = std::move(*converted);
  }
  // Swapped out, not assigned: an empty string assigned keeps the memory it replaces.
  std::string().swap(bytes);
  // The questions are assembled as the reader reads them; the text goes before the sets are made.
  SetAssembler assembler(choices, format.order, [&report](double read) { report(kReadingShare * read); });
  QuizReading reading = format.read(text, fileName, &assembler);
  std::string().swap(text);
  if (!reading.source.error.empty()) {
    out.error = reading.source.error;
    return out;
  }
  if (reading.set) return WholeSet(std::move(*reading.set), choices);
  GiveListed(reading.source, assembler);
  out.result = assembler.Finish();
  report(kAssembledShare);
  if (!out.result.errors.empty()) {
    out.error = out.result.errors.front().text;
    return out;
  }
  if (out.result.Kept() == 0) {
    out.error = Tr("QuizText", "no question could be kept");
    out.keptNothing = true;
    return out;
  }
  // What is written must compile as it stands, into the kind of bank the assembly chose; a set
  // that does not gives no bank.
  const size_t sets = out.result.sets.size();
  for (size_t s = 0; s < sets; ++s) {
    const BankKind kind = out.result.KindOf(s);
    out.sources.push_back(WriteSource(out.result.sets[s], kind));
    const CompileResult compiled = CompileSource(out.sources.back(), setPlace(s, sets));
    out.faults.insert(out.faults.end(), compiled.errors.begin(), compiled.errors.end());
    if (compiled.errors.empty()) {
      out.banks.push_back(bank::EncodeBankAs(compiled.content, compiled.kind));
      out.kinds.push_back(compiled.kind);
    }
  }
  if (!out.faults.empty()) {
    out.banks.clear();
    out.kinds.clear();
  }
  report(1);
  return out;
}

NamedBank BankWithNames(bank::BankContent content, const std::string& title,
                        const std::array<std::string, kCategoryCount>& categories, std::string& fault) {
  const auto fits = [&fault](const std::string& utf8, TextField field, const std::string& what) {
    fault = TextProblem(utf8, what, field, BankKind::Unicode);
    return fault.empty();
  };
  if (!fits(title, TextField::Title, Tr("QuizText", "the title"))) return {};
  content.title = Unpadded(title);
  for (size_t c = 0; c < categories.size(); ++c) {
    if (!fits(categories[c], TextField::CategoryName,
              Fill(Tr("QuizText", "the name of category %1"), {std::to_string(c + 1)}))) {
      return {};
    }
    content.categoryNames[c] = Unpadded(categories[c]);
  }
  const CompileResult compiled = CompileSource(WriteSource(content), "");
  if (!compiled.errors.empty()) {
    fault = FormatDiagnostic(compiled.errors.front());
    return {};
  }
  return {bank::EncodeBankAs(compiled.content, compiled.kind), compiled.kind};
}

std::string StemForTitle(const std::string& title, const std::function<bool(const std::string& stem)>& taken) {
  std::string stem;
  for (const char c : title) {
    if (stem.size() == 7) break;
    if (IsAsciiAlnum(c)) stem += AsciiUpper(c);
  }
  for (const char c : std::string("QUIZSET")) {
    if (stem.size() == 7) break;
    stem += c;
  }
  if (!taken(stem)) return stem;
  for (int n = 1; n <= 999'999; ++n) {
    const std::string number = std::to_string(n);
    const std::string numbered = stem.substr(0, 7 - number.size()) + number;
    if (!taken(numbered)) return numbered;
  }
  return {};
}

}  // namespace brainspin::quiz
