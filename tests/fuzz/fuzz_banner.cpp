// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The banner text over any bytes: the line the scroller draws, and the text's way through the
// Banner Text dialog and back (Windows-1252 to UTF-8 and back).
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/files/cp1252.h"
#include "trivia/banner_scroller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string line = brainspin::BannerLine(text);
  // Line breaks become single spaces; nothing else changes.
  if (line.size() > text.size() || line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
  const std::string shown = brainspin::Cp1252ToUtf8(text);
  bool lossless = false;
  const std::string back = brainspin::Utf8ToCp1252(shown, '?', &lossless);
  if (back.size() != text.size()) __builtin_trap();  // every byte is one character both ways
  return 0;
}
