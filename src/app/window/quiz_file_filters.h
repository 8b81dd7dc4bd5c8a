// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

#include "quiz/quiz_formats.h"

namespace brainspin {

// The file chooser's filters for a quiz: every format's extensions together first, then each
// format on its own ("All quizzes (*.json *.gift);;Open Trivia Database (*.json);;Moodle GIFT
// (*.gift)"). Each format's name is shown through translation, in the context "QuizFormat".
QString QuizFileFilters(std::span<const quiz::QuizFormat> formats);

}  // namespace brainspin
