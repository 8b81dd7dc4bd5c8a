// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace brainspin::testing {

// The locales the file tests write and read in: the C library's own, a decimal comma, and
// Turkish letter case (toupper('i') is not 'I' there). scripts/install-deps.sh makes them.
inline constexpr const char* kFileLocales[] = {"C", "de_DE.UTF-8", "tr_TR.UTF-8"};

// Switches every category of the C library's locale to `name` for its lifetime, as Qt does from
// the environment, and the C++ global locale too (which a library may set, and every stream made
// afterwards takes: "1.234" for a thousand in German), then back to the ones before. A machine
// without the locale fails the test that asked for it (a test that quietly stayed in C would prove
// nothing).
class ScopedLocale {
 public:
  explicit ScopedLocale(const std::string& name) : before_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    if (ok_) {
      try {
        std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        ok_ = false;
      }
    }
    EXPECT_TRUE(ok_) << "this machine has no locale " << name << " (scripts/install-deps.sh makes it)";
  }
  ~ScopedLocale() {
    std::locale::global(cppBefore_);
    std::setlocale(LC_ALL, before_.c_str());
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool ok() const { return ok_; }

 private:
  std::string before_;
  std::locale cppBefore_;
  bool ok_ = false;
};

}  // namespace brainspin::testing
