// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_file.h"

#include "quiz/set_assembler.h"
#include "state/files/ascii.h"
#include "state/files/game_directory.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"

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
  return std::move(*bytes);
}

namespace {

// A set's bytes in the kind of bank its format's sets are kept in.
std::string EncodeSet(const bank::BankContent& set, BankKind kind) {
  switch (kind) {
    case BankKind::Classic:
      break;
  }
  return bank::EncodeBank(set);
}

// A set the format gave whole (a set's own source): titled as the player chose, and kept as it is.
QuizFileImport WholeSet(bank::BankContent set, const ImportChoices& choices, BankKind kind) {
  QuizFileImport out;
  std::string error;
  const std::optional<std::string> title =
      FieldText(choices.title, Tr("QuizText", "the title"), bank::kTitle.width, error);
  if (!title) {
    out.error = error;
    return out;
  }
  set.title = *title;
  if (bank::QuestionCount(set) == 0) {
    out.error = Tr("QuizText", "no question could be kept");
    out.keptNothing = true;
    return out;
  }
  out.sources.push_back(WriteSource(set));
  out.banks.push_back(EncodeSet(set, kind));
  out.result.sets.push_back(std::move(set));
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
  if (reading.set) return WholeSet(std::move(*reading.set), choices, format.bank);
  GiveListed(reading.source, assembler);
  out.result = assembler.Finish();
  report(kAssembledShare);
  if (!out.result.errors.empty()) {
    out.error = out.result.errors.front();
    return out;
  }
  if (out.result.Kept() == 0) {
    out.error = Tr("QuizText", "no question could be kept");
    out.keptNothing = true;
    return out;
  }
  // What is written must compile as it stands; a set that does not gives no bank.
  const size_t sets = out.result.sets.size();
  for (size_t s = 0; s < sets; ++s) {
    out.sources.push_back(WriteSource(out.result.sets[s]));
    const CompileResult compiled = CompileSource(out.sources.back(), setPlace(s, sets));
    out.faults.insert(out.faults.end(), compiled.errors.begin(), compiled.errors.end());
    if (compiled.errors.empty()) out.banks.push_back(EncodeSet(compiled.content, format.bank));
  }
  if (!out.faults.empty()) out.banks.clear();
  report(1);
  return out;
}

std::string BankWithNames(bank::BankContent content, const std::string& title,
                          const std::array<std::string, kCategoryCount>& categories, std::string& fault) {
  const auto field = [&fault](const std::string& utf8, size_t width,
                              const std::string& what) -> std::optional<std::string> {
    std::string error;
    std::optional<std::string> bytes = FieldText(utf8, what, width, error);
    if (!bytes) fault = error;
    return bytes;
  };
  const std::optional<std::string> named = field(title, bank::kTitle.width, Tr("QuizText", "the title"));
  if (!named) return {};
  content.title = *named;
  for (size_t c = 0; c < categories.size(); ++c) {
    const std::optional<std::string> name =
        field(categories[c], bank::kCategoryName[c].width,
              Fill(Tr("QuizText", "the name of category %1"), {std::to_string(c + 1)}));
    if (!name) return {};
    content.categoryNames[c] = *name;
  }
  const CompileResult compiled = CompileSource(WriteSource(content), "");
  if (!compiled.errors.empty()) {
    fault = FormatDiagnostic(compiled.errors.front());
    return {};
  }
  return bank::EncodeBank(compiled.content);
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
  return stem;
}

}  // namespace brainspin::quiz
