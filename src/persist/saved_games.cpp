// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/saved_games.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <utility>

#include "state/files/cp1252.h"
#include "state/model/settings.h"
#include "state/rules/money.h"
#include "state/rules/money_rules.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

constexpr const char* kMessageTitle = TR_NOOP("SavedGames", "Saved Games");

bool IsSlot(int slot) { return slot >= 0 && slot < kSaveSlotCount; }

// A number read from a file, rounded and held to the range of its type.
long long Rounded(double value, long long lowest, long long highest) {
  if (std::isnan(value)) return 0;
  return std::llround(std::clamp(value, static_cast<double>(lowest), static_cast<double>(highest)));
}

int16_t ItemIndex(std::string_view record, SaveField field) {
  return static_cast<int16_t>(Rounded(NumberField(record, field), INT16_MIN, INT16_MAX));
}

// Money and counts never go below zero in play; a damaged file does not bring them there.
float MoneyField(std::string_view record, SaveField field) {
  return StoreMoney(std::max(0.0, NumberField(record, field)));
}

}  // namespace

SavedGames::SavedGames(GameState& state, GameDirectory directory, SavedGameHandlers& handlers, MessagePort& messages)
    : state_(state), directory_(std::move(directory)), handlers_(handlers), messages_(messages) {}

void SavedGames::OpenLoadSaveDialog(int16_t index, LoadSavePrompt& prompt) {
  if (!EnsureSaveFile()) return;
  const std::optional<SlotNames> names = ReadSlotNames();
  if (!names) return;
  loadChoice_ = -1;
  const bool loading = index == 0;
  const int16_t chosen = prompt.Run(loading ? kLoadCaption : kSaveCaption, *names,
                                    [this](int16_t slot, const std::string& name) { WriteSavedGame(slot, name); });
  if (!loading) return;
  loadChoice_ = chosen;
  if (loadChoice_ >= 0) LoadSavedGame(loadChoice_);
}

bool SavedGames::EnsureSaveFile() {
  if (directory_.FindWritten(FileName())) return true;
  std::string file;
  file.reserve(kSaveFileSize);
  for (int slot = 0; slot < kSaveSlotCount; ++slot) {
    saveRecord_ = DefaultSavedGameRecord(slot);
    file += saveRecord_ + "\r\n";
  }
  std::string why = SetGoneProblem(state_.setFilePath);
  if (why.empty()) why = directory_.WriteFile(FileName(), file);
  if (why.empty()) return true;
  Tell(Fill(Tr("SavedGames", "The saved-game file could not be created, so games cannot be saved or loaded.\n\n%1"),
            {why}));
  return false;
}

std::optional<SlotNames> SavedGames::ReadSlotNames() {
  const std::optional<std::string> file = ReadSaveFile();
  if (!file) return std::nullopt;
  SlotNames names;
  for (int slot = 0; slot < kSaveSlotCount; ++slot) {
    saveRecord_ = SlotRecord(*file, slot);
    names[static_cast<size_t>(slot)] = Cp1252ToUtf8(Trim(ReadField(saveRecord_, FieldOf(SaveField::Name))));
  }
  return names;
}

bool SavedGames::WriteSavedGame(int16_t slot, const std::string& name) {
  if (!IsSlot(slot)) return false;
  const std::string encoded = Trim(Utf8ToCp1252(name));
  if (encoded.empty()) return false;
  // A file that exists but cannot be read is left alone: writing it would lose its other slots.
  const std::optional<std::string> file = ReadSaveFile();
  if (!file) return false;
  FillRecordFromGame(encoded);

  // The new content is built whole, the other slots' bytes as they were; a short file is made
  // full length with new slots where its own are missing.
  std::string content;
  if (file->size() >= kSaveFileSize) {
    content = *file;
  } else {
    for (int s = 0; s < kSaveSlotCount; ++s) {
      content += SlotRecord(*file, s);
      const size_t lineEnd = SlotOffset(s) + kSavedGameRecordSize;
      content += file->size() >= lineEnd + 2 ? file->substr(lineEnd, 2) : std::string("\r\n");
    }
  }
  content.replace(SlotOffset(slot), kSavedGameRecordSize, saveRecord_);

  std::string why = SetGoneProblem(state_.setFilePath);
  if (why.empty()) why = directory_.WriteFile(FileName(), content);
  if (why.empty()) return true;
  Tell(Fill(Tr("SavedGames", "The game was not saved. Your saved games are as they were.\n\n%1"), {why}));
  return false;
}

bool SavedGames::LoadSavedGame(int16_t slot) {
  if (!IsSlot(slot)) return false;
  const std::optional<std::string> file = ReadSaveFile();
  if (!file) return false;
  saveRecord_ = SlotRecord(*file, slot);
  RestoreFromRecord();
  handlers_.GameLoaded();
  return true;
}

std::optional<std::string> SavedGames::ReadSaveFile() {
  const std::optional<std::string> path = directory_.FindWritten(FileName());
  if (!path) return std::string{};
  std::optional<std::string> bytes = ReadFileBytes(*path, kSaveFileSize + 1);
  if (!bytes) {
    Tell(Fill(Tr("SavedGames", "The saved-game file %1 could not be read, so games cannot be saved or loaded."),
              {*path}));
  } else if (std::error_code ec; std::filesystem::is_symlink(*path, ec) && bytes->size() != kSaveFileSize) {
    // A link is followed only to a saved-game file: another file it points to is not the game's.
    Tell(Fill(Tr("SavedGames",
                 "The saved-game file %1 is a link to a file that is no saved-game file, so games cannot be "
                 "saved or loaded."),
              {*path}));
    return std::nullopt;
  } else if (bytes->size() > kSaveFileSize) {
    // Saving would write back only what was read: the rest of the file would be lost.
    Tell(Fill(Tr("SavedGames",
                 "The saved-game file %1 is longer than a saved-game file (%2 bytes), so games cannot be saved "
                 "or loaded. Move it away to start a new one."),
              {*path, std::to_string(kSaveFileSize)}));
    return std::nullopt;
  }
  return bytes;
}

std::string SavedGames::SlotRecord(const std::string& file, int slot) {
  const size_t offset = SlotOffset(slot);
  if (file.size() < offset + kSavedGameRecordSize) return DefaultSavedGameRecord(slot);
  return file.substr(offset, kSavedGameRecordSize);
}

void SavedGames::FillRecordFromGame(const std::string& name) {
  const auto set = [this](SaveField field, std::string_view text) { WriteField(saveRecord_, FieldOf(field), text); };
  const auto setItem = [&](SaveField field, int index, size_t count) {
    // A group with no valid item checked keeps the field as the buffer holds it.
    if (index >= 0 && static_cast<size_t>(index) < count) set(field, FormatWholeField(index, 1));
  };
  const auto width = [](SaveField field) { return FieldOf(field).width; };

  set(SaveField::Name, name);
  set(SaveField::Credits, FormatMoneyField(static_cast<double>(state_.credits), width(SaveField::Credits)));
  set(SaveField::BonusPool, FormatMoneyField(static_cast<double>(state_.bonusPool), width(SaveField::BonusPool)));
  set(SaveField::SpinCount, FormatWholeField(state_.spinCount, width(SaveField::SpinCount)));
  set(SaveField::LastWager, FormatWholeField(static_cast<double>(state_.lastWager), width(SaveField::LastWager)));
  for (int flag = 1; flag <= 6; ++flag) {
    set(CollectedField(flag), FormatWholeField(state_.collected[static_cast<size_t>(flag)], 1));
  }
  // A slot stores each setting as its index in the settings table.
  setItem(SaveField::BetItem, state_.betItem, kBetChoices.size());
  setItem(SaveField::GameMode, ChoiceIndex(kGameModeChoices, &GameModeChoice::mode, state_.gameMode),
          kGameModeChoices.size());
  setItem(SaveField::Difficulty, ChoiceIndex(kDifficultyChoices, &DifficultyChoice::difficulty, state_.difficulty),
          kDifficultyChoices.size());
  setItem(SaveField::DigitColor, state_.digitColor, kDigitColorChoices.size());
  setItem(SaveField::SpinSpeed, state_.speedItem, kSpeedChoices.size());
  set(SaveField::Reserved, "");
}

void SavedGames::RestoreFromRecord() {
  const std::string& r = saveRecord_;
  state_.credits = MoneyField(r, SaveField::Credits);
  state_.bonusPool = MoneyField(r, SaveField::BonusPool);
  state_.lastWager = MoneyField(r, SaveField::LastWager);
  state_.spinCount = static_cast<int32_t>(Rounded(NumberField(r, SaveField::SpinCount), 0, INT32_MAX));
  for (int flag = 1; flag <= 6; ++flag) {
    // Only a 1 counts as collected; anything else a damaged file holds reads as not collected.
    state_.collected[static_cast<size_t>(flag)] = ItemIndex(r, CollectedField(flag)) == 1 ? 1 : 0;
  }

  // The menu handlers are only defined for their own items: a damaged index leaves its setting.
  const int16_t bet = ItemIndex(r, SaveField::BetItem);
  if (IsChoice(kBetChoices, bet)) handlers_.SelectBetAmount(bet);
  const int16_t mode = ItemIndex(r, SaveField::GameMode);
  if (IsChoice(kGameModeChoices, mode)) handlers_.SetGameMode(mode);
  // The difficulty is restored only with a mode that asks questions.
  const bool asksQuestions =
      IsChoice(kGameModeChoices, mode) && kGameModeChoices[static_cast<size_t>(mode)].mode == GameMode::SlotAndTrivia;
  const int16_t difficulty = ItemIndex(r, SaveField::Difficulty);
  if (asksQuestions && IsChoice(kDifficultyChoices, difficulty)) handlers_.SetDifficulty(difficulty);
  const int16_t digits = ItemIndex(r, SaveField::DigitColor);
  if (IsChoice(kDigitColorChoices, digits)) {
    handlers_.SelectDigitColor(digits);
  } else {
    // The digit colour handler is what redraws the whole machine with the restored figures.
    handlers_.RedrawMachine();
  }
  const int16_t speed = ItemIndex(r, SaveField::SpinSpeed);
  if (IsChoice(kSpeedChoices, speed)) handlers_.SelectSpinSpeed(speed);
}

void SavedGames::Tell(const std::string& text) { messages_.ShowMessage(Tr("SavedGames", kMessageTitle), text); }

}  // namespace brainspin
