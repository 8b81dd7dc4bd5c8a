// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// brainspin-odds: the exact odds of both game modes, and a simulation to compare them with.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "odds_text.h"
#include "state/model/mode_tables.h"

namespace {

// Turns the command line into a spin count and a seed, then prints the odds of both modes to
// standard output. The whole command line is read before any odds are worked out, so a bad
// argument ends the run with status 2 and no half-printed report. For each mode the enumerated
// figures come first. Simulated ones follow in the same format, so the two can be compared line by
// line.
void PrintUsage(FILE* to) {
  const int stops = brainspin::kStopCount;
  std::fprintf(to,
               "Usage: brainspin-odds [--simulate N --seed S]\n"
               "\n"
               "Prints, for Slot Only and for Slot and Trivia, the return per credit staked (before the\n"
               "bonus pool; in Slot and Trivia with every question answered right) and how often each\n"
               "pay-table row comes up, counted over all %d x %d x %d rest stops of the three reels.\n"
               "\n"
               "  --simulate N  also spin N times through the game's own reel schedule\n"
               "  --seed S      the seed of the simulation (default 1)\n"
               "  --help        this text\n",
               stops, stops, stops);
}

bool ParseCount(const char* text, unsigned long long& value) {
  // strtoull accepts a minus sign and wraps the value, so "-1" would read as the largest count; it
  // is refused here instead.
  if (text == nullptr || *text == '\0' || *text == '-') return false;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it, so an older error would make a good
  // number look bad.
  errno = 0;
  value = std::strtoull(text, &end, 10);
  // The end must be the terminator: "12x" stops at the x and is refused.
  return errno == 0 && end != nullptr && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long spins = 0;
  unsigned long long seed = 1;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0) {
      PrintUsage(stdout);
      return 0;
    }
    const bool simulate = std::strcmp(arg, "--simulate") == 0;
    if (simulate || std::strcmp(arg, "--seed") == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "brainspin-odds: %s needs a whole number\n", arg);
        return 2;
      }
      if (!ParseCount(argv[++i], simulate ? spins : seed)) {
        std::fprintf(stderr, "brainspin-odds: %s needs a whole number, not '%s'\n", arg, argv[i]);
        return 2;
      }
      continue;
    }
    std::fprintf(stderr, "brainspin-odds: unknown argument '%s'\n", arg);
    PrintUsage(stderr);
    return 2;
  }
  for (const auto mode : {brainspin::GameMode::SlotOnly, brainspin::GameMode::SlotAndTrivia}) {
    const std::string label = brainspin::ModeLabel(mode);
    std::fputs(brainspin::FormatOdds(brainspin::EnumerateOdds(mode), label).c_str(), stdout);
    // A count of 0, given or by default, means no simulation.
    if (spins > 0) {
      std::fputs(brainspin::FormatOdds(brainspin::SimulateOdds(mode, spins, seed), label + " simulated").c_str(),
                 stdout);
    }
  }
  return 0;
}
