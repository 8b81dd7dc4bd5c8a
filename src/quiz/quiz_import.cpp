// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_import.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "quiz/source_text.h"
#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"

namespace brainspin::quiz {
namespace bank = brainspin::bank;
namespace {

constexpr size_t kWrongAnswers = 3;
// The name of questions whose input gives them no category.
constexpr const char* kUnnamedCategory = "Questions";

std::string CategoryOf(const QuizItem& item) {
  std::string name = Trimmed(item.category);
  return name.empty() ? kUnnamedCategory : name;
}

// The record an item becomes, or nullopt with the reason in `why`. Its texts are taken without
// blanks at their ends (the database's texts may start with a space).
std::optional<bank::QuestionRecord> MakeRecord(const QuizItem& item, std::string& why) {
  bank::QuestionRecord record;
  const auto field = [&](const std::string& text, const std::string& what, size_t width, std::string& out) {
    auto bytes = FieldText(Trimmed(text), what, width, why);
    if (bytes) out = *bytes;
    return bytes.has_value();
  };
  const std::string question = Trimmed(item.question);
  if (question.empty()) {
    why = Tr("QuizImport", "the question is blank");
    return std::nullopt;
  }
  if (!field(question, Tr("QuizText", "the question"), bank::kQuestion.width, record.question)) return std::nullopt;
  if (item.trueFalse) {
    if (item.answer != "True" && item.answer != "False") {
      why = Tr("QuizImport", "a true/false question needs the answer True or False");
      return std::nullopt;
    }
    record.answers = {item.answer, "", bank::kTrueFalseMarker, ""};
    return record;
  }
  if (item.wrong.size() != kWrongAnswers) {
    why = Fill(item.wrong.size() > kWrongAnswers
                   ? Tr("QuizImport", "more wrong answers than fit (%1; a question takes three)")
                   : Tr("QuizImport", "too few wrong answers (%1; a question takes three)"),
               {std::to_string(item.wrong.size())});
    return std::nullopt;
  }
  std::vector<std::string> answers = {Trimmed(item.answer)};
  for (const std::string& w : item.wrong) answers.push_back(Trimmed(w));
  if (std::any_of(answers.begin(), answers.end(), [](const std::string& a) { return a.empty(); })) {
    why = Tr("QuizImport", "an answer is blank");
    return std::nullopt;
  }
  if (std::find(answers.begin() + 1, answers.end(), bank::kTrueFalseMarker) != answers.end()) {
    why = Tr("QuizImport", "a wrong answer reads T/F, the game's true/false marker");
    return std::nullopt;
  }
  for (size_t k = 0; k < answers.size(); ++k) {
    const std::string what =
        k == 0 ? Tr("QuizText", "the answer") : Fill(Tr("QuizText", "wrong answer %1"), {std::to_string(k)});
    if (!field(answers[k], what, bank::kAnswers[k].width, record.answers[k])) return std::nullopt;
  }
  return record;
}

// A joining word, which cannot end a shortened name.
bool Dangling(const std::string& word) {
  for (const char* joining :
       {"&", "-", "+", "/", ",", "and", "or", "of", "the", "a", "an", "in", "on", "for", "to", "with"}) {
    if (word == joining) return true;
  }
  return false;
}

// The fields' width counts Windows-1252 bytes, one a character.
size_t Characters(const std::string& utf8) { return brainspin::Utf8ToCp1252(utf8).size(); }

}  // namespace

size_t ImportResult::Kept() const {
  size_t kept = 0;
  for (const bank::BankContent& set : sets) kept += bank::QuestionCount(set);
  return kept;
}

std::string FitCategoryName(const std::string& name, size_t width) {
  if (Characters(name) <= width) return name;
  std::string rest = name;
  if (const size_t colon = rest.find(": "); colon != std::string::npos) rest = Trimmed(rest.substr(colon + 2));
  if (Characters(rest) <= width) return rest;
  std::vector<std::string> words;
  std::string fitted;
  for (size_t i = 0; i < rest.size();) {
    const size_t end = std::min(rest.find(' ', i), rest.size());
    if (end > i) {
      const std::string longer = fitted.empty() ? rest.substr(i, end - i) : fitted + " " + rest.substr(i, end - i);
      if (Characters(longer) > width) break;
      fitted = longer;
      words.push_back(rest.substr(i, end - i));
    }
    i = end + 1;
  }
  while (!words.empty() && Dangling(words.back())) words.pop_back();
  fitted.clear();
  for (const std::string& w : words) fitted += (fitted.empty() ? "" : " ") + w;
  return fitted;
}

bool ParseCategoryChoice(const std::string& text, std::pair<std::string, std::string>& choice) {
  const size_t eq = text.rfind('=');
  if (eq == std::string::npos) return false;
  choice = {brainspin::Trim(text.substr(0, eq)), brainspin::Trim(text.substr(eq + 1))};
  return !choice.first.empty() && !choice.second.empty();
}

namespace {

// An item that can be a record, with the category the set knows it by.
struct Usable {
  const QuizItem* item;
  std::string category;
  bank::QuestionRecord record;
};

void Skip(const QuizItem& item, std::string reason, std::vector<QuizSkip>& skipped) {
  skipped.push_back({item.at, item.place, std::move(reason)});
}

// Every item that can be a record, in input order; of two identical questions the first stands.
std::vector<Usable> UsableItems(const QuizSource& source, std::vector<QuizSkip>& skipped) {
  std::vector<Usable> usable;
  std::map<std::string, std::string> firstPlace;  // a question's text -> where it first came
  for (const QuizItem& item : source.items) {
    std::string why;
    auto record = MakeRecord(item, why);
    if (!record) {
      Skip(item, why, skipped);
      continue;
    }
    const auto [first, added] = firstPlace.emplace(record->question, item.place);
    if (!added) {
      Skip(item, Fill(Tr("QuizImport", "an exact duplicate of the question at %1"), {first->second}), skipped);
      continue;
    }
    usable.push_back({&item, CategoryOf(item), std::move(*record)});
  }
  return usable;
}

// The categories of the usable items in the format's order.
std::vector<std::string> CategoriesInOrder(const std::vector<Usable>& usable, CategoryOrder order) {
  std::vector<std::string> met;
  std::map<std::string, size_t> counts;
  for (const Usable& u : usable) {
    if (counts[u.category]++ == 0) met.push_back(u.category);
  }
  if (order == CategoryOrder::MostQuestionsFirst) {
    std::stable_sort(met.begin(), met.end(),
                     [&counts](const std::string& a, const std::string& b) { return counts[a] > counts[b]; });
  }
  return met;
}

// The categories the sets take, in their places: those the player named first, under the names
// given, then the others in the format's order; six of them unless the sets are split.
struct CategoryPlan {
  std::vector<std::string> order;
  std::map<std::string, std::string> named;  // a category of the input -> the name the player gave it
};

CategoryPlan PlanCategories(const std::vector<Usable>& usable, const ImportChoices& choices, CategoryOrder order,
                            std::vector<std::string>& errors) {
  const std::vector<std::string> met = CategoriesInOrder(usable, order);
  CategoryPlan plan;
  for (const auto& [from, to] : choices.categories) {
    if (std::find(met.begin(), met.end(), from) == met.end()) {
      errors.push_back("--category names \"" + from + "\", but no question of that category can be kept");
    } else if (!plan.named.emplace(from, to).second) {
      errors.push_back("--category names \"" + from + "\" twice");
    } else {
      plan.order.push_back(from);
    }
  }
  if (!choices.split && plan.order.size() > brainspin::kCategoryCount) {
    errors.push_back("a set has six categories; " + std::to_string(plan.order.size()) +
                     " were named with --category (--split makes several sets)");
  }
  if (!errors.empty()) return {};
  for (const std::string& m : met) {
    if (plan.named.count(m) == 0) plan.order.push_back(m);
  }
  if (!choices.split && plan.order.size() > brainspin::kCategoryCount) plan.order.resize(brainspin::kCategoryCount);
  return plan;
}

// The name of `category` in place `place` of its set: the player's, or its own made to fit and
// numbered when another place of the set (`used`) has it already; the shortening is noted. Empty
// when not even its first word fits.
std::string CategoryName(const std::string& category, size_t place, const CategoryPlan& plan,
                         const std::set<std::string>& used, std::vector<std::string>& notes) {
  const size_t width = bank::kCategoryName[place].width;
  const auto chosen = plan.named.find(category);
  std::string name = chosen != plan.named.end() ? chosen->second : FitCategoryName(category, width);
  for (int n = 2; !name.empty() && used.count(name) != 0; ++n) {
    const std::string suffix = " " + std::to_string(n);
    name = FitCategoryName(category, width - suffix.size()) + suffix;
  }
  if (!name.empty() && name != category && chosen == plan.named.end()) {
    notes.push_back(Fill(Tr("QuizImport", "the category \"%1\" is named \"%2\" to fit %3 characters"),
                         {category, name, std::to_string(width)}));
  }
  return name;
}

// Where each category's questions go: the set and the place in it.
using Homes = std::map<std::string, std::pair<size_t, size_t>>;

// Set `s` of `setCount`: its title and the names of its six places, the categories of `plan` it
// holds entered in `homes`. What does not fit its field is an error.
void NameSet(size_t s, size_t setCount, const CategoryPlan& plan, const ImportChoices& choices, Homes& homes,
             ImportResult& result) {
  bank::BankContent& content = result.sets[s];
  const std::string title = setCount == 1 ? choices.title : choices.title + " " + std::to_string(s + 1);
  std::string error;
  if (auto field = FieldText(title, "the title \"" + title + "\"", bank::kTitle.width, error)) {
    content.title = *field;
  } else {
    result.errors.push_back(error + " (choose another with --title)");
  }
  std::set<std::string> used;
  for (size_t c = 0; c < brainspin::kCategoryCount; ++c) {
    const size_t k = s * brainspin::kCategoryCount + c;
    std::string name = "Category " + std::to_string(c + 1);
    if (k < plan.order.size()) {
      homes[plan.order[k]] = {s, c};
      name = CategoryName(plan.order[k], c, plan, used, result.notes);
    }
    used.insert(name);
    const std::string shown = name.empty() ? plan.order[k] : name;
    if (auto field = FieldText(shown, "the category name \"" + shown + "\"", bank::kCategoryName[c].width, error)) {
      content.categoryNames[c] = *field;
    } else {
      result.errors.push_back(error + " (name it with --category \"" + plan.order[k] + "=Shorter Name\")");
    }
  }
}

// Each usable item into its category's place, unless its category has none or is full.
void PlaceQuestions(std::vector<Usable>& usable, const Homes& homes, ImportResult& result) {
  for (Usable& u : usable) {
    const auto at = homes.find(u.category);
    if (at == homes.end()) {
      Skip(
          *u.item,
          Fill(Tr("QuizImport", "its category \"%1\" would be a seventh (--split keeps every category)"), {u.category}),
          result.skipped);
      continue;
    }
    auto& questions = result.sets[at->second.first].questions[at->second.second];
    if (questions.size() == static_cast<size_t>(bank::kMostQuestionsPerCategory)) {
      Skip(*u.item, Tr("QuizImport", "its category already has 999 questions, the most a bank holds"), result.skipped);
      continue;
    }
    questions.push_back(std::move(u.record));
  }
}

}  // namespace

ImportResult AssembleSet(const QuizSource& source, const ImportChoices& choices, CategoryOrder order) {
  ImportResult result;
  result.skipped = source.skipped;
  std::vector<Usable> usable = UsableItems(source, result.skipped);
  const CategoryPlan plan = PlanCategories(usable, choices, order, result.errors);
  if (!result.errors.empty()) return result;
  // Six categories a set.
  const size_t setCount =
      std::max<size_t>(1, (plan.order.size() + brainspin::kCategoryCount - 1) / brainspin::kCategoryCount);
  result.sets.resize(setCount);
  Homes homes;
  for (size_t s = 0; s < setCount; ++s) NameSet(s, setCount, plan, choices, homes, result);
  PlaceQuestions(usable, homes, result);
  std::stable_sort(result.skipped.begin(), result.skipped.end(),
                   [](const QuizSkip& a, const QuizSkip& b) { return a.at < b.at; });
  return result;
}

}  // namespace brainspin::quiz
