// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct _SDL_GameController;
union SDL_Event;

namespace brainspin {

struct SdlPadApi;

// A press on a game controller, by the places of the common layout: A the lowest of the four face
// buttons, B the right one, X the left one, Y the top one; Back and Start beside them; the D-pad
// (and the left stick, pushed well over) in four directions.
enum class PadButton { A, B, X, Y, Back, Start, Up, Down, Left, Right };

// Where the kernel lists input devices: their nodes, and their classes with what each can do.
struct InputDevices {
  QString nodes = QStringLiteral("/dev/input");
  QString classes = QStringLiteral("/sys/class/input");
};

// Whether the input devices may include a game controller: a joystick node (js0, js1...), or an
// event device that has a joystick's or a gamepad's buttons. Read from the kernel's own lists, so
// that without a controller SDL is never loaded.
bool MayHoldAController(const InputDevices& devices);

// The game controllers, through SDL's GameController API (every pad SDL knows has the layout
// above). SDL's library is loaded only once a device that may be a controller is there, at the
// start or plugged in later; while no controller is connected nothing polls, so an idle game
// without one costs nothing. While one is connected its events are read every kPollMs; a direction
// held repeats, as a key does.
class Gamepads final {
 public:
  using Pressed = std::function<void(PadButton)>;
  static constexpr int kPollMs = 16;
  // After the devices change, SDL is asked this long for what appeared (the device's permissions
  // come a moment after its node).
  static constexpr int kSettleMs = 3000;
  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatMs = 150;
  // How far the stick goes before it is a press, and back before that press ends (of 32767).
  static constexpr int kStickPress = 16000;
  static constexpr int kStickRelease = 8000;

  explicit Gamepads(Pressed pressed, InputDevices devices = {});
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Watches the input devices from now on; a controller there already is opened a moment later.
  void Start();
  // Looks for SDL's controllers now, whatever the devices say (one of SDL's virtual ones has none).
  void Rescan();
  int Connected() const { return static_cast<int>(controllers_.size()); }
  bool Polling() const { return pollTimer_.isActive(); }
  // Why there are no controllers, once SDL could not be started.
  const std::string& problem() const { return problem_; }

 private:
  void DevicesChanged();
  bool StartSdl();
  // Polls for a while, then only while a controller is connected.
  void Settle();
  void Poll();
  void Handle(const SDL_Event& event);
  void OpenController(int deviceIndex);
  void Emit(PadButton button);
  // A direction pressed (held, repeating) or let go of.
  void Direction(std::optional<PadButton> direction, bool byStick);

  Pressed pressed_;
  InputDevices devices_;
  QFileSystemWatcher watcher_;
  QTimer pollTimer_;
  QElapsedTimer settling_;
  const SdlPadApi* sdl_ = nullptr;
  bool up_ = false;
  bool failed_ = false;
  std::string problem_;
  std::map<int32_t, _SDL_GameController*> controllers_;  // by SDL's instance id
  // The direction held now (D-pad or stick), and when it next repeats.
  std::optional<PadButton> held_;
  bool heldByStick_ = false;
  QElapsedTimer heldFor_;
  int64_t nextRepeatMs_ = 0;
  int stickX_ = 0;
  int stickY_ = 0;
};

}  // namespace brainspin
