#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brainspin {

// The directory the game reads and writes its files in: the program's own, or the one named on
// the command line. File names are matched without regard to letter case, since game sets made
// elsewhere use any case; new files get the names the game gives them.
class GameDirectory {
 public:
  explicit GameDirectory(std::string path = {});

  const std::string& path() const { return path_; }

  // The full path of the existing file whose name matches `name` in any case, or nullopt.
  std::optional<std::string> Find(const std::string& name) const;
  // The full path to use for `name`: the existing file's, or a new one spelled as given.
  std::string PathFor(const std::string& name) const;
  bool Exists(const std::string& name) const { return Find(name).has_value(); }
  // Names of the directory's files whose name ends in `suffix` (any case), in listing order.
  std::vector<std::string> ListEndingWith(const std::string& suffix) const;

  // ReadWholeFile: the whole content of a file of the directory; an absent file gives "".
  std::string ReadWholeFile(const std::string& name) const;

 private:
  std::string path_;
};

// File names compared without regard to letter case (ASCII letters; other bytes as they are).
bool SameNameNoCase(const std::string& a, const std::string& b);
bool LessNoCase(const std::string& a, const std::string& b);

// `name` in directory `dir` ("" for the current directory).
std::string JoinPath(const std::string& dir, const std::string& name);

// The whole content of a file, or nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces a file with `bytes` in one step: the new content goes to a temporary file beside it,
// which is flushed and renamed over the old one, so a failure leaves the old file as it was.
// Returns an error message for the player, or empty on success.
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

// Spaces trimmed at both ends (the game's Trim).
std::string Trim(const std::string& text);

}  // namespace brainspin
