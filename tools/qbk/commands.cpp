// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "command_options.h"
#include "format_list.h"
#include "import_command.h"
#include "quiz/quiz_file.h"
#include "quiz/set_source.h"
#include "set_survey.h"
#include "sheet_files.h"
#include "shown_lines.h"
#include "state/files/bank_files.h"
#include "state/files/cp1252.h"
#include "state/files/game_directory.h"
#include "state/files/set_file_names.h"
#include "survey_report.h"
#include "trivia/bank_check.h"
#include "trivia/bank_content.h"
#include "trivia/bank_format.h"
#include "trivia/game_sets.h"
#include "trivia/set_files.h"
#include "trivia/unicode_bank.h"

namespace qbk {

using namespace brainspin::quiz;
namespace {

namespace bank = brainspin::bank;
namespace fs = std::filesystem;
using brainspin::BankKind;
using brainspin::Cp1252ToUtf8;

// Runs one brainspin-qbk command, from its words to an exit status. RunQbk wraps the two streams
// and calls RunCommand, which finds the command, parses its options and answers help and option
// faults before the command's function runs. The functions here return 2 with their help when the
// words do not fit, 1 when the work fails or finds a fault, and 0 otherwise. Build and Dump go
// opposite ways between source files and a bank. Dump and Check both open their bank through
// OpenBank, so what follows can rely on a layout that has passed its checks.
constexpr const char* kUsage =
    "Usage: brainspin-qbk COMMAND ...\n"
    "\n"
    "Makes and checks Brainspin question banks: classic (*.QBK) and Unicode (*.QBU).\n"
    "\n"
    "  brainspin-qbk build SETDIR -o STEM.QBK   compile a set's source folder into a bank\n"
    "  brainspin-qbk dump STEM.QBK -o SETDIR    write a bank back out as source\n"
    "  brainspin-qbk check STEM.QBK             tell whether a bank is sound, and what it holds\n"
    "  brainspin-qbk survey [--allow FILE] [--floor N] SETDIR... [--floor N SETDIR...]...\n"
    "                                           counts, forms, numeric answers, duplicates, give-aways\n"
    "  brainspin-qbk import --from FORMAT FILE -o SETDIR\n"
    "                                           make a set's source from a quiz of another program\n"
    "  brainspin-qbk formats                    list the quiz formats import reads\n"
    "  brainspin-qbk sheet --symbols WILD.png S1.png ... S6.png -o SETDIR\n"
    "                                           draw a set's symbol sheets from seven pictures\n"
    "\n"
    "\"brainspin-qbk COMMAND --help\" describes one command.\n";

// Each command's help goes to the output with status 0 when asked for, and to the error stream
// with status 2 when the words do not fit.
constexpr const char* kBuildHelp =
    "Usage: brainspin-qbk build SETDIR -o STEM.QBK [--force]\n"
    "\n"
    "Compiles SETDIR/set.txt (title and six category names) and SETDIR/questions.csv (one question\n"
    "a row: category,question,answer,wrong1,wrong2,wrong3, up to wrong5) into a question bank. Every\n"
    "fault is reported with its file and line; when there is any, nothing is written and the exit\n"
    "status is 1.\n"
    "A set whose texts all fit the classic bank (a question of 72 characters, answers of 30, in\n"
    "Windows-1252) and whose questions have three wrong answers (or none: true/false) is a classic\n"
    "bank, STEM.QBK; any other is a Unicode bank, STEM.QBU (questions of 300 characters, answers of\n"
    "100, any alphabet, one to five wrong answers), and build says why. \"bank: classic\" or\n"
    "\"bank: unicode\" in set.txt chooses the kind; a set named classic that does not fit is a fault.\n"
    "The symbol sheets SETDIR/symbols.bmp and symbols-small.bmp, when there, are written beside the\n"
    "bank as STEM.BMP and STEMB.BMP, the names the game looks for.\n"
    "The bank's companion files (STEM.BMP, STEM.SAV...) are found by the seven characters before\n"
    "its extension, so name it with exactly seven. A sheet that another bank beside it would find\n"
    "as its own (MYGENERAL.QBK and GENERAL.QBK have the stem GENERAL) is not written without\n"
    "--force, and nothing else either.\n";

constexpr const char* kDumpHelp =
    "Usage: brainspin-qbk dump STEM.QBK -o SETDIR [--force]\n"
    "\n"
    "Writes the bank's source into SETDIR (made when missing): set.txt and questions.csv. Building\n"
    "that source gives the same bank byte for byte; when some part of the bank cannot come back that\n"
    "way, the dump says which. --force replaces a set.txt or questions.csv already in SETDIR.\n";

constexpr const char* kCheckHelp =
    "Usage: brainspin-qbk check STEM.QBK\n"
    "\n"
    "Reads the bank as the game does and reports whether it is sound: a complete header, counts\n"
    "that are numbers of questions from 0 to 999, every counted record in the file, and records\n"
    "whose true/false marker agrees with their answers. Prints the title, the categories and their\n"
    "counts, and warns of every field brainspin-qbk build would refuse (a byte Windows-1252 leaves undefined,\n"
    "a tab or another control character), naming the record and field. Exit status 1 when the bank\n"
    "is damaged.\n";

constexpr const char* kSheetHelp =
    "Usage: brainspin-qbk sheet --symbols WILD S1 S2 S3 S4 S5 S6 -o SETDIR [--force]\n"
    "\n"
    "Draws a set's symbol sheets, SETDIR/symbols.bmp (64-pixel symbols) and symbols-small.bmp\n"
    "(32-pixel), from seven pictures in PNG, SVG or BMP of any size: the wild first, then the\n"
    "symbols of categories 1 to 6. Each is fitted into its square on white, its shape kept; the\n"
    "pay table's \"any symbol\" picture is the game's own. brainspin-qbk build puts the sheets beside\n"
    "the bank. --force replaces sheets already in SETDIR.\n";

constexpr const char* kSurveyHelp =
    "Usage: brainspin-qbk survey [--allow FILE] [--floor N] SETDIR... [--floor N SETDIR...]...\n"
    "\n"
    "Surveys the sources of one or more sets for their reader: the questions of each category and\n"
    "how many are true/false, the words the questions of each category most often open with, the\n"
    "share of true/false questions and how often True is the answer, and where the right value of\n"
    "each numeric question stands among its options sorted (lowest, second, third, highest). Then,\n"
    "within a set or across the sets given, every pair of questions that asks the same thing (the\n"
    "same text, or much the same words with the same answer), and every give-away: a question whose\n"
    "text holds a word of its own right answer, or whose text or options name the right answer of\n"
    "another question on the same subject. --allow FILE lists the give-aways judged fair, each with\n"
    "its reason (an entry that matches none is a fault). Exit status 1 on a fault: such a pair, a\n"
    "give-away not allowed, a category with fewer questions than its set's floor, a form that opens\n"
    "more than a quarter of a category of 20 or more, or, in a set of 10 or more numeric questions,\n"
    "right values in the middle two places for less than 40 % or more than 60 % of them, or at\n"
    "either end for less than 15 %. A --floor N holds for the sets named after it, and for any\n"
    "named before the first --floor.\n";

// Whether the build of `bankPath` from the source folder `dir` may go on: a sheet it would write is
// another bank's too when that bank, beside it, has the same stem (in any case), and is replaced
// only with --force. A stem shared otherwise is only warned of.
bool MayShareStem(const std::string& dir, const std::string& bankPath, bool force, std::ostream& err) {
  const fs::path bank(bankPath);
  // A bare file name has no parent path, so its neighbours are looked for in the current folder.
  const brainspin::GameDirectory beside(bank.has_parent_path() ? bank.parent_path().string() : std::string("."));
  const std::vector<std::string> sharing = brainspin::BanksSharingStem(beside, bankPath);
  if (sharing.empty()) return true;
  const std::string stem = brainspin::GameSetStem(bankPath);
  // The messages name the first of the sharing banks, even when there are several.
  const std::string other = fs::path(sharing.front()).filename().string();
  bool sheets = false;
  for (const char* sheet : {kSheetFile, kSmallSheetFile}) {
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no sheet instead of throwing.
    sheets = sheets || fs::exists(brainspin::JoinPath(dir, sheet), ec);
  }
  if (sheets && !force) {
    err << "brainspin-qbk: " << other << " beside " << bank.filename().string() << " has the stem " << stem
        << " too, so the symbol sheets " << stem << brainspin::set_file_names::kSheet << " and " << stem
        << brainspin::set_file_names::kSmallSheet << " are its own as well; name the bank otherwise, or use --force"
        << " to replace them; nothing was written\n";
    return false;
  }
  // Reached when there are no sheets to write, or with --force: the build goes on, but the shared
  // saved games and banner text are still worth telling.
  err << "brainspin-qbk: warning: " << other << " beside " << bank.filename().string() << " has the stem " << stem
      << " too: the two sets share their symbol sheets, saved games (" << stem << brainspin::set_file_names::kSavedGames
      << ") and banner text\n";
  return true;
}

// The order keeps a failed build from leaving a bank behind: the source is read and compiled, the
// output's name settled and the stem checked before the bank is written. The sheets come after it,
// so a problem with them gives status 1 with the bank already in place.
int Build(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.positional.size() != 1 || o.output.empty()) {
    err << kBuildHelp;
    return 2;
  }
  const std::string& dir = o.positional[0];
  std::string error;
  SourceFiles files;
  files.setText = ReadQuizText(brainspin::JoinPath(dir, kSetFile), error);
  // Read only when set.txt was, so that `error` keeps the first failure.
  if (error.empty()) files.questionsCsv = ReadQuizText(brainspin::JoinPath(dir, kQuestionsFile), error);
  if (!error.empty()) {
    err << "brainspin-qbk: " << error << "\n";
    return 1;
  }
  const CompileResult result = CompileSource(files, dir);
  // All the faults are printed before giving up, so that one run shows everything there is to
  // mend.
  for (const Diagnostic& d : result.errors) err << FormatDiagnostic(d) << "\n";
  if (!result.errors.empty()) {
    err << "brainspin-qbk: " << result.errors.size() << (result.errors.size() == 1 ? " error" : " errors") << "; "
        << o.output << " was not written\n";
    return 1;
  }
  // The kind is known only after compiling, and it decides the extension: with -o GENERAL.QBK, a
  // set that needs the Unicode bank goes to GENERAL.QBU. From here on `output` is the bank's path,
  // not o.output.
  const std::string output = BankPathForKind(o.output, result.kind);
  if (!MayShareStem(dir, output, o.force, err)) return 1;
  if (const std::string failure =
          brainspin::WriteFileAtomically(output, bank::EncodeBankAs(result.content, result.kind));
      !failure.empty()) {
    err << "brainspin-qbk: " << failure << "\n";
    return 1;
  }
  out << output << ": \"" << result.content.title << "\", " << Counted(bank::QuestionCount(result.content), "question")
      << "\n";
  if (result.whyUnicode) {
    out << "note: a Unicode bank, since the classic bank cannot hold the set (" << FormatDiagnostic(*result.whyUnicode)
        << ")\n";
  }
  std::string sheetProblem;
  // The sheets that were written are listed before the problem is looked at, so a copy that fails
  // partway still tells what it left.
  for (const std::string& sheet : CopySheetsBesideBank(dir, output, sheetProblem)) out << "wrote " << sheet << "\n";
  if (!sheetProblem.empty()) {
    err << "brainspin-qbk: " << sheetProblem << "\n";
    return 1;
  }
  // Two tests, since the stem is cut to the last seven characters: MYGENERAL.QBK has the stem
  // GENERAL, which passes the first, and only the second sees that the whole name has nine. A name
  // that is too short fails the first.
  if (brainspin::GameSetStem(output).size() != brainspin::kStemLength ||
      fs::path(output).stem().string().size() != brainspin::kStemLength) {
    err << "brainspin-qbk: warning: " << fs::path(output).filename().string()
        << " does not have seven characters before its extension; the game looks for its companion files"
           " by the last seven\n";
  }
  // A bank of the other kind under the same name would be a second set of the same stem.
  if (const std::string other =
          BankPathForKind(output, result.kind == BankKind::Classic ? BankKind::Unicode : BankKind::Classic);
      other != output && fs::exists(other)) {
    // Comparing the two paths first keeps the bank just written from being taken for its own twin.
    // This is a warning only, and the status stays 0.
    err << "brainspin-qbk: warning: " << other << " is there too, a bank of the other kind: the game lists both,"
        << " and they share their symbol sheets, row sounds, saved games and banner text (each keeps a record of"
        << " its own)\n";
  }
  return 0;
}

// Reads a bank of the kind its extension names and checks it; prints the problem and returns nullopt
// when it is damaged.
std::optional<bank::BankLayout> OpenBank(const std::string& path, std::string& bytes, std::ostream& err) {
  // A path whose extension names no kind is read as a classic bank.
  const BankKind kind = brainspin::BankKindOf(path).value_or(BankKind::Classic);
  const int64_t most = kind == BankKind::Unicode ? bank::kMostUnicodeBankBytes : bank::kMostBankBytes;
  std::string problem;
  // Asking for one byte more than the largest bank tells a file of exactly that size, which
  // passes, from a longer one, without taking in the whole of a huge file.
  auto read = brainspin::ReadFileBytes(path, static_cast<size_t>(most) + 1, &problem);
  if (!read) {
    err << "brainspin-qbk: " << path << ": cannot be read: " << problem << "\n";
    return std::nullopt;
  }
  if (read->size() > static_cast<size_t>(most)) {
    err << path << ": damaged: larger than any question bank (" << brainspin::kCategoryCount << " categories of "
        << brainspin::kMostQuestionsPerCategory << " questions, " << most << " bytes)\n";
    return std::nullopt;
  }
  // The caller gets the bytes as well as the layout, because Dump and Check go on to read the
  // records from them.
  bytes = std::move(*read);
  bank::HeaderCheck check = bank::CheckBankBytes(bytes, kind);
  if (!check.layout) {
    err << path << ": damaged: " << check.problem << "\n";
    return std::nullopt;
  }
  return std::move(check.layout);
}

// Where byte `offset` of a bank lies, in words.
std::string DescribeOffset(std::string_view bytes, size_t offset, const bank::BankLayout& layout) {
  if (layout.kind == BankKind::Unicode) {
    const auto line =
        std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(offset, bytes.size())), '\n');
    return "line " + std::to_string(line + 1);
  }
  // This test has to come first: the subtraction below is unsigned and would wrap to a huge number
  // for an offset inside the header.
  if (offset < bank::kHeaderSize) return "the header (byte " + std::to_string(offset) + ")";
  // Records follow the header at a fixed size, so the quotient is the record and the remainder the
  // byte within it: one whole record and 5 bytes past the header is record 1, byte 5.
  const auto q = static_cast<int32_t>((offset - bank::kHeaderSize) / bank::kQuestionSize);
  if (q >= layout.totalQuestions) return "the bytes after the last record";
  return "question record " + std::to_string(q) + " (byte " +
         std::to_string((offset - bank::kHeaderSize) % bank::kQuestionSize) + " of it)";
}

// Writes the source first, then compiles that same text in memory and compares the result with the
// bank that was read. Whatever the comparison finds is a warning: the source is already written,
// and the status stays 0.
int Dump(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.positional.size() != 1 || o.output.empty()) {
    err << kDumpHelp;
    return 2;
  }
  std::string bytes;
  const auto layout = OpenBank(o.positional[0], bytes, err);
  if (!layout) return 1;
  const std::string& dir = o.output;
  const SourceFiles files = WriteSource(bank::DecodeBankAs(bytes, *layout), layout->kind);
  // Both names are checked before either file is written, so a refusal leaves the folder as it
  // was.
  if (!MayWrite(dir, {kSetFile, kQuestionsFile}, o.force, err) || !WriteSourceDir(files, dir, err)) return 1;
  out << "wrote " << dir << "/" << kSetFile << " and " << dir << "/" << kQuestionsFile << "\n";
  // Building the dump must give the bank back; say where it would not.
  const CompileResult rebuilt = CompileSource(files, dir);
  // A source that does not compile has no bank to compare, so its faults are told and both
  // comparisons below are passed over.
  for (const Diagnostic& d : rebuilt.errors) err << "brainspin-qbk: warning: " << FormatDiagnostic(d) << "\n";
  if (rebuilt.errors.empty() && rebuilt.kind != layout->kind) {
    // A classic bank whose bytes the code page leaves undefined comes back as text it cannot hold.
    err << "brainspin-qbk: warning: building this source gives a Unicode bank rather than a classic one ("
        << (rebuilt.whyUnicode ? FormatDiagnostic(*rebuilt.whyUnicode) : std::string("set.txt names it")) << ")\n";
  } else if (rebuilt.errors.empty()) {
    const std::string again = bank::EncodeBankAs(rebuilt.content, rebuilt.kind);
    const size_t common = std::min(again.size(), bytes.size());
    // Ends at the first byte that differs, or at the end of the shorter bank when the longer one
    // begins with it. For ABC against ABCD it stops at 3, and the unequal sizes still bring the
    // warning.
    size_t at = 0;
    while (at < common && again[at] == bytes[at]) ++at;
    if (at < common || again.size() != bytes.size()) {
      err << "brainspin-qbk: warning: building this source gives a different bank, from "
          << DescribeOffset(bytes, at, *layout) << " on\n";
    }
  }
  return 0;
}

// What in one field `brainspin-qbk build` would refuse although the game reads it: a byte Windows-1252
// leaves undefined, or a control character such as a tab. Empty when there is nothing.
std::string FieldWarning(std::string_view record, const brainspin::FixedField& field) {
  // The search stops at the first byte that would be refused, so a field gives one warning at
  // most.
  const std::string bytes = brainspin::ReadField(record, field);
  for (const char ch : bytes) {
    // Plain char may be signed, and then 0x81 would be negative, fall below 0x20 and be called a
    // control character instead of an undefined byte.
    const auto b = static_cast<unsigned char>(ch);
    // Tested before the control range, which holds the tab too and would give it the vaguer
    // message.
    if (b == '\t') return "holds a tab";
    if (b < 0x20 || b == 0x7F) return "holds a control character";
    if (!brainspin::IsDefinedCp1252(b)) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", b);
      return std::string("holds the byte ") + hex + ", which Windows-1252 leaves undefined";
    }
  }
  return {};
}

// Warnings for every field of the header and of the records that `brainspin-qbk build` would refuse.
std::vector<std::string> BuildWarnings(std::string_view bytes, const bank::BankLayout& layout) {
  std::vector<std::string> warnings;
  // Adds a line only when the field has a problem. `where` ends in a comma and a space, so the
  // field's name can follow it directly.
  const auto note = [&](const std::string& where, std::string_view record, const brainspin::FixedField& field) {
    const std::string problem = FieldWarning(record, field);
    if (!problem.empty()) warnings.push_back(where + field.name + " " + problem);
  };
  note("header, ", layout.header, bank::kTitle);
  for (const brainspin::FixedField& field : bank::kCategoryName) note("header, ", layout.header, field);
  for (int32_t q = 0; q < layout.totalQuestions; ++q) {
    const auto offset = static_cast<size_t>(bank::QuestionOffset(q));
    // Stops at a record that is not wholly in the bytes: substr would return a short one, or throw
    // when the start lies past the end.
    if (offset + bank::kQuestionSize > bytes.size()) break;
    const std::string_view record = bytes.substr(offset, bank::kQuestionSize);
    // Records are numbered from 0 and categories from 1, as in the messages of Check, so the two
    // kinds of report name the same record alike.
    const std::string where = "question " + std::to_string(q) + " (category " +
                              std::to_string(bank::CategoryOfQuestion(layout, q) + 1) + "), ";
    note(where, record, bank::kQuestion);
    for (const brainspin::FixedField& field : bank::kAnswers) note(where, record, field);
  }
  return warnings;
}

// Reports everything it finds before giving the verdict. Once the bank has opened, only records in
// error make it damaged; warnings and the note on extra bytes leave it sound, with status 0. An -o
// is refused, since nothing is written.
int Check(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.positional.size() != 1 || !o.output.empty()) {
    err << kCheckHelp;
    return 2;
  }
  const std::string& path = o.positional[0];
  std::string bytes;
  // The output takes the place of the error stream here, so a damaged bank is reported where the
  // other findings go.
  const auto layout = OpenBank(path, bytes, out);
  if (!layout) return 1;
  const bank::HeaderText header = bank::HeaderTextOf(*layout);
  out << path << "\n  title: \"" << header.title << "\"\n";
  for (size_t c = 0; c < brainspin::kCategoryCount; ++c) {
    out << "  category " << c + 1 << ": \"" << header.categories[c] << "\", "
        << Counted(static_cast<size_t>(layout->categoryIndex[c].count), "question") << "\n";
  }
  out << "  " << Counted(static_cast<size_t>(layout->totalQuestions), "question") << " in all\n";
  if (layout->kind == BankKind::Unicode) {
    // The Unicode bank's reader has checked every line already: it is sound, or it did not open.
    out << "  a Unicode bank, version " << bank::kUnicodeBankVersion << "\n" << path << ": sound\n";
    return 0;
  }
  // From here on the bank is classic, and the checks below read header fields and records at fixed
  // places.
  const auto problems = bank::CheckRecords(bytes, *layout);
  for (const auto& p : problems) {
    const int c = bank::CategoryOfQuestion(*layout, p.question);
    // The problem may quote bytes of the bank, which are Windows-1252, so it is converted before
    // it joins the UTF-8 output.
    out << "  question " << p.question << " (category " << c + 1 << "): " << Cp1252ToUtf8(p.problem) << "\n";
  }
  for (const std::string& warning : BuildWarnings(bytes, *layout)) {
    out << "  warning: " << Cp1252ToUtf8(warning) << "; brainspin-qbk build would refuse it\n";
  }
  for (size_t c = 0; c < bank::kCount.size(); ++c) {
    // The count is read again as raw text, since the layout keeps only the number made of it; the
    // warning shows both when the text is not a plain count.
    const std::string field = ReadField(layout->header, bank::kCount[c]);
    if (bank::IsPlainCount(field)) continue;
    out << "  warning: the count of category " << c + 1 << " reads \"" << Cp1252ToUtf8(field)
        << "\", which the game reads as " << layout->categoryIndex[c].count << "\n";
  }
  // The offset of the record after the last is where the counted records end. The subtraction is
  // signed, so a file that stops short of it gives a negative number, not a huge one.
  const auto extra = static_cast<int64_t>(bytes.size()) - bank::QuestionOffset(layout->totalQuestions);
  if (extra > 0) out << "  note: " << extra << " bytes after the last record, which the game never reads\n";
  if (!problems.empty()) {
    out << path << ": damaged: " << problems.size() << (problems.size() == 1 ? " record" : " records") << " in error\n";
    return 1;
  }
  out << path << ": sound\n";
  return 0;
}

// The floor of the set named `index`-th: the last --floor before it, else the first one given.
int FloorFor(const Options& o, size_t index) {
  // For "A --floor 50 B --floor 80 C" the pairs are {1, 50} and {2, 80}. A has index 0, which no
  // pair reaches, and keeps the first floor, 50; B gets 50 and C gets 80. The last match wins, so
  // the pairs must stay in command-line order, as ParseOptions adds them. Without any --floor the
  // result is 0.
  int floor = o.floors.empty() ? 0 : o.floors.front().second;
  for (const auto& [before, value] : o.floors) {
    if (before <= index) floor = value;
  }
  return floor;
}

// Puts the questions of all the sets into one list, each row made with its set's name, so that the
// report can compare them across sets. The first file that cannot be read ends the survey with
// status 1 before anything is reported.
int Survey(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.positional.empty() || !o.output.empty()) {
    err << kSurveyHelp;
    return 2;
  }
  // Starts at the second floor, because the first also holds for the sets before it and may come
  // last: "A B --floor 50" is accepted, while "--floor 50 A --floor 80" is refused.
  for (size_t k = 1; k < o.floors.size(); ++k) {
    if (o.floors[k].first == o.positional.size()) {
      err << "brainspin-qbk: --floor " << o.floors[k].second << " is followed by no set\n";
      return 2;
    }
  }
  std::vector<SurveyQuestion> all;
  std::vector<SurveyedSet> sets;
  for (size_t index = 0; index < o.positional.size(); ++index) {
    const std::string& dir = o.positional[index];
    std::string error;
    const std::string setText = ReadQuizText(brainspin::JoinPath(dir, kSetFile), error);
    // Skipped when set.txt could not be read, so that the message is about the first failure.
    const std::string csv = error.empty() ? ReadQuizText(brainspin::JoinPath(dir, kQuestionsFile), error) : "";
    if (!error.empty()) {
      err << "brainspin-qbk: " << error << "\n";
      return 1;
    }
    const std::string name = fs::path(dir).lexically_normal().filename().string();
    const auto rows = SurveyRows(name, csv);
    all.insert(all.end(), rows.begin(), rows.end());
    sets.push_back({name, setText, FloorFor(o, index)});
  }
  AllowanceFile allowances;
  if (!o.allow.empty()) {
    std::string error;
    const std::string text = ReadQuizText(o.allow, error);
    if (!error.empty()) {
      err << "brainspin-qbk: " << error << "\n";
      return 1;
    }
    allowances = ParseAllowances(text, o.allow);
  }
  // Whatever ReportSurvey returns other than 0 becomes 1, which keeps status 2 for a wrong command
  // line.
  return ReportSurvey(sets, all, allowances, out) == 0 ? 0 : 1;
}

// The pictures must follow --symbols, where ParseOptions gathers them; one named elsewhere is a
// positional word and brings up the help. Their number must match exactly, since the order alone
// tells which symbol each picture is.
int Sheet(const Options& o, std::ostream& out, std::ostream& err) {
  if (o.output.empty() || !o.positional.empty() || o.symbols.size() != kGivenSymbols) {
    err << kSheetHelp;
    return 2;
  }
  // Asked before the pictures are opened, so a refusal costs no drawing.
  if (!MayWrite(o.output, {kSheetFile, kSmallSheetFile}, o.force, err)) return 1;
  std::string failure;
  const std::optional<SymbolSheets> sheets = SymbolSheetsFrom(o.symbols, failure);
  // `failure` serves both steps: when the sheets cannot be made it keeps that reason and nothing
  // is written; otherwise it takes the writer's answer, which is empty on success.
  if (sheets) failure = WriteSymbolSheets(*sheets, o.output);
  if (!failure.empty()) {
    err << "brainspin-qbk: " << failure << "\n";
    return 1;
  }
  out << "wrote " << o.output << "/" << kSheetFile << " and " << o.output << "/" << kSmallSheetFile << "\n";
  return 0;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::span<const QuizFormat> formats, std::ostream* terminal) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    if (args.size() >= 2) return RunCommand({args[1], "--help"}, out, err, formats, terminal);
    (args.empty() ? err : out) << kUsage;
    // A call with no words at all is a wrong one: the usage goes to the error stream with status
    // 2, while help that was asked for goes to the output with 0.
    return args.empty() ? 2 : 0;
  }
  // The help is a string rather than a pointer because import's is put together at run time from
  // `formats`. The functions share one signature so that the table can hold them; a new command
  // needs an entry in it, and its options need a place in ParseOptions.
  struct Command {
    std::string help;
    int (*run)(const Options&, std::ostream&, std::ostream&);
  };
  const std::map<std::string, Command> commands = {
      {"build", {kBuildHelp, Build}},       {"dump", {kDumpHelp, Dump}},
      {"check", {kCheckHelp, Check}},       {"import", {ImportHelp(formats), Import}},
      {"formats", {kFormatsHelp, Formats}}, {"sheet", {kSheetHelp, Sheet}},
      {"survey", {kSurveyHelp, Survey}}};
  // The name is looked up before the options are parsed, so a mistyped command is reported as such
  // and not as an unknown option.
  const auto command = commands.find(args[0]);
  if (command == commands.end()) {
    err << "brainspin-qbk: unknown command \"" << args[0] << "\"\n" << kUsage;
    return 2;
  }
  Options o = ParseOptions(args, formats);
  // Set here because ParseOptions is not given the terminal.
  o.terminal = terminal;
  // Help comes before the option fault, so "build --bogus --help" prints the help and returns 0.
  if (o.help) {
    out << command->second.help;
    return 0;
  }
  if (!o.error.empty()) {
    err << "brainspin-qbk: " << o.error << "\n" << command->second.help;
    return 2;
  }
  return command->second.run(o, out, err);
}

}  // namespace

// Puts a ShownLines between each of the caller's streams and the command, so that what the
// commands print to them passes through it. `terminal` is handed on as it is, without that layer.
int RunQbk(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::span<const QuizFormat> formats, std::ostream* terminal) {
  // The buffers are declared before the streams that use them, so they are destroyed after them.
  ShownLines shownOut(out);
  ShownLines shownErr(err);
  std::ostream shownOutStream(&shownOut);
  std::ostream shownErrStream(&shownErr);
  const int status = RunCommand(args, shownOutStream, shownErrStream, formats, terminal);
  // Flushed before returning, so that text still held on the way reaches the caller's streams by
  // the time the status does.
  shownOutStream.flush();
  shownErrStream.flush();
  return status;
}

}  // namespace qbk
