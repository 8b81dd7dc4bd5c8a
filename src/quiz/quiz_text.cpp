// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_text.h"

#include "quiz/opentdb_reader.h"
#include "state/files/ascii.h"

namespace brainspin::quiz {
namespace {

// Tags whose end is a break in the text a reader sees.
bool BreaksText(std::string_view name) {
  for (const char* tag : {"br", "p", "div", "li", "ul", "ol", "tr", "td", "th", "table", "blockquote", "hr", "h1", "h2",
                          "h3", "h4", "h5", "h6", "pre"}) {
    if (name == tag) return true;
  }
  return false;
}

// Tags that show something other than text.
bool IsMedia(std::string_view name) {
  for (const char* tag : {"img", "video", "audio", "object", "embed", "iframe", "svg", "canvas", "picture", "math"}) {
    if (name == tag) return true;
  }
  return false;
}

// The end of the text counts as an edge, so a mark there can close a word.
bool IsWordEdge(const std::string& s, size_t i) { return i >= s.size() || !IsAsciiAlnum(s[i]); }

}  // namespace

std::string Squeezed(std::string_view s) {
  std::string out;
  for (const char c : s) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank) {
      // A space is added only after text, so leading blanks vanish and at most one is left at the
      // end for the last step to remove.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    // Only text is lowered, so an upper case letter in word would never match.
    if (AsciiLower(text[i]) != word[i]) return false;
  }
  return true;
}

bool HtmlToText(const std::string& html, std::string& text) {
  std::string out;
  for (size_t i = 0; i < html.size();) {
    // A "<" before a space, a digit or the end is plain text, as in "a < b" or "<3".
    const bool tagStart = html[i] == '<' && i + 1 < html.size() &&
                          (IsAsciiAlpha(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!');
    if (!tagStart) {
      out += html[i++];
      continue;
    }
    // A comment may hold ">" (Word's conditional comments hold whole XML documents), so it ends
    // only at "-->"; a CDATA section's text is read as it stands.
    if (html.compare(i, 4, "<!--") == 0) {
      const size_t end = html.find("-->", i + 4);
      i = end == std::string::npos ? html.size() : end + 3;
      continue;
    }
    if (html.compare(i, 9, "<![CDATA[") == 0) {
      const size_t end = html.find("]]>", i + 9);
      const size_t stop = end == std::string::npos ? html.size() : end;
      // Each "&" is escaped because the decoding at the end runs over this text too: "&lt;" goes
      // in as "&amp;lt;" and comes out as "&lt;" again.
      for (size_t k = i + 9; k < stop; ++k) out += html[k] == '&' ? std::string("&amp;") : std::string(1, html[k]);
      i = end == std::string::npos ? html.size() : end + 3;
      continue;
    }
    const size_t close = html.find('>', i);
    if (close == std::string::npos) {
      // A tag that is never closed is kept as text, with all that follows it.
      out += html.substr(i);
      break;
    }
    const bool closing = html[i + 1] == '/';
    size_t n = i + 1 + (closing ? 1 : 0);
    // The name stops at the first character that is no letter or digit: "<h1 class=x>" gives "h1",
    // and "<!DOCTYPE html>" gives an empty name, so it leaves nothing behind.
    std::string name;
    while (n < close && IsAsciiAlnum(html[n])) name += AsciiLower(html[n++]);
    // Returns before text is assigned, so the caller's string keeps its old value. Media inside a
    // comment or a CDATA section is passed over above and does not count.
    if (IsMedia(name)) return false;
    i = close + 1;
    if ((name == "script" || name == "style") && !closing) {
      // Everything up to the end tag (in any case, as the start tag) is no part of the text.
      size_t end = html.find("</", i);
      while (end != std::string::npos && !StartsWithNoCase(std::string_view(html).substr(end + 2), name)) {
        end = html.find("</", end + 2);
      }
      // Without an end tag the rest of the input is dropped as part of the script or style.
      const size_t endClose = end == std::string::npos ? end : html.find('>', end);
      i = endClose == std::string::npos ? html.size() : endClose + 1;
      continue;
    }
    // Both the start and the end tag add a space, and runs are not joined here: "<p>a</p><p>b</p>"
    // gives " a  b ".
    if (BreaksText(name)) out += ' ';
  }
  // Decoded only after the tags are gone, so "&lt;b&gt;" becomes the visible text "<b>" and is not
  // removed as a tag.
  text = DecodeHtmlEntities(out);
  return true;
}

std::string LastCategoryPart(std::string_view path) {
  std::string part;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '/') {
      part += path[i];
    } else if (i + 1 < path.size() && path[i + 1] == '/') {
      // Slashes pair from the left: in "a///b" the first two add a "/" to the name, then the third
      // starts a new part, which gives "b".
      part += '/';
      ++i;
    } else {
      part.clear();
    }
  }
  return Squeezed(part);
}

std::string WithoutEmphasis(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c != '*' && c != '_') {
      out += s[i++];
      continue;
    }
    size_t end = i;
    while (end < s.size() && s[end] == c) ++end;
    // In "**bold**" the first run has an edge before it only and the last an edge after it only,
    // so both go. In "2 * 3" both sides are edges and in "2*3" neither is, so the mark stays.
    const bool before = i == 0 || IsWordEdge(s, i - 1);
    const bool after = IsWordEdge(s, end);
    const bool opens = before && !after;
    const bool closes = !before && after;
    if (end - i > 3 || !(opens || closes)) out.append(s, i, end - i);
    i = end;
  }
  return out;
}

}  // namespace brainspin::quiz
