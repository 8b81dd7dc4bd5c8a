// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_command.h"

#include <filesystem>
#include <vector>

#include "format_list.h"
#include "progress_line.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_import.h"
#include "quiz/source_text.h"
#include "sheet_files.h"
#include "state/files/cp1252.h"
#include "state/files/shown_text.h"
#include "trivia/bank_content.h"
#include "trivia/bank_format.h"

namespace qbk {

using namespace brainspin::quiz;
namespace {

namespace bank = brainspin::bank;
namespace fs = std::filesystem;

// The formats import reads: those with a --from name.
std::vector<const QuizFormat*> ToolFormats(std::span<const QuizFormat> formats) {
  // The pointers lead into the caller's formats, which must outlive the result.
  std::vector<const QuizFormat*> tool;
  for (const QuizFormat& format : formats) {
    if (!format.toolName.empty()) tool.push_back(&format);
  }
  return tool;
}

// "with the most questions that can be kept (opentdb) or in the order met (gift)".
std::string CategoryOrders(const std::vector<const QuizFormat*>& formats) {
  // A vector keeps the orders as the formats first bring them; formats with the same order share
  // one entry, their names joined by commas.
  std::vector<std::pair<CategoryOrder, std::string>> orders;
  for (const QuizFormat* format : formats) {
    auto known = std::find_if(orders.begin(), orders.end(), [&](const auto& o) { return o.first == format->order; });
    if (known == orders.end()) {
      orders.emplace_back(format->order, std::string(format->toolName));
    } else {
      known->second += ", " + std::string(format->toolName);
    }
  }
  std::string text;
  for (size_t k = 0; k < orders.size(); ++k) {
    // Three orders read "A, B or C": a comma before the second, "or" before the last.
    if (k > 0) text += k + 1 == orders.size() ? " or " : ", ";
    text += std::string(OrderPhrase(orders[k].first)) + " (" + orders[k].second + ")";
  }
  return text;
}

}  // namespace

// Built anew from the given formats, so the usage line, the list and the rule for choosing
// categories follow the formats that import accepts.
std::string ImportHelp(std::span<const QuizFormat> formats) {
  const std::vector<const QuizFormat*> tool = ToolFormats(formats);
  std::string names;
  size_t widest = 0;
  for (const QuizFormat* format : tool) {
    names += (names.empty() ? "" : "|") + std::string(format->toolName);
    widest = std::max(widest, format->toolName.size());
  }
  std::string help = "Usage: brainspin-qbk import --from " + names +
                     " FILE -o SETDIR [--title TITLE]\n"
                     "                            [--category \"SOURCE NAME=Our Name\"]... [--split]\n"
                     "                            [--encoding utf-8|windows-1252|latin-1] [--force]\n"
                     "\n"
                     "Makes a complete set's source in SETDIR (set.txt, questions.csv and the symbol sheets of the\n"
                     "game's own symbols, ready for brainspin-qbk build) from a quiz written for another program:\n";
  // Two spaces before a name and at least two after it: with a widest name of 7 letters each
  // description starts after 11 columns, and first is padded to the same width.
  const std::string indent(widest + 4, ' ');
  for (const QuizFormat* format : tool) {
    std::string first = "  " + std::string(format->toolName);
    first.resize(indent.size(), ' ');
    help += Wrapped(std::string(format->reads) + " " + std::string(format->skips), 100, first, indent);
  }
  help += Wrapped(
      "The categories are those " + CategoryOrders(tool) +
          "; a set takes the first six. --category puts SOURCE NAME among them, first and named Our Name; the "
          "others are still chosen so. --split keeps every category, six to a set: SETDIR-1, SETDIR-2 ..., titled "
          "\"TITLE 1\", \"TITLE 2\" .... A name longer than a category's 30 characters loses a prefix ending in "
          "\": \" (\"Entertainment: \", \"Science: \"), then is cut after its last whole word that fits (a first word "
          "longer than that after its 29th character, with \"\u2026\"); the import says so. --title names the set "
          "(\"Imported Quiz\" without it). FILE is read as UTF-8 unless --encoding names another, or as UTF-16 when "
          "it starts with UTF-16's byte-order mark. Every question that cannot become a record is listed, in FILE's "
          "order, with its place and "
          "the reason, and the import says how many it kept; no question's text is cut to fit. --force replaces "
          "files already in SETDIR. Exit status 1 when nothing was written. \"brainspin-qbk formats\" lists the "
          "formats.",
      100, "", "");
  return help;
}

namespace {

// How the command line mends a name that does not fit.
std::string Remedy(const ImportError& e) {
  // An error that no option can mend gets an empty text and is printed as it is.
  switch (e.remedy) {
    case ImportError::Remedy::Title:
      return " (choose another with --title)";
    case ImportError::Remedy::CategoryName:
      return " (name it with --category \"" + e.category + "=Shorter Name\")";
    case ImportError::Remedy::None:
      break;
  }
  return {};
}

// Where the sets of an import go: SETDIR itself, or with several SETDIR-1, SETDIR-2 ...
std::string SetDirectory(const std::string& output, size_t set, size_t sets) {
  if (sets == 1) return output;
  // The slash goes so that "quiz/" gives "quiz-1" and not an entry "-1" inside quiz; a lone "/" is
  // kept. set counts from 0, the directories from 1.
  std::string base = output;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "-" + std::to_string(set + 1);
}

}  // namespace

// Works in stages, and each can end it: the command line (status 2), then reading, converting,
// checking the converted sets and the target directories (status 1), and only then writing. The
// skipped questions are reported before the sets' faults are looked at, so the user sees them even
// when the import then stops.
int Import(const Options& o, std::ostream& out, std::ostream& err) {
  TextEncoding encoding = TextEncoding::Utf8;
  const QuizFormat* format = FormatForTool(o.from, o.formats);
  // ParseTextEncoding fills encoding as part of this test; without --encoding it is not called and
  // UTF-8 stays. A null format ends here, so it can be dereferenced below.
  if (o.positional.size() != 1 || o.output.empty() || format == nullptr ||
      (!o.encoding.empty() && !ParseTextEncoding(o.encoding, encoding))) {
    err << ImportHelp(o.formats);
    return 2;
  }
  ImportChoices choices;
  // Only a title that was given replaces the one choices starts with.
  if (!o.title.empty()) choices.title = o.title;
  choices.split = o.split;
  for (const std::string& text : o.categories) {
    std::pair<std::string, std::string> choice;
    if (!ParseCategoryChoice(text, choice)) {
      err << "brainspin-qbk: --category needs \"SOURCE NAME=Our Name\", not \"" << text << "\"\n";
      return 2;
    }
    choices.categories.push_back(choice);
  }
  const std::string& path = o.positional[0];
  std::string error;
  std::string bytes = ReadQuizText(path, error);
  // The text in error tells a failure, not empty bytes.
  if (!error.empty()) {
    // The path is put in front only when the message does not start with it already.
    err << "brainspin-qbk: " << (error.rfind(path, 0) == 0 ? "" : path + ": ") << error << "\n";
    return 1;
  }
  const std::string fileName = fs::path(path).filename().string();
  QuizFileImport imported;
  {
    // The enclosing braces end progress before the report is printed, while imported outlives
    // them. ShownText keeps control characters in a file's name from reaching the terminal raw.
    ProgressLine progress(o.terminal, "brainspin-qbk: reading " + brainspin::ShownText(fileName) + "...");
    // The number of sets comes out of the import, so it gets a function for their directories
    // instead of names. The writing below uses the same SetDirectory, so both agree.
    imported = ImportQuizFile(
        std::move(bytes), fileName, *format, encoding, choices,
        [&o](size_t set, size_t sets) { return SetDirectory(o.output, set, sets); },
        [&progress](double fraction) { progress(fraction); });
  }
  const ImportResult& result = imported.result;
  // An import that kept nothing goes on for now, because the skips printed next tell why. For
  // other failures the single errors, each with its remedy, take the place of the general message.
  if (!imported.error.empty() && !imported.keptNothing) {
    if (result.errors.empty()) err << "brainspin-qbk: " << imported.error << "\n";
    for (const ImportError& e : result.errors) err << "brainspin-qbk: " << e.text << Remedy(e) << "\n";
    return 1;
  }
  for (const QuizSkip& skip : result.skipped) out << skip.place << ": skipped: " << skip.reason << "\n";
  for (const std::string& note : result.notes) out << "note: " << note << "\n";
  if (result.categoriesLeftOut > 0) {
    const size_t n = result.categoriesLeftOut;
    out << "note: " << n << (n == 1 ? " category" : " categories") << " had no place; --split keeps every category,"
        << " in sets of six\n";
  }
  const size_t kept = result.Kept();
  // Kept and skipped together are the questions met: 45 kept and 5 skipped read as 45 of 50.
  out << "kept " << kept << " of " << Counted(kept + result.skipped.size(), "question");
  if (result.sets.size() > 1) out << " in " << result.sets.size() << " sets";
  out << "\n";
  if (imported.keptNothing) {
    err << "brainspin-qbk: " << imported.error << "; nothing was written\n";
    return 1;
  }
  // What is written must build as it stands; nothing is written unless every set does.
  for (const Diagnostic& d : imported.faults) err << "brainspin-qbk: " << FormatDiagnostic(d) << "\n";
  // The faults of every set are printed before giving up, so they can be mended in one go.
  if (!imported.faults.empty()) return 1;
  const std::vector<SourceFiles>& sources = imported.sources;
  for (size_t s = 0; s < result.sets.size(); ++s) {
    // Every directory is asked about before the first is written, so a refusal for the third set
    // does not come after two are already on disk.
    const std::string dir = SetDirectory(o.output, s, result.sets.size());
    if (!MayWrite(dir, {kSetFile, kQuestionsFile, kSheetFile, kSmallSheetFile}, o.force, err)) return 1;
  }
  // Every set has the game's own symbols, drawn once.
  const SymbolSheets sheets = GameSymbolSheets();
  // sources[s] belongs to result.sets[s]. The index and the count are those of the loop above, so
  // SetDirectory gives the directory that was checked.
  for (size_t s = 0; s < result.sets.size(); ++s) {
    const bank::BankContent& set = result.sets[s];
    const std::string dir = SetDirectory(o.output, s, result.sets.size());
    if (!WriteSourceDir(sources[s], dir, err)) return 1;
    // An empty string means success; otherwise it is the message to print.
    if (const std::string failure = WriteSymbolSheets(sheets, dir); !failure.empty()) {
      err << "brainspin-qbk: " << failure << "\n";
      return 1;
    }
    out << "wrote " << dir << ": \"" << set.title << "\", " << Counted(bank::QuestionCount(set), "question");
    // The first category opens the parenthesis that is closed after the loop, as in "(History 50,
    // Science 48, ...)".
    for (size_t c = 0; c < brainspin::kCategoryCount; ++c) {
      out << (c == 0 ? " (" : ", ") << set.categoryNames[c] << " " << set.questions[c].size();
    }
    out << ")\n";
    // unicodeBecause is read only for a set that needs a Unicode bank. This is a note and not an
    // error, so the status stays 0.
    if (result.KindOf(s) == brainspin::BankKind::Unicode) {
      out << "note: " << dir << " builds a Unicode bank (.QBU): the classic bank cannot hold it ("
          << result.unicodeBecause[s] << ")\n";
    }
  }
  return 0;
}

}  // namespace qbk
