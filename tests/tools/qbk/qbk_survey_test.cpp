// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-qbk survey: what it counts, the pairs of questions it finds asking the same thing, the
// questions it finds giving an answer away, and the rules it holds a set to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "set_survey.h"
#include "state/files/bundled_sets.h"
#include "survey_allowances.h"
#include "survey_giveaways.h"
#include "survey_numbers.h"
#include "survey_report.h"
#include "survey_words.h"

namespace brainspin::testing {
namespace {

constexpr const char* kHeader = "category,question,answer,wrong1,wrong2,wrong3\n";

TEST(Survey, CountsTrueFalseFormsAndNumericPositions) {
  const std::string csv = std::string(kHeader) +
                          "1,How many legs has a spider?,8,10,12,14\n"                                // lowest
                          "1,In which year did the war end?,1945,1939,1942,1950\n"                    // third
                          "1,Roughly how deep is it?,About 11 km,About 5 km,About 8 km,About 9 km\n"  // highest
                          "1,Which unit differs?,5 kg,1 m,2 kg,9 kg\n"        // units differ: not numeric
                          "1,How many legs has an ant?,Six,Four,Eight,Ten\n"  // second
                          "2,The sun is a star.,True,,,\n"
                          "2,The moon is a planet.,False,,,\n"
                          "2,Ice is hot.,False,,,\n";
  const auto rows = qbk::SurveyRows("TESTSET", csv);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[5].place, "TESTSET/questions.csv:7");
  const qbk::SetSurvey s = qbk::Summarise("TESTSET", "title: Test\ncategory 1: One\ncategory 2: Two\n", rows);
  EXPECT_EQ(s.title, "Test");
  EXPECT_EQ(s.categories[1], "Two");
  EXPECT_EQ(s.counts, (std::array<int, 6>{5, 3, 0, 0, 0, 0}));
  EXPECT_EQ(s.trueFalse, (std::array<int, 6>{0, 3, 0, 0, 0, 0}));
  EXPECT_EQ(s.trueAnswers, 1);
  EXPECT_EQ(s.falseAnswers, 2);
  EXPECT_EQ(s.numeric, 4);
  EXPECT_EQ(s.numericPosition, (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(s.forms[0], (std::vector<qbk::FormCount>{
                            {"how many legs", 2}, {"in which year", 1}, {"roughly", 1}, {"which unit", 1}}));
}

// Options as numeric questions write them, each read to a value in its unit's base; and options
// that cannot stand in one order with the right one.
TEST(Survey, ReadsNumericOptions) {
  struct Case {
    const char* text;
    const char* prefix;
    double value;
    const char* unit;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"1,989", "", 1989, ""},
           {"-273.15 °C", "", -273.15, "°C"},
           {"About 3.5%", "About ", 3.5, "%"},
           {"Twenty-four", "", 24, ""},
           {"The ninth", "The ", 9, ""},
           {"14th century", "", 14, "century"},
           {"50th", "", 50, ""},
           {"13.8 billion years", "", 13.8e9, "year"},
           {"About 90 minutes", "About ", 5400, "second"},
           {"8 days", "", 691200, "second"},
           {"About 100 m", "About ", 100, "m"},
           {"3 km", "", 3000, "m"},
           {"Every four years", "Every ", 4, "year"},
       }) {
    const auto option = qbk::ReadNumericOption(c.text);
    ASSERT_TRUE(option) << c.text;
    EXPECT_EQ(option->prefix, c.prefix) << c.text;
    EXPECT_DOUBLE_EQ(option->value, c.value) << c.text;
    EXPECT_EQ(option->unit, c.unit) << c.text;
  }
  for (const char* text : {"Mercury", "The Moon", "-", "Year 0", ""})
    EXPECT_FALSE(qbk::ReadNumericOption(text)) << text;

  const auto place = [](const std::string& row) {
    return qbk::NumericPlace(qbk::SurveyRows("T", std::string(kHeader) + row).at(0));
  };
  EXPECT_EQ(place("1,How long?,8 minutes,8 seconds,8 hours,8 days"), 1);
  EXPECT_EQ(place("1,How far?,About 1 km,About 3 km,About 100 m,About 10 km"), 1);
  EXPECT_EQ(place("1,Below freezing?,-40°,-32°,0°,-100°"), 1);
  EXPECT_FALSE(place("1,Mixed prefixes?,About 5,6,7,8"));
  EXPECT_FALSE(place("1,Two alike?,Six,6,7,8"));
  EXPECT_FALSE(place("1,Is it true?,True,,,"));
}

// When one word names another: forms of one word are kin, words that merely begin alike are not;
// compounds count only when asked for.
TEST(Survey, TellsWordsOfOneFamily) {
  struct Case {
    const char* a;
    const char* b;
    bool kin;
    bool kinAsCompound;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"conquered", "conqueror", true, true},
           {"continent", "continental", true, true},
           {"freezes", "freezing", true, true},
           {"voltaic", "volta", true, true},
           {"symphony", "symphonies", true, true},
           {"eyes", "eye", true, true},
           {"internet", "interval", false, false},
           {"black", "blackjack", false, true},
           {"head", "hammerhead", false, true},
           {"land", "island", false, false},
           {"sun", "sunflower", false, false},
       }) {
    EXPECT_EQ(qbk::Kin(c.a, c.b), c.kin) << c.a << " " << c.b;
    EXPECT_EQ(qbk::Kin(c.b, c.a, true), c.kinAsCompound) << c.a << " " << c.b;
  }
  EXPECT_EQ(qbk::Words("Brasília's \"Zürich\" 40–40"),
            (std::vector<std::string>{"brasilia", "s", "zurich", "40", "40"}));
  EXPECT_EQ(qbk::QuestionForm("Who wrote \"Emma\"?"), "who wrote");
  EXPECT_EQ(qbk::QuestionForm("What is the capital of Peru?"), "what is the capital");
  EXPECT_EQ(qbk::QuestionForm("In which year did it end?"), "in which year");
  EXPECT_EQ(qbk::QuestionForm("The sun is a star."), "the sun");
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

// "ANSWERED_LINE BY_LINE WORD" for each give-away of the rows, BY_LINE "self" for a question that
// names its own answer.
std::vector<std::string> GiveAways(const std::string& rows) {
  static std::vector<qbk::SurveyQuestion> kept;  // the give-aways point into the rows
  kept = qbk::SurveyRows("SET", std::string(kHeader) + rows);
  std::vector<std::string> found;
  for (const qbk::GiveAway& g : qbk::FindGiveAways(kept)) {
    const auto line = [](const qbk::SurveyQuestion* q) { return q->place.substr(q->place.rfind(':') + 1); };
    found.push_back(line(g.answered) + " " + (g.by == g.answered ? "self" : line(g.by)) + " " + g.word);
  }
  return found;
}

// A question names its own answer by a form of a word only its right answer has, a compound's
// part included; a word the wrong answers share points at none of them.
TEST(Survey, FindsQuestionsThatNameTheirOwnAnswer) {
  EXPECT_EQ(
      GiveAways("3,Which Norman duke conquered England?,William the Conqueror,Harold Godwinson,Rollo,Cnut\n"
                "4,Which Shakespeare king divides his kingdom?,King Lear,Richard II,Henry V,Macbeth\n"
                "2,Which shark is named for the shape of its head?,Hammerhead,Great white,Mako,Tiger shark\n"
                "4,Which scale measures the heat of chillies?,Scoville scale,Richter scale,Mohs scale,Beaufort scale\n"
                "2,Which fish can blow itself up into a spiny ball?,Pufferfish,Lionfish,Stonefish,Sunfish\n"
                "4,Which goddess gave her name to Athens?,Athena,Hera,Artemis,Demeter\n"),
      (std::vector<std::string>{"2 self conquered", "3 self king", "4 self head", "7 self athens"}));
}

// Another question gives an answer away when its text, or one of its options, names the answer
// with a word of the question's own subject, or when its text names the answer and an option the
// subject (the rice dishes beside risotto's grain): a surname names a person, a first name does
// not; a subject word many questions have ("wrote") ties none of them together, nor does a
// compound ("pineapple" beside the apple of a tarte Tatin), nor a city named without the subject,
// nor an option naming the answer of a question its text shares a subject with (the spirits of a
// mojito and of gin are lures of one kind).
TEST(Survey, FindsQuestionsThatNameAnotherOnesAnswer) {
  std::string rows =
      "4,\"Who wrote \"\"Frankenstein\"\"?\",Mary Shelley,Bram Stoker,Percy Shelley,Lord Byron\n"
      "4,\"In Mary Shelley's novel, Frankenstein is the monster.\",False,,,\n"
      "4,In which city is the Louvre?,Paris,Rome,Madrid,Vienna\n"
      "4,The Mona Lisa hangs in the Louvre in Paris.,True,,,\n"
      "2,Which river flows through Paris?,Seine,Loire,Rhône,Rhine\n"
      "4,Who painted the Mona Lisa?,Leonardo da Vinci,Raphael,Titian,Giotto\n"
      "4,Which gallery shows the Mona Lisa?,The Louvre,The Prado,The Uffizi,Tate Modern\n"
      "4,Which of these is in the Louvre?,Da Vinci's Mona Lisa,Botticelli's Venus,Munch's Scream,Klimt's Kiss\n"
      "3,Who brought printing to Europe?,Johannes Gutenberg,William Caxton,Aldus Manutius,Nicolas Jenson\n"
      "3,What did Gutenberg's press print first?,The Bible,A dictionary,An atlas,A calendar\n"
      "3,Who printed the first book in England?,William Caxton,Johannes Mentelin,Wynkyn de Worde,Richard Pynson\n"
      "5,Which fruit is baked in a tarte Tatin?,Apple,Pear,Plum,Apricot\n"
      "5,A pineapple plant takes two years to fruit.,True,,,\n";
  // "wrote" in nine more questions marks no subject.
  for (int k = 0; k < 9; ++k) rows += "4,Who wrote book " + std::to_string(k) + "?,Author,Other,Another,Someone\n";
  rows += "4,Mary Shelley wrote the novel.,True,,,\n";
  rows +=
      "5,Risotto is made from which grain?,Rice,Wheat,Barley,Oats\n"
      "5,Which rice dish comes from Valencia?,Paella,Risotto,Biryani,Pilaf\n"
      "5,Which spirit is the base of a mojito?,Rum,Gin,Vodka,Tequila\n"
      "5,Which spirit gets its flavour from juniper?,Gin,Rum,Vodka,Brandy\n";
  const std::vector<std::string> found = GiveAways(rows);
  // The gallery of the Mona Lisa and "Which of these is in the Louvre?" offering it answer each other.
  EXPECT_EQ(found, (std::vector<std::string>{"2 3 mary", "4 5 paris", "7 9 vinci", "8 5 louvre", "8 9 louvre",
                                             "9 5 lisa", "9 8 lisa", "10 11 gutenberg", "25 26 rice"}));
}

// The rules a set is held to: its floor, no form in more than a quarter of a category of twenty or
// more, and numeric right values spread over the places of their options.
TEST(Survey, HoldsASetToItsRules) {
  const auto faults = [](const std::string& rows, int floor) {
    const std::string setText =
        "title: Set\ncategory 1: One\ncategory 2: Two\ncategory 3: Three\n"
        "category 4: Four\ncategory 5: Five\ncategory 6: Six\n";
    return qbk::SetFaults(qbk::Summarise("SET", setText, qbk::SurveyRows("SET", std::string(kHeader) + rows)), floor);
  };
  // Five of twenty questions open alike, the rest each in its own way.
  std::string twenty;
  for (int k = 0; k < 20; ++k) {
    twenty += "1," + (k < 5 ? "Who wrote number " + std::to_string(k) : std::to_string(k) + " asks which book") +
              "?,A,B,C,D\n";
  }
  EXPECT_TRUE(faults(twenty, 0).empty());
  EXPECT_EQ(faults(twenty, 1), (std::vector<std::string>{"category 2 Two: 0 questions, below the floor of 1",
                                                         "category 3 Three: 0 questions, below the floor of 1",
                                                         "category 4 Four: 0 questions, below the floor of 1",
                                                         "category 5 Five: 0 questions, below the floor of 1",
                                                         "category 6 Six: 0 questions, below the floor of 1"}));
  EXPECT_EQ(
      faults(twenty + "1,Who wrote number 20?,A,B,C,D\n", 0),
      (std::vector<std::string>{"category 1 One: 6 of its 21 questions open with \"who wrote\", more than a quarter"}));
  // Under twenty questions a category's forms tell nothing.
  EXPECT_TRUE(faults("1,Who wrote it?,A,B,C,D\n1,Who wrote that?,A,B,C,D\n", 0).empty());

  // Ten numeric questions: the right value's places lowest, second, third, highest.
  const auto numeric = [](std::array<int, 4> places) {
    std::string rows;
    int k = 0;
    for (int place = 0; place < 4; ++place) {
      for (int n = 0; n < places[static_cast<size_t>(place)]; ++n) {
        const std::array<std::string, 4> values{"10", "20", "30", "40"};
        std::string wrong;
        for (int v = 0; v < 4; ++v) wrong += v == place ? "" : "," + values[static_cast<size_t>(v)];
        rows += "1,How many " + std::to_string(k++) + "?," + values[static_cast<size_t>(place)] + wrong + "\n";
      }
    }
    return rows;
  };
  EXPECT_TRUE(faults(numeric({2, 3, 3, 2}), 0).empty());
  EXPECT_EQ(
      faults(numeric({1, 4, 3, 2}), 0),
      (std::vector<std::string>{"the right value of 7 of 10 numeric questions is in the middle of its options, "
                                "not 40 to 60 %",
                                "the right value of only 1 of 10 numeric questions is the lowest option, under 15 %"}));
  EXPECT_EQ(faults(numeric({4, 1, 1, 4}), 0),
            (std::vector<std::string>{"the right value of 2 of 10 numeric questions is in the middle of its options, "
                                      "not 40 to 60 %"}));
  // Under ten numeric questions their places tell nothing.
  EXPECT_TRUE(faults(numeric({0, 5, 4, 0}), 0).empty());
}

// The allowance file: entries of three keyed lines parted by blank lines, each fault with its line.
TEST(Survey, ReadsTheAllowanceFile) {
  const qbk::AllowanceFile good = qbk::ParseAllowances(
      "# judged fair\n"
      "\n"
      "answered: ONE Which river flows through Paris?\n"
      "by: TWO  Which Paris museum was a station?  \n"
      "because: it names the city, not the river\n"
      "\r\n"
      "answered: ONE Which fish can puff itself up?\r\n"
      "by: ONE Which fish can puff itself up?\n"
      "# a comment inside an entry\n"
      "because: every option is a fish\n",
      "allowed.txt");
  EXPECT_TRUE(good.errors.empty()) << good.errors.front();
  ASSERT_EQ(good.entries.size(), 2u);
  EXPECT_EQ(good.entries[0].line, 3);
  EXPECT_EQ(good.entries[0].bySet, "TWO");
  EXPECT_EQ(good.entries[0].by, "Which Paris museum was a station?");
  EXPECT_EQ(good.entries[0].reason, "it names the city, not the river");
  EXPECT_EQ(good.entries[1].answered, "Which fish can puff itself up?");

  const qbk::AllowanceFile bad = qbk::ParseAllowances(
      "answered: ONE Which river flows through Paris?\n"
      "because: no by line\n"
      "\n"
      "answered: ONE\n"
      "by: ONE What?\n"
      "because:\n"
      "\n"
      "answered: ONE What?\n"
      "by: ONE What?\n",
      "allowed.txt");
  EXPECT_EQ(bad.errors, (std::vector<std::string>{
                            "allowed.txt:2: expected \"by:\"",
                            "allowed.txt:3: the entry has no \"by:\" line",
                            "allowed.txt:4: expected a set's folder name and a question",
                            "allowed.txt:6: the reason is empty",
                            "allowed.txt:10: the entry has no \"because:\" line",
                        }));
}

// The report counts every fault once: a give-away the allowance file does not allow, and an
// allowance that allows none.
TEST(Survey, ReportsGiveAwaysLessThoseAllowed) {
  const auto rows =
      qbk::SurveyRows("SET", std::string(kHeader) +
                                 "3,Which Norman duke conquered England?,William the Conqueror,Harold,Rollo,Cnut\n"
                                 "4,In which city is the Louvre?,Paris,Rome,Madrid,Vienna\n"
                                 "4,The Mona Lisa hangs in the Louvre in Paris.,True,,,\n");
  const std::vector<qbk::SurveyedSet> sets{{"SET", "title: Set\n", 0}};
  const auto report = [&](const std::string& allowances, int expected) {
    std::ostringstream out;
    EXPECT_EQ(qbk::ReportSurvey(sets, rows, qbk::ParseAllowances(allowances, "allowed.txt"), out), expected)
        << out.str();
    return out.str();
  };
  const std::string all = report("", 2);
  EXPECT_NE(all.find("names its own answer: SET/questions.csv:2 \"Which Norman duke conquered England?\" (William the "
                     "Conqueror) with \"conquered\""),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("gives away: SET/questions.csv:4 \"The Mona Lisa hangs in the Louvre in Paris.\" (True) names "
                     "\"paris\", the answer of SET/questions.csv:3 \"In which city is the Louvre?\" (Paris), on "
                     "\"louvre\""),
            std::string::npos)
      << all;
  const std::string louvre =
      "answered: SET In which city is the Louvre?\nby: SET The Mona Lisa hangs in the Louvre in Paris.\nbecause: "
      "fair\n";
  EXPECT_NE(report(louvre, 1).find("1 give-away (1 more allowed)"), std::string::npos);
  const std::string stale = louvre + "\nanswered: SET Who?\nby: SET Who?\nbecause: gone\n";
  EXPECT_NE(report(stale, 2).find("allowed.txt:5: this allowance matches no give-away the survey finds"),
            std::string::npos);
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sets the game comes with: the table names every source folder of data/sets and no other,
// and the survey finds no fault in them (each category at its set's floor, no question asked
// twice, no give-away but those the allowance file allows, varied forms, numeric right values
// spread over their places), as brainspin-qbk survey reports it.
TEST(Survey, BundledSetsAsTheGameShipsThem) {
  const std::filesystem::path data = std::filesystem::path(BRAINSPIN_SOURCE_DIR) / "data";
  std::set<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(data / "sets")) {
    folders.insert(entry.path().filename().string());
  }
  std::set<std::string> stems;
  for (const BundledSet& set : kBundledSets) stems.insert(set.stem);
  EXPECT_EQ(folders, stems);
  std::vector<qbk::SurveyQuestion> all;
  std::vector<qbk::SurveyedSet> sets;
  for (const BundledSet& set : kBundledSets) {
    const auto rows = qbk::SurveyRows(set.stem, FileText(data / "sets" / set.stem / "questions.csv"));
    all.insert(all.end(), rows.begin(), rows.end());
    sets.push_back({set.stem, FileText(data / "sets" / set.stem / "set.txt"), set.surveyFloor});
  }
  const std::filesystem::path allowed = data / kBundledSurveyAllowances;
  std::ostringstream out;
  EXPECT_EQ(qbk::ReportSurvey(sets, all, qbk::ParseAllowances(FileText(allowed), allowed.string()), out), 0)
      << out.str();
}

}  // namespace
}  // namespace brainspin::testing
