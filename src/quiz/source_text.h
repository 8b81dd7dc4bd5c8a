// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/files/bank_files.h"
#include "state/files/utf8_text.h"

// The texts of a set's source as a bank of either kind keeps them, and the encodings quiz files
// come in.
namespace brainspin::quiz {

// The texts of a set, each with its limits in the two kinds of bank.
enum class TextField { Title, CategoryName, Question, Answer };

// The most characters the text holds in a bank of `kind`: the classic bank's field width (a byte
// a character in Windows-1252), the Unicode bank's limit.
size_t MostCharacters(TextField field, BankKind kind);

// Why `utf8` cannot be that text in a bank of `kind`, after `what`, which names it ("the question
// is 80 characters long; at most 72 fit", "the answer holds the character 'ż' (U+017C), which
// Windows-1252 cannot hold"); empty when it can. Trailing spaces do not count: a bank drops them.
std::string TextProblem(std::string_view utf8, std::string_view what, TextField field, BankKind kind);

// `utf8` as a bank keeps it: without trailing spaces.
std::string Unpadded(std::string_view utf8);

// The offset of the first byte of `text` that is not part of well-formed UTF-8, or npos.
using brainspin::FirstNonUtf8;

// The text encodings a quiz file may come in; UTF-8 unless the player says otherwise.
enum class TextEncoding { Utf8, Windows1252, Latin1 };
// "utf-8", "windows-1252" (or "cp1252"), "latin-1" (or "iso-8859-1"), any case; false for others.
bool ParseTextEncoding(std::string_view name, TextEncoding& encoding);
// The text as UTF-8; for UTF-8 itself, nullopt with the line of the first byte that is not UTF-8
// in `error` when there is one. A text that starts with UTF-8's byte-order mark and is UTF-8
// throughout is UTF-8, whatever encoding is named: the mark says so.
std::optional<std::string> ToUtf8(std::string_view bytes, TextEncoding encoding, std::string& error);

// A text that starts with a UTF-16 byte-order mark (FF FE little-endian, FE FF big-endian, as
// Windows programs save "Unicode text") as UTF-8, starting with UTF-8's mark; nullopt for any other
// text. A lone surrogate or an odd last byte reads as U+FFFD.
std::optional<std::string> FromUtf16(std::string_view bytes);

// `text` without the characters of `blanks` at either end.
std::string Trimmed(std::string_view text, std::string_view blanks = " \t\r\n");

// A byte-order mark at the start of a UTF-8 file is dropped.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace brainspin::quiz
