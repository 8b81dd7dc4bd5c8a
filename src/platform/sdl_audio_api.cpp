// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_audio_api.h"

#include <optional>

#include "platform/sdl_library.h"

namespace brainspin {
namespace {

// Resolves SDL's audio functions by name and hands out one shared table of pointers to them.
// SdlAudio runs Load on its first call; Load takes the library from SdlLibrary and fills the table
// through FindSdlFunction. The outcome, table or reason, stays in a static, so a failure is not
// tried again.
struct Loaded {
  std::optional<SdlAudioApi> api;
  std::string problem;
};

Loaded Load() {
  Loaded loaded;
  void* library = SdlLibrary(&loaded.problem);
  if (library == nullptr) return loaded;
  SdlAudioApi api{};
  std::string& problem = loaded.problem;
  // The chain stops at the first lookup that fails; the pointers after it stay null from the
  // initialisation above.
  const bool all = FindSdlFunction(library, "SDL_SetHint", api.SetHint, problem) &&
                   FindSdlFunction(library, "SDL_InitSubSystem", api.InitSubSystem, problem) &&
                   FindSdlFunction(library, "SDL_QuitSubSystem", api.QuitSubSystem, problem) &&
                   FindSdlFunction(library, "SDL_GetError", api.GetError, problem) &&
                   FindSdlFunction(library, "SDL_OpenAudioDevice", api.OpenAudioDevice, problem) &&
                   FindSdlFunction(library, "SDL_CloseAudioDevice", api.CloseAudioDevice, problem) &&
                   FindSdlFunction(library, "SDL_PauseAudioDevice", api.PauseAudioDevice, problem) &&
                   FindSdlFunction(library, "SDL_QueueAudio", api.QueueAudio, problem) &&
                   FindSdlFunction(library, "SDL_ClearQueuedAudio", api.ClearQueuedAudio, problem) &&
                   FindSdlFunction(library, "SDL_GetQueuedAudioSize", api.GetQueuedAudioSize, problem) &&
                   FindSdlFunction(library, "SDL_BuildAudioCVT", api.BuildAudioCVT, problem) &&
                   FindSdlFunction(library, "SDL_ConvertAudio", api.ConvertAudio, problem) &&
                   FindSdlFunction(library, "SDL_MixAudioFormat", api.MixAudioFormat, problem);
  // A partly filled table is dropped, so a caller that gets one need not test single pointers.
  if (all) loaded.api = api;
  return loaded;
}

}  // namespace

const SdlAudioApi* SdlAudio(std::string* problem) {
  static const Loaded loaded = Load();
  if (!loaded.api && problem != nullptr) *problem = loaded.problem;
  // Points into the static, so every call gives the same table and the caller must not free it.
  return loaded.api ? &*loaded.api : nullptr;
}

}  // namespace brainspin
