#pragma once

#include <memory>

#include "app/app_dialogs.h"
#include "app/help_viewer.h"
#include "app/main_window.h"
#include "app/modal_windows.h"
#include "app/placeholder_display.h"
#include "app/placeholder_ports.h"
#include "app/program_info.h"
#include "engine/reel_animator.h"
#include "engine/system_random.h"
#include "platform/qt_event_pump.h"
#include "platform/steady_clock.h"
#include "state/game.h"
#include "state/game_directory.h"

namespace brainspin {

// Replacements a test may give for the pieces that would block or take real time.
struct PartsOverrides {
  MessagePort* messages = nullptr;
  AppDialogs* dialogs = nullptr;
  Clock* clock = nullptr;
  EventPump* pump = nullptr;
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
  SystemRandom random;
  MessageBoxPort messageBox;
  PlaceholderSound sound;
  PlaceholderRound round;
  PlaceholderBanner banner;
  PlaceholderReels reels{game.state};
  ModalWindows modalWindows{nullptr, info, directory};
  std::unique_ptr<BrainSpn> window;
  std::unique_ptr<PlaceholderDisplay> display;
  std::unique_ptr<PlaceholderSpinCanvas> canvas;
  std::unique_ptr<ReelAnimator> animator;
  std::unique_ptr<HelpViewer> help;
};

}  // namespace brainspin
