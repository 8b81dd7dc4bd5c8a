// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/set_record_file.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <locale>
#include <set>
#include <sstream>

#include "state/files/ascii.h"
#include "state/files/bank_files.h"
#include "state/files/classic_number.h"
#include "state/files/digest.h"
#include "state/words/words.h"

namespace brainspin {
namespace {

// More than any run of play stakes; a figure beyond it is a damaged file.
constexpr double kLargestMoney = 1e15;

std::string Money(double value) { return FixedDecimals(value, 2); }

// Spaces and tabs part the words of a line (an editor may have put either).
bool Blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && Blank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !Blank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool Whole(std::string_view word, int64_t& value, int base = 10) {
  // from_chars would read a minus for a signed type, so signs are turned away first. A number too
  // big for 64 bits fails, and so does 12x, where reading stops before the end.
  if (word.empty() || word.front() == '-' || word.front() == '+') return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  return ec == std::errc() && end == word.data() + word.size();
}

bool Amount(std::string_view word, double& value) {
  // A digit first: the writer never spells an amount with a sign, and "-0" would pass otherwise.
  if (word.empty() || !IsAsciiDigit(word.front())) return false;
  return ReadDecimal(word, value) == DecimalRead::Ok && value >= 0 && value <= kLargestMoney;
}

std::string Hex16(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

bool ParseHex16(std::string_view word, uint64_t& value) {
  if (word.size() != 16) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + 16, value, 16);
  return ec == std::errc() && end == word.data() + 16;
}

// The figures of one number each, in the order the record gives them: a count or an amount.
struct FigureLine {
  const char* key;
  int64_t PlayFigures::*count;  // null for an amount
  double PlayFigures::*amount;  // null for a count
};
constexpr FigureLine kFigureLines[] = {
    {"spins", &PlayFigures::spins, nullptr},         {"staked", nullptr, &PlayFigures::staked},
    {"paid", nullptr, &PlayFigures::paid},           {"borrowed", nullptr, &PlayFigures::borrowed},
    {"largest", nullptr, &PlayFigures::largestWin},  {"bonus", &PlayFigures::bonusPools, nullptr},
    {"bonuspaid", nullptr, &PlayFigures::bonusPaid},  // absent from records written before it was kept
};

using Words = std::vector<std::string_view>;
// What reading a line found wrong; empty when nothing.
using Fault = std::string;

Fault ReadFigureLine(const FigureLine& line, const Words& words, PlayFigures& f) {
  if (line.count != nullptr) {
    int64_t whole = 0;
    if (words.size() != 2 || !Whole(words[1], whole))
      return Fill(Tr("Record", "\"%1\" needs one whole number"), {line.key});
    f.*line.count = whole;
  } else {
    double value = 0;
    if (words.size() != 2 || !Amount(words[1], value)) return Fill(Tr("Record", "\"%1\" needs one amount"), {line.key});
    f.*line.amount = value;
  }
  return {};
}

// "category C asked N right M". `key` becomes the line's identity, "category C".
Fault ReadCategoryLine(const Words& words, SetRecord& record, std::string& key) {
  int64_t c = 0;
  int64_t asked = 0;
  int64_t right = 0;
  if (words.size() != 6 || !Whole(words[1], c) || c < 1 || c > kCategoryCount || words[2] != "asked" ||
      !Whole(words[3], asked) || words[4] != "right" || !Whole(words[5], right) || right > asked) {
    return Tr("Record", "a category line reads \"category C asked N right M\", M at most N");
  }
  record.figures.asked[static_cast<size_t>(c - 1)] = asked;
  record.figures.right[static_cast<size_t>(c - 1)] = right;
  key += " " + std::to_string(c);  // "category 02" and "category 2" are the same line
  return {};
}

// "order C FINGERPRINT COUNT Q...". `key` becomes "order C".
Fault ReadOrderLine(const Words& words, SetRecord& record, std::string& key) {
  int64_t c = 0;
  int64_t count = 0;
  if (words.size() < 4 || !Whole(words[1], c) || c < 1 || c > kCategoryCount || words[2].size() != 16 ||
      !Whole(words[3], count) || count > kMostQuestionsPerCategory) {
    return Tr("Record", "an order line reads \"order C FINGERPRINT COUNT Q...\"");
  }
  uint64_t print = 0;
  if (!ParseHex16(words[2], print)) return Tr("Record", "the fingerprint is not 16 hex digits");
  CategoryOrder& o = record.order[static_cast<size_t>(c - 1)];
  o = CategoryOrder{print, static_cast<int32_t>(count), {}};
  for (size_t i = 4; i < words.size(); ++i) {
    int64_t q = 0;
    if (!Whole(words[i], q) || q >= count) return Tr("Record", "a question's place lies outside its category");
    if (!o.asked.empty() && q <= o.asked.back()) return Tr("Record", "the places are not in ascending order");
    o.asked.push_back(static_cast<int32_t>(q));
  }
  key += " " + std::to_string(c);
  return {};
}

// The lines of several words, by their first.
struct LineKind {
  const char* key;
  Fault (*read)(const Words& words, SetRecord& record, std::string& key);
};
constexpr LineKind kLineKinds[] = {{"category", ReadCategoryLine}, {"order", ReadOrderLine}};

// What ReadLine says of a line whose first word this version does not know: a later version's.
constexpr const char* kLaterLine = "a later version's line";

// Reads one line of figures into `record`; `key` comes in as the line's first word and leaves as
// its identity, which no other line of the record may share.
Fault ReadLine(const Words& words, SetRecord& record, std::string& key) {
  for (const FigureLine& line : kFigureLines) {
    if (key == line.key) return ReadFigureLine(line, words, record.figures);
  }
  for (const LineKind& kind : kLineKinds) {
    if (key == kind.key) return kind.read(words, record, key);
  }
  return kLaterLine;
}

}  // namespace

std::string EncodeSetRecord(const SetRecord& record) {
  const PlayFigures& f = record.figures;
  std::ostringstream out;
  // Whatever locale a library made global, a thousand is "1000" here.
  out.imbue(std::locale::classic());
  out << kSetRecordMagic << '\n';
  for (const FigureLine& line : kFigureLines) {
    out << line.key << ' ';
    if (line.count != nullptr) {
      out << f.*line.count;
    } else {
      out << Money(f.*line.amount);
    }
    out << '\n';
  }
  for (size_t c = 0; c < kCategoryCount; ++c) {
    out << "category " << c + 1 << " asked " << f.asked[c] << " right " << f.right[c] << '\n';
  }
  for (size_t c = 0; c < kCategoryCount; ++c) {
    const CategoryOrder& o = record.order[c];
    out << "order " << c + 1 << ' ' << Hex16(o.fingerprint) << ' ' << o.count;
    for (const int32_t q : o.asked) out << ' ' << q;
    out << '\n';
  }
  for (const std::string& line : record.laterLines) out << line << '\n';
  // Every line above is already in the form the check figure is taken over.
  std::string text = out.str();
  text += "check " + Hex16(Digest(text)) + "\n";
  return text;
}

namespace {

// The version a record's first line names ("Brainspin set record 3" is 3), or 0 when it names none.
int64_t RecordVersion(std::string_view line) {
  const std::string_view prefix = kSetRecordMagicPrefix;
  int64_t version = 0;
  if (line.substr(0, prefix.size()) != prefix || !Whole(line.substr(prefix.size()), version)) return 0;
  return version;
}

}  // namespace

std::optional<SetRecord> DecodeSetRecord(std::string_view text, std::string& why, bool* newer) {
  SetRecord record;
  int lineNumber = 0;
  bool magic = false;
  bool checked = false;  // a record of version 2, whose lines end in "check"
  bool checkRead = false;
  std::string canonical;  // the lines read so far as the check figure takes them
  std::set<std::string> seen;
  const auto fault = [&](const std::string& message) {
    why = lineNumber == 0 ? message : Fill(Tr("Record", "line %1: %2"), {std::to_string(lineNumber), message});
    return std::nullopt;
  };
  // A byte-order mark, which some editors put before UTF-8, is no part of the record.
  size_t at = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && Blank(line.back())) line.remove_suffix(1);
    if (!magic) {
      if (RecordVersion(line) > kSetRecordVersion) {
        if (newer != nullptr) *newer = true;
        return fault(Fill(Tr("Record", "the record of a later version of Brainspin (\"%1\")"), {line}));
      }
      if (line != kSetRecordMagic && line != kSetRecordMagicUnchecked)
        return fault(Tr("Record", "not a Brainspin set record"));
      magic = true;
      checked = line == kSetRecordMagic;
      canonical = std::string(line) + '\n';
      continue;
    }
    const Words words = SplitWords(line);
    if (words.empty()) continue;
    if (checkRead) return fault(Tr("Record", "text follows the check line"));
    std::string key(words[0]);
    // "check" is never a later version's line: written back, it would stand before the check line.
    if (!checked && key == "check") return fault(Tr("Record", "a check line in a record of version 1, which has none"));
    if (checked && key == "check") {
      uint64_t figure = 0;
      if (words.size() != 2 || !ParseHex16(words[1], figure))
        return fault(Tr("Record", "the check line needs 16 hex digits"));
      if (figure != Digest(canonical)) {
        return fault(Tr("Record", "the check figure does not match the figures: the file was cut short or edited"));
      }
      checkRead = true;
      continue;
    }
    for (const auto word : words) {
      canonical += word;
      canonical += ' ';
    }
    canonical.back() = '\n';
    if (Fault wrong = ReadLine(words, record, key); wrong == kLaterLine) {
      // A later version writes words as this one does; a control character (a carriage return
      // inside the line) is damage, and would not come back the same once written.
      if (std::any_of(line.begin(), line.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 && !Blank(c); }) ||
          line.find('\x7F') != std::string_view::npos) {
        return fault(Tr("Record", "a line holds a control character"));
      }
      // Kept as its words, the form the check figure is taken over.
      record.laterLines.push_back(canonical.substr(canonical.rfind('\n', canonical.size() - 2) + 1));
      record.laterLines.back().pop_back();
      continue;
    } else if (!wrong.empty()) {
      return fault(wrong);
    }
    if (!seen.insert(key).second) return fault(Fill(Tr("Record", "\"%1\" is given twice"), {key}));
  }
  if (!magic) return fault(Tr("Record", "the file is empty"));
  lineNumber = 0;
  if (checked && !checkRead) return fault(Tr("Record", "the file ends before its check line: it was cut short"));
  return record;
}

}  // namespace brainspin
