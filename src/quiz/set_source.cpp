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

namespace brainspin::quiz {
namespace {

namespace bank = brainspin::bank;

constexpr const char* kColumns[] = {"category", "question", "answer", "wrong1", "wrong2", "wrong3"};
constexpr size_t kColumnCount = 6;
constexpr const char* kFlagColumn = "flag";

// Spaces and tabs around a value of set.txt or a category.
std::string TrimBlanks(std::string_view text) { return Trimmed(text, " \t"); }

// A value in double quotes is taken literally (a quote inside is written twice), so that it can
// keep spaces at its ends.
std::string Unquoted(const std::string& value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  std::string out;
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    out += value[i];
    if (value[i] == '"' && i + 2 < value.size() && value[i + 1] == '"') ++i;
  }
  return out;
}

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

struct SetKey {
  std::string name;
  std::string* target;
  size_t width;
  bool required;
};

class Compiler {
 public:
  Compiler(const std::string& dir, CompileResult& result)
      : setFile_(brainspin::JoinPath(dir, kSetFile)),
        csvFile_(brainspin::JoinPath(dir, kQuestionsFile)),
        result_(result) {}

  void ReadSetText(std::string_view text);
  void ReadQuestions(std::string_view text);

 private:
  void Error(const std::string& file, int line, std::string message) {
    result_.errors.push_back({file, line, std::move(message)});
  }
  std::optional<std::string> Field(const std::string& file, int line, std::string_view utf8, std::string_view what,
                                   size_t width) {
    std::string error;
    auto bytes = FieldText(utf8, what, width, error);
    if (!bytes) Error(file, line, error);
    return bytes;
  }
  void ReadRow(const CsvRecord& row, bool hasFlag);

  std::string setFile_;
  std::string csvFile_;
  CompileResult& result_;
  std::map<std::string, int> questionLines_;
};

void Compiler::ReadSetText(std::string_view text) {
  bank::BankContent& c = result_.content;
  std::vector<SetKey> keys = {{"title", &c.title, bank::kTitle.width, true}};
  for (size_t n = 0; n < c.categoryNames.size(); ++n) {
    keys.push_back({"category " + std::to_string(n + 1), &c.categoryNames[n], bank::kCategoryName[n].width, true});
  }
  const size_t widths[] = {bank::kReserved1.width, bank::kReserved2.width, bank::kReserved3.width};
  for (size_t n = 0; n < c.reserved.size(); ++n) {
    keys.push_back({"reserved " + std::to_string(n + 1), &c.reserved[n], widths[n], false});
  }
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
    const size_t colon = trimmed.find(':');
    if (colon == std::string::npos) {
      Error(setFile_, lineNumber, "expected \"key: value\" (title, category 1 to category 6)");
      continue;
    }
    std::string key = TrimBlanks(std::string_view(trimmed).substr(0, colon));
    for (char& ch : key) ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    const auto known = std::find_if(keys.begin(), keys.end(), [&](const SetKey& k) { return k.name == key; });
    if (known == keys.end()) {
      Error(setFile_, lineNumber, "unknown key \"" + key + "\" (title, category 1 to category 6, reserved 1 to 3)");
      continue;
    }
    if (const auto before = seen.find(key); before != seen.end()) {
      Error(setFile_, lineNumber,
            "\"" + key + "\" is given twice (first on line " + std::to_string(before->second) + ")");
      continue;
    }
    seen[key] = lineNumber;
    const std::string value = Unquoted(TrimBlanks(std::string_view(trimmed).substr(colon + 1)));
    if (auto bytes = Field(setFile_, lineNumber, value, "the " + key, known->width)) *known->target = *bytes;
  }
  for (const SetKey& k : keys) {
    if (k.required && seen.find(k.name) == seen.end()) Error(setFile_, 0, "no \"" + k.name + ":\" line");
  }
}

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
  const CsvRecord& header = csv.records.front();
  const std::vector<std::string> plain(std::begin(kColumns), std::end(kColumns));
  std::vector<std::string> flagged = plain;
  flagged.emplace_back(kFlagColumn);
  const bool hasFlag = header.fields == flagged;
  if (header.fields != plain && !hasFlag) {
    Error(csvFile_, header.line,
          Tr("SetSource", "the first row must be exactly category,question,answer,wrong1,wrong2,wrong3"));
    return;
  }
  for (size_t r = 1; r < csv.records.size(); ++r) ReadRow(csv.records[r], hasFlag);
}

void Compiler::ReadRow(const CsvRecord& row, bool hasFlag) {
  const int line = row.line;
  const size_t columns = kColumnCount + (hasFlag ? 1 : 0);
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
  const auto c = static_cast<size_t>(category[0] - '1');
  bool ok = true;
  bank::QuestionRecord q;
  if (auto bytes = Field(csvFile_, line, row.fields[1], Tr("QuizText", "the question"), bank::kQuestion.width)) {
    q.question = *bytes;
  } else {
    ok = false;
  }
  std::array<std::string, 4> given;
  for (size_t a = 0; a < given.size(); ++a) {
    const std::string name =
        a == 0 ? Tr("QuizText", "the answer") : Fill(Tr("QuizText", "wrong answer %1"), {std::to_string(a)});
    if (auto bytes = Field(csvFile_, line, row.fields[a + 2], name, bank::kAnswerA.width)) {
      given[a] = *bytes;
    } else {
      ok = false;
    }
  }
  if (hasFlag) {
    std::string error;
    const auto flag = FieldText(row.fields[6], "the flag", 1, error);
    if (!flag) {
      Error(csvFile_, line, error);
      ok = false;
    } else if (!flag->empty()) {
      q.flag = (*flag)[0];
    }
  }
  if (!ok) return;
  const auto blank = [](const std::string& text) { return brainspin::Trim(text).empty(); };
  if (blank(q.question)) Error(csvFile_, line, Tr("SetSource", "the question is blank"));
  if (blank(given[0])) Error(csvFile_, line, Tr("SetSource", "the answer is blank"));
  const int wrongBlanks = int{blank(given[1])} + int{blank(given[2])} + int{blank(given[3])};
  if (wrongBlanks == 3) {
    const std::string answer = brainspin::Trim(given[0]);
    if (answer != "True" && answer != "False" && !answer.empty()) {
      Error(csvFile_, line,
            Fill(Tr("SetSource", "a true/false question (no wrong answers) needs the answer True or False, not \"%1\""),
                 {brainspin::Cp1252ToUtf8(answer)}));
    }
    q.answers = {given[0], "", bank::kTrueFalseMarker, ""};
  } else if (wrongBlanks > 0) {
    Error(csvFile_, line, Tr("SetSource", "a question needs three wrong answers, or none for a true/false question"));
  } else {
    for (size_t a = 1; a < given.size(); ++a) {
      if (brainspin::Trim(given[a]) == bank::kTrueFalseMarker) {
        Error(csvFile_, line,
              Tr("SetSource", "a wrong answer cannot read T/F: the game takes it for the true/false marker"));
      }
    }
    q.answers = given;
  }
  const std::string key = brainspin::Trim(q.question);
  if (!key.empty()) {
    const auto [at, added] = questionLines_.emplace(key, line);
    if (!added)
      Error(csvFile_, line, Fill(Tr("SetSource", "the same question as on line %1"), {std::to_string(at->second)}));
  }
  auto& questions = result_.content.questions[c];
  if (questions.size() == static_cast<size_t>(bank::kMostQuestionsPerCategory)) {
    Error(csvFile_, line,
          Fill(Tr("SetSource", "category %1 has more than 999 questions, the most a bank holds"), {category}));
  }
  questions.push_back(std::move(q));
}

}  // namespace

CompileResult CompileSource(const SourceFiles& files, const std::string& dir) {
  CompileResult result;
  Compiler compiler(dir, result);
  compiler.ReadSetText(files.setText);
  compiler.ReadQuestions(files.questionsCsv);
  return result;
}

SourceFiles WriteSource(const bank::BankContent& content) {
  using brainspin::Cp1252ToUtf8;
  SourceFiles files;
  std::string& set = files.setText;
  set = "# A Brainspin game set: compile it with \"brainspin-qbk build\".\n";
  set += "title: " + Quoted(Cp1252ToUtf8(content.title)) + "\n";
  for (size_t n = 0; n < content.categoryNames.size(); ++n) {
    set += "category " + std::to_string(n + 1) + ": " + Quoted(Cp1252ToUtf8(content.categoryNames[n])) + "\n";
  }
  for (size_t n = 0; n < content.reserved.size(); ++n) {
    if (content.reserved[n].empty()) continue;
    set += "reserved " + std::to_string(n + 1) + ": " + Quoted(Cp1252ToUtf8(content.reserved[n])) + "\n";
  }
  bool anyFlag = false;
  for (const auto& category : content.questions) {
    for (const auto& q : category) anyFlag = anyFlag || q.flag != ' ';
  }
  std::string& csv = files.questionsCsv;
  csv = "category,question,answer,wrong1,wrong2,wrong3";
  csv += anyFlag ? ",flag\n" : "\n";
  for (size_t c = 0; c < content.questions.size(); ++c) {
    for (const auto& q : content.questions[c]) {
      const auto& a = q.answers;
      const bool trueFalse = brainspin::Trim(a[2]) == bank::kTrueFalseMarker && a[1].empty() && a[3].empty();
      csv += std::to_string(c + 1) + "," + CsvField(Cp1252ToUtf8(q.question)) + "," + CsvField(Cp1252ToUtf8(a[0]));
      for (size_t k = 1; k < a.size(); ++k) csv += "," + (trueFalse ? std::string{} : CsvField(Cp1252ToUtf8(a[k])));
      if (anyFlag) csv += "," + (q.flag == ' ' ? std::string{} : CsvField(Cp1252ToUtf8(std::string(1, q.flag))));
      csv += "\n";
    }
  }
  return files;
}

std::string FormatDiagnostic(const Diagnostic& d) {
  return d.file + (d.line > 0 ? ":" + std::to_string(d.line) : std::string{}) + ": " + d.message;
}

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

}  // namespace brainspin::quiz
