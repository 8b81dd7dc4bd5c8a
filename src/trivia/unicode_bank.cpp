// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/unicode_bank.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "state/files/utf8_text.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"

namespace brainspin::bank {
namespace {

constexpr std::string_view kQuestionKey = "question";
constexpr std::string_view kAnswerKey = "answer";
constexpr std::string_view kWrongKey = "wrong";
constexpr std::string_view kTitleKey = "title";
constexpr std::string_view kCountsKey = "questions";

std::string CategoryKey(size_t c) { return "category " + std::to_string(c + 1); }

std::string VersionLine() { return std::string(kUnicodeBankKey) + ": " + std::to_string(kUnicodeBankVersion); }

// One line of the file, without its LF (or CR LF): its number from 1 and where it starts.
struct Line {
  std::string_view text;
  int number = 0;
  int64_t offset = 0;
};

// The record a line belongs to, by its place among all the bank's questions; none in the header.
struct RecordAt {
  int32_t question = -1;
  size_t category = 0;
};

// `problem` at line `line` (of record `at`, when it is one): "line 57, question 12 (category 2):
// the answer is not UTF-8".
std::string Placed(int line, const RecordAt& at, const std::string& problem) {
  //: %1 is a line number of the bank file, %2 what is wrong there.
  if (at.question < 0) return Fill(Tr("BankCheck", "line %1: %2"), {std::to_string(line), problem});
  //: %1 is a line number of the bank file, %2 the number of the question in the file (counting from
  //: 0), %3 its category (1 to 6), %4 what is wrong there.
  return Fill(Tr("BankCheck", "line %1, question %2 (category %3): %4"),
              {std::to_string(line), std::to_string(at.question), std::to_string(at.category + 1), problem});
}

// The lines of a bank, one at a time. Every line ends in LF; one that does not, or that is longer
// than any line of a bank, stops the reading with the problem said.
class Lines {
 public:
  explicit Lines(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ >= bytes_.size(); }
  // A bank saved by Notepad has UTF-8's byte-order mark before its first line.
  void SkipByteOrderMark() {
    if (at_ == 0 && Starts("\xEF\xBB\xBF")) at_ = 3;
  }
  bool Starts(std::string_view text) const { return bytes_.substr(at_, text.size()) == text; }
  int64_t offset() const { return static_cast<int64_t>(at_); }
  int number() const { return number_ + 1; }  // of the next line

  // The next line, without taking it; false at the end of the bytes or with a problem.
  bool Peek(Line& line, std::string& problem) const {
    if (AtEnd()) return false;
    const size_t end = bytes_.find('\n', at_);
    const size_t length = (end == std::string_view::npos ? bytes_.size() : end) - at_;
    if (length > static_cast<size_t>(kMostLineBytes)) {
      problem = Fill(Tr("BankCheck", "line %1 is %2 bytes long, longer than any line of a question bank"),
                     {std::to_string(number()), std::to_string(length)});
      return false;
    }
    if (end == std::string_view::npos) {
      problem = Fill(Tr("BankCheck", "the file ends inside line %1, which has no line end: it is cut short"),
                     {std::to_string(number())});
      return false;
    }
    std::string_view text = bytes_.substr(at_, length);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line = {text, number(), static_cast<int64_t>(at_)};
    return true;
  }

  bool Next(Line& line, std::string& problem) {
    if (!Peek(line, problem)) return false;
    at_ = bytes_.find('\n', at_) + 1;
    ++number_;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  int number_ = 0;
};

// The value of a "key: value" line (one space after the colon is the separator, and may be left
// out), or nullopt when the line has another key.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
  if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':') return std::nullopt;
  std::string_view value = line.substr(key.size() + 1);
  if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return value;
}

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += ':';
  if (!value.empty()) {
    line += ' ';
    line += value;
  }
  return line + '\n';
}

// "found \"xyz...\"" for a line that is not what was expected, its start only.
std::string Found(const Line& line) {
  constexpr size_t kShown = 40;
  //: Said of a line of the bank file that is not what was expected there.
  if (line.text.empty()) return Tr("BankCheck", "found an empty line");
  size_t cut = std::min(line.text.size(), kShown);
  while (cut > 0 && cut < line.text.size() && (static_cast<unsigned char>(line.text[cut]) & 0xC0) == 0x80) --cut;
  const std::string_view shown = line.text.substr(0, cut);
  if (!UnicodeTextProblem(shown, "", kShown).empty()) return Tr("BankCheck", "found a line that is not text");
  //: %1 is the start of a line of the bank file, which is not what was expected there.
  return Fill(Tr("BankCheck", "found \"%1\""), {std::string(shown) + (cut < line.text.size() ? "..." : "")});
}

// A line that must be there, the line of `key`: the end of the file or a damaged line is the
// problem.
bool Expect(Lines& lines, Line& line, std::string& problem, std::string_view key) {
  if (lines.Next(line, problem)) return true;
  if (problem.empty()) {
    //: %1 is the word a line of the bank file starts with ("title:", "end").
    problem = Fill(Tr("BankCheck", "the file ends before its \"%1\" line: it is cut short"), {key});
  }
  return false;
}

// A "key: text" line whose text is at most `most` characters; `what` names the text.
bool ReadText(Lines& lines, std::string_view key, size_t most, const std::string& what, const RecordAt& at,
              std::string& text, std::string& problem) {
  Line line;
  const std::string keyed = std::string(key) + ":";
  if (!Expect(lines, line, problem, keyed)) return false;
  const auto value = ValueOf(line.text, key);
  if (!value) {
    //: %1 is the word the line should start with ("title:"), %2 says what it holds instead ("found an
    //: empty line").
    problem = Placed(line.number, at, Fill(Tr("BankCheck", "expected \"%1\", %2"), {keyed, Found(line)}));
    return false;
  }
  if (const std::string fault = UnicodeTextProblem(*value, what, most); !fault.empty()) {
    problem = Placed(line.number, at, fault);
    return false;
  }
  text = std::string(*value);
  return true;
}

// The six counts of the "questions:" line: numbers of 0 to 999, one space between them.
bool ReadCounts(Lines& lines, std::array<int, kCategoryCount>& counts, std::string& problem) {
  Line line;
  if (!Expect(lines, line, problem, std::string(kCountsKey) + ":")) return false;
  const auto value = ValueOf(line.text, kCountsKey);
  if (!value) {
    //: %1 says what the line holds instead ("found an empty line").
    const std::string expected = Tr("BankCheck", "expected \"questions:\" and the six counts, %1");
    problem = Placed(line.number, {}, Fill(expected, {Found(line)}));
    return false;
  }
  std::vector<std::string_view> numbers;
  for (size_t from = 0;;) {
    const size_t space = value->find(' ', from);
    numbers.push_back(value->substr(from, space == std::string_view::npos ? std::string_view::npos : space - from));
    if (space == std::string_view::npos) break;
    from = space + 1;
  }
  if (numbers.size() != kCategoryCount) {
    problem = Placed(line.number, {},
                     Tr("BankCheck", "six counts are needed, one for each category, with a space between them"));
    return false;
  }
  for (size_t c = 0; c < kCategoryCount; ++c) {
    const std::string_view number = numbers[c];
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), counts[c]);
    const bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits || error != std::errc{} || ptr != number.data() + number.size() ||
        counts[c] > kMostQuestionsPerCategory) {
      problem = Placed(line.number, {},
                       Fill(Tr("BankCheck", "the count of category %1 is not a number of questions from 0 to %2"),
                            {std::to_string(c + 1), std::to_string(kMostQuestionsPerCategory)}));
      return false;
    }
  }
  return true;
}

bool ReadHeader(Lines& lines, HeaderText& header, std::string& problem) {
  lines.SkipByteOrderMark();
  if (lines.AtEnd()) {
    problem = Tr("BankCheck", "the file is empty");
    return false;
  }
  //: %1 is the first line every Unicode bank has ("brainspin question bank: 1").
  const std::string notABank =
      Fill(Tr("BankCheck", "it is not a Unicode question bank: its first line is not \"%1\""), {VersionLine()});
  if (!lines.Starts(std::string(kUnicodeBankKey) + ":")) {
    problem = notABank;
    return false;
  }
  Line line;
  if (!Expect(lines, line, problem, std::string(kUnicodeBankKey) + ":")) return false;
  if (line.text != VersionLine()) {
    const auto version = ValueOf(line.text, kUnicodeBankKey);
    if (version && !version->empty() && version->find_first_not_of("0123456789") == std::string_view::npos) {
      problem = Fill(Tr("BankCheck", "the bank is of version %1, which this game does not read (it reads version %2)"),
                     {*version, std::to_string(kUnicodeBankVersion)});
    } else {
      problem = notABank;
    }
    return false;
  }
  if (!ReadText(lines, kTitleKey, kMostTitleCharacters, Tr("BankCheck", "the title"), {}, header.title, problem)) {
    return false;
  }
  for (size_t c = 0; c < kCategoryCount; ++c) {
    const std::string name = Fill(Tr("BankCheck", "the name of category %1"), {std::to_string(c + 1)});
    if (!ReadText(lines, CategoryKey(c), kMostCategoryCharacters, name, {}, header.categories[c], problem)) {
      return false;
    }
  }
  return ReadCounts(lines, header.counts, problem);
}

// One record, from its "question:" line on; `at` names it in the problem ("question 12 (category
// 2)"). The lines after it are left for the next.
bool ReadRecord(Lines& lines, const RecordAt& at, QuestionRecord& record, std::string& problem) {
  const int first = lines.number();
  if (!ReadText(lines, kQuestionKey, kMostQuestionCharacters, Tr("BankCheck", "the question"), at, record.question,
                problem)) {
    return false;
  }
  if (record.question.empty()) {
    problem = Placed(first, at, Tr("BankCheck", "the question is blank"));
    return false;
  }
  std::string answer;
  if (!ReadText(lines, kAnswerKey, kMostAnswerCharacters, Tr("BankCheck", "the answer"), at, answer, problem)) {
    return false;
  }
  if (answer.empty()) {
    problem = Placed(first, at, Tr("BankCheck", "the answer is blank"));
    return false;
  }
  record.answers = {answer};
  Line line;
  while (lines.Peek(line, problem) && ValueOf(line.text, kWrongKey)) {
    if (record.answers.size() == kMostAnswers) {
      problem =
          Placed(line.number, at, Tr("BankCheck", "too many answers (a question has at most five wrong answers)"));
      return false;
    }
    std::string wrong;
    if (!ReadText(lines, kWrongKey, kMostAnswerCharacters, Tr("BankCheck", "a wrong answer"), at, wrong, problem)) {
      return false;
    }
    if (wrong.empty()) {
      problem = Placed(line.number, at, Tr("BankCheck", "a wrong answer is blank"));
      return false;
    }
    record.answers.push_back(std::move(wrong));
  }
  if (!problem.empty()) return false;
  if (IsTrueFalse(record) && answer != "True" && answer != "False") {
    problem = Placed(first, at,
                     Fill(Tr("BankCheck",
                             "a question without wrong answers is true/false, but its answer reads \"%1\" "
                             "instead of True or False"),
                          {answer}));
    return false;
  }
  return true;
}

}  // namespace

std::string UnicodeTextProblem(std::string_view utf8, std::string_view what, size_t most) {
  //: %1 names a text of the bank ("the answer", "the name of category 2").
  if (FirstNonUtf8(utf8) != std::string_view::npos) return Fill(Tr("BankCheck", "%1 is not UTF-8"), {what});
  size_t characters = 0;
  for (size_t i = 0; i < utf8.size(); ++characters) {
    const char32_t c = NextCodePoint(utf8, i);
    if (!IsTextCharacter(c)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      //: %1 names a text of the bank ("the answer"), %2 the character's code ("U+0009").
      return Fill(Tr("BankCheck", "%1 holds a control character (%2)"), {what, code});
    }
  }
  if (characters > most) {
    //: %1 names a text of the bank ("the question").
    return Fill(Tr("BankCheck", "%1 is %2 characters long; at most %3 fit"),
                {what, std::to_string(characters), std::to_string(most)});
  }
  return {};
}

HeaderCheck CheckUnicodeBank(std::string_view bytes) {
  HeaderCheck result;
  if (bytes.size() > static_cast<size_t>(kMostUnicodeBankBytes)) {
    result.problem = Tr("BankCheck", "the file is larger than any question bank can be");
    return result;
  }
  Lines lines(bytes);
  HeaderText header;
  if (!ReadHeader(lines, header, result.problem)) return result;
  result.text = header;
  BankLayout layout;
  layout.kind = BankKind::Unicode;
  layout.header = std::string(bytes.substr(0, static_cast<size_t>(lines.offset())));
  layout.fileSize = static_cast<int64_t>(bytes.size());
  int32_t first = 0;
  for (size_t c = 0; c < kCategoryCount; ++c) {
    layout.categoryIndex[c] = {static_cast<int16_t>(header.counts[c]), static_cast<int16_t>(first)};
    first += header.counts[c];
  }
  layout.totalQuestions = first;
  std::string& problem = result.problem;
  for (int32_t q = 0; q < layout.totalQuestions; ++q) {
    const auto category = static_cast<size_t>(CategoryOfQuestion(layout, q));
    Line line;
    if (lines.Peek(line, problem) && line.text == kEndLine) {
      problem = Fill(Tr("BankCheck", "the header counts %1 questions but the records end after %2 (line %3)"),
                     {std::to_string(layout.totalQuestions), std::to_string(q), std::to_string(line.number)});
      return result;
    }
    if (!problem.empty()) return result;
    layout.questionOffsets.push_back(lines.offset());
    QuestionRecord record;
    if (!ReadRecord(lines, {q, category}, record, problem)) return result;
  }
  layout.questionOffsets.push_back(lines.offset());
  Line line;
  if (!Expect(lines, line, problem, kEndLine)) return result;
  if (line.text != kEndLine) {
    //: %1 is the number of questions the bank's header counts, %2 says what the line holds instead
    //: ("found an empty line").
    const std::string expected = Tr("BankCheck", "expected \"end\" after the %1 questions the header counts, %2");
    problem = Placed(line.number, {}, Fill(expected, {std::to_string(layout.totalQuestions), Found(line)}));
    return result;
  }
  if (!lines.AtEnd()) {
    problem = Placed(lines.number(), {}, Tr("BankCheck", "there is more after the \"end\" line"));
    return result;
  }
  result.layout = std::move(layout);
  return result;
}

std::optional<QuestionRecord> DecodeUnicodeRecord(std::string_view lines, std::string& problem) {
  Lines reading(lines);
  QuestionRecord record;
  problem.clear();
  if (!ReadRecord(reading, {}, record, problem)) return std::nullopt;
  if (!reading.AtEnd()) {
    problem = Tr("BankCheck", "the record goes on past its last answer");
    return std::nullopt;
  }
  return record;
}

HeaderText DecodeUnicodeHeader(std::string_view header) {
  Lines lines(header);
  HeaderText text;
  std::string problem;
  ReadHeader(lines, text, problem);
  return text;
}

std::string EncodeUnicodeBank(const BankContent& content) {
  std::string bank = VersionLine() + "\n";
  bank += KeyLine(kTitleKey, content.title);
  for (size_t c = 0; c < kCategoryCount; ++c) bank += KeyLine(CategoryKey(c), content.categoryNames[c]);
  std::string counts;
  for (const auto& category : content.questions) {
    counts += (counts.empty() ? "" : " ") + std::to_string(category.size());
  }
  bank += KeyLine(kCountsKey, counts);
  for (const auto& category : content.questions) {
    for (const QuestionRecord& q : category) {
      bank += KeyLine(kQuestionKey, q.question);
      for (size_t a = 0; a < q.answers.size(); ++a) bank += KeyLine(a == 0 ? kAnswerKey : kWrongKey, q.answers[a]);
    }
  }
  return bank + std::string(kEndLine) + "\n";
}

BankContent DecodeUnicodeBank(std::string_view bank, const BankLayout& layout) {
  BankContent content;
  const HeaderText header = DecodeUnicodeHeader(layout.header);
  content.title = header.title;
  content.categoryNames = header.categories;
  for (int32_t q = 0; q < layout.totalQuestions; ++q) {
    const auto from = static_cast<size_t>(layout.questionOffsets[static_cast<size_t>(q)]);
    const auto to = static_cast<size_t>(layout.questionOffsets[static_cast<size_t>(q) + 1]);
    std::string problem;
    auto record = DecodeUnicodeRecord(bank.substr(from, to - from), problem);
    if (!record) break;
    content.questions[static_cast<size_t>(CategoryOfQuestion(layout, q))].push_back(std::move(*record));
  }
  return content;
}

}  // namespace brainspin::bank
