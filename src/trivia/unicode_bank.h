// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "trivia/bank_check.h"
#include "trivia/bank_content.h"
#include "trivia/bank_format.h"

// The Unicode bank ("*.QBU"), the game's own kind for sets the classic bank cannot hold: UTF-8
// text lines, each "key: value" and ending in LF, which say what they are.
//
//   brainspin question bank: 1          the kind and its version
//   title: Ελληνικά                     then the title, six category names and their counts
//   category 1: Ιστορία
//   ...
//   category 6: Φύση
//   questions: 12 20 1 5 5 5
//   question: Ποια είναι ...;           each record: its question, the right answer and one to
//   answer: Αθήνα                       five wrong ones, or the answer True or False alone
//   wrong: Σπάρτη
//   ...
//   end                                 after the last record, so a file cut short is told
//
// The records of category 1 come first, then those of category 2, and so on, as the counts say.
// A reader checks every line and names the line of the first fault; anything it does not know
// (another version, a key out of place, a text over its length) is damage.
namespace brainspin::bank {

constexpr int kUnicodeBankVersion = 1;
// The first line is this key and the version: "brainspin question bank: 1".
inline constexpr std::string_view kUnicodeBankKey = "brainspin question bank";
inline constexpr std::string_view kEndLine = "end";

// What each text may hold, in characters (code points).
constexpr size_t kMostTitleCharacters = 40;
constexpr size_t kMostCategoryCharacters = 30;
constexpr size_t kMostQuestionCharacters = 300;
constexpr size_t kMostAnswerCharacters = 100;
constexpr size_t kMostWrongAnswers = 5;
constexpr size_t kMostAnswers = 1 + kMostWrongAnswers;

// The longest a line can be: its key, ": ", its longest text at four bytes a character, CR LF.
constexpr int64_t kMostLineBytes = 16 + 4 * static_cast<int64_t>(kMostQuestionCharacters) + 2;
// The largest a Unicode bank can be: its header and six full categories of the longest records.
constexpr int64_t kMostUnicodeBankBytes = 10 * kMostLineBytes + int64_t{kMostQuestionsPerCategory} * kCategoryCount *
                                                                    static_cast<int64_t>(kMostAnswers + 1) *
                                                                    kMostLineBytes;

// Why `utf8` cannot be a text of at most `most` characters, a sentence about `what`, which names it
// ("the answer is not UTF-8", "the answer holds a control character (U+0009)", "the question is 301
// characters long; at most 300 fit"); empty when it can.
std::string UnicodeTextProblem(std::string_view utf8, std::string_view what, size_t most);

// Checks a whole Unicode bank: every line, every record, the counts and the end. Damage is named
// with its line ("line 57, question 12 (category 2): the answer is not UTF-8").
HeaderCheck CheckUnicodeBank(std::string_view bytes);

// One record's lines as ReadQuestion reads them (from its "question:" line up to the next record),
// checked again; nullopt with the fault in `problem`. Texts are UTF-8.
std::optional<QuestionRecord> DecodeUnicodeRecord(std::string_view lines, std::string& problem);

// The title and category names of a Unicode bank's header lines as CheckUnicodeBank kept them.
HeaderText DecodeUnicodeHeader(std::string_view header);

// The bank's bytes. Texts are taken as they are (the source checks keep them within their limits).
std::string EncodeUnicodeBank(const BankContent& content);

// The content of a bank that passed CheckUnicodeBank.
BankContent DecodeUnicodeBank(std::string_view bank, const BankLayout& layout);

}  // namespace brainspin::bank
