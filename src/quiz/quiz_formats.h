// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/quiz_import.h"
#include "state/words/words.h"
#include "trivia/bank_content.h"

// The formats a quiz file comes in, one row each. The game's File > Import Quiz (which format a
// file is, the file chooser's filters, the message for a file of no known kind), brainspin-qbk
// import --from and its help, the fuzz target of the readers and the manual's list all read the
// rows, so a new format is a row here and its reader.
namespace brainspin::quiz {

// What a reader makes of a quiz file's text (UTF-8): its questions, which AssembleSet makes into
// sets; or, for a format that is itself a set's source, the set as it stands in `set` (its title
// then comes from the player's choices). `source.error` says why the file as a whole cannot be read.
struct QuizReading {
  QuizSource source;
  std::optional<bank::BankContent> set;
};

// `fileName` names the file in the places of questions and in errors ("quiz.gift:12"). A reader may
// hand each question to `sink` as it reads it (and tell it how far it is), rather than list them
// in the reading's source; what it lists there is taken as well.
using QuizReader = QuizReading (*)(std::string_view text, const std::string& fileName, QuizSink* sink);

struct QuizFormat {
  // name and offer are messages of "QuizFormat", shown translated in the game.
  std::string_view name;      // "Open Trivia Database": the file chooser's filter and the lists of formats
  std::string_view toolName;  // brainspin-qbk import --from TOOLNAME; empty when the tool does not import it
  std::vector<std::string_view> extensions;  // lower case, without the dot, the usual one first
  std::string_view offer;                    // how the game's message offers it: "an Open Trivia Database file"
  std::string_view reads;                    // what it reads, one or more sentences for the help and the manual
  std::string_view skips;                    // what it leaves out (listed with the reason at each import), likewise
  QuizReader read = nullptr;
  CategoryOrder order = CategoryOrder::AsMet;
  // For a format that shares an extension with another row: whether a file's text is of this
  // format. Of the rows of one extension, all but one have it; that one takes the files the
  // others do not recognise.
  bool (*recognises)(std::string_view text) = nullptr;
};

// Every format the game imports, in the order it offers them.
std::span<const QuizFormat> QuizFormats();

// The format `fileName`'s extension names (compared with ASCII case rules), or null; of the rows
// that share the extension, the one that takes any file of it.
const QuizFormat* FormatOfFile(std::string_view fileName, std::span<const QuizFormat> formats = QuizFormats());

// The format of a file of that name holding `text`: of the rows its extension names, the first
// that recognises the text, else the one that takes any file of it; null for an extension no row
// names.
const QuizFormat* FormatOfText(std::string_view fileName, std::string_view text,
                               std::span<const QuizFormat> formats = QuizFormats());

// The format brainspin-qbk import --from `toolName` reads, or null.
const QuizFormat* FormatForTool(std::string_view toolName, std::span<const QuizFormat> formats = QuizFormats());

// "a, b or c": choices as a sentence offers them, in the player's language.
std::string Alternatives(const std::vector<std::string>& choices);

// "(.gift or .txt)": a format's extensions as a player reads them.
std::string ExtensionList(const QuizFormat& format);

}  // namespace brainspin::quiz
