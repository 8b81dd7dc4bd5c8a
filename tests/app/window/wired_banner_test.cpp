// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The banner of the wired program: Timer1, the strip on the window's screen, the Banner menu and
// the Banner Text dialog.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/palette.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"

namespace brainspin::testing {
namespace {

constexpr QRect kStrip{32, 221, 300, 20};
constexpr int16_t kYellow = 14;

class FakeBannerDialog final : public BannerDialogPort {
 public:
  std::optional<std::string> answer;
  std::vector<std::string> shown;
  std::optional<std::string> RunBannerDialog(const std::string& text) override {
    shown.push_back(text);
    return answer;
  }
};

struct BannerApp {
  explicit BannerApp(BannerDialogPort* dialog = nullptr)
      : app([dialog] {
          AppOptions options = AppOptions::WithFiles([](QTemporaryDir& dir) {
            WriteGameSet(dir, "BANNERS", BankWithCounts("Banner Set", {1, 1, 1, 1, 1, 1}));
          });
          options.bannerDialog = dialog;
          return options;
        }()) {
    app.window().show();
  }

  QTimer& timer() { return app.parts->bannerTimer; }
  // One timeout of Timer1, through its own signal and connection.
  void Tick() { ASSERT_TRUE(QMetaObject::invokeMethod(&timer(), "timeout", Qt::DirectConnection)); }
  int YellowInStrip() { return CountPixels(app.window().screenSurface().image(), kStrip, PaletteColor(kYellow)); }

  AppFixture app;
};

// The timer starts with the window; a tick writes the set's text into the strip; Off blanks it.
TEST(WiredBanner, TicksDrawTheTextAndOffBlanks) {
  BannerApp t;
  ASSERT_TRUE(t.timer().isActive());
  EXPECT_EQ(t.timer().interval(), 1500);
  EXPECT_EQ(t.YellowInStrip(), 0);

  t.Tick();
  EXPECT_EQ(t.app.state().bannerRendered, 1);
  EXPECT_EQ(t.timer().interval(), 80);
  EXPECT_GT(t.YellowInStrip(), 50);
  const QImage first = Area(t.app.window().screenSurface(), kStrip);
  t.Tick();
  EXPECT_NE(Area(t.app.window().screenSurface(), kStrip), first) << "the text moves";

  t.app.menus().mnuBanner[1]->trigger();
  EXPECT_FALSE(t.timer().isActive());
  EXPECT_EQ(t.YellowInStrip(), 0);
  EXPECT_TRUE(t.app.menus().mnuBanner[1]->isChecked());

  t.app.menus().mnuBanner[0]->trigger();
  EXPECT_TRUE(t.timer().isActive());
  t.Tick();
  EXPECT_GT(t.YellowInStrip(), 50);
}

// A spin stops the banner and starts it again once the spin is over.
TEST(WiredBanner, SpinPausesTheTimer) {
  BannerApp t;
  t.app.menus().mnuMode[0]->trigger();  // Slot Only: every spin settles at once
  bool checked = false;
  t.app.pump.onWait = [&] {
    if (checked) return;
    checked = true;
    EXPECT_FALSE(t.timer().isActive());
  };
  QTest::keyClick(&t.app.window().view(), Qt::Key_B);
  QTest::keyClick(&t.app.window().view(), Qt::Key_Return);
  ASSERT_TRUE(checked);
  EXPECT_EQ(t.app.state().spinReady, 1);
  EXPECT_TRUE(t.timer().isActive());
}

// A banner switched Off stays off through spins, won or lost: no timer, and a blank strip.
TEST(WiredBanner, OffStaysOffAfterASpin) {
  BannerApp t;
  t.app.menus().mnuMode[0]->trigger();  // Slot Only: every spin settles at once
  t.Tick();
  t.app.menus().mnuBanner[1]->trigger();
  ASSERT_FALSE(t.timer().isActive());
  for (int spin = 0; spin < 5; ++spin) {
    QTest::keyClick(&t.app.window().view(), Qt::Key_B);
    QTest::keyClick(&t.app.window().view(), Qt::Key_Return);
    ASSERT_EQ(t.app.state().spinReady, 1);
    EXPECT_FALSE(t.timer().isActive()) << "after spin " << spin;
    EXPECT_EQ(t.YellowInStrip(), 0) << "after spin " << spin;
  }
  EXPECT_EQ(t.app.state().spinCount, 5);
}

// Banner Text stores the trimmed text and 20 spaces in the set's banner file; the next tick
// draws the new text.
TEST(WiredBanner, NewTextIsStoredAndRebuilt) {
  FakeBannerDialog dialog;
  dialog.answer = "  Hello  ";
  BannerApp t(&dialog);
  t.Tick();
  const int oldWidth = t.app.parts->banner->pictureWidth();
  ASSERT_GT(oldWidth, 0);

  ChooseItem(t.app.menus().mnuBannerText);
  ASSERT_EQ(dialog.shown.size(), 1u);
  const std::string stored = "Hello" + std::string(20, ' ');
  EXPECT_EQ(ReadGameFile(t.app.dir, QStringLiteral("BANNERS.BAN")), stored);
  EXPECT_EQ(t.app.state().bannerText, stored);
  EXPECT_EQ(t.app.state().bannerRendered, 0);

  t.Tick();
  EXPECT_EQ(t.app.state().bannerRendered, 1);
  EXPECT_LT(t.app.parts->banner->pictureWidth(), oldWidth) << "\"Hello\" is shorter than the welcome";
  EXPECT_GT(t.YellowInStrip(), 20);
  EXPECT_TRUE(t.app.recorder.messages.empty());

  // Closing the dialog another way changes nothing.
  dialog.answer.reset();
  ChooseItem(t.app.menus().mnuBannerText);
  EXPECT_EQ(dialog.shown.back(), stored);
  EXPECT_EQ(ReadGameFile(t.app.dir, QStringLiteral("BANNERS.BAN")), stored);
}

}  // namespace
}  // namespace brainspin::testing
