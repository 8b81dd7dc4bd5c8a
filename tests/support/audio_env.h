// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace brainspin::testing {

// Chooses SDL's audio driver for the devices a test opens next.
inline void UseDummyAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
// No usable driver: the machine without a sound card or server.
inline void UseNoAudio() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }

// The disk driver writes every sample the device plays, in real time, to a file.
class DiskCapture {
 public:
  DiskCapture() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  }
  // The samples written so far; read once the device is closed, so nothing sits in a buffer.
  std::vector<int16_t> Samples() const {
    std::ifstream in(path_, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> out(bytes.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] = static_cast<int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return out;
  }

 private:
  TempDir dir_{"disk"};
  std::string path_ = dir_.File("samples.raw");
};

}  // namespace brainspin::testing
