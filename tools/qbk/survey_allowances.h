// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "survey_giveaways.h"

// The give-aways a reader has judged fair, each with the reason, in one file the survey reads:
//
//   # a comment
//   answered: GENERAL Which river flows through Paris?
//   by: WONDERS Which Paris museum was once a railway station?
//   because: the museum question names the city, which the river question asks, but ...
//
// An entry names the question answered and the one that names its answer (the same question
// again for one that names its own), each by its set's folder and its text; entries are parted by
// blank lines. An entry that matches no give-away the survey finds is a fault too, so that the
// file holds only what still needs judging.
namespace qbk {

struct Allowance {
  int line = 0;  // where the entry starts, from 1
  std::string answeredSet, answered;
  std::string bySet, by;
  std::string reason;
};

struct AllowanceFile {
  std::string fileName;
  std::vector<Allowance> entries;
  std::vector<std::string> errors;  // "FILE:LINE: what is wrong"
};

AllowanceFile ParseAllowances(const std::string& text, const std::string& fileName);

bool Allows(const Allowance& a, const GiveAway& g);

}  // namespace qbk
