// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace brainspin {

// An advisory lock that two copies of the game take before they change a file they share: the
// lock file at `path` (made when missing) is locked while the object lives, waiting for the other
// copy to let go. Where it cannot be had (a read-only directory), `held()` is false and the
// caller goes on without it.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace brainspin
