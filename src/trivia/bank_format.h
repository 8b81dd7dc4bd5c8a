// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/files/bank_files.h"
#include "state/files/fixed_field.h"
#include "state/model/game_state.h"
#include "trivia/bank_content.h"

// The question bank file ("*.QBK"): a 288-byte header followed by 193-byte question records, all
// fixed-width Windows-1252 text padded with spaces.
namespace brainspin::bank {

constexpr size_t kHeaderSize = 288;
constexpr FixedField kTitle{"title", 0, 40};
constexpr std::array<FixedField, kCategoryCount> kCategoryName = {{
    {"category name 1", 40, 30},
    {"category name 2", 70, 30},
    {"category name 3", 100, 30},
    {"category name 4", 130, 30},
    {"category name 5", 160, 30},
    {"category name 6", 190, 30},
}};
constexpr std::array<FixedField, kCategoryCount> kCount = {{
    {"count 1", 220, 3},
    {"count 2", 223, 3},
    {"count 3", 226, 3},
    {"count 4", 229, 3},
    {"count 5", 232, 3},
    {"count 6", 235, 3},
}};
constexpr FixedField kReserved1{"reserved 1", 238, 5};
constexpr FixedField kReserved2{"reserved 2", 243, 5};
constexpr FixedField kReserved3{"reserved 3", 248, 40};
using brainspin::kMostQuestionsPerCategory;

constexpr size_t kQuestionSize = 193;
constexpr FixedField kFlag{"flag", 0, 1};
constexpr FixedField kQuestion{"question", 1, 72};
constexpr FixedField kAnswerA{"answer A", 73, 30};
constexpr FixedField kAnswerB{"answer B", 103, 30};
constexpr FixedField kAnswerC{"answer C", 133, 30};
constexpr FixedField kAnswerD{"answer D", 163, 30};
constexpr std::array<FixedField, 4> kAnswers = {kAnswerA, kAnswerB, kAnswerC, kAnswerD};

// Answer C of a true/false question, after trimming.
inline constexpr const char* kTrueFalseMarker = "T/F";

// Byte offset of question record q. 64 bits: the offset passes 32767 from question 169 on.
constexpr int64_t QuestionOffset(int64_t q) {
  return static_cast<int64_t>(kHeaderSize) + static_cast<int64_t>(kQuestionSize) * q;
}

// The largest a bank can be: its header and six full categories. The game never reads past the
// records its header counts, and the tools refuse a file larger than this before reading it.
constexpr int64_t kMostBankBytes = QuestionOffset(int64_t{kMostQuestionsPerCategory} * kCategoryCount);

}  // namespace brainspin::bank

namespace brainspin {

// The loaded set, whatever the kind of its bank (setFilePath's extension names it). Texts are UTF-8.

BankKind LoadedBankKind(const GameState& state);

// The title of the loaded set, trimmed.
std::string SetTitle(const GameState& state);

// The name of category c (0 to 5) of the loaded set: a classic bank's 30-character field at its
// full width, a Unicode bank's name as it stands; "" for any other c.
std::string CategoryName(const GameState& state, int16_t category);

// Reads question record q of the loaded bank into currentQuestion (a classic bank's 193 bytes, a
// Unicode bank's lines of that record), opening the file afresh for the one read. False
// (currentQuestion untouched) when q is not a question of the loaded set (0 to totalQuestions -
// 1) or the record cannot be read, or no longer reads as a record.
bool ReadQuestion(GameState& state, int32_t question);

// currentQuestion as texts: a classic record's question and answers at their fields' full width
// (trailing spaces kept), a true/false one with its answer alone.
bank::QuestionRecord CurrentQuestion(const GameState& state);

// Where the records of a category lie in the loaded bank's file: their first byte and how many.
struct ByteSpan {
  int64_t from = 0;
  int64_t length = 0;
};
ByteSpan CategoryBytes(const GameState& state, CategoryRange range);

}  // namespace brainspin
