/*
 * Finds files in one directory without regard to letter case, and reads and replaces whole files.
 * The lookups by name rest on Find: PathFor falls back on the name as given when it finds nothing,
 * and ReadWholeFile hands the path found to ReadFileBytes. No listing is kept, so a lookup asks
 * the file system anew. WriteFileAtomically takes a path and does no matching of its own, so a
 * caller replacing a file spelled in another case needs its path from Find or PathFor first.
 */
#include "state/game_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace brainspin {
namespace {

namespace fs = std::filesystem;

// Unsigned, so that bytes from 0x80 up sort after the ASCII ones in LessNoCase; the result does
// not depend on the locale.
unsigned char Lower(char c) {
  return static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
}

}  // namespace

bool SameNameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

std::string JoinPath(const std::string& dir, const std::string& name) { return dir.empty() ? name : dir + "/" + name; }

// A lone "/" is kept: stripped, it would become the empty path, which stands for the current
// directory.
GameDirectory::GameDirectory(std::string path) : path_(std::move(path)) {
  while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
}

std::optional<std::string> GameDirectory::Find(const std::string& name) const {
  // A name with a slash could lead out of the directory, so it counts as not found.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  const std::string exact = JoinPath(path_, name);
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  for (fs::directory_iterator it(path_.empty() ? "." : path_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (SameNameNoCase(entry, name) && it->is_regular_file(ec)) return JoinPath(path_, entry);
  }
  return std::nullopt;
}

std::string GameDirectory::PathFor(const std::string& name) const {
  if (auto found = Find(name)) return *found;
  return JoinPath(path_, name);
}

std::vector<std::string> GameDirectory::ListEndingWith(const std::string& suffix) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(path_.empty() ? "." : path_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    // Must come before the substr below, whose start would wrap round for a shorter name.
    // "GENERAL.QBK" with ".QBK" compares from 11 - 4 = 7.
    if (entry.size() < suffix.size()) continue;
    if (!SameNameNoCase(entry.substr(entry.size() - suffix.size()), suffix)) continue;
    if (it->is_regular_file(ec)) names.push_back(entry);
  }
  return names;
}

std::string GameDirectory::ReadWholeFile(const std::string& name) const {
  const auto path = Find(name);
  if (!path) return {};
  return ReadFileBytes(*path).value_or(std::string{});
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
  // Beside the target, because rename cannot move a file across file systems.
  const std::string temp = path + ".tmp-XXXXXX";
  std::string name = temp;
  const int fd = mkstemp(name.data());
  if (fd < 0) return "Cannot create a file beside " + path + ": " + std::strerror(errno);
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Taken before close and unlink, which may change errno.
      const std::string why = std::strerror(errno);
      close(fd);
      unlink(name.c_str());
      return "Cannot write " + path + ": " + why;
    }
    written += static_cast<size_t>(n);
  }
  // mkstemp makes the file private; a saved game is as readable as any file the player makes.
  const mode_t mask = umask(0);
  // The mask can be read only by setting it, so the old one is put back at once. With a mask of
  // 022 the file gets 0644.
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  // The content is flushed before the rename; the other way round, a crash could leave the name on
  // a file whose bytes never reached the disk.
  if (fsync(fd) != 0 || close(fd) != 0) {
    const std::string why = std::strerror(errno);
    unlink(name.c_str());
    return "Cannot write " + path + ": " + why;
  }
  if (rename(name.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    unlink(name.c_str());
    return "Cannot replace " + path + ": " + why;
  }
  return {};
}

// Only the space character counts: tabs and line breaks stay. Text of nothing but spaces returns
// early, as npos is no valid start for substr.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace brainspin
