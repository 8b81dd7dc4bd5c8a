// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small JSON reader for the quiz files qbk imports: the whole document as a tree of values.
namespace brainspin::quiz {

struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // a string's UTF-8
  std::vector<JsonValue> items;
  // An object's members in document order: names[i] names values[i].
  std::vector<std::string> names;
  std::vector<JsonValue> values;

  // The member `name` of an object, or null when there is none (or this is no object).
  const JsonValue* Member(std::string_view name) const;
};

// The document, or nullopt with `error` naming the line and the fault.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& error);

}  // namespace brainspin::quiz
