// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller plays the game: SDL's own virtual controller, pressed as a player presses a
// real one, through the game's SDL controller support and its mapping of the buttons to the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "app/window/gamepad_controls.h"
#include "platform/gamepads.h"
#include "support/round_app.h"
#include "support/virtual_controller.h"

namespace brainspin::testing {
namespace {

// SDL's virtual controller, plugged in and out as the test says. It holds SDL's joystick support
// up while it lives, as a driver would.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    up_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    Plug();
  }
  ~VirtualPad() {
    Unplug();
    if (up_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  bool ready() const { return up_ && joystick_ != nullptr; }

  void Plug() {
    SDL_VirtualJoystickDesc desc = VirtualControllerDesc();
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
  }
  void Unplug() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
  }
  // Held down until the game has read it, then let go until it has read that too. The game reads
  // the controller on a timer of its own, which a busy machine may run late: a press let go of
  // before the game looked would never have happened for it.
  void Tap(SDL_GameControllerButton button) {
    SetButton(button, 1);
    SetButton(button, 0);
  }
  void Stick(int16_t x, int16_t y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, y);
    // SDL updates what an opened joystick reports only when the game reads its events.
    EXPECT_TRUE(QTest::qWaitFor(
        [this, x, y] {
          return SDL_JoystickGetAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX) == x &&
                 SDL_JoystickGetAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY) == y;
        },
        kReadMs))
        << "the game never read the stick";
    QTest::qWait(2 * Gamepads::kPollMs);
  }

 private:
  static constexpr int kReadMs = 10000;
  void SetButton(SDL_GameControllerButton button, Uint8 state) {
    SDL_JoystickSetVirtualButton(joystick_, button, state);
    EXPECT_TRUE(
        QTest::qWaitFor([this, button, state] { return SDL_JoystickGetButton(joystick_, button) == state; }, kReadMs))
        << "the game never read button " << button;
    // What the press does may be a posted event of the game's.
    QTest::qWait(2 * Gamepads::kPollMs);
  }

  bool up_ = false;
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// The game with its controllers watched over device lists of the test's own, which start empty.
struct PadApp : RoundApp {
  PadApp() {
    app.parts->WatchGamepads(InputDevices{nodes.path(), nodes.path()});
    // SDL's virtual controller has no device node: the game is told to look, as a plug-in tells it.
    QFile(nodes.filePath(QStringLiteral("js0"))).open(QIODevice::WriteOnly);
  }
  Gamepads& pads() { return *app.parts->gamepads; }
  bool Connected() {
    return QTest::qWaitFor([this] { return pads().Connected() == 1; }, 10000);
  }
  QTemporaryDir nodes;
  VirtualPad pad;
};

// A whole round with the pad alone: X bets, A spins the win, the D-pad moves to the right answer and
// A chooses it, B presses OK; the machine is then free again with the win paid.
TEST(Gamepad, PlaysARound) {
  PadApp t;
  ASSERT_TRUE(t.pad.ready()) << SDL_GetError();
  ASSERT_TRUE(t.Connected()) << t.pads().problem();
  t.WinOnRow(1);
  const float credits = t.app.state().credits;

  t.pad.Tap(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(t.app.state().wager, 1.0f);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(t.app.state().spinCount, 1);
  ASSERT_TRUE(t.PanelShown());
  // The pad is as locked as the keys while the question waits: X stakes nothing.
  t.pad.Tap(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(t.app.state().wager, 1.0f);

  const int right = t.RowOf("Mars");
  ASSERT_GE(right, 0);
  for (int row = 0; row < right; ++row) t.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(QApplication::focusWidget(), t.panel().AnswerButton(right));
  t.pad.Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(t.panel().OkButton()->isVisible());
  EXPECT_EQ(t.app.state().credits, credits - 1 + 5);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(t.PanelShown());
  EXPECT_TRUE(t.app.state().spinReady);
  EXPECT_TRUE(t.MenusOpen());
}

// The left stick moves between the answers as the D-pad does, once for each push over.
TEST(Gamepad, TheStickMovesBetweenAnswers) {
  PadApp t;
  ASSERT_TRUE(t.pad.ready()) << SDL_GetError();
  ASSERT_TRUE(t.Connected());
  t.WinOnRow(1);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_X);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(t.PanelShown());
  ASSERT_EQ(QApplication::focusWidget(), t.panel().AnswerButton(0));
  t.pad.Stick(0, 30000);
  t.pad.Stick(0, 0);
  EXPECT_EQ(QApplication::focusWidget(), t.panel().AnswerButton(1));
  t.pad.Stick(0, 12000);  // not far enough over
  t.pad.Stick(0, 0);
  EXPECT_EQ(QApplication::focusWidget(), t.panel().AnswerButton(1));
  t.pad.Stick(0, -30000);
  t.pad.Stick(0, 0);
  EXPECT_EQ(QApplication::focusWidget(), t.panel().AnswerButton(0));
}

// Back switches Auto Play, also mid-spin; Start opens the menu bar, where the D-pad moves, A
// chooses, B goes back and Start closes it; in a window A presses its button.
TEST(Gamepad, MenusAndWindows) {
  PadApp t;
  ASSERT_TRUE(t.pad.ready()) << SDL_GetError();
  ASSERT_TRUE(t.Connected());
  t.pad.Tap(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_TRUE(t.app.state().autoSpin);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_FALSE(t.app.state().autoSpin);

  t.pad.Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(QApplication::activePopupWidget(), t.app.menus().fileMenu);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(QApplication::activePopupWidget(), t.app.menus().optionsMenu);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // Options > Bet Amount > $5: along to Options (its first item, Bet Amount, highlighted), into its
  // submenu (its first choice highlighted), and A; then B on a menu goes back a level.
  t.pad.Tap(SDL_CONTROLLER_BUTTON_START);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  ASSERT_EQ(QApplication::activePopupWidget(), t.app.menus().mnuWager);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(QApplication::activePopupWidget(), t.app.menus().optionsMenu);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  ASSERT_EQ(QApplication::activePopupWidget(), t.app.menus().mnuWager);
  t.pad.Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(t.app.state().betItem, 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // A modal window, as the game's are: the window manager keeps the keyboard on it.
  QDialog dialog(&t.app.window());
  dialog.setWindowModality(Qt::ApplicationModal);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  (new QVBoxLayout(&dialog))->addWidget(buttons);
  for (const auto& [button, result] :
       {std::pair{SDL_CONTROLLER_BUTTON_A, QDialog::Accepted}, std::pair{SDL_CONTROLLER_BUTTON_B, QDialog::Rejected}}) {
    dialog.setResult(-1);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The main window the menus were closed on may take the keyboard back a moment later first.
    QTest::qWait(100);
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
    t.pad.Tap(button);
    EXPECT_EQ(dialog.result(), result);
    EXPECT_FALSE(dialog.isVisible());
  }
}

// A controller unplugged is let go; plugged in again, the game finds it as its device appears.
// Without one, nothing polls.
TEST(Gamepad, PlugsInAndOut) {
  PadApp t;
  ASSERT_TRUE(t.pad.ready()) << SDL_GetError();
  ASSERT_TRUE(t.Connected());
  t.pad.Unplug();
  QFile::remove(t.nodes.filePath(QStringLiteral("js0")));
  EXPECT_TRUE(QTest::qWaitFor([&t] { return t.pads().Connected() == 0; }, 10000));
  EXPECT_TRUE(QTest::qWaitFor([&t] { return !t.pads().Polling(); }, Gamepads::kSettleMs + 10000));

  t.pad.Plug();
  QFile(t.nodes.filePath(QStringLiteral("js0"))).open(QIODevice::WriteOnly);
  ASSERT_TRUE(t.Connected());
  t.pad.Tap(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(t.app.state().wager, 1.0f);
}

// Presses made while no window of the game has the keyboard are another program's.
TEST(Gamepad, NothingWhileAnotherProgramHasTheKeyboard) {
  PadApp t;
  ASSERT_TRUE(t.pad.ready()) << SDL_GetError();
  ASSERT_TRUE(t.Connected());
  GamepadControls controls(t.app.window(), [] { return nullptr; });
  QApplication::setActiveWindow(nullptr);
  controls.Press(PadButton::X);
  EXPECT_EQ(t.app.state().wager, 0.0f);
}

// The kernel's device lists as a machine fills them: a keyboard, a mouse and a touchpad are no
// controller; a gamepad's or a joystick's buttons, or a joystick node, are.
TEST(Gamepad, DevicesThatMayBeControllers) {
  const char* keyboard = "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe\n";
  const char* mouse = "1f0000 0 0 0 0\n";
  const char* touchpad = "e520 10000 0 0 0 0\n";
  const char* gamepad = "7cdb000000000000 0 0 0 0\n";
  const char* joystick = "ffff00000000 0 0 0 0\n";
  const struct {
    const char* what;
    std::vector<const char*> keys;
    bool node;
    bool may;
  } cases[] = {
      {"a desktop", {keyboard, mouse}, false, false},  {"a laptop", {keyboard, touchpad, mouse}, false, false},
      {"a gamepad", {keyboard, gamepad}, false, true}, {"a joystick", {joystick}, false, true},
      {"a joystick node", {keyboard}, true, true},     {"nothing", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir nodes;
    QTemporaryDir classes;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      const QString dir = classes.filePath(QStringLiteral("event%1/device/capabilities").arg(i));
      ASSERT_TRUE(QDir().mkpath(dir));
      QFile file(dir + QStringLiteral("/key"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.keys[i]);
      QFile(nodes.filePath(QStringLiteral("event%1").arg(i))).open(QIODevice::WriteOnly);
    }
    if (c.node) QFile(nodes.filePath(QStringLiteral("js0"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(MayHoldAController(InputDevices{nodes.path(), classes.path()}), c.may);
  }
}

}  // namespace
}  // namespace brainspin::testing
