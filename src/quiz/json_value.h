// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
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

// A document's long list read one item at a time: each item of the array that the top-level
// object's member `member` holds (its first such member) goes to `item` as soon as it is read,
// with its index and the offset where it ends, and is not kept; that member's array stays empty
// in the tree. A quiz of many questions is then never held whole as a tree.
struct JsonStream {
  std::string_view member;
  std::function<void(JsonValue&& item, size_t index, size_t end)> item;
};

// The document, or nullopt with `error` naming the line and the fault. With `stream`, the items it
// names have gone to it as they were read, also when a fault later in the document makes it
// nullopt.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& error, const JsonStream* stream = nullptr);

}  // namespace brainspin::quiz
