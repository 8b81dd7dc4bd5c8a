// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound gate and closing of the wired program.
#include <gtest/gtest.h>

#include <QTest>

#include "engine/spin_cycle.h"
#include "support/app_fixture.h"
#include "support/bank_bytes.h"
#include "support/game_files.h"

namespace brainspin::testing {
namespace {

// A bet's coin sound plays only while the window is not minimised and Sound is On.
TEST(WiredSound, GateFollowsTheWindowAndTheMenu) {
  const struct {
    bool minimised;
    int soundItem;
    bool plays;
  } cases[] = {{false, 0, true}, {true, 0, false}, {false, 1, false}, {true, 1, false}};
  for (const auto& c : cases) {
    AppFixture app;
    app.menus().mnuSound[static_cast<size_t>(c.soundItem)]->trigger();
    if (c.minimised) {
      app.window().showMinimized();
      ASSERT_TRUE(app.window().isMinimized());
    } else {
      app.window().show();
    }
    PlaceBet(app.game());
    EXPECT_EQ(app.state().wager, 1.0f);
    EXPECT_EQ(app.sounds.played.size(), c.plays ? 1u : 0u) << c.minimised << " " << c.soundItem;
  }
}

// A set's own sound that cannot be played is reported once, naming the file and why, when the set
// is loaded; its row then sounds the game's own sound. A sound one goes on being the set's own.
TEST(WiredSound, UnusableSetSoundIsReportedAtLoad) {
  AppFixture app(AppOptions::WithFiles([](QTemporaryDir& dir) {
    WriteGameSet(dir, "SOUNDSE", BankWithCounts("Sounds", {1, 0, 0, 0, 0, 0}));
    QFile::copy(QStringLiteral(BRAINSPIN_TEST_GAME_DIR "/BRNSPINA.WAV"), dir.filePath(QStringLiteral("SOUNDSEA.WAV")));
    WriteGameFile(dir, QStringLiteral("SOUNDSEC.WAV"), std::string("RIFF\x04\x00\x00\x00WAVE", 12));
    WriteGameFile(dir, QStringLiteral("SOUNDSEE.WAV"), "not a sound at all");
  }));
  const GameState& s = app.state();
  ASSERT_EQ(s.setStem, "SOUNDSE");
  ASSERT_EQ(app.recorder.messages.size(), 1u);
  const std::string& message = app.recorder.messages[0];
  EXPECT_EQ(message.rfind("Sound Not Usable|", 0), 0u) << message;
  EXPECT_NE(message.find("SOUNDSEC.WAV: no format chunk"), std::string::npos) << message;
  EXPECT_NE(message.find("SOUNDSEE.WAV: not a RIFF WAVE image"), std::string::npos) << message;
  EXPECT_EQ(message.find("SOUNDSEA.WAV"), std::string::npos) << message;
  EXPECT_EQ(s.soundName[1], "SOUNDSEA");
  EXPECT_EQ(s.soundName[3], "BRNSPINC");
  EXPECT_EQ(s.soundName[5], "BRNSPINE");
}

// Closing the window in the middle of the reel loop, or while a question waits, ends the spin
// without settling it; the program's parts are then taken down cleanly.
TEST(WiredClose, ClosingMidSpinOrMidQuestion) {
  const struct {
    const char* when;
    bool midSpin;
  } cases[] = {{"mid-spin", true}, {"mid-question", false}};
  for (const auto& c : cases) {
    AppFixture app(AppOptions::WithFiles([](QTemporaryDir& dir) { CopyBundledFiles(dir); }));
    BrainSpn& w = app.window();
    GameState& s = app.state();
    w.show();
    if (c.midSpin) {
      app.pump.onWait = [&] {
        if (app.pump.waits == 5) w.close();
      };
    } else {
      // Rest on wild, wild and a category symbol, so the spin ends with a question open.
      const auto wild = std::find(s.reelStrip.begin(), s.reelStrip.end(), 0) - s.reelStrip.begin();
      const auto third = std::find(s.categoryStrip.begin(), s.categoryStrip.end(), 1) - s.categoryStrip.begin();
      ASSERT_LT(third, kStopCount);
      app.pump.onWait = [&s, wild, third] {
        s.reelStops = {static_cast<int16_t>(wild), static_cast<int16_t>(wild), static_cast<int16_t>(third)};
      };
    }
    QTest::keyClick(&w.view(), Qt::Key_B);
    QTest::keyClick(&w.view(), Qt::Key_Return);
    if (!c.midSpin) {
      ASSERT_TRUE(app.parts->questionPanel->isVisible()) << c.when;
      w.close();
    }
    EXPECT_TRUE(w.closed()) << c.when;
    EXPECT_FALSE(app.parts->bannerTimer.isActive()) << c.when;
    EXPECT_EQ(s.spinReady, 0) << c.when;
    EXPECT_EQ(s.credits, 499.0f) << c.when;
    EXPECT_EQ(s.wager, 1.0f) << c.when << ": nothing settled";
    EXPECT_LE(app.pump.waitsAfterClose, 1) << c.when;
    // Events still pending for the window (its hiding, the quit request) run before the parts go.
    QCoreApplication::processEvents();
    app.parts.reset();
    EXPECT_TRUE(app.recorder.messages.empty()) << c.when;
  }
}

}  // namespace
}  // namespace brainspin::testing
