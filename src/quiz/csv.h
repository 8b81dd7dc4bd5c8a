// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them: a field in double quotes may hold commas, line
// breaks and quotes (doubled); records end in CRLF or LF.
namespace brainspin::quiz {

struct CsvRecord {
  int line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

struct CsvResult {
  std::vector<CsvRecord> records;
  int errorLine = 0;  // 0 when the text parsed
  std::string error;
};

// Blank lines between records are skipped. `delimiter` parts the fields: the comma, or the
// semicolon or tab a spreadsheet in another locale writes. With `each`, every record is handed to
// it as soon as it is read, with how many bytes of the text are read, and is not kept in the result.
using CsvEach = std::function<void(CsvRecord&& record, size_t read)>;
CsvResult ParseCsv(std::string_view text, char delimiter = ',', const CsvEach& each = {});

// One field as it must be written: quoted when it holds a comma, a quote, a line break, or spaces
// at either end.
std::string CsvField(std::string_view text);

}  // namespace brainspin::quiz
