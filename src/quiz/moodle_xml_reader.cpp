// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/moodle_xml_reader.h"

#include <optional>
#include <vector>

#include "quiz/quiz_text.h"
#include "quiz/xml_document.h"
#include "state/files/classic_number.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// The category of questions before any category question.

// The kinds of question Moodle has that the game cannot ask, by their type attribute, with the
// reason each is left out.
struct OtherKind {
  std::string_view type;
  const char* why;  // a message of "Gift" or "MoodleXml"
  const char* context;
};
constexpr OtherKind kOtherKinds[] = {
    {"shortanswer", TR_NOOP("Gift", "a short-answer question, which the game cannot ask"), "Gift"},
    {"numerical", TR_NOOP("Gift", "a numeric question, which the game cannot ask"), "Gift"},
    {"matching", TR_NOOP("Gift", "a matching question, which the game cannot ask"), "Gift"},
    {"essay", TR_NOOP("Gift", "an essay question, which the game cannot ask"), "Gift"},
    {"description", TR_NOOP("Gift", "a description, not a question, which the game cannot ask"), "Gift"},
    {"multianswer", TR_NOOP("MoodleXml", "an embedded-answers (Cloze) question, which the game cannot ask"),
     "MoodleXml"},
    {"calculated", TR_NOOP("MoodleXml", "a calculated question, which the game cannot ask"), "MoodleXml"},
    {"calculatedsimple", TR_NOOP("MoodleXml", "a calculated question, which the game cannot ask"), "MoodleXml"},
    {"calculatedmulti", TR_NOOP("MoodleXml", "a calculated question, which the game cannot ask"), "MoodleXml"},
    {"ddwtos", TR_NOOP("MoodleXml", "a drag-and-drop question, which the game cannot ask"), "MoodleXml"},
    {"ddimageortext", TR_NOOP("MoodleXml", "a drag-and-drop question, which the game cannot ask"), "MoodleXml"},
    {"ddmarker", TR_NOOP("MoodleXml", "a drag-and-drop question, which the game cannot ask"), "MoodleXml"},
    {"gapselect", TR_NOOP("MoodleXml", "a select-missing-words question, which the game cannot ask"), "MoodleXml"},
    {"randomsamatch", TR_NOOP("MoodleXml", "a random short-answer matching question, which the game cannot ask"),
     "MoodleXml"},
    {"ordering", TR_NOOP("MoodleXml", "an ordering question, which the game cannot ask"), "MoodleXml"},
};

// The text of a <questiontext>, <answer> or the like as a player reads it, in the format its
// "format" attribute names (Moodle shows its auto-format as HTML, only adding line breaks);
// nullopt when it shows a picture or other media (an embedded file counts).
std::optional<std::string> TextOf(const XmlElement& holder) {
  if (holder.Child("file") != nullptr) return std::nullopt;
  const XmlElement* text = holder.Child("text");
  std::string raw = text != nullptr ? text->text : std::string{};
  const std::string_view format = holder.Attribute("format");
  if (format == "markdown") {
    raw = WithoutEmphasis(raw);
  } else if (format != "plain_text") {
    if (!HtmlToText(raw, raw)) return std::nullopt;
  }
  return Squeezed(raw);
}

// An answer's fraction in percent: 100 right, 0 or less wrong, others partial credit.
std::optional<double> Fraction(const XmlElement& answer) {
  double fraction = 0;
  if (ReadDecimal(answer.Attribute("fraction"), fraction) != DecimalRead::Ok) return std::nullopt;
  return fraction;
}

std::vector<const XmlElement*> Answers(const XmlElement& question) {
  std::vector<const XmlElement*> answers;
  for (const XmlElement& child : question.children) {
    if (child.name == "answer") answers.push_back(&child);
  }
  return answers;
}

// A true/false question's answer into `item`: "True" or "False", whichever is worth 100.
std::string ReadTrueFalse(const XmlElement& question, QuizItem& item) {
  for (const XmlElement* answer : Answers(question)) {
    const std::optional<double> fraction = Fraction(*answer);
    if (!fraction || *fraction < 100) continue;
    const std::optional<std::string> text = TextOf(*answer);
    const std::string word = text ? *text : std::string{};
    if (word != "true" && word != "false") break;
    item.trueFalse = true;
    item.answer = word == "true" ? "True" : "False";
    return {};
  }
  return Tr("MoodleXml", "a true/false question needs its answer true or false worth 100 %");
}

// A multiple-choice question's answers into `item`: exactly one right, the others wrong.
std::string ReadChoices(const XmlElement& question, QuizItem& item) {
  const XmlElement* single = question.Child("single");
  if (single != nullptr && (Squeezed(single->text) == "false" || Squeezed(single->text) == "0")) {
    return Tr("Gift", "a multiple-answer question (more than one right answer), which the game cannot ask");
  }
  int right = 0;
  for (const XmlElement* answer : Answers(question)) {
    const std::optional<double> fraction = Fraction(*answer);
    if (!fraction) return Tr("MoodleXml", "an answer's fraction is not a number");
    if (*fraction > 0 && *fraction < 100) {
      return Tr("Gift", "a question with weighted answers (partial credit), which the game cannot ask");
    }
    const std::optional<std::string> text = TextOf(*answer);
    if (!text) return Tr("Gift", "an answer shows a picture or other media, which the game cannot ask");
    if (*fraction >= 100) {
      ++right;
      item.answer = *text;
    } else {
      item.wrong.push_back(*text);
    }
  }
  if (right == 0) return Tr("MoodleXml", "no answer is right (none is worth 100 %)");
  if (right > 1) {
    return Tr("Gift", "a multiple-answer question (more than one right answer), which the game cannot ask");
  }
  return {};
}

// Why a <question> is none the game can ask, or empty with `item` filled.
std::string ReadQuestion(const XmlElement& question, std::string_view type, QuizItem& item) {
  for (const OtherKind& other : kOtherKinds) {
    if (type == other.type) return Tr(other.context, other.why);
  }
  if (type != "multichoice" && type != "truefalse") {
    return Fill(Tr("MoodleXml", "a question of the type \"%1\", which the game cannot ask"), {type});
  }
  const XmlElement* text = question.Child("questiontext");
  const std::optional<std::string> shown = text != nullptr ? TextOf(*text) : std::string{};
  if (!shown) return Tr("Gift", "its text shows a picture or other media, which the game cannot ask");
  item.question = *shown;
  return type == "truefalse" ? ReadTrueFalse(question, item) : ReadChoices(question, item);
}

}  // namespace

QuizSource ReadMoodleXml(std::string_view text, const std::string& fileName, QuizSink* sink) {
  QuizSource source;
  source.sink = sink;
  std::string category = kUnnamedCategory;
  size_t at = 0;
  bool quiz = true;
  // Each <question> is read as soon as it ends, and the parse keeps none of them.
  const auto each = [&](const XmlElement& root, XmlElement&& question, size_t read) {
    quiz = root.name == "quiz";
    if (!quiz || question.name != "question") return;
    const std::string_view type = question.Attribute("type");
    if (type == "category") {
      const XmlElement* path = question.Child("category");
      const XmlElement* pathText = path != nullptr ? path->Child("text") : nullptr;
      const std::string name = pathText != nullptr ? LastCategoryPart(pathText->text) : std::string{};
      category = name.empty() ? kUnnamedCategory : name;
      return;
    }
    QuizItem item;
    item.at = at++;
    item.place = fileName + ":" + std::to_string(question.line);
    item.category = category;
    if (std::string why = ReadQuestion(question, type, item); !why.empty()) {
      source.Skip({item.at, std::move(item.place), std::move(why)});
    } else {
      source.Add(std::move(item));
    }
    source.Read(read, text.size());
  };
  const XmlParse parsed = ParseXml(text, each);
  if (!parsed.error.empty()) {
    source.error =
        Fill(Tr("MoodleXml", "%1:%2: not XML: %3"), {fileName, std::to_string(parsed.errorLine), parsed.error});
  } else if (!quiz || parsed.root.name != "quiz") {
    source.error = Fill(Tr("MoodleXml", "%1: not a Moodle XML export: its outermost element is <%2>, not <quiz>"),
                        {fileName, parsed.root.name});
  }
  return source;
}

}  // namespace brainspin::quiz
