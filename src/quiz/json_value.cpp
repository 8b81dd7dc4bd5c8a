// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/json_value.h"

#include "state/files/classic_number.h"
#include "state/files/cp1252.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// Nesting deeper than this is no quiz file; the limit keeps a hostile file from exhausting the stack.
constexpr int kDeepest = 64;
// The tree may take at most ten times the document's size (and a little more for a small one): a
// quiz file is mostly text, where a hostile one of tiny values ("[1,1,1,...]") would make each
// byte of it a value of its own.
constexpr size_t kSpareBytes = 1 << 20;

// Reads a JSON document by recursive descent, with one cursor, at_, that only moves forward.
// Document starts at Value, which looks at the next character and hands over to Object, Array,
// String, Number or Word; Object and Array call Value again one level deeper. Each method returns
// false on a fault after Fail has kept a message, and the callers pass that false straight up, so
// nothing is read after it. When a stream is given, the array it names goes out item by item while
// the rest still becomes a tree. A Parser serves one document, since the cursor, the value budget
// and the message are never reset.
class Parser {
 public:
  // The budget is fixed before reading starts: an empty text still gets 1048576 /
  // sizeof(JsonValue) values, and each further byte of text adds ten bytes to what is divided.
  Parser(std::string_view text, const JsonStream* stream)
      : text_(text), valuesLeft_((10 * text.size() + kSpareBytes) / sizeof(JsonValue)), stream_(stream) {}

  std::optional<JsonValue> Document(std::string& error) {
    // A byte-order mark, which some editors put before UTF-8, is no part of the document.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    JsonValue value;
    bool whole = Value(value, 0);
    if (whole) {
      Blank();
      // Only blanks may follow the outermost value, so "{} x" fails here although the object
      // itself was read. Fail returns false, which makes it the result of the whole expression.
      whole = at_ == text_.size() || Fail(Tr("Json", "text after the end of the document"));
    }
    if (!whole) {
      error = Fill(Tr("Json", "line %1: %2"), {std::to_string(Line()), error_});
      return std::nullopt;
    }
    return value;
  }

 private:
  bool Fail(const std::string& message) {
    // The first message wins. A caller may add its own complaint on the way up, as String does
    // after Hex4 fails, without hiding the more exact one.
    if (error_.empty()) error_ = message;
    return false;
  }
  int Line() const {
    // Counted from the start of the text up to the cursor, which costs a full scan but happens
    // only once, when a document fails. Lines start at 1.
    int line = 1;
    for (size_t i = 0; i < at_ && i < text_.size(); ++i) line += text_[i] == '\n' ? 1 : 0;
    return line;
  }
  void Blank() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  bool Word(std::string_view word) {
    // Only the word's own length is compared. In "[truex]" the "true" is taken and the "x" is left
    // for Array, which reports a missing comma.
    if (text_.substr(at_, word.size()) != word) return Fail(Tr("Json", "an unknown word"));
    at_ += word.size();
    return true;
  }

  bool Value(JsonValue& v, int depth) {
    if (depth > kDeepest) return Fail(Tr("Json", "values nested too deep"));
    if (valuesLeft_ == 0) return Fail(Tr("Json", "more values than a file of its size can hold in memory"));
    // Every value read through here costs one, streamed items included, though they are not kept.
    // The outermost value has depth 0, so depths 0 to 64 are accepted.
    --valuesLeft_;
    Blank();
    if (at_ >= text_.size()) return Fail(Tr("Json", "the document ends early"));
    const char c = text_[at_];
    if (c == '{') return Object(v, depth);
    if (c == '[') return Array(v, depth);
    if (c == '"') {
      v.kind = JsonValue::Kind::String;
      return String(v.text);
    }
    if (c == 't' || c == 'f') {
      v.kind = JsonValue::Kind::Boolean;
      v.boolean = c == 't';
      return Word(c == 't' ? "true" : "false");
    }
    // Nothing is set in `v` for null: callers pass a fresh JsonValue, whose kind is already Null.
    if (c == 'n') return Word("null");
    return Number(v);
  }

  bool Number(JsonValue& v) {
    // Takes the longest run of characters that can occur in a number, in whatever order, and
    // leaves the form to ReadDecimal: "1-2" reaches it as one piece.
    const size_t start = at_;
    while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos) ++at_;
    if (at_ == start) return Fail(Tr("Json", "an unexpected character"));
    v.kind = JsonValue::Kind::Number;
    switch (ReadDecimal(text_.substr(start, at_ - start), v.number)) {
      case DecimalRead::Ok:
        return true;
      case DecimalRead::Malformed:
        return Fail(Tr("Json", "a malformed number"));
      case DecimalRead::TooLarge:
        return Fail(Tr("Json", "a number too large"));
    }
    return false;
  }

  bool Hex4(uint32_t& code) {
    if (at_ + 4 > text_.size()) return Fail(Tr("Json", "a short \\u escape"));
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      code <<= 4;
      if (h >= '0' && h <= '9')
        code |= static_cast<uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        code |= static_cast<uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        code |= static_cast<uint32_t>(h - 'A' + 10);
      else
        return Fail(Tr("Json", "a malformed \\u escape"));
    }
    return true;
  }

  bool String(std::string& out) {
    ++at_;  // the opening quote
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      // Without the cast, a platform with signed char would take the bytes of a multi-byte UTF-8
      // character for negative numbers, below 0x20, and refuse them.
      if (static_cast<unsigned char>(c) < 0x20) return Fail(Tr("Json", "a control character inside a string"));
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last byte leaves the loop and is reported as an unclosed string.
      if (at_ >= text_.size()) break;
      const char e = text_[at_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code < 0xDC00) {
            uint32_t low = 0;
            if (text_.substr(at_, 2) != "\\u") return Fail(Tr("Json", "half of a surrogate pair"));
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail(Tr("Json", "half of a surrogate pair"));
            // Joins the two halves, ten bits from each: D83D and DE00 give 0x10000 + (0x3D << 10)
            // + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return Fail(Tr("Json", "half of a surrogate pair"));
          }
          brainspin::AppendUtf8(out, code);
          break;
        }
        default:
          return Fail(Tr("Json", "an unknown escape in a string"));
      }
    }
    return Fail(Tr("Json", "a string without its closing quote"));
  }

  // An array, its items kept in `v`, or handed to the stream one at a time.
  bool Array(JsonValue& v, int depth, bool streamed = false) {
    v.kind = JsonValue::Kind::Array;
    ++at_;
    Blank();
    // The empty array must be caught before the loop, which expects a value first. For the same
    // reason "[1,]" is refused: after the comma, Value meets "]" and finds no number there.
    if (at_ < text_.size() && text_[at_] == ']') return ++at_, true;
    for (size_t index = 0;; ++index) {
      JsonValue item;
      if (!Value(item, depth + 1)) return false;
      if (streamed) {
        // at_ stands just behind the item here, before any blanks or comma, and that is the end
        // offset the stream receives.
        stream_->item(std::move(item), index, at_);
      } else {
        v.items.push_back(std::move(item));
      }
      Blank();
      if (at_ >= text_.size()) return Fail(Tr("Json", "an array without its closing bracket"));
      const char c = text_[at_++];
      if (c == ']') return true;
      if (c != ',') return Fail(Tr("Json", "a missing comma in an array"));
    }
  }

  bool Object(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::Object;
    ++at_;
    Blank();
    if (at_ < text_.size() && text_[at_] == '}') return ++at_, true;
    for (;;) {
      Blank();
      if (at_ >= text_.size() || text_[at_] != '"') return Fail(Tr("Json", "a member without a quoted name"));
      std::string name;
      if (!String(name)) return false;
      Blank();
      if (at_ >= text_.size() || text_[at_++] != ':') return Fail(Tr("Json", "a missing colon after a member's name"));
      JsonValue member;
      Blank();
      // The Blank above makes this test see the value's first character. Only an array directly in
      // the outermost object is streamed, and streamed_ lets that happen once; a later array of
      // the same name is kept in the tree as usual.
      if (depth == 0 && stream_ != nullptr && !streamed_ && name == stream_->member && at_ < text_.size() &&
          text_[at_] == '[') {
        streamed_ = true;
        if (!Array(member, depth + 1, true)) return false;
      } else if (!Value(member, depth + 1)) {
        return false;
      }
      // Both lists grow together, only after the member was read whole, which keeps names[i] and
      // values[i] paired. Duplicate names are all kept.
      v.names.push_back(std::move(name));
      v.values.push_back(std::move(member));
      Blank();
      if (at_ >= text_.size()) return Fail(Tr("Json", "an object without its closing brace"));
      const char c = text_[at_++];
      if (c == '}') return true;
      if (c != ',') return Fail(Tr("Json", "a missing comma in an object"));
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  size_t valuesLeft_;
  std::string error_;
  const JsonStream* stream_;
  bool streamed_ = false;
};

}  // namespace

// Searches in document order, so the first of several members with the same name is found. The
// pointer leads into `values` and holds only as long as this object lives and its list is
// unchanged.
const JsonValue* JsonValue::Member(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return &values[i];
  }
  return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text, std::string& error, const JsonStream* stream) {
  return Parser(text, stream).Document(error);
}

}  // namespace brainspin::quiz
