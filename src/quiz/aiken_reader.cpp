// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/aiken_reader.h"

#include <optional>
#include <string>
#include <vector>

#include "quiz/quiz_text.h"
#include "quiz/source_text.h"
#include "state/files/ascii.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// An option's letter and text ("B. Lyon", "B) Lyon"), or nullopt for a line of another kind.
std::optional<std::pair<char, std::string>> Option(std::string_view line) {
  if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z' || (line[1] != '.' && line[1] != ')')) return std::nullopt;
  if (line.size() > 2 && line[2] != ' ' && line[2] != '\t') return std::nullopt;
  return std::pair{line[0], Squeezed(line.substr(2))};
}

// The letter of an "ANSWER: B" line (the key in any case), or nullopt for another line; 0 when the
// key is there but no single letter follows it.
std::optional<char> AnswerLetter(std::string_view line) {
  if (!StartsWithNoCase(line, "answer:")) return std::nullopt;
  const std::string letter = Squeezed(line.substr(7));
  if (letter.size() != 1 || !IsAsciiAlpha(letter[0])) return '\0';
  return static_cast<char>(letter[0] >= 'a' ? letter[0] - 'a' + 'A' : letter[0]);
}

bool IsTrueOrFalse(const std::string& text, const char* word) {
  return text.size() == std::string_view(word).size() && StartsWithNoCase(text, word);
}

// One question being read: its first line, its text and options so far, and whether it has gone
// wrong (the reason; the rest of it is passed over up to the next blank line).
struct Pending {
  int line = 0;
  std::string question;
  std::vector<std::string> options;
  std::string fault;
};

class Reader {
 public:
  Reader(const std::string& fileName, QuizSource& source) : fileName_(fileName), source_(source) {}

  void Line(std::string_view raw, int number);
  // The questions met, taken or not.
  size_t Met() const { return at_; }
  // The question being read ends here, at a blank line or the end of the text.
  void End() {
    if (pending_) Skip(pending_->fault.empty() ? Tr("Aiken", "the question has no ANSWER line") : pending_->fault);
  }

 private:
  void Skip(const std::string& why) {
    source_.Skip({at_++, Place(), why});
    pending_.reset();
  }
  std::string Place() const { return fileName_ + ":" + std::to_string(pending_->line); }
  void Finish(char letter);

  const std::string& fileName_;
  QuizSource& source_;
  std::optional<Pending> pending_;
  size_t at_ = 0;
};

void Reader::Line(std::string_view raw, int number) {
  const std::string line = Trimmed(raw);
  if (line.empty()) {
    End();
    return;
  }
  if (!pending_) {
    pending_ = Pending{number, Squeezed(line), {}, {}};
    return;
  }
  if (!pending_->fault.empty()) return;
  if (const std::optional<char> letter = AnswerLetter(line)) {
    Finish(*letter);
    return;
  }
  if (const auto option = Option(line)) {
    const auto expected = static_cast<char>('A' + pending_->options.size());
    if (option->first != expected) {
      pending_->fault = Fill(Tr("Aiken", "its option %1 comes where %2 belongs"),
                             {std::string(1, option->first), std::string(1, expected)});
      return;
    }
    pending_->options.push_back(option->second);
    return;
  }
  if (pending_->options.empty()) {
    // A question written on more lines than one.
    pending_->question += " " + Squeezed(line);
    return;
  }
  pending_->fault =
      Fill(Tr("Aiken", "line %1 is neither an option (\"A. ...\") nor the ANSWER line"), {std::to_string(number)});
}

void Reader::Finish(char letter) {
  const std::vector<std::string>& options = pending_->options;
  if (options.empty()) return Skip(Tr("Aiken", "the question has no options before its ANSWER line"));
  if (letter == '\0' || static_cast<size_t>(letter - 'A') >= options.size()) {
    return Skip(Tr("Aiken", "its ANSWER line names no option of the question"));
  }
  QuizItem item;
  item.at = at_++;
  item.place = Place();
  item.question = pending_->question;
  const auto right = static_cast<size_t>(letter - 'A');
  item.answer = options[right];
  for (size_t k = 0; k < options.size(); ++k) {
    if (k != right) item.wrong.push_back(options[k]);
  }
  // "A. True / B. False" is a true/false question.
  if (options.size() == 2 && ((IsTrueOrFalse(options[0], "true") && IsTrueOrFalse(options[1], "false")) ||
                              (IsTrueOrFalse(options[0], "false") && IsTrueOrFalse(options[1], "true")))) {
    item.trueFalse = true;
    item.answer = IsTrueOrFalse(item.answer, "true") ? "True" : "False";
    item.wrong.clear();
  }
  source_.Add(std::move(item));
  pending_.reset();
}

}  // namespace

QuizSource ReadAiken(std::string_view text, const std::string& fileName, QuizSink* sink) {
  QuizSource source;
  source.sink = sink;
  Reader reader(fileName, source);
  int number = 0;
  const std::string_view body = WithoutByteOrderMark(text);
  for (size_t start = 0; start <= body.size();) {
    size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view line = body.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    reader.Line(line, ++number);
    start = end + 1;
    if (line.empty()) source.Read(start, body.size());
  }
  reader.End();
  if (reader.Met() == 0) source.error = Fill(Tr("Aiken", "%1: no question in it"), {fileName});
  return source;
}

bool LooksLikeAiken(std::string_view text) {
  bool afterOption = false;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    // GIFT holds a question's answers in braces; Aiken has none.
    if (line.find('{') != std::string::npos) return false;
    const bool option = Option(line).has_value();
    const std::optional<char> letter = AnswerLetter(line);
    if (letter && *letter != '\0' && afterOption) return true;
    // The key follows the question's last option at once (a blank line ends a question).
    afterOption = option;
  }
  return false;
}

}  // namespace brainspin::quiz
