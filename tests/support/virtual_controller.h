// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

namespace brainspin::testing {

// A controller of SDL's own making with every button and axis of the common layout, for
// SDL_JoystickAttachVirtualEx: what the gamepad tests press and the poll probe leaves alone.
inline SDL_VirtualJoystickDesc VirtualControllerDesc() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.button_mask = (1U << desc.nbuttons) - 1;
  desc.axis_mask = (1U << desc.naxes) - 1;
  desc.name = "Brainspin test pad";
  return desc;
}

}  // namespace brainspin::testing
