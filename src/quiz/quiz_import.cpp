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
    why = "the question is blank";
    return std::nullopt;
  }
  if (!field(question, "the question", bank::kQuestion.width, record.question)) return std::nullopt;
  if (item.trueFalse) {
    if (item.answer != "True" && item.answer != "False") {
      why = "a true/false question needs the answer True or False";
      return std::nullopt;
    }
    record.answers = {item.answer, "", bank::kTrueFalseMarker, ""};
    return record;
  }
  if (item.wrong.size() != kWrongAnswers) {
    why = std::string(item.wrong.size() > kWrongAnswers ? "more wrong answers than fit (" : "too few wrong answers (") +
          std::to_string(item.wrong.size()) + "; a question takes three)";
    return std::nullopt;
  }
  std::vector<std::string> answers = {Trimmed(item.answer)};
  for (const std::string& w : item.wrong) answers.push_back(Trimmed(w));
  if (std::any_of(answers.begin(), answers.end(), [](const std::string& a) { return a.empty(); })) {
    why = "an answer is blank";
    return std::nullopt;
  }
  if (std::find(answers.begin() + 1, answers.end(), bank::kTrueFalseMarker) != answers.end()) {
    why = "a wrong answer reads T/F, the game's true/false marker";
    return std::nullopt;
  }
  for (size_t k = 0; k < answers.size(); ++k) {
    const std::string what = k == 0 ? "the answer" : "wrong answer " + std::to_string(k);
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

ImportResult AssembleSet(const QuizSource& source, const ImportChoices& choices, CategoryOrder categoryOrder) {
  ImportResult result;
  result.skipped = source.skipped;
  const auto skip = [&](const QuizItem& item, std::string reason) {
    result.skipped.push_back({item.at, item.place, std::move(reason)});
  };

  // Every item that can be a record, in input order; of two identical questions the first stands.
  struct Usable {
    const QuizItem* item;
    std::string category;
    bank::QuestionRecord record;
  };
  std::vector<Usable> usable;
  std::map<std::string, std::string> firstPlace;  // a question's text -> where it first came
  for (const QuizItem& item : source.items) {
    std::string why;
    auto record = MakeRecord(item, why);
    if (!record) {
      skip(item, why);
      continue;
    }
    const auto [first, added] = firstPlace.emplace(record->question, item.place);
    if (!added) {
      skip(item, "an exact duplicate of the question at " + first->second);
      continue;
    }
    usable.push_back({&item, CategoryOf(item), std::move(*record)});
  }

  // The categories in the set's order: those named first, then by what they can keep.
  std::vector<std::string> met;
  std::map<std::string, size_t> counts;
  for (const Usable& u : usable) {
    if (counts[u.category]++ == 0) met.push_back(u.category);
  }
  if (categoryOrder == CategoryOrder::MostQuestionsFirst) {
    std::stable_sort(met.begin(), met.end(),
                     [&counts](const std::string& a, const std::string& b) { return counts[a] > counts[b]; });
  }
  std::vector<std::string> order;
  std::map<std::string, std::string> named;
  for (const auto& [from, to] : choices.categories) {
    if (counts.count(from) == 0) {
      result.errors.push_back("--category names \"" + from + "\", but no question of that category can be kept");
    } else if (!named.emplace(from, to).second) {
      result.errors.push_back("--category names \"" + from + "\" twice");
    } else {
      order.push_back(from);
    }
  }
  if (!choices.split && order.size() > brainspin::kCategoryCount) {
    result.errors.push_back("a set has six categories; " + std::to_string(order.size()) +
                            " were named with --category (--split makes several sets)");
  }
  if (!result.errors.empty()) return result;
  for (const std::string& m : met) {
    if (named.count(m) == 0) order.push_back(m);
  }
  if (!choices.split && order.size() > brainspin::kCategoryCount) order.resize(brainspin::kCategoryCount);

  // Six categories a set; where each category's questions go.
  const size_t setCount =
      std::max<size_t>(1, (order.size() + brainspin::kCategoryCount - 1) / brainspin::kCategoryCount);
  result.sets.resize(setCount);
  std::map<std::string, std::pair<size_t, size_t>> home;  // category -> (set, place)
  for (size_t s = 0; s < setCount; ++s) {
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
      if (k < order.size()) {
        home[order[k]] = {s, c};
        const auto chosen = named.find(order[k]);
        name = chosen != named.end() ? chosen->second : FitCategoryName(order[k], bank::kCategoryName[c].width);
        for (int n = 2; !name.empty() && used.count(name) != 0; ++n) {
          const std::string suffix = " " + std::to_string(n);
          name = FitCategoryName(order[k], bank::kCategoryName[c].width - suffix.size()) + suffix;
        }
        if (!name.empty() && name != order[k] && chosen == named.end()) {
          result.notes.push_back("the category \"" + order[k] + "\" is named \"" + name + "\" to fit " +
                                 std::to_string(bank::kCategoryName[c].width) + " characters");
        }
      }
      used.insert(name);
      const std::string shown = name.empty() ? order[k] : name;
      if (auto field = FieldText(shown, "the category name \"" + shown + "\"", bank::kCategoryName[c].width, error)) {
        content.categoryNames[c] = *field;
      } else {
        result.errors.push_back(error + " (name it with --category \"" + order[k] + "=Shorter Name\")");
      }
    }
  }

  for (Usable& u : usable) {
    const auto at = home.find(u.category);
    if (at == home.end()) {
      skip(*u.item, "its category \"" + u.category + "\" would be a seventh (--split keeps every category)");
      continue;
    }
    auto& questions = result.sets[at->second.first].questions[at->second.second];
    if (questions.size() == static_cast<size_t>(bank::kMostQuestionsPerCategory)) {
      skip(*u.item, "its category already has 999 questions, the most a bank holds");
      continue;
    }
    questions.push_back(std::move(u.record));
  }
  std::stable_sort(result.skipped.begin(), result.skipped.end(),
                   [](const QuizSkip& a, const QuizSkip& b) { return a.at < b.at; });
  return result;
}

}  // namespace brainspin::quiz
