// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/game_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <unordered_set>

#include "state/files/ascii.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

namespace fs = std::filesystem;

unsigned char Lower(char c) {
  return static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
}

// The C library's words for `error`, as they go into a sentence (below).
std::string ErrnoText(int error);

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

namespace {

void RemoveStaleTemporaries(const fs::path& dir, const std::string& file);

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// How many characters of `entry` are spelled exactly as in `name` (of the same length).
size_t SameSpelling(const std::string& entry, const std::string& name) {
  size_t same = 0;
  for (size_t i = 0; i < entry.size(); ++i) same += entry[i] == name[i] ? 1U : 0U;
  return same;
}

// The file of `dir` whose name matches `name` in any case. Of several such files (CASESET.BMP and
// caseset.bmp beside each other) the one spelled most like `name` wins, and of those the first in
// byte order, never whichever the directory happens to list first.
std::optional<std::string> FindIn(const std::string& dir, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  const std::string exact = JoinPath(dir, name);
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  std::optional<std::string> best;
  size_t bestSpelling = 0;
  for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (!SameNameNoCase(entry, name) || !it->is_regular_file(ec)) continue;
    const size_t spelling = SameSpelling(entry, name);
    if (!best || spelling > bestSpelling || (spelling == bestSpelling && entry < *best)) {
      best = std::move(entry);
      bestSpelling = spelling;
    }
  }
  if (!best) return std::nullopt;
  return JoinPath(dir, *best);
}

}  // namespace

GameDirectory::GameDirectory(std::string path) : search_{WithoutTrailingSlash(std::move(path))} {
  writable_ = search_.front();
}

GameDirectory::GameDirectory(std::vector<std::string> searchPath, std::string writable)
    : search_(std::move(searchPath)), writable_(WithoutTrailingSlash(std::move(writable))), makeWritable_(true) {
  for (std::string& dir : search_) dir = WithoutTrailingSlash(std::move(dir));
  if (search_.empty()) search_.push_back(writable_);
}

std::optional<std::string> GameDirectory::Find(const std::string& name) const {
  for (const std::string& dir : search_) {
    if (auto found = FindIn(dir, name)) return found;
  }
  return std::nullopt;
}

std::string GameDirectory::PathFor(const std::string& name) const {
  if (auto found = Find(name)) return *found;
  return JoinPath(path(), name);
}

std::vector<std::string> ListEndingWithIn(const std::string& dir, const std::string& suffix) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.size() < suffix.size()) continue;
    if (!SameNameNoCase(entry.substr(entry.size() - suffix.size()), suffix)) continue;
    if (it->is_regular_file(ec)) names.push_back(entry);
  }
  return names;
}

std::vector<std::string> GameDirectory::ListEndingWith(const std::string& suffix) const {
  std::vector<std::string> names;
  // In lower case, the names of the directories before: a later directory's file of such a name
  // is hidden, whatever its case. Two files of one directory are both listed.
  std::unordered_set<std::string> earlier;
  for (const std::string& dir : search_) {
    std::vector<std::string> own;
    for (std::string& entry : ListEndingWithIn(dir, suffix)) {
      std::string lower = entry;
      for (char& c : lower) c = static_cast<char>(Lower(c));
      if (earlier.count(lower) != 0) continue;
      own.push_back(std::move(lower));
      names.push_back(std::move(entry));
    }
    earlier.insert(own.begin(), own.end());
  }
  return names;
}

std::string GameDirectory::ReadWholeFile(const std::string& name) const {
  const auto path = Find(name);
  if (!path) return {};
  return ReadFileBytes(*path).value_or(std::string{});
}

std::optional<std::string> GameDirectory::FindWritten(const std::string& name) const {
  if (NowhereToWrite()) return std::nullopt;
  return FindIn(writable_, name);
}

std::string GameDirectory::MakeWritable() const {
  if (NowhereToWrite()) {
    return Tr("Files",
              "There is no directory to save in: the home directory is not known (HOME is not set). Start the "
              "game with --dir to play from a directory of your own.");
  }
  std::error_code ec;
  if (makeWritable_ && !writable_.empty() && !fs::is_directory(writable_, ec)) {
    // Made with the permissions the umask gives a new directory.
    fs::create_directories(writable_, ec);
    if (ec) return Fill(Tr("Files", "Cannot make the directory %1: %2"), {writable_, ec.message()});
  }
  return {};
}

std::string GameDirectory::WriteFile(const std::string& name, const std::string& bytes) const {
  if (std::string problem = MakeWritable(); !problem.empty()) return problem;
  const auto existing = FindWritten(name);
  return WriteFileAtomically(existing ? *existing : JoinPath(writable_, name), bytes);
}

void GameDirectory::RemoveLeftovers() const {
  std::error_code ec;
  if (!writable_.empty() && fs::is_directory(writable_, ec)) RemoveStaleTemporaries(fs::path(writable_), {});
}

std::optional<std::string> GameDirectory::MoveAside(const std::string& name, const std::string& aside,
                                                    std::string& problem) const {
  const auto from = FindWritten(name);
  if (!from) {
    problem = Fill(Tr("Files", "there is no file %1"), {name});
    return std::nullopt;
  }
  const std::string dir = fs::path(*from).parent_path().string();
  for (int n = 1; n <= 99; ++n) {
    const std::string taken = n == 1 ? aside : aside + "-" + std::to_string(n);
    std::error_code ec;
    // Neither a file nor a link of that name, dangling or not: nothing earlier is overwritten.
    if (fs::symlink_status(JoinPath(dir, taken), ec).type() != fs::file_type::not_found) continue;
    if (::rename(from->c_str(), JoinPath(dir, taken).c_str()) != 0) {
      problem = ErrnoText(errno);
      return std::nullopt;
    }
    return taken;
  }
  problem = Fill(Tr("Files", "the names %1 to %1-99 are all taken"), {aside});
  return std::nullopt;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* problem) {
  return ReadFileBytes(path, std::numeric_limits<size_t>::max(), problem);
}

namespace {

// A file descriptor closed on every path out of the scope that holds it.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Hands the descriptor over: this object no longer closes it.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now and tells whether the close succeeded (a late write error shows here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return Tr("Files", "it is a folder, not a file");
  if (S_ISFIFO(mode)) return Tr("Files", "it is a named pipe (FIFO), not a file");
  if (S_ISSOCK(mode)) return Tr("Files", "it is a socket, not a file");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Tr("Files", "it is a device, not a file");
  return Tr("Files", "it is not a regular file");
}

// Whether the C library speaks English (LC_MESSAGES is C, POSIX or en_*): its words then go into a
// sentence with a small first letter. Another language's keep the library's (German nouns).
bool EnglishSystemMessages() {
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  const std::string_view name = messages == nullptr ? "C" : messages;
  return name == "C" || name.substr(0, 2) == "C." || name == "POSIX" || name.substr(0, 3) == "en_" || name == "en";
}

std::string ErrnoText(int error) {
  std::string text = std::strerror(error);
  if (EnglishSystemMessages() && !text.empty()) text[0] = AsciiLower(text[0]);
  return text;
}

// Reads `fd` until its end or `limit` bytes: `expected` of them (the file's size) into a string of
// that size, so a large file is held once and never copied while it grows.
bool ReadUpTo(int fd, size_t expected, size_t limit, std::string& bytes) {
  bytes.assign(std::min(expected, limit), '\0');
  size_t got = 0;
  char more[16 * 1024];
  while (got < limit) {
    ssize_t n = 0;
    if (got < bytes.size()) {
      n = ::read(fd, bytes.data() + got, bytes.size() - got);
    } else {
      // The file grew since it was measured: what came since is added.
      n = ::read(fd, more, std::min(sizeof more, limit - got));
      if (n > 0) bytes.append(more, static_cast<size_t>(n));
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return true;
}

}  // namespace

std::string RegularFileProblem(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return ErrnoText(errno);
  return NotAFile(st.st_mode);
}

namespace {

// The regular file at `path` opened for reading, its size in `size`; -1 with the reason in
// `problem` otherwise.
int OpenRegularFile(const std::string& path, uint64_t& size, std::string& problem) {
  // Told apart before opening: a socket cannot be opened at all, and the message should say why.
  problem = RegularFileProblem(path);
  if (!problem.empty()) return -1;
  // Without waiting: a FIFO put in the file's place since would otherwise block the open until
  // something writes to it.
  FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (!file.ok() || ::fstat(file.get(), &st) != 0) {
    problem = ErrnoText(errno);
    return -1;
  }
  problem = NotAFile(st.st_mode);
  if (!problem.empty()) return -1;
  size = static_cast<uint64_t>(st.st_size);
  return file.Release();
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, size_t limit, std::string* problem) {
  std::string why;
  uint64_t size = 0;
  FileHandle file(OpenRegularFile(path, size, why));
  std::string bytes;
  if (file.ok() && !ReadUpTo(file.get(), static_cast<size_t>(size), limit, bytes)) why = ErrnoText(errno);
  if (!why.empty()) {
    if (problem != nullptr) *problem = std::move(why);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> ReadFileBytesAt(const std::string& path, uint64_t offset, size_t length) {
  std::string why;
  uint64_t size = 0;
  FileHandle file(OpenRegularFile(path, size, why));
  if (!file.ok()) return std::nullopt;
  std::string bytes(offset >= size ? 0 : static_cast<size_t>(std::min<uint64_t>(length, size - offset)), '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::pread(file.get(), bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

namespace {

// Creates a new, empty temporary file beside `path` with the permissions the process's umask
// gives any new file (open applies it; nothing is changed). Sets `name` to its path.
int CreateTemporaryBeside(const std::string& path, std::string& name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename inside `path`'s directory durable. A directory that cannot be synced leaves the
// new file in place, only less certain to survive a power cut; that is no failure of the write.
void SyncDirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  FileHandle handle(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.ok()) ::fsync(handle.get());
}

// The file a write replaces: a symbolic link is followed to its target (relative to the link's
// own directory), so the link stays and the target gets the new content.
std::string WriteTarget(const std::string& path) {
  std::error_code ec;
  std::string target = path;
  for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
    const fs::path link = fs::read_symlink(target, ec);
    if (ec) break;
    target = (link.is_absolute() ? link : fs::path(target).parent_path() / link).lexically_normal().string();
  }
  return target;
}

// The writer of a temporary file `entry` that a write of `file` ("IMPORTE.QBK") made beside it,
// "IMPORTE.QBK.tmp-PID-N" (any file's when `file` is empty): its process id, or 0 when `entry` is
// none of them.
long TemporaryWriter(const std::string& entry, const std::string& file) {
  constexpr std::string_view kMark = ".tmp-";
  const size_t mark = file.empty() ? entry.rfind(kMark) : (entry.rfind(file, 0) == 0 ? file.size() : entry.npos);
  if (mark == entry.npos || entry.compare(mark, kMark.size(), kMark) != 0) return 0;
  const char* digits = entry.c_str() + mark + kMark.size();
  char* end = nullptr;
  const long pid = std::strtol(digits, &end, 10);
  if (end == digits || *end != '-' || pid <= 0) return 0;
  const char* counter = end + 1;
  std::strtol(counter, &end, 10);
  return end != counter && *end == '\0' ? pid : 0;
}

// Removes the temporary files of `file` in `dir` (of any file when `file` is empty) whose writer
// is gone: a write that was interrupted, by a kill or a power cut.
void RemoveStaleTemporaries(const fs::path& dir, const std::string& file) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const long pid = TemporaryWriter(it->path().filename().string(), file);
    if (pid == 0 || !it->is_regular_file(ec)) continue;
    // A running writer keeps its file.
    const bool running = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    if (!running || pid == ::getpid()) ::unlink(it->path().c_str());
  }
}

void RemoveStaleTemporaries(const std::string& path) {
  const fs::path file(path);
  RemoveStaleTemporaries(file.has_parent_path() ? file.parent_path() : fs::path("."), file.filename().string());
}

}  // namespace

std::string WriteFileAtomically(const std::string& requested, const std::string& bytes) {
  // A write past the file size limit (ulimit -f) then fails with EFBIG, like one on a full disk,
  // instead of ending the program with SIGXFSZ.
  static const bool fileSizeSignalIgnored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  static_cast<void>(fileSizeSignalIgnored);
  const std::string path = WriteTarget(requested);
  if (path != requested) {
    // A link is written through only to a file, or to a new one beside the link: a dangling link
    // must not make the game create a file elsewhere, nor a link to a directory or a device take
    // a game file's bytes.
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    if (target.type() == fs::file_type::not_found) {
      if (fs::path(path).parent_path() != fs::path(requested).lexically_normal().parent_path()) {
        return Fill(Tr("Files",
                       "Cannot write %1: it is a link to %2, which does not exist, and the game makes no file "
                       "elsewhere through a link"),
                    {requested, path});
      }
    } else if (target.type() != fs::file_type::regular) {
      return Fill(Tr("Files", "Cannot write %1: it is a link to %2, which is not a file"), {requested, path});
    }
  }
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  // A file the player made read-only is theirs to keep as it is.
  if (exists && (existing.st_mode & S_IWUSR) == 0) {
    return Fill(Tr("Files", "Cannot replace %1: the file is read-only"), {path});
  }
  RemoveStaleTemporaries(path);
  std::string name;
  FileHandle file(CreateTemporaryBeside(path, name));
  if (!file.ok()) return Fill(Tr("Files", "Cannot create a file beside %1: %2"), {path, ErrnoText(errno)});
  // `what` is "Cannot write %1: %2" or "Cannot replace %1: %2", translated.
  const auto fail = [&](const std::string& what) {
    const std::string why = ErrnoText(errno);
    ::unlink(name.c_str());
    return Fill(what, {path, why});
  };
  // A file replaced keeps the permissions it had; a new one has those the umask gives.
  if (exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0) return fail(Tr("Files", "Cannot write %1: %2"));
  if (!WriteAll(file.get(), bytes) || ::fsync(file.get()) != 0 || !file.Close()) {
    return fail(Tr("Files", "Cannot write %1: %2"));
  }
  if (::rename(name.c_str(), path.c_str()) != 0) return fail(Tr("Files", "Cannot replace %1: %2"));
  SyncDirectoryOf(path);
  return {};
}

std::string SetGoneProblem(const std::string& bankPath) {
  std::error_code ec;
  if (bankPath.empty() || fs::is_regular_file(bankPath, ec)) return {};
  return Fill(
      Tr("Files", "The game set's bank %1 is no longer there (it was removed, perhaps by another copy of the game)"),
      {bankPath});
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace brainspin
