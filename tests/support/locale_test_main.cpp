// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test without Qt. The tests run in the locale the environment names, as the
// game does (Qt sets the C library's locale from the environment when it starts). When
// BRAINSPIN_TEST_LOCALE names a locale, the run must be in it: a machine without that locale
// fails the run rather than quietly testing in C.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* set = std::setlocale(LC_ALL, "");
  const char* wanted = std::getenv("BRAINSPIN_TEST_LOCALE");
  if (wanted != nullptr && *wanted != '\0') {
    // Every category: LC_ALL may name one the machine lacks while LANG names one it has.
    for (const int category : {LC_CTYPE, LC_NUMERIC, LC_COLLATE, LC_MESSAGES}) {
      const char* now = set == nullptr ? nullptr : std::setlocale(category, nullptr);
      if (now == nullptr || std::string(now) != wanted) {
        std::fprintf(stderr,
                     "The tests are to run in the locale %s, which this machine does not have (it is in %s); "
                     "scripts/install-deps.sh makes it.\n",
                     wanted, now == nullptr ? "the C locale" : now);
        return 1;
      }
    }
  }
  return RUN_ALL_TESTS();
}
