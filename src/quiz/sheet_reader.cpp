// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/sheet_reader.h"

#include <optional>
#include <vector>

#include "quiz/csv.h"
#include "quiz/quiz_text.h"
#include "quiz/source_text.h"
#include "state/files/ascii.h"
#include "state/files/cp1252.h"
#include "state/files/utf8_text.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// Reads questions from a delimited table whose columns are found by their names. ReadSpreadsheet
// has CsvDelimiter guess the separator from the first line, then takes the rows from ParseCsv one
// by one: the first becomes a Columns through ColumnsOf, and later ones become a QuizItem through
// ItemOf or a skip with its reason, passed to the QuizSource as they come. Column names and the
// words for true and false are compared after Normalized, which relies on this test: from U+00C0
// up every character but the signs × and ÷ counts as a letter.
bool IsLetterOrDigit(char32_t c) {
  return c >= 0x80 ? c >= 0xC0 && c != 0xD7 && c != 0xF7 : IsAsciiAlnum(static_cast<char>(c));
}

// A name or a word as it is compared: in lower case, each run of other characters than letters
// and digits one space ("Wrong_Answer #1" is "wrong answer 1", "RÉPONSE" is "réponse").
std::string Normalized(std::string_view name) {
  std::string out;
  // NextCodePoint moves i on, so the loop has no step of its own.
  for (size_t i = 0; i < name.size();) {
    const char32_t c = NextCodePoint(name, i);
    if (IsLetterOrDigit(c)) {
      // A space is added only after a letter or digit, so none stands at the front and no two are
      // together; at most one is left at the end, which is taken off below. " #Answer!" becomes
      // "answer".
      AppendUtf8(out, SmallLetter(c));
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (name == n) return true;
  }
  return false;
}

bool StartsWithOneOf(const std::string& name, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes) {
    // rfind from position 0 can match nowhere but at the start, so "wrong" takes "wrong answer 3"
    // but not "not wrong".
    if (name.rfind(p, 0) == 0) return true;
  }
  return false;
}

// Which column holds what.
struct Columns {
  std::optional<size_t> question;
  std::optional<size_t> answer;
  std::optional<size_t> category;
  std::vector<size_t> wrong;
};

// The names a column goes by, as Normalized makes them, in English and the languages spreadsheets
// around the game are kept in (German, French, Spanish, Italian, Polish).
Columns ColumnsOf(const std::vector<std::string>& header) {
  // The first column to match a role keeps it: under "Answer" and "Correct answer" the first is
  // used and the second ignored, as is any name not known here. Wrong answers are matched by how
  // their names begin, so numbered ones all count, and are kept in the header's order.
  Columns columns;
  for (size_t k = 0; k < header.size(); ++k) {
    const std::string name = Normalized(header[k]);
    if (!columns.question && OneOf(name, {"question", "questions", "question text", "prompt", "frage", "pregunta",
                                          "domanda", "pytanie", "treść pytania"})) {
      columns.question = k;
    } else if (!columns.answer && OneOf(name, {"answer",
                                               "correct answer",
                                               "right answer",
                                               "correct",
                                               "answer correct",
                                               "correct option",
                                               "solution",
                                               "antwort",
                                               "richtige antwort",
                                               "lösung",
                                               "réponse",
                                               "bonne réponse",
                                               "réponse correcte",
                                               "respuesta",
                                               "respuesta correcta",
                                               "risposta",
                                               "risposta corretta",
                                               "risposta giusta",
                                               "odpowiedź",
                                               "poprawna odpowiedź",
                                               "prawidłowa odpowiedź"})) {
      columns.answer = k;
    } else if (!columns.category &&
               OneOf(name, {"category", "topic", "subject", "theme", "round", "kategorie", "thema", "catégorie",
                            "thème", "categoría", "tema", "categoria", "argomento", "kategoria", "temat"})) {
      columns.category = k;
    } else if (StartsWithOneOf(name,
                               {"wrong", "incorrect", "distractor", "other answer", "alternative", "falsche antwort",
                                "mauvaise réponse", "réponse incorrecte", "respuesta incorrecta", "risposta sbagliata",
                                "risposta errata", "błędna odpowiedź", "zła odpowiedź", "niepoprawna odpowiedź"})) {
      columns.wrong.push_back(k);
    }
  }
  return columns;
}

// The words a spreadsheet writes for true and false, as Normalized makes them: TRUE and FALSE,
// and the same in the languages above.
enum class Truth { None, True, False };
Truth TruthOf(const std::string& text) {
  const std::string word = Normalized(text);
  if (OneOf(word, {"true", "wahr", "vrai", "verdadero", "vero", "prawda"})) return Truth::True;
  if (OneOf(word, {"false", "falsch", "faux", "falso", "fałsz"})) return Truth::False;
  return Truth::None;
}

// A row made an item; a column the row does not reach reads "".
QuizItem ItemOf(const CsvRecord& row, const Columns& columns, size_t at, const std::string& fileName) {
  const auto field = [&row](std::optional<size_t> k) {
    // Covers both a column the header lacks and a row that ends early.
    return k && *k < row.fields.size() ? Squeezed(row.fields[*k]) : std::string{};
  };
  QuizItem item;
  item.at = at;
  item.place = fileName + ":" + std::to_string(row.line);
  item.question = field(columns.question);
  item.answer = field(columns.answer);
  item.category = field(columns.category);
  for (const size_t k : columns.wrong) {
    // Blank wrong answers are left out, so a gap between them does no harm: "a", blank, "b" gives
    // two wrong answers.
    if (std::string wrong = field(k); !wrong.empty()) item.wrong.push_back(std::move(wrong));
  }
  // TRUE and FALSE, as a spreadsheet writes them, with no other answers or with each other.
  const Truth answer = TruthOf(item.answer);
  // One wrong answer may be the opposite word. TRUE against FALSE is a true/false question, but
  // TRUE against "Maybe", or with two wrong answers, stays an ordinary one.
  const Truth other = item.wrong.size() == 1 ? TruthOf(item.wrong[0]) : Truth::None;
  if (answer != Truth::None && (item.wrong.empty() || (other != Truth::None && other != answer))) {
    item.trueFalse = true;
    // Written in English whatever the language of the sheet, so "wahr" becomes "True".
    item.answer = answer == Truth::True ? "True" : "False";
    item.wrong.clear();
  }
  return item;
}

}  // namespace

// Counts the commas, semicolons and tabs of the first line outside quotes and takes the most
// frequent. In "Question, full";Answer the quoted comma doesn't count, so the semicolon wins by 1
// to 0.
char CsvDelimiter(std::string_view text) {
  size_t counts[3] = {0, 0, 0};
  constexpr char kDelimiters[3] = {',', ';', '\t'};
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote inside a quoted field flips the state twice and leaves it as it was. A line
    // end within quotes doesn't end the header.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    for (size_t d = 0; d < 3; ++d) counts[d] += c == kDelimiters[d] ? 1 : 0;
  }
  size_t best = 0;
  for (size_t d = 1; d < 3; ++d) {
    // A strict comparison, so a tie goes to the earlier delimiter, and a line with none of them
    // gives the comma.
    if (counts[d] > counts[best]) best = d;
  }
  return kDelimiters[best];
}

QuizSource ReadSpreadsheet(std::string_view text, const std::string& fileName, QuizSink* sink) {
  QuizSource source;
  source.sink = sink;
  text = WithoutByteOrderMark(text);
  std::vector<std::string> header;
  std::optional<Columns> columns;
  size_t at = 0;
  // The rows are read one at a time, and none is kept.
  const auto each = [&](CsvRecord&& row, size_t read) {
    // The callback can't stop the parser, so after a bad header the remaining rows are let pass
    // unused.
    if (!source.error.empty()) return;
    // No columns yet means that this is the first row. Only its fields are moved out; its line
    // number is still needed for the message.
    if (!columns) {
      header = std::move(row.fields);
      columns = ColumnsOf(header);
      if (!columns->question || !columns->answer) {
        source.error = Fill(!columns->question ? Tr("Sheet", "%1:%2: the first row names no question column (Question)")
                                               : Tr("Sheet",
                                                    "%1:%2: the first row names no column of right answers (Answer, "
                                                    "Correct answer)"),
                            {fileName, std::to_string(row.line)});
      }
      return;
    }
    bool beyond = false;
    // Empty fields past the header are let through, such as those left by delimiters at the end of
    // a row. A filled one has no column to belong to: with four names, a row of six fields whose
    // fifth reads "x" is skipped.
    for (size_t k = header.size(); k < row.fields.size(); ++k) beyond = beyond || !Squeezed(row.fields[k]).empty();
    if (beyond) {
      // at counts skipped rows as well as added ones, so a question keeps its place among the rows
      // whatever happens to those before it.
      source.Skip({at++, fileName + ":" + std::to_string(row.line),
                   Fill(Tr("Sheet", "the row has %1 fields; the first row names %2"),
                        {std::to_string(row.fields.size()), std::to_string(header.size())})});
    } else {
      source.Add(ItemOf(row, *columns, at++, fileName));
    }
    source.Read(read, text.size());
  };
  const CsvResult csv = ParseCsv(text, CsvDelimiter(text), each);
  // A CSV fault replaces an error from the header. Rows before it have already been handed on, so
  // the caller must look at the error before using them.
  if (!csv.error.empty()) {
    source.error = Fill(Tr("Sheet", "%1:%2: %3"), {fileName, std::to_string(csv.errorLine), csv.error});
  } else if (!columns) {
    source.error =
        Fill(Tr("Sheet", "%1: the file is empty; its first row names its columns (Question, Answer, ...)"), {fileName});
  }
  return source;
}

}  // namespace brainspin::quiz
