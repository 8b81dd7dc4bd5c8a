// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The assembly of sets from a quiz's items: which become records and why the others do not, the
// categories' places in each order and under the player's names, names made to fit, and splits.
#include "quiz/quiz_import.h"

#include <gtest/gtest.h>

#include "state/files/utf8_text.h"
#include "trivia/bank_content.h"

namespace brainspin::quiz {
namespace {

QuizItem Item(size_t at, std::string category, std::string question, std::string answer = "Right",
              std::vector<std::string> wrong = {"W1", "W2", "W3"}) {
  return {at, "q:" + std::to_string(at), std::move(category), std::move(question), std::move(answer), std::move(wrong)};
}

// Each item is a record or a skip with its reason, and the skips come in input order, the
// reader's among them. What no bank can hold is skipped; what only the classic bank cannot hold
// (a long text, another script, one to five wrong answers but three) is kept, and makes the set a
// Unicode bank, the first such item named as the reason.
TEST(AssembleSet, RecordsAndReasons) {
  QuizSource source;
  source.skipped.push_back({3, "q:3", "the reader's own reason"});
  QuizItem trueFalse = Item(1, "A", "  Is it?  ", "True", {});
  trueFalse.trueFalse = true;
  QuizItem notTrueFalse = Item(9, "A", "Is it not?", "Maybe", {});
  notTrueFalse.trueFalse = true;
  source.items = {
      Item(0, "A", "  Spaced out?  ", " a ", {" b", "c ", "d"}),
      trueFalse,
      Item(2, "A", "  "),
      Item(4, "A", "Four wrong?", "a", {"b", "c", "d", "e"}),
      Item(5, "A", "Two wrong?", "a", {"b", "c"}),
      Item(6, "A", "Spaced out?"),
      Item(7, "A", "Blank answer?", "a", {"b", " ", "d"}),
      Item(8, "A", "Marker?", "a", {"b", "T/F", "d"}),
      notTrueFalse,
      Item(10, "A", std::string(73, 'x')),
      Item(11, "A", "Wide?", "a", {std::string(31, 'y'), "c", "d"}),
      Item(12, "A", "Chinese \u4E2D?"),
      Item(13, "A", "Six wrong?", "a", {"b", "c", "d", "e", "f", "g"}),
      Item(14, "A", "None wrong?", "a", {}),
      Item(15, "A", std::string(301, 'x')),
      Item(16, "A", "Widest?", "a", {std::string(101, 'y')}),
      Item(17, "A", "Twice right?", "a", {"b", "a"}),
      Item(18, "A", "Tab\there?"),
  };
  const ImportResult result = AssembleSet(source, ImportChoices{}, CategoryOrder::AsMet);
  ASSERT_TRUE(result.errors.empty());
  ASSERT_EQ(result.sets.size(), 1u);
  const auto& kept = result.sets[0].questions[0];
  const std::vector<std::string> questions = {"Spaced out?",        "Is it?", "Four wrong?",    "Two wrong?", "Marker?",
                                              std::string(73, 'x'), "Wide?",  "Chinese \u4E2D?"};
  ASSERT_EQ(kept.size(), questions.size());
  for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k].question, questions[k]) << k;
  EXPECT_EQ(kept[0].answers, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(kept[1].answers, std::vector<std::string>{"True"});
  EXPECT_EQ(kept[2].answers.size(), 5u);
  EXPECT_EQ(kept[3].answers.size(), 3u);
  EXPECT_EQ(result.Kept(), questions.size());
  const std::vector<std::string> reasons = {
      "the question is blank",
      "the reader's own reason",
      "an exact duplicate of the question at q:0",
      "an answer is blank",
      "a true/false question needs the answer True or False",
      "more wrong answers than a question takes (6; a question takes one to five)",
      "no wrong answers (0; a question takes one to five)",
      "the question is 301 characters long; at most 300 fit",
      "wrong answer 1 is 101 characters long; at most 100 fit",
      "a wrong answer reads the same as the right one",
      "the question holds a control character (a line break or a tab); the game shows one line",
  };
  ASSERT_EQ(result.skipped.size(), reasons.size());
  for (size_t k = 0; k < reasons.size(); ++k) EXPECT_EQ(result.skipped[k].reason, reasons[k]) << k;
  EXPECT_EQ(result.skipped[1].at, 3u);
  EXPECT_EQ(result.KindOf(0), BankKind::Unicode);
  EXPECT_EQ(result.unicodeBecause[0], "q:4: the classic bank takes three wrong answers a question; this one has 4");

  // Each thing the classic bank alone cannot hold is reason enough on its own.
  const struct {
    QuizItem item;
    const char* why;
  } alone[] = {
      {Item(0, "A", "Two wrong?", "a", {"b", "c"}),
       "q:0: the classic bank takes three wrong answers a question; this one has 2"},
      {Item(0, "A", "Marker?", "a", {"b", "T/F", "d"}), "q:0: a wrong answer reads T/F"},
      {Item(0, "A", std::string(73, 'x')), "q:0: the question is 73 characters long; at most 72 fit"},
      {Item(0, "A", "Wide?", "a", {std::string(31, 'y'), "c", "d"}), "q:0: wrong answer 1 is 31 characters long"},
      {Item(0, "A", "Chinese \u4E2D?"), "q:0: the question holds the character '\u4E2D' (U+4E2D)"},
      {Item(0, "\xCE\x99\xCF\x83\xCF\x84\xCE\xBF\xCF\x81\xCE\xAF\xCE\xB1", "Greek category?"),
       "the category name \"\xCE\x99\xCF\x83\xCF\x84\xCE\xBF\xCF\x81\xCE\xAF\xCE\xB1\" holds the character"},
  };
  for (const auto& a : alone) {
    QuizSource one;
    one.items = {a.item, Item(1, "A", "Fits?")};
    const ImportResult unicode = AssembleSet(one, ImportChoices{}, CategoryOrder::AsMet);
    EXPECT_EQ(unicode.KindOf(0), BankKind::Unicode) << a.why;
    EXPECT_EQ(unicode.unicodeBecause[0].rfind(a.why, 0), 0u) << unicode.unicodeBecause[0];
  }
  QuizSource fits;
  fits.items = {Item(0, "A", "Fits?")};
  const ImportResult classic = AssembleSet(fits, ImportChoices{}, CategoryOrder::AsMet);
  EXPECT_EQ(classic.KindOf(0), BankKind::Classic);
  EXPECT_EQ(classic.unicodeBecause, std::vector<std::string>{""});
}

// The categories take the places in the format's order after those the player names; a category
// without a name is "Questions", and places left over are "Category N". A name the player gave is
// no shortening to note.
TEST(AssembleSet, CategoryPlaces) {
  QuizSource source;
  const char* categories[] = {"Few", "Many", "", "Many", "Some", "Some", "Many"};
  for (size_t k = 0; k < std::size(categories); ++k) {
    source.items.push_back(Item(k, categories[k], "Question " + std::to_string(k)));
  }
  ImportChoices named;
  named.categories = {{"Some", "Ours"}};
  const struct {
    const char* what;
    CategoryOrder order;
    ImportChoices choices;
    std::vector<std::string> names;
  } cases[] = {
      {"as met", CategoryOrder::AsMet, {}, {"Few", "Many", "Questions", "Some", "Category 5", "Category 6"}},
      {"most first",
       CategoryOrder::MostQuestionsFirst,
       {},
       {"Many", "Some", "Few", "Questions", "Category 5", "Category 6"}},
      {"named first",
       CategoryOrder::MostQuestionsFirst,
       named,
       {"Ours", "Many", "Few", "Questions", "Category 5", "Category 6"}},
  };
  for (const auto& c : cases) {
    const ImportResult result = AssembleSet(source, c.choices, c.order);
    ASSERT_TRUE(result.errors.empty()) << c.what;
    std::vector<std::string> names(result.sets[0].categoryNames.begin(), result.sets[0].categoryNames.end());
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_TRUE(result.notes.empty()) << c.what << ": " << result.notes.front();
    EXPECT_EQ(result.Kept(), std::size(categories)) << c.what;
  }
}

// More than six categories: the seventh's questions are skipped, or with --split every six make
// a set of their own, titled by number; the player's names that cannot be taken are errors.
TEST(AssembleSet, SevenCategoriesAndSplits) {
  QuizSource source;
  for (size_t k = 0; k < 8; ++k) source.items.push_back(Item(k, "C" + std::to_string(k), "Q" + std::to_string(k)));
  ImportChoices choices;
  choices.title = "Night";
  const ImportResult six = AssembleSet(source, choices, CategoryOrder::AsMet);
  EXPECT_EQ(six.sets.size(), 1u);
  ASSERT_EQ(six.skipped.size(), 2u);
  EXPECT_EQ(six.skipped[0].reason, "its category \"C6\" would be a seventh; a set has six");
  EXPECT_EQ(six.categoriesLeftOut, 2u);
  choices.split = true;
  const ImportResult split = AssembleSet(source, choices, CategoryOrder::AsMet);
  ASSERT_EQ(split.sets.size(), 2u);
  EXPECT_EQ(split.sets[0].title, "Night 1");
  EXPECT_EQ(split.sets[1].title, "Night 2");
  EXPECT_EQ(split.sets[1].categoryNames[1], "C7");
  EXPECT_EQ(split.sets[1].categoryNames[2], "Category 3");
  EXPECT_EQ(split.Kept(), 8u);

  const struct {
    std::vector<std::pair<std::string, std::string>> named;
    bool split;
    const char* error;
  } refusals[] = {
      {{{"Nowhere", "X"}}, false, "--category names \"Nowhere\", but no question of that category can be kept"},
      {{{"C1", "X"}, {"C1", "Y"}}, false, "--category names \"C1\" twice"},
      {{{"C0", "A"}, {"C1", "B"}, {"C2", "C"}, {"C3", "D"}, {"C4", "E"}, {"C5", "F"}, {"C6", "G"}},
       false,
       "a set has six categories; 7 were named with --category (--split makes several sets)"},
  };
  for (const auto& r : refusals) {
    ImportChoices refused;
    refused.categories = r.named;
    refused.split = r.split;
    const ImportResult result = AssembleSet(source, refused, CategoryOrder::AsMet);
    ASSERT_FALSE(result.errors.empty()) << r.error;
    EXPECT_EQ(result.errors.front(), (ImportError{r.error, ImportError::Remedy::None, {}}));
  }
  // A name the player chose that does not fit says so, and which name it is, but not how to mend it:
  // the game and the tool each have their own way.
  ImportChoices longName;
  longName.categories = {{"C0", std::string(31, 'n')}};
  EXPECT_EQ(AssembleSet(source, longName, CategoryOrder::AsMet).errors,
            (std::vector<ImportError>{
                {"the category name \"" + std::string(31, 'n') + "\" is 31 characters long; at most 30 fit",
                 ImportError::Remedy::CategoryName, "C0"}}));
  ImportChoices longTitle;
  longTitle.title = std::string(41, 't');
  EXPECT_EQ(
      AssembleSet(source, longTitle, CategoryOrder::AsMet).errors,
      (std::vector<ImportError>{{"the title \"" + std::string(41, 't') + "\" is 41 characters long; at most 40 fit",
                                 ImportError::Remedy::Title,
                                 {}}}));
}

// Long names fit by rule and are noted; two that come out alike are numbered; a category holds
// at most 999 questions.
TEST(AssembleSet, NamesThatFitAndFullCategories) {
  QuizSource source;
  source.items = {Item(0, "Entertainment: Japanese Anime & Manga", "Q0"),
                  Item(1, "Science: Japanese Anime & Manga", "Q1")};
  for (size_t k = 0; k < 1000; ++k) source.items.push_back(Item(2 + k, "Big", "Big " + std::to_string(k)));
  const ImportResult result = AssembleSet(source, ImportChoices{}, CategoryOrder::AsMet);
  ASSERT_TRUE(result.errors.empty());
  EXPECT_EQ(result.sets[0].categoryNames[0], "Japanese Anime & Manga");
  EXPECT_EQ(result.sets[0].categoryNames[1], "Japanese Anime & Manga 2");
  ASSERT_EQ(result.notes.size(), 2u);
  EXPECT_EQ(result.notes[0],
            "the category \"Entertainment: Japanese Anime & Manga\" is named \"Japanese Anime & Manga\" to fit 30 "
            "characters");
  EXPECT_EQ(result.sets[0].questions[2].size(), 999u);
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].reason, "its category already has 999 questions, the most a bank holds");
}

// The rule that makes a category's name fit.
TEST(FitCategoryName, PrefixThenWholeWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"Entertainment: Board Games", "Entertainment: Board Games"},
      {"Entertainment: Japanese Anime & Manga", "Japanese Anime & Manga"},
      {"Science: Gadgets and Machines of the Modern Home", "Gadgets and Machines"},
      {"The History of Art & Architecture in Europe", "The History of Art"},
      {"Geography and the Physical Sciences of Earth", "Geography and the Physical"},
      {"History Of Computing And Engineering", "History Of Computing"},
      {"THE HISTORY OF ART AND ARCHITECTURE", "THE HISTORY OF ART"},
      {"Mathematics, Physics and Computer Science", "Mathematics, Physics"},
      // A first word longer than the field is cut, and says so.
      {"Pneumonoultramicroscopicsilicovolcanoconiosis", "Pneumonoultramicroscopicsilic\u2026"},
      {"Konstantynopolita\u0144czykowianeczka i inne", "Konstantynopolita\u0144czykowianec\u2026"},
      {"Geography: Donaudampfschifffahrtsgesellschaft", "Donaudampfschifffahrtsgesells\u2026"},
  };
  for (const auto& [name, fitted] : cases) {
    const std::string got = FitCategoryName(name, 30);
    EXPECT_LE(brainspin::CharacterCount(got), 30u);
    EXPECT_EQ(got, fitted) << name;
  }
}

// "SOURCE NAME=Our Name" at its last "=", both sides needed.
TEST(ParseCategoryChoice, SplitsAtTheLastEquals) {
  std::pair<std::string, std::string> choice;
  EXPECT_TRUE(ParseCategoryChoice(" Science & Nature = Science ", choice));
  EXPECT_EQ(choice, (std::pair<std::string, std::string>{"Science & Nature", "Science"}));
  EXPECT_TRUE(ParseCategoryChoice("a=b=c", choice));
  EXPECT_EQ(choice, (std::pair<std::string, std::string>{"a=b", "c"}));
  for (const char* refused : {"Maths", "=Ours", "Theirs=", " = "}) {
    EXPECT_FALSE(ParseCategoryChoice(refused, choice)) << refused;
  }
}

}  // namespace
}  // namespace brainspin::quiz
