// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gamepads.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "platform/sdl_pad_api.h"

namespace brainspin {
namespace {

// The kernel's numbers of the first joystick button and the end of the gamepad buttons
// (BTN_JOYSTICK 0x120 to BTN_THUMBR 0x13e), and how many bits one word of its key list holds.
constexpr int kFirstControllerKey = 0x120;
constexpr int kLastControllerKey = 0x13e;
constexpr int kBitsPerWord = 8 * sizeof(unsigned long);

// Whether a key list of the kernel ("7cdb000000000000 0 0 0 0": words of hexadecimal, the last
// holding keys 0 to 63) has a key of a joystick or a gamepad.
bool HasControllerKeys(const QByteArray& list) {
  const QList<QByteArray> words = list.trimmed().split(' ');
  for (qsizetype w = 0; w < words.size(); ++w) {
    bool ok = false;
    const qulonglong bits = words[words.size() - 1 - w].toULongLong(&ok, 16);
    if (!ok || bits == 0) continue;
    for (int bit = 0; bit < kBitsPerWord; ++bit) {
      const int key = static_cast<int>(w) * kBitsPerWord + bit;
      if (key >= kFirstControllerKey && key <= kLastControllerKey && ((bits >> bit) & 1U) != 0) return true;
    }
  }
  return false;
}

std::optional<PadButton> ButtonOf(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    default:
      return std::nullopt;
  }
}

bool IsDirection(PadButton button) {
  return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
         button == PadButton::Right;
}

// The direction the left stick points in, with a margin between pressing and letting go.
std::optional<PadButton> StickDirection(int x, int y, std::optional<PadButton> held) {
  const auto past = [held](PadButton direction, int value) {
    return value > (held == direction ? Gamepads::kStickRelease : Gamepads::kStickPress);
  };
  if (std::abs(y) >= std::abs(x)) {
    if (past(PadButton::Up, -y)) return PadButton::Up;
    if (past(PadButton::Down, y)) return PadButton::Down;
  } else {
    if (past(PadButton::Left, -x)) return PadButton::Left;
    if (past(PadButton::Right, x)) return PadButton::Right;
  }
  return std::nullopt;
}

}  // namespace

bool MayHoldAController(const InputDevices& devices) {
  if (!QDir(devices.nodes).entryList({QStringLiteral("js*")}, QDir::System | QDir::Files).isEmpty()) return true;
  const QDir classes(devices.classes);
  for (const QString& device : classes.entryList({QStringLiteral("event*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile keys(classes.filePath(device + QStringLiteral("/device/capabilities/key")));
    if (keys.open(QIODevice::ReadOnly) && HasControllerKeys(keys.read(4096))) return true;
  }
  return false;
}

Gamepads::Gamepads(Pressed pressed, InputDevices devices) : pressed_(std::move(pressed)), devices_(std::move(devices)) {
  pollTimer_.setInterval(kPollMs);
  QObject::connect(&pollTimer_, &QTimer::timeout, [this] { Poll(); });
  QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { DevicesChanged(); });
}

Gamepads::~Gamepads() {
  pollTimer_.stop();
  if (!up_) return;
  for (const auto& [id, controller] : controllers_) sdl_->GameControllerClose(controller);
  sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Start() {
  if (QDir(devices_.nodes).exists()) watcher_.addPath(devices_.nodes);
  // A moment after the window shows, so that the start is not held up by loading SDL.
  if (MayHoldAController(devices_)) QTimer::singleShot(kPollMs * 10, [this] { Rescan(); });
}

void Gamepads::DevicesChanged() {
  if (MayHoldAController(devices_) || Connected() > 0) Rescan();
}

bool Gamepads::StartSdl() {
  if (up_ || failed_) return up_;
  sdl_ = SdlPads(&problem_);
  if (sdl_ == nullptr) {
    failed_ = true;
    return false;
  }
  // SDL would otherwise take over SIGINT and SIGTERM; whether the game's window has the keyboard
  // the game decides itself.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl_->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    problem_ = sdl_->GetError();
    failed_ = true;
    return false;
  }
  up_ = true;
  return true;
}

void Gamepads::Rescan() {
  if (!StartSdl()) return;
  Poll();
  for (int index = 0; index < sdl_->NumJoysticks(); ++index) OpenController(index);
  Settle();
}

void Gamepads::Settle() {
  settling_.start();
  if (!pollTimer_.isActive()) pollTimer_.start();
}

void Gamepads::OpenController(int deviceIndex) {
  if (!sdl_->IsGameController(deviceIndex)) return;
  _SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const int32_t id = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(controller));
  // Opened twice, SDL counts it twice; one opening is kept.
  if (!controllers_.emplace(id, controller).second) sdl_->GameControllerClose(controller);
}

void Gamepads::Poll() {
  SDL_Event event;
  while (sdl_->PollEvent(&event) != 0) Handle(event);
  if (held_ && heldFor_.elapsed() >= nextRepeatMs_) {
    nextRepeatMs_ += kRepeatMs;
    Emit(*held_);
  }
  if (controllers_.empty() && settling_.isValid() && settling_.elapsed() >= kSettleMs) pollTimer_.stop();
}

void Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(event.cdevice.which);
      pollTimer_.start();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto at = controllers_.find(event.cdevice.which); at != controllers_.end()) {
        sdl_->GameControllerClose(at->second);
        controllers_.erase(at);
      }
      if (controllers_.empty()) Direction(std::nullopt, false);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const std::optional<PadButton> button = ButtonOf(event.cbutton.button)) {
        if (IsDirection(*button)) {
          Direction(button, false);
        } else {
          Emit(*button);
        }
      }
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (!heldByStick_ && ButtonOf(event.cbutton.button) == held_) Direction(std::nullopt, false);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = event.caxis.value;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = event.caxis.value;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // The stick's own press: it neither ends nor repeats one of the D-pad.
        const std::optional<PadButton> before = heldByStick_ ? held_ : std::nullopt;
        const std::optional<PadButton> pointed = StickDirection(stickX_, stickY_, before);
        if (pointed != before && (pointed || heldByStick_)) Direction(pointed, true);
      }
      break;
    default:
      break;
  }
}

void Gamepads::Direction(std::optional<PadButton> direction, bool byStick) {
  held_ = direction;
  heldByStick_ = direction && byStick;
  if (!direction) return;
  heldFor_.start();
  nextRepeatMs_ = kRepeatDelayMs;
  Emit(*direction);
}

void Gamepads::Emit(PadButton button) {
  // From the event loop, not from inside the poll: a press may start a spin, which runs events
  // (and polls again) until it ends.
  QTimer::singleShot(0, &pollTimer_, [this, button] { pressed_(button); });
}

}  // namespace brainspin
