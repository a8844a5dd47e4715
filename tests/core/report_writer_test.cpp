// The report command file as its writer leaves it and its reader takes it:
// the rounding of real cells, blank cells, the code page and line ends, the
// report program's arguments with and without "view", and damaged files
// refused with the line where they go wrong.
#include "core/report_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_directory.h"
#include "core/report_command_file.h"
#include "platform/program_resources.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace report_writer_test {

// Points the program directory at a temporary folder, so that the writer's tevrpt.tmp lands there
// and Written can read it back. The directory and the report program are settings shared by the
// process, hence the destructor puts the first back and empties the second.
class ReportWriter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  // saved_ is filled in the initializer list, before the body changes the directory it has to
  // remember.
  ReportWriter() : saved_(TevProgramDirectory()) {
    TevSetProgramDirectory(folder_.Path().string());
    TevSetReportProgram(folder_ / "tevrapor");
  }
  ~ReportWriter() override {
    TevSetProgramDirectory(saved_);
    TevSetReportProgram("");
  }
  std::string Written() const { return TevTempFolder::Read(folder_ / "tevrpt.tmp"); }

  TevScriptedUserInterface ui_;
  TevTempFolder folder_;
  std::string saved_;
};

struct RealCase {
  double value;
  int decimals;
  const char* text;
};

TEST_F(ReportWriter, RealCellsRoundHalfAwayFromZero) {
  // 0.125 and 1234.5 are exact in binary, so they are true ties. Rounding half to even, as printf
  // commonly does, would give 0.12 and 1234 instead of 0.13 and 1235. The last row shows that
  // zeros fill up the decimals asked for.
  const RealCase cases[] = {{0.125, 2, "0.13"}, {-0.125, 2, "-0.13"}, {1234.5, 0, "1235"}, {2.0, 3, "2.000"}};
  // Takes the start of the report program and records it, so nothing is really run.
  TevRecordingProcessLauncher launcher;
  TEV_REPORT_WRITER writer;
  ASSERT_FALSE(writer.Failed());
  writer.InitializeReport();
  for (const RealCase& c : cases) writer.PrintDataReal(c.value, c.decimals, 1, 2);
  // A value this close to zero gives a blank cell, while 0.5 below is written as "0.50". The 0 and
  // 4 are the two numbers that follow the text in the file.
  writer.PrintDataRealOrBlank(0.00000005, 0, 4);
  writer.PrintDataRealOrBlank(0.5, 0, 4);
  ASSERT_TRUE(writer.EndReport(false));
  std::string expected = "TEV_CMD_INITIALIZE_REPORT\r\n";
  for (const RealCase& c : cases)
    expected += std::string("TEV_CMD_PRINT_DATA\r\n") + c.text + "\r\n1\r\n2\r\nTEV_CMD_GOTO_NEXT_TAB\r\n";
  // A blank cell keeps its empty line, since the reader takes the lines after a keyword by their
  // place.
  expected += "TEV_CMD_PRINT_DATA\r\n\r\n0\r\n4\r\nTEV_CMD_GOTO_NEXT_TAB\r\n";
  expected += "TEV_CMD_PRINT_DATA\r\n0.50\r\n0\r\n4\r\nTEV_CMD_GOTO_NEXT_TAB\r\n";
  expected += "TEV_CMD_END_REPORT\r\n";
  EXPECT_EQ(Written(), expected);
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].arguments, std::vector<std::string>{"tevrpt.tmp"});
}

TEST_F(ReportWriter, TurkishTextsInCodePage1254AndViewAfterTheFileName) {
  TevRecordingProcessLauncher launcher;
  TEV_REPORT_WRITER writer;
  writer.InitializeReport();
  writer.SetTitle("İÇ SIVA ĞÜŞÖçı");
  // The line break inside the text has to become a space. Left as it is, the second half would
  // stand on a line of its own and read as a keyword.
  writer.AddHeaderItem("ADEDİ\nTEV_CMD_NEXT_PAGE", 3);
  // The three flags come out as 700, 1 and 0: the file does not keep the order of the arguments,
  // for the false in the middle is written last.
  writer.WriteFont("TEV_SETTING_TITLE_FONT", 26, 0, true, false, true);
  ASSERT_TRUE(writer.EndReport(true));
  EXPECT_EQ(Written(),
            "TEV_CMD_INITIALIZE_REPORT\r\nTEV_CMD_SET_TITLE\r\n\xDD\xC7 SIVA \xD0\xDC\xDE\xD6\xE7\xFD\r\n"
            "TEV_CMD_ADD_HEADER_ITEM\r\nADED\xDD TEV_CMD_NEXT_PAGE\r\n3\r\n"
            "TEV_SETTING_TITLE_FONT\r\n26\r\n0\r\n700\r\n1\r\n0\r\n162\r\nTimes New Roman\r\n"
            "TEV_CMD_END_REPORT\r\n");
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].arguments, (std::vector<std::string>{"tevrpt.tmp", "view"}));
  std::vector<TevReportRecord> records;
  ASSERT_TRUE(TevReadReportFile(folder_ / "tevrpt.tmp", &records).ok());
  // Opening, title, header item, font and end. A sixth record would mean that the keyword inside
  // the header text was taken for a command.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1].texts, std::vector<std::string>{"İÇ SIVA ĞÜŞÖçı"});
  EXPECT_EQ(records[3].numbers, (std::vector<int32_t>{26, 0, 700, 1, 0, 162}));
  EXPECT_EQ(records[3].texts, std::vector<std::string>{"Times New Roman"});
}

struct DamagedCase {
  const char* name;
  std::string bytes;
  TevReportFileFault fault;
  // Counted from 1; an empty file gives 0.
  int line;
};

TEST(ReportFileReader, DamagedFilesAreRefusedAtTheirLine) {
  const std::string open = "TEV_CMD_INITIALIZE_REPORT\r\n", end = "TEV_CMD_END_REPORT\r\n";
  const DamagedCase cases[] = {
      {"empty", "", TevReportFileFault::CutShort, 0},
      {"no end record", open + "TEV_CMD_NEXT_PAGE\r\n", TevReportFileFault::CutShort, 2},
      {"cell cut short", open + "TEV_CMD_PRINT_DATA\r\nA\r\n0\r\n", TevReportFileFault::CutShort, 4},
      {"last line unended", open + "TEV_CMD_END_REPORT", TevReportFileFault::CutShort, 2},
      {"unknown keyword", open + "TEV_CMD_FORMAT_DISK\r\n" + end, TevReportFileFault::UnknownKeyword, 2},
      {"number too large", open + "TEV_CMD_ADD_TAB\r\n4294967296\r\n" + end, TevReportFileFault::BadNumber, 3},
      {"number with a tail", open + "TEV_CMD_ADD_TAB\r\n5x\r\n" + end, TevReportFileFault::BadNumber, 3},
      {"empty number", open + "TEV_CMD_ADD_TAB\r\n\r\n" + end, TevReportFileFault::BadNumber, 3},
      {"not opened", "TEV_CMD_NEXT_PAGE\r\n" + end, TevReportFileFault::NotOpened, 1},
      {"after the end", open + end + "TEV_CMD_NEXT_PAGE\r\n", TevReportFileFault::TrailingData, 3},
      {"line too long", open + "TEV_CMD_SET_TITLE\r\n" + std::string(5000, 'A') + "\r\n" + end,
       TevReportFileFault::LineTooLong, 3},
  };
  for (const DamagedCase& c : cases) {
    std::vector<TevReportRecord> records;
    TevReportFileResult result = TevParseReportCommands(c.bytes, &records);
    EXPECT_EQ(result.fault, c.fault) << c.name;
    EXPECT_EQ(result.line, c.line) << c.name;
    // Good records ahead of the damage, such as the opening one, are not handed out either.
    EXPECT_TRUE(records.empty()) << c.name;
  }
  // A file of LF line ends reads as well.
  std::vector<TevReportRecord> records;
  EXPECT_TRUE(TevParseReportCommands("TEV_CMD_INITIALIZE_REPORT\nTEV_CMD_END_REPORT\n", &records).ok());
  EXPECT_EQ(records.size(), 2u);
}

TEST_F(ReportWriter, RefusalMessageNamesFileLineAndFault) {
  // The result is made by hand, as the message needs only the fault, the line and the path it is
  // given. The checks look for these parts and leave the rest of the wording free.
  TevReportFileResult result{TevReportFileFault::BadNumber, 7};
  std::string text = TevReportFileMessage(result, "/tmp/x/tevrpt.tmp");
  EXPECT_NE(text.find("/tmp/x/tevrpt.tmp"), std::string::npos);
  EXPECT_NE(text.find("satır 7"), std::string::npos);
  EXPECT_NE(text.find("tam sayı"), std::string::npos);
}

}  // namespace report_writer_test
