// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "command_options.h"
#include "quiz/quiz_formats.h"

// The quiz formats as brainspin-qbk lists them: in the help of import, in `brainspin-qbk formats`
// and, with --html, in the manual (the build puts that list into it).
namespace qbk {

// `text` broken into lines of at most `width` columns between words: the first line starts with
// `first`, the others with `indent`. Each line ends in a line feed.
std::string Wrapped(std::string_view text, size_t width, std::string_view first, std::string_view indent);

// How the categories of a format take a set's places, as a sentence of the lists.
std::string_view OrderSentence(brainspin::quiz::CategoryOrder order);

// How the categories of a format take a set's places, as part of a sentence: "in the order met".
std::string_view OrderPhrase(brainspin::quiz::CategoryOrder order);

// Each format: its name, extensions and --from name, what it reads and leaves out, in plain text
// or as the manual's HTML.
std::string FormatListText(std::span<const brainspin::quiz::QuizFormat> formats);
std::string FormatListHtml(std::span<const brainspin::quiz::QuizFormat> formats);

extern const char* const kFormatsHelp;
int Formats(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace qbk
