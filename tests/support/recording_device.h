// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_device.h"

namespace brainspin::testing {

// A sound device that plays nothing and notes each request as "async <image> silent",
// "to-end <image> default"...: the image is the fixture file's text, "<none>" when empty. It keeps
// the last gain it was given.
class RecordingDevice final : public SoundDevice {
 public:
  std::vector<std::string> log;
  float gain = -1;  // the last gain set; none yet

  void SetGain(float g) override { gain = g; }
  void PlayAsync(std::string_view image, Fallback fallback) override { Note("async", image, fallback); }
  void PlayToEnd(std::string_view image, Fallback fallback) override { Note("to-end", image, fallback); }

 private:
  void Note(const char* how, std::string_view image, Fallback fallback) {
    log.push_back(std::string(how) + " " + (image.empty() ? std::string("<none>") : std::string(image)) +
                  (fallback == Fallback::Silent ? " silent" : " default"));
  }
};

}  // namespace brainspin::testing
