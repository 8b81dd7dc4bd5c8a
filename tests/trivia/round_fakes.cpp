// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "round_fakes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "state/files/fixed_field.h"
#include "trivia/bank_check.h"
#include "trivia/bank_format.h"

namespace brainspin::testing {

// Puts question banks into a GameState for tests. The constructor builds header and records in one
// pass, numbering the questions as it goes, and writes both to a file; Load then copies the same
// header, index and total, so state and file agree. LoadUnicodeBank takes these values from
// CheckBankFile's layout instead.
TestBank::TestBank(const std::array<std::vector<TestQuestion>, kCategoryCount>& categories) {
  path_ = dir_.File("TESTSET.QBK");
  WriteField(header_, bank::kTitle, "Test Set");
  std::string records;
  for (size_t c = 0; c < categories.size(); ++c) {
    WriteField(header_, bank::kCategoryName[c], "  Category " + std::to_string(c + 1));
    WriteField(header_, bank::kCount[c], std::to_string(categories[c].size()));
    // total_ still counts only earlier categories here, so it is this one's first question: sizes
    // 1, 1, 1, 2 give the fourth {2, 3}.
    index_[c] = {static_cast<int16_t>(categories[c].size()), static_cast<int16_t>(total_)};
    for (const TestQuestion& q : categories[c]) {
      std::string record;
      WriteField(record, bank::kFlag, " ");
      WriteField(record, bank::kQuestion, q.question);
      WriteField(record, bank::kAnswerA, q.a);
      WriteField(record, bank::kAnswerB, q.b);
      WriteField(record, bank::kAnswerC, q.c);
      WriteField(record, bank::kAnswerD, q.d);
      records += record;
      ++total_;
    }
  }
  header_.resize(bank::kHeaderSize, ' ');
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anyone reads it.
  std::ofstream(path_, std::ios::binary) << header_ << records;
}

void TestBank::Load(GameState& s) const {
  s.setFilePath = path_;
  s.setHeader = header_;
  s.setStem = "TESTSET";
  s.categoryIndex = index_;
  s.totalQuestions = total_;
  s.questionUsed.assign(static_cast<size_t>(total_), 0);
}

void LoadUnicodeBank(GameState& s, const std::string& path) {
  bank::HeaderCheck check = bank::CheckBankFile(path);
  // A failure returns from this function only, leaving s unchanged while the calling test runs on.
  ASSERT_TRUE(check.layout) << check.problem;
  s.setFilePath = path;
  s.setHeader = check.layout->header;
  s.questionOffsets = check.layout->questionOffsets;
  s.setStem = "UNICODE";
  s.categoryIndex = check.layout->categoryIndex;
  s.totalQuestions = check.layout->totalQuestions;
  s.questionUsed.assign(static_cast<size_t>(s.totalQuestions), 0);
}

}  // namespace brainspin::testing
