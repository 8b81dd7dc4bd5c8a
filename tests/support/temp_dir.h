// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace brainspin::testing {

// A fresh directory of one test's own under the temporary directory ($TMPDIR, else /tmp), named
// brainspin-PURPOSE-XXXXXX, and removed with everything in it when the object goes. When none can
// be made it throws, which fails the test that wanted it rather than letting it write elsewhere.
class TempDir {
 public:
  explicit TempDir(const std::string& purpose = "test") {
    std::string name = (std::filesystem::temp_directory_path() / ("brainspin-" + purpose + "-XXXXXX")).string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory like " + name);
    path_ = name;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` inside the directory.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Writes `bytes` as the file `name` (folders on its way made), and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string full = File(name);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }
  void Remove(const std::string& name) const { std::filesystem::remove(File(name)); }

 private:
  std::string path_;
};

}  // namespace brainspin::testing
