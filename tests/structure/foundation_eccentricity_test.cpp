// Moving continuous foundations onto a line given by two points: selected
// with clicks on the view test's window (a metre a pixel, pixel y = 50 -
// world y), the line's points given as exact world points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "structure/foundation_eccentricity_mode.h"
#include "structure/foundation_entity.h"
#include "tests/view/mode_test_support.h"
#include "view/drawing_extents.h"
#include "view/mode_factory.h"

namespace {

using FoundF = TevContinuousFoundationSettings;

// The fixture gives foundations a width of 2 and an offset of 1, so the axis runs along the middle
// of the band and a click on the axis line lands inside it. Node lock and snapping are off, so the
// points a test clicks reach the command as given. A test places foundations, starts the command,
// selects, then clicks the two points of the line.
class FoundationEccentricityTest : public ModeTest {
 protected:
  FoundationEccentricityTest() {
    TevRegisterFoundationEntity();
    TevRegisterWallEntity();
    TevRegisterFoundationEccentricityMode();
    TevByteView s = TevGS().ContinuousFoundation();
    s.SetDouble(FoundF::Width, 2);
    s.SetDouble(FoundF::Offset, 1);
    s.SetDouble(FoundF::UpperWidth, 1);
    s.SetDouble(FoundF::UnderWidth, 1);
    s.SetDouble(FoundF::Height, 1);
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  // Only the mode class is taken back here; the entity kinds registered in the constructor are
  // left registered.
  ~FoundationEccentricityTest() override { TevUnregisterModeClass("TEV_SET_FOUND_DISPS"); }

  // NormalizeDirection may swap the two ends, so it runs before the foundation is added and its
  // nodes are looked at. The regeneration at the end builds the outline that picking needs.
  TEV_FOUNDATION_ENTITY* Place(double x0, double y0, double x1, double y1) {
    auto* f = new TEV_FOUNDATION_ENTITY(&drawing_, TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    f->NormalizeDirection();
    f->AssignHandle();
    f->AddToDrawing(&drawing_);
    TevRegenerateStory(drawing_);
    return f;
  }
  // The reference stays good only while the window holds the mode, so tests read it before the
  // command finishes and ask Running() afterwards.
  TEV_SET_FOUND_DISPS& Start() {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1284, w);
    auto* disps = dynamic_cast<TEV_SET_FOUND_DISPS*>(mode.get());
    EXPECT_NE(disps, nullptr);
    // The move hands the mode to the window; disps still points at the same object.
    w.Modes().Start(std::move(mode));
    return *disps;
  }
  // With no main mode, or one of another class, the cast yields null and the answer is false.
  bool Running() { return dynamic_cast<TEV_SET_FOUND_DISPS*>(Window().Modes().Main()) != nullptr; }
  // Clicks the pixels of the world points (selecting), then ends the
  // selection with a right click.
  void Select(const std::vector<GeoPoint2>& points) {
    std::string script;
    for (const GeoPoint2& p : points) {
      // World y grows upwards and pixel y downwards: the point (22, 20) becomes "22 30", giving
      // the script "m 22 30;l 22 30;". Points are rounded to whole pixels, which is enough for
      // picking but not for the line's points.
      std::string at = std::to_string(int(std::lround(p.x))) + " " + std::to_string(int(std::lround(50 - p.y)));
      script += "m " + at + ";l " + at + ";";
    }
    // The right click falls at world (95, 5), away from whatever the tests place. With no points
    // it is the whole script, which ends an empty selection.
    Play(script + "r 95 45;");
  }
  // A click at an exact world point, passed on as the window does.
  void ClickAt(double x, double y) { ClickAtPoint(x, y); }
  // Gives the foundations in the order of the drawing's list. Tests call it again after a command
  // or an undo rather than count on pointers they took earlier.
  std::vector<TEV_FOUNDATION_ENTITY*> Foundations() {
    std::vector<TEV_FOUNDATION_ENTITY*> out;
    for (TEV_FOUNDATION_ENTITY* f : TevEntitiesOf<TEV_FOUNDATION_ENTITY>(drawing_.Entities())) out.push_back(f);
    return out;
  }
};

// The cast is unchecked, so the list must hold segment records and nothing else, and must not be
// null. An empty list counts as finite.
bool FiniteRecords(const TevList* list) {
  for (TevListNode* n = list->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    if (!std::isfinite(e->x1) || !std::isfinite(e->y1) || !std::isfinite(e->x2) || !std::isfinite(e->y2)) return false;
  }
  return true;
}

TEST_F(FoundationEccentricityTest, AFoundationMovesOntoAParallelLineAndStaysOnItsNodes) {
  TEV_FOUNDATION_ENTITY* f = Place(20, 20, 25, 20);
  TEV_SET_FOUND_DISPS& mode = Start();
  EXPECT_EQ(LastPrompt(), "Temelleri seçin.");
  Select({{22, 20}});
  EXPECT_EQ(mode.cursorId, 24100) << "the selection's cursor gave way to the mode's";
  ASSERT_EQ(mode.Chosen().size(), 1u);
  EXPECT_EQ(LastPrompt(), "İlk noktayı verin.");
  // The line y = 20.5 lies half a metre above the axis. Its points fix only where the line runs:
  // the foundation keeps its x range of 20 to 25 although the clicks span 20 to 30.
  ClickAt(20, 20.5);
  EXPECT_EQ(LastPrompt(), "İkinci noktayı verin.");
  ClickAt(30, 20.5);
  EXPECT_FALSE(Running());
  f = Foundations()[0];
  // An offset is the moved end less its node: 20.5 - 20 = 0.5 at both ends.
  EXPECT_DOUBLE_EQ(f->deltaY[0], 0.5);
  EXPECT_DOUBLE_EQ(f->deltaY[1], 0.5);
  EXPECT_NEAR(f->deltaX[0], 0, 1e-12);
  EXPECT_NEAR(f->deltaX[1], 0, 1e-12);
  EXPECT_DOUBLE_EQ(f->Y[0], 20.5) << "the regeneration moved the axis";
  EXPECT_DOUBLE_EQ(f->Y[1], 20.5);
  EXPECT_EQ(f->X[0], 20);
  EXPECT_EQ(f->X[1], 25);
  // The node must stay at y = 20 and count the foundation once; a move that dragged the node or
  // attached the foundation a second time would show here.
  EXPECT_EQ(f->GetNode(0)->y, 20);
  EXPECT_EQ(f->GetNode(0)->CountFoundations(), 1);
  EXPECT_EQ(f->GetNode(1)->CountFoundations(), 1);
  EXPECT_FALSE(f->Selected());
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(LastPrompt(), "İkinci noktayı verin.");
  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Temel kaçıklık edit geri alındı.");
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Temel kaçıklık edit ileri alındı.");
}

TEST_F(FoundationEccentricityTest, OnASlantingLineBothEndsMovePerpendicularlyToIt) {
  Place(20, 20, 30, 20);
  Start();
  Select({{25, 20}});
  ClickAt(20, 22);  // the line y = x + 2
  ClickAt(30, 32);
  TEV_FOUNDATION_ENTITY* f = Foundations()[0];
  // The foot of (20, 20) on y = x + 2 has x = (20 + 20 - 2) / 2 = 19, and that of (30, 20) has x =
  // (30 + 20 - 2) / 2 = 24. The offsets are then (-1, 1) and (-6, 6), so each pair adds up to
  // zero.
  const GeoPoint2 feet[2] = {{19, 21}, {24, 26}};
  for (int end = 0; end < 2; ++end) {
    EXPECT_NEAR(f->X[end], feet[end].x, 1e-9) << end;
    EXPECT_NEAR(f->Y[end], feet[end].y, 1e-9) << end;
    // Across the line, not along the y axis.
    EXPECT_NEAR(f->deltaX[end] + f->deltaY[end], 0, 1e-9) << end;
  }
  EXPECT_NEAR(f->planAngle, 45, 1e-9);
}

// A foundation at right angles to the line: both ends come to one point.
// It stays on its nodes, and its outline, labels, picking and angle hold
// no NaN.
TEST_F(FoundationEccentricityTest, AFoundationAcrossTheLineCollapsesWithoutNaN) {
  Place(20, 20, 30, 20);
  Start();
  Select({{25, 20}});
  // The line x = 25 crosses the foundation at its middle, so both ends project to (25, 20) and the
  // axis has no length to divide by.
  ClickAt(25, 10);
  ClickAt(25, 40);
  TEV_FOUNDATION_ENTITY* f = Foundations()[0];
  EXPECT_DOUBLE_EQ(f->X[0], 25);
  EXPECT_DOUBLE_EQ(f->X[1], 25);
  EXPECT_DOUBLE_EQ(f->Y[0], 20);
  EXPECT_DOUBLE_EQ(f->Y[1], 20);
  ASSERT_NE(f->GetNode(0), nullptr);
  ASSERT_NE(f->GetNode(1), nullptr);
  EXPECT_EQ(f->GetNode(0)->x, 20) << "still on its nodes";
  EXPECT_EQ(f->GetNode(1)->x, 30);
  EXPECT_EQ(f->GetNode(0)->CountFoundations(), 1);
  EXPECT_EQ(f->GetNode(1)->CountFoundations(), 1);
  EXPECT_TRUE(FiniteRecords(f->outline));
  EXPECT_TRUE(FiniteRecords(f->projections));
  EXPECT_TRUE(std::isfinite(f->planAngle));
  for (const GeoPoint2& p : {f->namePosition, f->sizePosition}) {
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_TRUE(std::isfinite(p.y));
  }
  for (double v : {f->box.x1, f->box.y1, f->box.x2, f->box.y2}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FALSE(std::isnan(f->DistanceTo({25, 21})));
  // The results of the hit test and the extents are not looked at; both only have to get through a
  // foundation of no length.
  f->HitTest({25, 21}, Window().Viewport().PickAperture());
  TevComputeExtents(Window().Drawing());
  // A regeneration of the story builds it the same way.
  TevRegenerateStory(drawing_);
  EXPECT_TRUE(FiniteRecords(f->outline));
  EXPECT_TRUE(std::isfinite(f->planAngle));
}

TEST_F(FoundationEccentricityTest, TheSamePointTwiceIsRefusedAndTheModeWaits) {
  Place(20, 20, 30, 20);
  TEV_SET_FOUND_DISPS& mode = Start();
  Select({{25, 20}});
  ClickAt(22, 30);
  ClickAt(22, 30);
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  ASSERT_TRUE(Running());
  // The refused point leaves the count at 2, so the mode still waits for the second point and
  // keeps the first.
  EXPECT_EQ(mode.pointCount, 2);
  EXPECT_EQ(Foundations()[0]->deltaY[0], 0);
  EXPECT_EQ(Steps(), 0);
  // One more click is enough: with the kept point (22, 30) it makes the line y = 30, ten metres
  // above the axis.
  ClickAt(28, 30);
  EXPECT_FALSE(Running());
  EXPECT_DOUBLE_EQ(Foundations()[0]->deltaY[0], 10);
}

TEST_F(FoundationEccentricityTest, OnlyFoundationsAreSelectedAndOneUndoRestoresThemAll) {
  Place(20, 20, 30, 20);
  Place(30, 20, 30, 35);
  Place(50, 20, 60, 20);  // not selected: stays
  auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  wall->SetPointXY(0, 10, 40);
  wall->SetPointXY(1, 20, 40);
  wall->thickness = 2;
  wall->delta = 1;
  wall->AssignHandle();
  wall->AddToDrawing(&drawing_);
  TevRegenerateStory(drawing_);
  // A first eccentricity, so the undo has offsets to go back to.
  TEV_SET_FOUND_DISPS& first = Start();
  Select({{25, 20}});
  ASSERT_EQ(first.Chosen().size(), 1u);
  // The line y = 19 gives the first foundation an offset of -1, which the later undo must bring
  // back instead of zero.
  ClickAt(0, 19);
  ClickAt(10, 19);
  std::vector<TEV_FOUNDATION_ENTITY*> found = Foundations();
  std::vector<std::vector<double>> before;
  for (TEV_FOUNDATION_ENTITY* f : found)
    before.push_back({f->deltaX[0], f->deltaY[0], f->deltaX[1], f->deltaY[1], f->X[0], f->Y[0], f->X[1], f->Y[1]});

  TEV_SET_FOUND_DISPS& mode = Start();
  // The first foundation is now picked on its moved axis at y = 19. The third click hits the wall,
  // which the selection must pass over.
  Select({{25, 19}, {30, 28}, {15, 40}});
  EXPECT_EQ(mode.Chosen().size(), 2u) << "the wall is no foundation";
  EXPECT_FALSE(wall->Selected());
  ClickAt(0, 22);
  ClickAt(10, 23);
  EXPECT_EQ(Steps(), 2);
  // The second foundation is vertical and the line climbs by 0.1 per metre, so its feet also shift
  // sideways: x at the first end becomes (30 + 0.1 * (20 - 22)) / 1.01, about 29.5.
  EXPECT_NE(Foundations()[1]->deltaX[0], 0);
  Window().Document().Undo();
  found = Foundations();
  // The comparison below indexes before by the same i, so a differing count has to stop the test
  // here.
  ASSERT_EQ(found.size(), before.size());
  for (size_t i = 0; i < found.size(); ++i) {
    TEV_FOUNDATION_ENTITY* f = found[i];
    std::vector<double> now{f->deltaX[0], f->deltaY[0], f->deltaX[1], f->deltaY[1], f->X[0], f->Y[0], f->X[1], f->Y[1]};
    for (size_t k = 0; k < now.size(); ++k) EXPECT_DOUBLE_EQ(now[k], before[i][k]) << "foundation " << i << " value " << k;
    EXPECT_FALSE(f->Selected());
  }
}

// An edit that changed nothing is no undo step.
TEST_F(FoundationEccentricityTest, SelectingNothingFinishesWithoutAStep) {
  Place(20, 20, 30, 20);
  Start();
  // Only the right click is sent. The mode goes on to ask for the line all the same and ends at
  // the second point.
  Select({});
  ClickAt(20, 30);
  ClickAt(30, 30);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Foundations()[0]->deltaY[0], 0);
  EXPECT_FALSE(drawing_.UndoList().CanUndo());
}

TEST_F(FoundationEccentricityTest, ARightClickBeforeTheSecondPointChangesNothing) {
  Place(20, 20, 30, 20);
  Start();
  Select({{25, 20}});
  ClickAt(20, 30);
  // The first point is already given when the right click ends the command, so a move made too
  // early would show in the offset or the undo list.
  Play("m 50 10;r 50 10;");
  EXPECT_FALSE(Running());
  EXPECT_EQ(Foundations()[0]->deltaY[0], 0);
  EXPECT_FALSE(drawing_.UndoList().CanUndo());
}

}  // namespace
