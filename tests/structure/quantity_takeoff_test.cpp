// The quantity take-off of a story of two rooms side by side
// (tests/structure/two_rooms.h). The whole command file is written out here by hand from
// the report rules and compared byte for byte; then the wall faces that
// fall short of the ceiling, the general drawing, a text holding a line
// break, a file that cannot be written and a report program that cannot
// be started.
#include "elements/quantity_report_mode.h"
#include "elements/quantity_takeoff.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/cp1254_text.h"
#include "core/program_directory.h"
#include "core/report_command_file.h"
#include "core/report_writer.h"
#include "elements/dio_entity.h"
#include "elements/slab_entity.h"
#include "tests/structure/story_fixture.h"
#include "tests/structure/two_rooms.h"
#include "tests/support/recording_process_launcher.h"
#include "tests/support/temp_folder.h"

namespace quantity_takeoff_test {

// The records of the expected file, written as the report rules give them.
class Expected {
 public:
  Expected& Line(const std::string& text) {
    text_ += text + "\r\n";
    return *this;
  }
  Expected& Cell(const std::string& text) {
    return Line("TEV_CMD_PRINT_DATA").Line(text).Line("0").Line("4").Tab();
  }
  Expected& Tab() { return Line("TEV_CMD_GOTO_NEXT_TAB"); }
  Expected& Next() { return Line("TEV_CMD_NEXT_LINE").Line("0"); }
  // A full row: the empty first cell, the texts, count, length, width,
  // height, and less and more as given (empty: an empty cell / nothing).
  Expected& Full(const std::string& t1, const std::string& t2, const std::string& l, const std::string& w,
                 const std::string& h, const std::string& less, const std::string& more) {
    Tab();
    Text(t1);
    Text(t2);
    Cell("1").Cell(l).Cell(w).Cell(h);
    return LessMore(less, more);
  }
  Expected& Total(const std::string& t1, const std::string& t2, const std::string& less, const std::string& more) {
    Tab();
    Text(t1);
    Text(t2);
    Tab().Tab().Tab().Tab();
    return LessMore(less, more);
  }
  Expected& Title(const std::string& title) {
    return Line("TEV_CMD_SET_TITLE").Line(title).Line("TEV_CMD_NEXT_PAGE").Line("TEV_CMD_PRINT_TITLE").Skip();
  }
  Expected& Skip() { return Line("TEV_CMD_SKIP_LINE").Line("2").Line("0"); }
  std::string Bytes() const { return TevUtf8ToCp1254(text_); }

 private:
  Expected& Text(const std::string& text) { return text.empty() ? Tab() : Cell(text); }
  Expected& LessMore(const std::string& less, const std::string& more) {
    Text(less);
    if (!more.empty()) Cell(more);
    return *this;
  }
  std::string text_;
};

class QuantityTakeoff : public StoryFixture {
 protected:
  QuantityTakeoff() : savedDirectory_(TevProgramDirectory()) {
    TevSetProgramDirectory(folder_.Path().string());
    TevSetReportProgram(folder_ / "tevrapor");
  }
  ~QuantityTakeoff() override {
    TevSetProgramDirectory(savedDirectory_);
    TevSetReportProgram("");
  }

  void TwoRooms() {
    rooms_ = TevPlaceTwoRooms(Drawing(), [this] { Regenerate(); });
  }
  std::string Written() const { return TevTempFolder::Read(folder_ / "tevrpt.tmp"); }

  TevTempFolder folder_;
  std::string savedDirectory_;
  TevTwoRooms rooms_{};
};

TEST_F(QuantityTakeoff, TwoRoomsWithADoorByteForByte) {
  TwoRooms();
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TevRunQuantityTakeoff(Drawing()));

  Expected e;
  e.Line("TEV_CMD_INITIALIZE_REPORT").Line("TEV_CMD_ADD_PAGE_HEADER_LINE").Line("TevNorva - Metraj Raporu");
  for (const char* tab : {"5", "65", "80", "100", "120", "140", "160", "180", "185"})
    e.Line("TEV_CMD_ADD_TAB").Line(tab);
  e.Line("TEV_CMD_SET_TITLE").Line("27.531 İÇ SIVA METRAJI").Line("TEV_CMD_PRINT_TITLE").Skip();
  const char* items[][2] = {{"İMALAT YERLERİ", "1"}, {" ", "2"},  {"ADEDİ", "3"}, {"BOYU", "2"},
                            {"ENİ", "2"},            {"YÜK.", "2"}, {"AZI", "2"},   {"ÇOĞU", "2"}};
  for (auto& item : items) e.Line("TEV_CMD_ADD_HEADER_ITEM").Line(item[0]).Line(item[1]);
  e.Line("TEV_CMD_END_INITIALIZE");
  // The first room: faces 3.75, 2.75, 3.75, 2.75 at 2.68; the door's reveal
  // of half the 0.20 left beside its frame, its opening taken away. The
  // walls reach the ceiling (2.80 - 0.12) all round: no further faces.
  e.Cell("SALON").Next();
  e.Full("Duvar Toplamı(4 adet)", "", "13.00", "1.00", "2.68", "", "34.84").Next();
  e.Full("kapı/pencere 0.90/2.10", "", "6.00", "1.00", "0.10", "", "0.60").Next();
  e.Full("", "minha kapı/pencere 0.90/2.10", "0.90", "-1.00", "2.10", "1.89", "").Next();
  e.Total("MAHAL TOPLAMI", "", "1.89", "35.44").Next();
  e.Next().Cell("YATAK ODASI").Next();
  e.Full("Duvar Toplamı(4 adet)", "", "11.00", "1.00", "2.68", "", "29.48").Next();
  e.Full("kapı/pencere 0.90/2.10", "", "6.00", "1.00", "0.10", "", "0.60").Next();
  e.Full("", "minha kapı/pencere 0.90/2.10", "0.90", "-1.00", "2.10", "1.89", "").Next();
  e.Total("MAHAL TOPLAMI", "", "1.89", "30.08").Next();
  e.Next().Total("", "", "3.78", "65.52").Next().Total("GENEL TOPLAM", "", "", "61.74");
  // Ceilings: 3.75 x 2.75 and 2.75 x 2.75.
  e.Title("27.535 TAVAN SIVASI METRAJI");
  e.Cell("SALON").Next().Full("Tavan + Kiriş Tabanı", "", "10.31", "1.00", "1.00", "", "10.31").Next().Next();
  e.Cell("YATAK ODASI").Next().Full("Tavan + Kiriş Tabanı", "", "7.56", "1.00", "1.00", "", "7.56").Next().Next();
  e.Next().Total("", "", "", "17.87").Next().Total("GENEL TOPLAM", "", "", "17.87");
  // Walls by the mean of their faces: 3.94 twice (3.75 and 4.125), 2.94
  // twice (2.75 and 3.125), 3.00 twice (2.75 and 3.25) and the middle 2.75.
  e.Title("18.0711 DUVAR METRAJI");
  e.Full("Duvar Toplamı(7 adet 25 cm)", "", "22.51", "0.25", "2.68", "", "60.33").Next();
  e.Full("", "minha kapı/pencere 0.90/2.10", "0.90", "-1.00", "2.10", "1.89", "").Next();
  e.Total("", "Duvar Toplamı", "1.89", "60.33").Next().Next();
  e.Next().Total("GENEL TOPLAM", "", "", "58.44").Next();
  e.Line("TEV_CMD_END_REPORT");
  EXPECT_EQ(Written(), e.Bytes());

  // The report program gets the file name alone, in the file's folder.
  ASSERT_EQ(launcher.Calls().size(), 1u);
  EXPECT_EQ(launcher.Calls()[0].program, folder_ / "tevrapor");
  EXPECT_EQ(launcher.Calls()[0].arguments, std::vector<std::string>{"tevrpt.tmp"});
  EXPECT_EQ(std::filesystem::path(launcher.Calls()[0].workingDirectory), folder_.Path());
  // And what was written reads back.
  std::vector<TevReportRecord> records;
  EXPECT_TRUE(TevReadReportFile(folder_ / "tevrpt.tmp", &records).ok());
}

TEST_F(QuantityTakeoff, WallsShortOfTheCeilingLeaveColumnAndBeamFaces) {
  TwoRooms();
  for (TEV_WALL_ENTITY* wall : {rooms_.bottomA, rooms_.left, rooms_.topA, rooms_.middle}) wall->height = 2.48;
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TevRunQuantityTakeoff(Drawing()));
  // (2.80 - 0.12) x 13.00 - 2.48 x 13.00 = 2.60 beside the first room's
  // walls; the middle wall is lower for the second room too: 0.20 x 2.75.
  Expected first, second;
  first.Total("Kolon dişi + Kiriş Yan Yüzeyleri", "", "", "2.60").Next();
  second.Total("Kolon dişi + Kiriş Yan Yüzeyleri", "", "", "0.55").Next();
  std::string written = Written();
  size_t at = written.find(first.Bytes());
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(written.find(second.Bytes(), at + 1), std::string::npos);
}

TEST_F(QuantityTakeoff, GeneralDrawingRoomsGetNoCeilingGapRow) {
  TwoRooms();
  for (TEV_WALL_ENTITY* wall : {rooms_.bottomA, rooms_.left, rooms_.topA, rooms_.middle}) wall->height = 2.48;
  // A drawing of no story, as a general drawing is.
  TevStory* story = Drawing().Story();
  Drawing().SetOwningStory(nullptr);
  TevRecordingProcessLauncher launcher;
  bool run = TevRunQuantityTakeoff(Drawing());
  Drawing().SetOwningStory(story);
  ASSERT_TRUE(run);
  EXPECT_EQ(Written().find(TevUtf8ToCp1254("Kolon dişi")), std::string::npos);
}

TEST_F(QuantityTakeoff, ALineBreakInANameCannotForgeARecord) {
  TwoRooms();
  for (TEV_ENTITY* e : TevEntities(Drawing().Entities()))
    if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(e)) slab->SetEntityId("A\nTEV_CMD_NEXT_PAGE");
  TevRecordingProcessLauncher launcher;
  ASSERT_TRUE(TevRunQuantityTakeoff(Drawing()));
  std::string written = Written();
  EXPECT_NE(written.find("\r\nA TEV_CMD_NEXT_PAGE\r\n"), std::string::npos);
  // Only the two page breaks between the reports.
  std::vector<TevReportRecord> records;
  ASSERT_TRUE(TevReadReportFile(folder_ / "tevrpt.tmp", &records).ok());
  int pages = 0;
  for (const TevReportRecord& r : records) pages += r.keyword == "TEV_CMD_NEXT_PAGE";
  EXPECT_EQ(pages, 2);
}

TEST_F(QuantityTakeoff, UnwritableFileAndMissingProgramGive31000) {
  TwoRooms();
  // A file that cannot be replaced: message 31000 naming it, the old
  // content kept, and no program started.
  std::string path = folder_.Write("tevrpt.tmp", "eski rapor\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  TevRecordingProcessLauncher launcher;
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(TevRunQuantityTakeoff(Drawing()));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].text.find("Rapor oluşturulurken hata"), std::string::npos);
  EXPECT_NE(ui_.Boxes()[0].text.find(path), std::string::npos);
  EXPECT_EQ(Written(), "eski rapor\r\n");
  EXPECT_TRUE(launcher.Calls().empty());
  // A program that cannot be started: 31000 again, the file written.
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  launcher.SetResult(false);
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(TevRunQuantityTakeoff(Drawing()));
  ASSERT_EQ(ui_.Boxes().size(), 2u);
  EXPECT_NE(ui_.Boxes()[1].text.find("Rapor oluşturulurken hata"), std::string::npos);
  EXPECT_EQ(Written().rfind("TEV_CMD_INITIALIZE_REPORT\r\n", 0), 0u);
}

// A stand-in report program, started by the system's launcher, writes
// down where it runs and what it was given: the file's name as its one
// argument, in the file's folder, with nothing waited for.
TEST_F(QuantityTakeoff, TheReportProgramGetsTheFileInItsFolder) {
  TwoRooms();
  const std::string program =
      folder_.Write("tevrapor", "#!/bin/sh\n{ pwd; printf '[%s]\\n' \"$@\"; head -n 1 \"$1\"; } > seen.tmp\n"
                                "mv seen.tmp seen\n");
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  ASSERT_TRUE(TevRunQuantityTakeoff(Drawing()));
  ASSERT_TRUE(TevTempFolder::WaitFor(folder_ / "seen"));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "seen"), std::filesystem::canonical(folder_.Path()).string() +
                                                       "\n[tevrpt.tmp]\nTEV_CMD_INITIALIZE_REPORT\r\n");
}

TEST_F(QuantityTakeoff, AnEmptyDrawingWritesNothing) {
  TevRecordingProcessLauncher launcher;
  EXPECT_FALSE(TevRunQuantityTakeoff(Drawing()));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "tevrpt.tmp"));
  EXPECT_TRUE(launcher.Calls().empty());
}

}  // namespace quantity_takeoff_test
