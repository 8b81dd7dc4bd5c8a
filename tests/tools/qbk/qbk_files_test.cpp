// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-qbk and the files that are not its own: only regular files read, no file another set
// finds as its own replaced without --force, and what it prints of its input shown safely on a
// terminal.
#include <gtest/gtest.h>

#include <filesystem>

#include "qbk_fixture.h"
#include "support/non_regular_files.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::kCsvHeader;
using testing::kSetText;
using testing::Qbk;
using testing::TempDir;

// A named pipe, a device or a socket where a command expects a quiz, a source file, a bank or a
// picture: each command refuses it at once, by its kind, and writes nothing.
TEST(QbkFiles, OnlyRegularFilesAreRead) {
  TempDir dir;
  dir.Write("src/questions.csv", std::string(kCsvHeader) + "1,Is it?,True,,,\n");
  const fs::path root = dir.path();
  const auto pictures = testing::MakeNonRegularFiles(root, "wild", ".png");
  const auto quizzes = testing::MakeNonRegularFiles(root, "quiz", ".gift");
  const auto banks = testing::MakeNonRegularFiles(root, "BANK", ".QBK");
  ASSERT_EQ(pictures.size() + quizzes.size() + banks.size(), 9u);
  for (size_t k = 0; k < 3; ++k) {
    const std::string kind = quizzes[k].kind;
    const std::vector<std::vector<std::string>> commands = {
        {"import", "--from", "gift", quizzes[k].path, "-o", (root / "out").string()},
        {"check", banks[k].path},
        {"dump", banks[k].path, "-o", (root / "out").string()},
        {"sheet", "--symbols", pictures[k].path, pictures[k].path, pictures[k].path, pictures[k].path, pictures[k].path,
         pictures[k].path, pictures[k].path, "-o", (root / "out").string()},
    };
    for (const auto& command : commands) {
      const testing::QbkRun run = Qbk(command);
      EXPECT_EQ(run.status, 1) << command[0] << " " << kind;
      EXPECT_NE((run.out + run.err).find(kind == "socket" && command[0] == "check" ? "socket" : kind),
                std::string::npos)
          << command[0] << " " << kind << ": " << run.out << run.err;
      EXPECT_FALSE(fs::exists(root / "out")) << command[0] << " " << kind;
    }
  }
  ASSERT_TRUE(testing::MakeFifo((root / "src/set.txt").string()));
  const testing::QbkRun build = Qbk({"build", (root / "src").string(), "-o", (root / "SRCSETS.QBK").string()});
  EXPECT_EQ(build.status, 1);
  EXPECT_NE(build.err.find("named pipe"), std::string::npos) << build.err;
  EXPECT_FALSE(fs::exists(root / "SRCSETS.QBK"));
}

// MYGENERAL.QBK built beside GENERAL.QBK shares its stem: its sheets would replace GENERAL's, so
// build refuses them without --force and writes nothing at all; with --force it writes. Without
// sheets of its own it only warns that the sets share their files.
TEST(QbkFiles, BuildReplacesNoSheetOfAnotherSet) {
  TempDir dir;
  dir.Write("src/set.txt", kSetText);
  dir.Write("src/questions.csv", std::string(kCsvHeader) + "1,Is it?,True,,,\n");
  dir.Write("game/GENERAL.QBK", "the bundled bank");
  dir.Write("game/GENERAL.BMP", "the bundled sheet");
  dir.Write("game/GENERALB.BMP", "the bundled small sheet");
  const std::string bank = dir.path() + "/game/MYGENERAL.QBK";
  const testing::QbkRun shared = Qbk({"build", dir.path() + "/src", "-o", bank});
  EXPECT_EQ(shared.status, 0) << shared.err;
  EXPECT_NE(shared.err.find("warning: GENERAL.QBK beside MYGENERAL.QBK has the stem GENERAL"), std::string::npos)
      << shared.err;
  fs::remove(bank);

  const std::string sheet = Bytes(std::string(BRAINSPIN_TEST_GAME_DIR) + "/GENERAL.BMP");
  dir.Write("src/symbols.bmp", sheet);
  const testing::QbkRun refused = Qbk({"build", dir.path() + "/src", "-o", bank});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(bank));
  EXPECT_EQ(Bytes(dir.path() + "/game/GENERAL.BMP"), "the bundled sheet");
  EXPECT_EQ(Bytes(dir.path() + "/game/GENERALB.BMP"), "the bundled small sheet");

  const testing::QbkRun forced = Qbk({"build", dir.path() + "/src", "-o", bank, "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(Bytes(dir.path() + "/game/GENERAL.BMP"), sheet);
  // A bank of a stem of its own is built beside them with no word.
  const testing::QbkRun alone = Qbk({"build", dir.path() + "/src", "-o", dir.path() + "/game/OWNSETS.QBK"});
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.err, "");
}

// What the tool prints quotes its input: an ESC in a category and a U+202E in a question reach the
// terminal by their codes, every line of the report still whole.
TEST(QbkFiles, ControlCharactersArePrintedByTheirCodes) {
  TempDir dir;
  dir.Write("red.gift", "$CATEGORY: \x1B[31mRed\n\n::A:: Is red a colour? {T}\n");
  dir.Write("quiz.gift",
            "::A:: Is red a colour? {T}\n\n"
            "::B:: Is \u202Ethis reversed? {T}\n\n"
            "::C:: Is \x1B]0;owned\x07 a title? {T}\n");
  std::string all;
  for (const char* quiz : {"red.gift", "quiz.gift"}) {
    const testing::QbkRun run = Qbk({"import", "--from", "gift", dir.path() + "/" + quiz, "-o", dir.path() + "/out"});
    all += run.out + run.err;
  }
  EXPECT_EQ(all.find('\x1B'), std::string::npos) << all;
  EXPECT_EQ(all.find("\u202E"), std::string::npos) << all;
  EXPECT_EQ(all.find('\x07'), std::string::npos) << all;
  EXPECT_NE(all.find("<U+001B>[31mRed"), std::string::npos) << all;
  EXPECT_NE(all.find("<U+202E>"), std::string::npos) << all;
  // A bank's own bytes, as check prints its title.
  dir.Write("src/set.txt", kSetText);
  dir.Write("src/questions.csv", std::string(kCsvHeader) + "1,Is it?,True,,,\n");
  ASSERT_EQ(Qbk({"build", dir.path() + "/src", "-o", dir.path() + "/TESTSET.QBK"}).status, 0);
  std::string bank = Bytes(dir.path() + "/TESTSET.QBK");
  bank.replace(0, 6, "\x1B[2J\x00X", 6);
  dir.Write("TESTSET.QBK", bank);
  const testing::QbkRun check = Qbk({"check", dir.path() + "/TESTSET.QBK"});
  EXPECT_NE(check.out.find("title: \"<U+001B>[2J<U+0000>X"), std::string::npos) << check.out;
}

}  // namespace
}  // namespace brainspin
