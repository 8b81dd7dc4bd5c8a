// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format_list.h"

namespace qbk {

using brainspin::quiz::CategoryOrder;
using brainspin::quiz::QuizFormat;

namespace {

constexpr size_t kHelpWidth = 100;

// Text as HTML shows it literally.
std::string Escaped(std::string_view text) {
  // Each character is looked at once, so the ampersand of an entity added here is not escaped
  // again. Quotes stay as they are, which suits text between tags but not an attribute's value.
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// What a format reads and leaves out, and how its categories are placed: one paragraph.
std::string Description(const QuizFormat& format) {
  // Both lists print this text. It stays plain here because the HTML list escapes the whole of it
  // afterwards.
  return std::string(format.reads) + " " + std::string(format.skips) + " " + std::string(OrderSentence(format.order));
}

}  // namespace

const char* const kFormatsHelp =
    "Usage: brainspin-qbk formats [--html]\n"
    "\n"
    "Lists the quiz formats the game's File > Import Quiz reads, and the name brainspin-qbk import\n"
    "--from gives each one it reads: its file extensions, what it reads and what it leaves out.\n"
    "--html writes the list as the manual shows it.\n";

std::string Wrapped(std::string_view text, size_t width, std::string_view first, std::string_view indent) {
  std::string out;
  std::string line(first);
  bool lineHasWord = false;
  for (size_t i = 0; i < text.size();) {
    const size_t end = std::min(text.find(' ', i), text.size());
    const std::string_view word = text.substr(i, end - i);
    i = end + 1;
    // Two spaces in a row give an empty word; skipping it makes a run of spaces count as one.
    if (word.empty()) continue;
    // The 1 is the space before the word. With width 10 and "  aaa bbb" in the line (9), "cc"
    // would make 12, so it starts the next line. A word longer than the width still goes out
    // whole, since a line without a word is not broken.
    if (lineHasWord && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = indent;
      lineHasWord = false;
    }
    if (lineHasWord) line += ' ';
    line += word;
    lineHasWord = true;
  }
  return out + line + "\n";
}

std::string_view OrderSentence(CategoryOrder order) {
  switch (order) {
    case CategoryOrder::MostQuestionsFirst:
      return "The categories with the most questions that can be kept come first.";
    case CategoryOrder::AsMet:
      return "The categories come in the order the file gives them.";
    case CategoryOrder::Numbered:
      return "The file numbers its six categories itself.";
  }
  return {};
}

// Worded to follow "The categories are those" in import's help. A new order needs a case here and
// in OrderSentence; without one both give an empty text.
std::string_view OrderPhrase(CategoryOrder order) {
  switch (order) {
    case CategoryOrder::MostQuestionsFirst:
      return "with the most questions that can be kept";
    case CategoryOrder::AsMet:
      return "in the order met";
    case CategoryOrder::Numbered:
      return "as the file numbers them";
  }
  return {};
}

std::string FormatListText(std::span<const QuizFormat> formats) {
  std::string out;
  for (const QuizFormat& format : formats) {
    out += std::string(format.name) + " " + brainspin::quiz::ExtensionList(format);
    // An empty toolName means that import has no --from name for the format; it is listed all the
    // same.
    out += format.toolName.empty() ? ": File > Import Quiz reads it, brainspin-qbk import does not\n"
                                   : ": --from " + std::string(format.toolName) + "\n";
    out += Wrapped(Description(format), kHelpWidth, "  ", "  ");
  }
  return out;
}

std::string FormatListHtml(std::span<const QuizFormat> formats) {
  std::string out = "<dl class=\"formats\">\n";
  for (const QuizFormat& format : formats) {
    out += "<dt>" + Escaped(format.name) + " (";
    for (size_t k = 0; k < format.extensions.size(); ++k) {
      // The std::string makes this a string concatenation, since two literals cannot be added.
      // Extensions csv and txt read as ".csv or .txt".
      out += (k == 0 ? "" : " or ") + std::string("<code>.") + Escaped(format.extensions[k]) + "</code>";
    }
    // These literals are HTML already and bypass Escaped, while toolName is plain text and has to
    // go through it.
    out += format.toolName.empty() ? "; File &gt; Import Quiz only"
                                   : "; <code>brainspin-qbk import --from " + Escaped(format.toolName) + "</code>";
    out += ")</dt>\n<dd>" + Escaped(Description(format)) + "</dd>\n";
  }
  return out + "</dl>\n";
}

int Formats(const Options& o, std::ostream& out, std::ostream& err) {
  // The list goes to out and reads no file, so -o or a file name is a wrong command line.
  if (!o.positional.empty() || !o.output.empty()) {
    err << kFormatsHelp;
    return 2;
  }
  out << (o.html ? FormatListHtml(o.formats) : FormatListText(o.formats));
  return 0;
}

}  // namespace qbk
