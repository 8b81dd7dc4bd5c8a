// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "state/words/words.h"
#include "trivia/bank_content.h"

// Quizzes written for other programs, brought into a set's source: the readers of each format
// give their questions as QuizItems (UTF-8) and the items they could not take as QuizSkips;
// AssembleSet chooses the categories and turns every item a bank can hold into a record, listing
// each one that it cannot with its reason. No question's text is cut to fit. A set is kept in the
// classic bank when all of it fits there, and in the Unicode bank otherwise.
namespace brainspin::quiz {

// The category of the questions a quiz names none for, as the readers give it; a set shows it in
// the player's language.
//: The name of the category of a quiz's questions when the quiz names no category for them.
inline constexpr const char* kUnnamedCategory = TR_NOOP("QuizImport", "Questions");

// The order in which a quiz's categories take the six places of a set (after those the player
// names).
enum class CategoryOrder {
  MostQuestionsFirst,  // the categories with the most questions that can be kept first, ties as met
  AsMet,               // in the order the file first gives them a question that can be kept
  Numbered,            // the file numbers its six categories itself (a set's own source)
};

struct QuizItem {
  size_t at = 0;         // its place among the input's questions, counting skipped ones
  std::string place;     // where the item is in the input: "quiz.json: results[3]", "quiz.txt:12"
  std::string category;  // as the input names it
  std::string question;
  std::string answer;
  std::vector<std::string> wrong;
  bool trueFalse = false;  // the answer is then "True" or "False"
};

struct QuizSkip {
  size_t at = 0;
  std::string place;
  std::string reason;
};

// Where a reader's questions can go as it reads them, rather than into a list of them all: each
// question it takes and each one it leaves out, in the input's order, and how far through its text
// it is. A reader that hands each question over at once never holds a large quiz whole.
class QuizSink {
 public:
  virtual ~QuizSink() = default;
  virtual void Item(QuizItem&& item) = 0;
  virtual void Skip(QuizSkip&& skip) = 0;
  // `done` of the `total` bytes of the text are read.
  virtual void Read(size_t /*done*/, size_t /*total*/) {}
};

struct QuizSource {
  std::vector<QuizItem> items;    // what was read, unless it went to `sink`
  std::vector<QuizSkip> skipped;  // likewise
  std::string error;              // the input as a whole cannot be read
  QuizSink* sink = nullptr;       // where a reader given one hands its questions over

  // How a reader gives what it read: to the sink when there is one, else into the lists.
  void Add(QuizItem&& item);
  void Skip(QuizSkip&& skip);
  void Read(size_t done, size_t total) const {
    if (sink != nullptr) sink->Read(done, total);
  }
};

struct ImportChoices {
  std::string title = "Imported Quiz";
  // "--category SOURCE=Ours", in order: these categories come first in the set, named so; the
  // places left are chosen as below.
  std::vector<std::pair<std::string, std::string>> categories;
  // Every category kept, six to a set, rather than the first six chosen.
  bool split = false;
};

// Why a set cannot be made: a title or a name the player chose that does not fit, or categories
// chosen that the quiz does not have. `text` says what is wrong and nothing of how to mend it,
// since the game and the tool offer different ways; `remedy` tells them which applies.
struct ImportError {
  enum class Remedy { None, Title, CategoryName };
  std::string text;
  Remedy remedy = Remedy::None;
  std::string category;  // with CategoryName: the category as the quiz names it
  friend bool operator==(const ImportError&, const ImportError&) = default;
};

struct ImportResult {
  std::vector<bank::BankContent> sets;  // one, or with `split` one for each six categories
  // For each set, why it is kept in a Unicode bank: the first of its texts or questions the classic
  // bank cannot hold, with its place ("quiz.json: results[3]: the question is 96 characters long;
  // at most 72 fit"); empty for a set the classic bank holds.
  std::vector<std::string> unicodeBecause;
  std::vector<QuizSkip> skipped;    // the readers' and the assembly's, in input order
  std::vector<std::string> notes;   // what was done to make a name fit
  std::vector<ImportError> errors;  // why the set cannot be made
  // The categories left out for want of a place, six being a set's (the tool's --split makes more
  // sets); their questions are among `skipped`.
  size_t categoriesLeftOut = 0;
  size_t Kept() const;  // the questions of all the sets
  BankKind KindOf(size_t set) const;
};

// `order` is the format's (quiz/quiz_formats.h): how its categories take the places left. The
// same as a SetAssembler (quiz/set_assembler.h) that a reader gave `source`'s questions to.
ImportResult AssembleSet(const QuizSource& source, const ImportChoices& choices, CategoryOrder order);

// A category's name made to fit a field `width` characters wide: as it is when it fits; else
// without a prefix that ends in ": " ("Entertainment: Board Games" is "Board Games"); else cut
// after the last whole word that fits, with no joining word ("&", "and", "of", "the" ...) left at
// its end; and when not even its first word fits, its first `width` - 1 characters and "…".
std::string FitCategoryName(const std::string& name, size_t width);

// "SOURCE NAME=Our Name" split at its last "="; false when either side is empty.
bool ParseCategoryChoice(const std::string& text, std::pair<std::string, std::string>& choice);

}  // namespace brainspin::quiz
