#include "platform/sound_conversion.h"

#include <SDL.h>

#include <cstring>
#include <limits>

namespace brainspin {

std::vector<int16_t> ConvertClip(const WavClip& clip, int sampleRate, int channels) {
  const SDL_AudioFormat source = clip.format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, source, static_cast<Uint8>(clip.format.channels),
                                      static_cast<int>(clip.format.sampleRate), AUDIO_S16SYS,
                                      static_cast<Uint8>(channels), sampleRate);
  if (built < 0) return {};
  // The checked clip is at most a minute long, so these sizes stay far below the int range.
  if (clip.samples.size() > static_cast<size_t>(std::numeric_limits<int>::max() / 16)) return {};
  cvt.len = static_cast<int>(clip.samples.size());
  const size_t workBytes = clip.samples.size() * static_cast<size_t>(cvt.len_mult);
  std::vector<Uint8> work(workBytes + sizeof(int16_t));
  std::memcpy(work.data(), clip.samples.data(), clip.samples.size());
  cvt.buf = work.data();
  if (built == 1 && SDL_ConvertAudio(&cvt) != 0) return {};
  const size_t outBytes = built == 1 ? static_cast<size_t>(cvt.len_cvt) : clip.samples.size();
  std::vector<int16_t> out(outBytes / sizeof(int16_t));
  std::memcpy(out.data(), work.data(), out.size() * sizeof(int16_t));
  return out;
}

}  // namespace brainspin
