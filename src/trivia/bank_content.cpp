// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/bank_content.h"

#include <cstdio>

#include "state/files/cp1252.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::bank {
namespace {

// Converts a question bank between its values and its file bytes, with the kind choosing the
// classic or the Unicode coder. For a classic bank, encoding lays texts into space-filled fixed
// fields in Windows-1252, and decoding walks the ranges of a checked layout and strips the padding
// again. A true/false question has a single answer in memory but a marker in answer C on disk, and
// both directions must agree on that.
const std::array<FixedField, 3> kReserved = {kReserved1, kReserved2, kReserved3};

std::string CountText(size_t count) {
  char text[8];
  // Padded on the left to three characters, so 7 becomes two spaces and "7".
  std::snprintf(text, sizeof text, "%3zu", count);
  return text;
}

void WriteText(std::string& record, const FixedField& field, std::string_view utf8) {
  WriteField(record, field, Utf8ToCp1252(utf8));
}

std::string ReadText(std::string_view record, const FixedField& field) {
  return Cp1252ToUtf8(Unpadded(ReadField(record, field)));
}

}  // namespace

std::string Unpadded(std::string_view field) {
  // Only trailing spaces go; leading ones are part of the text. A field of nothing but spaces has
  // no last character to find and gives an empty string.
  const size_t last = field.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string{} : std::string(field.substr(0, last + 1));
}

size_t QuestionCount(const BankContent& content) {
  size_t count = 0;
  for (const auto& category : content.questions) count += category.size();
  return count;
}

std::string EncodeBank(const BankContent& content) {
  std::string header(kHeaderSize, ' ');
  WriteText(header, kTitle, content.title);
  for (size_t c = 0; c < kCategoryName.size(); ++c) {
    WriteText(header, kCategoryName[c], content.categoryNames[c]);
    WriteField(header, kCount[c], CountText(content.questions[c].size()));
  }
  for (size_t r = 0; r < kReserved.size(); ++r) WriteText(header, kReserved[r], content.reserved[r]);
  std::string bank = header;
  for (const auto& category : content.questions) {
    for (const QuestionRecord& q : category) {
      // Starting from spaces leaves every field not written below blank, which DecodeBank relies
      // on for answers B and D of a true/false question.
      std::string record(kQuestionSize, ' ');
      WriteField(record, kFlag, std::string_view(&q.flag, 1));
      WriteText(record, kQuestion, q.question);
      if (IsTrueFalse(q)) {
        WriteText(record, kAnswerA, q.answers[0]);
        WriteField(record, kAnswerC, kTrueFalseMarker);
      } else {
        // Both bounds are needed: a question with fewer answers leaves the remaining fields blank,
        // and answers beyond the record's fields are not written.
        for (size_t a = 0; a < kAnswers.size() && a < q.answers.size(); ++a)
          WriteText(record, kAnswers[a], q.answers[a]);
      }
      bank += record;
    }
  }
  return bank;
}

BankContent DecodeBank(std::string_view bank, const BankLayout& layout) {
  BankContent content;
  content.title = ReadText(layout.header, kTitle);
  for (size_t c = 0; c < kCategoryName.size(); ++c)
    content.categoryNames[c] = ReadText(layout.header, kCategoryName[c]);
  for (size_t r = 0; r < kReserved.size(); ++r) content.reserved[r] = ReadText(layout.header, kReserved[r]);
  for (size_t c = 0; c < layout.categoryIndex.size(); ++c) {
    const CategoryRange& range = layout.categoryIndex[c];
    for (int32_t q = range.first; q < range.first + range.count; ++q) {
      const auto offset = static_cast<size_t>(QuestionOffset(q));
      // substr throws when its start is past the end, so this stops before a range that runs
      // beyond the bytes given.
      if (offset >= bank.size()) break;
      const std::string_view record = bank.substr(offset, kQuestionSize);
      QuestionRecord out;
      out.flag = ReadField(record, kFlag)[0];
      out.question = ReadText(record, kQuestion);
      for (const FixedField& field : kAnswers) out.answers.push_back(ReadText(record, field));
      // Answers "True", blank, marker, blank shrink to "True" alone, which is what IsTrueFalse
      // looks for. With text in B or D all four stay, the marker among them as answer C.
      if (out.answers[2] == kTrueFalseMarker && out.answers[1].empty() && out.answers[3].empty()) out.answers.resize(1);
      content.questions[c].push_back(std::move(out));
    }
  }
  return content;
}

std::string EncodeBankAs(const BankContent& content, BankKind kind) {
  return kind == BankKind::Unicode ? EncodeUnicodeBank(content) : EncodeBank(content);
}

BankContent DecodeBankAs(std::string_view bank, const BankLayout& layout) {
  return layout.kind == BankKind::Unicode ? DecodeUnicodeBank(bank, layout) : DecodeBank(bank, layout);
}

}  // namespace brainspin::bank
