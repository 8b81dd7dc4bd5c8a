#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turning one UTF-8 text of a set's source into the Windows-1252 bytes of a bank field.
namespace qbk {

// The bytes of `utf8` for a field `width` bytes wide, trailing spaces removed; or nullopt with
// `error` saying why it cannot be stored ("the question is 80 characters long; at most 72 fit").
// `what` names the text in the message.
std::optional<std::string> FieldText(std::string_view utf8, std::string_view what, size_t width, std::string& error);

// A byte-order mark at the start of a UTF-8 file is dropped.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace qbk
