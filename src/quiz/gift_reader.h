// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "quiz/quiz_import.h"

// Moodle's GIFT text format. Questions are separated by blank lines; "//" starts a comment line;
// "$CATEGORY: path" sets the category of the questions after it (its last part names it);
// "::title::" may open a question. The answers stand in braces: multiple choice "{=right ~wrong
// ~wrong ~wrong}" (feedback after "#" is dropped), true/false "{T}", "{TRUE}", "{F}", "{FALSE}".
// A question whose text goes on after its braces has a blank there ("_____"). \~ \= \# \{ \} \:
// are the characters themselves. Moodle writes a text format before the question: [plain] reads
// as written, [markdown] loses its emphasis marks, [html] and [moodle] (the default, which Moodle
// shows as HTML) their tags and comments (a line break or a block's end is a space) and entities. An answer weighted
// %100% is right, %0% or less wrong. Short-answer, numeric, matching, essay, description, multiple-answer and
// partial-credit questions, and texts that show a picture, are skipped, each with its line and the reason.
namespace brainspin::quiz {

// With `sink`, each question goes there as it is read (see QuizSink), not into the result's lists.
QuizSource ReadGift(std::string_view text, const std::string& fileName, QuizSink* sink = nullptr);

}  // namespace brainspin::quiz
