// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/set_assembler.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "quiz/source_text.h"
#include "state/files/cp1252.h"
#include "state/files/utf8_text.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::quiz {
namespace bank = brainspin::bank;
namespace {

constexpr size_t kWrongAnswers = 3;
// A category of the input as the player reads it: the unnamed one in their language.
std::string Shown(const std::string& category) {
  return category == kUnnamedCategory ? Tr("QuizImport", kUnnamedCategory) : category;
}

std::string CategoryOf(const QuizItem& item) {
  std::string name = Trimmed(item.category);
  return name.empty() ? kUnnamedCategory : name;
}

// The record an item becomes, or nullopt with the reason in `why`; `misfit` says what of it the
// classic bank cannot hold (empty when it can). Its texts are taken without blanks at their ends
// (the database's texts may start with a space).
std::optional<bank::QuestionRecord> MakeRecord(const QuizItem& item, std::string& why, std::string& misfit) {
  bank::QuestionRecord record;
  const auto text = [&](const std::string& given, const std::string& what, TextField field, std::string& out) {
    out = Trimmed(given);
    why = TextProblem(out, what, field, BankKind::Unicode);
    if (misfit.empty()) misfit = TextProblem(out, what, field, BankKind::Classic);
    return why.empty();
  };
  if (Trimmed(item.question).empty()) {
    why = Tr("QuizImport", "the question is blank");
    return std::nullopt;
  }
  if (!text(item.question, Tr("QuizText", "the question"), TextField::Question, record.question)) return std::nullopt;
  if (item.trueFalse) {
    if (item.answer != "True" && item.answer != "False") {
      why = Tr("QuizImport", "a true/false question needs the answer True or False");
      return std::nullopt;
    }
    record.answers = {item.answer};
    return record;
  }
  if (item.wrong.empty() || item.wrong.size() > bank::kMostWrongAnswers) {
    why = Fill(item.wrong.empty()
                   ? Tr("QuizImport", "no wrong answers (%1; a question takes one to five)")
                   : Tr("QuizImport", "more wrong answers than a question takes (%1; a question takes one to five)"),
               {std::to_string(item.wrong.size())});
    return std::nullopt;
  }
  record.answers.resize(item.wrong.size() + 1);
  for (size_t k = 0; k < record.answers.size(); ++k) {
    const std::string what =
        k == 0 ? Tr("QuizText", "the answer") : Fill(Tr("QuizText", "wrong answer %1"), {std::to_string(k)});
    if (!text(k == 0 ? item.answer : item.wrong[k - 1], what, TextField::Answer, record.answers[k])) {
      return std::nullopt;
    }
  }
  const auto& answers = record.answers;
  if (std::any_of(answers.begin(), answers.end(), [](const std::string& a) { return a.empty(); })) {
    why = Tr("QuizImport", "an answer is blank");
    return std::nullopt;
  }
  if (std::find(answers.begin() + 1, answers.end(), answers[0]) != answers.end()) {
    why = Tr("QuizImport", "a wrong answer reads the same as the right one");
    return std::nullopt;
  }
  if (misfit.empty() && answers.size() != 1 + kWrongAnswers) {
    misfit = Tr("QuizText", "the classic bank takes three wrong answers a question; this one has %n", nullptr,
                static_cast<int>(answers.size() - 1));
  }
  if (misfit.empty() && std::find(answers.begin() + 1, answers.end(), bank::kTrueFalseMarker) != answers.end()) {
    misfit = Tr("QuizText", "a wrong answer reads T/F, which the classic bank takes for its true/false marker");
  }
  return record;
}

// A record as the assembler keeps it while it waits: its question, the place of its question,
// then each of its answers, every one ended by a NUL (no text of a record holds one, and none of
// its answers is empty).
std::string Packed(const bank::QuestionRecord& record, const std::string& place) {
  size_t size = record.question.size() + place.size() + 2;
  for (const std::string& answer : record.answers) size += answer.size() + 1;
  std::string packed;
  packed.reserve(size);
  packed.append(record.question).push_back('\0');
  packed.append(place).push_back('\0');
  for (const std::string& answer : record.answers) packed.append(answer).push_back('\0');
  return packed;
}

// The place a packed record holds.
std::string PlaceOf(std::string_view packed) {
  const size_t from = packed.find('\0') + 1;
  return std::string(packed.substr(from, packed.find('\0', from) - from));
}

bank::QuestionRecord Unpacked(std::string_view packed) {
  bank::QuestionRecord record;
  const auto next = [&packed]() {
    const size_t end = packed.find('\0');
    std::string text(packed.substr(0, end));
    packed.remove_prefix(std::min(end + 1, packed.size()));
    return text;
  };
  record.question = next();
  next();  // the place
  while (!packed.empty()) record.answers.push_back(next());
  return record;
}

// The categories the sets take, in their places: those the player named first, under the names
// given, then the others in the format's order; six of them unless the sets are split.
struct CategoryPlan {
  std::vector<std::string> order;
  std::map<std::string, std::string> named;  // a category of the input -> the name the player gave it
};

// `met` are the categories of the usable questions in the format's order.
CategoryPlan PlanCategories(const std::vector<std::string>& met, const ImportChoices& choices,
                            std::vector<ImportError>& errors) {
  CategoryPlan plan;
  // Only the tool's --category names categories, so these are its words.
  for (const auto& [from, to] : choices.categories) {
    if (std::find(met.begin(), met.end(), from) == met.end()) {
      errors.push_back({"--category names \"" + from + "\", but no question of that category can be kept", {}, {}});
    } else if (!plan.named.emplace(from, to).second) {
      errors.push_back({"--category names \"" + from + "\" twice", {}, {}});
    } else {
      plan.order.push_back(from);
    }
  }
  if (!choices.split && plan.order.size() > brainspin::kCategoryCount) {
    errors.push_back({"a set has six categories; " + std::to_string(plan.order.size()) +
                          " were named with --category (--split makes several sets)",
                      {},
                      {}});
  }
  if (!errors.empty()) return {};
  for (const std::string& m : met) {
    if (plan.named.count(m) == 0) plan.order.push_back(m);
  }
  if (!choices.split && plan.order.size() > brainspin::kCategoryCount) plan.order.resize(brainspin::kCategoryCount);
  return plan;
}

// The name of `category` in place `place` of its set: the player's, or its own made to fit and
// numbered when another place of the set (`used`) has it already; the shortening is noted.
std::string CategoryName(const std::string& category, size_t place, const CategoryPlan& plan,
                         const std::set<std::string>& used, std::vector<std::string>& notes) {
  const size_t width = bank::kCategoryName[place].width;
  const auto chosen = plan.named.find(category);
  const std::string own = Shown(category);
  std::string name = chosen != plan.named.end() ? chosen->second : FitCategoryName(own, width);
  for (int n = 2; !name.empty() && used.count(name) != 0; ++n) {
    const std::string suffix = " " + std::to_string(n);
    name = FitCategoryName(own, width - suffix.size()) + suffix;
  }
  if (!name.empty() && name != own && chosen == plan.named.end()) {
    notes.push_back(Fill(Tr("QuizImport", "the category \"%1\" is named \"%2\" to fit %3 characters"),
                         {own, name, std::to_string(width)}));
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
  std::string& unicodeBecause = result.unicodeBecause[s];
  const std::string title = setCount == 1 ? choices.title : choices.title + " " + std::to_string(s + 1);
  const std::string what = Fill(Tr("QuizImport", "the title \"%1\""), {title});
  if (const std::string error = TextProblem(title, what, TextField::Title, BankKind::Unicode); error.empty()) {
    content.title = Unpadded(title);
    unicodeBecause = TextProblem(title, what, TextField::Title, BankKind::Classic);
  } else {
    result.errors.push_back({error, ImportError::Remedy::Title, {}});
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
    const std::string naming = Fill(Tr("QuizImport", "the category name \"%1\""), {shown});
    if (const std::string error = TextProblem(shown, naming, TextField::CategoryName, BankKind::Unicode);
        error.empty()) {
      content.categoryNames[c] = Unpadded(shown);
      if (unicodeBecause.empty()) {
        unicodeBecause = TextProblem(shown, naming, TextField::CategoryName, BankKind::Classic);
      }
    } else {
      result.errors.push_back({error, ImportError::Remedy::CategoryName, plan.order[k]});
    }
  }
}

}  // namespace

SetAssembler::SetAssembler(ImportChoices choices, CategoryOrder order, std::function<void(double)> progress)
    : choices_(std::move(choices)), order_(order), progress_(std::move(progress)) {}

uint32_t SetAssembler::CategoryId(std::string name) {
  const auto [at, added] = categoryIds_.emplace(std::move(name), static_cast<uint32_t>(categories_.size()));
  if (added) {
    categories_.push_back(at->first);
    counts_.push_back(0);
    firstMisfits_.emplace_back();
  }
  return at->second;
}

void SetAssembler::Skip(QuizSkip&& skip) { skipped_.push_back(std::move(skip)); }

void SetAssembler::Read(size_t done, size_t total) {
  if (progress_ && total > 0) progress_(static_cast<double>(std::min(done, total)) / static_cast<double>(total));
}

std::string_view SetAssembler::QuestionOf(size_t index) const {
  const std::string& packed = usable_[index].packed;
  return std::string_view(packed).substr(0, packed.find('\0'));
}

std::optional<size_t> SetAssembler::FirstWith(std::string_view question, size_t index) {
  if (2 * (index + 1) > questions_.size()) {
    // Kept at most half full: twice as large, every question entered again.
    std::vector<uint32_t> larger(std::max<size_t>(64, 2 * questions_.size()), 0);
    for (const uint32_t entry : questions_) {
      if (entry == 0) continue;
      size_t slot = std::hash<std::string_view>{}(QuestionOf(entry - 1)) & (larger.size() - 1);
      while (larger[slot] != 0) slot = (slot + 1) & (larger.size() - 1);
      larger[slot] = entry;
    }
    questions_ = std::move(larger);
  }
  size_t slot = std::hash<std::string_view>{}(question) & (questions_.size() - 1);
  for (; questions_[slot] != 0; slot = (slot + 1) & (questions_.size() - 1)) {
    if (QuestionOf(questions_[slot] - 1) == question) return questions_[slot] - 1;
  }
  questions_[slot] = static_cast<uint32_t>(index + 1);
  return std::nullopt;
}

void SetAssembler::Item(QuizItem&& item) {
  std::string why;
  std::string misfit;
  const std::optional<bank::QuestionRecord> record = MakeRecord(item, why, misfit);
  if (!record) {
    skipped_.push_back({item.at, std::move(item.place), std::move(why)});
    return;
  }
  // Entered under the index it is about to take.
  if (const std::optional<size_t> first = FirstWith(record->question, usable_.size())) {
    skipped_.push_back(
        {item.at, std::move(item.place),
         Fill(Tr("QuizImport", "an exact duplicate of the question at %1"), {PlaceOf(usable_[*first].packed)})});
    return;
  }
  const uint32_t category = CategoryId(CategoryOf(item));
  // Of the misfits of a category only the first is worded: the first a set keeps is the first of
  // one of its categories, since a category's questions are kept from its first on.
  if (!misfit.empty() && firstMisfits_[category].empty()) firstMisfits_[category] = item.place + ": " + misfit;
  usable_.push_back({item.at, category, !misfit.empty(), Packed(*record, item.place)});
  ++counts_[category];
}

ImportResult SetAssembler::Finish() {
  ImportResult result;
  // Each store given back whole: swapped out, since one emptied by assignment keeps its memory.
  std::vector<uint32_t>().swap(questions_);
  // The categories in the format's order: as met, or by how many questions they can keep.
  std::vector<uint32_t> ids(categories_.size());
  for (uint32_t id = 0; id < ids.size(); ++id) ids[id] = id;
  if (order_ == CategoryOrder::MostQuestionsFirst) {
    std::stable_sort(ids.begin(), ids.end(), [this](uint32_t a, uint32_t b) { return counts_[a] > counts_[b]; });
  }
  std::vector<std::string> met;
  for (const uint32_t id : ids) met.push_back(categories_[id]);
  const CategoryPlan plan = PlanCategories(met, choices_, result.errors);
  if (!result.errors.empty()) return result;
  // Six categories a set.
  const size_t setCount =
      std::max<size_t>(1, (plan.order.size() + brainspin::kCategoryCount - 1) / brainspin::kCategoryCount);
  result.sets.resize(setCount);
  result.unicodeBecause.resize(setCount);
  Homes homes;
  for (size_t s = 0; s < setCount; ++s) NameSet(s, setCount, plan, choices_, homes, result);

  // Each usable question into its category's place, unless its category has none or is full;
  // each given back as it goes.
  skipped_.reserve(skipped_.size() + usable_.size());
  std::set<std::string> leftOut;
  for (Usable& u : usable_) {
    const std::string& category = categories_[u.category];
    const auto at = homes.find(category);
    if (at == homes.end()) {
      leftOut.insert(category);
      skipped_.push_back(
          {u.at, PlaceOf(u.packed),
           Fill(Tr("QuizImport", "its category \"%1\" would be a seventh; a set has six"), {Shown(category)})});
    } else if (auto& questions = result.sets[at->second.first].questions[at->second.second];
               questions.size() == static_cast<size_t>(bank::kMostQuestionsPerCategory)) {
      skipped_.push_back(
          {u.at, PlaceOf(u.packed), Tr("QuizImport", "its category already has 999 questions, the most a bank holds")});
    } else {
      // The first thing of a set that the classic bank cannot hold makes it a Unicode bank.
      std::string& unicodeBecause = result.unicodeBecause[at->second.first];
      if (u.misfit && unicodeBecause.empty()) unicodeBecause = firstMisfits_[u.category];
      questions.push_back(Unpacked(u.packed));
    }
    std::string().swap(u.packed);
  }
  std::deque<Usable>().swap(usable_);
  result.categoriesLeftOut = leftOut.size();
  std::stable_sort(skipped_.begin(), skipped_.end(), [](const QuizSkip& a, const QuizSkip& b) { return a.at < b.at; });
  result.skipped = std::move(skipped_);
  std::vector<QuizSkip>().swap(skipped_);
  return result;
}

void GiveListed(QuizSource& source, SetAssembler& assembler) {
  for (QuizSkip& skip : source.skipped) assembler.Skip(std::move(skip));
  for (QuizItem& item : source.items) assembler.Item(std::move(item));
  std::vector<QuizSkip>().swap(source.skipped);
  std::vector<QuizItem>().swap(source.items);
}

ImportResult AssembleSet(const QuizSource& source, const ImportChoices& choices, CategoryOrder order) {
  SetAssembler assembler(choices, order);
  for (const QuizSkip& skip : source.skipped) assembler.Skip(QuizSkip(skip));
  for (const QuizItem& item : source.items) assembler.Item(QuizItem(item));
  return assembler.Finish();
}

}  // namespace brainspin::quiz
