// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/set_source.h"

#include <algorithm>
#include <map>

#include "quiz/csv.h"
#include "quiz/source_text.h"
#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "state/words/words.h"
#include "trivia/bank_format.h"
#include "trivia/unicode_bank.h"

namespace brainspin::quiz {
namespace {

namespace bank = brainspin::bank;

// Parses the two source texts into a BankContent and prints one back in the same syntax.
// CompileSource runs one Compiler over set.txt, then questions.csv, then ChooseKind. The two
// reading passes fill the content and gather findings; ChooseKind sorts these into errors or the
// reason for a Unicode bank, which can't be settled until both files are read. Many faults don't
// end a pass, so one run can report several, and the content may then be partial. The compiler,
// the writer and LooksLikeSetQuestions share HeaderColumns and so agree on the header.
// ReadSetQuestions reuses the compiler with a set.txt of its own making.
constexpr const char* kFixedColumns[] = {"category", "question", "answer"};
constexpr size_t kFixedColumnCount = 3;
constexpr size_t kClassicWrongColumns = 3;
constexpr const char* kFlagColumn = "flag";
constexpr const char* kBankKey = "bank";
constexpr const char* kClassicName = "classic";
constexpr const char* kUnicodeName = "unicode";

// Spaces and tabs around a value of set.txt or a category.
std::string TrimBlanks(std::string_view text) { return Trimmed(text, " \t"); }

// A value in double quotes is taken literally (a quote inside is written twice), so that it can
// keep spaces at its ends.
std::string Unquoted(const std::string& value) {
  // A lone quote is its own front and back, so the size test leaves it as it is.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  std::string out;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    out += value[i];
    // The i + 2 bound keeps the closing quote from being taken as the second of a pair. From
    // "a""b" the pair gives one quote and i steps over its twin, leaving a"b.
    if (value[i] == '"' && i + 2 < value.size() && value[i + 1] == '"') ++i;
  }
  return out;
}

// The inverse of Unquoted, used where reading back would change the value: a space at either end
// would be trimmed, and quotes around the whole would be stripped. The value "x" with its quotes
// is written """x""" and reads back as "x"; a quote in the middle of a plain value needs nothing.
std::string Quoted(const std::string& value) {
  const bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ' ||
                                        (value.size() >= 2 && value.front() == '"' && value.back() == '"'));
  if (!quote) return value;
  std::string out = "\"";
  for (const char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// The header of questions.csv: category,question,answer,wrong1 ... wrongN, then flag or not.
std::vector<std::string> HeaderColumns(size_t wrong, bool flag) {
  // Three wrong answers and a flag give seven columns: category, question, answer, wrong1, wrong2,
  // wrong3, flag. Headers are compared with this list as a whole, so order, case and spacing
  // count.
  std::vector<std::string> columns(std::begin(kFixedColumns), std::end(kFixedColumns));
  for (size_t k = 1; k <= wrong; ++k) columns.push_back("wrong" + std::to_string(k));
  if (flag) columns.emplace_back(kFlagColumn);
  return columns;
}

// One key that set.txt may hold and where its value goes. The target points into the result's
// content or at the compiler's kindName_, so neither may move while the keys are in use.
struct SetKey {
  std::string name;
  std::string* target;
  TextField field;
  bool required;
};

// Holds the state of one compilation. Content goes straight into the caller's result, which must
// outlive this object, while diagnostics wait in findings_ and classicOnly_ until ChooseKind. Use
// one object for one set: ChooseKind moves the findings out, and questionLines_ remembers the
// questions met so far.
class Compiler {
 public:
  Compiler(const std::string& dir, CompileResult& result)
      : setFile_(brainspin::JoinPath(dir, kSetFile)),
        csvFile_(brainspin::JoinPath(dir, kQuestionsFile)),
        result_(result) {}

  void ReadSetText(std::string_view text);
  void ReadQuestions(std::string_view text);
  // Chooses the kind of bank: the one set.txt names, else the classic bank when everything fits it.
  void ChooseKind();

 private:
  void Error(const std::string& file, int line, std::string message) {
    findings_.push_back({false, {file, line, std::move(message)}});
  }
  // A text checked against the Unicode bank's limits (a fault is an error) and the classic bank's
  // (a misfit is noted). The text as the bank keeps it, or nullopt.
  std::optional<std::string> Text(const std::string& file, int line, std::string_view utf8, std::string_view what,
                                  TextField field) {
    // The Unicode check comes first because its failure is an error for either kind of bank. A
    // text that passes it but not the classic check is still kept, and its misfit costs the set
    // nothing unless the set is to be classic.
    if (std::string error = TextProblem(utf8, what, field, BankKind::Unicode); !error.empty()) {
      Error(file, line, std::move(error));
      return std::nullopt;
    }
    NoteMisfit(file, line, TextProblem(utf8, what, field, BankKind::Classic));
    return Unpadded(utf8);
  }
  void NoteMisfit(const std::string& file, int line, std::string why) {
    if (!why.empty()) findings_.push_back({true, {file, line, std::move(why)}});
  }
  void ReadRow(const CsvRecord& row, size_t wrongColumns, bool hasFlag);
  void ReadAnswers(const CsvRecord& row, size_t wrongColumns, bank::QuestionRecord& q, bool& ok);

  std::string setFile_;
  std::string csvFile_;
  CompileResult& result_;
  // The trimmed text of each question met, with the line it first stood on. It spans the six
  // categories, so a question repeated in another category is found too.
  std::map<std::string, int> questionLines_;
  // The faults, and what keeps the set out of the classic bank (a misfit), in the order met.
  struct Finding {
    bool misfit = false;
    Diagnostic diagnostic;
  };
  std::vector<Finding> findings_;
  // Rows with a flag of their own and reserved fields, which only the classic bank keeps.
  std::vector<Diagnostic> classicOnly_;
  // The value of the bank line as written, empty without one. A value that is neither known name
  // is reported on reading and then leaves the choice to the misfits.
  std::string kindName_;
  int kindLine_ = 0;
};

// Looks up each line's key in a table and stores the value through the entry's target. A bad line
// is reported and passed over, so the rest of the file is still checked.
void Compiler::ReadSetText(std::string_view text) {
  bank::BankContent& c = result_.content;
  // The order of this table matters below, where a key's index tells its group: 0 is the title, 1
  // to 6 the categories, 7 to 9 the reserved fields, and the bank comes last.
  std::vector<SetKey> keys = {{"title", &c.title, TextField::Title, true}};
  for (size_t n = 0; n < c.categoryNames.size(); ++n) {
    keys.push_back({"category " + std::to_string(n + 1), &c.categoryNames[n], TextField::CategoryName, true});
  }
  for (size_t n = 0; n < c.reserved.size(); ++n) {
    keys.push_back({"reserved " + std::to_string(n + 1), &c.reserved[n], TextField::Title, false});
  }
  keys.push_back({kBankKey, &kindName_, TextField::Title, false});
  const size_t widths[] = {bank::kReserved1.width, bank::kReserved2.width, bank::kReserved3.width};
  std::map<std::string, int> seen;
  text = WithoutByteOrderMark(text);
  int lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // The first colon ends the key, so a value may have colons of its own: "title: Quiz: Part 2"
    // gives the title "Quiz: Part 2".
    const size_t colon = trimmed.find(':');
    if (colon == std::string::npos) {
      Error(setFile_, lineNumber, "expected \"key: value\" (title, category 1 to category 6)");
      continue;
    }
    std::string key = TrimBlanks(std::string_view(trimmed).substr(0, colon));
    // Keys match in either case of the ASCII letters, but the spacing inside them must be exact.
    for (char& ch : key) ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    const auto known = std::find_if(keys.begin(), keys.end(), [&](const SetKey& k) { return k.name == key; });
    if (known == keys.end()) {
      Error(setFile_, lineNumber,
            "unknown key \"" + key + "\" (title, category 1 to category 6, reserved 1 to 3, bank)");
      continue;
    }
    if (const auto before = seen.find(key); before != seen.end()) {
      Error(setFile_, lineNumber,
            "\"" + key + "\" is given twice (first on line " + std::to_string(before->second) + ")");
      continue;
    }
    // Noted before the value is checked, so that a key with a bad value isn't reported as missing
    // as well. For a repeated key the first line stands.
    seen[key] = lineNumber;
    const std::string value = Unquoted(TrimBlanks(std::string_view(trimmed).substr(colon + 1)));
    const auto index = static_cast<size_t>(known - keys.begin());
    // Must come before the index test below: the bank's index is also above kCategoryCount, and
    // would reach past the end of widths.
    if (key == kBankKey) {
      kindName_ = value;
      kindLine_ = lineNumber;
      if (value != kClassicName && value != kUnicodeName) {
        Error(setFile_, lineNumber, "the bank is \"classic\" or \"unicode\", not \"" + value + "\"");
      }
    } else if (index > kCategoryCount) {
      // The reserved fields belong to the classic header alone.
      const size_t width = widths[index - kCategoryCount - 1];
      if (std::string error = TextProblem(value, "the " + key, TextField::Title, BankKind::Classic); !error.empty()) {
        Error(setFile_, lineNumber, std::move(error));
      } else if (value.size() > width) {
        Error(setFile_, lineNumber,
              "the " + key + " is " + std::to_string(value.size()) + " characters long; at most " +
                  std::to_string(width) + " fit");
      } else {
        *known->target = Unpadded(value);
        // Reported later, and then only if the set turns out to be a Unicode bank. A field left
        // empty loses nothing there, so it isn't noted.
        if (!known->target->empty()) classicOnly_.push_back({setFile_, lineNumber, "the " + key});
      }
    } else if (auto kept = Text(setFile_, lineNumber, value, "the " + key, known->field)) {
      *known->target = *kept;
    }
  }
  for (const SetKey& k : keys) {
    if (k.required && seen.find(k.name) == seen.end()) Error(setFile_, 0, "no \"" + k.name + ":\" line");
  }
}

// Settles the column layout from the first row, then reads the others by it. A CSV fault or an
// unknown header ends the pass, as no row could be read reliably without them.
void Compiler::ReadQuestions(std::string_view text) {
  const CsvResult csv = ParseCsv(WithoutByteOrderMark(text));
  if (!csv.error.empty()) {
    Error(csvFile_, csv.errorLine, csv.error);
    return;
  }
  if (csv.records.empty()) {
    Error(csvFile_, 0,
          Tr("SetSource", "the file is empty; its first row must be category,question,answer,wrong1,wrong2,wrong3"));
    return;
  }
  const std::vector<std::string>& header = csv.records.front().fields;
  size_t wrongColumns = 0;
  bool hasFlag = false;
  bool known = false;
  // Tries every count of wrong answers with and without the flag column. No two of these headers
  // are equal, so at most one matches.
  for (size_t wrong = 1; wrong <= bank::kMostWrongAnswers && !known; ++wrong) {
    for (const bool flag : {false, true}) {
      if (header == HeaderColumns(wrong, flag)) {
        wrongColumns = wrong;
        hasFlag = flag;
        known = true;
      }
    }
  }
  if (!known) {
    Error(csvFile_, csv.records.front().line,
          Tr("SetSource",
             "the first row must be exactly category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5, and a "
             "last column flag)"));
    return;
  }
  for (size_t r = 1; r < csv.records.size(); ++r) ReadRow(csv.records[r], wrongColumns, hasFlag);
}

// Fills q.answers with the right answer first, then the wrong ones without the blank columns after
// them. It clears ok when the row can't be used, and leaves q.answers empty then. On entry ok may
// already be false, from the question's own text.
void Compiler::ReadAnswers(const CsvRecord& row, size_t wrongColumns, bank::QuestionRecord& q, bool& ok) {
  const int line = row.line;
  std::vector<std::string> given;
  for (size_t a = 0; a <= wrongColumns; ++a) {
    const std::string what =
        a == 0 ? Tr("QuizText", "the answer") : Fill(Tr("QuizText", "wrong answer %1"), {std::to_string(a)});
    // The answer is column 2 and wrong1 column 3, so a = 0 reads the answer and a = 1 the first
    // wrong one.
    if (auto kept = Text(csvFile_, line, row.fields[kFixedColumnCount - 1 + a], what, TextField::Answer)) {
      given.push_back(*kept);
    } else {
      ok = false;
      given.emplace_back();
    }
  }
  // The texts are all checked by now, so each has its own fault reported. The checks below compare
  // them with one another and need every one of them.
  if (!ok) return;
  const auto blank = [](const std::string& text) { return brainspin::Trim(text).empty(); };
  if (blank(given[0])) Error(csvFile_, line, Tr("SetSource", "the answer is blank"));
  // Counts the filled wrong answers up to the first blank. With "a", blank, "b" it stops at 1, and
  // the loop below then finds "b" at 3 and reports that 2 is blank but 3 is not.
  size_t wrong = 0;
  while (wrong < wrongColumns && !blank(given[wrong + 1])) ++wrong;
  for (size_t a = wrong + 1; a <= wrongColumns; ++a) {
    if (!blank(given[a])) {
      Error(csvFile_, line,
            Fill(Tr("SetSource",
                    "wrong answer %1 is blank but wrong answer %2 is not; the wrong answers fill the "
                    "first columns"),
                 {std::to_string(wrong + 1), std::to_string(a)}));
      ok = false;
      return;
    }
  }
  // No wrong answers make a true/false question, stored as a record with a single answer. The word
  // must be spelled exactly True or False; a blank answer was reported above and isn't reported
  // twice.
  if (wrong == 0) {
    const std::string answer = brainspin::Trim(given[0]);
    if (answer != "True" && answer != "False" && !answer.empty()) {
      Error(csvFile_, line,
            Fill(Tr("SetSource", "a true/false question (no wrong answers) needs the answer True or False, not \"%1\""),
                 {answer}));
    }
    q.answers = {given[0]};
    return;
  }
  // Counts the filled columns, not those of the header: under wrong1 to wrong5, a row that fills
  // the first three still fits the classic bank, and one that fills two does not.
  if (wrong != kClassicWrongColumns) {
    NoteMisfit(csvFile_, line,
               Tr("QuizText", "the classic bank takes three wrong answers a question; this one has %n", nullptr,
                  static_cast<int>(wrong)));
  }
  for (size_t a = 1; a <= wrong; ++a) {
    // The panel would show the answer twice, and the round judges each of them right.
    if (brainspin::Trim(given[a]) == brainspin::Trim(given[0])) {
      Error(csvFile_, line, Tr("QuizImport", "a wrong answer reads the same as the right one"));
      ok = false;
      return;
    }
  }
  for (size_t a = 1; a <= wrong; ++a) {
    if (brainspin::Trim(given[a]) == bank::kTrueFalseMarker) {
      NoteMisfit(csvFile_, line,
                 Tr("QuizText", "a wrong answer reads T/F, which the classic bank takes for its true/false marker"));
    }
  }
  // The end is one past the last wrong answer: with three of five columns filled, given has six
  // entries and the first four are kept.
  q.answers.assign(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(wrong + 1));
}

void Compiler::ReadRow(const CsvRecord& row, size_t wrongColumns, bool hasFlag) {
  const int line = row.line;
  const size_t columns = kFixedColumnCount + wrongColumns + (hasFlag ? 1 : 0);
  // Must come first, as the code below and ReadAnswers index the fields by the header's layout
  // without further checks.
  if (row.fields.size() != columns) {
    Error(csvFile_, line,
          Fill(Tr("SetSource", "the row has %1 fields; the header has %2"),
               {std::to_string(row.fields.size()), std::to_string(columns)}));
    return;
  }
  const std::string category = TrimBlanks(row.fields[0]);
  if (category.empty()) {
    Error(csvFile_, line, Tr("SetSource", "the category is missing"));
    return;
  }
  if (category.size() != 1 || category[0] < '1' || category[0] > '6') {
    Error(csvFile_, line, Fill(Tr("SetSource", "unknown category \"%1\"; categories are numbered 1 to 6"), {category}));
    return;
  }
  // Categories are written from 1 and stored from 0, so "3" goes to index 2.
  const auto c = static_cast<size_t>(category[0] - '1');
  bool ok = true;
  bank::QuestionRecord q;
  if (auto kept = Text(csvFile_, line, row.fields[1], Tr("QuizText", "the question"), TextField::Question)) {
    q.question = *kept;
  } else {
    ok = false;
  }
  // Called even when the question was refused, so that faults in the answers of the same row are
  // reported in the same run.
  ReadAnswers(row, wrongColumns, q, ok);
  if (hasFlag) {
    const std::string& flag = row.fields.back();
    const std::string bytes = brainspin::Utf8ToCp1252(flag);
    // Checked against the classic bank at once, since a flag has no place in a Unicode one. Its
    // length is counted in Windows-1252 bytes, so "é", two bytes in UTF-8, is one character here.
    if (const std::string error = TextProblem(flag, "the flag", TextField::Title, BankKind::Classic); !error.empty()) {
      Error(csvFile_, line, error);
      ok = false;
    } else if (bytes.size() > 1) {
      Error(csvFile_, line,
            Fill(Tr("QuizText", "%1 is %2 characters long; at most %3 fit"),
                 {"the flag", std::to_string(bytes.size()), "1"}));
      ok = false;
    } else if (!bytes.empty() && bytes != " ") {
      q.flag = bytes[0];
      classicOnly_.push_back({csvFile_, line, "a flag of its own"});
    }
  }
  if (!ok) return;
  // Reported without leaving the row. The blank text is then kept out of questionLines_, or a
  // second blank question would also be called a repeat of the first.
  if (brainspin::Trim(q.question).empty()) Error(csvFile_, line, Tr("SetSource", "the question is blank"));
  const std::string key = brainspin::Trim(q.question);
  if (!key.empty()) {
    const auto [at, added] = questionLines_.emplace(key, line);
    if (!added)
      Error(csvFile_, line, Fill(Tr("SetSource", "the same question as on line %1"), {std::to_string(at->second)}));
  }
  auto& questions = result_.content.questions[c];
  // Tested for equality so that a category is reported once: the 1000th question meets a size of
  // 999 and is still added, and from the 1001st on the sizes no longer match.
  if (questions.size() == static_cast<size_t>(bank::kMostQuestionsPerCategory)) {
    Error(csvFile_, line,
          Fill(Tr("SetSource", "category %1 has more than 999 questions, the most a bank holds"), {category}));
  }
  questions.push_back(std::move(q));
}

// Call last and once, after both files are read. With no bank line, a set whose one misfit is a
// question with four wrong answers becomes a Unicode bank, and that question is whyUnicode. With
// "bank: classic" the same misfit is an error.
void Compiler::ChooseKind() {
  const bool misfit = std::any_of(findings_.begin(), findings_.end(), [](const Finding& f) { return f.misfit; });
  const bool classic = kindName_ == kClassicName || (kindName_ != kUnicodeName && !misfit);
  result_.kind = classic ? BankKind::Classic : BankKind::Unicode;
  // A set that is to be classic has every misfit for a fault, as the classic bank's source always had.
  for (Finding& f : findings_) {
    // Faults are errors for either kind. For a Unicode bank the first misfit explains the choice
    // and the later ones are dropped.
    if (!f.misfit || classic) {
      result_.errors.push_back(std::move(f.diagnostic));
    } else if (!result_.whyUnicode) {
      result_.whyUnicode = std::move(f.diagnostic);
    }
  }
  if (classic) return;
  // Without a misfit the set is Unicode only because set.txt says so, so kindLine_ holds the line
  // of that key.
  if (!result_.whyUnicode) result_.whyUnicode = Diagnostic{setFile_, kindLine_, "set.txt names the Unicode bank"};
  for (const Diagnostic& d : classicOnly_) {
    result_.errors.push_back(
        {d.file, d.line, d.message + " is kept only by the classic bank, and this set is a Unicode bank"});
  }
}

}  // namespace

CompileResult CompileSource(const SourceFiles& files, const std::string& dir) {
  CompileResult result;
  Compiler compiler(dir, result);
  compiler.ReadSetText(files.setText);
  compiler.ReadQuestions(files.questionsCsv);
  compiler.ChooseKind();
  return result;
}

SourceFiles WriteSource(const bank::BankContent& content, BankKind kind) {
  SourceFiles files;
  std::string& set = files.setText;
  set = "# A Brainspin game set: compile it with \"brainspin-qbk build\".\n";
  set += "title: " + Quoted(content.title) + "\n";
  for (size_t n = 0; n < content.categoryNames.size(); ++n) {
    set += "category " + std::to_string(n + 1) + ": " + Quoted(content.categoryNames[n]) + "\n";
  }
  for (size_t n = 0; n < content.reserved.size(); ++n) {
    if (content.reserved[n].empty()) continue;
    set += "reserved " + std::to_string(n + 1) + ": " + Quoted(content.reserved[n]) + "\n";
  }
  if (kind == BankKind::Unicode) set += std::string(kBankKey) + ": " + kUnicodeName + "\n";
  bool anyFlag = false;
  // Starts at three, so a set of true/false questions alone still gets the usual header, and grows
  // to the longest list of wrong answers.
  size_t wrongColumns = kClassicWrongColumns;
  for (const auto& category : content.questions) {
    for (const auto& q : category) {
      anyFlag = anyFlag || q.flag != ' ';
      // The test for no answers keeps size() - 1 from wrapping round to a huge unsigned number.
      wrongColumns = std::max(wrongColumns, q.answers.empty() ? 0 : q.answers.size() - 1);
    }
  }
  std::string& csv = files.questionsCsv;
  const std::vector<std::string> header = HeaderColumns(wrongColumns, anyFlag);
  for (size_t k = 0; k < header.size(); ++k) csv += (k == 0 ? "" : ",") + header[k];
  csv += "\n";
  for (size_t c = 0; c < content.questions.size(); ++c) {
    for (const auto& q : content.questions[c]) {
      csv += std::to_string(c + 1) + "," + CsvField(q.question);
      // Rows with fewer answers are filled up with empty fields, because ReadRow wants as many
      // fields as the header has. A true/false question under three wrong columns thus ends in
      // three empty ones.
      for (size_t k = 0; k <= wrongColumns; ++k) {
        csv += "," + (k < q.answers.size() ? CsvField(q.answers[k]) : std::string{});
      }
      // A space means no flag and is written as an empty field, which ReadRow also takes for none.
      // Other flags go from Windows-1252 to UTF-8, the reverse of the reading.
      if (anyFlag)
        csv += "," + (q.flag == ' ' ? std::string{} : CsvField(brainspin::Cp1252ToUtf8(std::string(1, q.flag))));
      csv += "\n";
    }
  }
  return files;
}

std::string FormatDiagnostic(const Diagnostic& d) {
  return d.file + (d.line > 0 ? ":" + std::to_string(d.line) : std::string{}) + ": " + d.message;
}

// Supplies the title and category lines that the compiler requires and no bank line, so that the
// questions alone decide the kind. On a fault the set isn't filled in; the first error is given
// under the caller's file name, as the compiler knew no directory.
QuizReading ReadSetQuestions(std::string_view text, const std::string& fileName, QuizSink* /*sink*/) {
  SourceFiles files;
  files.setText = "title: " + ImportChoices{}.title + "\n";
  for (int c = 1; c <= kCategoryCount; ++c) {
    files.setText += "category " + std::to_string(c) + ": Category " + std::to_string(c) + "\n";
  }
  files.questionsCsv = text;
  CompileResult compiled = CompileSource(files, "");
  QuizReading reading;
  if (!compiled.errors.empty()) {
    Diagnostic first = compiled.errors.front();
    first.file = fileName;
    reading.source.error = FormatDiagnostic(first);
    return reading;
  }
  reading.set = std::move(compiled.content);
  return reading;
}

bool LooksLikeSetQuestions(std::string_view text) {
  text = WithoutByteOrderMark(text);
  // A source's header has no quotes, so its first line is its first row.
  const auto nextLine = [&text]() {
    // With no line end left, find gives npos and the minimum turns it into the length, so the last
    // line is taken whole and text becomes empty.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  };
  const std::string_view first = nextLine();
  std::vector<std::string> header;
  // The test is <= so that an empty field after a last comma counts: "a," splits into "a" and "",
  // and can't pass for a header without that comma.
  for (size_t start = 0; start <= first.size();) {
    const size_t comma = std::min(first.find(',', start), first.size());
    header.emplace_back(first.substr(start, comma - start));
    start = comma + 1;
  }
  bool known = false;
  for (size_t wrong = 1; wrong <= bank::kMostWrongAnswers; ++wrong) {
    known = known || header == HeaderColumns(wrong, false) || header == HeaderColumns(wrong, true);
  }
  if (!known) return false;
  while (!text.empty()) {
    const std::string_view line = nextLine();
    if (line.empty()) continue;
    // A number, though it be no category of a set's (the import then says so).
    const size_t digits = line.find_first_not_of("0123456789");
    // Looks at the first line that isn't empty and no further. "12,Why?" passes, "History,Why?"
    // fails with no digit at its start, and a bare "12" fails for want of a comma.
    return digits != 0 && digits != std::string_view::npos && line[digits] == ',';
  }
  // A header with no questions under it still counts as a set's.
  return true;
}

}  // namespace brainspin::quiz
