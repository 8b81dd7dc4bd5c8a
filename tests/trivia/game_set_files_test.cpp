// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/bank_bytes.h"
#include "support/recorder.h"
#include "trivia/game_sets.h"

namespace brainspin {
namespace {

using testing::BankHeader;
using testing::BankRecord;
using testing::BankWithCounts;
using testing::TempDir;
using testing::TestGame;

// The stem is the last seven characters before the extension (characters of UTF-8, not bytes), or
// the whole shorter name: the directory never lends characters to it.
TEST(GameSetStem, TakesSevenCharactersOfTheFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/games/GENERAL.QBK", "GENERAL"},
      {"/games/MYGENERAL.QBK", "GENERAL"},
      {"/games/ABC.QBK", "ABC"},
      {"/long/directory/X.qbk", "X"},
      {"SCIENCE.QBK", "SCIENCE"},
      {"/a.b/SIXCHR.QBK", "SIXCHR"},
      {"/g/\xC3\x89T\xC3\x89"
       "2024.QBK",
       "\xC3\x89T\xC3\x89"
       "2024"},  // ÉTÉ2024: seven characters, nine bytes
      {"/g/X\xC3\x89"
       "ABCDEF.QBK",
       "\xC3\x89"
       "ABCDEF"},
  };
  for (const auto& [path, stem] : cases) EXPECT_EQ(GameSetStem(path), stem) << path;
}

// Records what the set looked like when the reels were loaded from its sheets.
class SheetWatcher final : public ReelsPort {
 public:
  explicit SheetWatcher(const GameState& s) : s_(s) {}
  void LoadReels() override { seen.push_back(s_.setBitmapPath + "|" + s_.setBitmapPath2); }
  std::vector<std::string> seen;

 private:
  const GameState& s_;
};

struct FileCase {
  const char* bank;
  std::vector<const char*> companions;
  const char* stem;
  const char* sheet;   // file name of setBitmapPath
  const char* sheet2;  // file name of setBitmapPath2, "" when absent
  std::array<const char*, 8> sounds;
};

// Companion files are found in any letter case; a missing small sheet leaves its path empty; only
// the per-set sounds that exist replace the built-in ones; short names keep their whole stem.
TEST(LoadGameSet, FindsCompanionFiles) {
  const FileCase cases[] = {
      {"GENERAL.QBK",
       {"GENERAL.BMP", "GENERALB.BMP", "GENERALC.WAV"},
       "GENERAL",
       "GENERAL.BMP",
       "GENERALB.BMP",
       {"", "BRNSPINA", "BRNSPINB", "GENERALC", "BRNSPIND", "BRNSPINE", "BRNSPINF", "BRNSPING"}},
      {"general.qbk",
       {"General.bmp", "generalc.wav", "GENERALF.Wav"},
       "general",
       "General.bmp",
       "",
       {"", "BRNSPINA", "BRNSPINB", "generalC", "BRNSPIND", "BRNSPINE", "generalF", "BRNSPING"}},
      {"ABC.QBK",
       {"ABC.BMP", "ABCB.BMP", "ABCA.WAV", "BCA.WAV"},
       "ABC",
       "ABC.BMP",
       "ABCB.BMP",
       {"", "ABCA", "BRNSPINB", "BRNSPINC", "BRNSPIND", "BRNSPINE", "BRNSPINF", "BRNSPING"}},
      {"NOSHEET.QBK",
       {},
       "NOSHEET",
       "NOSHEET.BMP",
       "",
       {"", "BRNSPINA", "BRNSPINB", "BRNSPINC", "BRNSPIND", "BRNSPINE", "BRNSPINF", "BRNSPING"}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.bank);
    TempDir dir;
    dir.Write(c.bank, BankWithCounts("Files", {1, 1, 1, 1, 1, 1}));
    for (const char* name : c.companions) dir.Write(name, "x");
    TestGame t;
    SheetWatcher watcher(t.s);
    t.game.ports.reels = &watcher;
    const GameDirectory games(dir.path());
    FindGameSets(t.s, games);
    ChooseGameSet(t.game, games, 0);
    EXPECT_EQ(t.s.setStem, c.stem);
    EXPECT_EQ(t.s.setBitmapPath, dir.path() + "/" + c.sheet);
    const std::string sheet2 = *c.sheet2 ? dir.path() + "/" + c.sheet2 : "";
    EXPECT_EQ(t.s.setBitmapPath2, sheet2);
    // The reels load their pictures from the paths this set has just been given.
    EXPECT_EQ(watcher.seen, std::vector<std::string>{t.s.setBitmapPath + "|" + sheet2});
    for (size_t row = 1; row <= 7; ++row) EXPECT_EQ(t.s.soundName[row], c.sounds[row]) << row;
  }
}

// The set's own banner file replaces the welcome text.
TEST(LoadGameSet, TakesTheBannerFileOfTheSet) {
  TempDir dir;
  dir.Write("BANNERS.QBK", BankWithCounts("Banners", {1, 0, 0, 0, 0, 0}));
  dir.Write("banners.ban", "Our own words");
  TestGame t;
  const GameDirectory games(dir.path());
  FindGameSets(t.s, games);
  ChooseGameSet(t.game, games, 0);
  EXPECT_EQ(t.s.bannerText, "Our own words");
}

// A count field is read by its leading number, a field without digits counting 0.
TEST(ChooseGameSet, ReadsCountFieldsByTheirLeadingNumber) {
  TempDir dir;
  dir.Write("ODDCOUNT.QBK", BankHeader("Odd counts", {"  2", "1x ", "n/a", "  7", "", ""}) +
                                std::string(BankRecord("a")) + BankRecord("b") + BankRecord("c") + BankRecord("d") +
                                BankRecord("e") + BankRecord("f") + BankRecord("g") + BankRecord("h") +
                                BankRecord("i") + BankRecord("j"));
  TestGame t;
  const GameDirectory games(dir.path());
  ASSERT_EQ(FindGameSets(t.s, games).size(), 1U);
  EXPECT_EQ(ChooseGameSet(t.game, games, 0), "Brainspin: Odd counts");
  EXPECT_TRUE(t.recorder.messages.empty());
  EXPECT_EQ(t.s.categoryIndex[1].count, 1);
  EXPECT_EQ(t.s.categoryIndex[2].count, 0);
  EXPECT_EQ(t.s.categoryIndex[3].count, 7);
  EXPECT_EQ(t.s.totalQuestions, 10);
}

struct DamageCase {
  const char* name;
  std::string bytes;
  const char* problem;  // words the message must hold
};

// A damaged bank is named in a message and the game in play goes on untouched.
TEST(ChooseGameSet, RefusesADamagedBank) {
  const std::string header = BankHeader("Damaged", {"  2", "", "", "", "", ""});
  const DamageCase cases[] = {
      {"SHORTHD.QBK", header.substr(0, 200), "shorter than the 288-byte header"},
      // "4x " counts 4, as any count field is read by its leading number.
      {"TRAILNG.QBK", BankHeader("Damaged", {"  2", "4x ", "", "", "", ""}) + BankRecord("a") + BankRecord("b"),
       "counts 6 questions but the file holds only 2"},
      {"NEGATIV.QBK", BankHeader("Damaged", {"-1 ", "", "", "", "", ""}), "negative"},
      {"TOOFEWR.QBK", header + BankRecord("only one"), "counts 2 questions but the file holds only 1"},
      {"PARTREC.QBK", header + BankRecord("one") + BankRecord("two").substr(0, 100), "holds only 1"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string good = dir.Write("AGOODST.QBK", BankWithCounts("A good set", {2, 1, 0, 0, 0, 0}));
    dir.Write(c.name, c.bytes);
    TestGame t;
    const GameDirectory games(dir.path());
    ASSERT_EQ(FindGameSets(t.s, games).size(), 2U);
    ChooseGameSet(t.game, games, 0);
    t.s.credits = 42;
    t.s.questionUsed[1] = 1;
    t.recorder.Clear();
    const GameState before = t.s;
    EXPECT_EQ(ChooseGameSet(t.game, games, 1), "Brainspin: A good set");
    ASSERT_EQ(t.recorder.messages.size(), 1U);
    const std::string& message = t.recorder.messages[0];
    EXPECT_EQ(message.rfind("Game Set Not Loaded|", 0), 0U) << message;
    EXPECT_NE(message.find(c.name), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_NE(message.find("The current game goes on."), std::string::npos) << message;
    EXPECT_EQ(t.recorder.log, std::vector<std::string>{"message Game Set Not Loaded"});
    EXPECT_EQ(t.s.setFilePath, good);
    EXPECT_EQ(t.s.setHeader, before.setHeader);
    EXPECT_EQ(t.s.setStem, "AGOODST");
    EXPECT_EQ(t.s.totalQuestions, 3);
    EXPECT_EQ(t.s.questionUsed, before.questionUsed);
    EXPECT_EQ(t.s.credits, 42);
    EXPECT_EQ(t.s.bannerText, before.bannerText);
    // LoadGameSet on the damaged path refuses the same way.
    t.s.setFilePath = dir.path() + "/" + c.name;
    EXPECT_FALSE(LoadGameSet(t.game, games));
    EXPECT_EQ(t.s.setHeader, before.setHeader);
    EXPECT_EQ(t.s.questionUsed, before.questionUsed);
  }
}

// At start-up no game goes on yet: a damaged bank listed first says the game opens on the next.
TEST(ChooseFirstLoadableGameSet, TheStartUpMessageSaysWhatFollows) {
  TempDir dir;
  dir.Write("AAAAAAA.QBK", std::string(100, ' '));
  const std::string good = dir.Write("BGOODST.QBK", BankWithCounts("B good set", {2, 1, 0, 0, 0, 0}));
  TestGame t;
  const GameDirectory games(dir.path());
  ASSERT_EQ(FindGameSets(t.s, games).size(), 2U);
  ChooseFirstLoadableGameSet(t.game, games);
  EXPECT_EQ(t.s.setFilePath, good);
  ASSERT_EQ(t.recorder.messages.size(), 1U);
  EXPECT_NE(t.recorder.messages[0].find("The game opens on the next set that can be loaded"), std::string::npos)
      << t.recorder.messages[0];
  EXPECT_EQ(t.recorder.messages[0].find("goes on"), std::string::npos) << t.recorder.messages[0];
}

// File > New Game lists titles as people read them: "\xC9mile\x92s Caf\xE9" among the E's, not after z.
TEST(FindGameSets, TitlesInReadingOrder) {
  TempDir dir;
  dir.Write("ZZZZZZZ.QBK", BankWithCounts("zeta set", {1, 0, 0, 0, 0, 0}));
  dir.Write("EEEEEEE.QBK", BankWithCounts("\xC9mile\x92s Caf\xE9", {1, 0, 0, 0, 0, 0}));
  dir.Write("DDDDDDD.QBK", BankWithCounts("Dune", {1, 0, 0, 0, 0, 0}));
  dir.Write("FFFFFFF.QBK", BankWithCounts("fable", {1, 0, 0, 0, 0, 0}));
  TestGame t;
  EXPECT_EQ(FindGameSets(t.s, GameDirectory(dir.path())),
            (std::vector<std::string>{"Dune", "\xC3\x89mile\xE2\x80\x99s Caf\xC3\xA9", "fable", "zeta set"}));
}

}  // namespace
}  // namespace brainspin
