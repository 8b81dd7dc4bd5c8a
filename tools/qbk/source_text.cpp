/*
 * Checks and converts one UTF-8 text for a bank field of limited width, and drops the byte-order
 * mark from a file's start. FieldText tests the characters before the length, and describes the
 * first one it cannot store in a message meant for the set's writer.
 */
#include "source_text.h"

#include <cstdint>
#include <cstdio>

#include "state/cp1252.h"
#include "trivia/bank_content.h"

namespace qbk {
namespace {

// "the character 'X' (U+1234)", or "a byte sequence that is not UTF-8".
std::string DescribeCharacter(std::string_view utf8) {
  // The lead byte gives the sequence's length and the top bits of the code point. For the bytes C5
  // 82 that is length 2 and 5; adding the six low bits of 82 gives 0x142, printed as U+0142.
  const auto lead = static_cast<uint8_t>(utf8.empty() ? 0 : utf8[0]);
  char32_t c = 0;
  size_t length = 0;
  if (lead >= 0xF0 && lead < 0xF8) {
    c = lead & 0x07U;
    length = 4;
  } else if (lead >= 0xE0) {
    c = lead & 0x0FU;
    length = 3;
  } else if (lead >= 0xC0) {
    c = lead & 0x1FU;
    length = 2;
  }
  if (length == 0 || utf8.size() != length) return "a byte sequence that is not UTF-8";
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<uint8_t>(utf8[k]) & 0x3FU);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return "the character '" + std::string(utf8) + "' (" + code + ")";
}

}  // namespace

std::optional<std::string> FieldText(std::string_view utf8, std::string_view what, size_t width, std::string& error) {
  const std::string bad = brainspin::FirstUnencodable(utf8);
  if (!bad.empty()) {
    error = std::string(what) + " holds " + DescribeCharacter(bad) + ", which Windows-1252 cannot hold";
    return std::nullopt;
  }
  for (const char ch : utf8) {
    const auto b = static_cast<uint8_t>(ch);
    // Testing single bytes is enough, as the bytes of a multi-byte UTF-8 character are 0x80 or
    // higher.
    if (b < 0x20 || b == 0x7F) {
      error = std::string(what) + " holds a control character (a line break or a tab); the game shows one line";
      return std::nullopt;
    }
  }
  std::string bytes = brainspin::bank::Unpadded(brainspin::Utf8ToCp1252(utf8));
  // The width is compared after conversion and unpadding, so an accented letter that takes two
  // bytes in UTF-8 counts as one, and trailing spaces do not count.
  if (bytes.size() > width) {
    error = std::string(what) + " is " + std::to_string(bytes.size()) + " characters long; at most " +
            std::to_string(width) + " fit";
    return std::nullopt;
  }
  return bytes;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

}  // namespace qbk
