// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Texts as quiz programs write them (Moodle's HTML and Markdown), made into the plain text a
// player reads.
namespace brainspin::quiz {

// Runs of blanks (spaces, tabs, line breaks) as one space, none at either end.
std::string Squeezed(std::string_view text);

// An HTML text as it reads: tags gone (a line break or the end of a block is a space), entities
// decoded, comments, script and style left out, a CDATA section's text as it stands. False when
// it shows a picture or other media.
bool HtmlToText(const std::string& html, std::string& text);

// The name a category's path ends in, as Moodle writes paths in GIFT and XML alike:
// "$course$/top/Geography/Rivers" is "Rivers", and "//" stands for a "/" of the name
// ("$course$/top/Rock//Pop" is "Rock/Pop"). Empty when the path ends in a "/".
std::string LastCategoryPart(std::string_view path);

// Markdown's emphasis marks (*, **, _, __, and ***) taken out where they open or close a word;
// inside a word ("snake_case", "2*3") and in runs of four or more (a blank "____") they stay.
std::string WithoutEmphasis(const std::string& text);

// Whether `text` starts with `word` (lower case ASCII) in any letter case.
bool StartsWithNoCase(std::string_view text, std::string_view word);

}  // namespace brainspin::quiz
