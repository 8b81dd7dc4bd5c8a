// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_file.h"

#include <cctype>

#include "quiz/gift_reader.h"
#include "quiz/opentdb_reader.h"
#include "state/files/game_directory.h"
#include "trivia/bank_format.h"

namespace brainspin::quiz {

namespace {

constexpr size_t kLargestText = 64u << 20;

}  // namespace

std::string ReadQuizText(const std::string& path, std::string& error) {
  auto bytes = ReadFileBytes(path, kLargestText + 1);
  if (!bytes) {
    error = path + ": cannot be read";
    return {};
  }
  if (bytes->size() > kLargestText) {
    error = path + ": larger than 64 MiB, more than any quiz or set source";
    return {};
  }
  return *bytes;
}

std::optional<QuizFormat> QuizFormatOfFile(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string extension = fileName.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "json") return QuizFormat::OpenTdb;
  if (extension == "gift" || extension == "txt") return QuizFormat::Gift;
  if (extension == "csv") return QuizFormat::SetCsv;
  return std::nullopt;
}

namespace {

// A set's source of a questions.csv alone: its title and categories are the ones a player renames.
QuizFileImport FromSetCsv(const std::string& text, const std::string& fileName, const ImportChoices& choices) {
  QuizFileImport out;
  SourceFiles files;
  files.setText = "title: " + choices.title + "\n";
  for (int c = 1; c <= kCategoryCount; ++c)
    files.setText += "category " + std::to_string(c) + ": Category " + std::to_string(c) + "\n";
  files.questionsCsv = text;
  const CompileResult compiled = CompileSource(files, "");
  if (!compiled.errors.empty()) {
    const Diagnostic& first = compiled.errors.front();
    out.error = fileName + (first.line > 0 ? ":" + std::to_string(first.line) : "") + ": " + first.message;
    return out;
  }
  if (bank::QuestionCount(compiled.content) == 0) {
    out.error = "no question could be kept";
    out.keptNothing = true;
    return out;
  }
  out.result.sets.push_back(compiled.content);
  out.sources.push_back(WriteSource(compiled.content));
  out.banks.push_back(bank::EncodeBank(compiled.content));
  return out;
}

}  // namespace

QuizFileImport ImportQuizFile(const std::string& bytes, const std::string& fileName, QuizFormat format,
                              TextEncoding encoding, const ImportChoices& choices,
                              const std::function<std::string(size_t set, size_t sets)>& setPlace) {
  QuizFileImport out;
  std::string error;
  const std::optional<std::string> text = ToUtf8(bytes, encoding, error);
  if (!text) {
    out.error = fileName + ": " + error;
    return out;
  }
  if (format == QuizFormat::SetCsv) return FromSetCsv(*text, fileName, choices);
  const QuizSource source = format == QuizFormat::OpenTdb ? ReadOpenTdb(*text, fileName) : ReadGift(*text, fileName);
  if (!source.error.empty()) {
    out.error = source.error;
    return out;
  }
  out.result = AssembleSet(source, choices);
  if (!out.result.errors.empty()) {
    out.error = out.result.errors.front();
    return out;
  }
  if (out.result.Kept() == 0) {
    out.error = "no question could be kept";
    out.keptNothing = true;
    return out;
  }
  // What is written must compile as it stands; a set that does not gives no bank.
  const size_t sets = out.result.sets.size();
  for (size_t s = 0; s < sets; ++s) {
    out.sources.push_back(WriteSource(out.result.sets[s]));
    const CompileResult compiled = CompileSource(out.sources.back(), setPlace(s, sets));
    out.faults.insert(out.faults.end(), compiled.errors.begin(), compiled.errors.end());
    if (compiled.errors.empty()) out.banks.push_back(bank::EncodeBank(compiled.content));
  }
  if (!out.faults.empty()) out.banks.clear();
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
  const std::optional<std::string> named = field(title, bank::kTitle.width, "the title");
  if (!named) return {};
  content.title = *named;
  for (size_t c = 0; c < categories.size(); ++c) {
    const std::optional<std::string> name =
        field(categories[c], bank::kCategoryName[c].width, "the name of category " + std::to_string(c + 1));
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
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80) {
      stem += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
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
