/*
 * Makes a bank's content out of the items a reader delivered. AssembleSet settles the title and
 * the categories first, then takes the items in order, checks each, fits its texts to the bank's
 * field widths through FieldText and files it under its category. Trouble with the set as a whole
 * goes to errors; trouble with one question goes to skipped, and the rest carry on.
 */
#include "quiz_import.h"

#include <algorithm>
#include <map>

#include "source_text.h"
#include "state/game_directory.h"
#include "trivia/bank_format.h"

namespace qbk {
namespace bank = brainspin::bank;
namespace {

constexpr size_t kWrongAnswers = 3;

// The six categories: the source's names in bank order, with the names the bank gives them.
struct Chosen {
  std::vector<std::string> source;
  std::vector<std::string> ours;
};

// Categories chosen by hand are taken as given, even too many, so that AssembleSet can report it.
// Otherwise they come from the items themselves. In both cases source and ours run in step: the
// same index means the same category.
Chosen ChooseCategories(const QuizSource& source, const ImportChoices& choices) {
  Chosen chosen;
  if (!choices.categories.empty()) {
    for (const auto& [from, to] : choices.categories) {
      chosen.source.push_back(from);
      chosen.ours.push_back(to);
    }
    return chosen;
  }
  std::vector<std::string> order;
  std::map<std::string, size_t> counts;
  for (const QuizItem& item : source.items) {
    // The count is zero only at a category's first question, so order lists each once, as they
    // first appear.
    if (counts[item.category]++ == 0) order.push_back(item.category);
  }
  if (choices.mostQuestionsFirst) {
    // Stable, so that equal counts keep their order of appearance: A 2, B 5, C 5 becomes B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [&counts](const std::string& a, const std::string& b) { return counts[a] > counts[b]; });
  }
  if (order.size() > brainspin::kCategoryCount) order.resize(brainspin::kCategoryCount);
  chosen.source = order;
  chosen.ours = order;
  return chosen;
}

}  // namespace

// Splits at the last "=", so the source's name may hold one itself: "A=B=C" maps "A=B" to "C".
// Blanks around both names are dropped, and an empty name on either side is refused.
bool ParseCategoryChoice(const std::string& text, std::pair<std::string, std::string>& choice) {
  const size_t eq = text.rfind('=');
  if (eq == std::string::npos) return false;
  choice = {brainspin::Trim(text.substr(0, eq)), brainspin::Trim(text.substr(eq + 1))};
  return !choice.first.empty() && !choice.second.empty();
}

ImportResult AssembleSet(const QuizSource& source, const ImportChoices& choices) {
  ImportResult result;
  bank::BankContent& content = result.content;
  std::string error;
  if (auto title = FieldText(choices.title, "the title", bank::kTitle.width, error)) {
    content.title = *title;
  } else {
    // No return here: the category names are still checked, so several errors can be reported in
    // one run.
    result.errors.push_back(error + " (choose another with --title)");
  }
  const Chosen chosen = ChooseCategories(source, choices);
  if (chosen.source.size() > brainspin::kCategoryCount) {
    result.errors.push_back("a set has six categories; " + std::to_string(chosen.source.size()) + " were chosen");
    // Going on would let the index c below run past the bank's categories.
    return result;
  }
  for (size_t c = 0; c < brainspin::kCategoryCount; ++c) {
    // Unused places still need a name: with four categories the fifth is called "Category 5".
    const std::string name = c < chosen.ours.size() ? chosen.ours[c] : "Category " + std::to_string(c + 1);
    if (auto field = FieldText(name, "the category name \"" + name + "\"", bank::kCategoryName[c].width, error)) {
      content.categoryNames[c] = *field;
    } else {
      result.errors.push_back(error + " (name it with --category \"" + name + "=Shorter Name\")");
    }
  }

  const bool choseByHand = !choices.categories.empty();
  std::map<std::string, std::string> firstPlace;  // a question's text -> where it first came
  result.skipped = source.skipped;
  for (const QuizItem& item : source.items) {
    const auto skip = [&](const std::string& reason) { result.skipped.push_back({item.place, reason}); };
    const auto at = std::find(chosen.source.begin(), chosen.source.end(), item.category);
    if (at == chosen.source.end()) {
      skip(choseByHand ? "its category \"" + item.category + "\" is not among those chosen with --category"
                       : "its category \"" + item.category + "\" would be a seventh");
      continue;
    }
    const auto c = static_cast<size_t>(at - chosen.source.begin());
    bank::QuestionRecord record;
    // Fits one text to its field. On failure it has already noted the skip, so the caller only has
    // to move on to the next item.
    const auto field = [&](const std::string& text, const std::string& what, size_t width, std::string& out) {
      std::string why;
      auto bytes = FieldText(text, what, width, why);
      if (!bytes) {
        skip(why);
        return false;
      }
      out = *bytes;
      return true;
    };
    if (brainspin::Trim(item.question).empty()) {
      skip("the question is blank");
      continue;
    }
    if (!field(item.question, "the question", bank::kQuestion.width, record.question)) continue;
    if (item.trueFalse) {
      if (item.answer != "True" && item.answer != "False") {
        skip("a true/false question needs the answer True or False");
        continue;
      }
      // The marker in the third place is what tells a true/false question from one with four
      // answers.
      record.answers = {item.answer, "", bank::kTrueFalseMarker, ""};
    } else {
      if (item.wrong.size() > kWrongAnswers) {
        skip("more wrong answers than fit (" + std::to_string(item.wrong.size()) + "; a question takes three)");
        continue;
      }
      if (item.wrong.size() < kWrongAnswers) {
        skip("too few wrong answers (" + std::to_string(item.wrong.size()) + "; a question takes three)");
        continue;
      }
      if (brainspin::Trim(item.answer).empty() ||
          std::any_of(item.wrong.begin(), item.wrong.end(),
                      [](const std::string& w) { return brainspin::Trim(w).empty(); })) {
        skip("an answer is blank");
        continue;
      }
      // Stored as an answer, this text could be mistaken for the marker of a true/false question.
      if (std::find(item.wrong.begin(), item.wrong.end(), bank::kTrueFalseMarker) != item.wrong.end()) {
        skip("a wrong answer reads T/F, the game's true/false marker");
        continue;
      }
      bool fits = field(item.answer, "the answer", bank::kAnswerA.width, record.answers[0]);
      // Stops at the first text that does not fit, so a question is listed as skipped once. The
      // right answer is in place 0 and wrong answer k in place k + 1, each with its own width.
      for (size_t k = 0; fits && k < kWrongAnswers; ++k) {
        fits = field(item.wrong[k], "wrong answer " + std::to_string(k + 1), bank::kAnswers[k + 1].width,
                     record.answers[k + 1]);
      }
      if (!fits) continue;
    }
    // Compares the question as stored, across all categories and whatever its answers. Questions
    // refused above were never entered, so a later good copy of one can still be kept.
    const auto [first, added] = firstPlace.emplace(brainspin::Trim(record.question), item.place);
    if (!added) {
      skip("an exact duplicate of the question at " + first->second);
      continue;
    }
    auto& questions = content.questions[c];
    if (questions.size() == static_cast<size_t>(bank::kMostQuestionsPerCategory)) {
      skip("its category already has 999 questions, the most a bank holds");
      continue;
    }
    questions.push_back(std::move(record));
    ++result.kept;
  }
  return result;
}

}  // namespace qbk
