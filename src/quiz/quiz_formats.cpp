// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_formats.h"

#include "quiz/aiken_reader.h"
#include "quiz/gift_reader.h"
#include "quiz/moodle_xml_reader.h"
#include "quiz/opentdb_reader.h"
#include "quiz/set_source.h"
#include "quiz/sheet_reader.h"
#include "state/files/ascii.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// Fits the reader to QuizReader, the one signature a row's `read` can point to: the format readers
// here return a bare QuizSource, and this wraps it in a QuizReading. The sink is passed on as it
// came, so the questions reach ImportQuizFile's assembler straight from the reader. The wrappers
// below work the same way, one for each reader that returns a QuizSource.
QuizReading ReadOpenTdbFile(std::string_view text, const std::string& fileName, QuizSink* sink) {
  // The empty second member is what sends ImportQuizFile on to assemble the questions; a set there
  // would make it return through WholeSet instead. An error in the source passes through untouched
  // and is checked before either.
  return {ReadOpenTdb(text, fileName, sink), std::nullopt};
}

QuizReading ReadGiftFile(std::string_view text, const std::string& fileName, QuizSink* sink) {
  return {ReadGift(text, fileName, sink), std::nullopt};
}

QuizReading ReadMoodleXmlFile(std::string_view text, const std::string& fileName, QuizSink* sink) {
  return {ReadMoodleXml(text, fileName, sink), std::nullopt};
}

QuizReading ReadAikenFile(std::string_view text, const std::string& fileName, QuizSink* sink) {
  return {ReadAiken(text, fileName, sink), std::nullopt};
}

QuizReading ReadSpreadsheetFile(std::string_view text, const std::string& fileName, QuizSink* sink) {
  return {ReadSpreadsheet(text, fileName, sink), std::nullopt};
}

// The extension's rows of `formats`, in order.
std::vector<const QuizFormat*> RowsOf(std::string_view fileName, std::span<const QuizFormat> formats) {
  // Holds pointers into `formats`, not copies, so a result is good for as long as the array behind
  // the span.
  std::vector<const QuizFormat*> rows;
  // The last dot counts: "quiz.gift.txt" is looked up as "txt". A name with no dot has no rows,
  // and one that ends in a dot gives an empty extension, which no row of QuizFormats lists.
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return rows;
  // A copy, since the characters behind a string_view cannot be changed. The rows list their
  // extensions in lower case, so "QUIZ.CSV" has to become "csv" before the exact comparison below.
  std::string extension(fileName.substr(dot + 1));
  for (char& c : extension) c = AsciiLower(c);
  for (const QuizFormat& format : formats) {
    for (const std::string_view known : format.extensions) {
      if (known == extension) rows.push_back(&format);
    }
  }
  return rows;
}

}  // namespace

// The table is built at the first call and never changed after it, so the span, and the row
// pointers the lookups below take from it, stay good until the program's statics are destroyed.
std::span<const QuizFormat> QuizFormats() {
  // Rows that share an extension need exactly one among them without `recognises`, which is null
  // when left out: GIFT for "txt", the spreadsheet for "csv". Two such rows would leave the later
  // one out of reach by file name. Designated initialisers must keep the order in which QuizFormat
  // declares its fields.
  static const std::vector<QuizFormat> formats = {
      {
          .name = TR_NOOP("QuizFormat", "Open Trivia Database"),
          .toolName = "opentdb",
          .extensions = {"json"},
          .offer = TR_NOOP("QuizFormat", "an Open Trivia Database file"),
          .reads = "The JSON the Open Trivia Database API gives, in any of its encodings (the default HTML entities, "
                   "url3986 or base64): its multiple-choice and true/false questions, with the blanks at the ends of "
                   "their texts trimmed.",
          .skips = "A question of another type is left out.",
          .read = ReadOpenTdbFile,
          .order = CategoryOrder::MostQuestionsFirst,
      },
      {
          .name = TR_NOOP("QuizFormat", "Moodle GIFT"),
          .toolName = "gift",
          .extensions = {"gift", "txt"},
          .offer = TR_NOOP("QuizFormat", "a Moodle GIFT export"),
          .reads = "Moodle's GIFT text, as Moodle exports it: multiple choice {=right ~wrong ~wrong ~wrong} (an "
                   "answer weighted %100% is right, one weighted %0% or less wrong), true/false {T} {TRUE} {F} "
                   "{FALSE}, $CATEGORY: lines, ::titles::, // comments, the escapes \\~ \\= \\# \\{ \\} \\:, and texts "
                   "in the [plain], [markdown] (emphasis marks removed), [html] and [moodle] formats (for these two: "
                   "tags and comments removed, a line break or the end of a paragraph read as a space, entities "
                   "decoded); a text with no format marker is in [moodle], as in Moodle.",
          .skips = "Short-answer, numeric, matching, essay, description, multiple-answer and partial-credit questions "
                   "are left out, and so is a question whose text shows a picture or other media.",
          .read = ReadGiftFile,
          .order = CategoryOrder::AsMet,
      },
      {
          .name = TR_NOOP("QuizFormat", "Moodle XML"),
          .toolName = "moodle",
          .extensions = {"xml"},
          .offer = TR_NOOP("QuizFormat", "a Moodle XML export"),
          .reads = "Moodle's XML export of a question bank, a <quiz> of <question> elements: multiple choice with "
                   "one right answer (an answer of fraction 100 is right, one of 0 or less wrong) and true/false, "
                   "each under the category its last category question names (the last part of its path), with "
                   "texts in Moodle's formats read as GIFT's are (HTML and Moodle's auto-format: tags and comments "
                   "removed and entities decoded; Markdown's emphasis marks removed).",
          .skips = "Every other type of question (short answer, numerical, matching, essay, description, Cloze, "
                   "calculated, drag and drop, ordering ...), a multiple-answer or partial-credit question and one "
                   "whose text shows a picture or an embedded file are left out.",
          .read = ReadMoodleXmlFile,
          .order = CategoryOrder::AsMet,
      },
      {
          .name = TR_NOOP("QuizFormat", "Aiken"),
          .toolName = "aiken",
          .extensions = {"txt"},
          .offer = TR_NOOP("QuizFormat", "an Aiken file"),
          .reads = "Moodle's Aiken text: a question on a line, its options on the lines after it (\"A. Paris\" or "
                   "\"A) Paris\"), then \"ANSWER: A\", blank lines between questions; options True and False make a "
                   "true/false question. It names no categories, so its questions are of one. The game takes a .txt "
                   "file for Aiken when an ANSWER line follows an option before any brace, and for GIFT otherwise.",
          .skips = "A question whose ANSWER line names none of its options, whose options are out of order or that "
                   "has a line of no such form is left out.",
          .read = ReadAikenFile,
          .order = CategoryOrder::AsMet,
          .recognises = LooksLikeAiken,
      },
      {
          .name = TR_NOOP("QuizFormat", "Spreadsheet CSV"),
          .toolName = "sheet",
          .extensions = {"csv"},
          .offer = TR_NOOP("QuizFormat", "a spreadsheet saved as CSV"),
          .reads = "A spreadsheet saved as CSV, a question a row under a first row that names the columns, in any "
                   "order and in English, German, French, Spanish, Italian or Polish: the question (Question, "
                   "Frage ...), the right answer (Answer, Correct answer ...), any number of wrong answers (Wrong "
                   "answer 1, Incorrect, Distractor ...) and the category by its name (Category, Topic ...); other "
                   "columns are passed over. Its fields are parted by commas, semicolons or tabs, whichever the first "
                   "row uses. The answer TRUE or FALSE (or WAHR, VRAI, FALSO ...) with no wrong answers makes a "
                   "true/false question.",
          .skips = "A row with more fields than the first row names is left out.",
          .read = ReadSpreadsheetFile,
          .order = CategoryOrder::AsMet,
      },
      {
          .name = TR_NOOP("QuizFormat", "A set's questions"),
          .toolName = "",
          .extensions = {"csv"},
          .offer = TR_NOOP("QuizFormat", "the questions of a set's source"),
          .reads = "The questions.csv of a set's source, one question a row under the header "
                   "category,question,answer,wrong1,wrong2,wrong3 (or wrong1 to wrong5); its categories are named "
                   "Category 1 to Category 6 until they are renamed. The game takes a .csv file for a set's questions "
                   "when its first row is that header and its first question's category a number, and for a "
                   "spreadsheet otherwise.",
          .skips = "Nothing is left out: a row the set cannot hold stops the import, with its line and the fault.",
          .read = ReadSetQuestions,
          .order = CategoryOrder::Numbered,
          .recognises = LooksLikeSetQuestions,
      },
  };
  return formats;
}

// Goes by the name alone. For "quiz.txt" the rows are GIFT and Aiken; Aiken has a `recognises`, so
// GIFT is the answer.
const QuizFormat* FormatOfFile(std::string_view fileName, std::span<const QuizFormat> formats) {
  const std::vector<const QuizFormat*> rows = RowsOf(fileName, formats);
  for (const QuizFormat* row : rows) {
    if (row->recognises == nullptr) return row;
  }
  // Reached with rows only when each of them has a `recognises`; the first then stands in, so an
  // extension the table names never gives null.
  return rows.empty() ? nullptr : rows.front();
}

// Only rows with a `recognises` look at the text. For a .csv file the spreadsheet row is passed
// over and the set's questions row is asked; if it says no, FormatOfFile gives the spreadsheet. A
// .json file is taken for Open Trivia Database whatever it holds, and it is left to the reader to
// report a text it cannot read.
const QuizFormat* FormatOfText(std::string_view fileName, std::string_view text, std::span<const QuizFormat> formats) {
  for (const QuizFormat* row : RowsOf(fileName, formats)) {
    if (row->recognises != nullptr && row->recognises(text)) return row;
  }
  return FormatOfFile(fileName, formats);
}

const QuizFormat* FormatForTool(std::string_view toolName, std::span<const QuizFormat> formats) {
  // A row the tool does not import has an empty toolName, so without this check an empty name
  // would match the set's questions row.
  if (toolName.empty()) return nullptr;
  for (const QuizFormat& format : formats) {
    // Compared exactly, unlike the extensions: "gift" finds its row and "GIFT" gives null.
    if (format.toolName == toolName) return &format;
  }
  return nullptr;
}

// Built from the back, so that the joining word falls between the last two. For {"a", "b", "c"}
// the list starts as "c", becomes "b or c" at k = 2 and "a, b or c" at k = 1. A single choice
// comes back as it is, the loop not running.
std::string Alternatives(const std::vector<std::string>& choices) {
  // Needed before back(), which is undefined on an empty vector, and before size() - 1, which
  // would wrap round to a huge index.
  if (choices.empty()) return {};
  std::string list = choices.back();
  // k is unsigned, so the loop ends at 0 and reads choices[k - 1]; counting down with k >= 0 would
  // never end.
  for (size_t k = choices.size() - 1; k > 0; --k) {
    //: Two choices joined, "a or b"; the last two of a longer list.
    list = k + 1 == choices.size() ? Fill(Tr("QuizFormat", "%1 or %2"), {choices[k - 1], list})
                                   //: The choices before the last two of a list, "a, b or c".
                                   : Fill(Tr("QuizFormat", "%1, %2"), {choices[k - 1], list});
  }
  return list;
}

// The row's order is kept, so its usual extension is read first. The dot is added here because the
// rows leave it out, and Alternatives supplies the joining words in the player's language; a
// format with one extension reads "(.json)".
std::string ExtensionList(const QuizFormat& format) {
  std::vector<std::string> extensions;
  for (const std::string_view extension : format.extensions) extensions.push_back("." + std::string(extension));
  return "(" + Alternatives(extensions) + ")";
}

}  // namespace brainspin::quiz
