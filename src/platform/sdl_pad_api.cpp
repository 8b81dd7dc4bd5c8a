// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_pad_api.h"

#include <optional>

#include "platform/sdl_library.h"

namespace brainspin {
namespace {

// Looks up SDL's game controller functions once and shares them as one table. Load yields either
// the complete table or the reason there is none; SdlPads keeps that result in a static, so a
// failure is remembered too and not tried again.
struct Loaded {
  std::optional<SdlPadApi> api;
  std::string problem;
};

Loaded Load() {
  Loaded loaded;
  void* library = SdlLibrary(&loaded.problem);
  if (library == nullptr) return loaded;
  SdlPadApi api{};
  std::string& problem = loaded.problem;
  // The chain stops at the first function not found, so `problem` tells of that one.
  const bool all = FindSdlFunction(library, "SDL_SetHint", api.SetHint, problem) &&
                   FindSdlFunction(library, "SDL_InitSubSystem", api.InitSubSystem, problem) &&
                   FindSdlFunction(library, "SDL_QuitSubSystem", api.QuitSubSystem, problem) &&
                   FindSdlFunction(library, "SDL_GetError", api.GetError, problem) &&
                   FindSdlFunction(library, "SDL_PollEvent", api.PollEvent, problem) &&
                   FindSdlFunction(library, "SDL_NumJoysticks", api.NumJoysticks, problem) &&
                   FindSdlFunction(library, "SDL_IsGameController", api.IsGameController, problem) &&
                   FindSdlFunction(library, "SDL_GameControllerOpen", api.GameControllerOpen, problem) &&
                   FindSdlFunction(library, "SDL_GameControllerClose", api.GameControllerClose, problem) &&
                   FindSdlFunction(library, "SDL_GameControllerGetJoystick", api.GameControllerGetJoystick, problem) &&
                   FindSdlFunction(library, "SDL_JoystickInstanceID", api.JoystickInstanceID, problem);
  // A partly filled table is dropped, so callers need to check only the table's pointer, not each
  // function.
  if (all) loaded.api = api;
  return loaded;
}

}  // namespace

const SdlPadApi* SdlPads(std::string* problem) {
  static const Loaded loaded = Load();
  // Each failing call gets the stored reason, not just the first; on success `*problem` is left as
  // it was.
  if (!loaded.api && problem != nullptr) *problem = loaded.problem;
  return loaded.api ? &*loaded.api : nullptr;
}

}  // namespace brainspin
