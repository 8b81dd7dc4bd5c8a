// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formats as brainspin-qbk offers them: a format added as a row is taken by import --from,
// described in its help and listed by formats, and the manual the build writes lists the game's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "format_list.h"
#include "qbk_fixture.h"
#include "support/trivial_format.h"

namespace brainspin::testing {
namespace {

namespace fs = std::filesystem;

// A trivial format added as a row imports through the tool, and the import builds.
TEST(QbkFormats, ImportTakesARowOfTheTable) {
  const TempDir temp{"formats"};
  const fs::path dir = temp.path();
  std::ofstream(dir / "pub.triv") << kTrivialQuiz;
  const std::vector<quiz::QuizFormat> formats = FormatsWithTrivial();
  const QbkRun import =
      Qbk({"import", "--from", "trivial", (dir / "pub.triv").string(), "-o", (dir / "set").string()}, formats);
  EXPECT_EQ(import.status, 0) << import.err;
  EXPECT_NE(import.out.find("pub.triv:5: skipped: not six fields\n"), std::string::npos) << import.out;
  EXPECT_NE(import.out.find("kept 4 of 5 questions\n"), std::string::npos) << import.out;
  EXPECT_NE(import.out.find("(Rivers 1, Peaks 3, "), std::string::npos) << import.out;
  EXPECT_EQ(Qbk({"build", (dir / "set").string(), "-o", (dir / "TRIVIAL.QBK").string()}).status, 0);
  // The game's own table has no such format.
  EXPECT_EQ(Qbk({"import", "--from", "trivial", (dir / "pub.triv").string(), "-o", (dir / "x").string()}).status, 2);
}

// The import's help, the formats list and the manual's list name every row, the trivial one too.
TEST(QbkFormats, HelpAndListsNameEveryRow) {
  const std::vector<quiz::QuizFormat> formats = FormatsWithTrivial();
  const std::string help = Qbk({"import", "--help"}, formats).out;
  EXPECT_EQ(help.rfind("Usage: brainspin-qbk import --from opentdb|gift|moodle|aiken|sheet|trivial FILE -o SETDIR", 0),
            0u)
      << help;
  EXPECT_NE(help.find("\n  trivial  One question a line, its fields parted by bars."), std::string::npos) << help;
  // The categories' order, whatever the line breaks.
  std::string flowing = help;
  std::replace(flowing.begin(), flowing.end(), '\n', ' ');
  EXPECT_NE(flowing.find("kept (opentdb) or in the order met (gift, moodle, aiken, sheet, trivial); a set"),
            std::string::npos)
      << help;

  const QbkRun list = Qbk({"formats"}, formats);
  EXPECT_EQ(list.status, 0);
  EXPECT_NE(list.out.find("A set's questions (.csv): File > Import Quiz reads it, brainspin-qbk import does not\n"),
            std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("\nTrivial Lines (.triv or .tl): --from trivial\n  One question a line"), std::string::npos)
      << list.out;
  const std::string html = Qbk({"formats", "--html"}, formats).out;
  EXPECT_NE(html.find("<dt>Trivial Lines (<code>.triv</code> or <code>.tl</code>; <code>brainspin-qbk import --from "
                      "trivial</code>)</dt>\n<dd>One question a line"),
            std::string::npos)
      << html;
  EXPECT_EQ(Qbk({"formats", "extra"}, formats).status, 2);
}

// The manual the build writes carries the list of the game's formats where its marker stood.
TEST(QbkFormats, TheBuiltManualListsTheFormats) {
  const std::string manual = Bytes(std::string(BRAINSPIN_TEST_GAME_DIR) + "/BRAINSPN.html");
  EXPECT_NE(manual.find(qbk::FormatListHtml(quiz::QuizFormats())), std::string::npos);
  EXPECT_EQ(manual.find("<!-- the quiz formats -->"), std::string::npos);
}

// Text is wrapped between words within its width, a word longer than the width on a line of its
// own.
TEST(QbkFormats, Wrapping) {
  EXPECT_EQ(qbk::Wrapped("one two three four", 9, "> ", "  "), "> one two\n  three\n  four\n");
  EXPECT_EQ(qbk::Wrapped("a extraordinarily b", 6, "", ""), "a\nextraordinarily\nb\n");
  EXPECT_EQ(qbk::Wrapped("", 10, "  x", ""), "  x\n");
}

}  // namespace
}  // namespace brainspin::testing
