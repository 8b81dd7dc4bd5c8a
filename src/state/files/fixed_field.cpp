// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/files/fixed_field.h"

namespace brainspin {

std::string ReadField(std::string_view record, const FixedField& field) {
  std::string out(field.width, ' ');
  // The check comes first because substr throws for an offset past the end. It also cuts a width
  // that runs over: for an 8-wide field at offset 10, a 13-byte record gives 3 bytes and 5 spaces.
  if (field.offset < record.size()) {
    const std::string_view part = record.substr(field.offset, field.width);
    out.replace(0, part.size(), part);
  }
  return out;
}

void WriteField(std::string& record, const FixedField& field, std::string_view text) {
  if (record.size() < field.offset + field.width) record.resize(field.offset + field.width, ' ');
  std::string value(text.substr(0, field.width));
  // Exactly as many bytes go in as come out, so later fields keep their offsets and no tail of a
  // longer old text remains.
  value.resize(field.width, ' ');
  record.replace(field.offset, field.width, value);
}

std::optional<double> LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  const auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  bool any = false;
  double value = 0;
  for (; isDigit(i); ++i) {
    value = value * 10 + (text[i] - '0');
    any = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 0.1;
    for (; isDigit(i); ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10;
      any = true;
    }
  }
  // A sign or a point alone is no number, but "5." and ".5" are; "-12.5 x" gives -(12 + 5 * 0.1).
  if (!any) return std::nullopt;
  return sign * value;
}

}  // namespace brainspin
