// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Files that are not files, as a player's folder may hold them: a named pipe (opening it waits
// for a writer), a device that never ends, a socket (which cannot be opened). Each made at a path
// of the test's own, under a name a quiz, a bank or a picture would have.
namespace brainspin::testing {

struct NonRegularFile {
  const char* kind;
  std::string path;
};

inline bool MakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

inline bool MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  // The socket's node stays in the folder after the socket is closed.
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

// In `dir`, named `name` with ".fifo", ".device" or ".socket" put before its extension: the
// named pipe, a link to /dev/zero and the socket. Empty when one of them cannot be made.
inline std::vector<NonRegularFile> MakeNonRegularFiles(const std::filesystem::path& dir, const std::string& stem,
                                                       const std::string& extension) {
  const auto at = [&](const char* kind) { return (dir / (stem + "-" + kind + extension)).string(); };
  std::vector<NonRegularFile> files = {{"named pipe", at("fifo")}, {"device", at("device")}, {"socket", at("socket")}};
  std::error_code ec;
  std::filesystem::create_symlink("/dev/zero", files[1].path, ec);
  if (!MakeFifo(files[0].path) || ec || !MakeSocket(files[2].path)) return {};
  return files;
}

}  // namespace brainspin::testing
