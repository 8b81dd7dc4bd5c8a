/*
 * Connects the game to its ports, window, display, animator and help viewer. The order of
 * construction follows the dependencies: the window comes before the display that uses its
 * surface, and the canvas before the animator that draws on it.
 */
#include "app/program_parts.h"

#include <QCoreApplication>

#include "app/program_icon.h"

namespace brainspin {

ProgramParts::ProgramParts(ProgramInfo programInfo, GameDirectory gameDirectory, PartsOverrides overrides)
    : info(std::move(programInfo)), directory(std::move(gameDirectory)) {
  Ports& ports = game.ports;
  // An override replaces the built-in part; a null one leaves the default.
  ports.messages = overrides.messages != nullptr ? overrides.messages : &messageBox;
  ports.sounds = &sound;
  ports.round = &round;
  ports.banner = &banner;
  ports.reels = &reels;
  ports.random = &random;
  ports.clock = overrides.clock != nullptr ? overrides.clock : &clock;
  ports.pump = overrides.pump != nullptr ? overrides.pump : &pump;

  AppDialogs& dialogs = overrides.dialogs != nullptr ? *overrides.dialogs : modalWindows;
  window = std::make_unique<BrainSpn>(game, dialogs, PlaceholderHooks(game));
  window->setWindowIcon(ProgramIcon());
  // These two exist before the window does, so they get their parent here.
  modalWindows.SetParent(window.get());
  messageBox.SetParent(window.get());
  ports.menus = window.get();

  BrainSpn* w = window.get();
  display = std::make_unique<PlaceholderDisplay>(w->screenSurface(), [w] { w->RepaintMachine(); });
  window->SetDisplay(display.get());
  ports.display = display.get();
  canvas = std::make_unique<PlaceholderSpinCanvas>([w] { w->PresentNow(); });
  animator = std::make_unique<ReelAnimator>(game, *canvas);
  ports.animation = animator.get();

  // Uses the messages port chosen above, so an override also receives the help viewer's messages.
  help = std::make_unique<HelpViewer>(info.helpFile, *ports.messages);
  window->SetOnClosed([this] {
    pump.SetClosing();
    help->Close();
    // Ends the program's event loop once the handler that is running (perhaps a spin) unwinds.
    QCoreApplication::quit();
  });
}

ProgramParts::~ProgramParts() {
  // The help viewer's filter goes first; the window outlives everything that points at it.
  help.reset();
  // Clears the game's pointers to the window, display and animator before the members are
  // destroyed.
  game.ports = Ports{};
}

}  // namespace brainspin
