// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files of a game set as the game finds them for its bank, and which of them another bank
// finds as its own too: what File > Remove Game Set may take and what it must leave.
#include "trivia/set_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/temp_dir.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;

// The outcome by file name: "" for a file that goes, else the name of the bank that keeps it.
std::map<std::string, std::string> Outcome(const std::vector<SetFile>& files) {
  std::map<std::string, std::string> outcome;
  for (const SetFile& f : files) {
    outcome[fs::path(f.path).filename().string()] =
        f.sharedWith.empty() ? "" : fs::path(f.sharedWith).filename().string();
  }
  return outcome;
}

class SetFilesTest : public ::testing::Test {
 protected:
  std::string Make(const std::string& path) {
    const fs::path full = fs::path(root_) / path;
    fs::create_directories(full.parent_path());
    std::ofstream(full) << path;
    return full.string();
  }
  testing::TempDir temp_{"setfiles"};
  std::string root_ = temp_.path();
};

// A player's MYGENERAL.QBK beside the bundled GENERAL.QBK: the stem GENERAL is both banks', so
// GENERAL's saved games, banner and sheets stay with GENERAL; MYGENERAL's own bank, record and
// its lock go. Without the box ticked only the bank and the sheets are in question.
TEST_F(SetFilesTest, AStemOfTwoBanksKeepsItsFiles) {
  const std::string bank = Make("game/MYGENERAL.QBK");
  Make("game/GENERAL.QBK");
  for (const char* f : {"GENERAL.SAV", "GENERAL.BAN", "GENERAL.BMP", "GENERALB.BMP", "GENERALA.WAV", "MYGENERAL.record",
                        "MYGENERAL.record.lock", "GENERAL.record"}) {
    Make(std::string("game/") + f);
  }
  const GameDirectory dir(root_ + "/game");
  EXPECT_EQ(Outcome(FilesOfSet(dir, bank, true)), (std::map<std::string, std::string>{
                                                      {"MYGENERAL.QBK", ""},
                                                      {"GENERAL.BMP", "GENERAL.QBK"},
                                                      {"GENERALB.BMP", "GENERAL.QBK"},
                                                      {"GENERALA.WAV", "GENERAL.QBK"},
                                                      {"GENERAL.SAV", "GENERAL.QBK"},
                                                      {"GENERAL.BAN", "GENERAL.QBK"},
                                                      {"MYGENERAL.record", ""},
                                                      {"MYGENERAL.record.lock", ""},
                                                  }));
  EXPECT_EQ(Outcome(FilesOfSet(dir, bank, false)), (std::map<std::string, std::string>{
                                                       {"MYGENERAL.QBK", ""},
                                                       {"GENERAL.BMP", "GENERAL.QBK"},
                                                       {"GENERALB.BMP", "GENERAL.QBK"},
                                                       {"GENERALA.WAV", "GENERAL.QBK"},
                                                   }));
  EXPECT_EQ(BanksSharingStem(dir, bank), std::vector<std::string>{root_ + "/game/GENERAL.QBK"});
}

// A Unicode bank is a set's bank as a classic one is: its files are found by its stem, and a
// classic bank of the same name beside it keeps what they share; each has a record of its own.
TEST_F(SetFilesTest, AUnicodeBankBesideAClassicOne) {
  const std::string unicode = Make("game/SPORTSN.QBU");
  const std::string classic = Make("game/SPORTSN.QBK");
  for (const char* f : {"SPORTSN.BMP", "SPORTSN.SAV", "SPORTSN.record", "SPORTSN.QBU.record"}) {
    Make(std::string("game/") + f);
  }
  const GameDirectory dir(root_ + "/game");
  EXPECT_EQ(Outcome(FilesOfSet(dir, unicode, true)), (std::map<std::string, std::string>{
                                                         {"SPORTSN.QBU", ""},
                                                         {"SPORTSN.BMP", "SPORTSN.QBK"},
                                                         {"SPORTSN.SAV", "SPORTSN.QBK"},
                                                         {"SPORTSN.QBU.record", ""},
                                                     }));
  EXPECT_EQ(Outcome(FilesOfSet(dir, classic, true)), (std::map<std::string, std::string>{
                                                         {"SPORTSN.QBK", ""},
                                                         {"SPORTSN.BMP", "SPORTSN.QBU"},
                                                         {"SPORTSN.SAV", "SPORTSN.QBU"},
                                                         {"SPORTSN.record", ""},
                                                     }));
  EXPECT_EQ(BanksSharingStem(dir, unicode), std::vector<std::string>{classic});
  fs::remove(classic);
  EXPECT_EQ(Outcome(FilesOfSet(dir, unicode, true)), (std::map<std::string, std::string>{
                                                         {"SPORTSN.QBU", ""},
                                                         {"SPORTSN.BMP", ""},
                                                         {"SPORTSN.SAV", ""},
                                                         {"SPORTSN.QBU.record", ""},
                                                     }));
}

// Two banks whose stems differ only in case: where a file is there in both spellings, each bank
// has its own; a file in one spelling alone is found by both (names match in any case) and stays.
TEST_F(SetFilesTest, StemsThatDifferInCaseKeepEachOthersFiles) {
  const std::string lower = Make("game/caseset.qbk");
  Make("game/CASESET.QBK");
  for (const char* f :
       {"caseset.bmp", "CASESET.BMP", "CASESETB.BMP", "CASESET.SAV", "caseset.ban", "CASESET.BAN", "caseset.record"}) {
    Make(std::string("game/") + f);
  }
  const GameDirectory dir(root_ + "/game");
  EXPECT_EQ(Outcome(FilesOfSet(dir, lower, true)), (std::map<std::string, std::string>{
                                                       {"caseset.qbk", ""},
                                                       {"caseset.bmp", ""},
                                                       {"CASESETB.BMP", "CASESET.QBK"},
                                                       {"CASESET.SAV", "CASESET.QBK"},
                                                       {"caseset.ban", ""},
                                                       {"caseset.record", "CASESET.QBK"},
                                                   }));
}

// Installed, over the search path: a set of the player's own directory shares a stem with a
// bundled one, or hides a bundled bank of its name; a file of the system's directories is never
// the player's to remove, and a hidden bank still keeps what it would find.
TEST_F(SetFilesTest, TheSearchPathsBanksKeepTheirFiles) {
  const std::string user = root_ + "/home/brainspin";
  const std::string system = root_ + "/usr/share/brainspin";
  Make("usr/share/brainspin/GENERAL.QBK");
  Make("usr/share/brainspin/GENERAL.BMP");
  Make("usr/share/brainspin/GENERALB.BMP");
  const std::string mine = Make("home/brainspin/MYGENERAL.QBK");
  const std::string hiding = Make("home/brainspin/general.qbk");
  Make("home/brainspin/GENERAL.SAV");
  Make("home/brainspin/GENERALB.BMP");
  const GameDirectory dir({user, system}, user);
  const std::string bundled = "GENERAL.QBK";
  EXPECT_EQ(Outcome(FilesOfSet(dir, mine, true)), (std::map<std::string, std::string>{
                                                      {"MYGENERAL.QBK", ""},
                                                      {"GENERALB.BMP", "general.qbk"},
                                                      {"GENERAL.SAV", "general.qbk"},
                                                  }));
  const auto hidden = Outcome(FilesOfSet(dir, hiding, true));
  EXPECT_EQ(hidden.at("general.qbk"), "");
  EXPECT_NE(hidden.at("GENERAL.SAV"), "") << "the bundled bank, hidden or not, finds it too";
  EXPECT_EQ(hidden.count("GENERAL.BMP"), 0u) << "the system's sheet is not the player's";
  EXPECT_EQ(AllBanks(dir).size(), 3u);
}

}  // namespace
}  // namespace brainspin
