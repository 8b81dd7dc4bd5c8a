// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz importers over any bytes: the Open Trivia Database's JSON and Moodle's GIFT, then the
// assembly of a set from what they read. Every item is either kept or listed as skipped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "quiz/gift_reader.h"
#include "quiz/opentdb_reader.h"
#include "quiz/quiz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const brainspin::quiz::QuizSource& source :
       {brainspin::quiz::ReadOpenTdb(text, "in.json"), brainspin::quiz::ReadGift(text, "in.gift")}) {
    if (!source.error.empty()) continue;
    for (const bool split : {false, true}) {
      brainspin::quiz::ImportChoices choices;
      choices.split = split;
      const brainspin::quiz::ImportResult result = brainspin::quiz::AssembleSet(source, choices);
      if (!result.errors.empty()) continue;
      if (result.Kept() + result.skipped.size() != source.items.size() + source.skipped.size()) __builtin_trap();
    }
  }
  return 0;
}
