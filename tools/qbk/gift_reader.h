#pragma once

#include <string>
#include <string_view>

#include "quiz_import.h"

// Moodle's GIFT text format. Questions are separated by blank lines; "//" starts a comment line;
// "$CATEGORY: path" sets the category of the questions after it (its last part names it);
// "::title::" may open a question. The answers stand in braces: multiple choice "{=right ~wrong
// ~wrong ~wrong}" (feedback after "#" is dropped), true/false "{T}", "{TRUE}", "{F}", "{FALSE}".
// A question whose text goes on after its braces has a blank there ("_____"). \~ \= \# \{ \} \:
// are the characters themselves. Short-answer, numeric, matching, essay and weighted questions are
// skipped, each with its line and the reason.
namespace qbk {

QuizSource ReadGift(std::string_view text, const std::string& fileName);

}  // namespace qbk
