// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turning one UTF-8 text of a set's source into the Windows-1252 bytes of a bank field.
namespace brainspin::quiz {

// The bytes of `utf8` for a field `width` bytes wide, trailing spaces removed; or nullopt with
// `error` saying why it cannot be stored ("the question is 80 characters long; at most 72 fit").
// `what` names the text in the message.
std::optional<std::string> FieldText(std::string_view utf8, std::string_view what, size_t width, std::string& error);

// The offset of the first byte of `text` that is not part of well-formed UTF-8, or npos.
size_t FirstNonUtf8(std::string_view text);

// The text encodings a quiz file may come in; UTF-8 unless the player says otherwise.
enum class TextEncoding { Utf8, Windows1252, Latin1 };
// "utf-8", "windows-1252" (or "cp1252"), "latin-1" (or "iso-8859-1"), any case; false for others.
bool ParseTextEncoding(std::string_view name, TextEncoding& encoding);
// The text as UTF-8; for UTF-8 itself, nullopt with the line of the first byte that is not UTF-8
// in `error` when there is one.
std::optional<std::string> ToUtf8(std::string_view bytes, TextEncoding encoding, std::string& error);

// `text` without the characters of `blanks` at either end.
std::string Trimmed(std::string_view text, std::string_view blanks = " \t\r\n");

// A byte-order mark at the start of a UTF-8 file is dropped.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace brainspin::quiz
