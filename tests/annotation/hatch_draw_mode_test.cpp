// Drawing hatches with scripted clicks on the view test's window (a metre a
// pixel, the world origin at the lower-left corner, pixel y = 50 - world
// y): a slab hatched by one click with its hole left out, polygons closed
// near their first point, F9 and Cancel, and each hatch one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/hatch_draw_mode.h"
#include "annotation/hatch_entity.h"
#include "annotation/library_entity.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// Runs the hatch drawing mode through the window's real input path, using scripts made by At and
// Click. The helpers fill the drawing, start a mode by its command number and read back the
// hatches, so a test compares whole results instead of calling the mode's steps itself.
class HatchModeTest : public ModeTest {
 protected:
  HatchModeTest() {
    TevRegisterHatchEntity();
    TevByteView s = TevGS().Hatch();
    // A spacing of 2 puts several lines into the strip 5 m wide between a test slab's edge and its
    // hole, so Covers has something to find there.
    s.SetDouble(TevHatchSettings::SimpleSpacingX, 2);
    s.SetDouble(TevHatchSettings::SimpleSpacingY, 2);
    s.SetDouble(TevHatchSettings::SimpleAngle, 90);
    s.SetDouble(TevHatchSettings::Angle, 0);
    CTevGraphWindow& w = Ready();
    // Node locking and snapping are off so that a click gives exactly its own world point. The
    // corner checks depend on that.
    w.Aids().lockToNodes = 0;
    w.Aids().pickAperture = 3;  // pixels: 3 m
    // The aperture was changed in pixels, so the viewport has to work out its world size again
    // before any click.
    w.Viewport().UpdatePickAperture();
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~HatchModeTest() override { TevUnregisterModeClass("TEV_DRAW_HATCH"); }

  // Adds an axis-parallel rectangular slab, its corners counter-clockwise from the lower left. The
  // fixture hands the pointer to the drawing and does not delete it. The handle is given before
  // the slab is added, and tests use it to find the slab again after undo.
  TEV_SLAB_ENTITY* AddSlab(double x1, double y1, double x2, double y2) {
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, TEV_SLAB_FLOOR);
    const GeoPoint2 corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    slab->AddPoints(4);
    for (int i = 0; i < 4; ++i) slab->SetPointXY(i, corners[i].x, corners[i].y);
    slab->box = {x1, y1, x2, y2};
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    return slab;
  }
  void AddHole(TEV_SLAB_ENTITY* slab, double x1, double y1, double x2, double y2) {
    auto* hole = new TEV_SLAB_HOLE_ENTITY(&drawing_);
    const GeoPoint2 corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    // Points the new hole may already have are removed first, so that exactly the four corners
    // remain.
    hole->RemovePoints(hole->PointCount());
    hole->AddPoints(4);
    for (int i = 0; i < 4; ++i) hole->SetPointXY(i, corners[i].x, corners[i].y);
    hole->AssignHandle();
    drawing_.AddEntity(hole);
    // The parent link is what ties the hole to its slab. The hatch mode finds the opening through
    // it.
    hole->AddParent(slab, true);
  }

  // Creates the mode as the command would and gives it to the window's mode stack. Ownership
  // passes on there, so the result is looked up again through Running, which gives null when no
  // hatch mode is the main one.
  TEV_DRAW_HATCH* Start(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    auto* hatch = dynamic_cast<TEV_DRAW_HATCH*>(mode.get());
    EXPECT_NE(hatch, nullptr);
    Window().Modes().Start(std::move(mode));
    return Running();
  }
  // The window must report the command as taken, otherwise the running mode did not handle the
  // key.
  void F9() { EXPECT_TRUE(Window().Input().OnCaptureCommand(1186)); }
  TEV_DRAW_HATCH* Running() { return dynamic_cast<TEV_DRAW_HATCH*>(Window().Modes().Main()); }
  // Writes one script step in window pixels. With y counted downwards from the top, the world
  // point (12, 12) becomes "m 12 38;", since 50 - 12 = 38.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The pointer is moved to the place before the left button, as a user's hand would do.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Lists the hatches that are in the drawing. A polygon still being drawn belongs to the mode and
  // does not appear. After undo or redo the tests call this again instead of keeping old pointers.
  std::vector<TEV_HATCH_ENTITY*> Hatches() {
    std::vector<TEV_HATCH_ENTITY*> out;
    for (TEV_HATCH_ENTITY* h : TevEntitiesOf<TEV_HATCH_ENTITY>(drawing_.Entities())) out.push_back(h);
    return out;
  }
  // Each corner is cut to whole metres and gets a blank in front, which suits tests that click at
  // whole coordinates.
  static std::string Corners(const TEV_HATCH_ENTITY& hatch) {
    std::string text;
    for (int i = 0; i < hatch.PointCount(); ++i)
      text += " " + std::to_string(int(hatch.X[i])) + "," + std::to_string(int(hatch.Y[i]));
    return text;
  }
  // Whether any generated segment passes through the point's
  // neighbourhood (a box of 0.2 about it).
  static bool Covers(const TEV_HATCH_ENTITY& hatch, double x, double y) {
    for (const GeoSegment2& s : hatch.Segments()) {
      double lo = std::min(s.p1.x, s.p2.x) - 0.1, hi = std::max(s.p1.x, s.p2.x) + 0.1;
      double bottom = std::min(s.p1.y, s.p2.y) - 0.1, top = std::max(s.p1.y, s.p2.y) + 0.1;
      if (x >= lo && x <= hi && y >= bottom && y <= top) return true;
    }
    return false;
  }
};

TEST_F(HatchModeTest, OneClickOnASlabHatchesItWithoutItsHoleInOneUndoStep) {
  TEV_SLAB_ENTITY* slab = AddSlab(10, 10, 30, 30);
  AddHole(slab, 15, 15, 25, 25);
  TEV_DRAW_HATCH* mode = Start(1105);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->cursorId, 24350);
  EXPECT_EQ(mode->typeFilter, TEV_TYPE_HATCH);
  EXPECT_EQ(LastPrompt(), "Tarama için döşeme seçin veya tarama poligonunu belirleyin.");
  EXPECT_EQ(frame_.log.back(), "buttons 1105:105 1104:104 1107:107 1106:106");
  // (12, 12) lies in the slab but outside its hole, which spans 15 to 25, so this first click
  // picks the slab.
  Play(Click(12, 12));
  EXPECT_EQ(Running(), nullptr) << "the slab hatch ends the mode";
  ASSERT_EQ(Hatches().size(), 1u);
  TEV_HATCH_ENTITY* hatch = Hatches()[0];
  EXPECT_EQ(hatch->hatchKind, TEV_HATCH_PARAMETRIC);
  EXPECT_EQ(hatch->GetParent(0), slab);
  EXPECT_EQ(Corners(*hatch), " 10,10 30,10 30,30 10,30");
  ASSERT_EQ(hatch->Boundary().holes.size(), 1u);
  EXPECT_FALSE(hatch->Segments().empty());
  EXPECT_TRUE(Covers(*hatch, 12, 20)) << "lines beside the hole";
  EXPECT_FALSE(Covers(*hatch, 20, 20)) << "no line in the hole";
  EXPECT_EQ(Steps(), 1);

  // Undo and redo may replace the objects, so the slab and the hatch are followed by their handles
  // from here on.
  int32_t slabHandle = slab->handle, hatchHandle = hatch->handle;
  Window().Document().Undo();
  EXPECT_TRUE(Hatches().empty());
  // The hole may still be a child of the slab, and either slot may be empty. What must be gone is
  // a child of the hatch type.
  for (TEV_ENTITY* child : {drawing_.GetEntityById(slabHandle)->GetChild(0), drawing_.GetEntityById(slabHandle)->GetChild(1)})
    EXPECT_TRUE(child == nullptr || child->typeCode != TEV_TYPE_HATCH);
  Window().Document().Redo();
  ASSERT_EQ(Hatches().size(), 1u);
  hatch = Hatches()[0];
  EXPECT_EQ(hatch->handle, hatchHandle);
  TEV_ENTITY* slabNow = drawing_.GetEntityById(slabHandle);
  EXPECT_EQ(hatch->GetParent(0), slabNow) << "back as a child of its slab";
  // The link has two sides: the hatch names its parent, and the slab lists the handles of its
  // children. Redo has to restore both.
  bool listed = false;
  for (int32_t h : slabNow->children) listed = listed || h == hatchHandle;
  EXPECT_TRUE(listed);
  EXPECT_TRUE(Covers(*hatch, 12, 20)) << "its lines made again";
  EXPECT_FALSE(Covers(*hatch, 20, 20));
}

// A library object standing on the slab is left out like a hole: its
// outline, placed where the object stands, bounds no lines.
TEST_F(HatchModeTest, ALibraryObjectOnTheSlabIsLeftOutOfItsHatch) {
  TEV_SLAB_ENTITY* slab = AddSlab(10, 10, 30, 30);
  auto* object = new TEV_LIBRARY_ENTITY(&drawing_);
  object->SetPointXY(0, 20, 20);
  // The outline is given relative to the object's own point. Placed at (20, 20), its corners -3
  // and 3 become 17 and 23.
  object->geometry.outline = {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
  object->AssignHandle();
  drawing_.AddEntity(object);
  object->AddParent(slab, true);
  Start(1105);
  Play(Click(12, 12));
  ASSERT_EQ(Hatches().size(), 1u);
  TEV_HATCH_ENTITY* hatch = Hatches()[0];
  ASSERT_EQ(hatch->Boundary().holes.size(), 1u);
  const GeoPoint2 corners[] = {{17, 17}, {23, 17}, {23, 23}, {17, 23}};
  const std::vector<GeoPoint2>& hole = hatch->Boundary().holes[0].points;
  ASSERT_EQ(hole.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(hole[i].x, corners[i].x) << i;
    EXPECT_DOUBLE_EQ(hole[i].y, corners[i].y) << i;
  }
  EXPECT_TRUE(Covers(*hatch, 12, 20));
  EXPECT_FALSE(Covers(*hatch, 20, 20)) << "no line under the object";
}

TEST_F(HatchModeTest, APolygonClosesByAClickNearItsFirstPointOnceItHasThreePoints) {
  TevGS().Hatch().SetInt(TevHatchSettings::BitmapPattern, 25003);
  TEV_DRAW_HATCH* mode = Start(1107);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->Kind(), TEV_HATCH_BITMAP);
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Tarama poligonunu belirleyin.");
  // This click is 1.41 m from the first point, inside the 3 m aperture, yet it must add a vertex
  // because a polygon cannot close before it has three points.
  Play(Click(11, 11));  // near the start with one point: a vertex
  Play(Click(40, 10) + Click(40, 40));
  ASSERT_NE(mode->PendingHatch(), nullptr);
  EXPECT_EQ(mode->PendingHatch()->PointCount(), 4);
  Play(At("m", 9, 12));
  // The move before this left a rubber band on the screen. Clearing the log now means that just
  // one erasing and one drawing are counted for the next move.
  canvas_.Clear();
  Play(At("m", 9, 11));
  EXPECT_EQ(InvertedLines().size(), 2u * (2 + 3 + 1)) << "cross, fixed edges and the rubber band, erased and drawn";
  EXPECT_TRUE(Hatches().empty());
  // The distance is the square root of 8, about 2.83 m, so the click closes the polygon. The plain
  // move to (9, 11) was nearer still and did not close it.
  Play(Click(12, 12));  // within 3 m of the first point
  EXPECT_EQ(Running(), nullptr);
  ASSERT_EQ(Hatches().size(), 1u);
  TEV_HATCH_ENTITY* hatch = Hatches()[0];
  EXPECT_EQ(Corners(*hatch), " 10,10 11,11 40,10 40,40") << "the closing click adds no vertex";
  EXPECT_EQ(hatch->hatchKind, TEV_HATCH_BITMAP);
  EXPECT_EQ(hatch->bitmapId, 25003);
  EXPECT_NE(hatch->handle, 0);
  // A bitmap hatch is filled with its pattern, so no line segments are generated for it.
  EXPECT_TRUE(hatch->Segments().empty());
  EXPECT_EQ(Steps(), 1);
  Window().Document().Undo();
  EXPECT_TRUE(Hatches().empty());
  Window().Document().Redo();
  ASSERT_EQ(Hatches().size(), 1u);
  EXPECT_EQ(Corners(*Hatches()[0]), " 10,10 11,11 40,10 40,40");
}

TEST_F(HatchModeTest, F9TakesBackPointsAndTheLastOneStartsOver) {
  // The slab stands clear of the polygon clicked first, so those clicks cannot pick it.
  TEV_SLAB_ENTITY* slab = AddSlab(50, 10, 70, 30);
  TEV_DRAW_HATCH* mode = Start(1104);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->Kind(), TEV_HATCH_STYLE);
  Play(Click(10, 10) + Click(30, 10) + Click(30, 30));
  EXPECT_EQ(mode->PendingHatch()->PointCount(), 3);
  F9();
  EXPECT_EQ(mode->PendingHatch()->PointCount(), 2);
  // The first of these two leaves one point and the second takes that one back as well.
  F9();
  F9();
  EXPECT_EQ(mode->PendingHatch(), nullptr) << "the only point taken back: nothing pending";
  EXPECT_EQ(Running(), mode) << "the mode waits for a new first point";
  EXPECT_EQ(LastPrompt(), "Tarama için döşeme seçin veya tarama poligonunu belirleyin.");
  Play(Click(60, 20));  // which may pick a slab now
  ASSERT_EQ(Hatches().size(), 1u);
  EXPECT_EQ(Hatches()[0]->GetParent(0), slab);
  EXPECT_EQ(Hatches()[0]->hatchKind, TEV_HATCH_STYLE);
}

TEST_F(HatchModeTest, CancelAndAnotherCommandLeaveNothingHalfAdded) {
  TEV_DRAW_HATCH* mode = Start(1105);
  Play(Click(10, 10) + Click(30, 10) + Click(30, 30));
  ASSERT_NE(mode->PendingHatch(), nullptr);
  // The right button cancels the mode. The three points it had collected must leave no hatch and
  // no undo step.
  Play("r 50 20;");
  EXPECT_EQ(Running(), nullptr);
  EXPECT_TRUE(Hatches().empty());
  EXPECT_EQ(Steps(), 0);

  Start(1105);
  Play(Click(10, 10) + Click(30, 10) + Click(30, 30));
  Start(1107);  // ends the first mode with its polygon pending
  EXPECT_TRUE(Hatches().empty());
  EXPECT_EQ(Steps(), 0);
  // A polygon given up halfway must not mark the drawing as changed either.
  EXPECT_FALSE(Window().Drawing().UndoList().IsModified());
}

}  // namespace
