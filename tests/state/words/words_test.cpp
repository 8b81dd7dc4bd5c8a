// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/words/words.h"

#include <gtest/gtest.h>

#include <string>

namespace brainspin {
namespace {

// A translation of two messages, as the program's would give them.
std::string Pirate(const char* context, const char* text, const char* /*disambiguation*/, int n) {
  const std::string key = std::string(context) + "|" + text;
  if (key == "Wager|Wager Not Allowed") return "Ye cannot wager that";
  if (key == "Banner|Only %n characters") return "Only " + std::to_string(n) + " letters, matey";
  return text;
}

// Without a translation the rules speak English, counts filled in; with one, every message goes
// through it, and back to English once it is taken away.
TEST(Words, EnglishUntilATranslationIsSet) {
  EXPECT_EQ(Tr("Wager", "Wager Not Allowed"), "Wager Not Allowed");
  EXPECT_EQ(Tr("Banner", "Only %n characters", nullptr, 12), "Only 12 characters");
  EXPECT_EQ(Tr("Import", "(and %Ln more), %n in all", nullptr, 1234), "(and 1234 more), 1234 in all");
  EXPECT_EQ(Tr("Banner", "100%n%"), "100%n%");  // no count given: the text is as written
  SetTranslator(Pirate);
  EXPECT_EQ(Tr("Wager", "Wager Not Allowed"), "Ye cannot wager that");
  EXPECT_EQ(Tr("Banner", "Only %n characters", nullptr, 3), "Only 3 letters, matey");
  EXPECT_EQ(Tr("Files", "Cannot write %1: %2"), "Cannot write %1: %2");
  SetTranslator(nullptr);
  EXPECT_EQ(Tr("Wager", "Wager Not Allowed"), "Wager Not Allowed");
}

// Each marker takes its own argument wherever the translation puts it; what an argument brings in
// is never read for markers, and a marker without its argument stays.
TEST(Words, FillPutsEachArgumentInItsPlace) {
  const struct {
    const char* text;
    std::initializer_list<std::string_view> args;
    const char* filled;
  } cases[] = {
      {"Cannot write %1: %2", {"GAME.SAV", "No space left"}, "Cannot write GAME.SAV: No space left"},
      {"%2 ist nicht schreibbar: %1", {"why", "GAME.SAV"}, "GAME.SAV ist nicht schreibbar: why"},
      {"the names %1 to %1-99 are all taken", {"A.record"}, "the names A.record to A.record-99 are all taken"},
      {"%1 and %2", {"100%2 sure", "x"}, "100%2 sure and x"},
      {"%1 of %3", {"one"}, "one of %3"},
      {"50 % off, %1", {"now"}, "50 % off, now"},
      {"ends with %", {}, "ends with %"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fill(c.text, c.args), c.filled) << c.text;
}

}  // namespace
}  // namespace brainspin
