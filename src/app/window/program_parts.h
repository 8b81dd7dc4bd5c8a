// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <memory>

#include "app/dialogs/app_dialogs.h"
#include "app/dialogs/load_save_dialog.h"
#include "app/dialogs/modal_windows.h"
#include "app/dialogs/program_info.h"
#include "app/round/banner_canvas.h"
#include "app/round/banner_dialog.h"
#include "app/round/question_panel.h"
#include "app/window/gamepad_controls.h"
#include "app/window/help_viewer.h"
#include "app/window/main_window.h"
#include "app/window/settings_file.h"
#include "app/window/window_ports.h"
#include "audio/sound_player.h"
#include "engine/reel_animator.h"
#include "engine/system_random.h"
#include "persist/saved_games.h"
#include "platform/gamepads.h"
#include "platform/qt_event_pump.h"
#include "platform/sdl_sound_device.h"
#include "platform/steady_clock.h"
#include "platform/trash.h"
#include "render/graphics.h"
#include "render/machine_renderer.h"
#include "render/reel_strips.h"
#include "render/screen_spin_canvas.h"
#include "state/files/game_directory.h"
#include "state/model/game.h"
#include "trivia/banner_scroller.h"
#include "trivia/question_round.h"
#include "trivia/set_history.h"

namespace brainspin {

// Replacements a test may give for the pieces that would block or take real time.
struct PartsOverrides {
  MessagePort* messages = nullptr;
  AppDialogs* dialogs = nullptr;
  Clock* clock = nullptr;
  EventPump* pump = nullptr;
  BannerDialogPort* bannerDialog = nullptr;
  LoadSavePrompt* loadSavePrompt = nullptr;
  SoundDevice* soundDevice = nullptr;
  Trash* trash = nullptr;
};

// The running program: the game, every port it talks through and the main window, wired together.
// Members are declared in the order they are built and live until the program ends.
class ProgramParts {
 public:
  ProgramParts(ProgramInfo info, GameDirectory directory, PartsOverrides overrides = {});
  ~ProgramParts();

  Game game;
  ProgramInfo info;
  GameDirectory directory;

  SteadyClock clock;
  QtEventPump pump{clock};
  SystemRandom random{TestSeedFromEnvironment()};
  MessageBoxPort messageBox;
  // Where File > Remove Game Set puts a set's files.
  DesktopTrash desktopTrash;
  // A sound played to its end waits through the event pump, which answers assistive technology
  // meanwhile.
  SdlSoundDevice soundDevice{[this] { return game.Closing(); },
                             [this](uint32_t ms) { game.ports.pump->SleepUntil(game.ports.clock->NowMs() + ms); }};
  // Closes the sound output once the game has been quiet a while.
  QTimer soundQuietTimer;
  // Reads the reel stop, reel tick and lamp sounds into memory as it is made.
  SoundPlayer sound;
  // The hidden picture holder, with the green LED strip in use.
  Graphics graphics;
  std::unique_ptr<ReelLoader> reels;
  ModalWindows modalWindows{nullptr, info, directory};
  std::unique_ptr<BrainSpn> window;
  std::unique_ptr<MachineRenderer> renderer;
  std::unique_ptr<ShownDisplay> display;
  std::unique_ptr<ScreenSpinCanvas> canvas;
  std::unique_ptr<ReelAnimator> animator;
  std::unique_ptr<WindowLamp> lamp;
  // A child of the window, made when the first question opens: nothing of it is drawn before.
  QuestionPanel* questionPanel = nullptr;
  std::unique_ptr<QuestionPanelPort> panelOnDemand;
  std::unique_ptr<QuestionRound> round;
  QTimer bannerTimer;
  std::unique_ptr<QtBannerTimer> bannerTimerPort;
  std::unique_ptr<SurfaceBannerCanvas> bannerCanvas;
  std::unique_ptr<BannerDialogRunner> bannerDialogRunner;
  std::unique_ptr<BannerScroller> banner;
  std::unique_ptr<WindowSaveHandlers> saveHandlers;
  std::unique_ptr<SavedGames> saves;
  std::unique_ptr<SetHistory> history;
  std::unique_ptr<QtLoadSavePrompt> loadSavePrompt;
  std::unique_ptr<HelpViewer> help;
  // The player's settings file, when the program keeps one (StartUp does; tests need not).
  std::unique_ptr<SettingsFile> settings;
  // The game controllers, once watched (StartUp watches them; tests need not).
  std::unique_ptr<GamepadControls> gamepadControls;
  std::unique_ptr<Gamepads> gamepads;

  // Game controllers play the game from now on, found in `devices` as they come and go.
  void WatchGamepads(InputDevices devices = {});

  // Reads the player's settings file at `path` into the game, before Load: the game's state, the
  // LED strip and the menus take its choices, and the window's place is given back. From then on
  // the Options chosen and the window's place are kept there. `reset` deletes the file first.
  // Each problem with the file is added to `notes`.
  std::optional<WindowPlace> RememberSettings(const QString& path, bool reset, QStringList& notes);

 private:
  WindowHooks MakeHooks(const PartsOverrides& overrides);
  QuestionPanel& Panel();
  // The choices and the window's place into the settings file, written now.
  void KeepSettings();
  void ChooseNoSet();

  bool gameStarted_ = false;  // a new game has been started, with a set or without one
};

}  // namespace brainspin
