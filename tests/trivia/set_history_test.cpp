// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/set_history.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/spin_cycle.h"
#include "round_fakes.h"
#include "state/files/fixed_field.h"
#include "state/rules/money_rules.h"
#include "support/temp_dir.h"
#include "trivia/bank_format.h"

namespace brainspin::testing {
namespace {

namespace fs = std::filesystem;
using Bank = std::array<std::vector<TestQuestion>, kCategoryCount>;

Bank ThreeEach() {
  Bank bank;
  for (size_t c = 0; c < bank.size(); ++c) {
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(c * 10 + static_cast<size_t>(i));
      bank[c].push_back({"Question " + n + "?", "Right " + n, "Wrong " + n, "Other " + n, "Else " + n});
    }
  }
  return bank;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Draws round and round a short list that reaches every question of a category within a few tries.
class CyclingRandom final : public RandomSource {
 public:
  void Reseed() override {}
  double Next() override { return kValues[next_++ % kValues.size()]; }

 private:
  static constexpr std::array<double, 5> kValues{0.1, 0.5, 0.9, 0.3, 0.7};
  size_t next_ = 0;
};

// A game of Slot and Trivia on a bank of three questions a category, with its record kept in the
// bank's directory. Spins are driven through the real rules: the history hears what they do.
struct HistoryRig {
  explicit HistoryRig(const Bank& b = ThreeEach()) : bank(b), directory(bank.dir()) {
    t.game.ports.random = &random;
    Install();
  }
  void Install() {
    history = std::make_unique<SetHistory>(t.game, directory, 0);
    t.game.ports.history = history.get();
    bank.Load(t.s);
    history->GameSetApplied();
  }
  // Stakes `stake` and settles the spin as the rules do: a loss, or a win asked on row `row`
  // (1 to 6) and answered right or wrong.
  void Loss(float stake) {
    Stake(t.s, stake);
    t.s.lastWager = t.s.wager;
    history->SpinStarted();
    t.s.wager = 0;
    history->SpinSettled();
  }
  void Win(float stake, int16_t row, bool answerRight) {
    Stake(t.s, stake);
    t.s.lastWager = t.s.wager;
    history->SpinStarted();
    t.s.winRow = row;
    t.s.winMultiplier = 5;
    ASSERT_TRUE(round.AskQuestion(static_cast<int16_t>(row - 1)));
    const std::string right = Trim(ReadField(t.s.currentQuestion, brainspin::bank::kAnswerA));
    for (int16_t i = 0; i < 4; ++i) {
      if ((Trim(panel.view.answers[static_cast<size_t>(i)]) == right) == answerRight) {
        round.AnswerQuestion(i);
        break;
      }
    }
    round.CloseQuestionPanel();
  }
  std::string RecordPath() const { return bank.dir() + "/TESTSET.record"; }

  TestGame t{GameMode::SlotAndTrivia};
  CyclingRandom random;
  TestBank bank;
  GameDirectory directory;
  FakePanel panel{t.recorder};
  FakeLamp lamp{t.recorder, t.clock};
  QuestionRound round{t.game, panel, lamp};
  std::unique_ptr<SetHistory> history;
};

TEST(SetRecordFile, RoundTripsEveryFigure) {
  SetRecord record;
  record.figures = {1234, 5678.25, 4321.5, 1000, 250, 2, {5, 0, 3, 0, 0, 9}, {4, 0, 3, 0, 0, 1}};
  record.order[0] = {0x9f0c2a61d3b7e845ULL, 52, {0, 4, 51}};
  record.order[3] = {1, 3, {}};
  record.order[5] = {2, 999, {998}};  // a category as large as a bank holds, its last question asked
  std::string why;
  const auto back = DecodeSetRecord(EncodeSetRecord(record), why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(*back, record);
  EXPECT_NE(EncodeSetRecord(record).find("category 1 asked 5 right 4\n"), std::string::npos);
  // Written elsewhere with Windows line ends, it reads the same.
  std::string crlf;
  for (const char c : EncodeSetRecord(record)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ASSERT_TRUE(DecodeSetRecord(crlf, why).has_value()) << why;
  // Rewritten in place over a longer record, it ends in spaces.
  ASSERT_TRUE(DecodeSetRecord(EncodeSetRecord(record) + std::string(40, ' '), why).has_value()) << why;
  // Harmless edits read the same: a byte-order mark, tabs between words, blanks at line ends.
  const std::string encoded = EncodeSetRecord(record);
  const size_t firstLine = encoded.find('\n');
  std::string edited = "\xEF\xBB\xBF" + encoded.substr(0, firstLine) + " \t\n";
  for (const char c : encoded.substr(firstLine + 1)) {
    edited += c == '\n' ? std::string(" \t\n") : c == ' ' ? "\t" : std::string(1, c);
  }
  const auto again = DecodeSetRecord(edited, why);
  ASSERT_TRUE(again.has_value()) << why;
  EXPECT_EQ(*again, record);
}

TEST(SetRecordFile, DamageIsNamedWithItsLine) {
  const std::string head = std::string(kSetRecordMagic) + "\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "the file is empty"},
      {"Brainspin saved game\n", "line 1: not a Brainspin set record"},
      {head + "spins -3\n", "line 2: \"spins\" needs one whole number"},
      {head + "spins 12 13\n", "line 2: \"spins\" needs one whole number"},
      {head + "staked lots\n", "line 2: \"staked\" needs one amount"},
      {head + "paid -1.00\n", "line 2: \"paid\" needs one amount"},
      {head + "paid 1e300\n", "line 2: \"paid\" needs one amount"},
      {head + "staked \v-00\n", "line 2: \"staked\" needs one amount"},  // found by fuzzing
      {head + "category 2 asked 3 right 4\n", "line 2: a category line"},
      {head + "category 7 asked 3 right 1\n", "line 2: a category line"},
      {head + "order 1 00000000000000zz 3\n", "line 2: the fingerprint"},
      {head + "order 1 0000000000000001 3 0 3\n", "line 2: a question's place"},
      {head + "order 1 0000000000000001 3 2 1\n", "line 2: the places are not in ascending order"},
      {head + "order 1 0000000000000001 1000\n", "line 2: an order line"},
      {head + "spins 1\nspins 2\n", "line 3: \"spins\" is given twice"},
      {head + "order 2 0000000000000001 5 4\norder 02 0000000000000001 3\n", "line 3: \"order 2\" is given twice"},
      {"Brainspin set record x\n", "line 1: not a Brainspin set record"},
      {head + "spins\r\rB\r\r\n", "line 2: a line holds a control character"},  // found by fuzzing
      {head + "jackpot \x7F\n", "line 2: a line holds a control character"},
  };
  for (const auto& [text, expected] : cases) {
    std::string why;
    EXPECT_FALSE(DecodeSetRecord(text, why).has_value()) << text;
    EXPECT_EQ(why.rfind(expected, 0), 0u) << text << " gave: " << why;
  }
}

// The check line tells a record cut short or edited from a whole one; a record from before it had
// one still reads.
TEST(SetRecordFile, CheckLineTellsCutAndEditedRecords) {
  SetRecord record;
  record.figures.spins = 1000;
  record.figures.staked = 1500;
  record.order[2] = {7, 40, {3, 9}};
  const std::string whole = EncodeSetRecord(record);
  const size_t checkAt = whole.rfind("check ");
  ASSERT_NE(checkAt, std::string::npos);
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = whole;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {whole.substr(0, checkAt), "the file ends before its check line"},
      {whole.substr(0, whole.find("order 3")), "the file ends before its check line"},
      {edited("spins 1000", "spins 9000"), "line 21: the check figure does not match"},
      {edited("40 3 9", "40 3"), "line 21: the check figure does not match"},
      {whole + "spins 1\n", "line 22: text follows the check line"},
      {whole.substr(0, checkAt) + "check 12\n", "line 21: the check line needs 16 hex digits"},
  };
  for (const auto& [text, expected] : cases) {
    std::string why;
    EXPECT_FALSE(DecodeSetRecord(text, why).has_value()) << text;
    EXPECT_EQ(why.rfind(expected, 0), 0u) << text << " gave: " << why;
  }
  std::string why;
  std::string older = whole.substr(0, checkAt);
  older.replace(0, std::string(kSetRecordMagic).size(), kSetRecordMagicUnchecked);
  const auto read = DecodeSetRecord(older, why);
  ASSERT_TRUE(read.has_value()) << why;
  EXPECT_EQ(*read, record);
  // An older record has no check line: one there is damage, never a later version's line.
  EXPECT_FALSE(DecodeSetRecord(older + whole.substr(checkAt), why).has_value());
}

// The two columns follow the money: stakes, what came back (the stake of a win included), the
// largest win, borrowing, and the questions asked and answered right by category.
TEST(SetHistory, FiguresFollowTheSpins) {
  HistoryRig rig;
  rig.t.s.credits = 500;
  rig.Loss(10);
  rig.Win(10, 2, true);  // pays 10 x 5 through PayWin
  rig.Win(5, 2, false);
  Borrow(rig.t.game, 4);  // $50
  // The last symbol collected by a right answer pays the pool as well.
  for (size_t k = 1; k <= 6; ++k) rig.t.s.collected[k] = k == 3 ? 0 : 1;
  rig.t.s.bonusPool = 100;
  rig.Win(10, 3, true);
  // A loss after the largest win leaves it the largest.
  rig.Loss(5);
  const PlayFigures& f = rig.history->ThisGame();
  EXPECT_EQ(f.spins, 5);
  EXPECT_EQ(f.bonusPools, 1);
  EXPECT_DOUBLE_EQ(f.bonusPaid, 101);  // the pool with its share of the stake that won it
  EXPECT_DOUBLE_EQ(f.staked, 40);
  EXPECT_DOUBLE_EQ(f.paid, static_cast<double>(rig.t.s.credits) - 50 - (500 - 40));
  EXPECT_GT(f.paid, 0);
  EXPECT_DOUBLE_EQ(f.largestWin, f.paid - 50);  // the win with the pool, not the first win's 50
  EXPECT_DOUBLE_EQ(f.borrowed, 50);
  EXPECT_EQ(f.asked, (std::array<int64_t, 6>{0, 2, 1, 0, 0, 0}));
  EXPECT_EQ(f.right, (std::array<int64_t, 6>{0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(rig.history->AllGames(), f);
  // The file holds them already, before any flush at the end.
  std::string why;
  const auto onDisk = DecodeSetRecord(FileText(rig.RecordPath()), why);
  ASSERT_TRUE(onDisk.has_value()) << why;
  EXPECT_EQ(onDisk->figures, f);
}

// Restarted, the game keeps the all-games column and the questions asked, and "this game" starts
// at nothing; a loaded game starts "this game" again too.
TEST(SetHistory, AllGamesAndQuestionOrderOutlastTheRun) {
  HistoryRig rig;
  rig.t.s.credits = 500;
  rig.Win(10, 1, true);
  rig.Win(10, 1, false);
  const PlayFigures before = rig.history->AllGames();
  std::vector<int16_t> asked(rig.t.s.questionUsed.begin(), rig.t.s.questionUsed.begin() + 3);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), 1), 2);

  rig.t.s.questionUsed.assign(rig.t.s.questionUsed.size(), 0);
  rig.Install();  // a new run: a fresh history reads the file
  EXPECT_EQ(rig.history->AllGames(), before);
  EXPECT_EQ(rig.history->ThisGame(), PlayFigures{});
  EXPECT_EQ(std::vector<int16_t>(rig.t.s.questionUsed.begin(), rig.t.s.questionUsed.begin() + 3), asked);
  // The third question of the category is the one left; then the category starts afresh.
  rig.Win(10, 1, true);
  EXPECT_EQ(std::count(rig.t.s.questionUsed.begin(), rig.t.s.questionUsed.begin() + 3, 1), 3);
  rig.Win(10, 1, true);
  EXPECT_EQ(std::count(rig.t.s.questionUsed.begin(), rig.t.s.questionUsed.begin() + 3, 1), 1);

  rig.history->GameLoaded();
  EXPECT_EQ(rig.history->ThisGame(), PlayFigures{});
  EXPECT_EQ(rig.history->AllGames().spins, 4);
}

// A category whose questions changed starts its order afresh; the others keep theirs.
TEST(SetHistory, ChangedCategoryStartsAFreshOrder) {
  std::string record;
  std::string dir;
  {
    HistoryRig rig;
    rig.t.s.credits = 500;
    rig.Win(10, 1, true);
    rig.Win(10, 2, true);
    record = FileText(rig.RecordPath());
  }
  Bank changed = ThreeEach();
  changed[0][1].question = "A question put in its place?";
  TestBank other(changed);
  std::ofstream(other.dir() + "/TESTSET.record", std::ios::binary) << record;
  TestGame t{GameMode::SlotAndTrivia};
  GameDirectory directory(other.dir());
  SetHistory history(t.game, directory);
  other.Load(t.s);
  history.GameSetApplied();
  EXPECT_EQ(std::count(t.s.questionUsed.begin(), t.s.questionUsed.begin() + 3, 1), 0);
  EXPECT_EQ(std::count(t.s.questionUsed.begin() + 3, t.s.questionUsed.begin() + 6, 1), 1);
  EXPECT_EQ(history.AllGames().spins, 2);
}

// A damaged record is moved aside, told, and then replaced by a fresh one; a second damage is kept
// beside the first, never over it; a link is moved as a link, its target untouched; a file too
// large to be a record is not read whole.
TEST(SetHistory, DamagedRecordIsMovedAsideAndKept) {
  HistoryRig rig;
  const std::string dir = rig.bank.dir();
  std::ofstream(rig.RecordPath(), std::ios::binary) << "Brainspin set record 1\nspins many\n";
  rig.t.recorder.messages.clear();
  rig.history->GameSetApplied();
  ASSERT_EQ(rig.t.recorder.messages.size(), 1u);
  EXPECT_NE(rig.t.recorder.messages[0].find("line 2"), std::string::npos) << rig.t.recorder.messages[0];
  EXPECT_EQ(FileText(rig.RecordPath() + ".damaged"), "Brainspin set record 1\nspins many\n");
  EXPECT_EQ(rig.history->AllGames(), PlayFigures{});
  rig.t.s.credits = 100;
  rig.Loss(5);
  std::string why;
  EXPECT_TRUE(DecodeSetRecord(FileText(rig.RecordPath()), why).has_value()) << why;

  rig.history.reset();  // the run ends, its record written; then the file is damaged again
  std::ofstream(rig.RecordPath(), std::ios::binary) << "still bad";
  rig.Install();
  ASSERT_EQ(rig.t.recorder.messages.size(), 2u);
  EXPECT_NE(rig.t.recorder.messages[1].find("TESTSET.record.damaged-2"), std::string::npos);
  EXPECT_EQ(FileText(rig.RecordPath() + ".damaged"), "Brainspin set record 1\nspins many\n");
  EXPECT_EQ(FileText(rig.RecordPath() + ".damaged-2"), "still bad");

  const std::string target = dir + "/elsewhere.txt";
  std::ofstream(target, std::ios::binary) << "the player's own notes";
  rig.history.reset();
  fs::remove(rig.RecordPath());
  fs::create_symlink(target, rig.RecordPath());
  rig.Install();
  rig.Loss(5);
  EXPECT_EQ(FileText(target), "the player's own notes");
  EXPECT_TRUE(fs::is_symlink(rig.RecordPath() + ".damaged-3"));
  EXPECT_TRUE(DecodeSetRecord(FileText(rig.RecordPath()), why).has_value()) << why;

  rig.history.reset();
  {
    std::ofstream huge(rig.RecordPath(), std::ios::binary);
    huge << "Brainspin set record 1\n" << std::string(kMostSetRecordBytes, ' ');
  }
  rig.t.recorder.messages.clear();
  rig.Install();
  ASSERT_EQ(rig.t.recorder.messages.size(), 1u);
  EXPECT_NE(rig.t.recorder.messages[0].find("larger than any record"), std::string::npos);
  EXPECT_TRUE(fs::exists(rig.RecordPath() + ".damaged-4"));
}

// A later version's lines are kept and written back with the rest, so its figures outlast a run of
// this version; a record of a version this one cannot read is not damage: it is told once, left
// byte for byte as it was, and nothing of this game is written over it.
TEST(SetHistory, LaterVersionsLinesAreKeptAndTheirRecordsLeftAlone) {
  HistoryRig rig;
  SetRecord later;
  later.figures.spins = 40;
  later.laterLines = {"jackpot 3", "streak 2 of 9", "jackpot 4"};
  // Written by hand the way an editor might, tabs and all: its words are what is kept.
  std::string text = EncodeSetRecord(later);
  text.replace(text.find("streak 2 of 9"), 13, "streak\t2   of 9");
  std::string why;
  const std::optional<SetRecord> read = DecodeSetRecord(text, why);
  ASSERT_TRUE(read.has_value()) << why;
  EXPECT_EQ(read->laterLines, later.laterLines);
  std::ofstream(rig.RecordPath(), std::ios::binary) << text;
  rig.t.recorder.messages.clear();
  rig.history->GameSetApplied();
  rig.t.s.credits = 100;
  rig.Loss(5);
  rig.history.reset();
  EXPECT_TRUE(rig.t.recorder.messages.empty()) << rig.t.recorder.messages.front();
  const std::optional<SetRecord> written = DecodeSetRecord(FileText(rig.RecordPath()), why);
  ASSERT_TRUE(written.has_value()) << why;
  EXPECT_EQ(written->figures.spins, 41);
  EXPECT_EQ(written->laterLines, later.laterLines);

  const std::string newer = "Brainspin set record 3\nspins 12 in a form of its own\ncheck 0\n";
  std::ofstream(rig.RecordPath(), std::ios::binary) << newer;
  rig.Install();
  ASSERT_EQ(rig.t.recorder.messages.size(), 1u);
  EXPECT_NE(rig.t.recorder.messages[0].find("later version of Brainspin"), std::string::npos)
      << rig.t.recorder.messages[0];
  rig.Loss(5);
  rig.Loss(5);
  rig.history.reset();
  EXPECT_EQ(FileText(rig.RecordPath()), newer);
  EXPECT_FALSE(fs::exists(rig.RecordPath() + ".damaged"));
  EXPECT_EQ(rig.t.recorder.messages.size(), 1u);
}

// A damaged record that cannot be moved aside (here every name for it is taken) is left exactly as
// it is: the game plays on, says so, and writes nothing over it.
TEST(SetHistory, DamagedRecordThatCannotBeMovedIsLeftAlone) {
  HistoryRig rig;
  std::ofstream(rig.RecordPath() + ".damaged", std::ios::binary) << "taken";
  for (int n = 2; n <= 99; ++n) std::ofstream(rig.RecordPath() + ".damaged-" + std::to_string(n)) << "taken";
  std::ofstream(rig.RecordPath(), std::ios::binary) << "spins 1000 and more, by hand";
  rig.t.recorder.messages.clear();
  rig.history->GameSetApplied();
  ASSERT_EQ(rig.t.recorder.messages.size(), 1u);
  EXPECT_NE(rig.t.recorder.messages[0].find("could not be moved aside"), std::string::npos)
      << rig.t.recorder.messages[0];
  rig.t.s.credits = 100;
  rig.Loss(5);
  rig.Loss(5);
  rig.history.reset();  // the last write of a run
  EXPECT_EQ(FileText(rig.RecordPath()), "spins 1000 and more, by hand");
  EXPECT_EQ(FileText(rig.RecordPath() + ".damaged"), "taken");
}

// A record that cannot be written is told once a run; the figures still count.
TEST(SetHistory, UnwritableRecordIsToldOnce) {
  HistoryRig rig;
  fs::create_directory(rig.RecordPath());  // a directory where the file should be
  rig.t.recorder.messages.clear();
  rig.t.s.credits = 100;
  rig.Loss(5);
  rig.Loss(5);
  ASSERT_EQ(rig.t.recorder.messages.size(), 1u);
  // Titled by what it is about, not by the window that shows the figures.
  EXPECT_EQ(rig.t.recorder.messages[0].rfind("Record of All Games|", 0), 0u) << rig.t.recorder.messages[0];
  EXPECT_EQ(rig.history->AllGames().spins, 2);
}

// Counts that have reached the largest a record holds stay there: the record still reads at the
// next start rather than holding a number wrapped round to a negative one.
TEST(SetHistory, CountsStopAtTheLargestARecordHolds) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  HistoryRig rig;
  SetRecord full;
  full.figures.spins = kMost;
  full.figures.bonusPools = kMost;
  full.figures.asked[1] = kMost;
  full.figures.right[1] = kMost;
  std::ofstream(rig.RecordPath(), std::ios::binary) << EncodeSetRecord(full);
  rig.Install();
  rig.t.s.credits = 500;
  rig.Win(5, 2, true);
  rig.history->BonusPoolWon();
  const PlayFigures& all = rig.history->AllGames();
  EXPECT_EQ(all.spins, kMost);
  EXPECT_EQ(all.bonusPools, kMost);
  EXPECT_EQ(all.asked[1], kMost);
  EXPECT_EQ(all.right[1], kMost);
  EXPECT_EQ(rig.history->ThisGame().spins, 1);
  rig.Loss(5);
  std::string why;
  const auto onDisk = DecodeSetRecord(FileText(rig.RecordPath()), why);
  ASSERT_TRUE(onDisk.has_value()) << why;
  EXPECT_EQ(onDisk->figures.spins, kMost);
  EXPECT_EQ(onDisk->figures.asked[1], kMost);
}

// Two copies of the game playing one set at once share its order of questions: what either has
// asked of a category, neither asks again until the category starts afresh.
TEST(SetHistory, TwoCopiesShareTheQuestionsAsked) {
  HistoryRig rig;
  rig.t.s.credits = 500;
  TestGame other{GameMode::SlotAndTrivia};
  rig.bank.Load(other.s);
  SetHistory otherHistory(other.game, rig.directory, 0);
  other.game.ports.history = &otherHistory;
  otherHistory.GameSetApplied();
  const auto firstCategory = [](const GameState& s) {
    return std::vector<int16_t>(s.questionUsed.begin(), s.questionUsed.begin() + 3);
  };

  rig.Win(10, 1, true);
  const std::vector<int16_t> mine = firstCategory(rig.t.s);
  ASSERT_EQ(std::count(mine.begin(), mine.end(), 1), 1);
  const auto ours = static_cast<int32_t>(std::find(mine.begin(), mine.end(), 1) - mine.begin());
  // The other copy, which read the record before this one asked, asks another question of it.
  const auto theirs = static_cast<int32_t>(std::find(mine.begin(), mine.end(), 0) - mine.begin());
  other.s.questionUsed[static_cast<size_t>(theirs)] = 1;
  otherHistory.QuestionShown(0, theirs);

  std::string why;
  const auto record = DecodeSetRecord(FileText(rig.RecordPath()), why);
  ASSERT_TRUE(record.has_value()) << why;
  EXPECT_EQ(record->order[0].asked, (std::vector<int32_t>{std::min(ours, theirs), std::max(ours, theirs)}));
  // The next run of this copy takes both as asked.
  rig.history.reset();
  rig.t.s.questionUsed.assign(rig.t.s.questionUsed.size(), 0);
  rig.Install();
  std::vector<int16_t> both(3, 0);
  both[static_cast<size_t>(ours)] = 1;
  both[static_cast<size_t>(theirs)] = 1;
  EXPECT_EQ(firstCategory(rig.t.s), both);
}

// The first write of a fresh install, whose data directory does not exist yet, is made under the
// record's lock like every other: the directory is made first, and the lock file lies in it.
TEST(SetHistory, TheFirstWriteIsLockedToo) {
  TestGame t{GameMode::SlotAndTrivia};
  const TestBank bank(ThreeEach());
  const std::string user = bank.dir() + "/fresh/brainspin";
  const GameDirectory directory({user, bank.dir()}, user);
  SetHistory history(t.game, directory, 0);
  t.game.ports.history = &history;
  bank.Load(t.s);
  history.GameSetApplied();
  ASSERT_FALSE(fs::exists(user));
  t.s.credits = 100;
  Stake(t.s, 5);
  t.s.lastWager = t.s.wager;
  history.SpinStarted();
  t.s.wager = 0;
  history.SpinSettled();
  EXPECT_TRUE(fs::exists(user + "/TESTSET.record"));
  EXPECT_TRUE(fs::exists(user + "/TESTSET.record.lock"));
}

// Two banks whose names end alike share a stem (TESTSET and MYTESTSET), and each keeps a record of
// its own. A record named by the stem, as records once were, goes to the bank it belongs to (the
// one whose categories its fingerprints match) once the stem's own bank is gone.
TEST(SetHistory, EachBankKeepsItsOwnRecord) {
  HistoryRig rig;
  rig.t.s.credits = 100;
  rig.Loss(5);
  Bank other = ThreeEach();
  other[0][0].question = "A question of the other bank?";
  const TestBank otherBank(other);
  const std::string mine = rig.bank.dir() + "/MYTESTSET.QBK";
  fs::copy_file(otherBank.dir() + "/TESTSET.QBK", mine);
  const auto installOther = [&] {
    rig.history.reset();
    otherBank.Load(rig.t.s);
    rig.t.s.setFilePath = mine;
    rig.history = std::make_unique<SetHistory>(rig.t.game, rig.directory, 0);
    rig.t.game.ports.history = rig.history.get();
    rig.history->GameSetApplied();
  };
  installOther();
  EXPECT_EQ(rig.history->FileName(), "MYTESTSET.record");
  EXPECT_EQ(rig.history->AllGames().spins, 0);  // the stem's record is the other bank's
  rig.Loss(5);
  rig.Loss(5);
  rig.history.reset();
  std::string why;
  EXPECT_EQ(DecodeSetRecord(FileText(rig.bank.dir() + "/MYTESTSET.record"), why)->figures.spins, 2);
  EXPECT_EQ(DecodeSetRecord(FileText(rig.RecordPath()), why)->figures.spins, 1);

  // The bank's record under the stem's name, as an earlier version wrote it: while TESTSET.QBK is
  // there it is that bank's own record, and stays; then it is taken up.
  fs::remove(rig.RecordPath());
  fs::rename(rig.bank.dir() + "/MYTESTSET.record", rig.RecordPath());
  installOther();
  EXPECT_EQ(rig.history->AllGames().spins, 0);
  EXPECT_TRUE(fs::exists(rig.RecordPath()));
  rig.history.reset();
  fs::remove(rig.bank.dir() + "/MYTESTSET.record");
  fs::remove(rig.bank.dir() + "/TESTSET.QBK");
  installOther();
  EXPECT_EQ(rig.history->AllGames().spins, 2);
  EXPECT_FALSE(fs::exists(rig.RecordPath()));
  EXPECT_TRUE(fs::exists(rig.bank.dir() + "/MYTESTSET.record"));
}

// A copy of a bank under a longer name holds the same questions, so every fingerprint of the
// original's record is the copy's too: the record is still the original's own while that bank is
// there, and the copy starts one of its own. Each kind of bank names its record apart.
TEST(SetHistory, ACopyLeavesTheOriginalItsRecord) {
  HistoryRig rig;
  rig.t.s.credits = 100;
  rig.Loss(5);
  rig.Loss(5);
  const std::string copy = rig.bank.dir() + "/MYTESTSET.QBK";
  fs::copy_file(rig.bank.dir() + "/TESTSET.QBK", copy);
  rig.history.reset();
  rig.bank.Load(rig.t.s);
  rig.t.s.setFilePath = copy;
  rig.history = std::make_unique<SetHistory>(rig.t.game, rig.directory, 0);
  rig.t.game.ports.history = rig.history.get();
  rig.history->GameSetApplied();
  EXPECT_EQ(rig.history->FileName(), "MYTESTSET.record");
  EXPECT_EQ(rig.history->AllGames().spins, 0);
  std::string why;
  ASSERT_TRUE(fs::exists(rig.RecordPath()));
  EXPECT_EQ(DecodeSetRecord(FileText(rig.RecordPath()), why)->figures.spins, 2);
  rig.history.reset();
  rig.Install();
  EXPECT_EQ(rig.history->AllGames().spins, 2);

  for (const auto& [bank, record] :
       {std::pair{"/games/GENERAL.QBK", "GENERAL.record"}, std::pair{"/games/general.qbk", "general.record"},
        std::pair{"/games/GENERAL.QBU", "GENERAL.QBU.record"},
        std::pair{"/games/MYGENERAL.qbu", "MYGENERAL.qbu.record"}}) {
    EXPECT_EQ(SetRecordFileName(bank), record);
  }
}

// In the game the record is written at most every 30 s of play, and always at the end of a run
// or a change of set: what a crash can lose is that much play, never the file.
TEST(SetHistory, WritesAtMostEveryThirtySecondsAndAtTheEnd) {
  HistoryRig rig;
  rig.history = std::make_unique<SetHistory>(rig.t.game, rig.directory);  // the game's own pace
  rig.t.game.ports.history = rig.history.get();
  rig.history->GameSetApplied();
  rig.t.s.credits = 100;
  const auto spinsOnDisk = [&rig] {
    std::string why;
    const auto record = DecodeSetRecord(FileText(rig.RecordPath()), why);
    return record ? record->figures.spins : -1;
  };
  rig.Loss(5);
  EXPECT_EQ(spinsOnDisk(), 1);  // the first settled spin of a run is written at once
  rig.t.clock.now += SetHistory::kWriteEveryMs - 1;
  rig.Loss(5);
  EXPECT_EQ(spinsOnDisk(), 1);
  rig.t.clock.now += 1;
  rig.Loss(5);
  EXPECT_EQ(spinsOnDisk(), 3);
  rig.Loss(5);
  rig.history.reset();
  EXPECT_EQ(spinsOnDisk(), 4);
}

// Two copies of the game on one set, each writing after every spin, add up exactly; a third
// process reading the record meanwhile always finds it whole.
TEST(SetHistory, TwoCopiesAddUpAndReadersSeeWholeRecords) {
  HistoryRig rig;
  rig.t.s.credits = 1000000;
  for (int i = 0; i < 10; ++i) rig.Loss(1);
  rig.history.reset();
  constexpr int kSpins = 150;
  const auto play = [&rig] {
    rig.Install();
    for (int i = 0; i < kSpins; ++i) rig.Loss(1);
    rig.history.reset();
    _exit(0);
  };
  const auto read = [&rig] {
    int torn = 0;
    for (int i = 0; i < 3000; ++i) {
      std::string why;
      const std::string text = FileText(rig.RecordPath());
      if (!text.empty() && !DecodeSetRecord(text, why)) ++torn;
    }
    _exit(torn == 0 ? 0 : 1);
  };
  std::vector<pid_t> children;
  for (int copy = 0; copy < 2; ++copy) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) play();
    children.push_back(child);
  }
  const pid_t reader = fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) read();
  children.push_back(reader);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << (child == reader ? "the reader" : "a copy");
  }
  std::string why;
  const auto record = DecodeSetRecord(FileText(rig.RecordPath()), why);
  ASSERT_TRUE(record.has_value()) << why;
  EXPECT_EQ(record->figures.spins, 10 + 2 * kSpins);
  EXPECT_DOUBLE_EQ(record->figures.staked, 10 + 2 * kSpins);
}

// On a full disk (a small file system of the test's own; root can mount one, other users skip) a
// damaged record is still moved aside, since a rename needs no room; the fresh record that cannot
// be written is told once, and nothing of the old one is lost. With room again it is written.
TEST(SetHistory, FullDiskLosesNothing) {
  const TempDir place{"disk"};
  const std::string& mount = place.path();
  if (geteuid() != 0 || ::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "needs to mount a small file system (root)";
  }
  HistoryRig rig;
  rig.history.reset();
  const std::string damaged = "Brainspin set record 1\nspins 1000 staked\n";
  std::ofstream(mount + "/TESTSET.record", std::ios::binary) << damaged;
  {  // fill what is left of the disk
    std::ofstream filler(mount + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 64 && filler.write(block.data(), static_cast<std::streamsize>(block.size())); ++i) {
    }
  }
  const GameDirectory disk(mount);
  auto history = std::make_unique<SetHistory>(rig.t.game, disk, 0);
  rig.t.game.ports.history = history.get();
  rig.t.recorder.messages.clear();
  history->GameSetApplied();
  ASSERT_EQ(rig.t.recorder.messages.size(), 1u);
  EXPECT_NE(rig.t.recorder.messages[0].find("kept as TESTSET.record.damaged"), std::string::npos);
  rig.t.s.credits = 100;
  Stake(rig.t.s, 5);
  rig.t.s.lastWager = rig.t.s.wager;
  history->SpinStarted();
  history->SpinSettled();
  history->SpinStarted();
  history->SpinSettled();
  ASSERT_EQ(rig.t.recorder.messages.size(), 2u);
  EXPECT_NE(rig.t.recorder.messages[1].find("cannot be written"), std::string::npos) << rig.t.recorder.messages[1];
  EXPECT_EQ(FileText(mount + "/TESTSET.record.damaged"), damaged);
  fs::remove(mount + "/filler");
  // What the failed writes owe is written at the end of the run, with no spin after them.
  history->Flush();
  std::string why;
  const auto flushed = DecodeSetRecord(FileText(mount + "/TESTSET.record"), why);
  ASSERT_TRUE(flushed.has_value()) << why;
  EXPECT_EQ(flushed->figures.spins, 2);
  history->SpinStarted();
  history->SpinSettled();
  const auto written = DecodeSetRecord(FileText(mount + "/TESTSET.record"), why);
  ASSERT_TRUE(written.has_value()) << why;
  EXPECT_EQ(written->figures.spins, 3);
  EXPECT_EQ(FileText(mount + "/TESTSET.record.damaged"), damaged);
  history.reset();
  rig.t.game.ports.history = nullptr;
  ::umount(mount.c_str());
}

}  // namespace
}  // namespace brainspin::testing
