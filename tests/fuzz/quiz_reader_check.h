// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "quiz/quiz_formats.h"
#include "quiz/quiz_import.h"
#include "quiz/set_assembler.h"
#include "trivia/bank_format.h"

// What every quiz format's reader must hold over any text: each question it meets is either kept
// in a set or listed as skipped (with or without --split), the same whether it lists them or hands
// them to an assembler as it reads, and a set it gives whole holds no more questions a category
// than a bank can. The fuzz target runs it over every format of the table.
namespace brainspin::fuzzing {

// The first format of `formats` that breaks the rule over `text`, and how; empty when none does.
inline std::string QuizReadersFault(std::string_view text, std::span<const quiz::QuizFormat> formats) {
  for (const quiz::QuizFormat& format : formats) {
    const std::string name(format.name);
    const std::string fileName = "in." + std::string(format.extensions.front());
    const quiz::QuizReading reading = format.read(text, fileName, nullptr);
    if (!reading.source.error.empty()) continue;
    if (reading.set) {
      if (!reading.source.items.empty() || !reading.source.skipped.empty()) {
        return name + ": a whole set and questions besides";
      }
      for (const auto& questions : reading.set->questions) {
        if (questions.size() > static_cast<size_t>(bank::kMostQuestionsPerCategory)) {
          return name + ": a category of more questions than a bank holds";
        }
      }
      continue;
    }
    const size_t met = reading.source.items.size() + reading.source.skipped.size();
    quiz::SetAssembler assembler(quiz::ImportChoices{}, format.order);
    quiz::QuizReading streamed = format.read(text, fileName, &assembler);
    quiz::GiveListed(streamed.source, assembler);
    const quiz::ImportResult fromSink = assembler.Finish();
    const quiz::ImportResult fromList = quiz::AssembleSet(reading.source, quiz::ImportChoices{}, format.order);
    if (streamed.source.error != reading.source.error || fromSink.Kept() != fromList.Kept() ||
        fromSink.skipped.size() != fromList.skipped.size() || fromSink.errors != fromList.errors) {
      return name + ": the questions handed over as read are not those listed";
    }
    for (const bool split : {false, true}) {
      quiz::ImportChoices choices;
      choices.split = split;
      const quiz::ImportResult result = quiz::AssembleSet(reading.source, choices, format.order);
      if (!result.errors.empty()) continue;
      if (result.Kept() + result.skipped.size() != met) {
        return name + ": " + std::to_string(result.Kept() + result.skipped.size()) + " of " + std::to_string(met) +
               " questions kept or skipped";
      }
    }
  }
  return {};
}

}  // namespace brainspin::fuzzing
