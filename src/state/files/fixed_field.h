// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brainspin {

// One fixed-width text field of a record: where it starts and how wide it is. Each record format
// of the game is one table of these, used by both its reader and its writer.
struct FixedField {
  const char* name;
  size_t offset;
  size_t width;
};

// The field's bytes at full width; a record too short for it reads as spaces where it ends.
std::string ReadField(std::string_view record, const FixedField& field);

// Writes `text` left-aligned into the field, padded with spaces, cut to the field's width.
// The record grows with spaces when it is too short.
void WriteField(std::string& record, const FixedField& field, std::string_view text);

// The decimal number at the start of a field: leading spaces skipped, an optional sign, digits,
// an optional "." and fraction digits; reading stops at the first other character. nullopt when
// there is no number there.
std::optional<double> LeadingNumber(std::string_view text);

}  // namespace brainspin
