// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "quiz/quiz_import.h"

// Moodle XML, Moodle's own export of a question bank: a <quiz> of <question> elements. A question
// of type "category" names the category of those after it (the last part of its path,
// "$course$/top/Geography/Rivers" is "Rivers"). "multichoice" with one right answer and
// "truefalse" are read: an answer of fraction 100 is right, one of 0 or less wrong, and texts in
// Moodle's formats (html, moodle_auto_format, plain_text, markdown) as GIFT's are. Every other
// type, a multiple-answer or partial-credit question, and a text showing a picture (an embedded
// file or an image tag) are skipped, each with the line of its <question> and the reason.
namespace brainspin::quiz {

// With `sink`, each question goes there as it is read (see QuizSink), not into the result's lists.
QuizSource ReadMoodleXml(std::string_view text, const std::string& fileName, QuizSink* sink = nullptr);

}  // namespace brainspin::quiz
