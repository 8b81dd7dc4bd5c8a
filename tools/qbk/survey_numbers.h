// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "set_survey.h"

// The options of a numeric question, read as numbers so that the survey can tell where the right
// one stands among them.
namespace qbk {

// An option read as a number: "206", "1,989", "-40°", "About 3.5%", "42.195 km", "Twelve",
// "Twenty-four", "The ninth", "14th century", "13.8 billion years", "About 90 minutes". The value
// is in the unit's base ("90 minutes" is 5400 seconds, "3 km" 3000 metres); the prefix ("About ")
// and the unit must be those of the other options for the question to count.
struct NumericOption {
  std::string prefix;
  double value = 0;
  std::string unit;
};

std::optional<NumericOption> ReadNumericOption(const std::string& text);

// How many of a multiple-choice question's wrong options are smaller than its right one (0 to 3),
// or nothing when its options are not all numbers of one kind, or two of them are equal.
std::optional<int> NumericPlace(const SurveyQuestion& q);

}  // namespace qbk
