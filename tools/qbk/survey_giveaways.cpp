// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey_giveaways.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "survey_numbers.h"
#include "survey_words.h"

namespace qbk {

namespace {

using WordList = std::vector<std::string>;

// The most questions a word may be in and still mark one subject ("louvre", "frankenstein"), so
// that two questions that have it speak of the same thing.
constexpr int kTopicMost = 8;

bool AnyKin(const std::string& word, const WordList& words, bool compounds = false) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return Kin(word, w, compounds); });
}

// A multiple-choice question's words as the search needs them.
struct Answered {
  WordList right;     // the right answer's content words in their order (one-letter words aside)
  WordList wrong;     // the wrong answers' content words
  WordList question;  // the question's own content words
};

Answered ReadAnswered(const SurveyQuestion& q) {
  Answered a;
  for (std::string& w : Words(q.answer)) {
    if (w.size() > 1 && !IsCommonWord(w) && std::find(a.right.begin(), a.right.end(), w) == a.right.end()) {
      a.right.push_back(std::move(w));
    }
  }
  for (const std::string& option : q.wrong) {
    for (std::string& w : ContentWords(option)) a.wrong.push_back(std::move(w));
  }
  a.question = ContentWords(q.question);
  return a;
}

// How many questions speak of each word: a word in many ("wrote", "ocean") ties no two of them
// to one subject.
using Spread = std::map<std::string, int>;

int SpreadOf(const Spread& spread, const std::string& w) {
  const auto found = spread.find(Stem(w));
  return found == spread.end() ? 0 : found->second;
}

// The word of `text` that names the right answer of `a`, or "". A word names it when it is a form
// of a word of the right answer and of none of the wrong ones. Another question names an answer
// of several words by the last of those words that marks a subject: a surname
// ("Gutenberg's press" names Johannes Gutenberg) or a place's own name ("Forbidden" of Forbidden
// City), not a first name or a word many questions have ("City").
std::string NamingWord(const Answered& a, const WordList& text, bool own, const Spread& spread) {
  // A question's own words may name its answer as part of a compound too ("head" for hammerhead);
  // across questions that would tie too much ("apple" to "pineapple").
  const bool compounds = own;
  for (auto r = a.right.rbegin(); r != a.right.rend(); ++r) {
    if (AnyKin(*r, a.wrong, compounds) || (!own && (r->size() < 3 || SpreadOf(spread, *r) > kTopicMost))) continue;
    const auto w = std::find_if(text.begin(), text.end(), [&](const std::string& t) {
      return Kin(t, *r, compounds) && !AnyKin(t, a.wrong, compounds);
    });
    if (w != text.end()) return *w;
    if (!own) return {};
  }
  return {};
}

// The word of the question of `a` that `text` has too (other than `naming` and the answer's own
// words) and fewest other questions have, if that is few enough to mark one subject; else "".
std::string SharedTopic(const Answered& a, const WordList& text, const std::string& naming, const Spread& spread) {
  std::string topic;
  for (const std::string& t : a.question) {
    if (t.size() < 3 || AnyKin(t, a.right) || (!topic.empty() && SpreadOf(spread, t) >= SpreadOf(spread, topic)))
      continue;
    for (const std::string& w : text) {
      if (w != naming && Kin(t, w)) {
        topic = t;
        break;
      }
    }
  }
  if (topic.empty() || SpreadOf(spread, topic) > kTopicMost) return {};
  return topic;
}

// Where the question `by` gives away the answer of `answered` (read as `a`), if it does: its text,
// or one of its options on its own (an option names a fact only when it holds both the answer and
// the subject), or its text naming the answer with the subject in one of its options. The options
// are all of the kind the text asks for, so "Which rice dish comes from Valencia?" offering
// "Risotto" says that risotto is made of rice. The other way round they are only lures of one
// kind: "Which spirit is the base of a mojito?" offering "Gin" says nothing of juniper.
std::optional<GiveAway> NamedBy(const Answered& a, const SurveyQuestion& answered, const SurveyQuestion& by,
                                const WordList& text, const std::vector<WordList>& options, const Spread& spread) {
  std::vector<const WordList*> places{&text};
  if (!by.trueFalse) {
    for (const WordList& option : options) places.push_back(&option);
  }
  for (const WordList* place : places) {
    const std::string w = NamingWord(a, *place, false, spread);
    const std::string topic = w.empty() ? std::string() : SharedTopic(a, *place, w, spread);
    if (!topic.empty()) return GiveAway{&answered, &by, w, topic};
  }
  const std::string w = by.trueFalse ? std::string() : NamingWord(a, text, false, spread);
  if (w.empty()) return std::nullopt;
  for (const WordList& option : options) {
    if (const std::string topic = SharedTopic(a, option, w, spread); !topic.empty()) {
      return GiveAway{&answered, &by, w, topic};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<GiveAway> FindGiveAways(const std::vector<SurveyQuestion>& all) {
  std::vector<WordList> texts;
  std::vector<std::vector<WordList>> options;
  for (const SurveyQuestion& q : all) {
    texts.push_back(ContentWords(q.question));
    std::vector<WordList> own{ContentWords(q.answer)};
    for (const std::string& option : q.wrong) own.push_back(ContentWords(option));
    options.push_back(std::move(own));
  }
  Spread spread;
  for (const WordList& text : texts) {
    std::set<std::string> seen;
    for (const std::string& w : text) seen.insert(Stem(w));
    for (const std::string& w : seen) ++spread[w];
  }
  std::vector<GiveAway> found;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].trueFalse) continue;
    const Answered a = ReadAnswered(all[i]);
    if (a.right.empty()) continue;
    if (const std::string w = NamingWord(a, a.question, true, spread); !w.empty())
      found.push_back({&all[i], &all[i], w, {}});
    // A number names no subject ("four" is in many questions).
    if (NumericPlace(all[i])) continue;
    for (size_t j = 0; j < all.size(); ++j) {
      if (j == i) continue;
      if (const std::optional<GiveAway> g = NamedBy(a, all[i], all[j], texts[j], options[j], spread)) {
        found.push_back(*g);
      }
    }
  }
  return found;
}

}  // namespace qbk
