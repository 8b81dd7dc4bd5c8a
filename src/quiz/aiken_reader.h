// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "quiz/quiz_import.h"

// Aiken, Moodle's simplest text format: each question on a line of its own, its options on the
// lines after it ("A. Paris" or "A) Paris", capital letters in turn), then "ANSWER: A"; blank
// lines between questions. It names no categories: every question is of one. A question whose
// answer letter names no option of it, or whose lines are of no such form, is skipped with its
// line and the reason, and reading goes on at the next question.
namespace brainspin::quiz {

// With `sink`, each question goes there as it is read (see QuizSink), not into the result's lists.
QuizSource ReadAiken(std::string_view text, const std::string& fileName, QuizSink* sink = nullptr);

// Whether a text reads as Aiken rather than GIFT, which shares its extension: an "ANSWER:" line
// follows an option line before any line holds a brace (which a GIFT question's answers stand in).
bool LooksLikeAiken(std::string_view text);

}  // namespace brainspin::quiz
