#pragma once
// Reading a report command file ("tevrpt.tmp", core/report_writer.h) back
// into its records, for the program that lays the report out. Every line a
// record needs must be there, every number must be a whole number in
// range, every line within a length a report's text can have, and the
// file must run from its opening record to its closing one with nothing
// after it: a damaged file is refused whole, with the line where it went
// wrong, and nothing of it is laid out.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One record: its keyword, its text arguments (UTF-8) and its numbers, in
// the order the keyword's layout gives them.
struct TevReportRecord {
  std::string keyword;
  std::vector<std::string> texts;
  std::vector<int32_t> numbers;
  bool operator==(const TevReportRecord&) const = default;
};

enum class TevReportFileFault {
  None,
  Unreadable,       // the file cannot be opened or read
  TooLarge,         // beyond what a report can hold
  LineTooLong,      // a line beyond TEV_REPORT_LINE_LIMIT bytes
  CutShort,         // a record's lines or the closing record missing
  UnknownKeyword,   // a line where a keyword belongs names none
  BadNumber,        // a number line that is not a whole number in range
  NotOpened,        // the first record is not the opening one
  TrailingData,     // lines after the closing record
};

// The longest line a record has (a report's texts are far shorter).
inline constexpr size_t TEV_REPORT_LINE_LIMIT = 4096;
// The largest file read.
inline constexpr size_t TEV_REPORT_FILE_LIMIT = size_t{256} << 20;

struct TevReportFileResult {
  TevReportFileFault fault = TevReportFileFault::None;
  int line = 0;  // the 1-based line where the fault lies, 0 for the file
  bool ok() const { return fault == TevReportFileFault::None; }
};

// The records of the file's bytes (code page 1254); records stays empty
// when the bytes are refused.
TevReportFileResult TevParseReportCommands(std::string_view bytes, std::vector<TevReportRecord>* records);
TevReportFileResult TevReadReportFile(const std::string& path, std::vector<TevReportRecord>* records);

// The message a refusal gives the user, in the program's language.
std::string TevReportFileMessage(const TevReportFileResult& result, const std::string& path);
