// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/words/words.h"

#include <vector>

namespace brainspin {
namespace {

// Holds the one translator that Tr calls, and supplies the English words with their count when
// none is set. Fill is separate and puts arguments into text that has already been translated.
Translator g_translator = nullptr;

}  // namespace

void SetTranslator(Translator translator) { g_translator = translator; }

std::string Tr(const char* context, const char* text, const char* disambiguation, int n) {
  if (g_translator != nullptr) return g_translator(context, text, disambiguation, n);
  std::string english(text);
  if (n < 0) return english;
  const std::string count = std::to_string(n);
  for (const std::string_view marker : {"%Ln", "%n"}) {
    // The search resumes after the digits just inserted, so each marker is replaced once: "%n of
    // %n" with 12 becomes "12 of 12".
    for (size_t at = english.find(marker); at != std::string::npos; at = english.find(marker, at + count.size())) {
      english.replace(at, marker.size(), count);
    }
  }
  return english;
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> given(args);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto k = static_cast<size_t>(text[i + 1] - '1');
      // Arguments are appended to the output and never scanned again, so "%1 of %2" with "%2" and
      // "5" gives "%2 of 5".
      if (k < given.size()) {
        out += given[k];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace brainspin
