// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brainspin {

// The directories the game reads and writes its files in. Played from one directory (the
// program's own, or the one named on the command line) it reads and writes there. Installed, it
// reads from a search path (the player's own data directory first, then the system's) and writes
// its saved games and banner texts in the player's directory only. File names are matched without
// regard to letter case, since game sets made elsewhere use any case; new files get the names the
// game gives them. Where a name is in several directories the first of the search path wins.
class GameDirectory {
 public:
  // One directory, read and written; it must exist for a file to be written.
  explicit GameDirectory(std::string path = {});
  // A search path, and the directory written to (made when the first file is written); an empty
  // `writable` when there is none (no home directory): then nothing is written, with a message.
  GameDirectory(std::vector<std::string> searchPath, std::string writable);

  // The first directory searched.
  const std::string& path() const { return search_.front(); }
  const std::vector<std::string>& searchPath() const { return search_; }
  const std::string& writable() const { return writable_; }

  // The full path of the existing file whose name matches `name` in any case, or nullopt.
  std::optional<std::string> Find(const std::string& name) const;
  // The full path to use for reading `name`: the existing file's, or a new one spelled as given in
  // the first directory.
  std::string PathFor(const std::string& name) const;
  bool Exists(const std::string& name) const { return Find(name).has_value(); }
  // Names of the files whose name ends in `suffix` (any case) over the whole search path, each
  // name once (the first directory's), in listing order.
  std::vector<std::string> ListEndingWith(const std::string& suffix) const;

  // ReadWholeFile: the whole content of a file of the directory; an absent file gives "".
  std::string ReadWholeFile(const std::string& name) const;

  // A file the game writes, in the writable directory only: the existing one (any case), or nullopt.
  std::optional<std::string> FindWritten(const std::string& name) const;
  // Replaces (or makes) the file `name` of the writable directory with `bytes` in one step, making
  // a search path's writable directory first when it is missing. An error message for the player,
  // or empty.
  std::string WriteFile(const std::string& name, const std::string& bytes) const;
  // Renames the written file `name` (the entry itself: a symbolic link stays a link, its target
  // untouched) to the first of `aside`, `aside`-2 ... `aside`-99 that is free in the same
  // directory. The name it took, or nullopt with the reason in `problem`; the file is then left
  // where it was.
  std::optional<std::string> MoveAside(const std::string& name, const std::string& aside, std::string& problem) const;

 private:
  bool NowhereToWrite() const { return makeWritable_ && writable_.empty(); }

  std::vector<std::string> search_;
  std::string writable_;
  bool makeWritable_ = false;
};

// File names compared without regard to letter case (ASCII letters; other bytes as they are).
bool SameNameNoCase(const std::string& a, const std::string& b);
bool LessNoCase(const std::string& a, const std::string& b);

// `name` in directory `dir` ("" for the current directory).
std::string JoinPath(const std::string& dir, const std::string& name);

// The whole content of a file, or nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// At most the first `limit` bytes of a file, or nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path, size_t limit);

// Replaces a file with `bytes` in one step: the new content goes to a temporary file beside it,
// which is flushed and renamed over the old one, so a failure (or a kill) leaves the old file as it
// was; temporary files left by an earlier, interrupted write are removed. A symbolic link is
// written through to its target when that is a file, or absent beside the link (a dangling link
// elsewhere, or one to a directory or device, is refused); a file replaced keeps its permissions,
// and one without its owner's write permission is refused. A write past the file size limit fails
// like one on a full disk (the first call sets SIGXFSZ to be ignored). Returns an error message
// for the player, or empty.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

// Spaces trimmed at both ends (the game's Trim).
std::string Trim(const std::string& text);

}  // namespace brainspin
