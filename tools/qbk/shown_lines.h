// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "state/files/shown_text.h"

namespace qbk {

// What brainspin-qbk prints quotes its input (titles, categories, questions, file names), so it
// goes to the terminal line by line through ShownText: an ESC in a category would otherwise start
// an escape sequence of the terminal, a U+202E turn the rest of its line around.
class ShownLines final : public std::streambuf {
 public:
  explicit ShownLines(std::ostream& target) : target_(target) {}
  ShownLines(const ShownLines&) = delete;
  ShownLines& operator=(const ShownLines&) = delete;
  ~ShownLines() override { sync(); }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) == '\n') {
      target_ << brainspin::ShownText(line_) << '\n';
      line_.clear();
    } else {
      line_ += traits_type::to_char_type(c);
    }
    return c;
  }
  int sync() override {
    if (!line_.empty()) target_ << brainspin::ShownText(line_);
    line_.clear();
    target_.flush();
    return 0;
  }

 private:
  std::ostream& target_;
  std::string line_;
};

}  // namespace qbk
