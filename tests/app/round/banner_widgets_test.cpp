// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>

#include "app/round/banner_canvas.h"
#include "app/round/banner_dialog.h"
#include "platform/palette.h"
#include "support/recorder.h"

namespace brainspin {
namespace {

class NoDialog final : public BannerDialogPort {
 public:
  std::optional<std::string> RunBannerDialog(const std::string&) override { return std::nullopt; }
};

// The screen, the Banner picture and the Grey tile, with a scroller drawing through the real canvas.
struct BannerScreen {
  BannerScreen() {
    screen.FillRect(kBlankPatchX, kBlankPatchY, 10, 20, kPatch);
    screen.TrackChanges();
    t.s.bannerText = "Brainspin & friends: spin the reels, answer the questions!";
  }
  static constexpr QRgb kPatch = 0xFF123456;
  testing::TestGame t;
  Surface screen{564, 527, 0xFF000000};
  Surface picture;
  Surface grey{10, 20, kCabinetGrey};
  // What each present showed: what was drawn on the screen since the one before.
  std::vector<QRegion> presented;
  SurfaceBannerCanvas canvas{screen, picture, grey, [this] { presented.push_back(screen.TakeChanges()); }};
  QTimer bannerTimer;
  QtBannerTimer timer{bannerTimer};
  NoDialog dialog;
  BannerScroller scroller{t.game, canvas, timer, dialog, GameDirectory("/nonexistent")};
};

// A tick draws the picture's columns into the strip at (32, 221), wrapping to its start; the
// picture is grey with yellow text over a black shadow; Off blanks x 30 to 339 with the patch.
TEST(BannerStrip, PixelsOnTheScreen) {
  BannerScreen b;
  EXPECT_FALSE(b.bannerTimer.isActive());
  EXPECT_EQ(b.bannerTimer.interval(), 1500);
  b.scroller.BannerTick();
  EXPECT_EQ(b.bannerTimer.interval(), 80);
  const int w = b.picture.width();
  ASSERT_EQ(w, b.scroller.pictureWidth());
  ASSERT_EQ(b.picture.height(), 20);
  ASSERT_GT(w, 300);
  int yellow = 0, black = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < w; ++x) {
      yellow += b.picture.Pixel(x, y) == PaletteColor(14);
      black += b.picture.Pixel(x, y) == PaletteColor(0);
    }
  }
  EXPECT_GT(yellow, 20);
  EXPECT_GT(black, 5);
  EXPECT_EQ(b.picture.Pixel(w - 5, 10), kCabinetGrey);  // the gap after the text
  EXPECT_EQ(b.picture.Pixel(5, 10), kCabinetGrey);      // before it

  for (const int16_t start : {int16_t{0}, static_cast<int16_t>(w - 150)}) {
    SCOPED_TRACE(start);
    b.t.s.bannerScrollX = start;
    b.scroller.BannerTick();
    const int pos = b.t.s.bannerScrollX;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 300; ++x) {
        ASSERT_EQ(b.screen.Pixel(32 + x, 221 + y), b.picture.Pixel((pos + x) % w, y)) << x << "," << y;
      }
    }
    EXPECT_EQ(b.screen.Pixel(31, 230), 0xFF000000u);  // nothing outside the strip
    EXPECT_EQ(b.screen.Pixel(332, 230), 0xFF000000u);
  }
  EXPECT_EQ(b.presented.back(), QRegion(32, 221, 300, 20));

  b.bannerTimer.start();
  b.scroller.SetBannerOnOff(1);
  EXPECT_FALSE(b.bannerTimer.isActive());
  for (int y = 221; y < 241; ++y) {
    for (int x = 30; x < 340; ++x) ASSERT_EQ(b.screen.Pixel(x, y), BannerScreen::kPatch) << x << "," << y;
  }
  EXPECT_EQ(b.screen.Pixel(29, 230), 0xFF000000u);
  EXPECT_EQ(b.screen.Pixel(340, 230), 0xFF000000u);
  b.scroller.SetBannerOnOff(0);
  EXPECT_TRUE(b.bannerTimer.isActive());
  EXPECT_EQ(b.bannerTimer.interval(), 80);
}

// The dialog's layout: caption, client size, the text box and OK, no Cancel; centred on the screen.
TEST(CustomBanner, Layout) {
  CustomBanner dialog;
  EXPECT_EQ(dialog.windowTitle(), "Change the Banner Text");
  EXPECT_EQ(dialog.size(), QSize(491, 150));
  EXPECT_EQ(dialog.TextEdit()->geometry(), QRect(16, 8, 457, 97));
  EXPECT_EQ(dialog.TextEdit()->font().pixelSize(), 16);  // 12 points at 96 dpi
  EXPECT_EQ(dialog.OkButton()->geometry(), QRect(96, 112, 297, 33));
  EXPECT_EQ(dialog.OkButton()->text(), "&OK");
  EXPECT_TRUE(dialog.OkButton()->font().bold());
  EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);

  const struct {
    QSize screen, dialog;
    QPoint at;
  } cases[] = {
      {{800, 600}, {491, 150}, {154, 225}},
      {{801, 601}, {492, 151}, {154, 225}},
      {{1920, 1080}, {497, 176}, {711, 452}},
      {{400, 100}, {491, 150}, {0, 0}},  // a screen smaller than the dialog keeps its title bar on it
  };
  for (const auto& c : cases) EXPECT_EQ(CentredOnScreen(c.screen, c.dialog), c.at);

  dialog.show();
  const QRect screen = dialog.screen()->geometry();
  EXPECT_EQ(dialog.frameGeometry().topLeft(),
            screen.topLeft() + CentredOnScreen(screen.size(), dialog.frameGeometry().size()));
  dialog.close();
}

// OK hands back the text as it was written (UTF-8, CR LF line breaks); the close box hands back
// nothing.
TEST(CustomBanner, OkAndCloseBox) {
  CustomBanner dialog;
  dialog.SetText("Caf\xC3\xA9\r\nsecond");
  EXPECT_EQ(dialog.TextEdit()->toPlainText(), QString::fromUtf8("Caf\u00E9\nsecond"));
  dialog.TextEdit()->setPlainText(QString::fromUtf8("  Hello \u20AC \u4E2D\nthere  "));
  dialog.show();
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(dialog.entered().has_value());
  EXPECT_EQ(*dialog.entered(), "  Hello \xE2\x82\xAC \xE4\xB8\xAD\r\nthere  ");
  EXPECT_FALSE(dialog.isVisible());

  // Unedited, OK gives back the text as it came, bytes the text box would change included (a lone
  // CR).
  CustomBanner unedited;
  unedited.SetText("lone\rCR byte");
  unedited.show();
  unedited.OkButton()->click();
  ASSERT_TRUE(unedited.entered().has_value());
  EXPECT_EQ(*unedited.entered(), "lone\rCR byte");

  // Return in the text box is a new line; with the keyboard on OK (Tab) it presses OK.
  CustomBanner keys;
  keys.SetText("one");
  keys.show();
  keys.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&keys));
  keys.TextEdit()->setFocus();
  QTest::keyClick(keys.TextEdit(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(keys.TextEdit(), Qt::Key_Return);
  EXPECT_TRUE(keys.isVisible());
  EXPECT_EQ(keys.TextEdit()->toPlainText(), QStringLiteral("one\n"));
  QTest::keyClick(keys.TextEdit(), Qt::Key_Tab);
  ASSERT_TRUE(keys.OkButton()->hasFocus());
  QTest::keyClick(keys.OkButton(), Qt::Key_Return);
  EXPECT_EQ(keys.result(), QDialog::Accepted);
  EXPECT_FALSE(keys.isVisible());

  CustomBanner closed;
  closed.SetText("kept");
  closed.show();
  closed.close();
  EXPECT_EQ(closed.result(), QDialog::Rejected);
  EXPECT_FALSE(closed.entered().has_value());
}

// The runner shows the dialog modally and returns what it gave; run here with OK pressed as soon
// as the dialog's own loop starts.
TEST(CustomBanner, RunnerReturnsTheEnteredText) {
  QWidget window;
  BannerDialogRunner runner(&window);
  // A safety net: any dialog still open after two seconds is closed, so the test cannot hang.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* d = dynamic_cast<CustomBanner*>(top)) d->reject();
    }
  });
  for (const bool pressOk : {true, false}) {
    SCOPED_TRACE(pressOk);
    QTimer::singleShot(0, [pressOk] {
      auto* dialog = dynamic_cast<CustomBanner*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      EXPECT_EQ(dialog->TextEdit()->toPlainText(), "Old");
      if (pressOk) {
        dialog->TextEdit()->setPlainText("New");
        dialog->OkButton()->click();
      } else {
        dialog->close();
      }
    });
    guard.start(2000);
    const auto result = runner.RunBannerDialog("Old");
    guard.stop();
    EXPECT_EQ(result, pressOk ? std::optional<std::string>("New") : std::nullopt);
  }
}

}  // namespace
}  // namespace brainspin
