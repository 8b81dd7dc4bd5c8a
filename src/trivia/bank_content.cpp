// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/bank_content.h"

#include <cstdio>

#include "trivia/bank_format.h"

namespace brainspin::bank {
namespace {

const std::array<FixedField, 3> kReserved = {kReserved1, kReserved2, kReserved3};

std::string CountText(size_t count) {
  char text[8];
  std::snprintf(text, sizeof text, "%3zu", count);
  return text;
}

}  // namespace

std::string Unpadded(std::string_view field) {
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
  WriteField(header, kTitle, content.title);
  for (size_t c = 0; c < kCategoryName.size(); ++c) {
    WriteField(header, kCategoryName[c], content.categoryNames[c]);
    WriteField(header, kCount[c], CountText(content.questions[c].size()));
  }
  for (size_t r = 0; r < kReserved.size(); ++r) WriteField(header, kReserved[r], content.reserved[r]);
  std::string bank = header;
  for (const auto& category : content.questions) {
    for (const QuestionRecord& q : category) {
      std::string record(kQuestionSize, ' ');
      WriteField(record, kFlag, std::string_view(&q.flag, 1));
      WriteField(record, kQuestion, q.question);
      for (size_t a = 0; a < kAnswers.size(); ++a) WriteField(record, kAnswers[a], q.answers[a]);
      bank += record;
    }
  }
  return bank;
}

BankContent DecodeBank(std::string_view bank, const BankLayout& layout) {
  BankContent content;
  content.title = Unpadded(ReadField(layout.header, kTitle));
  for (size_t c = 0; c < kCategoryName.size(); ++c) {
    content.categoryNames[c] = Unpadded(ReadField(layout.header, kCategoryName[c]));
  }
  for (size_t r = 0; r < kReserved.size(); ++r) content.reserved[r] = Unpadded(ReadField(layout.header, kReserved[r]));
  for (size_t c = 0; c < layout.categoryIndex.size(); ++c) {
    const CategoryRange& range = layout.categoryIndex[c];
    for (int32_t q = range.first; q < range.first + range.count; ++q) {
      const auto offset = static_cast<size_t>(QuestionOffset(q));
      if (offset >= bank.size()) break;
      const std::string_view record = bank.substr(offset, kQuestionSize);
      QuestionRecord out;
      out.flag = ReadField(record, kFlag)[0];
      out.question = Unpadded(ReadField(record, kQuestion));
      for (size_t a = 0; a < kAnswers.size(); ++a) out.answers[a] = Unpadded(ReadField(record, kAnswers[a]));
      content.questions[c].push_back(std::move(out));
    }
  }
  return content;
}

}  // namespace brainspin::bank
