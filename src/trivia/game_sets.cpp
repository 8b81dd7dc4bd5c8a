// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/game_sets.h"

#include <algorithm>

#include "state/files/cp1252.h"
#include "state/files/set_file_names.h"
#include "state/files/sound_files.h"
#include "state/model/history_port.h"
#include "state/rules/money_rules.h"
#include "state/words/words.h"
#include "trivia/bank_check.h"
#include "trivia/bank_format.h"
#include "trivia/banner_text.h"
#include "trivia/unicode_bank.h"

namespace brainspin {
namespace {

std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The title field of the bank at `path` as its kind holds it, in UTF-8 (a classic field at its full
// width); "" when the file cannot be read.
std::string ReadTitle(const std::string& path) {
  if (BankKindOf(path) == BankKind::Unicode) {
    // The title is on the second line.
    const auto start = ReadFileBytes(path, static_cast<size_t>(2 * bank::kMostLineBytes)).value_or(std::string{});
    return bank::DecodeUnicodeHeader(start).title;
  }
  const std::string head = ReadFileBytes(path, bank::kHeaderSize).value_or(std::string(bank::kHeaderSize, ' '));
  return Cp1252ToUtf8(ReadField(head, bank::kTitle));
}

// What follows a set that cannot be loaded: the game that was going on goes on; with none yet (at
// start-up) the game opens on another set.
void ReportDamagedBank(Game& game, const std::string& path, const std::string& problem) {
  if (game.ports.messages == nullptr) return;
  const bool gameGoesOn = !game.state.setFilePath.empty() && game.state.setFilePath != path;
  const std::string text =
      gameGoesOn ? Tr("GameSets", "The game set \"%1\" cannot be loaded: %2.\n\nThe current game goes on.")
                 : Tr("GameSets",
                      "The game set \"%1\" cannot be loaded: %2.\n\nThe game opens on the next set that can be "
                      "loaded, if any.");
  game.ports.messages->ShowMessage(Tr("GameSets", kGameSetNotLoadedTitle), Fill(text, {FileName(path), problem}));
}

// The set's own row sounds where it has them, the game's otherwise. An own sound that cannot be
// played is reported (once, all of them in one message) and the game's sound of its row is used.
void ChooseRowSounds(Game& game, const GameDirectory& dir) {
  using namespace sound_files;
  GameState& s = game.state;
  std::string unusable;
  for (size_t n = 1; n <= kRowLetters.size(); ++n) {
    const char letter = kRowLetters[n - 1];
    const std::string own = RowSound(s.setStem, letter);
    const std::string builtIn = RowSound(kGamePrefix, letter);
    s.soundName[n] = (!s.setStem.empty() && dir.Exists(own + kExtension)) ? own : builtIn;
    if (s.soundName[n] != own || game.ports.sounds == nullptr) continue;
    const std::string problem = game.ports.sounds->SoundFileProblem(own + kExtension);
    if (problem.empty()) continue;
    unusable += "\n" + own + kExtension + ": " + problem;
    s.soundName[n] = builtIn;
  }
  s.soundName[7] = RowSound(kGamePrefix, kRightAnswerLetter);
  if (!unusable.empty() && game.ports.messages != nullptr) {
    game.ports.messages->ShowMessage(
        Tr("GameSets", kSoundNotUsableTitle),
        Fill(
            Tr("GameSets", "These sounds of the game set cannot be played:\n%1\n\nThe game's own sounds play instead."),
            {unusable}));
  }
}

// Installs a checked bank whose path is already in setFilePath.
void ApplyGameSet(Game& game, const GameDirectory& dir, bank::BankLayout layout) {
  GameState& s = game.state;
  s.setHeader = std::move(layout.header);
  s.questionOffsets = std::move(layout.questionOffsets);
  s.setStem = GameSetStem(s.setFilePath);
  s.bannerText = BuildBannerText(s, dir);
  s.categoryIndex = layout.categoryIndex;
  s.totalQuestions = layout.totalQuestions;
  s.setBitmapPath = dir.PathFor(s.setStem + set_file_names::kSheet);
  const auto small = dir.Find(s.setStem + set_file_names::kSmallSheet);
  s.setBitmapPath2 = small.value_or(std::string{});
  if (game.ports.reels != nullptr) game.ports.reels->LoadReels();
  ChooseRowSounds(game, dir);
  s.questionUsed.assign(static_cast<size_t>(s.totalQuestions) + 1, int16_t{0});
  ResetMoneyForNewGame(s);
  s.bannerRendered = false;
  game.ports.history->GameSetApplied();
}

}  // namespace

std::string GameSetStem(const std::string& path) {
  std::string name = FileName(path);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  // Characters, not bytes: a file name is UTF-8, and a character is a lead byte with the
  // continuation bytes (10xxxxxx) after it.
  size_t start = name.size();
  size_t characters = 0;
  while (start > 0 && characters < kStemLength) {
    --start;
    if ((static_cast<unsigned char>(name[start]) & 0xC0) != 0x80) ++characters;
  }
  return name.substr(start);
}

std::vector<std::string> FindGameSets(GameState& state, const GameDirectory& dir) {
  std::vector<GameSetEntry> list;
  for (const BankFileKind& kind : kBankFileKinds) {
    const std::string extension = kind.extension;
    for (const std::string& name : dir.ListEndingWith(extension)) {
      // A file called only ".QBK" has no stem to name its companion files by.
      if (name.size() <= extension.size()) continue;
      const std::string path = dir.PathFor(name);
      list.push_back({ReadTitle(path), path});
    }
  }
  // In the order the player reads the captions; equal captions by path.
  std::stable_sort(list.begin(), list.end(), [](const GameSetEntry& a, const GameSetEntry& b) {
    const std::string captionA = EntryCaption(a);
    const std::string captionB = EntryCaption(b);
    if (ReadingOrderLessUtf8(captionA, captionB)) return true;
    if (ReadingOrderLessUtf8(captionB, captionA)) return false;
    return LessNoCase(a.path, b.path);
  });
  state.gameSetList = std::move(list);
  return GameSetCaptions(state);
}

// The caption an entry shows: its title, or the file name when the title is blank.
std::string EntryCaption(const GameSetEntry& entry) {
  const std::string title = Trim(entry.title);
  return title.empty() ? FileName(entry.path) : title;
}

std::vector<std::string> GameSetCaptions(const GameState& state) {
  // The placeholder gives an empty list one caption, so index 0 passes the range check in
  // ChooseGameSet and then finds no entry there.
  if (state.gameSetList.empty()) return {kNoGameSetCaption};
  std::vector<std::string> captions;
  captions.reserve(state.gameSetList.size());
  for (const GameSetEntry& entry : state.gameSetList) captions.push_back(EntryCaption(entry));
  return captions;
}

std::string WindowCaption(const std::string& setCaption) { return kWindowCaptionPrefix + setCaption; }

std::string CurrentGameSetCaption(const GameState& state) {
  if (state.setFilePath.empty()) return kNoGameSetCaption;
  const std::string title = SetTitle(state);
  return title.empty() ? FileName(state.setFilePath) : title;
}

std::string ChooseGameSet(Game& game, const GameDirectory& dir, int index) {
  const std::vector<std::string> captions = GameSetCaptions(game.state);
  if (index < 0 || static_cast<size_t>(index) >= captions.size()) {
    return WindowCaption(CurrentGameSetCaption(game.state));
  }
  const std::string& caption = captions[static_cast<size_t>(index)];
  const auto& list = game.state.gameSetList;
  const auto entry =
      std::find_if(list.begin(), list.end(), [&](const GameSetEntry& e) { return EntryCaption(e) == caption; });
  if (entry == list.end()) return WindowCaption(caption);
  const std::string path = entry->path;
  bank::HeaderCheck check = bank::CheckBankFile(path);
  if (!check.layout) {
    ReportDamagedBank(game, path, check.problem);
    return WindowCaption(CurrentGameSetCaption(game.state));
  }
  game.state.setFilePath = path;
  ApplyGameSet(game, dir, std::move(*check.layout));
  StartNewGameCredits(game.state);
  return WindowCaption(caption);
}

std::string ChooseFirstLoadableGameSet(Game& game, const GameDirectory& dir) {
  const std::vector<std::string> captions = GameSetCaptions(game.state);
  std::string windowCaption = WindowCaption(CurrentGameSetCaption(game.state));
  for (size_t i = 0; i < captions.size() && !game.state.gameSetList.empty(); ++i) {
    // Entries of equal captions load the same bank: each bank is tried, and reported, once.
    if (std::find(captions.begin(), captions.begin() + static_cast<std::ptrdiff_t>(i), captions[i]) !=
        captions.begin() + static_cast<std::ptrdiff_t>(i)) {
      continue;
    }
    windowCaption = ChooseGameSet(game, dir, static_cast<int>(i));
    // A failed choice leaves setFilePath as it was, so with no set loaded at entry an empty path
    // means the bank was refused and the next is tried. If a path is already set, the loop ends
    // after the first try.
    if (!game.state.setFilePath.empty()) break;
  }
  return windowCaption;
}

bool LoadGameSet(Game& game, const GameDirectory& dir) {
  bank::HeaderCheck check = bank::CheckBankFile(game.state.setFilePath);
  if (!check.layout) {
    ReportDamagedBank(game, game.state.setFilePath, check.problem);
    return false;
  }
  ApplyGameSet(game, dir, std::move(*check.layout));
  return true;
}

}  // namespace brainspin
