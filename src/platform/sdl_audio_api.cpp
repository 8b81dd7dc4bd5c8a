// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_audio_api.h"

#include <dlfcn.h>

#include <optional>

namespace brainspin {
namespace {

// The name SDL 2's library has on every Linux system, whatever its minor version.
constexpr char kLibraryName[] = "libSDL2-2.0.so.0";

struct Loaded {
  std::optional<SdlAudioApi> api;
  std::string problem;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& problem) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) problem = std::string(kLibraryName) + " has no " + name;
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // Never unloaded: SDL's threads and handlers may outlive any one user of it.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    loaded.problem = error != nullptr ? error : std::string("cannot load ") + kLibraryName;
    return loaded;
  }
  SdlAudioApi api{};
  std::string& problem = loaded.problem;
  const bool all = Find(library, "SDL_SetHint", api.SetHint, problem) &&
                   Find(library, "SDL_InitSubSystem", api.InitSubSystem, problem) &&
                   Find(library, "SDL_QuitSubSystem", api.QuitSubSystem, problem) &&
                   Find(library, "SDL_GetError", api.GetError, problem) &&
                   Find(library, "SDL_OpenAudioDevice", api.OpenAudioDevice, problem) &&
                   Find(library, "SDL_CloseAudioDevice", api.CloseAudioDevice, problem) &&
                   Find(library, "SDL_PauseAudioDevice", api.PauseAudioDevice, problem) &&
                   Find(library, "SDL_QueueAudio", api.QueueAudio, problem) &&
                   Find(library, "SDL_ClearQueuedAudio", api.ClearQueuedAudio, problem) &&
                   Find(library, "SDL_GetQueuedAudioSize", api.GetQueuedAudioSize, problem) &&
                   Find(library, "SDL_BuildAudioCVT", api.BuildAudioCVT, problem) &&
                   Find(library, "SDL_ConvertAudio", api.ConvertAudio, problem) &&
                   Find(library, "SDL_MixAudioFormat", api.MixAudioFormat, problem);
  if (all) loaded.api = api;
  return loaded;
}

}  // namespace

const SdlAudioApi* SdlAudio(std::string* problem) {
  static const Loaded loaded = Load();
  if (!loaded.api && problem != nullptr) *problem = loaded.problem;
  return loaded.api ? &*loaded.api : nullptr;
}

}  // namespace brainspin
