// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The symbol-sheet loader over any bytes: the header check, and the decoding of what it lets pass.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/symbol_art.h"
#include "render/symbol_sheets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  brainspin::DecodeSymbolSheet(bytes, "FUZZSET.BMP", brainspin::kLargeCell);
  brainspin::DecodeSymbolSheet(bytes, "FUZZSETB.BMP", brainspin::kSmallCell);
  return 0;
}
