// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "set_survey.h"
#include "survey_allowances.h"

// What `brainspin-qbk survey` prints, and what the bundled sets' test reads.
namespace qbk {

struct SurveyedSet {
  std::string name;     // the folder's name
  std::string setText;  // its set.txt
  int floor = 0;        // the fewest questions a category may have
};

// Writes the survey of `sets`, whose questions are `all`, to `out`: each set's counts, forms and
// numeric positions with its faults (SetFaults), then the pairs that ask the same thing, the
// give-aways that `allowances` does not allow, and its entries that allow none. Returns how many
// faults it wrote.
int ReportSurvey(const std::vector<SurveyedSet>& sets, const std::vector<SurveyQuestion>& all,
                 const AllowanceFile& allowances, std::ostream& out);

}  // namespace qbk
