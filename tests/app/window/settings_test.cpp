// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings file: what it keeps and reads back, what it makes of a damaged file, and a
// start without one, which is the game's first start as it always was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/window/settings_file.h"
#include "app/window/window_place.h"
#include "state/rules/player_settings.h"
#include "support/app_fixture.h"

namespace brainspin::testing {
namespace {

// The index each remembered choice holds in `state`.
std::vector<int> Choices(const GameState& state) {
  std::vector<int> choices;
  for (const RememberedChoice& choice : kRememberedChoices) choices.push_back(choice.get(state));
  return choices;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Every choice the file keeps, and the window's place and states, read back as they were written,
// by a file object of a later run.
TEST(SettingsFile, KeepsEveryChoiceAndTheWindowAcrossRuns) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("config/brainspin/brainspin.conf"));
  GameState chosen;
  for (const RememberedChoice& choice : kRememberedChoices) ASSERT_TRUE(choice.set(chosen, choice.count - 1));
  const WindowPlace place{QRect(120, 80, 900, 700), true, true, false};
  {
    SettingsFile file(path);
    file.WriteChoices(chosen);
    file.WriteWindow(place);
    EXPECT_EQ(file.Sync(), std::nullopt);
  }
  GameState read;
  std::optional<WindowPlace> readPlace;
  QStringList notes;
  SettingsFile(path).Read(read, readPlace, notes);
  EXPECT_TRUE(notes.isEmpty()) << notes.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Choices(read), Choices(chosen));
  EXPECT_EQ(read.frameDelay, kSpeedChoices.back().frameDelay);
  EXPECT_EQ(read.betLabel, kBetChoices.back().caption);
  ASSERT_TRUE(readPlace);
  EXPECT_EQ(readPlace->geometry, place.geometry);
  EXPECT_TRUE(readPlace->positioned);
  EXPECT_TRUE(readPlace->maximized);
  EXPECT_FALSE(readPlace->fullScreen);

  // Where the window's position is not known (Wayland) the size is kept and the position left be.
  {
    SettingsFile file(path);
    file.WriteWindow({QRect(0, 0, 640, 600), false, false, true});
    EXPECT_EQ(file.Sync(), std::nullopt);
  }
  SettingsFile(path).Read(read, readPlace, notes);
  ASSERT_TRUE(readPlace);
  EXPECT_EQ(readPlace->geometry, QRect(120, 80, 640, 600));
  EXPECT_TRUE(readPlace->fullScreen);
}

// What a file holds wrongly is told and ignored: a file that is no settings file at all gives the
// defaults and is kept aside; a value that names no choice keeps that setting's default and lets
// the others through; a window without a whole size opens at the game's own.
TEST(SettingsFile, DamageIsToldAndIgnored) {
  const struct {
    const char* what;
    QByteArray bytes;
    int notes;
    bool aside;
    int speedItem;  // what the file leaves Spin Speed at
    bool placed;
    const char* said = "";  // in the notes
  } cases[] = {
      {"binary junk", QByteArray("\x01\x02\xff\x00 [options\nspinSpeed=3\n", 26), 1, true, kStartSpeedItem, false},
      {"a line that is no setting", "[options]\nspinSpeed=3\nnonsense\n", 1, true, kStartSpeedItem, false},
      {"a choice past its table", "[options]\nspinSpeed=3\ndigitColor=7\n", 1, false, 3, false},
      {"a choice that is no number", "[options]\nspinSpeed=slow\n", 1, false, kStartSpeedItem, false},
      {"a negative choice", "[options]\nspinSpeed=-1\nvolume=2\n", 1, false, kStartSpeedItem, false},
      {"a window without a size", "[options]\nspinSpeed=2\n[window]\nwidth=wide\nheight=600\n", 1, false, 2, false,
       "the window's size is not two whole numbers"},
      {"a window at no place", "[window]\nwidth=700\nheight=600\n", 0, false, kStartSpeedItem, true},
      {"a window past every desktop", "[window]\nx=2147483000\ny=-2147483000\nwidth=2000\nheight=600\n", 0, false,
       kStartSpeedItem, true},
      {"a window too large for any", "[window]\nx=10\ny=10\nwidth=2147483000\nheight=600\n", 1, false, kStartSpeedItem,
       false, "the window's size, 2,147,483,000 by 600 pixels, is out of range"},
      {"a window of no size", "[window]\nx=10\ny=10\nwidth=0\nheight=600\n", 1, false, kStartSpeedItem, false,
       "the window's size, 0 by 600 pixels, is out of range"},
      {"an empty file", "", 0, false, kStartSpeedItem, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brainspin.conf"));
    Write(path, c.bytes);
    GameState state;
    std::optional<WindowPlace> place;
    QStringList notes;
    SettingsFile(path).Read(state, place, notes);
    EXPECT_EQ(notes.size(), c.notes) << notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(notes.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.said)))
        << notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(state.speedItem, c.speedItem);
    EXPECT_EQ(state.digitColor, kStartDigitColor);
    EXPECT_EQ(QFile::exists(path + QStringLiteral(".damaged")), c.aside);
    EXPECT_EQ(QFile::exists(path), !c.aside);
    EXPECT_EQ(place.has_value(), c.placed);
    if (place) {
      EXPECT_FALSE(place->positioned);
    }
  }
}

// Without a settings file the game starts exactly as it always has: the start choices in the
// state and the menus, the same picture, and nothing written until the game ends.
TEST(SettingsFile, TheFirstStartIsTheGamesOwn) {
  QTemporaryDir config;
  AppOptions options;
  options.settingsPath = config.filePath(QStringLiteral("brainspin/brainspin.conf"));
  AppFixture first(options);
  AppFixture without;
  EXPECT_TRUE(first.settingsNotes.isEmpty());
  EXPECT_FALSE(first.place);
  EXPECT_EQ(Choices(first.state()), Choices(GameState{}));
  EXPECT_EQ(first.window().screenSurface().image(), without.window().screenSurface().image());
  EXPECT_FALSE(QFile::exists(options.settingsPath));
  first.window().close();
  EXPECT_TRUE(QFile::exists(options.settingsPath));
}

// A file's choices are the game's from the start: the state, the check marks and the picture, as
// if the player had chosen them in the menus; choosing again keeps the new choice in the file.
TEST(SettingsFile, AStartTakesTheFilesChoices) {
  QTemporaryDir config;
  const QString path = config.filePath(QStringLiteral("brainspin.conf"));
  Write(path, "[options]\ndigitColor=6\nspinSpeed=3\ngameMode=0\nbetAmount=0\nvolume=2\nbanner=1\nsound=1\n");
  AppOptions options;
  options.settingsPath = path;
  AppFixture app(options);
  EXPECT_TRUE(app.settingsNotes.isEmpty());
  const MainMenus& m = app.menus();
  EXPECT_TRUE(m.mnuDigits[6]->isChecked());
  EXPECT_TRUE(m.mnuSpeed[3]->isChecked());
  EXPECT_TRUE(m.mnuMode[0]->isChecked());
  EXPECT_TRUE(m.mnuBet[0]->isChecked());
  EXPECT_TRUE(m.mnuVolume[2]->isChecked());
  EXPECT_TRUE(m.mnuBanner[1]->isChecked());
  EXPECT_TRUE(m.mnuSound[1]->isChecked());
  EXPECT_EQ(app.state().betLabel, "$5");
  EXPECT_EQ(app.state().frameDelay, 60);
  EXPECT_FALSE(app.parts->bannerTimer.isActive());

  // The same as the menus make it after a plain start.
  AppFixture chosen;
  for (QAction* item : {chosen.menus().mnuMode[0], chosen.menus().mnuBet[0], chosen.menus().mnuDigits[6],
                        chosen.menus().mnuBanner[1]}) {
    item->trigger();
  }
  EXPECT_EQ(app.window().screenSurface().image(), chosen.window().screenSurface().image());

  app.menus().mnuSpeed[0]->trigger();
  ASSERT_EQ(app.parts->settings->Sync(), std::nullopt);
  GameState read;
  std::optional<WindowPlace> place;
  QStringList notes;
  SettingsFile(path).Read(read, place, notes);
  EXPECT_EQ(read.speedItem, 0);
  EXPECT_EQ(read.digitColor, 6);
}

// A window opens where it was left while the middle of its top edge is on a screen, no larger than
// that screen; otherwise it is centred.
TEST(WindowPlace, OpensWhereItWasWhileOnAScreen) {
  const QList<QRect> screens{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1024)};
  const QSize least(564, 546);
  const struct {
    QRect saved;
    std::optional<QRect> opens;
  } cases[] = {
      {{100, 100, 700, 600}, QRect(100, 100, 700, 600)},
      {{2000, 50, 700, 600}, QRect(2000, 50, 700, 600)},
      {{-300, 200, 700, 600}, QRect(-300, 200, 700, 600)},  // half off the left, its title bar on screen
      {{-700, 200, 700, 600}, std::nullopt},
      {{100, -5, 700, 600}, std::nullopt},
      {{100, 1200, 700, 600}, std::nullopt},
      {{3300, 100, 700, 600}, std::nullopt},  // the screen it was on is gone
      {{10, 10, 3000, 2000}, QRect(10, 10, 1920, 1050)},
      {{10, 10, 300, 200}, QRect(10, 10, 564, 546)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved.x());
    EXPECT_EQ(PlaceOnScreens(c.saved, screens, least), c.opens);
  }
}

}  // namespace
}  // namespace brainspin::testing
