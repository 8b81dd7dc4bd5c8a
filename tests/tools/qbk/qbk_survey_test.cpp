// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-qbk survey: what it counts, and the pairs of questions it finds asking the same thing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "set_survey.h"
#include "state/files/bundled_sets.h"

namespace brainspin::testing {
namespace {

constexpr const char* kHeader = "category,question,answer,wrong1,wrong2,wrong3\n";

TEST(Survey, CountsTrueFalseAndNumericPositions) {
  const std::string csv = std::string(kHeader) +
                          "1,How many legs has a spider?,8,10,12,14\n"                                // lowest
                          "1,In which year did the war end?,1945,1939,1942,1950\n"                    // third
                          "1,Roughly how deep is it?,About 11 km,About 5 km,About 8 km,About 9 km\n"  // highest
                          "1,Which unit differs?,5 km,1 m,2 km,9 km\n"  // units differ: not numeric
                          "2,The sun is a star.,True,,,\n"
                          "2,The moon is a planet.,False,,,\n"
                          "2,Ice is hot.,False,,,\n";
  const auto rows = qbk::SurveyRows("TESTSET", csv);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[4].place, "TESTSET/questions.csv:6");
  const qbk::SetSurvey s = qbk::Summarise("TESTSET", "title: Test\ncategory 1: One\ncategory 2: Two\n", rows);
  EXPECT_EQ(s.title, "Test");
  EXPECT_EQ(s.categories[1], "Two");
  EXPECT_EQ(s.counts, (std::array<int, 6>{4, 3, 0, 0, 0, 0}));
  EXPECT_EQ(s.trueFalse, (std::array<int, 6>{0, 3, 0, 0, 0, 0}));
  EXPECT_EQ(s.trueAnswers, 1);
  EXPECT_EQ(s.falseAnswers, 2);
  EXPECT_EQ(s.numeric, 3);
  EXPECT_EQ(s.numericPosition, (std::array<int, 4>{1, 0, 1, 1}));
}

// A Unicode bank's source: wrong1 to wrong5, rows of two to six options and true/false, texts in
// other alphabets. Each row counts; a numeric question's place among its options is told only
// among four; a true/false statement naming a fifth option is found stating its question's fact.
TEST(Survey, AUnicodeBanksSource) {
  const auto rows = qbk::SurveyRows("POLSKIE",
                                    "category,question,answer,wrong1,wrong2,wrong3,wrong4,wrong5\n"
                                    "1,Ile nóg ma pająk?,8,6,,,,\n"
                                    "1,Która rzeka płynie przez Kraków?,Wisła,Odra,Warta,Bug,Narew,San\n"
                                    "1,Ile to 2 + 2?,4,3,5,6,,\n"
                                    "2,\"San to rzeka, która płynie przez Kraków.\",False,,,,,\n"
                                    "2,Πόσα πόδια έχει μια αράχνη;,Οκτώ,Έξι,Δέκα,Τέσσερα,,\n");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].wrong, std::vector<std::string>{"6"});
  EXPECT_EQ(rows[1].wrong.size(), 5u);
  EXPECT_TRUE(rows[3].trueFalse);
  const qbk::SetSurvey s =
      qbk::Summarise("POLSKIE", "title: Po polsku\nbank: unicode\ncategory 1: Przyroda\ncategory 2: Różne\n", rows);
  EXPECT_EQ(s.title, "Po polsku");
  EXPECT_EQ(s.categories[1], "Różne");
  EXPECT_EQ(s.counts, (std::array<int, 6>{3, 2, 0, 0, 0, 0}));
  EXPECT_EQ(s.numeric, 1) << "only 2 + 2 has four options";
  EXPECT_EQ(s.numericPosition, (std::array<int, 4>{0, 1, 0, 0}));
  const auto found = qbk::FindDuplicates(rows);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].first->place, "POLSKIE/questions.csv:3");
  EXPECT_EQ(found[0].second->place, "POLSKIE/questions.csv:5");
}

// The same text in other case and punctuation; much the same words with the same answer across
// sets; a true/false statement that names an option of a question on its fact. Questions that
// merely share a topic are left alone.
TEST(Survey, FindsQuestionsThatAskTheSameThing) {
  auto rows = qbk::SurveyRows("ONE", std::string(kHeader) +
                                         "2,What is the capital of Brazil?,Brasília,Rio de Janeiro,São Paulo,Salvador\n"
                                         "2,Rio de Janeiro is the capital of Brazil.,False,,,\n"
                                         "3,Who was the first emperor of Rome?,Augustus,Nero,Caligula,Otho\n"
                                         "2,What is the main language of Brazil?,Portuguese,Spanish,French,Italian\n");
  const auto other = qbk::SurveyRows("TWO", std::string(kHeader) +
                                                "1,who was the FIRST emperor of Rome,Augustus,Tiberius,Claudius,Galba\n"
                                                "1,Which Roman emperor came first?,Augustus,Trajan,Hadrian,Nerva\n"
                                                "1,Which city is the capital of Peru?,Lima,Quito,Cusco,La Paz\n");
  rows.insert(rows.end(), other.begin(), other.end());
  const auto found = qbk::FindDuplicates(rows);
  std::vector<std::string> pairs;
  for (const auto& d : found) pairs.push_back(d.first->place + " " + d.second->place + (d.exact ? " exact" : ""));
  EXPECT_EQ(pairs, (std::vector<std::string>{
                       "ONE/questions.csv:2 ONE/questions.csv:3",
                       "ONE/questions.csv:4 TWO/questions.csv:2 exact",
                       "ONE/questions.csv:4 TWO/questions.csv:3",
                       "TWO/questions.csv:2 TWO/questions.csv:3",
                   }));
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sets the game comes with: the table names every source folder of data/sets and no other,
// each of their categories has at least its set's floor of questions, and no two questions of
// them ask the same thing.
TEST(Survey, BundledSetsAsTheGameShipsThem) {
  const std::filesystem::path sets = std::filesystem::path(BRAINSPIN_SOURCE_DIR) / "data" / "sets";
  std::set<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(sets)) folders.insert(entry.path().filename().string());
  std::set<std::string> stems;
  for (const BundledSet& set : kBundledSets) stems.insert(set.stem);
  EXPECT_EQ(folders, stems);
  std::vector<std::vector<qbk::SurveyQuestion>> rows;
  for (const BundledSet& set : kBundledSets) {
    rows.push_back(qbk::SurveyRows(set.stem, FileText(sets / set.stem / "questions.csv")));
    const qbk::SetSurvey survey = qbk::Summarise(set.stem, FileText(sets / set.stem / "set.txt"), rows.back());
    for (size_t c = 0; c < survey.counts.size(); ++c) {
      EXPECT_GE(survey.counts[c], set.surveyFloor) << set.stem << " category " << c + 1;
    }
  }
  std::vector<qbk::SurveyQuestion> all;
  for (const auto& set : rows) all.insert(all.end(), set.begin(), set.end());
  for (const qbk::Duplicate& d : qbk::FindDuplicates(all)) {
    ADD_FAILURE() << d.first->place << " and " << d.second->place << " ask the same thing";
  }
}

}  // namespace
}  // namespace brainspin::testing
