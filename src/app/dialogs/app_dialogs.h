// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/statement.h"

namespace brainspin {

// Where File > Import Quiz saves a set under the names it has now, as the window says it.
struct SetDestination {
  std::string where;  // "The set is saved as SPORTSN.QBK in /home/ann/.local/share/brainspin."
  std::string clash;  // why the name differs from the title's, or empty
  std::string kind;   // why the set is saved as a Unicode bank, or empty for a classic one
};

// What File > Import Quiz shows of a quiz before anything is written, and what the player makes
// of it: the title and the category names are theirs to change. Texts are UTF-8.
struct ImportPreview {
  std::string fileName;                                // the quiz file, as chosen
  std::string title;                                   // the set's title (40 characters at most)
  std::array<std::string, kCategoryCount> categories;  // their names (30 characters at most)
  std::array<size_t, kCategoryCount> counts{};         // the questions of each category
  size_t kept = 0;
  std::vector<std::string> skipped;  // each question left out, "place: reason", in the file's order
  std::vector<std::string> notes;    // what the import changed ("a name was shortened ...")
  SetDestination destination;        // for the title and names above
  // The destination for other names, as the player edits them: the file names follow the title,
  // and the kind of bank every name; none when they do not change.
  std::function<SetDestination(const std::string& title, const std::array<std::string, kCategoryCount>& categories)>
      destinationFor;
};

// A game set of the player's own that File > Remove Game Set offers, and what the player chose.
struct RemovableSet {
  std::string title;  // UTF-8
  std::string bank;   // its bank's file name, "SPORTSN.QBK"
};
struct SetRemoval {
  size_t set = 0;            // of the sets offered
  bool playerFiles = false;  // its saved games, banner text and record go too
};
// The question before anything of a set is removed: every file that goes, by name, and every one
// kept because another set uses it too. Names are UTF-8, as the file system gives them.
struct RemovalQuestion {
  std::string title;                 // the set's title
  std::string folder;                // where its files are
  std::vector<std::string> removed;  // the files that go, the bank first
  struct Kept {
    std::string file;
    std::string otherBank;  // the bank of the set that uses it too
  };
  std::vector<Kept> kept;
  bool toTrash = true;  // false: the folder's file system has no trash, so the files are deleted for good
};

// What long work tells of how far it is: a fraction from 0 to 1, or below 0 when it cannot say.
// Called from the work's own thread.
using ReportProgress = std::function<void(double fraction)>;

// The modal windows of the Help menu, Bank > Statement, File > Import Quiz and Remove Game Set. Behind an
// interface so that tests, where a modal window would never be answered, can replace them.
class AppDialogs {
 public:
  virtual ~AppDialogs() = default;
  virtual void ShowAbout() = 0;
  // The sets File > New Game offers.
  virtual void ShowCatalog(const std::vector<GameSetEntry>& sets) = 0;
  virtual void ShowStatement(const Statement& statement) = 0;
  // The desktop's file chooser for a quiz, offering `filters` (Qt's form: "Name (*.a *.b);;Other
  // (*.c)"): the file's path, or none when the player cancels.
  virtual std::optional<std::string> ChooseQuizFile(const std::string& filters) = 0;
  // The import window over `preview`: true when the player chose Import (with their edits in it),
  // false for Cancel.
  virtual bool ConfirmImport(ImportPreview& preview) = 0;
  // Whether to start a new game with the set just imported.
  virtual bool AskToPlay(const std::string& title) = 0;
  // Which of `sets` to remove, and whether with its saved games; none when the player cancels.
  virtual std::optional<SetRemoval> ChooseSetToRemove(const std::vector<RemovableSet>& sets) = 0;
  // The one question before the removal: true for Yes.
  virtual bool ConfirmRemoval(const RemovalQuestion& question) = 0;
  // Runs `work` (which may take seconds: reading a large quiz) while the window stays live, with a
  // window titled `title` saying `label` and how far the work is once it takes a while. False when
  // the program was told to end first.
  virtual bool RunWithProgress(const std::string& title, const std::string& label,
                               const std::function<void(const ReportProgress& report)>& work) = 0;
};

}  // namespace brainspin
