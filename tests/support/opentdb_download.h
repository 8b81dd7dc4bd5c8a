// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// A download from the Open Trivia Database as a player gets one of 700 questions: fourteen of its
// categories, fifty questions each, a quarter of them true/false; texts in the database's HTML
// entities, of the lengths its questions run to (many longer than the classic bank's 72
// characters, some answers longer than 30), with letters of other alphabets; and, as a download
// made of several calls without a session token has, a few questions twice. The questions are
// made up here to those measures: their words say nothing true or false.
namespace brainspin::testing {

struct OpenTdbDownload {
  std::string json;
  size_t questions = 0;
  size_t duplicates = 0;  // questions that repeat an earlier one word for word
};

inline std::string Words(size_t length, size_t seed) {
  static const std::array<const char*, 16> kWords = {"river",    "painter", "empire",   "season", "planet",   "novel",
                                                     "engine",   "island",  "symphony", "treaty", "mountain", "theorem",
                                                     "festival", "harbour", "dynasty",  "comet"};
  std::string text;
  for (size_t k = 0; text.size() < length; ++k) {
    if (!text.empty()) text += ' ';
    text += kWords[(seed * 7 + k * 5) % kWords.size()];
  }
  text.resize(length);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

inline OpenTdbDownload MakeOpenTdbDownload() {
  static const std::array<const char*, 14> kCategories = {"General Knowledge",
                                                          "Entertainment: Books",
                                                          "Entertainment: Film",
                                                          "Entertainment: Music",
                                                          "Entertainment: Television",
                                                          "Entertainment: Video Games",
                                                          "Science &amp; Nature",
                                                          "Science: Computers",
                                                          "Science: Mathematics",
                                                          "Mythology",
                                                          "Sports",
                                                          "Geography",
                                                          "History",
                                                          "Art"};
  // Lengths of questions, in characters, as the database's run: a share past 72, a few past 150.
  static const std::array<size_t, 10> kQuestionLengths = {38, 55, 64, 70, 81, 96, 112, 138, 171, 236};
  // Marks the database writes as entities, and letters the classic bank's code page lacks.
  static const std::array<const char*, 6> kMarks = {"&quot;", "&#039;", "&eacute;", "&amp;", "&#322;", "&pi;"};
  OpenTdbDownload d;
  std::vector<std::string> results;
  std::vector<std::string> asked;
  for (size_t c = 0; c < kCategories.size(); ++c) {
    for (size_t q = 0; q < 50; ++q) {
      const size_t n = c * 50 + q;
      const bool boolean = q % 4 == 3;
      const size_t length = kQuestionLengths[(n * 3) % kQuestionLengths.size()];
      const char* mark = kMarks[n % kMarks.size()];
      std::string question = "No. " + std::to_string(n) + " " + mark + " " + Words(length, n) + "?";
      // A few questions come twice, as a download of several calls gives them.
      if (q == 49 && c % 2 == 0) {
        question = asked[n - 25];
        ++d.duplicates;
      }
      asked.push_back(question);
      std::string answer = "Answer " + std::to_string(n);
      if (n % 9 == 4) answer += " " + Words(40, n + 1);  // longer than the classic bank's 30
      std::string result = "{\"type\":\"" + std::string(boolean ? "boolean" : "multiple") + "\",\"difficulty\":\"" +
                           (q % 3 == 0   ? "easy"
                            : q % 3 == 1 ? "medium"
                                         : "hard") +
                           "\",\"category\":\"" + kCategories[c] + "\",\"question\":\"" + question + "\",";
      if (boolean) {
        const bool truth = n % 2 == 0;
        result += std::string("\"correct_answer\":\"") + (truth ? "True" : "False") + "\",\"incorrect_answers\":[\"" +
                  (truth ? "False" : "True") + "\"]}";
      } else {
        result += "\"correct_answer\":\"" + answer + "\",\"incorrect_answers\":[\"Other " + std::to_string(n) +
                  "\",\"Third " + std::to_string(n) + "\",\"Fourth " + std::to_string(n) + "\"]}";
      }
      results.push_back(std::move(result));
      ++d.questions;
    }
  }
  d.json = "{\"response_code\":0,\"results\":[";
  for (size_t k = 0; k < results.size(); ++k) d.json += (k == 0 ? "" : ",") + results[k];
  d.json += "]}";
  return d;
}

}  // namespace brainspin::testing
