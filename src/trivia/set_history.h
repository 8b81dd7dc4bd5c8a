// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "persist/set_record_file.h"
#include "state/files/game_directory.h"
#include "state/model/game.h"
#include "state/model/history_port.h"

namespace brainspin {

// The statement's two columns and the question order that outlasts the run. "This game" counts
// from New Game or Load; "all games" is the bank's record file (BANK.record, beside the saved
// games), read when the set is installed.
//
// Writing: after a settled spin, a borrowing or a question shown, at most once every
// `writeEveryMs` (30 s in the game), and always when the set changes or the game ends. Each write
// takes the record's lock (BANK.record.lock), reads the file as it is now, adds what this copy of
// the game counted since its last write (so two copies playing one set add up exactly), and
// replaces the file whole by a rename: a reader, or a crash, never meets half a record. What a
// crash or a power cut can lose is what was counted since the last write, at most 30 s of play
// (and those questions may be asked again).
//
// A record that cannot be read is moved aside (BANK.record.damaged, -2, ...) and started afresh;
// one that a later version of the game wrote in a form this one cannot read is told and left as
// it is, unwritten; a record that cannot be written is told once a run. Play goes on either way.
class SetHistory final : public HistoryPort {
 public:
  static constexpr int64_t kWriteEveryMs = 30'000;

  SetHistory(Game& game, const GameDirectory& directory, int64_t writeEveryMs = kWriteEveryMs)
      : game_(game), directory_(directory), writeEveryMs_(writeEveryMs) {}
  ~SetHistory() override;
  SetHistory(const SetHistory&) = delete;
  SetHistory& operator=(const SetHistory&) = delete;

  void GameSetApplied() override;
  void GameLoaded() override;
  void SpinStarted() override;
  void SpinSettled() override;
  void BonusPoolWon() override;
  void Borrowed(double amount) override;
  void QuestionShown(int16_t category, int32_t question) override;
  void QuestionAnswered(int16_t category, bool right) override;

  // Writes now what is owed to the file (as the end of a run or a change of set does).
  void Flush() {
    if (dirty_) Write();
  }

  const PlayFigures& ThisGame() const { return thisGame_; }
  const PlayFigures& AllGames() const { return record_.figures; }
  // The file of the set now installed, or empty without one.
  const std::string& FileName() const { return fileName_; }

 private:
  // The same step in both columns, and in what is still to be added to the file.
  template <typename Step>
  void Count(Step step) {
    step(thisGame_);
    step(record_.figures);
    step(unwritten_);
  }
  // A write when the last was long enough ago; otherwise one is owed.
  void WriteSoon();
  int64_t NowMs() const;
  void Write();
  // The bank of the record's set is no longer there.
  bool BankGone() const;
  // The record on disk now, or nullopt when there is none or it is damaged (then moved aside).
  std::optional<SetRecord> ReadRecord();
  void Tell(const std::string& text);
  // `prints`: the category fingerprints of the bank being installed.
  void AdoptOlderRecord(const std::array<uint64_t, kCategoryCount>& prints);

  Game& game_;
  const GameDirectory& directory_;
  int64_t writeEveryMs_;
  std::string fileName_;
  std::string bankPath_;
  SetRecord record_;
  PlayFigures thisGame_;
  // What this copy counted since its last write: added to the file as it then is.
  PlayFigures unwritten_;
  std::array<bool, kCategoryCount> orderChanged_{};
  std::optional<int64_t> lastWriteMs_;
  bool spinOpen_ = false;
  double creditsAfterStake_ = 0;
  bool dirty_ = false;
  // A damaged record that could not be moved aside stays as it is: nothing is written over it.
  bool keepOnDisk_ = false;
  // Files already reported this run as unwritable: each is told once.
  std::set<std::string> toldUnwritable_;
};

// The record of the bank at `bankPath`: a classic bank's file name with ".record" for its ".QBK"
// (GENERAL.record), any other bank's whole file name with ".record" after it (GENERAL.QBU.record),
// so that two banks whose names end alike, or differ only in their kind, keep records of their own.
std::string SetRecordFileName(const std::string& bankPath);

// A digest of a category's records in the bank file of the set loaded in `state` (and of their
// number): a bank whose category changed gets a fresh question order for it.
uint64_t CategoryFingerprint(std::string_view bankBytes, const GameState& state, CategoryRange range);

}  // namespace brainspin
