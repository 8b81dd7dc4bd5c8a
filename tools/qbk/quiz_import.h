#pragma once

#include <string>
#include <utility>
#include <vector>

#include "trivia/bank_content.h"

// Quizzes written for other programs, brought into a set's source: the readers of each format
// give their questions as QuizItems (UTF-8) and the items they could not take as QuizSkips;
// AssembleSet chooses the six categories and turns every item that fits into a record of the
// bank, listing each one that does not with its reason. Nothing is cut to fit.
namespace qbk {

struct QuizItem {
  std::string place;     // where the item is in the input: "quiz.json: results[3]", "quiz.txt:12"
  std::string category;  // as the input names it
  std::string question;
  std::string answer;
  std::vector<std::string> wrong;
  bool trueFalse = false;  // the answer is then "True" or "False"
};

struct QuizSkip {
  std::string place;
  std::string reason;
};

struct QuizSource {
  std::vector<QuizItem> items;
  std::vector<QuizSkip> skipped;
  std::string error;  // the input as a whole cannot be read
};

struct ImportChoices {
  std::string title = "Imported Quiz";
  // "--category SOURCE=Ours", in order: these categories, named so, and no others.
  std::vector<std::pair<std::string, std::string>> categories;
  // Without a choice: the six with the most questions (Open Trivia Database) or the first six met.
  bool mostQuestionsFirst = true;
};

struct ImportResult {
  brainspin::bank::BankContent content;
  std::vector<QuizSkip> skipped;  // the readers' and the assembly's, in input order per reader
  size_t kept = 0;
  std::vector<std::string> errors;  // the set cannot be made (a title or a name that does not fit)
};

ImportResult AssembleSet(const QuizSource& source, const ImportChoices& choices);

// "SOURCE NAME=Our Name" split at its last "="; false when either side is empty.
bool ParseCategoryChoice(const std::string& text, std::pair<std::string, std::string>& choice);

}  // namespace qbk
