/*
 * Turns GIFT text into quiz items and a list of the questions left out. ReadGift walks the lines
 * and gathers a question's raw lines into a block, which a blank line, a $CATEGORY line or the end
 * of the text closes. ReadBlock takes the block apart and adds either one item or one skip with
 * its place and reason. Escapes stay in the text until its parts are cut, because the backslash is
 * what tells a literal brace or sign from syntax.
 */
#include "gift_reader.h"

#include <vector>

#include "state/game_directory.h"

namespace qbk {
namespace {

// The category of questions given before any $CATEGORY line.
constexpr const char* kNoCategory = "Questions";

// Counts the backslashes right before s[i]. An odd number means the last one escapes s[i]; an even
// number means they escape each other. So the = in \= is escaped and the one in \\= is not.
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

// A pair is taken in one step, so \\= gives \= and the second backslash is not read again as an
// escape. \n becomes a space; a backslash before a character not handled here stays.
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

// Runs of blanks as one space, none at either end.
std::string Squeezed(const std::string& s) {
  std::string out;
  for (const char c : s) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// One question's text, from its first line `line`.
struct Block {
  int line = 0;
  std::string text;
};

void ReadBlock(const Block& block, const std::string& category, const std::string& fileName, QuizSource& source) {
  const std::string place = fileName + ":" + std::to_string(block.line);
  const auto skip = [&](const std::string& reason) { source.skipped.push_back({place, reason}); };
  std::string_view rest = block.text;
  // "::title::" before the question.
  if (rest.substr(0, 2) == "::") {
    const size_t close = rest.find("::", 2);
    if (close == std::string_view::npos) return skip("a title without its closing \"::\"");
    rest.remove_prefix(close + 2);
  }
  const size_t open = FindUnescaped(rest, '{');
  if (open == std::string_view::npos) return skip("no answers in braces (a description, not a question)");
  const size_t close = FindUnescaped(rest, '}', open + 1);
  if (close == std::string_view::npos) return skip("the answers' brace is not closed");
  std::string before = Squeezed(std::string(rest.substr(0, open)));
  const std::string after = Squeezed(std::string(rest.substr(close + 1)));
  for (const char* marker : {"[plain]", "[moodle]", "[markdown]", "[html]"}) {
    if (before.rfind(marker, 0) == 0) return skip(std::string("text in the ") + marker + " format");
  }
  QuizItem item;
  item.place = place;
  item.category = category;
  // "Water boils at {...} degrees" becomes "Water boils at _____ degrees"; with nothing after the
  // braces no blank is added.
  item.question = Unescape(after.empty() ? before : before + " _____ " + after);
  const std::string answers = Squeezed(std::string(rest.substr(open + 1, close - open - 1)));
  if (answers.empty()) return skip("an essay question");
  if (answers[0] == '#') return skip("a numeric question");
  // True/false, with feedback after "#" if any.
  const std::string verdict = answers.substr(0, std::min(answers.size(), FindUnescaped(answers, '#')));
  // Without feedback FindUnescaped gives npos, the largest size_t, and min then takes the whole
  // text: "T#Well done" and "T" both give T.
  const std::string word = Squeezed(verdict);
  if (word == "T" || word == "TRUE" || word == "F" || word == "FALSE") {
    item.trueFalse = true;
    item.answer = word[0] == 'T' ? "True" : "False";
    source.items.push_back(std::move(item));
    return;
  }
  if (answers.find("->") != std::string::npos) return skip("a matching question");
  // Each answer starts at an unescaped "=" (right) or "~" (wrong); its feedback after "#" goes.
  std::vector<std::pair<char, std::string>> given;
  // "=4 ~3 ~5" gives (=, "4 "), (~, "3 ") and (~, "5"). Text before the first sign skips the
  // question, so after the loop given holds at least one answer.
  for (size_t i = 0; i < answers.size(); ++i) {
    const char c = answers[i];
    if ((c == '=' || c == '~') && !Escaped(answers, i)) {
      given.emplace_back(c, std::string{});
    } else if (!given.empty()) {
      given.back().second += c;
    } else if (c != ' ') {
      return skip("the answers do not start with = or ~");
    }
  }
  int right = 0;
  for (auto& [kind, text] : given) {
    // Feedback is cut before Unescape, so an answer's own \# does not end it.
    const size_t hash = FindUnescaped(text, '#');
    if (hash != std::string::npos) text.resize(hash);
    text = Squeezed(text);
    if (!text.empty() && text[0] == '%') return skip("answers with weights (%...%), which the game cannot give");
    text = Unescape(text);
    if (kind == '=') ++right;
  }
  // Has to come before the test for one right answer: {=4} would pass that one and become an item
  // without wrong answers.
  if (right == static_cast<int>(given.size())) return skip("a short-answer question");
  if (right != 1) return skip("more than one right answer");
  for (const auto& [kind, text] : given) {
    if (kind == '=') {
      item.answer = text;
    } else {
      item.wrong.push_back(text);
    }
  }
  source.items.push_back(std::move(item));
}

}  // namespace

QuizSource ReadGift(std::string_view text, const std::string& fileName) {
  QuizSource source;
  std::string category = kNoCategory;
  Block block;
  // Must run before category changes, since it files the block under the current one. After
  // several blank lines the block is empty and nothing is added.
  const auto finish = [&] {
    if (!brainspin::Trim(block.text).empty()) ReadBlock(block, category, fileName, source);
    block = Block{};
  };
  int lineNumber = 0;
  for (size_t start = 0; start <= text.size();) {
    // A line ends at LF, CR LF or a lone CR (old Mac files).
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    // CR LF counts as one line end, which keeps the line numbers right. At the end of the text
    // start goes one past its size, and the loop stops.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    ++lineNumber;
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    const std::string trimmed = Squeezed(line);
    // A comment line does not close the block, so a question can go on after it. The line is
    // already counted, so later places stay right.
    if (trimmed.rfind("//", 0) == 0) continue;
    if (trimmed.empty()) {
      finish();
      continue;
    }
    if (trimmed.rfind("$CATEGORY:", 0) == 0) {
      finish();
      std::string path = Squeezed(trimmed.substr(10));
      // "$CATEGORY: Science/Physics" names Physics; a path ending in a slash leaves nothing and
      // falls back to kNoCategory.
      const size_t slash = path.find_last_of('/');
      if (slash != std::string::npos) path = path.substr(slash + 1);
      category = path.empty() ? kNoCategory : path;
      continue;
    }
    if (block.text.empty()) block.line = lineNumber;
    block.text += line + "\n";
  }
  // The last question may have no blank line after it.
  finish();
  return source;
}

}  // namespace qbk
