// Drawing slab holes with scripted clicks on the view test's window (a metre
// a pixel, the world origin at the lower-left corner, pixel y = 50 - world
// y), in slabs whose outlines are set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "elements/slab_hole_mode.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/undo_list.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// A slab with its outline given as points and picked inside it, as the
// slab's own picking does, so these clicks need no bounding members.
// A slab whose outline is set by hand: no bounding members to derive it.
TEV_SLAB_ENTITY* HoleModeSlab(TevDrawing* drawing, double x1, double y1, double x2, double y2) {
  // The four corners run round the rectangle from (x1, y1). The box is set to the same rectangle
  // by hand, because nothing here calls ComputeExtents on the slab.
  auto* slab = new TEV_SLAB_ENTITY(drawing, TEV_SLAB_FLOOR);
  const GeoPoint2 corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  slab->AddPoints(4);
  for (int i = 0; i < 4; ++i) slab->SetPointXY(i, corners[i].x, corners[i].y);
  slab->box = {x1, y1, x2, y2};
  return slab;
}

// Runs the hole mode in a window over two slabs. The first covers x 10 to 60 and the neighbour x
// 70 to 90, both y 10 to 40, so a click at x = 65 falls in the gap and one at (95, 45) is beyond
// both.
class SlabHoleModeTest : public ModeTest {
 protected:
  // The mode class has to be registered before Start() asks the factory for it. Node lock and snap
  // mode are off so that clicks arrive at the coordinates the scripts name, which the exact corner
  // texts depend on.
  SlabHoleModeTest() {
    TevRegisterSlabHoleMode();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Aids().pickAperture = 3;  // pixels: 3 m
    // Brings the viewport in line with the aperture just set in pixels; the closing tests count on
    // 3 m.
    w.Viewport().UpdatePickAperture();
    w.Drawing().Document()->header->snapMode = 0;
    slab_ = AddSlab(10, 10, 60, 40);
    slab_->color = 233;
    neighbour_ = AddSlab(70, 10, 90, 40);
  }
  // Undoes the registration made in the constructor, so that it does not outlast the test.
  ~SlabHoleModeTest() override { TevUnregisterModeClass("TEV_DRAW_SLAB_HOLE"); }

  TEV_SLAB_ENTITY* AddSlab(double x1, double y1, double x2, double y2) {
    auto* slab = HoleModeSlab(&drawing_, x1, y1, x2, y2);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    return slab;
  }

  // Creates the mode by its command number, as a toolbar button would, and hands it to the
  // window's modes. The reference returned is good only while the mode runs, so tests read it
  // before the click that closes or cancels the hole and use Running() afterwards.
  TEV_DRAW_SLAB_HOLE& Start() {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1052, w);
    auto* hole = dynamic_cast<TEV_DRAW_SLAB_HOLE*>(mode.get());
    EXPECT_NE(hole, nullptr);
    w.Modes().Start(std::move(mode));
    return *hole;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_SLAB_HOLE*>(Window().Modes().Main()) != nullptr; }
  // Builds one script step with whole pixels and y turned over: At("m", 20, 20) gives "m 20 30;",
  // as 50 - 20 = 30.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The mouse moves to the spot before the button goes down there, as with a real click.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Finds the holes already added to the drawing. The one still being drawn is not among them; the
  // mode's PendingHole() gives that.
  std::vector<TEV_SLAB_HOLE_ENTITY*> Holes() {
    std::vector<TEV_SLAB_HOLE_ENTITY*> holes;
    for (TEV_SLAB_HOLE_ENTITY* h : TevEntitiesOf<TEV_SLAB_HOLE_ENTITY>(drawing_.Entities())) holes.push_back(h);
    return holes;
  }
  // The slab now in the drawing under the first slab's handle (an undo
  // puts a copy in its place).
  TEV_ENTITY* SlabNow(int32_t handle) { return drawing_.GetEntityById(handle); }
  static std::vector<int32_t> Handles(const TevEntityHandles& handles) { return {handles.begin(), handles.end()}; }
  // Cuts coordinates to whole numbers, which is exact for the whole-metre corners used here.
  static std::string Corners(const TEV_SLAB_HOLE_ENTITY& hole) {
    std::string text;
    for (int i = 0; i < hole.PointCount(); ++i)
      text += " " + std::to_string(int(hole.X[i])) + "," + std::to_string(int(hole.Y[i]));
    return text;
  }

  TEV_SLAB_ENTITY* slab_ = nullptr;
  TEV_SLAB_ENTITY* neighbour_ = nullptr;
};

TEST_F(SlabHoleModeTest, AFirstClickOutsideEverySlabStartsNothing) {
  TEV_DRAW_SLAB_HOLE& mode = Start();
  EXPECT_EQ(mode.cursorId, 24140);
  EXPECT_EQ(mode.typeFilter, TEV_TYPE_SLAB_HOLE);
  EXPECT_EQ(LastPrompt(), "Döşeme seçin ve döşeme boşluğu için kapalı poligon belirleyin.");
  EXPECT_EQ(frame_.log.back(), "buttons 1108:108 1212:212 1052:52 1019:19");

  // The first point is left of and below both slabs, the second in the gap between them. Neither
  // may start a hole, yet the mode has to keep running for the next try.
  Play(Click(5, 5) + Click(65, 30));
  EXPECT_EQ(mode.PendingHole(), nullptr);
  EXPECT_EQ(mode.pointCount, 0);
  EXPECT_TRUE(Running());

  Play(Click(20, 20));
  ASSERT_NE(mode.PendingHole(), nullptr);
  EXPECT_EQ(mode.PickedSlab(), slab_);
  EXPECT_EQ(Corners(*mode.PendingHole()), " 20,20 20,20") << "the second point follows the mouse";
}

TEST_F(SlabHoleModeTest, TheRubberBandRunsFromTheLastCornerToTheMouse) {
  Start();
  // Two clicks fix two corners, and a third point now follows the mouse; the band joins that point
  // to (40, 20).
  Play(Click(20, 20) + Click(40, 20));
  canvas_.Clear();
  Play(At("m", 40, 30));
  std::vector<TevRecordingCanvas::PenShape> lines = InvertedLines();
  ASSERT_EQ(lines.size(), 1u) << "nothing to erase before the first move";
  ASSERT_EQ(lines[0].points.size(), 2u);
  EXPECT_EQ(lines[0].points[0].x, 40);
  EXPECT_EQ(lines[0].points[0].y, 30);
  EXPECT_EQ(lines[0].points[1].y, 20);
  canvas_.Clear();
  // The band is drawn by inverting, so drawing the old line again removes it: one line erases the
  // band to (40, 30), the other draws the band to (30, 30).
  Play(At("m", 30, 30));
  EXPECT_EQ(InvertedLines().size(), 2u) << "erased and drawn again";
}

TEST_F(SlabHoleModeTest, CornersOutsideThePickedSlabAreIgnored) {
  TEV_DRAW_SLAB_HOLE& mode = Start();
  Play(Click(20, 20));
  Play(Click(80, 20));  // the neighbour
  Play(Click(95, 45));  // no slab
  Play(Click(65, 20));  // between them
  // Still the two points left by the first click, one fixed and one following the mouse, so none
  // of the three outside clicks fixed a corner.
  EXPECT_EQ(mode.PendingHole()->PointCount(), 2);
  EXPECT_EQ(mode.LastFixedPoint().x, 20);
  // A click inside the slab fixes (55, 20), and the move shifts only the last point. The last
  // fixed corner is thus the second-last point of the hole.
  Play(Click(55, 20) + At("m", 50, 35));
  EXPECT_EQ(Corners(*mode.PendingHole()), " 20,20 55,20 50,35");
  EXPECT_EQ(mode.LastFixedPoint().x, 55);
  EXPECT_TRUE(Holes().empty());
}

TEST_F(SlabHoleModeTest, AClickWithinTheApertureOfTheFirstCornerClosesTheHoleInOneUndoStep) {
  // Set on the slab before drawing, to show below that the finished hole takes this field over
  // from its slab, as it does the colour.
  slab_->notAllowedWorkingMode = TEV_MODE_FORMWORK;
  Start();
  Play(Click(20, 20) + Click(40, 20) + Click(40, 30));
  EXPECT_TRUE(Holes().empty());
  // The distance is sqrt(2*2 + 2*2), about 2.83, so the click closes the hole and its own position
  // does not become a corner.
  Play(Click(22, 22));  // within 3 m of the first corner
  ASSERT_EQ(Holes().size(), 1u);
  TEV_SLAB_HOLE_ENTITY* hole = Holes()[0];
  EXPECT_EQ(Corners(*hole), " 20,20 40,20 40,30") << "the point that followed the mouse is dropped";
  EXPECT_NE(hole->handle, 0);
  EXPECT_EQ(hole->Slab(), slab_);
  EXPECT_EQ(Handles(slab_->children), std::vector<int32_t>{hole->handle});
  EXPECT_EQ(hole->workType, 0);
  EXPECT_EQ(hole->notAllowedWorkingMode, TEV_MODE_FORMWORK);
  EXPECT_EQ(hole->color, 233);
  EXPECT_EQ(hole->box.x2, 40);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(Window().Drawing().UndoList().IsModified());

  // The handles are kept because undo and redo can put other objects in place of these; from here
  // on hole and slab_ are not used.
  int32_t slabHandle = slab_->handle, holeHandle = hole->handle;
  Window().Document().Undo();
  EXPECT_TRUE(Holes().empty());
  ASSERT_NE(SlabNow(slabHandle), nullptr);
  // One undo takes back both the hole and its entry among the slab's children, and the redo has to
  // restore both.
  EXPECT_TRUE(SlabNow(slabHandle)->children.empty());
  Window().Document().Redo();
  ASSERT_EQ(Holes().size(), 1u);
  EXPECT_EQ(Holes()[0]->handle, holeHandle);
  EXPECT_EQ(Corners(*Holes()[0]), " 20,20 40,20 40,30");
  EXPECT_EQ(Handles(SlabNow(slabHandle)->children), std::vector<int32_t>{holeHandle});
  EXPECT_EQ(Holes()[0]->Slab(), SlabNow(slabHandle));
}

TEST_F(SlabHoleModeTest, AClickJustBeyondTheApertureAddsACorner) {
  TEV_DRAW_SLAB_HOLE& mode = Start();
  // The third click is 3 across and 1 up from the first corner, about 3.16 m away, so it is fixed
  // as a corner. With the point on the mouse that makes four.
  Play(Click(20, 20) + Click(40, 20) + Click(23, 21));  // sqrt(10) > 3
  EXPECT_TRUE(Holes().empty());
  EXPECT_EQ(mode.PendingHole()->PointCount(), 4);
  // The limit itself counts as within the aperture, so this click closes the hole.
  Play(Click(23, 20));  // exactly 3 away
  ASSERT_EQ(Holes().size(), 1u);
  EXPECT_EQ(Corners(*Holes()[0]), " 20,20 40,20 23,21");
}

TEST_F(SlabHoleModeTest, AHoleOfAStructuralSlabShowsOnlyInTheFormworkPlan) {
  // Barring the architectural plan hides this slab from picking there, so the first click finds
  // nothing until the working mode is toggled.
  slab_->workType = 1;
  slab_->notAllowedWorkingMode = TEV_MODE_ARCHITECTURAL;
  TEV_DRAW_SLAB_HOLE& mode = Start();
  Play(Click(20, 20));
  EXPECT_EQ(mode.PendingHole(), nullptr) << "the structural slab is not shown in the architectural plan";
  drawing_.ToggleWorkingMode();
  ASSERT_EQ(drawing_.WorkingMode(), TEV_MODE_FORMWORK);
  Play(Click(20, 20) + Click(40, 20) + Click(40, 30) + Click(20, 20));
  ASSERT_EQ(Holes().size(), 1u);
  TEV_SLAB_HOLE_ENTITY* hole = Holes()[0];
  EXPECT_EQ(hole->workType, 1);
  EXPECT_EQ(hole->notAllowedWorkingMode, TEV_MODE_ARCHITECTURAL);

  // Counts the pen shapes of one drawing of the hole alone, starting from a cleared canvas, so
  // that the two working modes can be compared.
  auto drawnLines = [&] {
    canvas_.Clear();
    Window().Screen().BeginDraw();
    hole->Draw(Window().Output());
    Window().Screen().EndDraw();
    return canvas_.PenShapes().size();
  };
  EXPECT_GT(drawnLines(), 0u);
  EXPECT_FALSE(hole->HiddenInWorkingMode());
  drawing_.ToggleWorkingMode();
  EXPECT_EQ(drawnLines(), 0u);
  EXPECT_TRUE(hole->HiddenInWorkingMode());
}

TEST_F(SlabHoleModeTest, AHoleClosedAfterOneCornerKeepsThatPoint) {
  Start();
  // The last click is 1 m from the first corner and closes the hole at once: no least number of
  // corners is asked for. The point on the mouse is dropped, which leaves one.
  Play(Click(20, 20) + At("m", 35, 25) + Click(21, 20));
  ASSERT_EQ(Holes().size(), 1u);
  EXPECT_EQ(Corners(*Holes()[0]), " 20,20");
  EXPECT_EQ(Steps(), 1);
  EXPECT_FALSE(Running());
}

TEST_F(SlabHoleModeTest, CancellingDeletesTheHoleInProgressAndEndsTheMode) {
  TEV_DRAW_SLAB_HOLE& mode = Start();
  Play(Click(20, 20) + Click(40, 20) + At("m", 40, 30));
  ASSERT_NE(mode.PendingHole(), nullptr);
  // A right click cancels. The slab must be left without a child and the undo list without a step,
  // since nothing was added to the drawing.
  Play(At("r", 40, 30));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Holes().empty());
  EXPECT_TRUE(slab_->children.empty());
  EXPECT_EQ(Steps(), 0);
}

}  // namespace
