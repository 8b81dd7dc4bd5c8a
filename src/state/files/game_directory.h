// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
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
  // Whether it is one directory, read and written: the program's own folder or the one --dir
  // names, where what came with the game lies beside what the player added. A search path's
  // writable directory is the player's own.
  bool singleDirectory() const { return !makeWritable_; }

  // The full path of the existing file whose name matches `name` in any case, or nullopt: in the
  // first directory of the search path that has one, the file of exactly that name, else the one
  // spelled most like it (of equals, the first in byte order).
  std::optional<std::string> Find(const std::string& name) const;
  // The full path to use for reading `name`: the existing file's, or a new one spelled as given in
  // the first directory.
  std::string PathFor(const std::string& name) const;
  bool Exists(const std::string& name) const { return Find(name).has_value(); }
  // Names of the files whose name ends in `suffix` (any case) over the whole search path, in
  // listing order: each of a directory's files, and a later directory's only when no earlier one
  // has a file of that name in any case.
  std::vector<std::string> ListEndingWith(const std::string& suffix) const;

  // ReadWholeFile: the whole content of a file of the directory; an absent file gives "".
  std::string ReadWholeFile(const std::string& name) const;

  // A file the game writes, in the writable directory only: the existing one (any case), or nullopt.
  std::optional<std::string> FindWritten(const std::string& name) const;
  // Makes a search path's writable directory when it is missing. An error message for the player,
  // or empty.
  std::string MakeWritable() const;
  // Replaces (or makes) the file `name` of the writable directory with `bytes` in one step, making
  // a search path's writable directory first when it is missing. An error message for the player,
  // or empty.
  std::string WriteFile(const std::string& name, const std::string& bytes) const;
  // Renames the written file `name` (the entry itself: a symbolic link stays a link, its target
  // untouched) to the first of `aside`, `aside`-2 ... `aside`-99 that is free in the same
  // directory. The name it took, or nullopt with the reason in `problem`; the file is then left
  // where it was.
  std::optional<std::string> MoveAside(const std::string& name, const std::string& aside, std::string& problem) const;
  // Removes from the writable directory the temporary files that writes cut short left behind
  // ("IMPORTE.QBK.tmp-PID-N", whose writing process is gone), as the game does when it starts.
  void RemoveLeftovers() const;

 private:
  bool NowhereToWrite() const { return makeWritable_ && writable_.empty(); }

  std::vector<std::string> search_;
  std::string writable_;
  bool makeWritable_ = false;
};

// File names compared without regard to letter case (ASCII letters; other bytes as they are).
bool SameNameNoCase(const std::string& a, const std::string& b);
bool LessNoCase(const std::string& a, const std::string& b);

// Names of the regular files of `dir` whose name ends in `suffix` (any case), in listing order.
std::vector<std::string> ListEndingWithIn(const std::string& dir, const std::string& suffix);

// `name` in directory `dir` ("" for the current directory).
std::string JoinPath(const std::string& dir, const std::string& name);

// The whole content of a regular file, or nullopt when it cannot be read. A named pipe, a
// device, a socket or a folder is not read at all (opening a named pipe would wait until
// something writes to it; a device may never end); `problem`, when given, says why in words for
// the player ("it is a named pipe (FIFO), not a file", "permission denied"). The file is read at
// its size, into a string of that size.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* problem = nullptr);
// At most the first `limit` bytes of a regular file, or nullopt as above.
std::optional<std::string> ReadFileBytes(const std::string& path, size_t limit, std::string* problem = nullptr);
// `length` bytes of a regular file from byte `offset` (fewer where the file ends first), or nullopt
// as above.
std::optional<std::string> ReadFileBytesAt(const std::string& path, uint64_t offset, size_t length);
// Why `path` is not a regular file the game can read, in those words, or empty when it is one.
// (A link counts as what it points to.)
std::string RegularFileProblem(const std::string& path);

// Replaces a file with `bytes` in one step: the new content goes to a temporary file beside it,
// which is flushed and renamed over the old one, so a failure (or a kill) leaves the old file as it
// was; temporary files left by an earlier, interrupted write are removed. A symbolic link is
// written through to its target when that is a file, or absent beside the link (a dangling link
// elsewhere, or one to a directory or device, is refused); a file replaced keeps its permissions,
// and one without its owner's write permission is refused. A write past the file size limit fails
// like one on a full disk (the first call sets SIGXFSZ to be ignored). Returns an error message
// for the player, or empty.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

// Why nothing may be written for the set of the bank at `bankPath` any more: the bank is no longer
// there (another copy of the game removed the set), so its saved games, banner or record would be
// files of no set. Empty while it is there, and for no bank at all.
std::string SetGoneProblem(const std::string& bankPath);

// Spaces trimmed at both ends (the game's Trim).
std::string Trim(const std::string& text);

}  // namespace brainspin
