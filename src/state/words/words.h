// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every text the player reads is a message of the game's translations. Its English words are its
// key, in a context that names where it is shown ("SavedGames"), with %1, %2 ... for what is
// filled in and %n for a count whose plural the language chooses. The rules give their messages
// through Tr; the program sets Qt's translation at start, and until then (in the tests and in the
// tools) every text is its English words. What the player reads is UTF-8.
namespace brainspin {

using Translator = std::string (*)(const char* context, const char* text, const char* disambiguation, int n);

// The translation every later Tr goes through; nullptr for the English words.
void SetTranslator(Translator translator);

// `text` of `context` in the player's language; %n becomes `n` when `n` is not negative, and %Ln
// `n` in the player's way of writing numbers.
// `disambiguation` tells apart two messages of the same words ("Spin" the verb, the noun).
std::string Tr(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

// `text` with %1 to %9 replaced by `args` (%1 by the first), each once and never within what an
// argument brought in; a marker without its argument stays as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace brainspin

// Marks a text of a table as a message of `context`; Tr translates it where it is shown. Named so
// that lupdate, told of the alias, finds it (scripts/translations.sh).
#define TR_NOOP(context, text) text
