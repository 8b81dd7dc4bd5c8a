// brainspin-synth DIR: writes every sound of the game into DIR under the names the game reads.
#include <cstdio>
#include <fstream>
#include <string>

#include "game_sounds.h"
#include "state/game_directory.h"

namespace {

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

constexpr const char* kUsage =
    "Usage: brainspin-synth OUTPUT-DIRECTORY\n"
    "\n"
    "Writes every sound of the game (reel tick and stop, coin, lamp chime, the six losing sounds,\n"
    "the row sounds, the right-answer fanfare and the bundled sets' own sounds) into the directory.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string dir = argv[1];
  for (const auto& sound : brainspin::synth::GameSounds()) {
    const std::string path = brainspin::JoinPath(dir, sound.fileName);
    if (!WriteFile(path, brainspin::synth::MakeSoundFile(sound))) {
      std::fprintf(stderr, "brainspin-synth: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
