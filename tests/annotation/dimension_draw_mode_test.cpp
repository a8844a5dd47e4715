// Making dimensions with scripted clicks on the view test's window (a metre
// a pixel, pixel y = 50 - world y): inside lines across walls, outside
// selections with one click or two, free points with the local undo, the
// settings command, silent refusals, and each dimension one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "annotation/dimension_draw_mode.h"
#include "annotation/dimension_entity.h"
#include "annotation/dimension_settings_dialog.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/annotation/curve_mode_test_support.h"

namespace {

// Runs the dimension mode over a fixed plan: two parallel walls from x = 10 to x = 40, one at y =
// 10 and one at y = 30. Each test starts a command (1097 an inside line, 1213 an outside
// selection, 1096 free points, 1098 the settings), plays clicks given in world coordinates, then
// checks the dimensions in the drawing and the number of undo steps.
class DimensionDrawTest : public CurveModeTest {
 protected:
  DimensionDrawTest() {
    TevRegisterElementKinds();
    TevRegisterAnnotationKinds();
    // Must be a story: in one, command 1098 goes on as an outside dimension.
    drawing_.SetStory(true);
    TevByteView w = TevGS().Wall();
    // Set before the walls are made, which take their faces from these values: 0.2 thick with an
    // offset of 0.1 puts the faces of the wall at y = 10 at 9.9 and 10.1.
    w.SetDouble(TevWallSettings::Thickness, 0.2);
    w.SetDouble(TevWallSettings::Offset, 0.1);
    w.SetFlag(TevWallSettings::Plaster, false);
    TevByteView s = TevGS().Dimension();
    s.SetByte(TevDimensionSettings::AxisRow, 0);
    s.SetByte(TevDimensionSettings::WallTotalRow, 0);
    a_ = AddWall(10, 10, 40, 10);
    b_ = AddWall(10, 30, 40, 30);
    walls_ = {a_->handle, b_->handle};
  }
  ~DimensionDrawTest() override { TevUnregisterModeClass("TEV_DRAW_DIMENSION"); }

  TEV_WALL_ENTITY* AddWall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    // Comes after both end points are set, since the direction is taken from them.
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing_);
    wall->RelinkNodes();
    wall->ComputeExtents();
    return wall;
  }
  // Ask again after every Undo or Redo; pointers from an earlier call may no longer be the
  // drawing's entities.
  std::vector<TEV_DIMENSION_ENTITY*> Dimensions() { return All<TEV_DIMENSION_ENTITY>(); }
  bool Running() { return CurveModeTest::Running<TEV_DRAW_DIMENSION>(); }
  TEV_DRAW_DIMENSION& Start(int command) { return CurveModeTest::Start<TEV_DRAW_DIMENSION>(command); }
  // The walls that list a dimension among their children, found by handle:
  // an undo puts copies back.
  int WallsMeasuredBy(int32_t handle) {
    int n = 0;
    for (int32_t wall : walls_) {
      TEV_ENTITY* w = drawing_.GetEntityById(wall);
      // A wall counts once however often it lists the handle, and a handle that finds no entity
      // counts as none, so the result runs from 0 to 2.
      if (w && std::find(w->children.begin(), w->children.end(), handle) != w->children.end()) ++n;
    }
    return n;
  }

  // Pointers to the walls as first made; once something has been undone, go through the handles in
  // walls_ instead.
  TEV_WALL_ENTITY* a_;
  TEV_WALL_ENTITY* b_;
  std::vector<int32_t> walls_;
};

TEST_F(DimensionDrawTest, AnInsideLineAcrossTwoWallsIsOneUndoStep) {
  TEV_DRAW_DIMENSION& mode = Start(1097);
  EXPECT_EQ(mode.cursorId, 24330);
  EXPECT_EQ(LastPrompt(), "Duvarları kesen ölçülendirme çizgisini verin.");
  int before = Steps();
  Play(Click(20, 5) + At("m", 20, 20));
  EXPECT_FALSE(InvertedLines().empty()) << "the line follows as a rubber band";
  Play(Click(20, 40));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Dimensions().size(), 1u);
  TEV_DIMENSION_ENTITY* d = Dimensions()[0];
  EXPECT_EQ(d->typeCode, TEV_TYPE_INNER_DIMENSION);
  // The line at x = 20 runs from y = 5 to y = 40 and crosses both walls, two faces each: four
  // points.
  EXPECT_EQ(d->detail.size(), 4u);
  EXPECT_EQ(d->planAngle, 90);
  // Kept by value because d must not be used after the Undo below.
  int32_t handle = d->handle;
  EXPECT_EQ(WallsMeasuredBy(handle), 2);
  EXPECT_EQ(Steps(), before + 1);

  Window().Document().Undo();
  EXPECT_TRUE(Dimensions().empty());
  EXPECT_EQ(WallsMeasuredBy(handle), 0) << "the walls forget it";
  Window().Document().Redo();
  ASSERT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(Dimensions()[0]->detail.size(), 4u);
  EXPECT_EQ(WallsMeasuredBy(handle), 2);
}

// The line at x = 60 passes beyond the walls' end at x = 40. The unchanged step count shows that
// not even an empty undo step is left behind.
TEST_F(DimensionDrawTest, AnInsideLineAcrossNoWallMakesNothing) {
  Start(1097);
  int before = Steps();
  Play(Click(60, 5) + Click(60, 40));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Dimensions().empty());
  EXPECT_EQ(Steps(), before);
}

TEST_F(DimensionDrawTest, AnOutsideDimensionWithOffsetPlacementNeedsOneClickAfterTheSelection) {
  TevGS().Dimension().SetByte(TevDimensionSettings::OffsetPlacement, 1);
  Start(1213);
  EXPECT_EQ(LastPrompt(), "Ölçülendirilecek objeleri seçin. (Bitirmek için sağ tuş)");
  Play(Click(25, 10) + At("r", 25, 10));
  EXPECT_EQ(LastPrompt(), "Ölçülendirme yönünü belirleyin.");
  // This click gives only the side: the line lands at 9.9 - 2.0 = 7.9, not at the clicked y = 5.
  Play(Click(25, 5));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Dimensions().size(), 1u);
  TEV_DIMENSION_ENTITY* d = Dimensions()[0];
  EXPECT_EQ(d->typeCode, TEV_TYPE_OUTER_DIMENSION);
  EXPECT_EQ(d->referenceWall, a_->handle);
  EXPECT_NEAR(d->Y[0], 9.9 - 2.0, 1e-9) << "the offset distance below the wall's lower face";
  EXPECT_EQ(d->detail.size(), 2u);
  EXPECT_TRUE(Window().SelectedEntities().empty());
}

TEST_F(DimensionDrawTest, AnOutsideDimensionWithoutOffsetPlacementTakesTwoClicks) {
  TevGS().Dimension().SetByte(TevDimensionSettings::OffsetPlacement, 0);
  Start(1213);
  // Each left click adds a wall to the selection and the right click closes it, so both walls
  // become parents of the dimension.
  Play(Click(25, 10) + Click(25, 30) + At("r", 25, 30));
  Play(Click(5, 45));
  EXPECT_EQ(LastPrompt(), "Ölçülendirme aksını seçin.");
  EXPECT_TRUE(Running());
  Play(Click(45, 45));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Dimensions().size(), 1u);
  TEV_DIMENSION_ENTITY* d = Dimensions()[0];
  // Here the line goes through the clicked points themselves, with no offset from a wall.
  EXPECT_EQ(d->Y[0], 45);
  EXPECT_EQ(d->parents.size(), 2u);
}

TEST_F(DimensionDrawTest, AnEmptySelectionEndsTheOutsideModeSilently) {
  Start(1213);
  int before = Steps();
  Play(At("r", 80, 45));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Dimensions().empty());
  EXPECT_EQ(Steps(), before);
}

TEST_F(DimensionDrawTest, FreePointsThenTheLineWithTheLastPointTakenBack) {
  TEV_DRAW_DIMENSION& mode = Start(1096);
  EXPECT_EQ(LastPrompt(), "Noktaları verin.");
  Play(Click(10, 20) + Click(30, 20) + Click(50, 20) + Click(70, 20));
  EXPECT_EQ(LastPrompt(), "Ölçülendirme için sağ tuşa basın.");
  // Drops only the fourth point, x = 70, and leaves 10, 30 and 50; the mode goes on.
  mode.LocalUndo();
  ASSERT_NE(mode.Pending(), nullptr);
  EXPECT_EQ(mode.Pending()->detail.size(), 3u);
  Play(At("r", 70, 20));
  EXPECT_EQ(LastPrompt(), "Ölçülendirme aksını seçin.");
  Play(Click(10, 15) + At("m", 30, 15) + Click(55, 15));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Dimensions().size(), 1u);
  TEV_DIMENSION_ENTITY* d = Dimensions()[0];
  EXPECT_EQ(d->typeCode, TEV_TYPE_FREE_DIMENSION);
  ASSERT_EQ(d->detail.size(), 3u);
  EXPECT_EQ(d->detail[2].x, 50);
  // Three points make two gaps, with one text anchor for each.
  EXPECT_EQ(d->Anchors(0).size(), 2u);
  Window().Document().Undo();
  EXPECT_TRUE(Dimensions().empty());
}

// A single point leaves no gap to measure, so neither a dimension nor an undo step may remain.
TEST_F(DimensionDrawTest, AFreeDimensionOfOnePointIsCancelled) {
  Start(1096);
  int before = Steps();
  Play(Click(10, 20) + At("r", 10, 20) + Click(10, 15));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Dimensions().empty());
  EXPECT_EQ(Steps(), before);
}

TEST_F(DimensionDrawTest, TheSettingsCommandGoesOnAsAnOutsideDimensionInAStory) {
  // The answer to the dialog has to be in place before Start, which opens it.
  ui_.ExpectDialog(TEV_DLG_DIMENSION_SETTINGS, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDOK); });
  TEV_DRAW_DIMENSION& mode = Start(1098);
  EXPECT_EQ(mode.Kind(), TEV_TYPE_OUTER_DIMENSION);
  EXPECT_EQ(mode.commandId, 1213);
  EXPECT_EQ(Window().Modes().LastCommand(), 1213);
  EXPECT_EQ(LastPrompt(), "Ölçülendirilecek objeleri seçin. (Bitirmek için sağ tuş)");
}

}  // namespace

namespace {

TEST_F(DimensionDrawTest, EachOfSeveralDimensionsIsItsOwnUndoStep) {
  Start(1097);
  Play(Click(20, 5) + Click(20, 40));
  Start(1097);
  Play(Click(30, 5) + Click(30, 40));
  // With offset placement on, one click after the selection finishes the dimension; with it off
  // the mode would still wait for a second and the count below would be 2.
  TevGS().Dimension().SetByte(TevDimensionSettings::OffsetPlacement, 1);
  Start(1213);
  Play(Click(25, 10) + At("r", 25, 10) + Click(25, 5));
  ASSERT_EQ(Dimensions().size(), 3u);
  // Taken before the undos, to recognise the first inside dimension when it returns.
  int32_t first = Dimensions()[0]->handle;
  for (size_t left : {2u, 1u, 0u}) {
    Window().Document().Undo();
    EXPECT_EQ(Dimensions().size(), left);
  }
  // The step undone last comes back.
  Window().Document().Redo();
  ASSERT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(Dimensions()[0]->handle, first);
  // Four points mark the inside dimension; the outside one along a single wall has two.
  EXPECT_EQ(Dimensions()[0]->detail.size(), 4u);
}

}  // namespace
