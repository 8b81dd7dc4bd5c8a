// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File > Remove Game Set of the wired program over folders as players fill them: a set of their
// own beside a bundled set of the same stem, two banks whose stems differ only in case; what the
// question names, what goes to the trash and what stays byte for byte.
#include "app/window/remove_game_set.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/trash.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"
#include "trivia/game_sets.h"
#include "trivia/set_history.h"

namespace brainspin::testing {
namespace {

// Every file of the folder by name, with a digest of its bytes.
std::map<std::string, QByteArray> Snapshot(const QString& folder) {
  std::map<std::string, QByteArray> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::ReadOnly)) {
      files[name.toStdString()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
  }
  return files;
}

// What is gone from `before` in `after`; and that every file left is byte for byte as it was.
std::vector<std::string> Gone(const std::map<std::string, QByteArray>& before,
                              const std::map<std::string, QByteArray>& after) {
  std::vector<std::string> gone;
  for (const auto& [name, digest] : before) {
    const auto now = after.find(name);
    if (now == after.end()) {
      gone.push_back(name);
    } else {
      EXPECT_EQ(now->second, digest) << name << " changed";
    }
  }
  return gone;
}

// A folder as a player with sets of their own has it: the bundled sets, MYGENERAL.QBK (its stem is
// GENERAL too) with its record, the General Knowledge set's saved games and banner, and two banks
// whose stems differ only in case, each with files of its own spelling and one of the other's.
void PlayersFolder(QTemporaryDir& dir) {
  CopyBundledFiles(dir);
  WriteGameFile(dir, QStringLiteral("MYGENERAL.QBK"), BankWithCounts("Zebra Quiz", {1, 1, 1, 1, 1, 1}));
  WriteGameFile(dir, QStringLiteral("MYGENERAL.record"), "Brainspin set record 2\n");
  WriteGameFile(dir, QStringLiteral("GENERAL.SAV"), std::string(4830, ' '));
  WriteGameFile(dir, QStringLiteral("GENERAL.BAN"), "The General Knowledge banner");
  WriteGameFile(dir, QStringLiteral("caseset.qbk"), BankWithCounts("Yak Lower", {1, 1, 1, 1, 1, 1}));
  WriteGameFile(dir, QStringLiteral("CASESET.QBK"), BankWithCounts("Yak Upper", {1, 1, 1, 1, 1, 1}));
  for (const char* name : {"caseset.bmp", "CASESET.BMP", "CASESET.SAV", "CASESET.BAN"}) {
    QFile::copy(dir.filePath(QStringLiteral("GENERAL.BMP")), dir.filePath(QString::fromLatin1(name)));
  }
  WriteGameFile(dir, QStringLiteral("caseset.ban"), "the lower set's banner");
}

size_t Offered(const std::vector<RemovableSet>& sets, const std::string& bank) {
  for (size_t i = 0; i < sets.size(); ++i) {
    if (sets[i].bank == bank) return i;
  }
  ADD_FAILURE() << bank << " is not offered";
  return 0;
}

// Removing MYGENERAL.QBK with its saved games takes its bank and record; GENERAL's saved games,
// banner and sheets stay (the question says so, naming GENERAL.QBK), byte for byte; so do the other
// sets. Removing caseset.qbk takes its own bank, sheet and banner, never CASESET.QBK's.
TEST(RemoveGameSet, OnlyTheSetsOwnFilesGoToTheTrash) {
  AppFixture app(AppOptions::WithFiles(PlayersFolder));
  ASSERT_NE(app.window().windowTitle(), QStringLiteral("Brainspin: Zebra Quiz"));
  const struct {
    const char* bank;
    std::vector<std::string> removed;  // as the question lists them, the bank first
    std::vector<std::string> kept;     // "FILE (BANK)"
  } cases[] = {
      {"MYGENERAL.QBK",
       {"MYGENERAL.QBK", "MYGENERAL.record"},
       {"GENERAL.BMP (GENERAL.QBK)", "GENERALB.BMP (GENERAL.QBK)", "GENERAL.SAV (GENERAL.QBK)",
        "GENERAL.BAN (GENERAL.QBK)"}},
      {"caseset.qbk", {"caseset.qbk", "caseset.bmp", "caseset.ban"}, {"CASESET.SAV (CASESET.QBK)"}},
  };
  for (const auto& c : cases) {
    const auto before = Snapshot(app.dir.path());
    app.dialogs.removalQuestions.clear();
    app.dialogs.removal = std::nullopt;
    ChooseItem(app.menus().mnuRemoveSet);  // once to see what is offered, cancelled
    app.dialogs.removal = SetRemoval{Offered(app.dialogs.offered, c.bank), true};
    ChooseItem(app.menus().mnuRemoveSet);
    ASSERT_EQ(app.dialogs.removalQuestions.size(), 1u) << c.bank;
    const RemovalQuestion& q = app.dialogs.removalQuestions[0];
    EXPECT_TRUE(q.toTrash);
    EXPECT_EQ(q.removed, c.removed) << c.bank;
    std::vector<std::string> kept;
    for (const auto& k : q.kept) kept.push_back(k.file + " (" + k.otherBank + ")");
    EXPECT_EQ(kept, c.kept) << c.bank;
    std::vector<std::string> gone = Gone(before, Snapshot(app.dir.path()));
    std::vector<std::string> removed = c.removed;
    std::sort(gone.begin(), gone.end());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(gone, removed) << c.bank;
    EXPECT_TRUE(app.recorder.messages.empty()) << app.recorder.messages.front();
  }
  EXPECT_EQ(app.trash.trashed.size(), 5u);
  // File > New Game no longer offers them; CASESET.QBK is still there.
  for (QAction* entry : app.menus().mnuGames) {
    EXPECT_NE(entry->text(), QStringLiteral("Zebra Quiz"));
    EXPECT_NE(entry->text(), QStringLiteral("Yak Lower"));
  }
}

// Played from its own folder (the build tree, a portable copy, --dir), the game keeps its bundled
// sets beside the player's, and Remove Game Set offers only the player's: a bundled bank's file
// name in any case stays, a bank that only shares its stem is offered. Installed, the player's
// data folder holds only what they put there, a set of a bundled name included.
TEST(RemoveGameSet, TheBundledSetsAreNeverOffered) {
  const struct {
    const char* shape;
    bool installed;  // the folder is the player's data folder, the bundled sets in a system one
    std::vector<const char*> own;
    std::vector<std::string> offered;
  } cases[] = {
      {"the game's own folder, nothing added", false, {}, {}},
      {"the game's own folder with the player's sets",
       false,
       {"MYGENERAL.QBK", "wonders2.qbk"},
       {"MYGENERAL.QBK", "wonders2.qbk"}},
      {"a bundled name in another case", false, {"explore.qbk"}, {}},
      {"installed, a set of a bundled name of the player's",
       true,
       {"GENERAL.QBK", "MYQUIZZ.QBK"},
       {"GENERAL.QBK", "MYQUIZZ.QBK"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    QTemporaryDir system;
    QTemporaryDir own;
    CopyBundledFiles(c.installed ? system : own);
    // Each a bank the game lists, titled after its name so that the bundled one is played.
    for (const char* name : c.own) {
      WriteGameFile(own, QString::fromLatin1(name), BankWithCounts(std::string("Zz ") + name, {1, 1, 1, 1, 1, 1}));
    }
    const GameDirectory directory =
        c.installed ? GameDirectory({own.path().toStdString(), system.path().toStdString()}, own.path().toStdString())
                    : GameDirectory(own.path().toStdString());
    GameState state;
    FindGameSets(state, directory);
    ASSERT_FALSE(state.gameSetList.empty());
    state.setFilePath = state.gameSetList.front().path;
    ASSERT_EQ(std::string(state.gameSetList.front().title).rfind("Zz", 0), std::string::npos)
        << "a bundled set is played";
    FakeDialogs dialogs;
    Recorder recorder;
    FolderTrash trash;
    const auto before = Snapshot(own.path());
    EXPECT_FALSE(RemoveGameSet(dialogs, recorder, directory, state, trash));
    std::vector<std::string> offered;
    for (const RemovableSet& set : dialogs.offered) offered.push_back(set.bank);
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(recorder.messages.size(), c.offered.empty() ? 1u : 0u);
    EXPECT_TRUE(Gone(before, Snapshot(own.path())).empty());
  }
}

// Where the file system has no trash, the question says the files are deleted for good before
// anything goes, and No keeps them all.
TEST(RemoveGameSet, WithoutATrashTheQuestionSaysSoFirst) {
  AppFixture app(AppOptions::WithFiles(PlayersFolder));
  app.trash.has = false;
  app.dialogs.removal = std::nullopt;
  ChooseItem(app.menus().mnuRemoveSet);
  app.dialogs.removal = SetRemoval{Offered(app.dialogs.offered, "MYGENERAL.QBK"), false};
  app.dialogs.confirmRemoval = false;
  const auto before = Snapshot(app.dir.path());
  ChooseItem(app.menus().mnuRemoveSet);
  ASSERT_EQ(app.dialogs.removalQuestions.size(), 1u);
  EXPECT_FALSE(app.dialogs.removalQuestions[0].toTrash);
  EXPECT_TRUE(Gone(before, Snapshot(app.dir.path())).empty());
  app.dialogs.confirmRemoval = true;
  ChooseItem(app.menus().mnuRemoveSet);
  EXPECT_EQ(Gone(before, Snapshot(app.dir.path())), std::vector<std::string>{"MYGENERAL.QBK"});
  EXPECT_TRUE(app.trash.trashed.empty());
}

// The desktop's own trash, as the file manager keeps it: each file under files/ with its
// .trashinfo naming where it was, so that it can be restored.
TEST(RemoveGameSet, TheDesktopTrashCanRestoreThem) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString dataHome = home.filePath(QStringLiteral(".local/share"));
  setenv("HOME", home.path().toLocal8Bit().constData(), 1);
  setenv("XDG_DATA_HOME", dataHome.toLocal8Bit().constData(), 1);
  QTemporaryDir folder(home.filePath(QStringLiteral("game-XXXXXX")));
  WriteGameFile(folder, QStringLiteral("MYSET.QBK"), "a bank");
  DesktopTrash trash;
  ASSERT_TRUE(trash.HasTrashFor(folder.path().toStdString()));
  EXPECT_EQ(trash.MoveToTrash(folder.filePath(QStringLiteral("MYSET.QBK")).toStdString()), "");
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("MYSET.QBK"))));
  QFile moved(dataHome + QStringLiteral("/Trash/files/MYSET.QBK"));
  ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
  EXPECT_EQ(moved.readAll(), QByteArray("a bank"));
  QFile info(dataHome + QStringLiteral("/Trash/info/MYSET.QBK.trashinfo"));
  ASSERT_TRUE(info.open(QIODevice::ReadOnly));
  EXPECT_TRUE(info.readAll().contains(QFile::encodeName(folder.filePath(QStringLiteral("MYSET.QBK")))));
}

// A set another copy of the game removed gets nothing written for it again: no record, no saved
// games, no banner; the player is told why the save did not happen.
TEST(RemoveGameSet, NothingIsWrittenForASetWhoseBankIsGone) {
  AppFixture app(AppOptions::WithFiles(PlayersFolder));
  const QString bank = QString::fromStdString(app.state().setFilePath);
  const QString record = QString::fromStdString(SetRecordFileName(app.state().setFilePath));
  ASSERT_TRUE(QFile::remove(bank));  // as the other copy does
  QFile::remove(app.dir.filePath(record));
  const auto before = Snapshot(app.dir.path());
  app.parts->history->SpinStarted();
  app.parts->history->SpinSettled();
  app.parts->history->Flush();
  EXPECT_FALSE(app.parts->saves->WriteSavedGame(0, "After the removal"));
  ASSERT_EQ(app.recorder.messages.size(), 1u);
  EXPECT_NE(app.recorder.messages[0].find("no longer there"), std::string::npos) << app.recorder.messages[0];
  EXPECT_TRUE(Gone(before, Snapshot(app.dir.path())).empty());
  EXPECT_EQ(Snapshot(app.dir.path()).size(), before.size()) << "a file was written";
}

}  // namespace
}  // namespace brainspin::testing
