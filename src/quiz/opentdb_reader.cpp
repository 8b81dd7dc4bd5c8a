// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/opentdb_reader.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "quiz/json_value.h"
#include "state/files/classic_number.h"
#include "state/files/cp1252.h"
#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// Turns a JSON answer with a "results" list into quiz questions. ReadOpenTdb hands ParseJson a
// callback that receives each result as it is read; the first result with a string type settles
// the text encoding for the rest, and TakeResult decodes the fields and either adds a question or
// skips the result with a reason. The response code and the list's presence can be checked only
// after the whole document is read, so a failure found then has to empty the lists already filled.
// The three decoders work on bytes and leave the result as UTF-8 if the source was.
enum class Encoding { Html, Percent, Base64 };

// Named entities the database uses, with their code points.
constexpr std::pair<std::string_view, uint32_t> kEntities[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},      {"apos", '\''},    {"nbsp", 0xA0},
    {"iexcl", 0xA1},   {"cent", 0xA2},    {"pound", 0xA3},   {"yen", 0xA5},      {"sect", 0xA7},    {"copy", 0xA9},
    {"ordf", 0xAA},    {"laquo", 0xAB},   {"shy", 0xAD},     {"reg", 0xAE},      {"deg", 0xB0},     {"plusmn", 0xB1},
    {"sup2", 0xB2},    {"sup3", 0xB3},    {"micro", 0xB5},   {"para", 0xB6},     {"middot", 0xB7},  {"ordm", 0xBA},
    {"raquo", 0xBB},   {"frac14", 0xBC},  {"frac12", 0xBD},  {"frac34", 0xBE},   {"iquest", 0xBF},  {"Agrave", 0xC0},
    {"Aacute", 0xC1},  {"Acirc", 0xC2},   {"Atilde", 0xC3},  {"Auml", 0xC4},     {"Aring", 0xC5},   {"AElig", 0xC6},
    {"Ccedil", 0xC7},  {"Egrave", 0xC8},  {"Eacute", 0xC9},  {"Ecirc", 0xCA},    {"Euml", 0xCB},    {"Igrave", 0xCC},
    {"Iacute", 0xCD},  {"Icirc", 0xCE},   {"Iuml", 0xCF},    {"ETH", 0xD0},      {"Ntilde", 0xD1},  {"Ograve", 0xD2},
    {"Oacute", 0xD3},  {"Ocirc", 0xD4},   {"Otilde", 0xD5},  {"Ouml", 0xD6},     {"times", 0xD7},   {"Oslash", 0xD8},
    {"Ugrave", 0xD9},  {"Uacute", 0xDA},  {"Ucirc", 0xDB},   {"Uuml", 0xDC},     {"Yacute", 0xDD},  {"THORN", 0xDE},
    {"szlig", 0xDF},   {"agrave", 0xE0},  {"aacute", 0xE1},  {"acirc", 0xE2},    {"atilde", 0xE3},  {"auml", 0xE4},
    {"aring", 0xE5},   {"aelig", 0xE6},   {"ccedil", 0xE7},  {"egrave", 0xE8},   {"eacute", 0xE9},  {"ecirc", 0xEA},
    {"euml", 0xEB},    {"igrave", 0xEC},  {"iacute", 0xED},  {"icirc", 0xEE},    {"iuml", 0xEF},    {"eth", 0xF0},
    {"ntilde", 0xF1},  {"ograve", 0xF2},  {"oacute", 0xF3},  {"ocirc", 0xF4},    {"otilde", 0xF5},  {"ouml", 0xF6},
    {"divide", 0xF7},  {"oslash", 0xF8},  {"ugrave", 0xF9},  {"uacute", 0xFA},   {"ucirc", 0xFB},   {"uuml", 0xFC},
    {"yacute", 0xFD},  {"thorn", 0xFE},   {"yuml", 0xFF},    {"ndash", 0x2013},  {"mdash", 0x2014}, {"lsquo", 0x2018},
    {"rsquo", 0x2019}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"hellip", 0x2026}, {"euro", 0x20AC},  {"alpha", 0x3B1},
    {"beta", 0x3B2},   {"gamma", 0x3B3},  {"delta", 0x3B4},  {"theta", 0x3B8},   {"lambda", 0x3BB}, {"mu", 0x3BC},
    {"pi", 0x3C0},     {"sigma", 0x3C3},  {"phi", 0x3C6},    {"omega", 0x3C9},   {"Delta", 0x394},  {"Sigma", 0x3A3},
    {"Omega", 0x3A9},
};

// Takes the name without its "&" and ";". Numeric forms are decimal or hexadecimal: "#39" and
// "#x27" both give 39, an apostrophe.
std::optional<uint32_t> EntityCode(std::string_view name) {
  if (name.size() >= 2 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    uint64_t code = 0;
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Seven digits are enough for the highest code point, 1114111 in decimal, and keep the sum far
    // from overflowing.
    if (digits.empty() || digits.size() > 7) return std::nullopt;
    for (const char d : digits) {
      int v = -1;
      if (d >= '0' && d <= '9')
        v = d - '0';
      else if (hex && d >= 'a' && d <= 'f')
        v = d - 'a' + 10;
      else if (hex && d >= 'A' && d <= 'F')
        v = d - 'A' + 10;
      if (v < 0) return std::nullopt;
      code = code * (hex ? 16 : 10) + static_cast<uint64_t>(v);
    }
    // Zero, numbers past the last code point and the surrogate range are no characters to write as
    // UTF-8; the caller then leaves the entity's text as it stands.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return static_cast<uint32_t>(code);
  }
  // The comparison minds case, as it must: "Delta" is 0x394 and "delta" 0x3B4.
  for (const auto& [entity, code] : kEntities) {
    if (entity == name) return code;
  }
  return std::nullopt;
}

// The six-bit value of a Base64 character, or -1 for anything else, "=" included; padding is the
// caller's matter.
int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The encoding a result's type is written in; nullopt when its type is no string. The first result
// with one tells the encoding of them all.
std::optional<Encoding> EncodingOf(const JsonValue& r) {
  const JsonValue* type = r.Member("type");
  if (type == nullptr || type->kind != JsonValue::Kind::String) return std::nullopt;
  bool ok = false;
  const std::string decoded = DecodeBase64(type->text, ok);
  // Success in decoding proves nothing by itself: the plain word "multiple" has eight characters,
  // all of the Base64 alphabet, and decodes to other bytes. Only a decoded text that is one of the
  // two known words counts.
  if (ok && (decoded == "multiple" || decoded == "boolean")) return Encoding::Base64;
  // Percent escapes leave these words as they are; a question with a space then tells.
  const JsonValue* question = r.Member("question");
  if (question != nullptr && question->kind == JsonValue::Kind::String &&
      question->text.find(' ') == std::string::npos && question->text.find('%') != std::string::npos) {
    return Encoding::Percent;
  }
  return Encoding::Html;
}

}  // namespace

// One pass from left to right, never looking again at what it wrote: "&amp;lt;" becomes "&lt;",
// not "<". An "&" that opens no known entity is copied like any other character.
std::string DecodeHtmlEntities(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      // An entity is short: look no further for its ";" (a text of many "&" stays linear).
      const size_t semi = text.substr(i + 1, 10).find(';');
      if (semi != std::string_view::npos) {
        if (const auto code = EntityCode(text.substr(i + 1, semi))) {
          brainspin::AppendUtf8(out, *code);
          // `semi` counts from the character after "&", so the entity takes semi + 2 bytes: in
          // "&amp;" it is 3, and 5 bytes are passed.
          i += semi + 2;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

// Only "%" followed by two hex digits is an escape; everything else, "+" included, is copied. One
// broken escape makes the whole text fail, with an empty result.
std::string DecodePercent(std::string_view text, bool& ok) {
  ok = true;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // The length test comes first so that the two digits exist before they are looked at: "%4" at
    // the end of the text fails here. The digit tests also keep std::stoi from throwing below.
    if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2])) {
      ok = false;
      return {};
    }
    // Each escape is one byte, not one character: "%C3%A9" adds the two bytes that together are
    // "é" in UTF-8.
    out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
    i += 2;
  }
  return out;
}

std::string DecodeBase64(std::string_view text, bool& ok) {
  // Stays false until every group of four has been read, so each early return reports a failure.
  // An empty text decodes well, to nothing.
  ok = false;
  if (text.size() % 4 != 0) return {};
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<size_t>(k)];
      // Padding counts only in the last two places of the last group. Anywhere else "=" goes on to
      // Sextet and is refused.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      // A character after padding, as in "TQ=x", is an error.
      if (pad > 0) return {};
      v[k] = Sextet(c);
      if (v[k] < 0) return {};
    }
    // Four characters of six bits make three bytes: "TWFu" gives 19, 22, 5 and 46, together
    // 0x4D616E, which is "Man".
    const uint32_t n = (static_cast<uint32_t>(v[0]) << 18) | (static_cast<uint32_t>(v[1]) << 12) |
                       (static_cast<uint32_t>(v[2]) << 6) | static_cast<uint32_t>(v[3]);
    out += static_cast<char>((n >> 16) & 0xFF);
    // Each "=" takes one byte from the end: "TWE=" gives two bytes, "TQ==" one.
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  ok = true;
  return out;
}

namespace {

// Result `i`, as a question or as one left out with the reason.
void TakeResult(const JsonValue& r, size_t i, Encoding encoding, const std::string& fileName, QuizSource& source) {
  const std::string place = fileName + ": results[" + std::to_string(i) + "]";
  bool readable = true;
  // Decodes one field. A missing, non-string or undecodable one clears `readable`, which no later
  // field sets again, so all fields can be read first and judged once.
  const auto text = [&](const JsonValue* v) -> std::string {
    if (v == nullptr || v->kind != JsonValue::Kind::String) {
      readable = false;
      return {};
    }
    bool ok = true;
    std::string decoded;
    switch (encoding) {
      case Encoding::Html:
        decoded = DecodeHtmlEntities(v->text);
        break;
      case Encoding::Percent:
        decoded = DecodePercent(v->text, ok);
        break;
      case Encoding::Base64:
        decoded = DecodeBase64(v->text, ok);
        break;
    }
    if (!ok) readable = false;
    return decoded;
  };
  QuizItem item;
  // The index in the list, counting skipped results too, so a question keeps its place in the
  // file's order.
  item.at = i;
  item.place = place;
  const std::string type = text(r.Member("type"));
  item.category = text(r.Member("category"));
  item.question = text(r.Member("question"));
  item.answer = text(r.Member("correct_answer"));
  const JsonValue* wrong = r.Member("incorrect_answers");
  if (wrong == nullptr || wrong->kind != JsonValue::Kind::Array) {
    readable = false;
  } else {
    for (const JsonValue& w : wrong->items) item.wrong.push_back(text(&w));
  }
  if (!readable) {
    source.Skip({i, place, Tr("OpenTdb", "a field is missing or cannot be decoded")});
    return;
  }
  // "True" or "False" is the right answer here, and the wrong one follows from trueFalse. The list
  // of wrong answers must still have been present and readable to get this far.
  if (type == "boolean") {
    item.trueFalse = true;
    item.wrong.clear();
  } else if (type != "multiple") {
    source.Skip({i, place, Fill(Tr("OpenTdb", "an unsupported type \"%1\""), {type})});
    return;
  }
  source.Add(std::move(item));
}

}  // namespace

QuizSource ReadOpenTdb(std::string_view json, const std::string& fileName, QuizSink* sink) {
  QuizSource source;
  source.sink = sink;
  // The results are taken one by one as they are read, and the tree of the document never holds
  // them: a large quiz is not held twice.
  std::optional<Encoding> encoding;
  const JsonStream results{"results", [&](JsonValue&& r, size_t i, size_t end) {
                             // Tried again with each result until one has a string type. Those
                             // before it are taken as HTML, which changes no question, since a
                             // result without a string type is skipped.
                             if (!encoding) encoding = EncodingOf(r);
                             TakeResult(r, i, encoding.value_or(Encoding::Html), fileName, source);
                             source.Read(end, json.size());
                           }};
  std::string error;
  const auto document = ParseJson(json, error, &results);
  // Results reached `source` while the document was still being read, so its lists are emptied
  // before the error is set. What went to a sink is not called back by this.
  const auto fail = [&source](std::string why) {
    source.items.clear();
    source.skipped.clear();
    source.error = std::move(why);
    return source;
  };
  if (!document) return fail(Fill(Tr("OpenTdb", "%1: not JSON: %2"), {fileName, error}));
  const JsonValue* code = document->Member("response_code");
  // A missing code, or one that is no number, is let through; the list is then what decides.
  if (code != nullptr && code->kind == JsonValue::Kind::Number && code->number != 0) {
    // The database's codes are small whole numbers; any other number is told as it was written.
    return fail(Fill(Tr("OpenTdb", "%1: the database answered with response code %2 and no questions"),
                     {fileName, GeneralDigits(code->number, 15)}));
  }
  // The streamed array is still a member of the tree, of kind Array but empty, so this test finds
  // it. A list with no results at all passes and gives no questions and no error.
  const JsonValue* list = document->Member("results");
  if (list == nullptr || list->kind != JsonValue::Kind::Array)
    return fail(Fill(Tr("OpenTdb", "%1: no \"results\" list of questions"), {fileName}));
  return source;
}

}  // namespace brainspin::quiz
