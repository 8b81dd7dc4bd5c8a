// SPDX-FileCopyrightText: 2027 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiz_file.h"

#include "quiz/gift_reader.h"
#include "quiz/opentdb_reader.h"

namespace brainspin::quiz {

QuizFileImport ImportQuizFile(const std::string& bytes, const std::string& fileName, QuizFormat format,
                              TextEncoding encoding, const ImportChoices& choices,
                              const std::function<std::string(size_t set, size_t sets)>& setPlace) {
  QuizFileImport out;
  std::string error;
  const std::optional<std::string> text = ToUtf8(bytes, encoding, error);
  if (!text) {
    out.error = fileName + ": " + error;
    return out;
  }
  const QuizSource source = format == QuizFormat::OpenTdb ? ReadOpenTdb(*text, fileName) : ReadGift(*text, fileName);
  if (!source.error.empty()) {
    out.error = source.error;
    return out;
  }
  out.result = AssembleSet(source, choices);
  if (!out.result.errors.empty()) {
    out.error = out.result.errors.front();
    return out;
  }
  if (out.result.Kept() == 0) {
    out.error = "no question could be kept";
    out.keptNothing = true;
    return out;
  }
  // What is written must compile as it stands; a set that does not gives no bank.
  const size_t sets = out.result.sets.size();
  for (size_t s = 0; s < sets; ++s) {
    out.sources.push_back(WriteSource(out.result.sets[s]));
    const CompileResult compiled = CompileSource(out.sources.back(), setPlace(s, sets));
    out.faults.insert(out.faults.end(), compiled.errors.begin(), compiled.errors.end());
    if (compiled.errors.empty()) out.banks.push_back(bank::EncodeBank(compiled.content));
  }
  if (!out.faults.empty()) out.banks.clear();
  return out;
}

}  // namespace brainspin::quiz
