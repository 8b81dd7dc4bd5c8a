// SPDX-FileCopyrightText: 2026 The Brainspin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/csv.h"

#include <optional>

#include "state/words/words.h"

namespace brainspin::quiz {
namespace {

// Reads a text a record at a time, keeping the line it is on; the first fault stops it.
class CsvReader {
 public:
  CsvReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

  bool AtEnd() const { return i_ >= text_.size(); }
  size_t Read() const { return i_; }
  // Passes a blank line (LF or CR LF alone); false when the next line is not blank.
  bool SkipBlankLine();
  // The record that starts here, up to and with its line end; none after a fault.
  std::optional<CsvRecord> ReadRecord();
  CsvResult Failure() const;

 private:
  bool At(char c) const { return i_ < text_.size() && text_[i_] == c; }
  bool AtFieldEnd() const { return AtEnd() || At(delimiter_) || At('\n') || At('\r'); }
  bool ReadQuotedField(std::string& field);
  bool ReadPlainField(std::string& field);
  // After a field: true when another field of the record follows (a delimiter was passed), false at
  // the record's end (its line end passed). A CR must be followed by LF.
  bool NextField(bool& more);
  bool Fail(int line, std::string message) {
    errorLine_ = line;
    error_ = std::move(message);
    return false;
  }

  std::string_view text_;
  char delimiter_;
  size_t i_ = 0;
  int line_ = 1;
  int errorLine_ = 0;
  std::string error_;
};

bool CsvReader::SkipBlankLine() {
  if (At('\n')) {
    ++i_;
  } else if (At('\r') && i_ + 1 < text_.size() && text_[i_ + 1] == '\n') {
    i_ += 2;
  } else {
    return false;
  }
  ++line_;
  return true;
}

std::optional<CsvRecord> CsvReader::ReadRecord() {
  CsvRecord record;
  record.line = line_;
  for (bool more = true; more;) {
    std::string field;
    if (!(At('"') ? ReadQuotedField(field) : ReadPlainField(field))) return std::nullopt;
    record.fields.push_back(std::move(field));
    if (!NextField(more)) return std::nullopt;
  }
  return record;
}

// A field in double quotes, which may hold commas, line breaks and quotes written twice.
bool CsvReader::ReadQuotedField(std::string& field) {
  const int opened = line_;
  ++i_;
  for (;;) {
    if (AtEnd()) return Fail(opened, Tr("Csv", "a quoted field is not closed"));
    if (At('"')) {
      ++i_;
      if (!At('"')) break;
    } else if (At('\n')) {
      ++line_;
    }
    field += text_[i_++];
  }
  if (!AtFieldEnd()) {
    return Fail(line_,
                Tr("Csv", "text follows the closing quote of a field (a quote inside a field is written twice)"));
  }
  return true;
}

bool CsvReader::ReadPlainField(std::string& field) {
  while (!AtFieldEnd()) {
    if (At('"'))
      return Fail(line_, Tr("Csv", "a quote inside an unquoted field (quote the field and double the quote)"));
    field += text_[i_++];
  }
  return true;
}

bool CsvReader::NextField(bool& more) {
  more = At(delimiter_);
  if (more) {
    ++i_;
    return true;
  }
  if (At('\r')) {
    if (i_ + 1 >= text_.size() || text_[i_ + 1] != '\n')
      return Fail(line_, Tr("Csv", "a carriage return without a line feed"));
    ++i_;
  }
  if (At('\n')) {
    ++i_;
    ++line_;
  }
  return true;
}

CsvResult CsvReader::Failure() const {
  CsvResult result;
  result.errorLine = errorLine_;
  result.error = error_;
  return result;
}

}  // namespace

CsvResult ParseCsv(std::string_view text, char delimiter, const CsvEach& each) {
  CsvReader reader(text, delimiter);
  CsvResult result;
  while (!reader.AtEnd()) {
    if (reader.SkipBlankLine()) continue;
    std::optional<CsvRecord> record = reader.ReadRecord();
    if (!record) return reader.Failure();
    if (each) {
      each(std::move(*record), reader.Read());
    } else {
      result.records.push_back(std::move(*record));
    }
  }
  return result;
}

std::string CsvField(std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace brainspin::quiz
