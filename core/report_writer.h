#pragma once
// The report command file "tevrpt.tmp": a report is written as a script of
// layout records (page headers, tab stops, titles, column headings, cells,
// line and page breaks) that the report program lays out, shows and
// prints. One writer per report run: each operation appends one record,
// EndReport puts the file in place and starts the report program on it.
//
// Records are one keyword line and one line per argument, CR LF ended, in
// code page 1254. The format cannot carry a line break inside a text, so
// a CR or LF in a text is written as a blank: a name holding one cannot
// forge records. The file is saved whole through the one save routine, so
// a failed write leaves the previous file and no half one.
#include <string>

#include "core/replace_file.h"

// Texts.
enum : int {
  TEV_STR_REPORT_FAILED = 31000,  // "Rapor oluşturulurken hata"
};

// The keywords of the records.
namespace TevReportKeyword {
inline constexpr const char* kInitialize = "TEV_CMD_INITIALIZE_REPORT";
inline constexpr const char* kEndInitialize = "TEV_CMD_END_INITIALIZE";
inline constexpr const char* kAddPageHeaderLine = "TEV_CMD_ADD_PAGE_HEADER_LINE";
inline constexpr const char* kRemovePageHeaderLines = "TEV_CMD_REMOVE_PAGE_HEADER_LINES";
inline constexpr const char* kAddTab = "TEV_CMD_ADD_TAB";
inline constexpr const char* kRemoveTabs = "TEV_CMD_REMOVE_TABS";
inline constexpr const char* kAddHeaderItem = "TEV_CMD_ADD_HEADER_ITEM";
inline constexpr const char* kRemoveHeaderItems = "TEV_CMD_REMOVE_HEADER_ITEMS";
inline constexpr const char* kSetTitle = "TEV_CMD_SET_TITLE";
inline constexpr const char* kSetSubTitle = "TEV_CMD_SET_SUB_TITLE";
inline constexpr const char* kPrintTitle = "TEV_CMD_PRINT_TITLE";
inline constexpr const char* kPrintSubTitle = "TEV_CMD_PRINT_SUB_TITLE";
inline constexpr const char* kPrintHeader = "TEV_CMD_PRINT_HEADER";
inline constexpr const char* kPrintData = "TEV_CMD_PRINT_DATA";
inline constexpr const char* kGotoNextTab = "TEV_CMD_GOTO_NEXT_TAB";
inline constexpr const char* kNextLine = "TEV_CMD_NEXT_LINE";
inline constexpr const char* kSkipLine = "TEV_CMD_SKIP_LINE";
inline constexpr const char* kNextPage = "TEV_CMD_NEXT_PAGE";
inline constexpr const char* kDrawLine = "TEV_CMD_DRAW_LINE";
inline constexpr const char* kPageHeaderColor = "TEV_SETTING_PAGE_HEADER_COLOR";
inline constexpr const char* kTitleColor = "TEV_SETTING_TITLE_COLOR";
inline constexpr const char* kSubTitleColor = "TEV_SETTING_SUB_TITLE_COLOR";
inline constexpr const char* kHeaderColor = "TEV_SETTING_HEADER_COLOR";
inline constexpr const char* kDataColor = "TEV_SETTING_DATA_COLOR";
inline constexpr const char* kPageMargin = "TEV_SETTING_PAGE_MARGIN";
inline constexpr const char* kEndReport = "TEV_CMD_END_REPORT";
}  // namespace TevReportKeyword

// The command file's name.
inline constexpr const char* TEV_REPORT_FILE_NAME = "tevrpt.tmp";

// The report program's path: by default "tevrapor" in the program
// directory; a test or an installation may name another.
std::string TevReportProgram();
void TevSetReportProgram(const std::string& path);

class TEV_REPORT_WRITER {
 public:
  // Starts "tevrpt.tmp" in the program directory, or in the user's data
  // folder where the program directory cannot be written. Sets the error
  // flag when neither can.
  TEV_REPORT_WRITER();

  bool Failed() const { return errorFlag_; }
  // The file the report goes to.
  const std::string& Path() const { return path_; }

  void InitializeReport() { WriteLine(TevReportKeyword::kInitialize); }
  void EndInitialize() { WriteLine(TevReportKeyword::kEndInitialize); }
  void AddPageHeaderLine(const std::string& text) { Record(TevReportKeyword::kAddPageHeaderLine, text); }
  void AddPageHeaderLineId(int id);
  void RemovePageHeaderLines() { WriteLine(TevReportKeyword::kRemovePageHeaderLines); }
  void AddTab(int n);
  void AddTabs(int count, const int* tabs);
  void RemoveTabs() { WriteLine(TevReportKeyword::kRemoveTabs); }
  void AddHeaderItem(const std::string& text, int n);
  void AddHeaderItemId(int id, int n);
  void RemoveHeaderItems() { WriteLine(TevReportKeyword::kRemoveHeaderItems); }
  void SetTitle(const std::string& text) { Record(TevReportKeyword::kSetTitle, text); }
  void SetSubTitle(const std::string& text) { Record(TevReportKeyword::kSetSubTitle, text); }
  void SetTitleId(int id);
  void SetSubTitleId(int id);
  void PrintTitle() { WriteLine(TevReportKeyword::kPrintTitle); }
  void PrintSubTitle() { WriteLine(TevReportKeyword::kPrintSubTitle); }
  void PrintHeader() { WriteLine(TevReportKeyword::kPrintHeader); }
  void NextPage() { WriteLine(TevReportKeyword::kNextPage); }
  void GotoNextTab() { WriteLine(TevReportKeyword::kGotoNextTab); }
  void GotoNextTabs(int count);
  // A data cell: the text, a and b, then the move to the next tab.
  void PrintData(const std::string& text, int a, int b);
  void PrintDataInt(int value, int a, int b);
  // A cell of the string-table text of the id.
  void PrintDataId(int id, int a, int b);
  // The value rounded half away from zero to n decimals, "%.<n>f".
  void PrintDataReal(double value, int n, int a, int b);
  // As PrintDataReal with two decimals, but an empty text for a value
  // within 1e-7 of zero.
  void PrintDataRealOrBlank(double value, int a, int b);
  void NextLine(int n);
  void SkipLine(int a, int b);
  void DrawLine(int a, int b);
  void SetColor(const char* keyword, int colour);
  void SetPageHeaderColor(int colour) { SetColor(TevReportKeyword::kPageHeaderColor, colour); }
  void SetTitleColor(int colour) { SetColor(TevReportKeyword::kTitleColor, colour); }
  void SetSubTitleColor(int colour) { SetColor(TevReportKeyword::kSubTitleColor, colour); }
  void SetHeaderColor(int colour) { SetColor(TevReportKeyword::kHeaderColor, colour); }
  void SetDataColor(int colour) { SetColor(TevReportKeyword::kDataColor, colour); }
  void SetPageMargin(int left, int top, int right, int bottom);
  // A font record under the caller's keyword: the program's default font's
  // character set and face name with these sizes.
  void WriteFont(const char* keyword, int height, int width, bool bold, bool underline, bool italic);
  // Ends the file, puts it in place and starts the report program on it
  // ("view" after the file name when view is set). False, after message
  // 31000, when the file could not be written or the program not started;
  // a written file stays.
  bool EndReport(bool view);

  // The primitives of all the above: one line of text (line breaks turned
  // into blanks) or one integer.
  void WriteLine(const std::string& text);
  void WriteInt(int value);

 private:
  void Record(const char* keyword, const std::string& text) {
    WriteLine(keyword);
    WriteLine(text);
  }

  bool errorFlag_ = false;
  std::string path_;
  TevReplaceFile file_;
  std::string line_;
};
