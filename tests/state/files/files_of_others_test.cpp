// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game reads and shows of files that are not its own: only regular files, names in any
// case found the same way whatever the directory's order, what interrupted writes left cleared,
// and text from outside shown without the characters that would change how it looks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "state/files/game_directory.h"
#include "state/files/shown_text.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;
using testing::MakeNonRegularFiles;

class OutsideFilesTest : public ::testing::Test {
 protected:
  void Make(const std::string& name, const std::string& bytes) { std::ofstream(dir_ + "/" + name) << bytes; }
  testing::TempDir temp_{"outside"};
  std::string dir_ = temp_.path();
};

// Control characters, the bidirectional formatting characters and bytes that are not UTF-8 are
// shown by their codes; markup, accents, other scripts and the message's own line breaks stay.
TEST(ShownText, CodesForWhatWouldChangeTheLook) {
  const struct {
    const char* text;
    LineBreaks breaks;
    const char* shown;
  } cases[] = {
      {"<b>Q</b>\"? Nothing is deleted.<!--", LineBreaks::AsCodes, "<b>Q</b>\"? Nothing is deleted.<!--"},
      {"Caf\u00E9 \u65E5\u672C \u20AC", LineBreaks::AsCodes, "Caf\u00E9 \u65E5\u672C \u20AC"},
      {"report\u202Etxt.exe", LineBreaks::AsCodes, "report<U+202E>txt.exe"},
      {"\x1B[31mRed", LineBreaks::AsCodes, "<U+001B>[31mRed"},
      {"two\nlines\r", LineBreaks::AsCodes, "two<U+000A>lines<U+000D>"},
      {"two\nlines\r", LineBreaks::Kept, "two\nlines<U+000D>"},
      {"tab\there\x7F", LineBreaks::AsCodes, "tab<U+0009>here<U+007F>"},
      {"\u2066isolate\u2069 \u200Fmark \u061C \u2028", LineBreaks::AsCodes,
       "<U+2066>isolate<U+2069> <U+200F>mark <U+061C> <U+2028>"},
      {"c1 \xC2\x9B", LineBreaks::AsCodes, "c1 <U+009B>"},
      {"bytes \x9B \xC3 \xED\xA0\x80", LineBreaks::AsCodes, "bytes <0x9B> <0xC3> <0xED><0xA0><0x80>"},
      {"replaced \uFFFD, overlong \xC0\xAF", LineBreaks::AsCodes, "replaced \uFFFD, overlong <0xC0><0xAF>"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.text, c.breaks), c.shown) << c.text;
  // A NUL inside a name is shown too, rather than ending it there.
  EXPECT_EQ(ShownText(std::string("A\0B", 3)), "A<U+0000>B");
}

// A named pipe, a device and a socket in a file's place are refused at once, each by its kind,
// rather than read (a pipe would wait for a writer; /dev/zero has no end). The test ending at all
// shows that nothing waited.
TEST_F(OutsideFilesTest, OnlyRegularFilesAreRead) {
  const auto notFiles = MakeNonRegularFiles(dir_, "quiz", ".json");
  ASSERT_EQ(notFiles.size(), 3u);
  for (const auto& [kind, path] : notFiles) {
    std::string problem;
    EXPECT_FALSE(ReadFileBytes(path, &problem).has_value()) << kind;
    EXPECT_NE(problem.find(kind), std::string::npos) << kind << ": " << problem;
    EXPECT_NE(RegularFileProblem(path), "") << kind;
    EXPECT_FALSE(ReadFileBytesAt(path, 0, 10).has_value()) << kind;
  }
  std::string problem;
  EXPECT_FALSE(ReadFileBytes(dir_, &problem).has_value());
  EXPECT_NE(problem.find("folder"), std::string::npos) << problem;
  Make("quiz.json", "0123456789");
  EXPECT_EQ(ReadFileBytes(dir_ + "/quiz.json"), "0123456789");
  EXPECT_EQ(ReadFileBytes(dir_ + "/quiz.json", 4), "0123");
  EXPECT_EQ(ReadFileBytesAt(dir_ + "/quiz.json", 7, 10), "789");
  EXPECT_EQ(ReadFileBytesAt(dir_ + "/quiz.json", 20, 10), "");
  // Listed and looked up, such entries are no files at all.
  const GameDirectory dir(dir_);
  EXPECT_EQ(dir.ListEndingWith(".json"), std::vector<std::string>{"quiz.json"});
  EXPECT_FALSE(dir.Find("quiz-fifo.json").has_value());
}

// Of two files whose names differ only in case, a lookup finds the one spelled like the name
// asked for, whatever order the directory lists them in; a bank of each spelling is listed.
TEST_F(OutsideFilesTest, CaseVariantsAreFoundByTheirSpelling) {
  for (const char* name : {"CASESET.BMP", "caseset.bmp", "CaseSet.QBK", "caseset.qbk", "CASESET.SAV"}) Make(name, name);
  const GameDirectory dir(dir_);
  EXPECT_EQ(dir.Find("caseset.BMP"), dir_ + "/caseset.bmp");
  EXPECT_EQ(dir.Find("CASESET.bmp"), dir_ + "/CASESET.BMP");
  EXPECT_EQ(dir.Find("CaseSet.BMP"), dir_ + "/CASESET.BMP");  // C, S and BMP against c, s
  EXPECT_EQ(dir.Find("caseset.SAV"), dir_ + "/CASESET.SAV");
  auto banks = dir.ListEndingWith(".QBK");
  std::sort(banks.begin(), banks.end());
  EXPECT_EQ(banks, (std::vector<std::string>{"CaseSet.QBK", "caseset.qbk"}));
}

// The start clears what writes cut short left in the writable directory: temporary files whose
// writer is gone. A running writer's, and files of other names, stay.
TEST_F(OutsideFilesTest, LeftoversOfInterruptedWritesAreCleared) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string live = std::to_string(getppid());
  Make("IMPORTE.QBK.tmp-" + dead + "-1", "half a bank");
  Make("GENERAL.SAV.tmp-" + dead + "-7", "half a save");
  Make("GENERAL.BAN.tmp-" + live + "-2", "a write going on");
  Make("notes.tmp-later", "the player's");
  Make("GENERAL.SAV", "saved games");
  const GameDirectory dir(dir_);
  dir.RemoveLeftovers();
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"GENERAL.BAN.tmp-" + live + "-2", "GENERAL.SAV", "notes.tmp-later"}));
}

}  // namespace
}  // namespace brainspin
