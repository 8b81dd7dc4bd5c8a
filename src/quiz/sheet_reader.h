// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "quiz/quiz_import.h"

// A spreadsheet saved as CSV, one question a row under a header row that names its columns: the
// question ("Question"), the right answer ("Answer", "Correct answer"), any number of wrong ones
// ("Wrong answer 1", "Incorrect", "Distractor" ...) and the category by its name ("Category",
// "Topic"), in any order and letter case, in English or in German, French, Spanish, Italian or
// Polish ("Frage", "Réponse", "Respuesta incorrecta", "Kategoria"); other columns are passed over.
// Fields are parted by commas, or by the semicolons or tabs a spreadsheet in another locale writes
// (told from the header row). A row with no wrong answers (or only the other of the two words) and
// the answer true or false, in any case and those languages (TRUE, WAHR, VRAI, FALSO, FAŁSZ), is a
// true/false question.
namespace brainspin::quiz {

// With `sink`, each question goes there as it is read (see QuizSink), not into the result's lists.
QuizSource ReadSpreadsheet(std::string_view text, const std::string& fileName, QuizSink* sink = nullptr);

// The character that parts a CSV file's fields, told from its first line: the one of comma,
// semicolon and tab outside quotes that occurs most (a comma when none does).
char CsvDelimiter(std::string_view text);

}  // namespace brainspin::quiz
