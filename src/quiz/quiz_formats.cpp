// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_formats.h"

#include "quiz/gift_reader.h"
#include "quiz/opentdb_reader.h"
#include "quiz/set_source.h"
#include "state/files/ascii.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

QuizReading ReadOpenTdbFile(std::string_view text, const std::string& fileName, QuizSink* sink) {
  return {ReadOpenTdb(text, fileName, sink), std::nullopt};
}

QuizReading ReadGiftFile(std::string_view text, const std::string& fileName, QuizSink* sink) {
  return {ReadGift(text, fileName, sink), std::nullopt};
}

}  // namespace

std::span<const QuizFormat> QuizFormats() {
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
                   "in the [moodle], [plain], [markdown] (emphasis marks removed) and [html] formats (tags removed, a "
                   "line break or the end of a paragraph read as a space, entities decoded).",
          .skips = "Short-answer, numeric, matching, essay, description, multiple-answer and partial-credit questions "
                   "are left out, and so is a question whose text shows a picture or other media.",
          .read = ReadGiftFile,
          .order = CategoryOrder::AsMet,
      },
      {
          .name = TR_NOOP("QuizFormat", "A set's questions"),
          .toolName = "",
          .extensions = {"csv"},
          .offer = TR_NOOP("QuizFormat", "the questions of a set's source"),
          .reads = "The questions.csv of a set's source, one question a row under the header "
                   "category,question,answer,wrong1,wrong2,wrong3; its categories are named Category 1 to Category 6 "
                   "until they are renamed.",
          .skips = "Nothing is left out: a row the set cannot hold stops the import, with its line and the fault.",
          .read = ReadSetQuestions,
          .order = CategoryOrder::Numbered,
      },
  };
  return formats;
}

const QuizFormat* FormatOfFile(std::string_view fileName, std::span<const QuizFormat> formats) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  std::string extension(fileName.substr(dot + 1));
  for (char& c : extension) c = AsciiLower(c);
  for (const QuizFormat& format : formats) {
    for (const std::string_view known : format.extensions) {
      if (known == extension) return &format;
    }
  }
  return nullptr;
}

const QuizFormat* FormatForTool(std::string_view toolName, std::span<const QuizFormat> formats) {
  if (toolName.empty()) return nullptr;
  for (const QuizFormat& format : formats) {
    if (format.toolName == toolName) return &format;
  }
  return nullptr;
}

std::string Alternatives(const std::vector<std::string>& choices) {
  if (choices.empty()) return {};
  std::string list = choices.back();
  for (size_t k = choices.size() - 1; k > 0; --k) {
    //: Two choices joined, "a or b"; the last two of a longer list.
    list = k + 1 == choices.size() ? Fill(Tr("QuizFormat", "%1 or %2"), {choices[k - 1], list})
                                   //: The choices before the last two of a list, "a, b or c".
                                   : Fill(Tr("QuizFormat", "%1, %2"), {choices[k - 1], list});
  }
  return list;
}

std::string ExtensionList(const QuizFormat& format) {
  std::vector<std::string> extensions;
  for (const std::string_view extension : format.extensions) extensions.push_back("." + std::string(extension));
  return "(" + Alternatives(extensions) + ")";
}

}  // namespace brainspin::quiz
