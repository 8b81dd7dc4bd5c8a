// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <fstream>

#include "app/dialogs/modal_windows.h"
#include "app/dialogs/plain_text.h"
#include "app/window/command_line.h"
#include "render/hint_pictures.h"
#include "state/files/fixed_field.h"
#include "state/model/version.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"
#include "trivia/bank_check.h"
#include "trivia/bank_format.h"
#include "trivia/game_set_catalog.h"
#include "trivia/game_sets.h"

namespace brainspin::testing {
namespace {

void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream out(path.toStdString(), std::ios::binary);
  out << bytes;
}

// F1 anywhere and Help > Manual open the manual in one reused viewer.
TEST(Help, F1AndManualShareOneViewer) {
  QTemporaryDir dir;
  const QString manual = dir.filePath(QStringLiteral("BRAINSPN.html"));
  WriteFile(manual, "<html><body><h1>Brainspin</h1><p>How to play</p></body></html>");
  AppFixture app(manual.toStdString());
  HelpViewer& help = *app.parts->help;
  app.window().show();

  QTest::keyClick(&app.window().view(), Qt::Key_F1);
  ASSERT_EQ(help.timesOpened(), 1);
  QTextBrowser* viewer = help.window();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("How to play")));

  app.menus().mnuHelp->trigger();
  EXPECT_EQ(help.timesOpened(), 1) << "the menu does not wait for the manual to open";
  QCoreApplication::processEvents();
  EXPECT_EQ(help.timesOpened(), 2);
  EXPECT_EQ(help.window(), viewer);

  QTest::keyClick(viewer, Qt::Key_F1);  // F1 in the viewer itself
  EXPECT_EQ(help.timesOpened(), 3);
  EXPECT_TRUE(app.recorder.messages.empty());
}

// A missing manual is reported in a message box and opens nothing.
TEST(Help, MissingManualGivesAMessage) {
  AppFixture app("/nonexistent/BRAINSPN.html");
  app.window().show();
  QTest::keyClick(&app.window().view(), Qt::Key_F1);
  ASSERT_EQ(app.recorder.messages.size(), 1u);
  EXPECT_EQ(app.recorder.messages[0].rfind("Manual Not Found|", 0), 0u);
  EXPECT_EQ(app.parts->help->window(), nullptr);
}

// F1 inside a modal window opens a manual the player can use: the viewer is then the modal window
// on top, not one blocked behind the dialog. Opened later without a dialog, it is modeless again.
TEST(Help, ManualFromAModalWindowIsUsable) {
  QTemporaryDir dir;
  const QString manual = dir.filePath(QStringLiteral("BRAINSPN.html"));
  WriteFile(manual, "<html><body><p>How to play</p></body></html>");
  AppFixture app(manual.toStdString());
  app.window().show();
  QDialog dialog(&app.window());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

  QTest::keyClick(&dialog, Qt::Key_F1);
  QTextBrowser* viewer = app.parts->help->window();
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
  EXPECT_EQ(QGuiApplication::modalWindow(), viewer->windowHandle());

  viewer->close();
  dialog.close();
  app.parts->help->Open();
  EXPECT_EQ(viewer->windowModality(), Qt::NonModal);
  EXPECT_TRUE(viewer->isVisible());
}

// The manual built beside the program covers the pay tables and the bank tool.
TEST(Help, ShippedManualLoads) {
  const QString manual = QStringLiteral(BRAINSPIN_GAME_DIR "/BRAINSPN.html");
  ASSERT_TRUE(QFile::exists(manual));
  AppFixture app(manual.toStdString());
  app.parts->help->Open();
  ASSERT_NE(app.parts->help->window(), nullptr);
  const QString text = app.parts->help->window()->toPlainText();
  for (const char* phrase : {"Slot Only", "Slot and Trivia", "Bonus", "qbk build", "questions.csv", "STEM.QBK"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(phrase))) << phrase;
  }
}

// Outside text shows exactly as written: "&" is no mnemonic and markup is no markup.
TEST(PlainText, OutsideTextShowsLiterally) {
  const struct {
    const char* text;
    const char* caption;
  } cases[] = {{"Q&A Night", "Q&&A Night"}, {"&&", "&&&&"}, {"No ampersand", "No ampersand"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(MenuCaption(QString::fromLatin1(c.text)).toStdString(), c.caption);

  QLabel label;
  SetPlainText(label, QStringLiteral("<b>Rock & Roll</b>"));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_EQ(GameText("Caf\xc3\xa9 \xce\xb1").toStdString(), "Caf\xc3\xa9 \xce\xb1");
}

std::string BankBytes(const std::string& title, const std::array<int, 6>& counts, int records) {
  std::string bytes(bank::kHeaderSize, ' ');
  WriteField(bytes, bank::kTitle, title);
  for (size_t c = 0; c < 6; ++c) {
    WriteField(bytes, bank::kCategoryName[c], "Cat " + std::to_string(c + 1));
    WriteField(bytes, bank::kCount[c], std::to_string(counts[c]));
  }
  bytes += std::string(bank::kQuestionSize * static_cast<size_t>(records), ' ');
  return bytes;
}

// Game set titles become New Game entries that show "&" literally, each with a mnemonic letter of
// its own, and choosing one names the window after it.
TEST(PlainText, GameSetEntriesAndCaption) {
  AppFixture app;
  WriteFile(app.dir.filePath("ROCKSET.QBK"), BankBytes("  Rock & Roll", {1, 0, 0, 0, 0, 0}, 1));
  WriteFile(app.dir.filePath("SCIENCE.QBK"), BankBytes("Science [*]", {1, 0, 0, 0, 0, 0}, 1));
  app.window().FillGameSetEntries(FindGameSets(app.state(), app.parts->directory));
  ASSERT_EQ(app.menus().mnuGames.size(), 2u);
  EXPECT_EQ(app.menus().mnuGames[0]->text().toStdString(), "&Rock && Roll");
  EXPECT_EQ(app.menus().mnuGames[1]->text().toStdString(), "&Science [*]");
  app.menus().mnuGames[1]->trigger();
  app.window().show();
  ASSERT_NE(app.window().windowHandle(), nullptr);
  EXPECT_EQ(app.window().windowHandle()->title().toStdString(), "Brainspin: Science [*]");
  EXPECT_EQ(app.state().setStem, "SCIENCE");
  app.menus().mnuGames[0]->trigger();
  EXPECT_EQ(app.window().windowHandle()->title().toStdString(), "Brainspin: Rock & Roll");
  EXPECT_EQ(app.state().setStem, "ROCKSET");
}

// The catalogue lists every bank of the directory, any letter case, with its categories; damaged
// ones carry a note.
TEST(Catalog, ListsBanksAndTheirProblems) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("b_good.qbk"), BankBytes("Good Set", {1, 2, 0, 0, 0, 1}, 4));
  WriteFile(dir.filePath("a_short.QBK"), "too short");
  WriteFile(dir.filePath("c_truncated.Qbk"), BankBytes("Cut", {5, 5, 5, 5, 5, 5}, 3));
  WriteFile(dir.filePath("d_overfull.QBK"), BankBytes("Big", {1000, 0, 0, 0, 0, 0}, 0));
  // A count field "4x " counts 4, as the loader reads it: the list agrees with the loader.
  std::string odd = BankBytes("Odd Count", {4, 0, 0, 0, 0, 0}, 4);
  odd.replace(220, 3, "4x ");
  WriteFile(dir.filePath("e_oddcount.QBK"), odd);
  WriteFile(dir.filePath("notes.txt"), "not a bank");
  const GameDirectory directory(dir.path().toStdString());
  const auto sets = ListGameSets(directory);
  ASSERT_EQ(sets.size(), 5u);
  // As File > New Game lists them, by caption: what a short file holds where the title goes is its
  // caption there too.
  const struct {
    const char* file;
    const char* title;
    bool damaged;
  } expected[] = {{"d_overfull.QBK", "Big", true},
                  {"c_truncated.Qbk", "Cut", true},
                  {"b_good.qbk", "Good Set", false},
                  {"e_oddcount.QBK", "Odd Count", false},
                  {"a_short.QBK", "too short", true}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(sets[i].fileName, expected[i].file);
    EXPECT_EQ(sets[i].title, expected[i].title);
    EXPECT_EQ(!sets[i].problem.empty(), expected[i].damaged) << sets[i].fileName << ": " << sets[i].problem;
    // The very verdict of the loader.
    const bank::HeaderCheck loader = bank::ReadBankHeader(dir.filePath(expected[i].file).toStdString());
    EXPECT_EQ(loader.layout.has_value(), !expected[i].damaged) << sets[i].fileName;
  }
  EXPECT_EQ(sets[2].categories[5], "Cat 6");
  EXPECT_EQ(sets[2].counts, (std::array<int, 6>{1, 2, 0, 0, 0, 1}));
  // A damaged bank's counts are its header's, as New Game's loader reads them.
  EXPECT_EQ(sets[1].counts, (std::array<int, 6>{5, 5, 5, 5, 5, 5}));

  GameState found;
  FindGameSets(found, directory);
  CatalogWindow window(nullptr, directory, found.gameSetList);
  auto* tree = window.findChild<QTreeView*>(QStringLiteral("catalogTree"));
  ASSERT_NE(tree, nullptr);
  const QAbstractItemModel& rows = *tree->model();
  ASSERT_EQ(rows.rowCount(), 5);
  const auto text = [&](const QModelIndex& at, int column = 0) {
    return rows.data(rows.index(at.row(), column, at.parent())).toString().toStdString();
  };
  // A damaged set without a whole header: its problem alone below it.
  const QModelIndex shortSet = rows.index(4, 0);
  EXPECT_EQ(text(shortSet), "too short  [a_short.QBK]");
  EXPECT_EQ(text(shortSet, 1), "damaged");
  ASSERT_EQ(rows.rowCount(shortSet), 1);
  EXPECT_EQ(text(rows.index(0, 0, shortSet)), sets[4].problem);
  // The loader's words made a sentence of their own.
  EXPECT_EQ(sets[4].problem, "The file is 9 bytes long, shorter than the 288-byte header of a question bank.");
  // A sound set: its total, and a row per category with its count.
  const QModelIndex good = rows.index(2, 0);
  EXPECT_EQ(text(good), "Good Set  [b_good.qbk]");
  EXPECT_EQ(text(good, 1), "4");
  ASSERT_EQ(rows.rowCount(good), 6);
  EXPECT_EQ(text(rows.index(5, 0, good)), "Cat 6");
  EXPECT_EQ(text(rows.index(1, 0, good), 1), "2");
  // A damaged set with a title: the problem first, then the categories.
  const QModelIndex cut = rows.index(1, 0);
  EXPECT_EQ(text(cut, 1), "damaged");
  ASSERT_EQ(rows.rowCount(cut), 7);
  EXPECT_EQ(text(rows.index(0, 0, cut)), sets[1].problem);
  EXPECT_EQ(sets[1].problem, "The header counts 30 questions but the file holds only 3 complete question records.");
  EXPECT_EQ(text(rows.index(1, 0, cut), 1), "5");
  EXPECT_TRUE(tree->isExpanded(good));
  // A category holds nothing: a screen reader must not call it expanded.
  EXPECT_FALSE(tree->isExpanded(rows.index(1, 0, good)));
}

// A bank with a blank title is listed and named by its file name, as New Game lists and plays it,
// with its categories.
TEST(Catalog, BlankTitleShowsAsNewGameDoes) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("BLANKST.QBK"), BankBytes("", {1, 1, 0, 0, 0, 0}, 2));
  const GameDirectory directory(dir.path().toStdString());
  GameState found;
  ASSERT_EQ(FindGameSets(found, directory), std::vector<std::string>{"BLANKST.QBK"});
  CatalogWindow window(nullptr, directory, found.gameSetList);
  const QAbstractItemModel& rows = *window.findChild<QTreeView*>(QStringLiteral("catalogTree"))->model();
  const QModelIndex set = rows.index(0, 0);
  EXPECT_EQ(rows.data(set).toString(), QStringLiteral("BLANKST.QBK"));
  EXPECT_EQ(rows.data(rows.index(0, 1)).toString(), QStringLiteral("2"));
  EXPECT_EQ(rows.rowCount(set), 6);
}

// Help > Catalog shows the sets File > New Game offers: a bank put in the directory since
// start-up, which New Game cannot offer yet, is not among them.
TEST(Catalog, ShowsTheSetsNewGameOffers) {
  AppFixture app;
  WriteGameSet(app.dir, "FIRSTST", BankWithCounts("First", {1, 1, 1, 1, 1, 1}));
  app.window().FillGameSetEntries(FindGameSets(app.state(), app.parts->directory));
  WriteGameSet(app.dir, "LATERST", BankWithCounts("Later", {1, 1, 1, 1, 1, 1}));
  ChooseItem(app.menus().mnuCatalog);
  ASSERT_EQ(app.dialogs.catalogSets.size(), 1u);
  EXPECT_EQ(app.dialogs.catalogSets[0].path, app.state().gameSetList[0].path);
}

// Over many sets the catalogue reads a batch of banks at a time, as the view scrolls down to
// them: every set comes in the end, in its order, each shown with its categories.
TEST(Catalog, ReadsManySetsAsTheViewReachesThem) {
  QTemporaryDir dir;
  constexpr int kSets = 30;
  for (int i = 0; i < kSets; ++i) {
    const std::string title = "Set " + std::to_string(100 + i);
    WriteFile(dir.filePath(QStringLiteral("S%1.QBK").arg(100 + i)), BankBytes(title, {1, 0, 0, 0, 0, 2}, 3));
  }
  const GameDirectory directory(dir.path().toStdString());
  GameState found;
  FindGameSets(found, directory);
  CatalogWindow window(nullptr, directory, found.gameSetList);
  auto* tree = window.findChild<QTreeView*>(QStringLiteral("catalogTree"));
  ASSERT_NE(tree, nullptr);
  QAbstractItemModel& rows = *tree->model();
  EXPECT_LT(rows.rowCount(), kSets);  // not every bank read at the opening
  while (rows.canFetchMore({})) {
    const int before = rows.rowCount();
    rows.fetchMore({});
    ASSERT_GT(rows.rowCount(), before);
  }
  ASSERT_EQ(rows.rowCount(), kSets);
  for (const int row : {0, kSets / 2, kSets - 1}) {
    const QModelIndex set = rows.index(row, 0);
    EXPECT_EQ(rows.data(set).toString().toStdString(),
              "Set " + std::to_string(100 + row) + "  [S" + std::to_string(100 + row) + ".QBK]");
    EXPECT_EQ(rows.data(rows.index(row, 1)).toString().toStdString(), "3");
    EXPECT_EQ(rows.rowCount(set), 6);
    EXPECT_TRUE(tree->isExpanded(set)) << row;
  }
}

TEST(Catalog, SaysWhenThereAreNoSets) {
  QTemporaryDir dir;
  CatalogWindow window(nullptr, GameDirectory(dir.path().toStdString()), {});
  auto* none = window.findChild<QLabel*>(QStringLiteral("catalogEmpty"));
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->text().toStdString(), "No game sets found.");
  // The directory's path is shown whole on a line of its own, never broken in the middle.
  auto* where = window.findChild<QLabel*>(QStringLiteral("catalogPath"));
  ASSERT_NE(where, nullptr);
  EXPECT_EQ(where->text(), dir.path());
  EXPECT_FALSE(where->wordWrap());
}

// Messages given before the game's window is shown wait for it, and then open in their order;
// once the window shows, a message opens at once.
TEST(MessageBox, StartUpMessagesWaitForTheWindow) {
  struct Recording final : MessageBoxPort {
    using MessageBoxPort::MessageBoxPort;
    std::vector<std::string> opened;
    void Present(const std::string& title, const std::string& text) override { opened.push_back(title + "|" + text); }
  };
  QWidget window;
  Recording box(&window);
  box.ShowMessage("First", "one");
  box.ShowMessage("Second", "two");
  EXPECT_TRUE(box.opened.empty());
  window.show();
  box.ShowPending();
  EXPECT_EQ(box.opened, (std::vector<std::string>{"First|one", "Second|two"}));
  box.ShowMessage("Third", "three");
  box.ShowPending();
  EXPECT_EQ(box.opened.size(), 3u);
  EXPECT_EQ(box.opened.back(), "Third|three");
}

// About names the program and its version and tells what the game is, who makes it and where it
// lives, and carries the whole licence, GPL-3.0-or-later.
TEST(About, ShowsTheGameItsAuthorsAndItsLicence) {
  ProgramInfo info;
  info.programBlurb = kProgramBlurb;
  AboutWindow window(nullptr, info, QIcon(QPixmap::fromImage(QImage(16, 16, QImage::Format_RGB32))));
  const auto text = [&window](const char* name) {
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text().toStdString() : std::string("(no ") + name + ")";
  };
  EXPECT_EQ(text("aboutName"), std::string("Brainspin ") + kProgramVersion);
  EXPECT_EQ(text("aboutBlurb"), kProgramBlurb);
  EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("aboutIcon"))->pixmap().isNull());
  EXPECT_EQ(text("aboutCopyright"), "Copyright © 2026–2027 The Brainspin developers");
  EXPECT_EQ(text("aboutHomepage"), "<a href=\"https://brainspin.org/\">https://brainspin.org/</a>");
  EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("aboutHomepage"))->openExternalLinks());
  EXPECT_EQ(text("aboutAuthors"), "The Brainspin developers");
  EXPECT_NE(text("aboutContact").find("mailto:developers@brainspin.org"), std::string::npos);
  EXPECT_NE(text("aboutLicence").find("GPL-3.0-or-later"), std::string::npos);
  const auto* licence = window.findChild<QPlainTextEdit*>(QStringLiteral("aboutLicenceText"));
  ASSERT_NE(licence, nullptr);
  EXPECT_TRUE(licence->isReadOnly());
  // The text of LICENSES/, whole: its title, and its last section's end.
  const QString whole = licence->toPlainText();
  EXPECT_TRUE(whole.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
  EXPECT_TRUE(whole.contains(QStringLiteral("Version 3, 29 June 2007")));
  EXPECT_TRUE(whole.trimmed().endsWith(QStringLiteral("<https://www.gnu.org/licenses/why-not-lgpl.html>.")));
  EXPECT_GT(whole.size(), 30000);
  const auto* pages = window.findChild<QTabWidget*>(QStringLiteral("aboutPages"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->count(), 3);
}

TEST(CommandLine, Options) {
  const struct {
    QStringList arguments;
    CommandLine::Action action;
    const char* directory;
    std::string output;  // a part of the output
  } cases[] = {
      {{"brainspin"}, CommandLine::Action::Run, "", ""},
      {{"brainspin", "--dir", "/games"}, CommandLine::Action::Run, "/games", ""},
      {{"brainspin", "--reset-settings"}, CommandLine::Action::Run, "", ""},
      {{"brainspin", "--dir", "/games", "--reset-settings"}, CommandLine::Action::Run, "/games", ""},
      {{"brainspin", "--version"}, CommandLine::Action::PrintAndExit, "", std::string("Brainspin ") + kProgramVersion},
      {{"brainspin", "--help"}, CommandLine::Action::PrintAndExit, "", "--dir <path>"},
      {{"brainspin", "--dir"}, CommandLine::Action::Fail, "", "dir"},
      {{"brainspin", "--dir", ""}, CommandLine::Action::Fail, "", "--dir needs the path of a directory"},
      {{"brainspin", "--dir="}, CommandLine::Action::Fail, "", "--dir needs the path of a directory"},
      {{"brainspin", "--bogus"}, CommandLine::Action::Fail, "", "bogus"},
      {{"brainspin", "extra"}, CommandLine::Action::Fail, "", "extra"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.directory.toStdString(), c.directory);
    EXPECT_TRUE(line.output.contains(QString::fromStdString(c.output))) << line.output.toStdString();
    EXPECT_EQ(line.resetSettings, c.arguments.contains(QStringLiteral("--reset-settings")));
  }
}

int CountPixels(const QImage& image, QRect area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

// The hints hold their words in their colour above or beside a white arrow that ends at the edge
// facing the hot spot.
TEST(HintPictures, WordsAndArrows) {
  const QImage spin = DrawSpinHint();
  const QImage bet = DrawBetHint();
  EXPECT_EQ(spin.size(), QSize(81, 102));
  EXPECT_EQ(bet.size(), QSize(159, 39));
  EXPECT_GT(CountPixels(spin, {0, 0, 81, 45}, 0xFFFF0000), 40);  // red words on top
  EXPECT_EQ(CountPixels(spin, {0, 50, 81, 52}, 0xFFFF0000), 0);
  EXPECT_GT(CountPixels(spin, {0, 50, 81, 52}, 0xFFFFFFFF), 300);  // the arrow below
  EXPECT_EQ(spin.pixel(40, 92), 0xFFFFFFFFu);                      // its tip near the bottom
  EXPECT_EQ(spin.pixel(2, 100), 0xFF808080u);
  EXPECT_GT(CountPixels(bet, {0, 0, 116, 39}, 0xFF0000FF), 40);    // blue words on the left
  EXPECT_GT(CountPixels(bet, {118, 0, 41, 39}, 0xFFFFFFFF), 200);  // the arrow on the right
  EXPECT_EQ(bet.pixel(153, 19), 0xFFFFFFFFu);
  EXPECT_EQ(bet.pixel(157, 2), 0xFF808080u);
}

}  // namespace
}  // namespace brainspin::testing
