// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <string>

namespace brainspin {

// The few functions of SDL the game's sound uses, reached through SDL's shared library, which is
// loaded when the game first makes a sound: until then neither SDL nor the thirty libraries it
// brings (sound servers, codecs, Wayland) take time at start-up or memory.
struct SdlAudioApi {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_QueueAudio) QueueAudio;
  decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
  decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
  decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
  decltype(&SDL_ConvertAudio) ConvertAudio;
  decltype(&SDL_MixAudioFormat) MixAudioFormat;
};

// SDL's functions, the library loaded by the first call. Nothing when the library or one of its
// functions cannot be found; `problem`, when given, then says why.
const SdlAudioApi* SdlAudio(std::string* problem = nullptr);

}  // namespace brainspin
