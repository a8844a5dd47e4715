// Measuring areas and distances (commands 1225 and 1226) with scripted
// clicks on the view tests' window (a metre a pixel, pixel y = 50 - world
// y): the reports, their trimmed numbers, the polygon closed by a click on
// its first point or by a right click, F9, the limit of the point array,
// and a drawing left as it was.
#include "tools/inquiry_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/list.h"
#include "model/drawing.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_commands.h"
#include "view/mode_factory.h"

namespace {

// Drives the inquiry mode with step strings and reads back what it shows: the prompts, the report
// box, the inverted lines and the drawing. A test creates the mode through Start, plays steps
// built by Click and At, and compares Report with the expected text. The box is announced with
// ExpectBox before the click that ends the measurement. The loops run their cases on one window
// and one drawing, so each case begins with what the one before it left.
class InquiryModeTest : public ModeTest {
 protected:
  InquiryModeTest() {
    TevRegisterInquiryMode();
    CTevGraphWindow& w = Ready();
    // With both settings at zero the measured points follow from the clicked pixels alone, which
    // the exact reports below rely on.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~InquiryModeTest() override { TevUnregisterModeClass("TEV_INQUIRY_MODE"); }

  // The mode stack owns the mode after the move. A failed ASSERT returns from Start only, so the
  // calling test goes on without a mode.
  void Start(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    ASSERT_NE(dynamic_cast<TEV_INQUIRY_MODE*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
  }
  // Null also when no mode is running, which is how the tests see that a measurement has ended.
  TEV_INQUIRY_MODE* Running() { return dynamic_cast<TEV_INQUIRY_MODE*>(Window().Modes().Main()); }
  // World (10, 11) with step "m" becomes "m 10 39;". Coordinates are rounded to whole pixels, so
  // cases need whole metres.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Boxes pile up over a test, so the last one belongs to the latest case.
  std::string Report() { return ui_.Boxes().empty() ? "" : ui_.Boxes().back().text; }
};

struct AreaCase {
  const char* what;
  std::string clicks;
  const char* report;
};

// Clockwise or anticlockwise, closed on the first point or by a right click
// after the last corner: the closing side counts, the sign does not.
TEST_F(InquiryModeTest, AreaAndPerimeterOfSquaresAreReportedTrimmed) {
  // The triangle has sides 3, 4 and 5: area 3 * 4 / 2 = 6, perimeter 12. Without its closing side
  // the 2 by 2 square would report 6 instead of 8.
  const AreaCase cases[] = {
      {"unit, anticlockwise, closed", Click(10, 10) + Click(11, 10) + Click(11, 11) + Click(10, 11) + Click(10, 10),
       "Alan = 1\nÇevre = 4"},
      {"unit, clockwise, closed", Click(10, 10) + Click(10, 11) + Click(11, 11) + Click(11, 10) + Click(10, 10),
       "Alan = 1\nÇevre = 4"},
      {"2 by 2, right click", Click(20, 20) + Click(22, 20) + Click(22, 22) + Click(20, 22) + At("r", 30, 30),
       "Alan = 4\nÇevre = 8"},
      {"triangle", Click(0, 0) + Click(3, 0) + Click(3, 4) + Click(0, 0), "Alan = 6\nÇevre = 12"},
  };
  for (const AreaCase& c : cases) {
    const std::string before = TevDrawingBytes(drawing_);
    Start(TEV_CMD_INQUIRY_AREA);
    EXPECT_EQ(LastPrompt(), "Alanı ölçülecek poligonun noktalarını girin.");
    ui_.ExpectBox(TEV_IDOK);
    Play(c.clicks);
    EXPECT_EQ(Report(), c.report) << c.what;
    EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONINFORMATION, unsigned(TEV_MB_ICONINFORMATION));
    EXPECT_EQ(Running(), nullptr) << c.what;
    EXPECT_EQ(TevDrawingBytes(drawing_), before) << c.what << ": the node of the first point went again";
  }
  EXPECT_EQ(Steps(), 0);
}

TEST_F(InquiryModeTest, FewerThanThreePointsReportNothing) {
  Start(TEV_CMD_INQUIRY_AREA);
  Play(Click(10, 10) + Click(20, 10));
  EXPECT_EQ(LastPrompt(), "Bitirmek için sağ tuşa basın veya poligonu bağlayın.");
  Play(At("r", 30, 30));
  EXPECT_TRUE(ui_.Boxes().empty());
  EXPECT_EQ(Running(), nullptr);
}

TEST_F(InquiryModeTest, F9TakesBackTheLastPointAndTheBandGoesOnFromTheOneBefore) {
  Start(TEV_CMD_INQUIRY_AREA);
  Play(Click(10, 10) + Click(14, 10) + Click(30, 30));
  ASSERT_EQ(Running()->Points().size(), 3u);
  EXPECT_TRUE(TevRunGraphCommand(Window(), TEV_CMD_LOCAL_UNDO));
  ASSERT_EQ(Running()->Points().size(), 2u);
  EXPECT_EQ(Running()->Points().back().x, 14);
  // Drops the lines drawn so far, so that only the next move can supply the band.
  canvas_.Clear();
  Play(At("m", 14, 12));
  bool band = false;
  for (const auto& line : InvertedLines())
    band = band || (line.points.size() == 2 && line.points[0].x == 14 && line.points[0].y == 40 &&
                    line.points[1].x == 14 && line.points[1].y == 38);
  EXPECT_TRUE(band) << "the rubber band starts at the second point";
  // The square 10..14 by 10..14 with the taken-back point gone.
  ui_.ExpectBox(TEV_IDOK);
  // With (10, 10) and (14, 10) still held, these corners give 4 * 4 = 16 and 4 + 4 + 4 + 4 = 16.
  Play(Click(14, 14) + Click(10, 14) + Click(10, 10));
  EXPECT_EQ(Report(), "Alan = 16\nÇevre = 16");
}

TEST_F(InquiryModeTest, TheHundredthPointIsRefusedAndThePolygonKept) {
  Start(TEV_CMD_INQUIRY_AREA);
  std::string clicks;
  // Even i climbs from (0, 1) through (1, 2) up to (49, 10); odd i stays on x = 0 with y between
  // 45 and 6. No later click lands on (0, 1), which would close the polygon early.
  for (int i = 0; i < 99; ++i) clicks += Click(i % 2 == 0 ? (i / 2) % 50 : 0, i % 2 == 0 ? 1 + i / 2 % 40 : 45 - i / 2 % 40);
  Play(clicks);
  ASSERT_NE(Running(), nullptr);
  ASSERT_EQ(Running()->Points().size(), 99u);
  Play(Click(70, 5));
  EXPECT_EQ(Running()->Points().size(), 99u);
  EXPECT_EQ(LastPrompt(), "Poligon en fazla 99 nokta alır: poligonu ilk noktaya tıklayarak kapatın veya sağ tuşla bitirin.");
  ui_.ExpectBox(TEV_IDOK);
  Play(At("r", 30, 30));
  // rfind from position 0 matches at the start only, so this checks the prefix and leaves the
  // number open.
  EXPECT_EQ(Report().rfind("Alan = ", 0), 0u);
}

struct DistanceCase {
  GeoPoint2 a, b;
  const char* report;
};

TEST_F(InquiryModeTest, DistanceGivesLengthAngleAndDifferences) {
  // The angle follows the click order: 3 across and 4 up gives 53.13 degrees, while going from x =
  // 11 back to 10 gives 180 and a negative DX.
  const DistanceCase cases[] = {
      {{10, 10}, {13, 14}, "Uzunluk = 5\nYatayla Yapılan Açı = 53.130102\nDX = 3\nDY = 4"},
      {{11, 11}, {10, 11}, "Uzunluk = 1\nYatayla Yapılan Açı = 180\nDX = -1\nDY = 0"},
  };
  for (const DistanceCase& c : cases) {
    Start(TEV_CMD_INQUIRY_DISTANCE);
    EXPECT_EQ(LastPrompt(), "İlk noktayı verin.");
    Play(Click(c.a.x, c.a.y));
    EXPECT_EQ(LastPrompt(), "İkinci noktayı verin.");
    ui_.ExpectBox(TEV_IDOK);
    Play(Click(c.b.x, c.b.y));
    EXPECT_EQ(Report(), c.report);
    EXPECT_EQ(Running(), nullptr);
  }
  EXPECT_EQ(ListCount(drawing_.Nodes()), 0) << "the inquiry's nodes went";
}

TEST_F(InquiryModeTest, ANodeTheDrawingHeldStays) {
  drawing_.FindOrAddNode(10, 10);
  Start(TEV_CMD_INQUIRY_DISTANCE);
  ui_.ExpectBox(TEV_IDOK);
  Play(Click(10, 10) + Click(12, 10));
  // The second click fell where the drawing had no node, so a count of 1 means that only the
  // earlier node remains.
  EXPECT_EQ(ListCount(drawing_.Nodes()), 1);
  EXPECT_NE(drawing_.FindNodeAt(10, 10), nullptr);
}

}  // namespace
