// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey_numbers.h"

#include <algorithm>
#include <array>
#include <map>

#include "state/files/ascii.h"
#include "state/files/classic_number.h"
#include "state/files/game_directory.h"

namespace qbk {

namespace {

// Number words as options write them, small ("Twenty-four" is read as "twenty" and "four").
const std::map<std::string, double>& NumberWords() {
  // Built once, on the first call. The keys are lower case, so a word has to go through Small
  // before it is looked up here.
  static const std::map<std::string, double> words = {
      {"zero", 0},      {"one", 1},       {"two", 2},       {"three", 3},     {"four", 4},      {"five", 5},
      {"six", 6},       {"seven", 7},     {"eight", 8},     {"nine", 9},      {"ten", 10},      {"eleven", 11},
      {"twelve", 12},   {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},  {"sixteen", 16},  {"seventeen", 17},
      {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},   {"thirty", 30},   {"forty", 40},    {"fifty", 50},
      {"sixty", 60},    {"seventy", 70},  {"eighty", 80},   {"ninety", 90},   {"hundred", 100}, {"first", 1},
      {"second", 2},    {"third", 3},     {"fourth", 4},    {"fifth", 5},     {"sixth", 6},     {"seventh", 7},
      {"eighth", 8},    {"ninth", 9},     {"tenth", 10},    {"eleventh", 11}, {"twelfth", 12},  {"twentieth", 20}};
  return words;
}

// Words after a number that multiply it, and units that are written in more than one size.
const std::map<std::string, double>& Scales() {
  // A scale is applied before the unit is converted, so "13.8 billion years" becomes 13.8e9 first
  // and "years" is looked up afterwards.
  static const std::map<std::string, double> scales = {{"thousand", 1e3}, {"million", 1e6}, {"billion", 1e9}};
  return scales;
}

// A unit's larger family: `factor` is how many of `base` one of this unit holds, so an hour is
// 3600 of "second".
struct Unit {
  const char* base;
  double factor;
};

// Units that share a base can be compared with each other: "2 hours" and "90 minutes" become 7200
// and 5400 of "second". Years keep a base of their own, so a question that mixes years with days
// does not count as numeric.
const std::map<std::string, Unit>& Units() {
  static const std::map<std::string, Unit> units = {
      {"second", {"second", 1}},     {"seconds", {"second", 1}},  {"minute", {"second", 60}},
      {"minutes", {"second", 60}},   {"hour", {"second", 3600}},  {"hours", {"second", 3600}},
      {"day", {"second", 86400}},    {"days", {"second", 86400}}, {"week", {"second", 604800}},
      {"weeks", {"second", 604800}}, {"year", {"year", 1}},       {"years", {"year", 1}},
      {"mm", {"m", 0.001}},          {"cm", {"m", 0.01}},         {"m", {"m", 1}},
      {"metre", {"m", 1}},           {"metres", {"m", 1}},        {"km", {"m", 1000}}};
  return units;
}

// Works on a copy, so the caller's text keeps its case; bytes outside ASCII letters keep their
// place and length.
std::string Small(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return brainspin::AsciiLower(c); });
  return text;
}

// The number at the start of `t` (digits with thousands commas, a sign, a decimal point, an
// ordinal ending; or number words), removed from `t`.
std::optional<double> LeadingNumber(std::string& t) {
  // `i` counts the characters used up in `t`, while `digits` gathers what will be parsed. They
  // drift apart at each comma: "1,989" uses five characters but gives "1989".
  size_t i = t.rfind('-', 0) == 0 ? 1 : 0;
  std::string digits = i == 1 ? "-" : "";
  while (i < t.size() && (brainspin::IsAsciiDigit(t[i]) || t[i] == ',' || t[i] == '.')) {
    if (t[i] != ',') digits += t[i];
    ++i;
  }
  // Needs at least one character besides the sign. With `digits` empty, digits[0] is the
  // terminating null, so the bound is 0 and the text goes on to be tried as number words.
  if (digits.size() > (digits[0] == '-' ? 1U : 0U)) {
    double value = 0;
    // Digits that do not parse end the whole reading: number words are not tried and `t` is left
    // as it was.
    if (brainspin::ReadDecimal(digits, value) != brainspin::DecimalRead::Ok) return std::nullopt;
    for (const char* ordinal : {"st", "nd", "rd", "th"}) {
      // The ending counts only before a space or the end of the text: "14th century" leaves "
      // century", while in "5thousand" the "th" stays part of the unit.
      if (t.compare(i, 2, ordinal) == 0 && (i + 2 == t.size() || t[i + 2] == ' ')) i += 2;
    }
    t.erase(0, i);
    return value;
  }
  // Number words, joined by hyphens ("twenty-four").
  double value = 0;
  bool any = false;
  size_t at = 0;
  while (at < t.size()) {
    size_t end = at;
    while (end < t.size() && brainspin::IsAsciiAlpha(t[end])) ++end;
    // Looks up the run of letters at `at`. The run is empty when `t` starts with something else,
    // such as a quote mark, and an empty word is not in the table, so the loop stops there.
    const auto word = NumberWords().find(Small(t.substr(at, end - at)));
    if (word == NumberWords().end()) break;
    // The parts add up: "Twenty-four" gives 20, steps over the hyphen, then adds 4 for 24. In
    // "twenty-foot" the second part is unknown, so the value stays 20 and "foot" is left as the
    // unit.
    value += word->second;
    any = true;
    at = end;
    if (at < t.size() && t[at] == '-') {
      ++at;
    } else {
      break;
    }
  }
  if (!any) return std::nullopt;
  t.erase(0, at);
  return value;
}

}  // namespace

// Peels the text from the front: prefixes, number, scale word, and whatever is left is the unit.
// "About 90 minutes" gives the prefix "About ", the value 5400 and the unit "second".
std::optional<NumericOption> ReadNumericOption(const std::string& text) {
  NumericOption option;
  std::string t = brainspin::Trim(text);
  // Each prefix is tried once, in this order and with this capitalisation, and those found are
  // joined, so "About The ninth" gets the prefix "About The ".
  for (const char* prefix : {"About ", "~", "The ", "Every "}) {
    if (t.rfind(prefix, 0) == 0) {
      option.prefix += prefix;
      t.erase(0, std::char_traits<char>::length(prefix));
    }
  }
  // This also cuts the number off `t`, so what follows can treat the rest as scale and unit.
  const std::optional<double> value = LeadingNumber(t);
  if (!value) return std::nullopt;
  option.value = *value;
  std::string unit = brainspin::Trim(t);
  const size_t space = unit.find(' ');
  // Without a space `space` is npos and substr takes the whole rest, so a bare "million" is still
  // found and leaves an empty unit.
  if (const auto scale = Scales().find(unit.substr(0, space)); scale != Scales().end()) {
    option.value *= scale->second;
    unit = space == std::string::npos ? "" : brainspin::Trim(unit.substr(space));
  }
  if (const auto sized = Units().find(Small(unit)); sized != Units().end()) {
    option.value *= sized->second.factor;
    unit = sized->second.base;
  }
  // A unit missing from the table, such as "%" or "century", is kept as written and must match the
  // other options exactly.
  option.unit = unit;
  return option;
}

std::optional<int> NumericPlace(const SurveyQuestion& q) {
  if (q.trueFalse) return std::nullopt;
  const std::optional<NumericOption> right = ReadNumericOption(q.answer);
  if (!right) return std::nullopt;
  int below = 0;
  for (const std::string& w : q.wrong) {
    const std::optional<NumericOption> wrong = ReadNumericOption(w);
    // Values are compared after conversion, so "60 minutes" beside a right answer of "1 hour" is a
    // tie at 3600 and leaves the question without a place.
    if (!wrong || wrong->prefix != right->prefix || wrong->unit != right->unit || wrong->value == right->value) {
      return std::nullopt;
    }
    // For a right answer of 206 with wrong ones 106, 186 and 306 this ends at 2, the third place
    // in sorted order.
    below += wrong->value < right->value ? 1 : 0;
  }
  return below;
}

}  // namespace qbk
