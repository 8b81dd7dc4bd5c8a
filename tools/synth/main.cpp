// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-synth DIR: writes every sound of the game into DIR under the names the game reads.
#include <cstdio>
#include <fstream>
#include <string>

#include "game_sounds.h"
#include "state/files/game_directory.h"

namespace {

// Renders each entry of GameSounds() into a file in the directory given on the command line and
// reports how it measures. The main loop takes one sound at a time: FinishSound yields the
// measurements and the encoded bytes, a table row goes to stdout, then WriteFile stores the bytes.
// A missing generator or a failed write ends the run at once, while an out-of-range sound is still
// written and only turns the final exit status to 1. WriteFile closes the stream before testing
// it, so an error that shows up when buffered bytes are flushed also counts.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

void PrintUsage(std::FILE* to) {
  using namespace brainspin::synth;
  // locale: C (this build tool never sets one, so its numbers are written with ".").
  std::fprintf(to,
               "Usage: brainspin-synth OUTPUT-DIRECTORY\n"
               "       brainspin-synth --list\n"
               "\n"
               "Writes every sound of the game (reel tick and stop, coin, lamp chime, the six losing sounds,\n"
               "the row sounds, the right-answer fanfare and the bundled sets' own sounds) into the directory,\n"
               "and prints each one's length, peak and loudness (ITU-R BS.1770 K-weighting, loudest 400 ms).\n"
               "Exit status 1 when a sound is not within %g dB of %g LUFS or peaks at %g dBFS or above.\n"
               "--list prints the file names alone, one a line, and writes nothing.\n",
               kLoudnessTolerance, kLoudnessLufs, kPeakLimitDb);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    PrintUsage(stdout);
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const auto& sound : brainspin::synth::GameSounds()) std::printf("%s\n", sound.fileName.c_str());
    return 0;
  }
  // The count is tested first, so argv[1] exists when its first character is read. A leading dash
  // counts as an unknown option: a mistyped --lst gets the usage text and status 2 instead of
  // being used as a directory.
  if (argc != 2 || argv[1][0] == '-') {
    PrintUsage(stderr);
    return 2;
  }
  const std::string dir = argv[1];
  using namespace brainspin::synth;
  int status = 0;
  std::printf("%-13s %8s %10s %12s\n", "sound", "length", "peak", "loudness");
  for (const auto& sound : GameSounds()) {
    if (sound.make == nullptr) {
      std::fprintf(stderr, "brainspin-synth: no sound is made for %s\n", sound.fileName.c_str());
      return 1;
    }
    const FinishedSound f = FinishSound(sound);
    const bool ok = f.InRange();
    // locale: C
    std::printf("%-13s %6.3f s %5.1f dBFS %6.1f LUFS%s\n", sound.fileName.c_str(), f.seconds, f.peakDb, f.loudnessLufs,
                ok ? "" : "  OUT OF RANGE");
    if (!ok) status = 1;
    const std::string path = brainspin::JoinPath(dir, sound.fileName);
    if (!WriteFile(path, f.wav)) {
      std::fprintf(stderr, "brainspin-synth: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (status != 0) {
    // locale: C
    std::fprintf(stderr, "brainspin-synth: a sound is outside %.1f LUFS +/- %.1f dB or peaks at %.1f dBFS or above\n",
                 kLoudnessLufs, kLoudnessTolerance, kPeakLimitDb);
  }
  return status;
}
