// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/banner_scroller.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/recorder.h"
#include "support/temp_dir.h"
#include "trivia/banner_text.h"

namespace brainspin::testing {
namespace {

using Log = std::vector<std::string>;

// A canvas whose text is 10 pixels a character; notes every call.
class FakeCanvas final : public BannerCanvas {
 public:
  struct Copy {
    int stripX, pictureX, width;
    bool operator==(const Copy&) const = default;
  };
  void ResizePicture(int width) override { log.push_back("resize " + std::to_string(width)); }
  void TileGrey(int x) override { tiles.push_back(x); }
  int TextWidth(const std::string& text) override { return 10 * static_cast<int>(text.size()); }
  void DrawText(int x, int y, const std::string& text, int16_t color) override {
    log.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(color) + " " + text);
  }
  void CopyToStrip(int stripX, int pictureX, int width) override { copies.push_back({stripX, pictureX, width}); }
  void BlankStrip(int x) override { blanks.push_back(x); }
  void PresentStrip() override { log.push_back("present"); }
  void Clear() {
    log.clear();
    tiles.clear();
    copies.clear();
    blanks.clear();
  }
  Log log;
  std::vector<int> tiles;
  std::vector<Copy> copies;
  std::vector<int> blanks;
};

class FakeTimer final : public BannerTimer {
 public:
  void Enable() override { log.push_back("timer on"); }
  void Disable() override { log.push_back("timer off"); }
  void SetInterval(int ms) override { log.push_back("interval " + std::to_string(ms)); }
  Log log;
};

class FakeDialog final : public BannerDialogPort {
 public:
  std::optional<std::string> RunBannerDialog(const std::string& text) override {
    shown.push_back(text);
    return answer;
  }
  std::optional<std::string> answer;
  std::vector<std::string> shown;
};

class BannerTest : public ::testing::Test {
 protected:
  BannerTest() {
    scroller_ = std::make_unique<BannerScroller>(t.game, canvas, timer, dialog, GameDirectory(dir_));
    t.s.setStem = "TESTSET";
  }

  // A text whose picture is `width` pixels wide (10 a character plus 250 for the gap).
  static std::string TextFor(int width) { return std::string(static_cast<size_t>((width - 250) / 10), 'x'); }
  void Render(int width) {
    t.s.bannerText = TextFor(width);
    t.s.bannerRendered = 0;
    scroller_->BannerTick();
    canvas.Clear();
    timer.log.clear();
  }
  std::string File(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }

  TestGame t;
  FakeCanvas canvas;
  FakeTimer timer;
  FakeDialog dialog;
  testing::TempDir temp_{"banner"};
  std::string dir_ = temp_.path();
  std::unique_ptr<BannerScroller> scroller_;
};

// Every tick fills the 300-pixel strip exactly, left to right, from columns inside the picture.
void ExpectWholeStrip(const std::vector<FakeCanvas::Copy>& copies, int width) {
  int x = kStripX;
  for (const auto& c : copies) {
    EXPECT_EQ(c.stripX, x);
    EXPECT_GE(c.pictureX, 0);
    EXPECT_GT(c.width, 0);
    EXPECT_LE(c.pictureX + c.width, width);
    x += c.width;
  }
  EXPECT_EQ(x, kStripX + kStripWidth);
}

// The first tick rebuilds the picture: text width plus 25 spaces, grey tiles every 10 pixels up
// to and including the width, the shadow at (13, 3) in black, the text at (12, 2) in yellow; the
// interval becomes 80 ms.
TEST_F(BannerTest, FirstTickRebuildsThePicture) {
  t.s.bannerText = "Welcome!";
  scroller_->BannerTick();
  EXPECT_EQ(t.s.bannerRendered, 1);
  EXPECT_EQ(scroller_->pictureWidth(), 80 + 250);
  const Log head(canvas.log.begin(), canvas.log.begin() + 3);
  EXPECT_EQ(head, (Log{"resize 330", "text 13,3 0 Welcome!", "text 12,2 14 Welcome!"}));
  std::vector<int> tiles;
  for (int x = 0; x <= 330; x += 10) tiles.push_back(x);
  EXPECT_EQ(canvas.tiles, tiles);
  EXPECT_EQ(timer.log, (Log{"interval 80"}));
  // The next tick only scrolls.
  canvas.Clear();
  timer.log.clear();
  scroller_->BannerTick();
  EXPECT_EQ(canvas.log, (Log{"present"}));
  EXPECT_TRUE(timer.log.empty());
}

// Each tick moves 10 pixels; one piece while the picture reaches past the strip, else its end
// and then its start; the position wraps at the width, also from beyond it after a rebuild.
TEST_F(BannerTest, ScrollsInOneOrTwoPieces) {
  using Copy = FakeCanvas::Copy;
  struct Case {
    int width;
    int16_t before;
    int16_t after;
    std::vector<Copy> copies;
  };
  const Case cases[] = {
      {500, 190, 200, {{32, 200, 300}}},
      {500, 200, 210, {{32, 210, 290}, {322, 0, 10}}},
      {500, 480, 490, {{32, 490, 10}, {42, 0, 290}}},
      {500, 490, 0, {{32, 0, 300}}},  // reaching the width exactly
      {500, 495, 5, {{32, 5, 300}}},
      {400, 1000, 210, {{32, 210, 190}, {222, 0, 110}}},  // a narrower picture: modulo its width
      {400, -35, 375, {{32, 375, 25}, {57, 0, 275}}},
      {32760, 32755, 5, {{32, 5, 300}}},                 // near the 16-bit limit without overflow
      {250, 100, 110, {{32, 110, 140}, {172, 0, 160}}},  // an empty text: the band repeats
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " at " + std::to_string(c.before));
    Render(c.width);
    ASSERT_EQ(scroller_->pictureWidth(), c.width);
    t.s.bannerScrollX = c.before;
    scroller_->BannerTick();
    EXPECT_EQ(t.s.bannerScrollX, c.after);
    EXPECT_EQ(canvas.copies, c.copies);
    ExpectWholeStrip(canvas.copies, c.width);
    EXPECT_EQ(canvas.log, (Log{"present"}));
  }
}

// A picture narrower than the strip repeats until the strip is full.
TEST_F(BannerTest, NarrowPictureFillsTheStrip) {
  Render(250);
  for (const int16_t pos : {int16_t{0}, int16_t{1}, int16_t{120}, int16_t{249}}) {
    SCOPED_TRACE(pos);
    canvas.Clear();
    t.s.bannerScrollX = pos;
    scroller_->BannerTick();
    ExpectWholeStrip(canvas.copies, 250);
  }
}

// "Off" stops the timer and blanks x 30 to 339 at once; "On" resumes from the same position without
// a rebuild. A new set (bannerRendered 0) rebuilds at the next tick and keeps the position.
TEST_F(BannerTest, OffOnAndNewSet) {
  Render(500);
  t.s.bannerScrollX = 120;
  scroller_->SetBannerOnOff(1);
  EXPECT_FALSE(t.s.bannerOn);
  EXPECT_EQ(timer.log, (Log{"timer off"}));
  std::vector<int> blanks;
  for (int i = 0; i <= 30; ++i) blanks.push_back(30 + 10 * i);
  EXPECT_EQ(canvas.blanks, blanks);
  EXPECT_EQ(canvas.log, (Log{"present"}));
  EXPECT_EQ(t.s.bannerScrollX, 120);

  canvas.Clear();
  timer.log.clear();
  scroller_->SetBannerOnOff(0);
  EXPECT_TRUE(t.s.bannerOn);
  EXPECT_EQ(timer.log, (Log{"timer on"}));
  scroller_->BannerTick();
  EXPECT_EQ(canvas.log, (Log{"present"}));  // no rebuild
  EXPECT_EQ(t.s.bannerScrollX, 130);

  canvas.Clear();
  t.s.bannerText = TextFor(600);
  t.s.bannerRendered = 0;
  scroller_->BannerTick();
  EXPECT_EQ(canvas.log.front(), "resize 600");
  EXPECT_EQ(t.s.bannerScrollX, 140);

  canvas.Clear();
  timer.log.clear();
  scroller_->SetBannerOnOff(2);
  EXPECT_TRUE(canvas.log.empty());
  EXPECT_TRUE(timer.log.empty());
}

// At start-up the timer runs when the banner is on; otherwise it only gets its 80 ms interval.
TEST_F(BannerTest, StartUp) {
  scroller_->StartBanner();
  t.s.bannerOn = false;
  scroller_->StartBanner();
  EXPECT_EQ(timer.log, (Log{"timer on", "interval 80"}));
}

// A picture never built is built at the first tick even when the flag already reads 1.
TEST_F(BannerTest, FirstTickAlwaysHasAPicture) {
  t.s.bannerText = "Hi";
  t.s.bannerRendered = 1;
  scroller_->BannerTick();
  EXPECT_EQ(scroller_->pictureWidth(), 20 + 250);
  EXPECT_EQ(canvas.log.front(), "resize 270");
}

// Line breaks are drawn as single spaces.
TEST(BannerLine, LineBreaksBecomeSpaces) {
  EXPECT_EQ(BannerLine("a\r\nb\nc\rd\r"), "a b c d ");
  EXPECT_EQ(BannerLine(""), "");
}

// A text whose picture would pass 32767 pixels is drawn shortened to the longest start that fits,
// and the player is told; the text itself is kept.
TEST_F(BannerTest, TooLongTextIsShortened) {
  t.s.bannerText = std::string(4000, 'y');
  scroller_->BannerTick();
  EXPECT_EQ(scroller_->pictureWidth(), 3251 * 10 + 250);
  EXPECT_EQ(canvas.log.at(1), "text 13,3 0 " + std::string(3251, 'y'));
  ASSERT_EQ(t.recorder.messages.size(), 1u);
  EXPECT_EQ(t.recorder.messages[0],
            "Banner Text|The banner text is too long to scroll in full. Only its first 3251 "
            "characters are shown.");
  EXPECT_EQ(t.s.bannerText.size(), 4000u);
  scroller_->BannerTick();  // told once per rebuild
  EXPECT_EQ(t.recorder.messages.size(), 1u);
}

// A banner file of megabytes is read only up to a bound far above what a player writes, and drawn
// shortened with the same message; the game does not stop to measure the rest.
TEST_F(BannerTest, HugeBannerFileIsReadOnlyAsFarAsItCanShow) {
  Write("TESTSET.BAN", std::string(6 << 20, 'z'));
  t.s.bannerText = BuildBannerText(t.s, GameDirectory(dir_));
  EXPECT_EQ(t.s.bannerText, std::string(kMostBannerFileBytes, 'z'));
  scroller_->BannerTick();
  EXPECT_EQ(scroller_->pictureWidth(), 3251 * 10 + 250);
  ASSERT_EQ(t.recorder.messages.size(), 1u);
  EXPECT_NE(t.recorder.messages[0].find("Only its first 3251 characters are shown."), std::string::npos);
}

// OK stores the trimmed text and 20 spaces, in the banner file exactly, and rebuilds; a shorter
// text leaves a shorter file; the file is found in any letter case.
TEST_F(BannerTest, OkStoresTheText) {
  struct Case {
    const char* existing;  // file name already there, or nullptr
    std::string entered;
    std::string stored;
  };
  const Case cases[] = {
      {nullptr, "  Hello  ", "Hello" + std::string(20, ' ')},  // 25 bytes
      {"TESTSET.BAN", "Hi", "Hi" + std::string(20, ' ')},
      // Written in UTF-8, kept in the classic set's Windows-1252; "?" for what the code page lacks.
      {"testset.ban", " Caf\xC3\xA9 \xE4\xB8\xAD\r\nline two ", "Caf\xE9 ?\r\nline two" + std::string(20, ' ')},
      {"TESTSET.BAN", "", std::string(20, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directory(dir_);
    const std::string name = c.existing ? c.existing : "TESTSET.BAN";
    if (c.existing) Write(name, std::string(100, 'L'));
    t.s.bannerText = "old text";
    t.s.bannerRendered = 1;
    dialog.answer = c.entered;
    scroller_->EditBannerText();
    EXPECT_EQ(dialog.shown.back(), "old text");
    EXPECT_EQ(t.s.bannerDialogText, c.stored);
    EXPECT_EQ(t.s.bannerText, c.stored);
    EXPECT_EQ(File(name), c.stored);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(t.s.bannerRendered, 0);
    EXPECT_TRUE(t.recorder.messages.empty());
  }
}

// A long banner file is read whole; OK without an edit writes nothing, so nothing of it is lost,
// not even a byte the code page leaves undefined, which the dialog shows as U+FFFD.
TEST_F(BannerTest, LongFileIsReadWholeAndOkWithoutAnEditKeepsIt) {
  std::string text = "Caf\xE9 \x81\r\n";
  for (int i = 0; text.size() < 43000; ++i) text += "Line " + std::to_string(i) + " of a long banner.\r\n";
  Write("TESTSET.BAN", text);
  t.s.bannerText = BuildBannerText(t.s, GameDirectory(dir_));
  EXPECT_EQ(t.s.bannerText, text);
  t.s.bannerRendered = 1;
  // The dialog's answer when OK is pressed without an edit: what it was shown.
  dialog.answer = "Caf\xC3\xA9 \xEF\xBF\xBD\r\n" + text.substr(8);
  scroller_->EditBannerText();
  EXPECT_EQ(dialog.shown.back(), *dialog.answer);
  EXPECT_EQ(File("TESTSET.BAN"), text);
  EXPECT_EQ(t.s.bannerText, text);
  EXPECT_EQ(t.s.bannerRendered, 1);
}

// Closing the dialog another way than OK changes nothing: text, accepted text, file and picture.
TEST_F(BannerTest, CloseBoxChangesNothing) {
  Write("TESTSET.BAN", "From the file");
  t.s.bannerText = "From the file";
  t.s.bannerDialogText = "Accepted earlier" + std::string(20, ' ');
  t.s.bannerRendered = 1;
  dialog.answer = std::nullopt;
  scroller_->EditBannerText();
  EXPECT_EQ(t.s.bannerText, "From the file");
  EXPECT_EQ(t.s.bannerDialogText, "Accepted earlier" + std::string(20, ' '));
  EXPECT_EQ(File("TESTSET.BAN"), "From the file");
  EXPECT_EQ(t.s.bannerRendered, 1);
}

// A write that fails leaves the old file and the old text, and tells the player.
TEST_F(BannerTest, FailedWriteKeepsTheOldFile) {
  // A name so long that the temporary file beside it cannot be made.
  t.s.setStem = std::string(250, 's');
  const std::string name = t.s.setStem + ".BAN";
  Write(name, "old file");
  t.s.bannerText = "old file";
  t.s.bannerRendered = 1;
  dialog.answer = "new text";
  scroller_->EditBannerText();
  EXPECT_EQ(File(name), "old file");
  EXPECT_EQ(t.s.bannerText, "old file");
  EXPECT_EQ(t.s.bannerDialogText, "");
  EXPECT_EQ(t.s.bannerRendered, 1);
  ASSERT_EQ(t.recorder.messages.size(), 1u);
  EXPECT_EQ(t.recorder.messages[0].rfind("Banner Text|", 0), 0u);
  EXPECT_NE(t.recorder.messages[0].find("The banner text was not changed."), std::string::npos);
}

// A banner file that is a link is written through to banner text only; a link to anything else
// (a picture, a file larger than any banner) is told and left as it is.
TEST_F(BannerTest, LinkIsWrittenThroughOnlyToBannerText) {
  struct Case {
    std::string target;
    bool written;
  };
  const Case cases[] = {
      {"Welcome back", true},
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
      {std::string(kMostBannerFileBytes + 1, 'z'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directory(dir_);
    Write("target", c.target);
    std::filesystem::create_symlink("target", dir_ + "/TESTSET.BAN");
    t.recorder.messages.clear();
    t.s.bannerText = "old";
    dialog.answer = "new";
    scroller_->EditBannerText();
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/TESTSET.BAN"));
    EXPECT_EQ(File("target"), c.written ? "new" + std::string(20, ' ') : c.target);
    EXPECT_EQ(t.s.bannerText, c.written ? "new" + std::string(20, ' ') : "old");
    EXPECT_EQ(t.recorder.messages.size(), c.written ? 0u : 1u);
    if (!c.written && !t.recorder.messages.empty()) {
      EXPECT_NE(t.recorder.messages[0].find("not a banner text"), std::string::npos);
    }
  }
}

// With no set loaded there is no banner file to write; the text still changes.
TEST_F(BannerTest, NoSetWritesNoFile) {
  t.s.setStem.clear();
  dialog.answer = "Hello";
  scroller_->EditBannerText();
  EXPECT_EQ(t.s.bannerText, "Hello" + std::string(20, ' '));
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace
}  // namespace brainspin::testing
