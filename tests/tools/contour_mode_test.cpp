// Entering the contour polygon with scripted clicks on the view test's
// window (a metre a pixel, the origin at the lower-left corner, pixel y =
// 50 - world y). The default contour is the rectangle (0, 0)-(22, 16) and
// the axis border lies 4 m round the contour's box.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/node.h"
#include "structure/axis_entity.h"
#include "structure/structure_kinds.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/contour_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

class ContourModeTest : public ModeTest {
 protected:
  ContourModeTest() {
    TevRegisterStructureKinds();
    TevRegisterContourMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Aids().contourShown = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~ContourModeTest() override { TevUnregisterModeClass("TEV_GET_CONTOUR"); }

  TEV_GET_CONTOUR& Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_CONTOUR, Window());
    auto* contour = dynamic_cast<TEV_GET_CONTOUR*>(mode.get());
    EXPECT_NE(contour, nullptr);
    Window().Modes().Start(std::move(mode));
    return *contour;
  }
  bool Running() { return dynamic_cast<TEV_GET_CONTOUR*>(Window().Modes().Main()) != nullptr; }
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  void LocalUndo() { EXPECT_TRUE(TevRunGraphCommand(Window(), TEV_CMD_LOCAL_UNDO)); }
  // An axis across the plan at height y, stretched to the axis border.
  TEV_AXIS_ENTITY* StretchedAxis(double y) {
    auto* axis = new TEV_AXIS_ENTITY(&drawing_);
    axis->SetPointXY(0, 5, y);
    axis->SetPointXY(1, 8, y);
    axis->extendToBorder = true;
    axis->AssignHandle();
    drawing_.AddEntity(axis);
    axis->RebuildOutline();
    return axis;
  }
  // The drawing's nodes and entities as the file holds them, its contour
  // and its axis border.
  std::string Fingerprint() {
    std::string text = TevDrawingBytes(drawing_);
    for (const GeoPoint2& p : drawing_.Contour()) text += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    for (int i = 0; i < 4; ++i)
      text += " " + std::to_string(drawing_.BorderPoints()[i].x) + "," + std::to_string(drawing_.BorderPoints()[i].y);
    return text;
  }
  static std::vector<GeoPoint2> Corners(std::initializer_list<GeoPoint2> points) { return points; }
  static void ExpectCorners(const std::vector<GeoPoint2>& got, const std::vector<GeoPoint2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].x, want[i].x) << "corner " << i;
      EXPECT_EQ(got[i].y, want[i].y) << "corner " << i;
    }
  }
};

// Four corners and the first again: the new contour with its border and
// the stretched axis fitted to it, one step that undo and redo replay.
TEST_F(ContourModeTest, AClickOnTheFirstCornerSetsTheContourAsOneStepThatUndoAndRedoReplay) {
  TEV_AXIS_ENTITY* axis = StretchedAxis(20);
  EXPECT_EQ(axis->X[0], -4) << "the default border";
  const int32_t axisHandle = axis->handle;
  const std::string before = Fingerprint();

  TEV_GET_CONTOUR& mode = Start();
  EXPECT_EQ(LastPrompt(), "Yeni kontur poligonunu girin.");
  Play(Click(10, 10));
  ASSERT_NE(drawing_.FindNodeAt(10, 10), nullptr) << "a node at the first corner, for the closing click";
  Play(Click(40, 10) + Click(40, 30) + Click(10, 30));
  ExpectCorners(mode.Corners(), Corners({{10, 10}, {40, 10}, {40, 30}, {10, 30}}));
  EXPECT_EQ(Steps(), 0) << "nothing recorded while the corners are entered";
  Play(Click(10, 10));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  ExpectCorners(drawing_.Contour(), Corners({{10, 10}, {40, 10}, {40, 30}, {10, 30}}));
  const GeoPoint2* border = drawing_.BorderPoints();
  EXPECT_EQ(border[0].x, 6);
  EXPECT_EQ(border[0].y, 34);
  EXPECT_EQ(border[2].x, 44);
  EXPECT_EQ(border[2].y, 6);
  axis = static_cast<TEV_AXIS_ENTITY*>(drawing_.GetEntityById(axisHandle));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->X[0], 6) << "the axis stretches to the new border";
  EXPECT_EQ(axis->X[1], 44);
  EXPECT_EQ(Window().Aids().contourShown, 1) << "the contour entered is shown";
  EXPECT_TRUE(frame_.drawingChanged);
  const std::string after = Fingerprint();

  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Kontur tanımlama geri alındı.");
  EXPECT_TRUE(Fingerprint() == before) << "the old contour, border and axis, and no node at the first corner";
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Kontur tanımlama ileri alındı.");
  EXPECT_TRUE(Fingerprint() == after);
}

// What the entry refuses or keeps open, corner by corner.
TEST_F(ContourModeTest, ARepeatedCornerIsRefusedAndTheFirstCornerClosesOnlyAfterThree) {
  const struct {
    const char* name;
    std::vector<GeoPoint2> clicks;
    std::vector<GeoPoint2> corners;  // held by the entry afterwards
    const char* prompt;
  } cases[] = {
      {"the first corner twice", {{10, 10}, {10, 10}}, {{10, 10}}, "Başlangıç ve bitiş noktaları aynı olamaz !"},
      {"the last corner twice", {{10, 10}, {40, 10}, {40, 10}}, {{10, 10}, {40, 10}},
       "Başlangıç ve bitiş noktaları aynı olamaz !"},
      {"back to the first after two: a corner like any",
       {{10, 10}, {40, 10}, {10, 10}},
       {{10, 10}, {40, 10}, {10, 10}},
       "Yeni kontur poligonunu girin."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEV_GET_CONTOUR& mode = Start();
    std::string script;
    for (const GeoPoint2& p : c.clicks) script += Click(p.x, p.y);
    Play(script);
    EXPECT_TRUE(Running()) << "the entry goes on";
    ExpectCorners(mode.Corners(), c.corners);
    EXPECT_EQ(LastPrompt(), c.prompt);
    EXPECT_EQ(Steps(), 0);
    Play(At("r", 60, 40));
    EXPECT_FALSE(Running());
  }
  EXPECT_EQ(drawing_.Contour().size(), 4u) << "the default contour stays";
}

// The polygon holds a hundred corners: a hundred and first is refused and
// the polygon kept, and the click on the first corner still closes it.
TEST_F(ContourModeTest, AHundredAndFirstCornerIsRefusedAndThePolygonKept) {
  std::vector<GeoPoint2> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back({5.0 + (i % 10) * 9, 5.0 + (i / 10) * 4});
  TEV_GET_CONTOUR& mode = Start();
  std::string script;
  for (const GeoPoint2& p : hundred) script += Click(p.x, p.y);
  Play(script);
  ASSERT_EQ(mode.Corners().size(), 100u);
  Play(Click(95, 48));
  EXPECT_EQ(LastPrompt(), "Kontur poligonu en fazla 100 köşe alır: poligonu ilk köşeye tıklayarak kapatın.");
  EXPECT_TRUE(Running());
  ExpectCorners(mode.Corners(), hundred);
  EXPECT_EQ(Steps(), 0);
  Play(Click(5, 5));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  ExpectCorners(drawing_.Contour(), hundred);
}

// F9 takes back the last corner and the rubber line starts at the one
// before; taking back the first gives the entry up, node and all.
TEST_F(ContourModeTest, LocalUndoTakesBackCornersAndTheFirstGivesTheEntryUp) {
  const std::string before = Fingerprint();
  TEV_GET_CONTOUR& mode = Start();
  Play(Click(10, 10) + Click(40, 10) + Click(40, 30) + At("m", 30, 40));
  canvas_.Clear();
  LocalUndo();
  ExpectCorners(mode.Corners(), Corners({{10, 10}, {40, 10}}));
  std::vector<TevRecordingCanvas::PenShape> lines = InvertedLines();
  ASSERT_FALSE(lines.empty());
  const TevRecordingCanvas::PenShape& rubber = lines.back();
  ASSERT_EQ(rubber.points.size(), 2u);
  EXPECT_EQ(rubber.points[0].x, 40) << "the rubber line runs from the corner before";
  EXPECT_EQ(rubber.points[0].y, 40);
  EXPECT_EQ(rubber.points[1].x, 30) << "to the cursor";
  EXPECT_EQ(rubber.points[1].y, 10);

  LocalUndo();
  LocalUndo();
  EXPECT_TRUE(mode.Corners().empty());
  EXPECT_TRUE(Running()) << "waiting for a first corner again";
  EXPECT_EQ(drawing_.FindNodeAt(10, 10), nullptr) << "the first corner's node went with it";
  EXPECT_TRUE(Fingerprint() == before);
  LocalUndo();  // nothing pending: nothing happens
  EXPECT_TRUE(Running());

  Play(Click(20, 10) + Click(30, 10) + Click(30, 20) + Click(20, 10));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  ExpectCorners(drawing_.Contour(), Corners({{20, 10}, {30, 10}, {30, 20}}));
  const std::string after = Fingerprint();
  Window().Document().Undo();
  EXPECT_TRUE(Fingerprint() == before);
  Window().Document().Redo();
  EXPECT_TRUE(Fingerprint() == after);
}

TEST_F(ContourModeTest, TheClosingClickSnapsOntoTheFirstCornersNode) {
  Window().Aids().lockToNodes = 1;
  Start();
  Play(Click(10, 10) + Click(40, 10) + Click(40, 30) + Click(11, 11));
  EXPECT_FALSE(Running()) << "pulled onto the first corner, the click closes the polygon";
  ExpectCorners(drawing_.Contour(), Corners({{10, 10}, {40, 10}, {40, 30}}));
}

TEST_F(ContourModeTest, ARightClickGivesTheEntryUpAndPutsEveryByteBack) {
  const std::string before = Fingerprint();
  for (const char* cancel : {"r 60 10;", "c 3;"}) {
    SCOPED_TRACE(cancel);
    Start();
    Play(Click(10, 10) + Click(40, 10) + At("m", 30, 30) + cancel);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Fingerprint() == before);
  }
}

}  // namespace
