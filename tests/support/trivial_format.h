// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/quiz_formats.h"

// A quiz format made up for the tests, to show that a row of the table is all a format needs:
// one question a line, "category|question|answer|wrong|wrong|wrong"; a line with another number of
// fields is skipped. The tests add it to the game's formats and look for it wherever the formats
// are offered, listed or read.
namespace brainspin::testing {

// It lists what it reads, and leaves the sink it is given alone: a reader need not stream.
inline quiz::QuizReading ReadTrivialLines(std::string_view text, const std::string& fileName,
                                          quiz::QuizSink* /*sink*/) {
  quiz::QuizReading reading;
  size_t at = 0;
  int line = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view row = text.substr(start, end - start);
    start = end + 1;
    ++line;
    if (row.empty()) continue;
    std::vector<std::string> fields(1);
    for (const char c : row) {
      if (c == '|') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    const std::string place = fileName + ":" + std::to_string(line);
    if (fields.size() != 6) {
      reading.source.skipped.push_back({at++, place, "not six fields"});
      continue;
    }
    reading.source.items.push_back({at++, place, fields[0], fields[1], fields[2], {fields[3], fields[4], fields[5]}});
  }
  return reading;
}

inline const quiz::QuizFormat kTrivialFormat = {
    .name = "Trivial Lines",
    .toolName = "trivial",
    .extensions = {"triv", "tl"},
    .offer = "a file of trivial lines",
    .reads = "One question a line, its fields parted by bars.",
    .skips = "A line of another number of fields is left out.",
    .read = ReadTrivialLines,
    .order = quiz::CategoryOrder::AsMet,
};

// The game's formats and the trivial one last.
inline std::vector<quiz::QuizFormat> FormatsWithTrivial() {
  std::vector<quiz::QuizFormat> formats(quiz::QuizFormats().begin(), quiz::QuizFormats().end());
  formats.push_back(kTrivialFormat);
  return formats;
}

// A quiz in the trivial format: two categories, the second met first with fewer questions than
// the first, so that the format's order (as met) shows in the set; and one line skipped.
inline constexpr const char* kTrivialQuiz =
    "Rivers|Which river flows through Vienna?|Danube|Rhine|Elbe|Oder\n"
    "Peaks|Which is the highest peak in the Alps?|Mont Blanc|Matterhorn|Eiger|Jungfrau\n"
    "Peaks|Which peak is the highest on Earth?|Everest|K2|Lhotse|Makalu\n"
    "Peaks|Which country holds Kilimanjaro?|Tanzania|Kenya|Uganda|Rwanda\n"
    "a line of too few fields\n";

}  // namespace brainspin::testing
