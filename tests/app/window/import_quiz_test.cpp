// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Quiz of the wired program, with the file chooser and the import window answered by
// the test: what is written, under which name, and that Cancel and every fault write nothing.
#include "app/window/import_quiz.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>

#include "app/dialogs/import_quiz_window.h"
#include "quiz/quiz_file.h"
#include "render/symbol_sheets.h"
#include "state/files/bank_files.h"
#include "state/files/game_directory.h"
#include "support/app_fixture.h"
#include "support/game_files.h"
#include "support/non_regular_files.h"
#include "support/trivial_format.h"
#include "support/utf16_bytes.h"
#include "trivia/bank_check.h"
#include "trivia/bank_content.h"

namespace brainspin::testing {
namespace {

std::string Fixture(const char* name) { return std::string(BRAINSPIN_IMPORT_FIXTURES) + "/" + name; }

std::set<std::string> Files(const QTemporaryDir& dir) {
  std::set<std::string> names;
  for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) names.insert(name.toStdString());
  return names;
}

// A bank of the kind its name says, read as the game reads it.
bank::BankContent ReadBank(const QTemporaryDir& dir, const char* name) {
  const std::string bytes = ReadGameFile(dir, QString::fromLatin1(name));
  const bank::HeaderCheck check = bank::CheckBankBytes(bytes, BankKindOf(name).value_or(BankKind::Classic));
  EXPECT_TRUE(check.layout.has_value()) << name << ": " << check.problem;
  return check.layout ? bank::DecodeBankAs(bytes, *check.layout) : bank::BankContent{};
}

struct ImportApp {
  ImportApp() { app.window().show(); }
  void Choose(const std::string& path, std::vector<bool> answers) {
    app.dialogs.quizFile = path;
    app.dialogs.importAnswers = std::move(answers);
  }
  void Import() { ChooseItem(app.menus().mnuImportQuiz); }
  AppFixture app;
};

// The player renames the set and a category and plays it at once: the bank with those names and
// the game's own symbol sheets land in the writable directory under a stem of the title chosen
// (not of the one the quiz gave), the set is under File > New Game and the new game is on it. Its
// question of 123 characters makes it a Unicode bank, and the window says so and why.
TEST(ImportQuiz, ImportsRenamesAndPlays) {
  ImportApp t;
  const std::set<std::string> before = Files(t.app.dir);
  t.Choose(Fixture("opentdb_categories.json"), {true});
  t.app.dialogs.editImport = [](ImportPreview& p) {
    p.title = "Sports Night";
    p.categories[0] = "Football";
  };
  t.Import();
  ASSERT_EQ(t.app.dialogs.previews.size(), 1u);
  const ImportPreview& shown = t.app.dialogs.previews.front();
  EXPECT_EQ(shown.fileName, "opentdb_categories.json");
  EXPECT_GT(shown.kept, 0u);
  EXPECT_FALSE(shown.skipped.empty());
  EXPECT_NE(shown.skipped.front().find("opentdb_categories.json"), std::string::npos) << shown.skipped.front();
  // A seventh category's questions are left out with the reason, and no option of the tool's.
  EXPECT_NE(std::find_if(shown.skipped.begin(), shown.skipped.end(),
                         [](const std::string& s) { return s.find("would be a seventh; a set has six") != s.npos; }),
            shown.skipped.end());
  for (const std::string& said : shown.skipped) EXPECT_EQ(said.find("--"), std::string::npos) << said;
  EXPECT_TRUE(t.app.recorder.messages.empty()) << t.app.recorder.messages.front();
  // Read off the window's thread, which showed how far it was: on, never back, to the end.
  EXPECT_NE(std::find(t.app.dialogs.shown.begin(), t.app.dialogs.shown.end(),
                      "progress Import Quiz: Reading opentdb_categories.json\u2026"),
            t.app.dialogs.shown.end());
  ASSERT_FALSE(t.app.dialogs.progress.empty());
  EXPECT_TRUE(std::is_sorted(t.app.dialogs.progress.begin(), t.app.dialogs.progress.end()));
  EXPECT_EQ(t.app.dialogs.progress.back(), 1.0);
  EXPECT_NE(shown.destination.where.find("IMPORTE.QBU"), std::string::npos) << shown.destination.where;
  EXPECT_NE(shown.destination.kind.find("saved as a Unicode bank"), std::string::npos) << shown.destination.kind;
  EXPECT_NE(shown.destination.kind.find("results[1]: the question is 123 characters long; at most 72 fit"),
            std::string::npos)
      << shown.destination.kind;

  std::set<std::string> added;
  for (const std::string& name : Files(t.app.dir)) {
    if (before.count(name) == 0) added.insert(name);
  }
  EXPECT_EQ(added, (std::set<std::string>{"SPORTSN.BMP", "SPORTSN.QBU", "SPORTSNB.BMP"}));
  const bank::BankContent set = ReadBank(t.app.dir, "SPORTSN.QBU");
  EXPECT_EQ(bank::Unpadded(set.title), "Sports Night");
  EXPECT_EQ(bank::Unpadded(set.categoryNames[0]), "Football");
  // The sheets are the game's own symbols, which the game reads without a message.
  EXPECT_TRUE(ReadGameFile(t.app.dir, QStringLiteral("SPORTSN.BMP")) == DefaultSheetFiles().large);
  EXPECT_EQ(t.app.dialogs.shown.back(), "play Sports Night");
  EXPECT_EQ(t.app.window().windowTitle(), QStringLiteral("Brainspin: Sports Night"));
  bool listed = false;
  for (QAction* entry : t.app.menus().mnuGames) {
    listed = listed || entry->text().remove(QLatin1Char('&')) == QStringLiteral("Sports Night");
  }
  EXPECT_TRUE(listed);
}

// The same file and choices make the same bank in the game as in the library the tool calls.
TEST(ImportQuiz, TheGameMakesTheLibrarysBank) {
  ImportApp t;
  t.Choose(Fixture("moodle_export.gift"), {true});
  t.app.dialogs.play = false;
  t.Import();
  quiz::ImportChoices choices;
  const quiz::QuizFileImport library =
      quiz::ImportQuizFile(ReadFileBytes(Fixture("moodle_export.gift")).value_or(""), "moodle_export.gift",
                           *quiz::FormatOfFile("moodle_export.gift"), quiz::TextEncoding::Utf8, choices,
                           [](size_t, size_t) { return std::string(); });
  ASSERT_EQ(library.banks.size(), 1u);
  EXPECT_EQ(ReadGameFile(t.app.dir, QStringLiteral("IMPORTE.QBK")), library.banks[0]);
  // Not played: the game goes on with the set it had, and the new one waits under New Game.
  EXPECT_NE(t.app.window().windowTitle(), QStringLiteral("Brainspin: Imported Quiz"));
}

// Each format the game reads, told by the file's name and what it holds (an Aiken .txt is no
// GIFT, a spreadsheet .csv no set's questions): the window shows what is kept and each question
// skipped with its place and reason, and the set is written as the bank it needs.
TEST(ImportQuiz, EachFormatByItsFile) {
  QTemporaryDir work;
  WriteGameFile(work, QStringLiteral("mine.csv"),
                "category,question,answer,wrong1,wrong2,wrong3\n2,Which is red?,Mars,Venus,Jupiter,Saturn\n");
  // A category of one word longer than a name holds: the set is made all the same, the name cut.
  WriteGameFile(work, QStringLiteral("long.gift"),
                "$CATEGORY: $course$/top/Donaudampfschifffahrtsgesellschaftskapitaen\n\nWhat is 1+1? {=2 ~3 ~4 ~5}\n");
  // Aiken as Notepad saves "Unicode": told from GIFT by what it holds, as a UTF-8 file is.
  WriteGameFile(work, QStringLiteral("unicode.txt"),
                Utf16Bytes(u"Kt\u00F3ra planeta jest czerwona?\r\nA. Mars\r\nB. Wenus\r\nC. Ksi\u0119\u017Cyc\r\n"
                           u"D. Jowisz\r\nANSWER: A\r\n"));
  const struct {
    std::string file;
    size_t kept;
    const char* firstCategory;  // the category of the first place
    std::vector<std::string> skipped;
    const char* bank;
  } cases[] = {
      {Fixture("moodle.xml"),
       5,
       "Mechanics",
       {"moodle.xml:84: a multiple-answer question (more than one right answer), which the game cannot ask",
        "moodle.xml:104: a short-answer question, which the game cannot ask",
        "moodle.xml:150: its text shows a picture or other media, which the game cannot ask",
        "moodle.xml:191: an essay question, which the game cannot ask",
        "moodle.xml:201: a description, not a question, which the game cannot ask",
        "moodle.xml:211: a matching question, which the game cannot ask",
        "moodle.xml:221: a numeric question, which the game cannot ask",
        "moodle.xml:231: an embedded-answers (Cloze) question, which the game cannot ask"},
       "IMPORTE.QBU"},
      {Fixture("aiken.txt"),
       5,
       "Questions",
       {"aiken.txt:28: its ANSWER line names no option of the question",
        "aiken.txt:33: the question has no options before its ANSWER line",
        "aiken.txt:36: its option C comes where B belongs"},
       "IMPORTE.QBU"},
      {Fixture("spreadsheet.csv"),
       6,
       "Geography",
       {"spreadsheet.csv:7: the question is blank", "spreadsheet.csv:8: the row has 8 fields; the first row names 7"},
       "IMPORTE.QBU"},
      {Fixture("semicolons.csv"), 4, "Mathematik", {}, "IMPORTE.QBU"},
      {work.filePath(QStringLiteral("mine.csv")).toStdString(), 1, "Category 1", {}, "IMPORTE.QBK"},
      {work.filePath(QStringLiteral("unicode.txt")).toStdString(), 1, "Questions", {}, "IMPORTE.QBU"},
      {work.filePath(QStringLiteral("long.gift")).toStdString(),
       1,
       "Donaudampfschifffahrtsgesells\u2026",
       {},
       "IMPORTE.QBK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ImportApp t;
    t.Choose(c.file, {true});
    t.app.dialogs.play = false;
    t.Import();
    ASSERT_EQ(t.app.dialogs.previews.size(), 1u);
    const ImportPreview& shown = t.app.dialogs.previews[0];
    EXPECT_TRUE(t.app.recorder.messages.empty()) << t.app.recorder.messages.front();
    EXPECT_EQ(shown.kept, c.kept);
    EXPECT_EQ(shown.categories[0], c.firstCategory);
    EXPECT_EQ(shown.skipped, c.skipped);
    // The game has no command line to mend a name with, and says nothing of one.
    for (const std::string& said : shown.notes) EXPECT_EQ(said.find("--"), std::string::npos) << said;
    EXPECT_EQ(ReadBank(t.app.dir, c.bank).title, "Imported Quiz");
  }
}

// The kind of bank follows the names the player gives, and the window names the file that is
// written: a Greek title takes a set the classic bank held to a Unicode bank, and a quiz that only
// its own Greek category took there comes back to the classic bank once that is renamed.
TEST(ImportQuiz, TheWindowNamesTheKindTheNamesMake) {
  QTemporaryDir work;
  WriteGameFile(work, QStringLiteral("greek.gift"),
                "$CATEGORY: \u0393\u03B5\u03C9\u03B3\u03C1\u03B1\u03C6\u03AF\u03B1\n\n"
                "::Rivers::Which river flows through Paris? {=Seine ~Rhine ~Danube ~Elbe}\n");
  const struct {
    std::string file;
    std::function<void(ImportPreview&)> edit;
    const char* bank;
    const char* why;  // in the window's note of a Unicode bank, or nothing for a classic one
  } cases[] = {
      {Fixture("moodle_export.gift"), [](ImportPreview& p) { p.title = "Greek \u0395\u03BB\u03BB\u03AC\u03B4\u03B1"; },
       "GREEKQU.QBU", "the title holds the character"},
      {Fixture("moodle_export.gift"), [](ImportPreview& p) { p.categories[1] = "Pi\u0142ka no\u017Cna"; },
       "IMPORTE.QBU", "the name of category 2 holds the character"},
      {work.filePath(QStringLiteral("greek.gift")).toStdString(), [](ImportPreview&) {}, "IMPORTE.QBU",
       "the name of category 1 holds the character"},
      {work.filePath(QStringLiteral("greek.gift")).toStdString(),
       [](ImportPreview& p) { p.categories[0] = "Geography"; }, "IMPORTE.QBK", nullptr},
      {Fixture("opentdb_categories.json"), [](ImportPreview& p) { p.title = "Plain"; }, "PLAINQU.QBU",
       "results[1]: the question is 123 characters long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bank);
    ImportApp t;
    const std::set<std::string> before = Files(t.app.dir);
    t.Choose(c.file, {true});
    t.app.dialogs.play = false;
    SetDestination said;
    t.app.dialogs.editImport = [&c, &said](ImportPreview& p) {
      c.edit(p);
      // As the window asks on each change of a field.
      said = p.destinationFor(p.title, p.categories);
    };
    t.Import();
    ASSERT_TRUE(t.app.recorder.messages.empty()) << t.app.recorder.messages.front();
    EXPECT_NE(said.where.find(std::string(" ") + c.bank + " "), std::string::npos) << said.where;
    if (c.why == nullptr) {
      EXPECT_EQ(said.kind, "");
    } else {
      EXPECT_NE(said.kind.find(c.why), std::string::npos) << said.kind;
    }
    std::set<std::string> added;
    for (const std::string& name : Files(t.app.dir)) {
      if (before.count(name) == 0 && name.find(".BMP") == std::string::npos) added.insert(name);
    }
    EXPECT_EQ(added, std::set<std::string>{c.bank});
  }
}

// A stem another set's files hold gives way to a numbered one, and the window says so.
TEST(ImportQuiz, AClashOfNamesPicksAnother) {
  ImportApp t;
  WriteGameFile(t.app.dir, QStringLiteral("IMPORTE.SAV"), "saved games of an older set");
  t.Choose(Fixture("quiz.gift"), {true});
  t.Import();
  ASSERT_EQ(t.app.dialogs.previews.size(), 1u);
  EXPECT_NE(t.app.dialogs.previews[0].destination.where.find("IMPORT1.QBU"), std::string::npos);
  EXPECT_NE(t.app.dialogs.previews[0].destination.clash.find("IMPORTE is taken"), std::string::npos);
  EXPECT_TRUE(QFile::exists(t.app.dir.filePath(QStringLiteral("IMPORT1.QBU"))));
  EXPECT_EQ(ReadGameFile(t.app.dir, QStringLiteral("IMPORTE.SAV")), "saved games of an older set");
}

// Cancel in the chooser or in the window, a file of no known kind, one whose every question is of a
// kind the game cannot ask, and names that do not fit: a message where there is a fault, and nothing
// written.
TEST(ImportQuiz, CancelAndFaultsWriteNothing) {
  QTemporaryDir work;
  WriteGameFile(work, QStringLiteral("notes.pdf"), "%PDF");
  WriteGameFile(work, QStringLiteral("essays.gift"), "::E:: Write about the sea. {}\n\n::N:: How many? {#4}\n");
  const struct {
    const char* what;
    std::optional<std::string> file;
    std::vector<bool> answers;
    std::function<void(ImportPreview&)> edit;
    const char* message;  // a part of the one message, or "" for none
  } cases[] = {
      {"chooser cancelled", std::nullopt, {}, nullptr, ""},
      {"window cancelled", Fixture("quiz.gift"), {false}, nullptr, ""},
      {"no known kind", work.filePath(QStringLiteral("notes.pdf")).toStdString(), {true}, nullptr, "not a quiz"},
      {"nothing kept", work.filePath(QStringLiteral("essays.gift")).toStdString(), {true}, nullptr, "None of"},
      {"a title no bank can hold, then Cancel",
       Fixture("quiz.gift"),
       {true, false},
       [](ImportPreview& p) { p.title = std::string(41, 'x'); },
       "cannot be saved with these names"},
  };
  for (const auto& c : cases) {
    ImportApp t;
    const std::set<std::string> before = Files(t.app.dir);
    t.app.dialogs.quizFile = c.file;
    t.app.dialogs.importAnswers = c.answers;
    t.app.dialogs.editImport = c.edit;
    t.Import();
    EXPECT_EQ(Files(t.app.dir), before) << c.what;
    if (*c.message == '\0') {
      EXPECT_TRUE(t.app.recorder.messages.empty()) << c.what;
    } else {
      ASSERT_EQ(t.app.recorder.messages.size(), 1u) << c.what;
      EXPECT_NE(t.app.recorder.messages[0].find(c.message), std::string::npos) << t.app.recorder.messages[0];
    }
  }
}

// The chooser offers every format of the table, each on its own and all together, and a file of
// no known kind is told every format it could have been: the game's own, as it always offered
// them, and a format added as a row, which is then read by its own reader.
TEST(ImportQuiz, EveryFormatIsOfferedAndRead) {
  QTemporaryDir work;
  WriteGameFile(work, QStringLiteral("notes.pdf"), "%PDF");
  WriteGameFile(work, QStringLiteral("pub.triv"), kTrivialQuiz);
  const std::string notes = work.filePath(QStringLiteral("notes.pdf")).toStdString();
  const std::string pub = work.filePath(QStringLiteral("pub.triv")).toStdString();
  const std::vector<quiz::QuizFormat> withTrivial = FormatsWithTrivial();
  const struct {
    std::span<const quiz::QuizFormat> formats;
    const char* filters;
    const char* message;
  } cases[] = {
      {quiz::QuizFormats(),
       "All quizzes (*.json *.gift *.txt *.xml *.csv);;Open Trivia Database (*.json);;Moodle GIFT (*.gift *.txt);;"
       "Moodle XML (*.xml);;Aiken (*.txt);;Spreadsheet CSV (*.csv);;A set's questions (*.csv)",
       "notes.pdf is not a quiz the game can read. Choose an Open Trivia Database file (.json), a Moodle GIFT export "
       "(.gift or .txt), a Moodle XML export (.xml), an Aiken file (.txt), a spreadsheet saved as CSV (.csv) or the "
       "questions of a set's source (.csv)."},
      {withTrivial,
       "All quizzes (*.json *.gift *.txt *.xml *.csv *.triv *.tl);;Open Trivia Database (*.json);;Moodle GIFT "
       "(*.gift *.txt);;Moodle XML (*.xml);;Aiken (*.txt);;Spreadsheet CSV (*.csv);;A set's questions (*.csv);;"
       "Trivial Lines (*.triv *.tl)",
       "notes.pdf is not a quiz the game can read. Choose an Open Trivia Database file (.json), a Moodle GIFT export "
       "(.gift or .txt), a Moodle XML export (.xml), an Aiken file (.txt), a spreadsheet saved as CSV (.csv), the "
       "questions of a set's source (.csv) or a file of trivial lines (.triv or .tl)."},
  };
  for (const auto& c : cases) {
    ImportApp t;
    t.Choose(notes, {});
    EXPECT_TRUE(ImportQuiz(t.app.dialogs, t.app.recorder, t.app.parts->directory, c.formats).bank.empty());
    EXPECT_EQ(t.app.dialogs.quizFilters, c.filters);
    ASSERT_EQ(t.app.recorder.messages.size(), 1u);
    EXPECT_NE(t.app.recorder.messages[0].find(c.message), std::string::npos) << t.app.recorder.messages[0];
  }

  ImportApp t;
  t.Choose(pub, {true});
  t.app.dialogs.play = false;
  const ImportedSet imported = ImportQuiz(t.app.dialogs, t.app.recorder, t.app.parts->directory, withTrivial);
  EXPECT_EQ(imported.bank, "IMPORTE.QBK");
  ASSERT_EQ(t.app.dialogs.previews.size(), 1u);
  const ImportPreview& shown = t.app.dialogs.previews[0];
  EXPECT_EQ(shown.kept, 4u);
  EXPECT_EQ(shown.skipped, std::vector<std::string>{"pub.triv:5: not six fields"});
  EXPECT_EQ(shown.categories[0], "Rivers");
  EXPECT_EQ(shown.categories[1], "Peaks");
  // File > Import Quiz offers the game's own formats alone.
  ImportApp menu;
  menu.Choose(notes, {});
  menu.Import();
  EXPECT_EQ(menu.app.dialogs.quizFilters, cases[0].filters);
}

// A named pipe, a device and a socket chosen as a quiz: a message that says what it is, at once,
// and nothing written. (The test ending at all shows that the game did not wait on the pipe.)
TEST(ImportQuiz, OnlyARegularFileIsReadAsAQuiz) {
  QTemporaryDir work;
  const auto notFiles = MakeNonRegularFiles(work.path().toStdString(), "quiz", ".json");
  ASSERT_EQ(notFiles.size(), 3u);
  for (const auto& [kind, path] : notFiles) {
    ImportApp t;
    const std::set<std::string> before = Files(t.app.dir);
    t.Choose(path, {true});
    t.Import();
    ASSERT_EQ(t.app.recorder.messages.size(), 1u) << kind;
    EXPECT_NE(t.app.recorder.messages[0].find(kind), std::string::npos) << t.app.recorder.messages[0];
    EXPECT_TRUE(t.app.dialogs.previews.empty()) << kind;
    EXPECT_EQ(Files(t.app.dir), before) << kind;
  }
}

// An import cut short by a kill leaves the sheets it wrote first and the bank's temporary file:
// the next start clears the temporary file, and the next import takes the name again, since
// nothing but the game's own sheets holds it.
TEST(ImportQuiz, WhatAKilledImportLeftIsClearedOrUsedAgain) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const QString temporary = QStringLiteral("IMPORTE.QBK.tmp-%1-3").arg(gone);
  AppFixture app(AppOptions::WithFiles([&temporary](QTemporaryDir& dir) {
    CopyBundledFiles(dir);
    WriteGameFile(dir, QStringLiteral("IMPORTE.BMP"), DefaultSheetFiles().large);
    WriteGameFile(dir, QStringLiteral("IMPORTEB.BMP"), DefaultSheetFiles().small);
    WriteGameFile(dir, temporary, "half a bank");
  }));
  EXPECT_FALSE(QFile::exists(app.dir.filePath(temporary)));
  // A quiz the classic bank holds.
  app.dialogs.quizFile = Fixture("moodle_export.gift");
  app.dialogs.importAnswers = {true};
  app.dialogs.play = false;
  ChooseItem(app.menus().mnuImportQuiz);
  ASSERT_EQ(app.dialogs.previews.size(), 1u);
  EXPECT_EQ(app.dialogs.previews[0].destination.clash, "");
  EXPECT_TRUE(QFile::exists(app.dir.filePath(QStringLiteral("IMPORTE.QBK"))));
  // Sheets of other pictures are a set's of the player's own, and keep the name.
  WriteGameFile(app.dir, QStringLiteral("QUIZTWO.BMP"), "a picture of the player's");
  app.dialogs.importAnswers = {true};
  app.dialogs.editImport = [](ImportPreview& p) { p.title = "Quiz Two"; };
  ChooseItem(app.menus().mnuImportQuiz);
  EXPECT_TRUE(QFile::exists(app.dir.filePath(QStringLiteral("QUIZTW1.QBK"))));
  EXPECT_EQ(ReadGameFile(app.dir, QStringLiteral("QUIZTWO.BMP")), "a picture of the player's");
}

// Text of `count` times the character `u` (UTF-8 and QString).
std::string Repeated(const char* u, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += u;
  return text;
}

// The window: the title and names within their fields, every question left out in a list, and
// the player's edits given back.
TEST(ImportQuiz, WindowShowsTheReportAndTakesTheNames) {
  ImportPreview preview;
  preview.fileName = "quiz.json";
  preview.title = "Quiz";
  preview.categories = {"One", "Two", "Three", "Four", "Five", "Six"};
  preview.kept = 12;
  preview.skipped = {"quiz.json:3: a question with four right answers", "quiz.json:9: an essay"};
  preview.destination.where = "The set is saved as QUIZSET.QBK in /home/ann/.local/share/brainspin.";
  ImportQuizWindow window(nullptr, preview);
  ASSERT_NE(window.SkippedList(), nullptr);
  EXPECT_EQ(window.SkippedList()->model()->rowCount(), 2);
  window.TitleField()->setText(QStringLiteral("Ann's Quiz"));
  window.CategoryField(2)->setText(QStringLiteral("History"));
  const ImportPreview edited = window.Edited();
  EXPECT_EQ(edited.title, "Ann's Quiz");
  EXPECT_EQ(edited.categories[2], "History");
  EXPECT_EQ(edited.categories[0], "One");
}

// The fields hold as many characters as a bank does, counted as the bank counts them: names the
// import made to fit come back whole, letters beyond the first plane included, and typing stops
// at the limit, never between the two halves of a letter.
TEST(ImportQuiz, TheFieldsCountCharacters) {
  const char* die = "\U0001F3B2";
  const struct {
    std::string title, category;
  } fitting[] = {
      {"Board games night at the club, round 1 " + std::string(die), "Dice " + Repeated(die, 25)},
      {Repeated(die, 40), Repeated("\u00E9", 30)},
      {Repeated("\u4E2D", 40), Repeated("\U00020000", 30)},
  };
  for (const auto& f : fitting) {
    SCOPED_TRACE(f.title);
    ImportPreview preview;
    preview.title = f.title;
    preview.categories = {f.category, "", "", "", "", f.category};
    QWidget parent;
    ImportQuizWindow window(&parent, preview);
    const ImportPreview edited = window.Edited();
    EXPECT_EQ(edited.title, f.title);
    EXPECT_EQ(edited.categories[0], f.category);
    EXPECT_EQ(edited.categories[5], f.category);
  }
  ImportPreview preview;
  ImportQuizWindow window(nullptr, preview);
  window.show();
  for (const auto& [field, most] : {std::pair{window.TitleField(), 40}, std::pair{window.CategoryField(2), 30}}) {
    field->setFocus();
    field->setText(QString::fromStdString(Repeated(die, static_cast<size_t>(most) - 1)));
    // Typed a character at a time, as the keyboard gives them.
    for (const char* typed : {die, die, "a"}) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
      QCoreApplication::sendEvent(field, &key);
    }
    EXPECT_EQ(field->text().toStdString(), Repeated(die, static_cast<size_t>(most)));
  }
  EXPECT_EQ(window.Edited().title, Repeated(die, 40));
}

// Remove Game Set offers the player's own sets and removes the chosen one's bank and sheets; its
// saved games stay unless the player ticked the box. File > New Game follows at once.
TEST(RemoveGameSet, RemovesTheChosenSetAndNothingElse) {
  for (const bool playerFiles : {false, true}) {
    ImportApp t;
    t.Choose(Fixture("quiz.gift"), {true});
    t.app.dialogs.play = false;
    t.Import();
    ASSERT_TRUE(QFile::exists(t.app.dir.filePath(QStringLiteral("IMPORTE.QBU"))));
    WriteGameFile(t.app.dir, QStringLiteral("IMPORTE.SAV"), "saved games");
    const std::set<std::string> before = Files(t.app.dir);
    t.app.dialogs.removal = SetRemoval{0, playerFiles};
    ChooseItem(t.app.menus().mnuRemoveSet);
    ASSERT_EQ(t.app.dialogs.offered.size(), 1u);
    EXPECT_EQ(t.app.dialogs.offered[0].bank, "IMPORTE.QBU");
    EXPECT_EQ(t.app.dialogs.offered[0].title, "Imported Quiz");
    std::set<std::string> gone;
    const std::set<std::string> after = Files(t.app.dir);
    for (const std::string& name : before) {
      if (after.count(name) == 0) gone.insert(name);
    }
    std::set<std::string> expected = {"IMPORTE.QBU", "IMPORTE.BMP", "IMPORTEB.BMP"};
    if (playerFiles) expected.insert("IMPORTE.SAV");
    EXPECT_EQ(gone, expected) << (playerFiles ? "with the player's files" : "bank and sheets only");
    ASSERT_EQ(t.app.menus().mnuGames.size(), 1u);
    EXPECT_EQ(t.app.menus().mnuGames[0]->text(), QStringLiteral("<&empty>"));
  }
}

// A language of the test's own for the menus' words it is asked for.
class MenuWords final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override {
    return std::string_view(context) == "Menus" && std::string_view(source) == "<&empty>" ? QStringLiteral("<&leer>")
                                                                                          : QString();
  }
};

// The entry File > New Game shows with no set listed is in the player's language: at the start
// with no set, and once the last set is removed.
TEST(RemoveGameSet, TheEmptyEntryStaysInThePlayersLanguage) {
  MenuWords words;
  QCoreApplication::installTranslator(&words);
  ImportApp t;
  ASSERT_EQ(t.app.menus().mnuGames.size(), 1u);
  EXPECT_EQ(t.app.menus().mnuGames[0]->text(), QStringLiteral("<&leer>"));
  t.Choose(Fixture("quiz.gift"), {true});
  t.app.dialogs.play = false;
  t.Import();
  t.app.dialogs.removal = SetRemoval{0, false};
  ChooseItem(t.app.menus().mnuRemoveSet);
  QCoreApplication::removeTranslator(&words);
  ASSERT_EQ(t.app.menus().mnuGames.size(), 1u);
  EXPECT_EQ(t.app.menus().mnuGames[0]->text(), QStringLiteral("<&leer>"));
}

// The set being played is not offered: with no other of the player's own, a message says where
// imported sets go, and nothing is removed; Cancel removes nothing either.
TEST(RemoveGameSet, ThePlayedSetStaysAndCancelRemovesNothing) {
  ImportApp t;
  t.Choose(Fixture("quiz.gift"), {true});
  t.Import();  // and played
  const std::set<std::string> before = Files(t.app.dir);
  ChooseItem(t.app.menus().mnuRemoveSet);
  ASSERT_EQ(t.app.recorder.messages.size(), 1u);
  EXPECT_NE(t.app.recorder.messages[0].find("no game set of your own"), std::string::npos);
  EXPECT_EQ(Files(t.app.dir), before);

  ImportApp u;
  u.Choose(Fixture("quiz.gift"), {true});
  u.app.dialogs.play = false;
  u.Import();
  const std::set<std::string> kept = Files(u.app.dir);
  u.app.dialogs.removal = std::nullopt;
  ChooseItem(u.app.menus().mnuRemoveSet);
  EXPECT_EQ(u.app.dialogs.offered.size(), 1u);
  EXPECT_EQ(Files(u.app.dir), kept);
}

}  // namespace
}  // namespace brainspin::testing
