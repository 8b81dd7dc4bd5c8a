// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The words of questions and answers as the survey compares them.
namespace qbk {

// A text's words in order: letters small and unaccented, digits kept, every other character a
// break ("Brasília's" gives "brasilia", "s").
std::vector<std::string> Words(const std::string& utf8);

// Words that say nothing of a question's subject: "the", "which", "called" ...
bool IsCommonWord(const std::string& word);

// The words that carry a text's meaning: its words less the common ones, sorted, each once.
std::vector<std::string> ContentWords(const std::string& text);

// A word without the ending of a plural or a verb form, when four letters are left ("freezes" and
// "freezing" are "freez", "oceans" "ocean").
std::string Stem(const std::string& word);

// Whether two words are forms of one, so that one names the other: the same word less a plural or
// verb ending ("freezes" "freezing"), or most of the longer word's letters the same from the
// start, five at least ("conquered" "conqueror", "voltaic" "volta"); with `compounds`, also a compound that starts or
// ends with the other ("hammerhead" "head", "hailstones" "hail").
bool Kin(const std::string& a, const std::string& b, bool compounds = false);

// The words a question opens with, up to and with its first word that is not a common one: its
// form ("who wrote", "what is the capital", "in which year").
std::string QuestionForm(const std::string& question);

}  // namespace qbk
