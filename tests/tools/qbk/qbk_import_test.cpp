// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-qbk import over small quizzes written for these tests (tests/tools/qbk/import).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "progress_line.h"
#include "qbk_fixture.h"
#include "quiz/quiz_file.h"
#include "state/files/bank_files.h"
#include "support/opentdb_download.h"
#include "support/utf16_bytes.h"
#include "trivia/bank_check.h"
#include "trivia/bank_content.h"

namespace brainspin::testing {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) { return std::string(BRAINSPIN_IMPORT_FIXTURES) + "/" + name; }

// The lines of the import's report that name a skipped question, in order.
std::vector<std::string> Skips(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (line.find(": skipped: ") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

class ImportTest : public ::testing::Test {
 protected:
  // Imports, builds the result and reads the bank back, of the kind build made it.
  bank::BankContent ImportAndBuild(const std::vector<std::string>& args, QbkRun& import) {
    std::vector<std::string> full = {"import"};
    full.insert(full.end(), args.begin(), args.end());
    full.insert(full.end(), {"-o", (dir_ / "set").string()});
    import = Qbk(full);
    EXPECT_EQ(import.status, 0) << import.out << import.err;
    for (const char* old : {"IMPORTS.QBK", "IMPORTS.QBU"}) fs::remove(dir_ / old);
    const QbkRun build = Qbk({"build", (dir_ / "set").string(), "-o", (dir_ / "IMPORTS.QBK").string()});
    EXPECT_EQ(build.status, 0) << build.err;
    bankPath_ = (dir_ / (fs::exists(dir_ / "IMPORTS.QBU") ? "IMPORTS.QBU" : "IMPORTS.QBK")).string();
    const std::string bytes = Bytes(bankPath_);
    const bank::HeaderCheck check = bank::CheckBankBytes(bytes, BankKindOf(bankPath_).value_or(BankKind::Classic));
    if (!check.layout) {
      ADD_FAILURE() << check.problem;
      return {};
    }
    return bank::DecodeBankAs(bytes, *check.layout);
  }
  BankKind BuiltKind() const { return BankKindOf(bankPath_).value_or(BankKind::Classic); }
  std::string bankPath_;
  TempDir temp_{"import"};
  fs::path dir_ = temp_.path();
};

// The database's default encoding: entities decoded, the six biggest categories kept, and every
// question that cannot be a record listed with its place and reason. Texts the classic bank cannot
// hold (a subscript two, a pi, a question of 92 characters, an answer of 47) are kept, in a Unicode
// bank, and the report says why it is one.
TEST_F(ImportTest, OpenTdbHtmlEntities) {
  QbkRun run;
  const bank::BankContent c =
      ImportAndBuild({"--from", "opentdb", Fixture("opentdb_html.json"), "--title", "Trivia Night"}, run);
  EXPECT_EQ(c.title, "Trivia Night");
  EXPECT_EQ(BuiltKind(), BankKind::Unicode);
  EXPECT_NE(
      run.out.find("builds a Unicode bank (.QBU): the classic bank cannot hold it (opentdb_html.json: results[1]: "
                   "the question holds the character '\u2082' (U+2082), which Windows-1252 cannot hold)"),
      std::string::npos)
      << run.out;
  // Geography has four questions and Science & Nature three, but each keeps three: the tie goes to
  // the one met first.
  EXPECT_EQ(c.categoryNames[0], "Science & Nature");
  EXPECT_EQ(c.categoryNames[1], "Geography");
  EXPECT_EQ(c.categoryNames[2], "Mathematics");
  ASSERT_EQ(c.questions[1].size(), 3u);
  EXPECT_EQ(c.questions[1][0].question, "Which river flows through Zürich?");
  EXPECT_EQ(c.questions[1][0].answers[2], "Rhône");
  EXPECT_EQ(c.questions[1][1].question, "Which city is known as the “Windy City”?");
  EXPECT_EQ(c.questions[1][2].answers[0], "An answer that runs well past thirty characters");
  EXPECT_EQ(c.questions[0][0].question, "Which gas makes up most of Earth's air?");
  EXPECT_EQ(c.questions[0][1].question, "What does \"H\" stand for in H\u2082O?");
  EXPECT_EQ(c.questions[0][2].answers, (std::vector<std::string>{"True"}));
  EXPECT_EQ(c.questions[2][0].answers[0], "\u03C0");
  EXPECT_EQ(c.questions[2][2].question, "What is 7 × 8?");
  const std::vector<std::string> skips = Skips(run.out);
  ASSERT_EQ(skips.size(), 3u) << run.out;
  // In the file's order, whichever step skipped them.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"results[5]", "an exact duplicate of the question at opentdb_html.json: results[3]"},
      {"results[12]", "\"Sports\" would be a seventh"},
      {"results[13]", "an unsupported type \"matching\""},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NE(skips[i].find("opentdb_html.json: " + expected[i].first + ": skipped: "), std::string::npos) << skips[i];
    EXPECT_NE(skips[i].find(expected[i].second), std::string::npos) << skips[i];
  }
  EXPECT_NE(run.out.find("kept 12 of 15 questions"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("note: 1 category had no place; --split keeps every category, in sets of six\n"),
            std::string::npos)
      << run.out;
}

// The two other encodings of the same questions read alike; --category names a category and
// puts it first, and the others are chosen as without it.
TEST_F(ImportTest, OpenTdbOtherEncodingsAndChosenCategories) {
  for (const char* file : {"opentdb_base64.json", "opentdb_url3986.json"}) {
    SCOPED_TRACE(file);
    QbkRun run;
    const bank::BankContent c =
        ImportAndBuild({"--from", "opentdb", Fixture(file), "--force", "--category", "Science & Nature=Science"}, run);
    EXPECT_EQ(c.title, "Imported Quiz");
    EXPECT_EQ(c.categoryNames[0], "Science");
    EXPECT_EQ(c.categoryNames[1], "Geography");
    ASSERT_EQ(c.questions[0].size(), 2u);
    EXPECT_EQ(c.questions[0][0].question, "Which gas makes up most of Earth's air?");
    EXPECT_EQ(c.questions[0][1].answers[0], "True");
    EXPECT_EQ(c.questions[1].size(), 1u);
    EXPECT_TRUE(Skips(run.out).empty()) << run.out;
  }
}

// GIFT: categories, titles, comments, escapes, true/false in all four spellings, a blank for a
// question that goes on after its answers, and every other kind skipped with its line.
TEST_F(ImportTest, GiftQuestionsAndSkips) {
  QbkRun run;
  const bank::BankContent c = ImportAndBuild({"--from", "gift", Fixture("quiz.gift"), "--title", "Sky and More"}, run);
  // Maths keeps its questions of four wrong answers and of two, in a Unicode bank; Cooking, the
  // seventh category met, takes no place.
  EXPECT_EQ(BuiltKind(), BankKind::Unicode);
  EXPECT_EQ(c.categoryNames[0], "Astronomy");
  EXPECT_EQ(c.categoryNames[1], "Maths");
  EXPECT_EQ(c.categoryNames[2], "History");
  EXPECT_EQ(c.categoryNames[5], "Sport");
  EXPECT_EQ(c.questions[1][0].answers, (std::vector<std::string>{"2", "1", "3", "5", "7"}));
  EXPECT_EQ(c.questions[1][1].answers, (std::vector<std::string>{"3", "2", "4"}));
  const auto& sky = c.questions[0];
  ASSERT_EQ(sky.size(), 6u);
  EXPECT_EQ(sky[0].question, "Which planet is known as the red planet?");
  EXPECT_EQ(sky[1].answers, (std::vector<std::string>{"Two", "One", "None", "Four"}));
  EXPECT_EQ(sky[2].answers[0], "True");
  EXPECT_EQ(sky[3].answers[0], "False");
  EXPECT_EQ(sky[4].question, "What does the sum 2 = 1 + 1 show in {braces}: nothing?");
  EXPECT_EQ(sky[5].question, "The largest planet is _____ by far.");
  EXPECT_EQ(c.questions[5].size(), 1u);
  const std::vector<std::string> skips = Skips(run.out);
  const std::vector<std::pair<int, std::string>> expected = {
      {26, "a short-answer question"},
      {28, "a numeric question"},
      {30, "a matching question"},
      {32, "an essay question"},
      {34, "weighted answers (partial credit)"},
      {49, "its category \"Cooking\" would be a seventh"},
      {52, "an exact duplicate of the question at quiz.gift:4"},
      {54, "a description, not a question"},
  };
  ASSERT_EQ(skips.size(), expected.size()) << run.out;
  for (const auto& [line, reason] : expected) {
    // Named again for the lambda: clang 14 cannot capture a structured binding.
    const bool found = std::any_of(skips.begin(), skips.end(), [at = line, &why = reason](const std::string& s) {
      return s.rfind("quiz.gift:" + std::to_string(at) + ": skipped: ", 0) == 0 && s.find(why) != std::string::npos;
    });
    EXPECT_TRUE(found) << "line " << line << ": " << reason << "\n" << run.out;
  }
  EXPECT_NE(run.out.find("kept 12 of 20 questions"), std::string::npos) << run.out;
}

// Command lines the import refuses, and a set it cannot make: nothing is written.
TEST_F(ImportTest, RefusedCommandLines) {
  const QbkRun wrongFormat = Qbk({"import", "--from", "csv", Fixture("quiz.gift"), "-o", (dir_ / "x").string()});
  EXPECT_EQ(wrongFormat.status, 2);
  const QbkRun badChoice =
      Qbk({"import", "--from", "gift", Fixture("quiz.gift"), "-o", (dir_ / "x").string(), "--category", "Maths"});
  EXPECT_EQ(badChoice.status, 2);
  EXPECT_NE(badChoice.err.find("SOURCE NAME=Our Name"), std::string::npos);
  const QbkRun longTitle = Qbk(
      {"import", "--from", "gift", Fixture("quiz.gift"), "-o", (dir_ / "x").string(), "--title", std::string(50, 'T')});
  EXPECT_EQ(longTitle.status, 1);
  EXPECT_NE(longTitle.err.find("at most 40 fit (choose another with --title)\n"), std::string::npos) << longTitle.err;
  // A name of the maker's own that does not fit is theirs to shorten; the tool says how.
  const QbkRun longName = Qbk({"import", "--from", "gift", Fixture("quiz.gift"), "-o", (dir_ / "x").string(),
                               "--category", "Maths=" + std::string(31, 'n')});
  EXPECT_EQ(longName.status, 1);
  EXPECT_NE(longName.err.find("at most 30 fit (name it with --category \"Maths=Shorter Name\")\n"), std::string::npos)
      << longName.err;
  EXPECT_FALSE(fs::exists(dir_ / "x" / "questions.csv"));
  // An option that takes a value, given as the last word, is told as such.
  for (const char* option : {"-o", "--from", "--title", "--category", "--encoding"}) {
    const QbkRun cut = Qbk({"import", "--from", "gift", Fixture("quiz.gift"), option});
    EXPECT_EQ(cut.status, 2) << option;
    EXPECT_NE(cut.err.find(std::string("brainspin-qbk: ") + option + " needs a value after it\n"), std::string::npos)
        << cut.err;
  }
}

// A file larger than any quiz is not read: the limit is 64 MiB. (A device such as /dev/zero, which
// has no end, is no file at all, and refused as such: tests/tools/qbk/qbk_files_test.cpp.)
TEST_F(ImportTest, AFileLargerThanAnyQuiz) {
  fs::create_directories(dir_);
  const fs::path huge = dir_ / "huge.json";
  std::ofstream(huge).close();
  fs::resize_file(huge, (64u << 20) + 1);
  const QbkRun tooLarge = Qbk({"import", "--from", "opentdb", huge.string(), "-o", (dir_ / "z").string()});
  EXPECT_NE(tooLarge.status, 0);
  EXPECT_NE(tooLarge.err.find("larger than 64 MiB"), std::string::npos) << tooLarge.err;
}

// Work that takes a while rewrites one line of the terminal with how far it is, each step once,
// and blanks it at the end; work done within the delay, or with no terminal, shows nothing.
TEST(ProgressLine, OneLineOfTheTerminalWhileTheWorkLasts) {
  std::ostringstream terminal;
  {
    qbk::ProgressLine line(&terminal, "brainspin-qbk: reading quiz.json...", std::chrono::milliseconds(0));
    for (const double fraction : {0.0, 0.421, 0.42, 0.9, 1.2}) line(fraction);
  }
  const std::string blank =
      "\r" + std::string(std::string("brainspin-qbk: reading quiz.json... 100 %").size(), ' ') + "\r";
  EXPECT_EQ(terminal.str(),
            "\rbrainspin-qbk: reading quiz.json... 0 %\rbrainspin-qbk: reading quiz.json... 42 %"
            "\rbrainspin-qbk: reading quiz.json... 90 %\rbrainspin-qbk: reading quiz.json... 100 %" +
                blank);
  // Work done within the delay (an hour here, so that a slow or sanitized run holds it too) shows
  // nothing.
  std::ostringstream quick;
  {
    qbk::ProgressLine line(&quick, "brainspin-qbk: reading quiz.json...", std::chrono::hours(1));
    line(0.5);
  }
  EXPECT_EQ(quick.str(), "");
  // Without a terminal there is nowhere to write, past the delay too: what would fail here is the
  // program itself, writing through a null stream.
  qbk::ProgressLine none(nullptr, "no terminal", std::chrono::milliseconds(0));
  none(0.5);
}

// The line of a fixture on which `text` first stands.
int LineOf(const std::string& file, const std::string& text) {
  const std::string bytes = Bytes(Fixture(file));
  const size_t at = bytes.find(text);
  return at == std::string::npos
             ? -1
             : 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n'));
}

// A GIFT file as Moodle exports it: texts in its four formats, weights, and every kind of question
// Moodle has that cannot be a record, each skipped under its own name and in the file's order.
TEST_F(ImportTest, GiftAsMoodleExportsIt) {
  QbkRun run;
  const bank::BankContent c = ImportAndBuild({"--from", "gift", Fixture("moodle_export.gift")}, run);
  EXPECT_EQ(c.categoryNames[0], "Capitals");
  const auto& q = c.questions[0];
  ASSERT_EQ(q.size(), 6u) << run.out;
  EXPECT_EQ(q[0].question, "What is the capital of France?");
  EXPECT_EQ(q[0].answers, (std::vector<std::string>{"Paris", "Lyon", "Marseille", "Nice"}));
  EXPECT_EQ(q[1].question, "Which river flows through Vienna & Budapest?");
  EXPECT_EQ(q[2].question, "Which is the highest mountain in the Alps?");
  EXPECT_EQ(q[3].question, "Which lake is the largest in Italy?");
  EXPECT_EQ(q[4].answers, (std::vector<std::string>{"Sicily", "Sardinia", "Cyprus", "Corsica"}));
  EXPECT_EQ(q[5].question, "The Seine flows through Paris.");
  EXPECT_EQ(q[5].answers[0], "True");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"::Flag::", "its text shows a picture or other media"},
      {"::Spain::", "a short-answer question"},
      {"::Portugal::", "a short-answer question"},
      {"::Sum::", "a numeric question"},
      {"::Pairs::", "a matching question"},
      {"::Essay::", "an essay question"},
      {"::Baltic::", "weighted answers (partial credit)"},
      {"::Islands two::", "a multiple-answer question"},
      {"::Rivers ahead::", "a description"},
  };
  const std::vector<std::string> skips = Skips(run.out);
  ASSERT_EQ(skips.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) {
    const std::string place = "moodle_export.gift:" + std::to_string(LineOf("moodle_export.gift", expected[i].first));
    EXPECT_EQ(skips[i].rfind(place + ": skipped: ", 0), 0u) << skips[i] << " is not at " << place;
    EXPECT_NE(skips[i].find(expected[i].second), std::string::npos) << skips[i];
  }
  EXPECT_NE(run.out.find("kept 6 of 15 questions"), std::string::npos) << run.out;
}

// A file in another encoding: refused with its line, and read when --encoding names it.
TEST_F(ImportTest, GiftInAnotherEncoding) {
  const fs::path file = dir_ / "latin1.gift";
  fs::create_directories(dir_);
  std::ofstream(file, std::ios::binary) << "// Latin-1\nQuelle est la capitale de la Su\xE8"
                                           "de? {=Stockholm ~Oslo ~Bergen ~Malm\xF6}\n";
  const QbkRun refused = Qbk({"import", "--from", "gift", file.string(), "-o", (dir_ / "a").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("not UTF-8 (line 2 holds the byte 0xE8)"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--encoding latin-1"), std::string::npos) << refused.err;
  for (const char* encoding : {"latin-1", "windows-1252"}) {
    QbkRun run;
    const bank::BankContent c =
        ImportAndBuild({"--from", "gift", file.string(), "--encoding", encoding, "--force"}, run);
    ASSERT_EQ(c.questions[0].size(), 1u) << run.out << run.err;
    EXPECT_EQ((c.questions[0][0].question), "Quelle est la capitale de la Suède?");
    EXPECT_EQ((c.questions[0][0].answers[3]), "Malmö");
    EXPECT_NE(run.out.find("kept 1 of 1 question\n"), std::string::npos) << run.out;
  }
  EXPECT_EQ(Qbk({"import", "--from", "gift", file.string(), "--encoding", "ebcdic", "-o", "x"}).status, 2);
}

// UTF-16 with its byte-order mark, as a spreadsheet saves "Unicode text" (tabs between the fields,
// lines ending in CR LF), in either byte order: read as what it is, whatever --encoding names.
TEST_F(ImportTest, Utf16AsWindowsProgramsSaveIt) {
  const std::u16string text =
      u"Question\tAnswer\tWrong 1\tWrong 2\tWrong 3\r\nZa\u017C\u00F3\u0142\u0107 is Polish for?\t"
      u"Be sorry\tBe glad\tBe late\tBe \U0001F30D\r\n";
  for (const bool little : {true, false}) {
    const std::string file = temp_.Write(little ? "le.csv" : "be.csv", Utf16Bytes(text, little));
    for (const std::vector<std::string>& encoding : {std::vector<std::string>{}, {"--encoding", "windows-1252"}}) {
      std::vector<std::string> args = {"--from", "sheet", file, "--force"};
      args.insert(args.end(), encoding.begin(), encoding.end());
      QbkRun run;
      const bank::BankContent c = ImportAndBuild(args, run);
      ASSERT_EQ(c.questions[0].size(), 1u) << file << run.out << run.err;
      EXPECT_EQ(c.questions[0][0].question, "Za\u017C\u00F3\u0142\u0107 is Polish for?");
      EXPECT_EQ(c.questions[0][0].answers[3], "Be \U0001F30D");
    }
  }
}

// The Open Trivia Database's own long category names fit by a rule and say so; its texts are
// trimmed; a category none of whose questions can be kept takes no place; --category names one
// and leaves the others chosen; --split keeps them all.
TEST_F(ImportTest, OpenTdbCategoriesAsTheyCome) {
  QbkRun run;
  bank::BankContent c = ImportAndBuild({"--from", "opentdb", Fixture("opentdb_categories.json")}, run);
  const std::vector<std::string> names = {"Japanese Anime & Manga", "History",
                                          "Cartoon & Animations",   "Science: Computers",
                                          "Musicals & Theatres",    "Geography"};
  for (size_t k = 0; k < names.size(); ++k) EXPECT_EQ((c.categoryNames[k]), names[k]) << run.out;
  EXPECT_NE(run.out.find("note: the category \"Entertainment: Japanese Anime & Manga\" is named \"Japanese Anime & "
                         "Manga\" to fit 30 characters"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(c.questions[0].size(), 2u);
  // A question of 123 characters and one that names Beijing in Chinese: both kept.
  EXPECT_EQ(c.questions[1].size(), 2u);
  EXPECT_EQ(c.questions[1][1].question, "Which dynasty built the Forbidden City in Beijing (\u5317\u4EAC)?");
  EXPECT_EQ(c.questions[2][0].question, "Which cartoon cat chases a mouse named Jerry?");
  EXPECT_EQ(c.questions[2][0].answers[0], "Tom");
  EXPECT_EQ(c.questions[2][0].answers[1], "Sylvester");
  const std::vector<std::string> skips = Skips(run.out);
  ASSERT_EQ(skips.size(), 3u) << run.out;
  EXPECT_NE(skips[0].find("results[8]: skipped: its category \"Sports\" would be a seventh"), std::string::npos);
  EXPECT_NE(skips[1].find("results[9]: skipped: its category \"Art\" would be a seventh"), std::string::npos);
  EXPECT_NE(skips[2].find("results[10]: skipped: its category \"Entertainment: Television\" would be a seventh"),
            std::string::npos);

  c = ImportAndBuild({"--from", "opentdb", Fixture("opentdb_categories.json"), "--category", "Art=Fine Art", "--force"},
                     run);
  EXPECT_EQ(c.categoryNames[0], "Fine Art");
  EXPECT_EQ(c.categoryNames[1], "Japanese Anime & Manga");
  EXPECT_EQ(c.categoryNames[5], "Musicals & Theatres");
  EXPECT_NE(run.out.find("kept 8 of 11 questions"), std::string::npos) << run.out;
  const QbkRun unknown = Qbk({"import", "--from", "opentdb", Fixture("opentdb_categories.json"), "--category",
                              "Cooking=Food", "-o", (dir_ / "h").string()});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("no question of that category can be kept"), std::string::npos) << unknown.err;

  const QbkRun split = Qbk({"import", "--from", "opentdb", Fixture("opentdb_categories.json"), "--split", "--title",
                            "Big Quiz", "-o", (dir_ / "big").string()});
  ASSERT_EQ(split.status, 0) << split.err;
  EXPECT_NE(split.out.find("kept 11 of 11 questions in 2 sets\n"), std::string::npos) << split.out;
  EXPECT_NE(split.out.find("wrote " + (dir_ / "big-1").string() + ": \"Big Quiz 1\", 8 questions ("), std::string::npos)
      << split.out;
  EXPECT_NE(split.out.find("wrote " + (dir_ / "big-2").string() +
                           ": \"Big Quiz 2\", 3 questions (Sports 1, Art 1, Entertainment: Television 1, Category 4 0"),
            std::string::npos)
      << split.out;
  // The first set holds the long question and is a Unicode bank; the second fits the classic one.
  EXPECT_NE(split.out.find("note: " + (dir_ / "big-1").string() + " builds a Unicode bank"), std::string::npos);
  EXPECT_EQ(split.out.find("note: " + (dir_ / "big-2").string() + " builds a Unicode bank"), std::string::npos);
  for (const auto& [set, bank] : {std::pair{"big-1", "BIGQUI1.QBU"}, std::pair{"big-2", "BIGQUI2.QBK"}}) {
    const std::string stem = std::string(bank).substr(0, 7);
    const QbkRun build = Qbk({"build", (dir_ / set).string(), "-o", (dir_ / (stem + ".QBK")).string()});
    EXPECT_EQ(build.status, 0) << build.err;
    EXPECT_TRUE(fs::exists(dir_ / bank)) << build.out;
    EXPECT_TRUE(fs::exists(dir_ / (stem + ".BMP"))) << build.out;
    EXPECT_TRUE(fs::exists(dir_ / (stem + "B.BMP"))) << build.out;
  }
}

// Moodle's XML export: its categories by the last part of their paths, texts in its formats, a
// question of two wrong answers and one of four kept (so in a Unicode bank), and every kind it has
// that the game cannot ask skipped under its own name, at its line.
TEST_F(ImportTest, MoodleXmlAsMoodleExportsIt) {
  QbkRun run;
  const bank::BankContent c = ImportAndBuild({"--from", "moodle", Fixture("moodle.xml")}, run);
  EXPECT_EQ(BuiltKind(), BankKind::Unicode);
  EXPECT_NE(run.out.find("the classic bank cannot hold it (moodle.xml:" +
                         std::to_string(LineOf("moodle.xml",
                                               "<question type=\"multichoice\">\n    <name>\n      "
                                               "<text>Momentum")) +
                         ": the classic bank takes three wrong answers a question; this one has 2)"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(c.categoryNames[0], "Mechanics");
  EXPECT_EQ(c.categoryNames[1], "Optics/Light");
  ASSERT_EQ(c.questions[0].size(), 3u) << run.out;
  EXPECT_EQ(c.questions[0][0].question, "In which unit is force measured?");
  EXPECT_EQ(c.questions[0][0].answers, (std::vector<std::string>{"Newton", "Joule", "Watt", "Pascal"}));
  EXPECT_EQ(c.questions[0][1].answers, std::vector<std::string>{"True"});
  EXPECT_EQ(c.questions[0][2].question, "Momentum is mass times <which> quantity?");
  ASSERT_EQ(c.questions[1].size(), 2u) << run.out;
  EXPECT_EQ(c.questions[1][0].question, "Which colour of light has the longest wavelength?");
  EXPECT_EQ(c.questions[1][0].answers.size(), 5u);
  EXPECT_EQ(c.questions[1][1].answers[0], "Oko\u0142o 300 000 km/s");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"<text>Vectors", "a multiple-answer question"},
      {"<text>Gravity", "a short-answer question"},
      {"<text>Lenses", "its text shows a picture"},
      {"<text>Rainbows", "an essay question"},
      {"<text>Reading", "a description, not a question"},
      {"<text>Mirrors", "a matching question"},
      {"<text>Angle", "a numeric question"},
      {"<text>Cloze", "an embedded-answers (Cloze) question"},
  };
  const std::vector<std::string> skips = Skips(run.out);
  ASSERT_EQ(skips.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) {
    // The place is the line of the <question>, two lines above its name's text.
    const std::string place = "moodle.xml:" + std::to_string(LineOf("moodle.xml", expected[i].first) - 2);
    EXPECT_EQ(skips[i].rfind(place + ": skipped: ", 0), 0u) << skips[i] << " is not at " << place;
    EXPECT_NE(skips[i].find(expected[i].second), std::string::npos) << skips[i];
  }
  EXPECT_NE(run.out.find("kept 5 of 13 questions"), std::string::npos) << run.out;
}

// Aiken: one category, options of either mark, a true/false pair, six options; a question whose
// key names no option, that has no options or whose options are out of order is skipped.
TEST_F(ImportTest, AikenQuestionsAndSkips) {
  QbkRun run;
  const bank::BankContent c = ImportAndBuild({"--from", "aiken", Fixture("aiken.txt"), "--title", "Aiken"}, run);
  EXPECT_EQ(c.categoryNames[0], "Questions");
  const auto& q = c.questions[0];
  ASSERT_EQ(q.size(), 5u) << run.out;
  EXPECT_EQ(q[0].answers, (std::vector<std::string>{"Warsaw", "Krak\u00F3w", "Gda\u0144sk", "Pozna\u0144"}));
  EXPECT_EQ(q[1].answers, (std::vector<std::string>{"Mercury", "Venus", "Earth"}));
  EXPECT_EQ(q[2].answers, std::vector<std::string>{"True"});
  EXPECT_EQ(q[3].answers, (std::vector<std::string>{"7", "4", "6", "8", "9", "10"}));
  EXPECT_EQ(q[4].question, "Which city hosted the 1952 Summer Olympics?");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"How many legs", "its ANSWER line names no option of the question"},
      {"A question that offers nothing", "the question has no options before its ANSWER line"},
      {"Which river flows through Prague", "its option C comes where B belongs"},
  };
  const std::vector<std::string> skips = Skips(run.out);
  ASSERT_EQ(skips.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(skips[i], "aiken.txt:" + std::to_string(LineOf("aiken.txt", expected[i].first)) +
                            ": skipped: " + expected[i].second);
  }
  EXPECT_NE(run.out.find("kept 5 of 8 questions"), std::string::npos) << run.out;
}

// A spreadsheet's CSV: columns by their names in English or German, commas or semicolons, TRUE
// and WAHR for true/false, a blank wrong answer dropped; a row without its question or with more
// fields than the first row names is skipped.
TEST_F(ImportTest, SpreadsheetsOfTwoLocales) {
  QbkRun run;
  const bank::BankContent c = ImportAndBuild({"--from", "sheet", Fixture("spreadsheet.csv")}, run);
  EXPECT_EQ(c.categoryNames[0], "Geography");
  EXPECT_EQ(c.categoryNames[3], "Music");
  ASSERT_EQ(c.questions[0].size(), 2u) << run.out;
  EXPECT_EQ(c.questions[0][1].question, "Which river flows through Vienna, Bratislava and Budapest?");
  EXPECT_EQ(c.questions[1][0].question, "Water boils at 100 \u00B0C at sea level.");
  EXPECT_EQ(c.questions[1][0].answers, std::vector<std::string>{"True"});
  EXPECT_EQ(c.questions[2][0].answers, (std::vector<std::string>{"1989", "1987", "1991"}));
  EXPECT_EQ(Skips(run.out),
            (std::vector<std::string>{"spreadsheet.csv:7: skipped: the question is blank",
                                      "spreadsheet.csv:8: skipped: the row has 8 fields; the first row names 7"}));
  EXPECT_NE(run.out.find("kept 6 of 8 questions"), std::string::npos) << run.out;

  QbkRun german;
  const bank::BankContent d =
      ImportAndBuild({"--from", "sheet", Fixture("semicolons.csv"), "--title", "Quiz", "--force"}, german);
  EXPECT_EQ(d.categoryNames[0], "Mathematik");
  EXPECT_EQ(d.categoryNames[1], "Geografie");
  EXPECT_EQ(d.questions[0][0].question, "Wie viel ist 2,5 + 2,5?");
  EXPECT_EQ(d.questions[0][0].answers, (std::vector<std::string>{"5", "4,5", "5,5", "6"}));
  EXPECT_EQ(d.questions[1][1].answers, std::vector<std::string>{"True"});
  EXPECT_EQ(d.questions[2][0].question, "Welches Wort bedeutet \"Haus\" auf Polnisch?");
  EXPECT_TRUE(Skips(german.out).empty()) << german.out;
  EXPECT_NE(german.out.find("kept 4 of 4 questions"), std::string::npos) << german.out;
}

// A download of 700 questions in 14 categories, as the Open Trivia Database gives one: with
// --split, every question is kept but the few that came twice, in three sets, and only those are
// listed as skipped.
TEST_F(ImportTest, AWholeOpenTdbDownloadIsKept) {
  const OpenTdbDownload download = MakeOpenTdbDownload();
  const fs::path file = dir_ / "download.json";
  fs::create_directories(dir_);
  std::ofstream(file, std::ios::binary) << download.json;
  const QbkRun run = Qbk({"import", "--from", "opentdb", file.string(), "--split", "-o", (dir_ / "night").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const size_t kept = download.questions - download.duplicates;
  EXPECT_GE(kept * 100, download.questions * 95);
  EXPECT_NE(run.out.find("kept " + std::to_string(kept) + " of 700 questions in 3 sets\n"), std::string::npos)
      << run.out;
  const std::vector<std::string> skips = Skips(run.out);
  EXPECT_EQ(skips.size(), download.duplicates) << run.out;
  for (const std::string& skip : skips)
    EXPECT_NE(skip.find("an exact duplicate of the question at"), std::string::npos) << skip;
  size_t built = 0;
  for (const char* set : {"night-1", "night-2", "night-3"}) {
    const QbkRun build = Qbk({"build", (dir_ / set).string(), "-o", (dir_ / (std::string(set) + ".QBK")).string()});
    EXPECT_EQ(build.status, 0) << build.err;
    const fs::path bank = dir_ / (std::string(set) + ".QBU");
    ASSERT_TRUE(fs::exists(bank)) << build.out;
    const std::string bytes = Bytes(bank.string());
    const bank::HeaderCheck check = bank::CheckBankBytes(bytes, BankKind::Unicode);
    ASSERT_TRUE(check.layout.has_value()) << check.problem;
    built += static_cast<size_t>(check.layout->totalQuestions);
  }
  EXPECT_EQ(built, kept);
}

// The game and the tool take a quiz the one way: the bank brainspin-qbk import and build make of a
// file is byte for byte the bank the game's import makes of it, for both formats and with options.
TEST_F(ImportTest, ToolAndLibraryMakeTheSameBank) {
  const struct {
    const char* fixture;
    const char* from;
    const char* title;  // "" for none
  } cases[] = {
      {"opentdb_categories.json", "opentdb", ""},
      {"moodle_export.gift", "gift", "Moodle Bank"},
      {"moodle.xml", "moodle", ""},
      {"aiken.txt", "aiken", "Aiken"},
      {"spreadsheet.csv", "sheet", ""},
      {"semicolons.csv", "sheet", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--from", c.from, Fixture(c.fixture)};
    if (*c.title != '\0') args.insert(args.end(), {"--title", c.title});
    QbkRun import;
    ImportAndBuild(args, import);
    const std::string toolBank = Bytes(bankPath_);
    quiz::ImportChoices choices;
    if (*c.title != '\0') choices.title = c.title;
    // The game tells the format by the file's name and text, as the tool is told it by --from.
    const std::string bytes = Bytes(Fixture(c.fixture));
    const quiz::QuizFormat* format = quiz::FormatOfText(c.fixture, bytes);
    ASSERT_NE(format, nullptr) << c.fixture;
    EXPECT_EQ(format->toolName, c.from);
    const quiz::QuizFileImport game = quiz::ImportQuizFile(bytes, c.fixture, *format, quiz::TextEncoding::Utf8, choices,
                                                           [](size_t, size_t) { return std::string("set"); });
    ASSERT_TRUE(game.error.empty()) << game.error;
    ASSERT_EQ(game.banks.size(), 1u) << c.fixture;
    EXPECT_EQ(game.banks[0], toolBank) << c.fixture;
    fs::remove_all(dir_);
  }
}

}  // namespace
}  // namespace brainspin::testing
