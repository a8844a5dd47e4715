/*
 * Turns the bytes of a report command file back into records. TevReadReportFile loads the file
 * whole, and TevParseReportCommands pulls it apart line by line through Lines, asking ArgumentsOf
 * which argument lines follow each keyword. Records gather in a local list and reach the caller
 * only after the closing record, with no byte left over. The first fault ends the parse and
 * carries its line number back, from which TevReportFileMessage makes the user's text.
 */
#include "core/report_command_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/cp1254_text.h"
#include "core/messages.h"
#include "core/report_writer.h"

namespace {

// The arguments of each keyword: T a text line, I a number line.
struct Layout {
  const char* keyword;
  const char* arguments;
};

// Each row must match the lines the writer emits for that keyword, in the same order. With a
// letter too few, the leftover argument line would be taken for a keyword and refused.
constexpr Layout kLayouts[] = {
    {TevReportKeyword::kInitialize, ""},           {TevReportKeyword::kEndInitialize, ""},
    {TevReportKeyword::kAddPageHeaderLine, "T"},   {TevReportKeyword::kRemovePageHeaderLines, ""},
    {TevReportKeyword::kAddTab, "I"},              {TevReportKeyword::kRemoveTabs, ""},
    {TevReportKeyword::kAddHeaderItem, "TI"},      {TevReportKeyword::kRemoveHeaderItems, ""},
    {TevReportKeyword::kSetTitle, "T"},            {TevReportKeyword::kSetSubTitle, "T"},
    {TevReportKeyword::kPrintTitle, ""},           {TevReportKeyword::kPrintSubTitle, ""},
    {TevReportKeyword::kPrintHeader, ""},          {TevReportKeyword::kPrintData, "TII"},
    {TevReportKeyword::kGotoNextTab, ""},          {TevReportKeyword::kNextLine, "I"},
    {TevReportKeyword::kSkipLine, "II"},           {TevReportKeyword::kNextPage, ""},
    {TevReportKeyword::kDrawLine, "II"},           {TevReportKeyword::kPageHeaderColor, "I"},
    {TevReportKeyword::kTitleColor, "I"},          {TevReportKeyword::kSubTitleColor, "I"},
    {TevReportKeyword::kHeaderColor, "I"},         {TevReportKeyword::kDataColor, "I"},
    {TevReportKeyword::kPageMargin, "IIII"},       {TevReportKeyword::kEndReport, ""},
};

// A font record's keyword is its writer's choice; ours end so.
constexpr std::string_view kFontSuffix = "_FONT";
// The order of WriteFont's lines: height, width, weight, italic, underline, character set, then
// the face name.
constexpr const char* kFontArguments = "IIIIIIT";

// An empty string means a known keyword without arguments, nullptr an unknown one. The table wins
// over the font pattern.
const char* ArgumentsOf(std::string_view keyword) {
  for (const Layout& layout : kLayouts)
    if (keyword == layout.keyword) return layout.arguments;
  // The size test comes first so that the subtraction below cannot wrap. The underscore may serve
  // both ends: "TEV_FONT" has 8 characters, starts with "TEV_" and ends in "_FONT", so it passes.
  if (keyword.size() > kFontSuffix.size() && keyword.substr(0, 4) == "TEV_" &&
      keyword.substr(keyword.size() - kFontSuffix.size()) == kFontSuffix)
    return kFontArguments;
  return nullptr;
}

// The lines of the file, each without its CR LF (or LF); a last line
// without its end counts as cut short.
class Lines {
 public:
  // Only a view is kept, and the lines handed out point into it, so the bytes must outlive both.
  explicit Lines(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return next_ >= bytes_.size(); }
  int Number() const { return number_; }
  TevReportFileFault Next(std::string_view* line) {
    if (AtEnd()) return TevReportFileFault::CutShort;
    // Counted before the checks, so Number() names the line that fails; at the end of the bytes it
    // stays on the last line read.
    ++number_;
    size_t end = bytes_.find('\n', next_);
    if (end == std::string_view::npos) return TevReportFileFault::CutShort;
    size_t length = end - next_;
    // One CR at most is dropped, and before the limit is tested: 4096 bytes of text plus CR LF
    // still pass.
    if (length > 0 && bytes_[end - 1] == '\r') --length;
    if (length > TEV_REPORT_LINE_LIMIT) return TevReportFileFault::LineTooLong;
    *line = bytes_.substr(next_, length);
    next_ = end + 1;
    return TevReportFileFault::None;
  }

 private:
  std::string_view bytes_;
  size_t next_ = 0;
  int number_ = 0;
};

// from_chars takes no leading blank or plus sign and reports overflow as an error. "12x" stops at
// the x, short of last, and is refused; "-5" is accepted.
bool ParseNumber(std::string_view text, int32_t* value) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, *value);
  return error == std::errc() && end == last && !text.empty();
}

}  // namespace

TevReportFileResult TevParseReportCommands(std::string_view bytes, std::vector<TevReportRecord>* records) {
  records->clear();
  if (bytes.size() > TEV_REPORT_FILE_LIMIT) return {TevReportFileFault::TooLarge, 0};
  std::vector<TevReportRecord> read;
  Lines lines(bytes);
  auto fail = [&](TevReportFileFault fault) { return TevReportFileResult{fault, lines.Number()}; };
  for (;;) {
    std::string_view line;
    if (TevReportFileFault fault = lines.Next(&line); fault != TevReportFileFault::None) return fail(fault);
    const char* arguments = ArgumentsOf(line);
    if (!arguments) return fail(TevReportFileFault::UnknownKeyword);
    // Tested after the keyword lookup, so a first line that is no keyword at all gives
    // UnknownKeyword, not NotOpened.
    if (read.empty() && line != TevReportKeyword::kInitialize) return fail(TevReportFileFault::NotOpened);
    TevReportRecord record;
    // Copied now, because the argument loop reuses line.
    record.keyword = std::string(line);
    for (const char* kind = arguments; *kind; ++kind) {
      if (TevReportFileFault fault = lines.Next(&line); fault != TevReportFileFault::None) return fail(fault);
      if (*kind == 'T') {
        record.texts.push_back(TevCp1254ToUtf8(line));
      } else {
        int32_t value = 0;
        if (!ParseNumber(line, &value)) return fail(TevReportFileFault::BadNumber);
        record.numbers.push_back(value);
      }
    }
    // Must be worked out before the move below empties the record.
    bool last = record.keyword == TevReportKeyword::kEndReport;
    read.push_back(std::move(record));
    if (last) break;
  }
  // The excess starts on the line after the closing record, hence the + 1.
  if (!lines.AtEnd()) return {TevReportFileFault::TrailingData, lines.Number() + 1};
  *records = std::move(read);
  return {};
}

TevReportFileResult TevReadReportFile(const std::string& path, std::vector<TevReportRecord>* records) {
  records->clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return {TevReportFileFault::Unreadable, 0};
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return {TevReportFileFault::Unreadable, 0};
  if (static_cast<unsigned long long>(size) > TEV_REPORT_FILE_LIMIT) return {TevReportFileFault::TooLarge, 0};
  in.seekg(0);
  std::string bytes(static_cast<size_t>(size), '\0');
  // A file that shrank after its size was taken gives a short read, which sets the fail state and
  // is refused.
  if (!in.read(bytes.data(), size)) return {TevReportFileFault::Unreadable, 0};
  return TevParseReportCommands(bytes, records);
}

std::string TevReportFileMessage(const TevReportFileResult& result, const std::string& path) {
  // One text per fault, after the file's name and the line.
  static constexpr int kTexts[] = {0, 31301, 31302, 31303, 31304, 31305, 31306, 31307, 31308};
  std::string text;
  TevFormatStringId(text, 31300, path.c_str(), result.line);
  text += "\n";
  // Indexed by the fault's position in the enum, so a new fault needs its text at the same place:
  // CutShort is 4 and gives 31304.
  TevAppendStringId(text, kTexts[static_cast<int>(result.fault)]);
  return text;
}
