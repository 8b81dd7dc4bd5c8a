// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "quiz/quiz_import.h"

// The JSON the Open Trivia Database API answers with: {"response_code": 0, "results": [{"type":
// "multiple" | "boolean", "difficulty", "category", "question", "correct_answer",
// "incorrect_answers": [...]}, ...]}. Its texts come in one of three encodings, told apart by how
// the "type" reads: HTML entities (the default), RFC 3986 percent escapes (url3986) or base64.
namespace brainspin::quiz {

// With `sink`, each question goes there as it is read (see QuizSink), not into the result's lists;
// when the document turns out not to be one of the database's, the error says so.
QuizSource ReadOpenTdb(std::string_view json, const std::string& fileName, QuizSink* sink = nullptr);

// The decoders, one a text.
std::string DecodeHtmlEntities(std::string_view text);
std::string DecodePercent(std::string_view text, bool& ok);
std::string DecodeBase64(std::string_view text, bool& ok);

}  // namespace brainspin::quiz
