// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey_report.h"

#include <algorithm>

#include "survey_giveaways.h"

namespace qbk {

namespace {

constexpr size_t kFormsShown = 3;  // the forms each category's line names

// Adding half of `whole` rounds to the nearest percent in integer arithmetic: 2 of 3 is (200 + 1)
// / 3 = 67. A `whole` of 0 gives 0, so an empty set or one without numeric answers does not divide
// by zero.
int Percent(int part, int whole) { return whole == 0 ? 0 : (100 * part + whole / 2) / whole; }

std::string Plural(int count, const std::string& singular, const std::string& plural) {
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// "GENERAL/questions.csv:12 "Who wrote Emma?" (Jane Austen)"
std::string Shown(const SurveyQuestion& q) { return q.place + " \"" + q.question + "\" (" + q.answer + ")"; }

// Writes one set's block and returns the number of FAULT lines in it, which ReportSurvey adds to
// its total.
int ReportSet(const SetSurvey& s, int floor, std::ostream& out) {
  int total = 0;
  int trueFalse = 0;
  // The set's totals are summed first because the heading, written before the category lines,
  // needs them. `counts`, `trueFalse`, `categories` and `forms` share the category as their index.
  for (size_t c = 0; c < s.counts.size(); ++c) {
    total += s.counts[c];
    trueFalse += s.trueFalse[c];
  }
  out << s.name << " \"" << s.title << "\": " << Plural(total, "question", "questions") << "\n";
  for (size_t c = 0; c < s.counts.size(); ++c) {
    out << "  category " << c + 1 << " " << s.categories[c] << ": " << s.counts[c] << " (" << s.trueFalse[c]
        << " true/false)";
    // A category with fewer than kFormsShown forms lists what it has, and one with none gets no
    // "opening with" part.
    for (size_t k = 0; k < std::min(kFormsShown, s.forms[c].size()); ++k) {
      out << (k == 0 ? "; opening with " : ", ") << "\"" << s.forms[c][k].first << "\" " << s.forms[c][k].second;
    }
    out << "\n";
  }
  out << "  true/false: " << trueFalse << " of " << total << " (" << Percent(trueFalse, total) << " %), True right "
      << s.trueAnswers << ", False right " << s.falseAnswers << "\n";
  // The middle share joins the second and third places: counts of 2, 3, 4 and 1 among 10 numeric
  // answers print 70 %.
  out << "  numeric answers: " << s.numeric << "; the right value among the sorted options: lowest "
      << s.numericPosition[0] << ", second " << s.numericPosition[1] << ", third " << s.numericPosition[2]
      << ", highest " << s.numericPosition[3] << " (" << Percent(s.numericPosition[1] + s.numericPosition[2], s.numeric)
      << " % in the middle)\n";
  const std::vector<std::string> faults = SetFaults(s, floor);
  for (const std::string& fault : faults) out << "  FAULT: " << fault << "\n";
  return static_cast<int>(faults.size());
}

// Three things count as faults here: errors from the allowance file, give-aways that no entry
// allows, and entries that were never used.
int ReportGiveAways(const std::vector<SurveyQuestion>& all, const AllowanceFile& allowances, std::ostream& out) {
  int faults = 0;
  for (const std::string& error : allowances.errors) {
    out << error << "\n";
    ++faults;
  }
  // One flag for each allowance entry, at the same index; those still false after the give-aways
  // are gone through are reported as matching nothing.
  std::vector<bool> used(allowances.entries.size(), false);
  int allowed = 0;
  const std::vector<GiveAway> found = FindGiveAways(all);
  for (const GiveAway& g : found) {
    // Takes the first entry that fits and marks that one alone. A later entry covering the same
    // give-away stays unmarked unless it is the first to fit another.
    const auto allowance = std::find_if(allowances.entries.begin(), allowances.entries.end(),
                                        [&g](const Allowance& a) { return Allows(a, g); });
    if (allowance != allowances.entries.end()) {
      used[static_cast<size_t>(allowance - allowances.entries.begin())] = true;
      ++allowed;
      continue;
    }
    ++faults;
    // Compares addresses, not texts: the same pointer twice means the question names its own
    // answer, and then there is no topic to print.
    if (g.by == g.answered) {
      out << "names its own answer: " << Shown(*g.answered) << " with \"" << g.word << "\"\n";
    } else {
      out << "gives away: " << Shown(*g.by) << " names \"" << g.word << "\", the answer of " << Shown(*g.answered)
          << ", on \"" << g.topic << "\"\n";
    }
  }
  for (size_t k = 0; k < used.size(); ++k) {
    if (used[k]) continue;
    out << allowances.fileName << ":" << allowances.entries[k].line
        << ": this allowance matches no give-away the survey finds\n";
    ++faults;
  }
  // Counts give-aways alone, so it can be lower than the returned faults: 12 found with 5 allowed
  // prints "7 give-aways (5 more allowed)", whatever the file errors and unused entries add.
  out << Plural(static_cast<int>(found.size()) - allowed, "give-away", "give-aways") << " (" << allowed
      << " more allowed)\n";
  return faults;
}

}  // namespace

int ReportSurvey(const std::vector<SurveyedSet>& sets, const std::vector<SurveyQuestion>& all,
                 const AllowanceFile& allowances, std::ostream& out) {
  int faults = 0;
  // Each set is summarised against the whole question list and held to its own floor.
  for (const SurveyedSet& set : sets) faults += ReportSet(Summarise(set.name, set.setText, all), set.floor, out);
  const auto duplicates = FindDuplicates(all);
  for (const Duplicate& d : duplicates) {
    out << (d.exact ? "same question: " : "same fact: ") << Shown(*d.first) << " and " << Shown(*d.second) << "\n";
  }
  out << duplicates.size() << (duplicates.size() == 1 ? " pair asks" : " pairs ask") << " the same thing\n";
  // A pair is one fault, whether it is the same question or the same fact.
  faults += static_cast<int>(duplicates.size());
  return faults + ReportGiveAways(all, allowances, out);
}

}  // namespace qbk
