// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/import_quiz.h"

#include <array>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/window/quiz_file_filters.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_formats.h"
#include "quiz/set_source.h"
#include "quiz/source_text.h"
#include "render/symbol_sheets.h"
#include "state/files/bank_files.h"
#include "state/files/set_file_names.h"
#include "state/files/sound_files.h"
#include "state/words/words.h"
#include "trivia/bank_content.h"
#include "trivia/set_history.h"

namespace brainspin {
namespace {

constexpr const char* kTitle = TR_NOOP("ImportQuiz", "Import Quiz");

// Every stem a set's files could have is another set's: a million of them, out of reach unless
// something is wrong with the folder.
std::string NoFreeStem() {
  return Tr("ImportQuiz",
            "Every name the set's files could have is taken by the files of another set, so it cannot be saved.");
}

constexpr size_t kSkipsInMessage = 5;

// The message for a file none of whose questions can be kept: how many it has, and why the first.
std::string NothingKept(const std::string& name, const quiz::ImportResult& result) {
  std::string text =
      Fill(Tr("ImportQuiz", "None of the questions of %1 can be played, so nothing was imported."), {name});
  for (size_t i = 0; i < result.skipped.size() && i < kSkipsInMessage; ++i) {
    text += "\n" + result.skipped[i].place + ": " + result.skipped[i].reason;
  }
  if (result.skipped.size() > kSkipsInMessage) {
    const int more = static_cast<int>(result.skipped.size() - kSkipsInMessage);
    //: After the first five questions left out, how many more there are.
    text += "\n" + Tr("ImportQuiz", "(and %Ln more)", nullptr, more);
  }
  return text;
}

// The message for a file whose name is of no format the game reads: every format, as offered.
std::string NoKnownFormat(const std::string& name, std::span<const quiz::QuizFormat> formats) {
  std::vector<std::string> offers;
  for (const quiz::QuizFormat& format : formats) {
    //: A kind of quiz file the game offers, "an Open Trivia Database file (.json)".
    offers.push_back(Fill(Tr("ImportQuiz", "%1 %2"),
                          {Tr("QuizFormat", std::string(format.offer).c_str()), quiz::ExtensionList(format)}));
  }
  //: %2 lists the kinds of quiz file, "an Open Trivia Database file (.json), a Moodle GIFT export (.gift or
  //: .txt) or the questions of a set's source (.csv)".
  return Fill(Tr("ImportQuiz", "%1 is not a quiz the game can read. Choose %2."), {name, quiz::Alternatives(offers)});
}

// Whether `stem` names files of a set already: any of a bank of either kind, its sheets, sounds, saved games,
// banner or record, which would otherwise become the new set's. Only what an import cut short
// left behind is free to use again: the game's own sheets, nothing else of the stem beside them.
bool StemTaken(const GameDirectory& directory, const std::string& stem, const SheetFiles& sheets) {
  namespace names = set_file_names;
  std::vector<std::string> files = {names::Named(stem, names::kSavedGames), names::Named(stem, names::kBanner)};
  for (const BankFileKind& bank : kBankFileKinds) {
    files.push_back(names::Named(stem, bank.extension));
    files.push_back(SetRecordFileName(names::Named(stem, bank.extension)));
  }
  for (const char letter : sound_files::kRowLetters) {
    files.push_back(sound_files::RowSound(stem, letter) + sound_files::kExtension);
  }
  for (const std::string& name : files) {
    if (directory.Exists(name)) return true;
  }
  for (const auto& [suffix, bytes] :
       {std::pair{names::kSheet, &sheets.large}, std::pair{names::kSmallSheet, &sheets.small}}) {
    const std::optional<std::string> sheet = directory.Find(names::Named(stem, suffix));
    if (sheet && ReadFileBytes(*sheet, bytes->size() + 1) != *bytes) return true;
  }
  return false;
}

// Why a set named `title` and `categories` is kept out of the classic bank by a name: the first
// that does not fit there, as the bank's compiler finds it; empty when every name fits.
std::string NamesUnicodeBecause(const std::string& title, const std::array<std::string, kCategoryCount>& categories) {
  std::string why = quiz::TextProblem(title, Tr("QuizText", "the title"), quiz::TextField::Title, BankKind::Classic);
  for (size_t c = 0; c < categories.size() && why.empty(); ++c) {
    why = quiz::TextProblem(categories[c], Fill(Tr("QuizText", "the name of category %1"), {std::to_string(c + 1)}),
                            quiz::TextField::CategoryName, BankKind::Classic);
  }
  return why;
}

// Why the questions of `set` keep it out of the classic bank whatever it is named, empty when they
// fit there; `importBecause` is what the import said of it as it came, named as the quiz named it.
std::string QuestionsUnicodeBecause(bank::BankContent& set, const std::string& importBecause) {
  if (importBecause.empty() || NamesUnicodeBecause(set.title, set.categoryNames).empty()) return importBecause;
  // A name of the quiz's own took it to the Unicode bank first: the questions are compiled
  // without names to tell whether they would too.
  std::string title;
  std::array<std::string, kCategoryCount> categories;
  std::swap(title, set.title);
  std::swap(categories, set.categoryNames);
  const quiz::CompileResult compiled = quiz::CompileSource(quiz::WriteSource(set), "");
  std::swap(title, set.title);
  std::swap(categories, set.categoryNames);
  if (compiled.kind == BankKind::Classic) return {};
  return compiled.whyUnicode ? compiled.whyUnicode->message : importBecause;
}

// What reading a quiz gave: the import, or why the file could not be read.
struct QuizRead {
  std::string error;
  bool utf8 = true;
  quiz::QuizFileImport imported;
  std::string questionsUnicodeBecause;  // of its first set
};

// Reads and imports the quiz at `path` (a file that is not UTF-8 read as Windows-1252, the other
// encoding quizzes come in) in the format of `formats` its name and text are of, telling `report`
// how far it is. Runs on a thread of its own.
QuizRead ReadQuiz(const std::string& path, std::span<const quiz::QuizFormat> formats,
                  const quiz::ImportChoices& choices, const ReportProgress& report) {
  QuizRead read;
  std::string bytes = quiz::ReadQuizText(path, read.error);
  if (!read.error.empty()) return read;
  read.utf8 = quiz::FirstNonUtf8(bytes) == std::string::npos;
  const std::string name = std::filesystem::path(path).filename().string();
  // Formats that share an extension (GIFT and Aiken, a spreadsheet and a set's questions) are told
  // apart by what the file holds; the words that tell them are ASCII in either encoding.
  const quiz::QuizFormat& format = *quiz::FormatOfText(name, bytes, formats);
  read.imported = quiz::ImportQuizFile(
      std::move(bytes), name, format, read.utf8 ? quiz::TextEncoding::Utf8 : quiz::TextEncoding::Windows1252, choices,
      [](size_t, size_t) { return std::string(); }, report);
  quiz::ImportResult& result = read.imported.result;
  if (!result.sets.empty() && !result.unicodeBecause.empty()) {
    read.questionsUnicodeBecause = QuestionsUnicodeBecause(result.sets.front(), result.unicodeBecause.front());
  }
  return read;
}

}  // namespace

ImportedSet ImportQuiz(AppDialogs& dialogs, MessagePort& messages, const GameDirectory& directory,
                       std::span<const quiz::QuizFormat> formats) {
  const std::optional<std::string> path = dialogs.ChooseQuizFile(QuizFileFilters(formats).toStdString());
  if (!path) return {};
  const std::string name = std::filesystem::path(*path).filename().string();
  if (quiz::FormatOfFile(name, formats) == nullptr) {
    messages.ShowMessage(Tr("ImportQuiz", kTitle), NoKnownFormat(name, formats));
    return {};
  }
  if (directory.writable().empty()) {
    messages.ShowMessage(Tr("ImportQuiz", kTitle),
                         Tr("ImportQuiz",
                            "The game has no folder of its own to write in (no home directory), so it cannot "
                            "keep an imported set."));
    return {};
  }
  // A large quiz takes seconds to read: the window stays live meanwhile, and shows how far it is.
  quiz::ImportChoices choices;
  //: The title an imported quiz gets until the player names it. A title with letters outside
  //: Windows-1252 (Western European: no ł, ą, ę, Greek or Cyrillic) makes every set imported a
  //: Unicode bank, which only this game reads; keep to those letters where the language allows.
  choices.title = Tr("ImportQuiz", "Imported Quiz");
  QuizRead read;
  if (!dialogs.RunWithProgress(
          Tr("ImportQuiz", kTitle), Fill(Tr("ImportQuiz", "Reading %1…"), {name}),
          [&](const ReportProgress& report) { read = ReadQuiz(*path, formats, choices, report); })) {
    return {};
  }
  if (!read.error.empty()) {
    messages.ShowMessage(Tr("ImportQuiz", kTitle), Fill(Tr("ImportQuiz", "%1."), {read.error}));
    return {};
  }
  quiz::QuizFileImport& imported = read.imported;
  const bool utf8 = read.utf8;
  if (imported.keptNothing) {
    messages.ShowMessage(Tr("ImportQuiz", kTitle), NothingKept(name, imported.result));
    return {};
  }
  if (!imported.error.empty() || imported.result.sets.empty() || !imported.faults.empty()) {
    messages.ShowMessage(
        Tr("ImportQuiz", kTitle),
        Fill(Tr("ImportQuiz", "%1 cannot be imported: %2."),
             {name, imported.error.empty() ? quiz::FormatDiagnostic(imported.faults.front()) : imported.error}));
    return {};
  }

  const bank::BankContent& set = imported.result.sets.front();
  ImportPreview preview;
  preview.fileName = name;
  preview.title = set.title;
  for (size_t c = 0; c < kCategoryCount; ++c) {
    preview.categories[c] = set.categoryNames[c];
    preview.counts[c] = set.questions[c].size();
  }
  preview.kept = imported.result.Kept();
  // Each line made once, and what it was made of given back as it goes.
  preview.skipped.reserve(imported.result.skipped.size());
  for (quiz::QuizSkip& skip : imported.result.skipped) {
    preview.skipped.push_back(skip.place + ": " + skip.reason);
    // Swapped out, not assigned: an empty string assigned keeps the memory it replaces.
    std::string().swap(skip.place);
    std::string().swap(skip.reason);
  }
  std::vector<quiz::QuizSkip>().swap(imported.result.skipped);
  preview.notes = imported.result.notes;
  if (!utf8) {
    preview.notes.insert(preview.notes.begin(),
                         Tr("ImportQuiz", "The file is not UTF-8: it was read as Windows-1252."));
  }
  const SheetFiles sheets = DefaultSheetFiles();
  const auto taken = [&directory, &sheets](const std::string& stem) { return StemTaken(directory, stem, sheets); };
  // The file names follow the title, as the player edits it in the window too, and the kind of
  // bank every name: a title in Greek makes a Unicode bank of a set the classic bank held.
  const std::string writable = directory.writable();
  preview.destinationFor = [taken, writable, questions = read.questionsUnicodeBecause](
                               const std::string& title, const std::array<std::string, kCategoryCount>& categories) {
    SetDestination destination;
    const std::string plain = quiz::StemForTitle(title, [](const std::string&) { return false; });
    const std::string stem = quiz::StemForTitle(title, taken);
    if (stem.empty()) {
      destination.where = NoFreeStem();
      return destination;
    }
    if (stem != plain) {
      destination.clash =
          Fill(Tr("ImportQuiz", "%1 is taken by the files of another set, so this one is %2."), {plain, stem});
    }
    std::string why = NamesUnicodeBecause(title, categories);
    if (why.empty()) why = questions;
    const BankKind kind = why.empty() ? BankKind::Classic : BankKind::Unicode;
    destination.where = Fill(Tr("ImportQuiz", "The set is saved as %1 in %2."), {stem + BankExtension(kind), writable});
    if (kind == BankKind::Unicode) {
      //: %1 is what of the set the classic bank cannot hold, with its place in the file: "quiz.json:
      //: results[3]: the question is 96 characters long; at most 72 fit".
      destination.kind = Fill(Tr("ImportQuiz",
                                 "The classic question bank cannot hold this set (%1), so it is saved "
                                 "as a Unicode bank, which holds long texts, every alphabet and two to "
                                 "six answers a question."),
                              {why});
    }
    return destination;
  };
  preview.destination = preview.destinationFor(preview.title, preview.categories);

  // Import writes the set once its names fit; a name that does not is said, and the window opens again.
  quiz::NamedBank bank;
  while (bank.bytes.empty()) {
    if (!dialogs.ConfirmImport(preview)) return {};
    std::string fault;
    bank = quiz::BankWithNames(set, preview.title, preview.categories, fault);
    if (bank.bytes.empty()) {
      messages.ShowMessage(Tr("ImportQuiz", kTitle),
                           Fill(Tr("ImportQuiz", "The set cannot be saved with these names: %1."), {fault}));
    }
  }
  const std::string stem = quiz::StemForTitle(preview.title, taken);
  if (stem.empty()) {
    messages.ShowMessage(Tr("ImportQuiz", kTitle), NoFreeStem());
    return {};
  }
  // The names the player gave may take the set to the other kind (a title in Greek, say).
  const std::string bankName = stem + BankExtension(bank.kind);
  // The bank last: a set is listed once its bank is there, and a failed write takes back the rest.
  std::vector<std::string> written;
  for (const auto& [file, content] :
       {std::pair{stem + set_file_names::kSheet, sheets.large},
        std::pair{stem + set_file_names::kSmallSheet, sheets.small}, std::pair{bankName, bank.bytes}}) {
    if (const std::string failure = directory.WriteFile(file, content); !failure.empty()) {
      std::error_code ignored;
      for (const std::string& done : written) std::filesystem::remove(JoinPath(directory.writable(), done), ignored);
      messages.ShowMessage(Tr("ImportQuiz", kTitle),
                           Fill(Tr("ImportQuiz", "The set could not be saved: %1."), {failure}));
      return {};
    }
    written.push_back(file);
  }
  ImportedSet done;
  done.bank = bankName;
  done.title = preview.title;
  done.play = dialogs.AskToPlay(preview.title);
  return done;
}

}  // namespace brainspin
