// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "set_survey.h"

// Questions that give away an answer: one whose own text holds a word of its right answer
// ("Which Norman duke conquered England?" for William the Conqueror), and one whose text or
// option names the right answer of another question on the same subject ("The Mona Lisa hangs in
// the Louvre in Paris." beside "In which city is the Louvre?"), or whose text names it while an
// option holds the subject ("Which rice dish comes from Valencia?" offering Risotto beside "Risotto
// is made from which grain?").
namespace qbk {

struct GiveAway {
  const SurveyQuestion* answered;  // the multiple-choice question whose answer is named
  const SurveyQuestion* by;        // where it is named: `answered` itself, or another question
  std::string word;                // the word that names it, as the survey reads `by`
  std::string topic;               // for another question, a word the two share ("louvre")
};

// Every give-away among the questions, within a set or across sets, in the order of `all`. A word
// names the answer when it is a form of one of the right answer's words (survey_words.h: Kin) and
// of none of the wrong answers' words, so that it points at the right one alone. Another question
// speaks of the same subject when it also has a form of one of the question's own words.
std::vector<GiveAway> FindGiveAways(const std::vector<SurveyQuestion>& all);

}  // namespace qbk
