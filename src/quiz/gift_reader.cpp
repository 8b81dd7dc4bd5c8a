// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/gift_reader.h"

#include <optional>
#include <vector>

#include "quiz/quiz_text.h"
#include "state/files/ascii.h"
#include "state/files/classic_number.h"
#include "state/files/game_directory.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

bool Escaped(std::string_view s, size_t i) {
  size_t slashes = 0;
  while (i > slashes && s[i - slashes - 1] == '\\') ++slashes;
  return slashes % 2 == 1;
}

// The first unescaped `c` at or after `from`, or npos.
size_t FindUnescaped(std::string_view s, char c, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i) {
    if (s[i] == c && !Escaped(s, i)) return i;
  }
  return std::string_view::npos;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char next = s[i + 1];
      if (std::string_view("~=#{}:\\").find(next) != std::string_view::npos) {
        out += next;
        ++i;
        continue;
      }
      if (next == 'n') {
        out += ' ';
        ++i;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// One question's text, from its first line `line`; `at` counts the questions before it.
struct Block {
  size_t at = 0;
  int line = 0;
  std::string text;
};

// The text formats Moodle writes before a question's text.
enum class Format { Moodle, Plain, Markdown, Html };

// A text of the question (or an answer) as a player reads it. False when it cannot be shown.
bool AsText(const std::string& gift, Format format, std::string& text) {
  std::string plain = Unescape(gift);
  // Moodle shows its own auto-format as HTML, only adding line breaks.
  if (format == Format::Html || format == Format::Moodle) {
    if (!HtmlToText(plain, plain)) return false;
  } else if (format == Format::Markdown) {
    plain = WithoutEmphasis(plain);
  }
  text = Squeezed(plain);
  return true;
}

// The weight of an answer, "%50%" before its text, in percent; the text after it in `rest`.
std::optional<double> Weight(const std::string& answer, std::string& rest) {
  rest = answer;
  if (answer.empty() || answer[0] != '%') return std::nullopt;
  const size_t close = answer.find('%', 1);
  if (close == std::string::npos) return std::nullopt;
  double weight = 0;
  if (ReadDecimal(std::string_view(answer).substr(1, close - 1), weight) != DecimalRead::Ok) return std::nullopt;
  rest = Squeezed(answer.substr(close + 1));
  return weight;
}

// Takes a "::title::" off the front of a question; false when it is not closed.
bool TakeTitle(std::string_view& rest) {
  if (rest.substr(0, 2) != "::") return true;
  const size_t close = rest.find("::", 2);
  if (close == std::string_view::npos) return false;
  rest.remove_prefix(close + 2);
  return true;
}

// Takes the text format Moodle writes before a question's text off its front ("[html]").
Format TakeTextFormat(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n')) rest.remove_prefix(1);
  for (const auto& [marker, kind] : {std::pair{"[moodle]", Format::Moodle}, std::pair{"[plain]", Format::Plain},
                                     std::pair{"[markdown]", Format::Markdown}, std::pair{"[html]", Format::Html}}) {
    if (StartsWithNoCase(rest, marker)) {
      rest.remove_prefix(std::string_view(marker).size());
      return kind;
    }
  }
  return Format::Moodle;
}

// A question's text and its answers between braces.
struct QuestionParts {
  std::string question;  // with a blank where text goes on after the braces
  std::string answers;   // what the braces hold, runs of blanks as one space
};

// The parts of `rest`, or why it is no question the game can take.
std::string SplitQuestion(std::string_view rest, Format format, QuestionParts& parts) {
  const size_t open = FindUnescaped(rest, '{');
  if (open == std::string_view::npos) return Tr("Gift", "a description, not a question, which the game cannot ask");
  const size_t close = FindUnescaped(rest, '}', open + 1);
  if (close == std::string_view::npos) return Tr("Gift", "the answers' brace is not closed");
  std::string before;
  std::string after;
  if (!AsText(std::string(rest.substr(0, open)), format, before) ||
      !AsText(std::string(rest.substr(close + 1)), format, after)) {
    return Tr("Gift", "its text shows a picture or other media, which the game cannot ask");
  }
  parts.question = after.empty() ? before : before + " _____ " + after;
  parts.answers = Squeezed(std::string(rest.substr(open + 1, close - open - 1)));
  return {};
}

// Why answers of these kinds cannot be asked, before they are read as choices: an essay's (none)
// and a numeric question's ("#"); a matching question's is told once true/false is ruled out.
std::string KindBeforeTrueFalse(const std::string& answers) {
  if (answers.empty()) return Tr("Gift", "an essay question, which the game cannot ask");
  if (answers[0] == '#') return Tr("Gift", "a numeric question, which the game cannot ask");
  return {};
}

// True/false, with feedback after "#" if any: the answer "True" or "False" in `item`.
bool ReadTrueFalse(const std::string& answers, QuizItem& item) {
  const std::string verdict = answers.substr(0, std::min(answers.size(), FindUnescaped(answers, '#')));
  const std::string word = Squeezed(verdict);
  if (word != "T" && word != "TRUE" && word != "F" && word != "FALSE") return false;
  item.trueFalse = true;
  item.answer = word[0] == 'T' ? "True" : "False";
  return true;
}

// One answer of a choice: '=' right or '~' wrong, and its text.
using Choice = std::pair<char, std::string>;

// The choices of `answers`, each starting at an unescaped "=" or "~". Text before the first of
// them is a short-answer question's one answer ("{Paris}"): false then.
bool SplitChoices(const std::string& answers, std::vector<Choice>& given) {
  for (size_t i = 0; i < answers.size(); ++i) {
    const char c = answers[i];
    if ((c == '=' || c == '~') && !Escaped(answers, i)) {
      given.emplace_back(c, std::string{});
    } else if (!given.empty()) {
      given.back().second += c;
    } else if (c != ' ') {
      return false;
    }
  }
  return true;
}

// A choice as the game takes it: its feedback after "#" dropped, a weight of 100 % made right and
// one of 0 % or less wrong, whatever its mark, its text as a player reads it. Why it cannot be
// taken otherwise: any other weight is partial credit, and a text may show a picture.
std::string ReadChoice(Choice& choice, Format format) {
  auto& [kind, text] = choice;
  const size_t hash = FindUnescaped(text, '#');
  if (hash != std::string::npos) text.resize(hash);
  text = Squeezed(text);
  std::string unweighted;
  if (const auto weight = Weight(text, unweighted)) {
    if (*weight > 0 && *weight < 100)
      return Tr("Gift", "a question with weighted answers (partial credit), which the game cannot ask");
    kind = *weight >= 100 ? '=' : '~';
    text = unweighted;
  } else if (!text.empty() && text[0] == '%') {
    return Tr("Gift", "a question with weighted answers (partial credit), which the game cannot ask");
  }
  if (!AsText(text, format, text))
    return Tr("Gift", "an answer shows a picture or other media, which the game cannot ask");
  return {};
}

// A multiple-choice question's answers into `item`: exactly one right, the others wrong; or why
// they are not.
std::string ReadChoices(const std::string& answers, Format format, QuizItem& item) {
  std::vector<Choice> given;
  if (!SplitChoices(answers, given)) return Tr("Gift", "a short-answer question, which the game cannot ask");
  int right = 0;
  for (Choice& choice : given) {
    if (std::string why = ReadChoice(choice, format); !why.empty()) return why;
    if (choice.first == '=') ++right;
  }
  if (right == static_cast<int>(given.size())) return Tr("Gift", "a short-answer question, which the game cannot ask");
  if (right != 1)
    return Tr("Gift", "a multiple-answer question (more than one right answer), which the game cannot ask");
  for (const auto& [kind, text] : given) {
    if (kind == '=') {
      item.answer = text;
    } else {
      item.wrong.push_back(text);
    }
  }
  return {};
}

// The question of a block's text into `item`, or why the block is none the game can ask.
std::string ReadQuestion(std::string_view text, QuizItem& item) {
  std::string_view rest = text;
  if (!TakeTitle(rest)) return Tr("Gift", "a title without its closing \"::\"");
  const Format format = TakeTextFormat(rest);
  QuestionParts parts;
  if (std::string why = SplitQuestion(rest, format, parts); !why.empty()) return why;
  item.question = parts.question;
  if (std::string why = KindBeforeTrueFalse(parts.answers); !why.empty()) return why;
  if (ReadTrueFalse(parts.answers, item)) return {};
  if (parts.answers.find("->") != std::string::npos)
    return Tr("Gift", "a matching question, which the game cannot ask");
  return ReadChoices(parts.answers, format, item);
}

void ReadBlock(const Block& block, const std::string& category, const std::string& fileName, QuizSource& source) {
  QuizItem item;
  item.at = block.at;
  item.place = fileName + ":" + std::to_string(block.line);
  item.category = category;
  if (const std::string why = ReadQuestion(block.text, item); !why.empty()) {
    source.Skip({block.at, std::move(item.place), why});
    return;
  }
  source.Add(std::move(item));
}

}  // namespace

QuizSource ReadGift(std::string_view text, const std::string& fileName, QuizSink* sink) {
  QuizSource source;
  source.sink = sink;
  std::string category = kUnnamedCategory;  // until a $CATEGORY line names one
  Block block;
  size_t blocks = 0;
  size_t start = 0;
  const auto finish = [&] {
    if (!brainspin::Trim(block.text).empty()) {
      block.at = blocks++;
      ReadBlock(block, category, fileName, source);
      source.Read(start, text.size());
    }
    block = Block{};
  };
  int lineNumber = 0;
  while (start <= text.size()) {
    // A line ends at LF, CR LF or a lone CR (old Mac files).
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    ++lineNumber;
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    const std::string trimmed = Squeezed(line);
    if (trimmed.rfind("//", 0) == 0) continue;
    if (trimmed.empty()) {
      finish();
      continue;
    }
    if (trimmed.rfind("$CATEGORY:", 0) == 0) {
      finish();
      const std::string name = LastCategoryPart(trimmed.substr(10));
      category = name.empty() ? kUnnamedCategory : name;
      continue;
    }
    if (block.text.empty()) block.line = lineNumber;
    block.text += line + "\n";
  }
  finish();
  return source;
}

}  // namespace brainspin::quiz
