/*
 * Writes a report as lines of text and hands the finished file to the report program. Every
 * operation comes down to WriteLine, which encodes one line and passes it to the replace-file
 * object opened by the constructor. Write errors are not checked on the way; they surface in
 * EndReport, which commits the file and only then starts the program. The caller supplies the
 * record order, beginning with InitializeReport, as the reader refuses any other start.
 */
#include "core/report_writer.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/cp1254_text.h"
#include "core/log_font.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_directory.h"
#include "core/user_data_directory.h"
#include "platform/process_launcher.h"

namespace {

// Built on first use, so it can be set at any point of start-up. Empty stands for the default
// path.
std::string& ProgramSetting() {
  static std::string program;
  return program;
}

void ShowFailure(const std::string& path) {
  std::string text;
  TevLoadStringId(text, TEV_STR_REPORT_FAILED);
  if (!path.empty()) text += "\n" + path;
  TevMessageBoxText(text, TEV_MB_OK | TEV_MB_ICONINFORMATION);
}

// The value is rounded before printing, so snprintf only lays out the digits; n = 2 builds the
// pattern "%.2f". The 464 bytes hold the 309 integer digits of the largest double and leave room
// for about 150 decimals.
std::string FormatReal(double value, int n) {
  double rounded = TevRoundDecimals(value, n);
  char pattern[16];
  std::snprintf(pattern, sizeof pattern, "%%.%df", n);
  std::vector<char> text(64 + 400);
  std::snprintf(text.data(), text.size(), pattern, rounded);
  return text.data();
}

}  // namespace

std::string TevReportProgram() {
  if (!ProgramSetting().empty()) return ProgramSetting();
  return TevProgramDirectory() + "/tevrapor";
}

void TevSetReportProgram(const std::string& path) { ProgramSetting() = path; }

TEV_REPORT_WRITER::TEV_REPORT_WRITER() : path_(TevUserFileToWrite(TEV_REPORT_FILE_NAME)) {
  // After a failed start the other calls may still be made: the file takes no bytes, and EndReport
  // reports the failure.
  errorFlag_ = !file_.Begin(path_);
}

void TEV_REPORT_WRITER::WriteLine(const std::string& text) {
  line_.clear();
  TevAppendCp1254(text, line_);
  // Done before the line's own CR LF is added: "A\nB" goes out as "A B" on a single line, so the
  // reader's line count holds.
  for (char& c : line_)
    if (c == '\r' || c == '\n') c = ' ';
  line_ += "\r\n";
  // The result can be ignored because a failed write is sticky and makes Commit fail.
  file_.Write(line_.data(), line_.size());
}

void TEV_REPORT_WRITER::WriteInt(int value) { WriteLine(std::to_string(value)); }

void TEV_REPORT_WRITER::AddPageHeaderLineId(int id) {
  std::string text;
  AddPageHeaderLine(TevLoadStringId(text, id));
}

void TEV_REPORT_WRITER::AddTab(int n) {
  WriteLine(TevReportKeyword::kAddTab);
  WriteInt(n);
}

void TEV_REPORT_WRITER::AddTabs(int count, const int* tabs) {
  for (int i = 0; i < count; ++i) AddTab(tabs[i]);
}

void TEV_REPORT_WRITER::AddHeaderItem(const std::string& text, int n) {
  Record(TevReportKeyword::kAddHeaderItem, text);
  WriteInt(n);
}

void TEV_REPORT_WRITER::AddHeaderItemId(int id, int n) {
  std::string text;
  AddHeaderItem(TevLoadStringId(text, id), n);
}

void TEV_REPORT_WRITER::SetTitleId(int id) {
  std::string text;
  SetTitle(TevLoadStringId(text, id));
}

void TEV_REPORT_WRITER::SetSubTitleId(int id) {
  std::string text;
  SetSubTitle(TevLoadStringId(text, id));
}

void TEV_REPORT_WRITER::GotoNextTabs(int count) {
  for (int i = 0; i < count; ++i) GotoNextTab();
}

// Puts out two records, five lines in all: the cell with its text, a and b, then the tab move.
// Callers must not add a GotoNextTab for the same cell.
void TEV_REPORT_WRITER::PrintData(const std::string& text, int a, int b) {
  Record(TevReportKeyword::kPrintData, text);
  WriteInt(a);
  WriteInt(b);
  GotoNextTab();
}

void TEV_REPORT_WRITER::PrintDataInt(int value, int a, int b) { PrintData(std::to_string(value), a, b); }

void TEV_REPORT_WRITER::PrintDataId(int id, int a, int b) {
  std::string text;
  PrintData(TevLoadStringId(text, id), a, b);
}

void TEV_REPORT_WRITER::PrintDataReal(double value, int n, int a, int b) { PrintData(FormatReal(value, n), a, b); }

void TEV_REPORT_WRITER::PrintDataRealOrBlank(double value, int a, int b) {
  // A blank cell still moves to the next tab, so the columns stay aligned. A value such as 0.004
  // is above the threshold and prints as "0.00".
  PrintData(std::fabs(value) < 1e-7 ? std::string() : FormatReal(value, 2), a, b);
}

void TEV_REPORT_WRITER::NextLine(int n) {
  WriteLine(TevReportKeyword::kNextLine);
  WriteInt(n);
}

void TEV_REPORT_WRITER::SkipLine(int a, int b) {
  WriteLine(TevReportKeyword::kSkipLine);
  WriteInt(a);
  WriteInt(b);
}

void TEV_REPORT_WRITER::DrawLine(int a, int b) {
  WriteLine(TevReportKeyword::kDrawLine);
  WriteInt(a);
  WriteInt(b);
}

void TEV_REPORT_WRITER::SetColor(const char* keyword, int colour) {
  WriteLine(keyword);
  WriteInt(colour);
}

void TEV_REPORT_WRITER::SetPageMargin(int left, int top, int right, int bottom) {
  WriteLine(TevReportKeyword::kPageMargin);
  for (int value : {left, top, right, bottom}) WriteInt(value);
}

// The reader recognises the keyword only if it starts with "TEV_" and ends in "_FONT". Italic is
// written before underline, the reverse of the parameter order.
void TEV_REPORT_WRITER::WriteFont(const char* keyword, int height, int width, bool bold, bool underline,
                                  bool italic) {
  TevLogFont font;
  TevInitLogFont(&font);
  WriteLine(keyword);
  WriteInt(height);
  WriteInt(width);
  WriteInt(bold ? 700 : 400);
  WriteInt(italic ? 1 : 0);
  WriteInt(underline ? 1 : 0);
  WriteInt(font.charSet);
  WriteLine(font.faceName);
}

bool TEV_REPORT_WRITER::EndReport(bool view) {
  WriteLine(TevReportKeyword::kEndReport);
  // The commit must come before the launch, since until then the path still holds the previous
  // report, if any.
  if (errorFlag_ || !file_.Commit()) {
    errorFlag_ = true;
    ShowFailure(path_);
    return false;
  }
  std::vector<std::string> arguments = {TEV_REPORT_FILE_NAME};
  if (view) arguments.push_back("view");
  // The program gets the bare file name, so it must start in the file's folder: "/a/b/tevrpt.tmp"
  // gives "/a/b".
  std::string folder = path_.substr(0, path_.find_last_of('/'));
  if (!TevLauncher().Start(TevReportProgram(), arguments, folder)) {
    ShowFailure(TevReportProgram());
    return false;
  }
  return true;
}
