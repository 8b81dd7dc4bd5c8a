// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/bank_check.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::bank {
namespace {

// Decides whether a question bank can be used and, if not, says why in words for the player.
// CheckBankFile and CheckBankBytes send a Unicode bank to its own checker and a classic one to
// CheckHeader, which turns the count fields into consecutive question ranges and compares their
// sum with the file's length. CheckRecords and CategoryOfQuestion work from the resulting layout,
// so they come after a passed check.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with an optional fraction, and nothing else.
bool IsPlainNumber(std::string_view text) {
  size_t i = 0;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // At least one digit is needed, so "." alone fails, while "7." and ".5" pass; reaching the end
  // rules out trailing text such as "7x".
  return digits > 0 && i == text.size();
}

HeaderText ClassicHeaderText(std::string_view header) {
  HeaderText text;
  const auto utf8 = [&](const FixedField& field) { return Cp1252ToUtf8(Trim(ReadField(header, field))); };
  text.title = utf8(kTitle);
  for (size_t c = 0; c < kCategoryCount; ++c) {
    text.categories[c] = utf8(kCategoryName[c]);
    // A count that CountFieldValue refuses is shown as 0, so the names of a damaged bank can still
    // be displayed.
    text.counts[c] = CountFieldValue(ReadField(header, kCount[c])).value_or(0);
  }
  return text;
}

}  // namespace

std::optional<int> CountFieldValue(std::string_view field) {
  const auto value = LeadingNumber(Trim(std::string(field)));
  if (!value) return 0;
  const double rounded = std::nearbyint(*value);
  // The range is tested after rounding, so -0.4 becomes negative zero, which is not below 0, and
  // counts as 0. In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5
  // gives 4.
  if (rounded < 0 || rounded > kMostQuestionsPerCategory) return std::nullopt;
  return static_cast<int>(rounded);
}

bool IsPlainCount(std::string_view field) {
  const std::string text = Trim(std::string(field));
  return text.empty() || IsPlainNumber(text);
}

HeaderCheck CheckHeader(std::string_view head, int64_t fileSize) {
  HeaderCheck result;
  // The names are read before any check can fail, so a result that reports a problem still carries
  // them.
  if (head.size() >= kHeaderSize) result.text = ClassicHeaderText(head);
  if (fileSize < static_cast<int64_t>(kHeaderSize) || head.size() < kHeaderSize) {
    result.problem =
        Fill(Tr("BankCheck", "the file is %1 bytes long, shorter than the %2-byte header of a question bank"),
             {std::to_string(fileSize), std::to_string(kHeaderSize)});
    return result;
  }
  BankLayout layout;
  layout.header = std::string(head.substr(0, kHeaderSize));
  layout.fileSize = fileSize;
  int32_t first = 0;
  for (size_t c = 0; c < kCount.size(); ++c) {
    const std::string field = ReadField(layout.header, kCount[c]);
    const auto count = CountFieldValue(field);
    if (!count) {
      result.problem = Fill(Tr("BankCheck", "the count of category %1 reads \"%2\", a negative number"),
                            {std::to_string(c + 1), field});
      return result;
    }
    layout.categoryIndex[c].count = static_cast<int16_t>(*count);
    // Each category starts where the one before it ends: counts of 10, 0 and 5 give starts of 0,
    // 10 and 10.
    layout.categoryIndex[c].first = static_cast<int16_t>(first);
    first += *count;
  }
  layout.totalQuestions = first;
  // The offset of the question after the last one is the smallest length that holds them all. A
  // longer file passes too.
  const int64_t needed = QuestionOffset(layout.totalQuestions);
  if (fileSize < needed) {
    // Whole-number division drops a record that is cut off. The length is at least the header's by
    // now, so the result cannot be negative.
    const int64_t held = (fileSize - static_cast<int64_t>(kHeaderSize)) / static_cast<int64_t>(kQuestionSize);
    result.problem =
        Fill(Tr("BankCheck", "the header counts %1 questions but the file holds only %2 complete question records"),
             {std::to_string(layout.totalQuestions), std::to_string(held)});
    return result;
  }
  result.layout = std::move(layout);
  return result;
}

HeaderCheck ReadBankHeader(const std::string& path) {
  std::string problem;
  std::optional<std::string> head = ReadFileBytes(path, kHeaderSize, &problem);
  std::error_code ec;
  // The size is asked for only when the header could be read, and the error_code form reports
  // failure without throwing. The value is used only once ec is known to be clear.
  const auto size = head ? std::filesystem::file_size(path, ec) : 0;
  if (!head || ec) {
    HeaderCheck result;
    result.problem = Fill(Tr("BankCheck", "the file cannot be read (%1)"), {head ? ec.message() : problem});
    return result;
  }
  HeaderCheck result = CheckHeader(*head, static_cast<int64_t>(size));
  // The bytes can be moved out only now: CheckHeader views them while it runs and copies what it
  // keeps.
  result.head = std::move(*head);
  return result;
}

HeaderCheck CheckBankBytes(std::string_view bytes, BankKind kind) {
  if (kind == BankKind::Unicode) return CheckUnicodeBank(bytes);
  HeaderCheck result = CheckHeader(bytes, static_cast<int64_t>(bytes.size()));
  // substr stops at the end of the bytes, so a bank shorter than a header gives just what it has.
  result.head = std::string(bytes.substr(0, kHeaderSize));
  return result;
}

HeaderCheck CheckBankFile(const std::string& path) {
  // A path whose extension names no kind is handled as a classic bank too.
  if (BankKindOf(path) != BankKind::Unicode) return ReadBankHeader(path);
  // One byte past the largest bank is enough for the check to tell a larger file.
  std::string problem;
  const auto bytes = ReadFileBytes(path, static_cast<size_t>(kMostUnicodeBankBytes) + 1, &problem);
  if (!bytes) {
    HeaderCheck result;
    result.problem = Fill(Tr("BankCheck", "the file cannot be read (%1)"), {problem});
    return result;
  }
  return CheckUnicodeBank(*bytes);
}

HeaderText HeaderTextOf(const BankLayout& layout) {
  HeaderText text =
      layout.kind == BankKind::Unicode ? DecodeUnicodeHeader(layout.header) : ClassicHeaderText(layout.header);
  // The counts come from the checked ranges for both kinds, replacing whatever the header text
  // held.
  for (size_t c = 0; c < kCategoryCount; ++c) text.counts[c] = layout.categoryIndex[c].count;
  return text;
}

int CategoryOfQuestion(const BankLayout& layout, int32_t question) {
  for (int c = 0; c < kCategoryCount; ++c) {
    const CategoryRange& r = layout.categoryIndex[static_cast<size_t>(c)];
    // The end is exclusive, so an empty category never matches. With counts of 10, 0 and 5,
    // question 10 passes over the empty second category and gives index 2.
    if (question >= r.first && question < r.first + r.count) return c;
  }
  return -1;
}

std::vector<RecordProblem> CheckRecords(std::string_view bank, const BankLayout& layout) {
  std::vector<RecordProblem> problems;
  for (int32_t q = 0; q < layout.totalQuestions; ++q) {
    const auto offset = static_cast<size_t>(QuestionOffset(q));
    if (offset + kQuestionSize > bank.size()) {
      problems.push_back({q, Tr("BankCheck", "the record lies beyond the end of the file")});
      // Later records lie further on still, so one report stands for all of them.
      break;
    }
    const std::string_view record = bank.substr(offset, kQuestionSize);
    const auto field = [&](const FixedField& f) { return Trim(ReadField(record, f)); };
    const std::string question = field(kQuestion);
    const std::string a = field(kAnswerA);
    const std::string b = field(kAnswerB);
    const std::string c = field(kAnswerC);
    const std::string d = field(kAnswerD);
    if (question.empty()) problems.push_back({q, Tr("BankCheck", "the question is blank")});
    // The marker in answer C decides which rules apply. The tests within a branch are independent,
    // so one record can add several problems.
    if (c == kTrueFalseMarker) {
      if (a != "True" && a != "False") {
        problems.push_back(
            {q,
             Fill(Tr("BankCheck", "true/false question whose answer A reads \"%1\" instead of True or False"), {a})});
      }
      if (!b.empty() || !d.empty())
        problems.push_back({q, Tr("BankCheck", "true/false question with text in answer B or D")});
    } else {
      if (a.empty()) problems.push_back({q, Tr("BankCheck", "answer A is blank")});
      if (b.empty() || c.empty() || d.empty()) problems.push_back({q, Tr("BankCheck", "a wrong answer is blank")});
    }
  }
  return problems;
}

}  // namespace brainspin::bank
