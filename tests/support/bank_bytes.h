// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "support/temp_dir.h"

// Question banks written byte by byte, as the format lays them out, for the tests to read.
namespace brainspin::testing {

inline std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Title (40), six names (30 each), six count fields (3 each, given as their text), reserved (50).
inline std::string BankHeader(const std::string& title, const std::array<std::string, 6>& counts,
                              const std::string& reserved = "") {
  std::string h = Pad(title, 40);
  for (int c = 1; c <= 6; ++c) h += Pad("Category " + std::to_string(c), 30);
  for (const auto& count : counts) h += Pad(count, 3);
  return h + Pad(reserved, 50);
}

// Flag (1), question (72), answers A to D (30 each).
inline std::string BankRecord(const std::string& question, const std::string& a = "Right",
                              const std::string& b = "Wrong B", const std::string& c = "Wrong C",
                              const std::string& d = "Wrong D", char flag = ' ') {
  return std::string(1, flag) + Pad(question, 72) + Pad(a, 30) + Pad(b, 30) + Pad(c, 30) + Pad(d, 30);
}

// A bank with `counts` questions per category, each record's question naming its number.
inline std::string BankWithCounts(const std::string& title, const std::array<int, 6>& counts) {
  std::array<std::string, 6> fields;
  int total = 0;
  for (size_t c = 0; c < 6; ++c) {
    fields[c] = std::string(3 - std::to_string(counts[c]).size(), ' ') + std::to_string(counts[c]);
    total += counts[c];
  }
  std::string bank = BankHeader(title, fields);
  for (int q = 0; q < total; ++q) bank += BankRecord("Question " + std::to_string(q));
  return bank;
}

}  // namespace brainspin::testing
