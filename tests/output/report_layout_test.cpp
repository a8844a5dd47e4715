// The report program's layout against positions worked out from its rules
// (output/report_layout.h: 15 mm margins, tab units of 180/190 mm, lines
// 4.6 mm apart): the page header, the title, the column headings and the
// cells of a line; headings again after a page break and on a page the
// body overflowed to; and the program refusing a damaged file with a
// message and no preview.
#include "output/report_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/report_viewer.h"
#include "platform/memory_printer_service.h"
#include "platform/program_resources.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace report_layout_test {

constexpr double kUnit = 180.0 / 190;

std::vector<TevReportRecord> Head() {
  return {{"TEV_CMD_INITIALIZE_REPORT", {}, {}},
          {"TEV_CMD_ADD_PAGE_HEADER_LINE", {"Başlık"}, {}},
          {"TEV_CMD_ADD_TAB", {}, {5}},
          {"TEV_CMD_ADD_TAB", {}, {65}},
          {"TEV_CMD_ADD_TAB", {}, {80}},
          {"TEV_CMD_ADD_TAB", {}, {100}},
          {"TEV_CMD_SET_TITLE", {"İÇ SIVA"}, {}},
          {"TEV_CMD_PRINT_TITLE", {}, {}},
          {"TEV_CMD_SKIP_LINE", {}, {2, 0}},
          {"TEV_CMD_ADD_HEADER_ITEM", {"İMALAT"}, {1}},
          {"TEV_CMD_ADD_HEADER_ITEM", {"ADEDİ"}, {2}},
          {"TEV_CMD_ADD_HEADER_ITEM", {"ÇOĞU"}, {3}},
          {"TEV_CMD_END_INITIALIZE", {}, {}}};
}

// A line: an empty cell, a text, an empty cell and a number.
void Row(std::vector<TevReportRecord>& records, const std::string& text, const std::string& number) {
  records.push_back({"TEV_CMD_GOTO_NEXT_TAB", {}, {}});
  records.push_back({"TEV_CMD_PRINT_DATA", {text}, {0, 4}});
  records.push_back({"TEV_CMD_GOTO_NEXT_TAB", {}, {}});
  records.push_back({"TEV_CMD_GOTO_NEXT_TAB", {}, {}});
  records.push_back({"TEV_CMD_PRINT_DATA", {number}, {0, 4}});
  records.push_back({"TEV_CMD_GOTO_NEXT_TAB", {}, {}});
  records.push_back({"TEV_CMD_NEXT_LINE", {}, {0}});
}

const TevReportText* Find(const TevReportPage& page, const std::string& text) {
  for (const TevReportText& t : page.texts)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(ReportLayout, HeaderTitleHeadingsAndCellsWhereTheRulesPutThem) {
  std::vector<TevReportRecord> records = Head();
  Row(records, "Duvar", "34.84");
  records.push_back({"TEV_CMD_END_REPORT", {}, {}});
  std::vector<TevReportPage> pages = TevLayoutReport(records);
  ASSERT_EQ(pages.size(), 1u);
  const TevReportPage& page = pages[0];
  struct Expected {
    const char* text;
    double x, y;
    bool right, centred;
  } expected[] = {
      {"Başlık", 15, 19.6, false, false},
      {"İÇ SIVA", 105, 28.0, false, true},
      // Headings over cells 1 to 3: left from stop 5, right against stop
      // 80, centred from stop 80 to the right margin (the last stop, 100,
      // ends the columns: the one before it runs on).
      {"İMALAT", 15 + 5 * kUnit, 37.2, false, false},
      {"ADEDİ", 15 + 80 * kUnit - 1, 37.2, true, false},
      {"ÇOĞU", (15 + 80 * kUnit + 195) / 2, 37.2, false, true},
      {"Duvar", 15 + 5 * kUnit, 43.3, false, false},
      {"34.84", 194, 43.3, true, false},
  };
  for (const Expected& e : expected) {
    const TevReportText* t = Find(page, e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_NEAR(t->x, e.x, 1e-9) << e.text;
    EXPECT_NEAR(t->y, e.y, 1e-9) << e.text;
    EXPECT_EQ(t->rightAligned, e.right) << e.text;
    EXPECT_EQ(t->centred, e.centred) << e.text;
  }
}

TEST(ReportLayout, PageBreaksRepeatThePageHeaderAndTheHeadings) {
  std::vector<TevReportRecord> records = Head();
  Row(records, "Duvar", "1.00");
  records.push_back({"TEV_CMD_SET_TITLE", {"TAVAN"}, {}});
  records.push_back({"TEV_CMD_NEXT_PAGE", {}, {}});
  records.push_back({"TEV_CMD_PRINT_TITLE", {}, {}});
  records.push_back({"TEV_CMD_SKIP_LINE", {}, {2, 0}});
  // 60 lines of 4.6 mm overflow the 267 mm of a page's body once.
  for (int i = 0; i < 60; ++i) Row(records, "Tavan", "2.00");
  records.push_back({"TEV_CMD_END_REPORT", {}, {}});
  std::vector<TevReportPage> pages = TevLayoutReport(records);
  ASSERT_EQ(pages.size(), 3u);
  for (const TevReportPage& page : pages) {
    EXPECT_NE(Find(page, "Başlık"), nullptr);
    ASSERT_NE(Find(page, "İMALAT"), nullptr);
  }
  EXPECT_NEAR(Find(pages[1], "TAVAN")->y, 28.0, 1e-9);
  EXPECT_NEAR(Find(pages[1], "İMALAT")->y, 37.2, 1e-9);
  // The overflow page starts its body under the page header.
  EXPECT_NEAR(Find(pages[2], "İMALAT")->y, 21.1 + 4.6, 1e-9);
  for (const TevReportPage& page : pages)
    for (const TevReportText& t : page.texts) EXPECT_LE(t.y, 297 - 15 + 1e-9) << t.text;
}

TEST(ReportViewer, ADamagedFileIsRefusedWithItsLineAndNothingShown) {
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  TevScriptedUserInterface ui;
  TevMemoryPrinterService printers;
  TevRecordingCanvas canvas;
  printers.pageCanvas = &canvas;
  TevPrinterService* previous = TevSetPrinters(&printers);
  TevTempFolder folder;
  std::string bad = folder.Write("tevrpt.tmp", "TEV_CMD_INITIALIZE_REPORT\r\nTEV_CMD_ADD_TAB\r\nbeş\r\n");
  ui.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(TevShowReportFile(bad));
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_NE(ui.Boxes()[0].text.find("satır 3"), std::string::npos);
  EXPECT_EQ(printers.previews, 0);
  std::string good = folder.Write("good.tmp", "TEV_CMD_INITIALIZE_REPORT\r\nTEV_CMD_SET_TITLE\r\nT\r\n"
                                              "TEV_CMD_PRINT_TITLE\r\nTEV_CMD_END_REPORT\r\n");
  EXPECT_TRUE(TevShowReportFile(good));
  EXPECT_EQ(printers.previews, 1);
  EXPECT_EQ(printers.lastPreviewFile, folder / "good.pdf");
  ASSERT_EQ(canvas.Texts().size(), 1u);
  EXPECT_EQ(canvas.Texts()[0].text, "T");
  TevSetPrinters(previous);
}

}  // namespace report_layout_test
