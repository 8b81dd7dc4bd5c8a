// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/set_history.h"

#include <algorithm>
#include <iterator>

#include "state/files/bank_files.h"
#include "state/files/digest.h"
#include "state/files/file_lock.h"
#include "state/files/set_file_names.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"
#include "trivia/set_files.h"

namespace brainspin {
namespace {

constexpr const char* kRecordTitle = TR_NOOP("Record", "Record of All Games");

}  // namespace

uint64_t CategoryFingerprint(std::string_view bankBytes, const GameState& state, CategoryRange range) {
  const std::string count = std::to_string(range.count) + ":";
  uint64_t hash = Digest(count);
  const ByteSpan span = CategoryBytes(state, range);
  if (span.length <= 0) return hash;
  const auto from = static_cast<size_t>(span.from);
  if (from >= bankBytes.size()) return hash;
  return Digest(bankBytes.substr(from, static_cast<size_t>(span.length)), hash);
}

SetHistory::~SetHistory() { Flush(); }

std::optional<SetRecord> SetHistory::ReadRecord() {
  const auto path = directory_.FindWritten(fileName_);
  if (!path) return std::nullopt;
  const auto bytes = ReadFileBytes(*path, kMostSetRecordBytes + 1);
  std::string why = bytes ? std::string{} : Tr("Record", "it cannot be read");
  if (bytes && bytes->size() > kMostSetRecordBytes) why = Tr("Record", "it is larger than any record of a set can be");
  bool newer = false;
  std::optional<SetRecord> read = why.empty() ? DecodeSetRecord(*bytes, why, &newer) : std::nullopt;
  if (read) return read;
  if (newer) {
    // Not damaged, only not for this version to read: it stays as it is, and nothing is written
    // over it while this set is played.
    keepOnDisk_ = true;
    Tell(Fill(Tr("Record",
                 "The record of all games with this set (%1) was written by a later version of Brainspin, which this "
                 "one cannot read. It is left as it is, and this game is not recorded in it."),
              {*path}));
    return std::nullopt;
  }
  // Moved aside for the player to look at, never copied over an earlier one; only then does the
  // game go on with a fresh record. If it cannot be moved, it is left as it is.
  std::string problem;
  if (const auto aside = directory_.MoveAside(fileName_, fileName_ + ".damaged", problem)) {
    Tell(Fill(Tr("Record",
                 "The record of all games with this set (%1) is damaged: %2. It starts afresh; the old file is "
                 "kept as %3."),
              {*path, why, *aside}));
  } else {
    keepOnDisk_ = true;
    Tell(Fill(Tr("Record",
                 "The record of all games with this set (%1) is damaged: %2. It could not be moved aside (%3), so "
                 "it is left as it is and this game is not recorded in it."),
              {*path, why, problem}));
  }
  return std::nullopt;
}

void SetHistory::GameSetApplied() {
  Flush();
  GameState& s = game_.state;
  thisGame_ = PlayFigures{};
  unwritten_ = PlayFigures{};
  orderChanged_ = {};
  spinOpen_ = false;
  record_ = SetRecord{};
  keepOnDisk_ = false;
  lastWriteMs_.reset();
  fileName_ = SetRecordFileName(s.setFilePath);
  bankPath_ = s.setFilePath;
  if (fileName_.empty()) return;
  // Only the records the header counts are read: bytes past them are never the game's.
  const ByteSpan records = CategoryBytes(s, {static_cast<int16_t>(s.totalQuestions), 0});
  const auto bank =
      ReadFileBytes(s.setFilePath, static_cast<size_t>(records.from + records.length)).value_or(std::string{});
  std::array<uint64_t, kCategoryCount> prints{};
  for (size_t c = 0; c < kCategoryCount; ++c) prints[c] = CategoryFingerprint(bank, s, s.categoryIndex[c]);
  AdoptOlderRecord(prints);
  if (auto read = ReadRecord()) record_ = std::move(*read);

  // Each category takes up its order where it stood, if the bank still holds the same questions.
  for (size_t c = 0; c < kCategoryCount; ++c) {
    const CategoryRange range = s.categoryIndex[c];
    CategoryOrder& order = record_.order[c];
    const uint64_t print = prints[c];
    if (order.fingerprint != print || order.count != range.count) {
      order = CategoryOrder{print, range.count, {}};
      continue;
    }
    for (const int32_t place : order.asked) {
      const int64_t q = int64_t{range.first} + place;
      if (range.first >= 0 && q < static_cast<int64_t>(s.questionUsed.size())) {
        s.questionUsed[static_cast<size_t>(q)] = 1;
      }
    }
  }
}

void SetHistory::GameLoaded() {
  thisGame_ = PlayFigures{};
  // Drops a spin left open, so a later SpinSettled does not compare the loaded credits with the
  // old ones.
  spinOpen_ = false;
}

void SetHistory::SpinStarted() {
  const GameState& s = game_.state;
  Count([&s](PlayFigures& f) {
    CountOne(f.spins);
    f.staked += static_cast<double>(s.lastWager);
  });
  creditsAfterStake_ = static_cast<double>(s.credits);
  spinOpen_ = true;
}

void SetHistory::SpinSettled() {
  if (!spinOpen_) return;
  spinOpen_ = false;
  const double paid = std::max(0.0, static_cast<double>(game_.state.credits) - creditsAfterStake_);
  Count([paid](PlayFigures& f) {
    f.paid += paid;
    f.largestWin = std::max(f.largestWin, paid);
  });
  WriteSoon();
}

void SetHistory::BonusPoolWon() {
  const double pool = std::max(0.0, static_cast<double>(game_.state.bonusPool));
  Count([pool](PlayFigures& f) {
    CountOne(f.bonusPools);
    f.bonusPaid += pool;
  });
}

void SetHistory::Borrowed(double amount) {
  Count([amount](PlayFigures& f) { f.borrowed += amount; });
  WriteSoon();
}

void SetHistory::QuestionShown(int16_t category, int32_t /*question*/) {
  if (category < 0 || category >= kCategoryCount) return;
  const auto c = static_cast<size_t>(category);
  Count([c](PlayFigures& f) { CountOne(f.asked[c]); });
  // The category's asked flags as they stand (the choice may just have started it afresh).
  const GameState& s = game_.state;
  const CategoryRange range = s.categoryIndex[c];
  CategoryOrder& order = record_.order[c];
  order.asked.clear();
  for (int32_t place = 0; place < range.count; ++place) {
    const int64_t q = int64_t{range.first} + place;
    if (q >= 0 && q < static_cast<int64_t>(s.questionUsed.size()) && s.questionUsed[static_cast<size_t>(q)] != 0) {
      order.asked.push_back(place);
    }
  }
  orderChanged_[c] = true;
  WriteSoon();
}

void SetHistory::QuestionAnswered(int16_t category, bool right) {
  if (!right || category < 0 || category >= kCategoryCount) return;
  Count([c = static_cast<size_t>(category)](PlayFigures& f) { CountOne(f.right[c]); });
}

std::string SetRecordFileName(const std::string& bankPath) {
  std::string name = bankPath.substr(bankPath.find_last_of('/') + 1);
  // A classic bank's record keeps the name it always had; GENERAL.QBU's must not be GENERAL.QBK's.
  if (BankKindOf(name) == BankKind::Classic)
    name.resize(name.size() - std::string_view(BankExtension(BankKind::Classic)).size());
  return name.empty() ? std::string{} : name + kSetRecordSuffix;
}

// Records were once named otherwise: by the set's stem, which two banks may share (GENERAL.QBK and
// MYGENERAL.QBK both have GENERAL), and a Unicode bank's by its name without ".QBU", which a classic
// bank of that name has too. Such a record whose every category belongs to this bank is this
// bank's, and takes the bank's own name, unless it is the own record of a bank still there (a copy
// of GENERAL.QBK as MYGENERAL.QBK must leave GENERAL.record to GENERAL.QBK).
void SetHistory::AdoptOlderRecord(const std::array<uint64_t, kCategoryCount>& prints) {
  const GameState& s = game_.state;
  if (fileName_.empty() || directory_.FindWritten(fileName_)) return;
  std::string unnamed = s.setFilePath.substr(s.setFilePath.find_last_of('/') + 1);
  unnamed.resize(std::min(unnamed.size(), unnamed.find_last_of('.')));
  std::vector<std::string> owned;
  for (const std::string& bank : AllBanks(directory_)) owned.push_back(SetRecordFileName(bank));
  for (const std::string& base : {s.setStem, unnamed}) {
    const std::string older = base + kSetRecordSuffix;
    if (base.empty() || SameNameNoCase(older, fileName_)) continue;
    if (std::any_of(owned.begin(), owned.end(), [&](const std::string& o) { return SameNameNoCase(o, older); })) {
      continue;
    }
    const auto path = directory_.FindWritten(older);
    if (!path) continue;
    const auto bytes = ReadFileBytes(*path, kMostSetRecordBytes);
    std::string why;
    const auto read = bytes ? DecodeSetRecord(*bytes, why) : std::nullopt;
    if (!read) continue;
    bool same = true;
    for (size_t c = 0; c < kCategoryCount; ++c) same = same && read->order[c].fingerprint == prints[c];
    if (!same) continue;
    // One that cannot be moved stays where it is; this bank then starts a record of its own.
    std::string problem;
    directory_.MoveAside(older, fileName_, problem);
    return;
  }
}

void SetHistory::WriteSoon() {
  dirty_ = true;
  if (!lastWriteMs_ || NowMs() - *lastWriteMs_ >= writeEveryMs_) Write();
}

// The game's clock; the last write of a run may come after the ports are gone.
int64_t SetHistory::NowMs() const { return game_.ports.clock != nullptr ? game_.ports.clock->NowMs() : 0; }

namespace {

// The sum of two stretches of play.
PlayFigures Added(const PlayFigures& a, const PlayFigures& b) {
  const auto sum = CountsAdded;
  PlayFigures f;
  f.spins = sum(a.spins, b.spins);
  f.staked = a.staked + b.staked;
  f.paid = a.paid + b.paid;
  f.bonusPaid = a.bonusPaid + b.bonusPaid;
  f.borrowed = a.borrowed + b.borrowed;
  f.largestWin = std::max(a.largestWin, b.largestWin);
  f.bonusPools = sum(a.bonusPools, b.bonusPools);
  for (size_t c = 0; c < kCategoryCount; ++c) {
    f.asked[c] = sum(a.asked[c], b.asked[c]);
    f.right[c] = std::min(f.asked[c], sum(a.right[c], b.right[c]));
  }
  return f;
}

// The questions asked of a category by either copy of the game, when both asked them of the same
// category; once every question is asked the category has started afresh, as this copy's is.
CategoryOrder Merged(const CategoryOrder& disk, const CategoryOrder& ours) {
  if (disk.fingerprint != ours.fingerprint || disk.count != ours.count) return ours;
  CategoryOrder merged = ours;
  merged.asked.clear();
  std::set_union(disk.asked.begin(), disk.asked.end(), ours.asked.begin(), ours.asked.end(),
                 std::back_inserter(merged.asked));
  if (static_cast<int32_t>(merged.asked.size()) >= ours.count) return ours;
  return merged;
}

}  // namespace

bool SetHistory::BankGone() const { return !SetGoneProblem(bankPath_).empty(); }

void SetHistory::Write() {
  if (fileName_.empty() || keepOnDisk_) return;
  // Another copy of the game may have removed the set: nothing is written for it again. Asked
  // again under the lock, which a removal takes too before the record goes.
  if (BankGone()) {
    dirty_ = false;
    return;
  }
  // The lock is taken for every write, the first of a fresh install too, whose directory is made
  // for it.
  directory_.MakeWritable();
  const FileLock lock(JoinPath(directory_.writable(), fileName_ + set_file_names::kLock));
  if (BankGone()) {
    dirty_ = false;
    return;
  }
  SetRecord merged = record_;
  if (const auto disk = ReadRecord()) {
    merged.figures = Added(disk->figures, unwritten_);
    // A later version's lines stand as that copy last wrote them.
    merged.laterLines = disk->laterLines;
    for (size_t c = 0; c < kCategoryCount; ++c) {
      // The other copy's progress stands unless this one asked questions of the category too, or
      // the file's order is of another bank's category (Merged keeps this one's then).
      const bool ours = orderChanged_[c] || disk->order[c].fingerprint != record_.order[c].fingerprint;
      merged.order[c] = ours ? Merged(disk->order[c], record_.order[c]) : disk->order[c];
    }
  }
  if (keepOnDisk_) return;
  const std::string problem = directory_.WriteFile(fileName_, EncodeSetRecord(merged));
  lastWriteMs_ = NowMs();
  dirty_ = !problem.empty();
  if (problem.empty()) {
    record_ = std::move(merged);
    unwritten_ = PlayFigures{};
    orderChanged_ = {};
  } else if (toldUnwritable_.insert(fileName_).second) {
    Tell(Fill(Tr("Record",
                 "The record of all games with this set cannot be written: %1. The game goes on, and tries again "
                 "as it plays."),
              {problem}));
  }
}

void SetHistory::Tell(const std::string& text) {
  if (game_.ports.messages != nullptr) game_.ports.messages->ShowMessage(Tr("Record", kRecordTitle), text);
}

}  // namespace brainspin
