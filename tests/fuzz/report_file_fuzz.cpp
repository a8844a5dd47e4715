// Feeds arbitrary bytes to the report command file reader ("tevrpt.tmp").
// A refused file yields no records; records that read are written again
// as their lines and read back into the same records.
//
// Needs: tev_core (and through it tev_platform).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1254_text.h"
#include "core/report_command_file.h"

namespace report_file_fuzz {

std::string Lines(const std::vector<TevReportRecord>& records) {
  std::string out;
  for (const TevReportRecord& record : records) {
    out += record.keyword + "\r\n";
    size_t text = 0, number = 0;
    // The layout's order: a header item is text then number, a data cell
    // text then two numbers, a font record its numbers then its face.
    bool textFirst = record.numbers.size() < 6;
    auto texts = [&] {
      for (; text < record.texts.size(); ++text) out += TevUtf8ToCp1254(record.texts[text]) + "\r\n";
    };
    if (textFirst) texts();
    for (; number < record.numbers.size(); ++number) out += std::to_string(record.numbers[number]) + "\r\n";
    texts();
  }
  return out;
}

}  // namespace report_file_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<TevReportRecord> records;
  TevReportFileResult result =
      TevParseReportCommands(std::string_view(reinterpret_cast<const char*>(data), size), &records);
  if (!result.ok()) {
    if (!records.empty()) __builtin_trap();
    return 0;
  }
  if (records.empty() || records.back().keyword != "TEV_CMD_END_REPORT") __builtin_trap();
  std::vector<TevReportRecord> again;
  if (!TevParseReportCommands(report_file_fuzz::Lines(records), &again).ok() || again != records) __builtin_trap();
  return 0;
}
