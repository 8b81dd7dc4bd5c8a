// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <string>

namespace brainspin {

// The few functions of SDL's game controller support the game uses, reached through SDL's shared
// library (sdl_library.h), which is loaded only once a controller may be there.
struct SdlPadApi {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_PollEvent) PollEvent;
  decltype(&SDL_NumJoysticks) NumJoysticks;
  decltype(&SDL_IsGameController) IsGameController;
  decltype(&SDL_GameControllerOpen) GameControllerOpen;
  decltype(&SDL_GameControllerClose) GameControllerClose;
  decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
  decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
};

// SDL's functions, the library loaded by the first call. Nothing when the library or one of its
// functions cannot be found; `problem`, when given, then says why.
const SdlPadApi* SdlPads(std::string* problem = nullptr);

}  // namespace brainspin
