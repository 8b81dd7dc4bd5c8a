#pragma once

#include <set>
#include <string>

#include "persist/set_record_file.h"
#include "state/game.h"
#include "state/game_directory.h"
#include "state/history_port.h"

namespace brainspin {

// The statement's two columns and the question order that outlasts the run. "This game" counts
// from New Game or Load; "all games" is the set's record file (STEM.record, beside the saved
// games), read when the set is installed and written after each settled spin, borrowing and
// question shown. Those writes go to the system's cache, not through to the disk each time, so
// Auto Play at Very Fast makes no steady disk traffic; a crash of the program loses nothing, as
// each write replaces the file whole. The last write of a set is flushed to the disk.
//
// A record that cannot be read is told once, kept beside as STEM.record.damaged, and started
// afresh; a record that cannot be written is told once a run. Play goes on either way.
class SetHistory final : public HistoryPort {
 public:
  SetHistory(Game& game, const GameDirectory& directory) : game_(game), directory_(directory) {}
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

  const PlayFigures& ThisGame() const { return thisGame_; }
  const PlayFigures& AllGames() const { return record_.figures; }
  // The file of the set now installed, or empty without one.
  const std::string& FileName() const { return fileName_; }

 private:
  // The same step in both columns.
  template <typename Step>
  void Count(Step step) {
    step(thisGame_);
    step(record_.figures);
  }
  void Write(Durability durability);
  void Tell(const std::string& text);
  void AdoptStemRecord();

  Game& game_;
  const GameDirectory& directory_;
  std::string fileName_;
  SetRecord record_;
  PlayFigures thisGame_;
  bool spinOpen_ = false;
  double creditsAfterStake_ = 0;
  bool dirty_ = false;
  // A damaged record that could not be moved aside stays as it is: nothing is written over it.
  bool keepOnDisk_ = false;
  // Files already reported this run as unwritable: each is told once.
  std::set<std::string> toldUnwritable_;
};

// The record of the bank at `bankPath`: its file name with ".record" for its extension, so that
// two banks whose names end alike keep records of their own.
std::string SetRecordFileName(const std::string& bankPath);

// A digest of a category's records in the bank file (and of their number): a bank whose category
// changed gets a fresh question order for it.
uint64_t CategoryFingerprint(std::string_view bankBytes, CategoryRange range);

}  // namespace brainspin
