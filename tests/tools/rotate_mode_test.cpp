// Turning entities with scripted clicks on the view test's window (a metre
// a pixel, the world origin at the lower-left corner, pixel y = 50 - world y).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "core/angles.h"
#include "core/dxf_document.h"
#include "core/point_projection.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/stand_in_kinds.h"
#include "tests/view/mode_test_support.h"
#include "tools/rotate_mode.h"
#include "view/mode_factory.h"

namespace {

// Scripts and expected values turn about this point. In window pixels it is also (50, 25), since
// 50 - 25 = 25.
constexpr GeoPoint2 kCentre{50, 25};

// Compares each coordinate by itself with an absolute tolerance of 1e-9, tight enough to tell the
// tiny turn of the hair-short test (about 3e-6 at these distances) from no turn.
bool NearPoint(const GeoPoint2& a, const GeoPoint2& b) {
  return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

// The expected place of a point after the turn. Positive degrees run counter-clockwise, so 90
// takes (55, 25) to (50, 30).
GeoPoint2 Turned(const GeoPoint2& p, double degrees) {
  GeoPoint2 out;
  GeoRotatePoint2(degrees, kCentre, p, &out);
  return out;
}

GeoPoint2 PointOf(const TEV_ENTITY& e, int i) { return {e.X[i], e.Y[i]}; }

// An axis as the axis check sees one: a line through its two points.
class RotateTestAxis final : public TEV_ENTITY {
 public:
  RotateTestAxis(TevDrawing* drawing, const GeoPoint2& p0, const GeoPoint2& p1) : TEV_ENTITY(drawing, 2) {
    InitType(TEV_TYPE_AXIS);
    SetPointXY(0, p0.x, p0.y);
    SetPointXY(1, p1.x, p1.y);
  }
  TEV_ENTITY* Clone() const override {
    // The class adds no fields to its base, so the two zero points merely satisfy the constructor
    // and CopyCommonTo is the one copying step.
    auto* copy = new RotateTestAxis(drawing, {0, 0}, {0, 0});
    CopyCommonTo(copy);
    return copy;
  }
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
};

class RotateModeTest : public ModeTest {
 protected:
  RotateModeTest() {
    // The kinds the program registers at start, then stand-ins for the rest.
    TevRegisterAnnotationKinds();
    TevRegisterElementKinds();
    TevRegisterStandInKinds();
    TevRegisterRotateMode();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, 2);
    s.SetDouble(TevWallSettings::Offset, 1);
    s.SetFlag(TevWallSettings::Plaster, false);
    CTevGraphWindow& w = Ready();
    // Expected points are computed from the clicked coordinates themselves, so locking to nodes
    // and snapping are off and cannot shift a click.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~RotateModeTest() override { TevUnregisterModeClass("TEV_ROTATE_MODE"); }

  // The pointer is taken before the move hands ownership to the window's modes. The returned
  // reference is good only while the mode runs; once it has ended, tests ask Running() instead of
  // touching it.
  TEV_ROTATE_MODE& Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_ROTATE, Window());
    auto* rotate = dynamic_cast<TEV_ROTATE_MODE*>(mode.get());
    EXPECT_NE(rotate, nullptr);
    Window().Modes().Start(std::move(mode));
    return *rotate;
  }
  // Null when no mode is running and also when the main mode is of another type, so a null result
  // shows that the turn is over.
  TEV_ROTATE_MODE* Running() { return dynamic_cast<TEV_ROTATE_MODE*>(Window().Modes().Main()); }

  // Script steps at world points.
  static std::string At(const char* step, const GeoPoint2& p) {
    // Rounds to whole pixels and flips y: "m" at {65, 40} becomes "m 65 10;". Fractions of a metre
    // are lost here, so finer positions must go to the mode directly.
    return std::string(step) + " " + std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(50 - p.y)) +
           ";";
  }
  // The move comes first so that the cursor is already at the point when the button goes down.
  static std::string Click(const GeoPoint2& p) { return At("m", p) + At("l", p); }
  static std::string Moves(const std::vector<GeoPoint2>& path) {
    std::string script;
    for (const GeoPoint2& p : path) script += At("m", p);
    return script;
  }
  // Starts the mode, picks the entities at the points, ends the selection
  // with a right click and gives the centre and the reference point.
  TEV_ROTATE_MODE& StartTurning(const std::vector<GeoPoint2>& picks, const GeoPoint2& reference) {
    TEV_ROTATE_MODE& mode = Start();
    std::string script;
    for (const GeoPoint2& p : picks) script += Click(p);
    // The right click at {95, 45} lies away from the entities these tests draw, so it ends the
    // selection without hitting one. Afterwards the mode has both its points and still runs,
    // waiting for the click that ends the turn.
    Play(script + At("r", {95, 45}) + Click(kCentre) + Click(reference));
    return mode;
  }

  // The points are set before they are attached to nodes, and the handle is assigned before the
  // wall enters the drawing. Keep this order when adding steps.
  TEV_WALL_ENTITY* AddWall(const GeoPoint2& p0, const GeoPoint2& p1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->SetPointXY(0, p0.x, p0.y);
    wall->SetPointXY(1, p1.x, p1.y);
    wall->AttachPointToNode(0);
    wall->AttachPointToNode(1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    drawing_.AddEntity(wall);
    wall->RelinkNodes();
    wall->ComputeExtents();
    return wall;
  }
  // Unlike a wall, the axis is attached to no nodes.
  RotateTestAxis* AddAxis(const GeoPoint2& p0, const GeoPoint2& p1) {
    auto* axis = new RotateTestAxis(&drawing_, p0, p1);
    axis->AssignHandle();
    drawing_.AddEntity(axis);
    // Minimum and maximum keep the box upright whichever way the axis was given. A vertical axis
    // gets a box of zero width.
    axis->box = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
    return axis;
  }

  // Every entity and node gone and no step recorded: a row of a table
  // starts afresh.
  void ClearDrawing() {
    {
      // The inner scope closes the transaction before the undo list is cleared below.
      TevEditTransaction edit(drawing_);
      std::vector<TEV_ENTITY*> all;
      // The entities are gathered first, because erasing while walking the list would pull links
      // from under the loop.
      for (TevListNode* n = drawing_.Entities()->head; n; n = n->next) all.push_back(static_cast<TEV_ENTITY*>(n->item));
      for (TEV_ENTITY* e : all) edit.Erase(*e);
      // Has to follow the erasing: a node counts as unused only once the entities on it are gone.
      edit.PurgeUnusedNodes();
      edit.Commit();
    }
    // The erasing was itself a committed edit. Clearing the list lets Steps() count from zero for
    // the next row.
    drawing_.UndoList().Clear();
    frame_.drawingChanged = false;
  }

  TEV_NODE* NodeAt(const GeoPoint2& p) { return drawing_.FindNodeAt(p.x, p.y); }

  // The inverted lines drawn since the last clear that no second drawing
  // of the same line took off the screen again.
  std::vector<TevRecordingCanvas::PenShape> UnerasedInvertedLines() const {
    // Inverting the same line twice restores the pixels, so each repeat cancels the one before.
    // Three drawings of a line go push, pop, push and leave one; four leave none.
    std::map<std::vector<std::tuple<int, int>>, std::vector<TevRecordingCanvas::PenShape>> open;
    for (const auto& shape : InvertedLines()) {
      std::vector<std::tuple<int, int>> key;
      // The points are kept in drawing order, so a line redrawn from its other end counts as a
      // different line and both would be reported.
      for (const TevPoint& p : shape.points) key.emplace_back(p.x, p.y);
      auto& drawn = open[key];
      if (drawn.empty()) drawn.push_back(shape);
      else drawn.pop_back();
    }
    std::vector<TevRecordingCanvas::PenShape> left;
    for (auto& [key, shapes] : open) left.insert(left.end(), shapes.begin(), shapes.end());
    return left;
  }
};

// The line lies on the reference direction, 5 and 15 from the centre, so a quarter turn must put
// its ends at (50, 30) and (50, 40). The wall repeats this with the same points.
TEST_F(RotateModeTest, AQuarterTurnIsOneStepThatUndoAndRedoTakeBackAndGiveAgain) {
  struct Case {
    const char* name;
    std::function<TEV_ENTITY*()> make;
  };
  const Case cases[] = {
      {"line", [this]() -> TEV_ENTITY* { return AddLine(55, 25, 65, 25); }},
      {"wall", [this]() -> TEV_ENTITY* { return AddWall({55, 25}, {65, 25}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawing();
    // Keeps the handle, not the pointer: after the commit the entity is looked up again, so the
    // test does not depend on the same object surviving.
    int32_t handle = c.make()->handle;
    std::string before = TevDrawingBytes(drawing_);

    TEV_ROTATE_MODE& mode = StartTurning({{60, 25}}, {70, 25});
    ASSERT_EQ(mode.Turning().size(), 1u);
    EXPECT_EQ(mode.Turning()[0]->handle, handle);
    Play(Moves({{65, 40}}) + Click({50, 45}));

    EXPECT_EQ(Running(), nullptr);
    TEV_ENTITY* turned = drawing_.GetEntityById(handle);
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(NearPoint(PointOf(*turned, 0), {50, 30})) << turned->X[0] << "," << turned->Y[0];
    EXPECT_TRUE(NearPoint(PointOf(*turned, 1), {50, 40})) << turned->X[1] << "," << turned->Y[1];
    for (int end = 0; end < 2; ++end) {
      TEV_NODE* node = turned->GetNode(end);
      ASSERT_NE(node, nullptr);
      EXPECT_TRUE(NearPoint({node->x, node->y}, PointOf(*turned, end))) << "the ends lie on their nodes";
    }
    EXPECT_EQ(NodeAt({55, 25}), nullptr) << "the nodes left behind are gone";
    EXPECT_EQ(NodeAt({65, 25}), nullptr);
    EXPECT_EQ(turned->stateFlags & TEV_STATE_HIDDEN, 0);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(frame_.drawingChanged);
    // Undo and redo are held against whole-drawing bytes, so a node or flag that is stored but not
    // restored would show too.
    std::string after = TevDrawingBytes(drawing_);
    EXPECT_NE(after, before);

    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), "Döndürme geri alındı.");
    EXPECT_EQ(TevDrawingBytes(drawing_), before);
    Window().Document().Redo();
    EXPECT_EQ(LastPrompt(), "Döndürme ileri alındı.");
    EXPECT_EQ(TevDrawingBytes(drawing_), after);
  }
}

TEST_F(RotateModeTest, TheRecordedAngleIsTheCursorsDirectionSinceTheReferenceAndTheEntitiesTurnByIt) {
  struct Case {
    const char* name;
    GeoPoint2 reference;
    std::vector<GeoPoint2> path;
    GeoPoint2 last;
    double angle;
  };
  // The angle is summed from move to move, so the path matters. In the whole-turn row the cursor
  // passes 90, 180, 270 and about 319 degrees before returning to 0. In the row across zero it
  // goes from -90 through -45 to 0, which makes +90.
  const Case cases[] = {
      {"a counter-clockwise quarter turn", {70, 25}, {{65, 35}}, {50, 45}, 90},
      {"clockwise past the reference stays negative", {70, 25}, {{70, 20}}, {60, 15}, -45},
      {"a clockwise quarter turn is not folded to 270", {70, 25}, {}, {50, 5}, -90},
      {"counter-clockwise across the zero direction", {50, 5}, {{65, 10}}, {70, 25}, 90},
      {"a whole turn of the cursor records 0, not 360", {70, 25}, {{50, 45}, {30, 25}, {50, 5}, {65, 12}}, {70, 25}, 0},
      {"a final click on the reference direction records 0", {70, 25}, {{60, 38}}, {90, 25}, 0},
  };
  // The line lies off the centre and not along a ray from it, so a wrong angle or a wrong centre
  // moves its ends visibly.
  const GeoPoint2 p0{55, 35}, p1{65, 35};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawing();
    TEV_LINE_ENTITY* line = AddLine(p0.x, p0.y, p1.x, p1.y);
    int32_t handle = line->handle;
    TEV_ROTATE_MODE& mode = StartTurning({{60, 35}}, c.reference);
    Play(Moves(c.path) + At("m", c.last));
    // Read between the move and the press, because the press ends the mode and the reference with
    // it.
    EXPECT_NEAR(mode.AccumulatedAngle(), c.angle, 1e-9);
    Play(At("l", c.last));

    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(Steps(), 1) << "one step, whatever the angle";
    TEV_ENTITY* turned = drawing_.GetEntityById(handle);
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(NearPoint(PointOf(*turned, 0), Turned(p0, c.angle))) << turned->X[0] << "," << turned->Y[0];
    EXPECT_TRUE(NearPoint(PointOf(*turned, 1), Turned(p1, c.angle))) << turned->X[1] << "," << turned->Y[1];
  }
}

TEST_F(RotateModeTest, ATurnAHairShortOfAWholeOneIsRecordedAsAHairBackwards) {
  // Off the pixels: the cursor ends a hundred-thousandth of a degree before
  // the reference direction, after going round counter-clockwise.
  AddLine(55, 35, 65, 35);
  TEV_ROTATE_MODE& mode = StartTurning({{60, 35}}, {30, 25});
  // The reference direction is 180 degrees. The moves pass 270, 0 and 90, so the last one brings
  // the sum to just under 360. The mode is called directly because a script would round 5e-6 away.
  for (GeoPoint2 p : {GeoPoint2{50, 5}, GeoPoint2{70, 25}, GeoPoint2{50, 45}}) mode.OnMouseMove(p);
  GeoPoint2 last{30, 25 + 5e-6};
  mode.OnMouseMove(last);
  // 5e-6 over a radius of 20 is 2.5e-7 radians, about 1.4e-5 degrees. That is far above the 1e-9
  // tolerance, so a recorded 0 would fail.
  double hair = std::atan(5e-6 / 20) * 180 / std::numbers::pi;
  EXPECT_NEAR(mode.AccumulatedAngle(), -hair, 1e-9) << "not " << 360 - hair;
  // Looked at while it turns: the commit puts its ends on the nodes they
  // left, which lie within the tolerance.
  ASSERT_EQ(mode.Turning().size(), 1u);
  EXPECT_TRUE(NearPoint(PointOf(*mode.Turning()[0], 0), Turned({55, 35}, -hair)));
  EXPECT_TRUE(NearPoint(PointOf(*mode.Turning()[0], 1), Turned({65, 35}, -hair)));
  mode.OnLButton(&last);
  // No script player runs here, so the finished mode is removed by hand. The mode reference must
  // not be used after this.
  Window().Modes().EndFinished();
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Steps(), 1);
}

TEST_F(RotateModeTest, EveryEndingLeavesNoFeedbackAndOnlyTheFinalClickRecords) {
  struct Case {
    const char* name;
    std::string ending;  // after the centre
    bool committed;
    // The frame hears of a change: the commit, or the cancel that puts
    // back what the turn changed.
    bool told;
  };
  // The first two rows never click a reference, so nothing has turned yet and the frame has
  // nothing to hear of. The later rows begin with that click.
  const Case cases[] = {
      {"right click while the reference is sought", Moves({{70, 30}, {72, 28}}) + At("r", {72, 28}), false, false},
      {"Ctrl+C while the reference is sought", Moves({{70, 30}}) + "c 3;", false, false},
      {"right click while turning", Click({70, 25}) + Moves({{65, 35}, {50, 45}, {40, 40}}) + At("r", {40, 40}), false,
       true},
      {"Ctrl+C while turning", Click({70, 25}) + Moves({{65, 35}, {50, 45}}) + "c 3;", false, true},
      {"the final click", Click({70, 25}) + Moves({{65, 35}}) + Click({50, 45}), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawing();
    // Two lines on a shared node, both turned.
    int32_t first = AddLine(55, 25, 65, 25)->handle;
    int32_t second = AddLine(65, 25, 65, 35)->handle;
    std::string before = TevDrawingBytes(drawing_);
    // Reset after the lines are added, so that a set flag can come only from the mode.
    frame_.drawingChanged = false;
    Start();
    Play(Click({60, 25}) + Click({65, 30}) + At("r", {95, 45}));
    // Cleared just before the centre is given, so the pairing of inverted lines starts with the
    // feedback and leaves out drawing from the selection.
    canvas_.Clear();
    Play(Click(kCentre) + c.ending);

    EXPECT_EQ(Running(), nullptr);
    EXPECT_TRUE(UnerasedInvertedLines().empty()) << UnerasedInvertedLines().size() << " feedback lines left";
    EXPECT_EQ(Steps(), c.committed ? 1 : 0);
    EXPECT_EQ(frame_.drawingChanged, c.told);
    if (!c.committed) {
      EXPECT_EQ(TevDrawingBytes(drawing_), before) << "every byte as it was";
    }
    for (int32_t handle : {first, second}) {
      TEV_ENTITY* e = drawing_.GetEntityById(handle);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->stateFlags & TEV_STATE_HIDDEN, 0);
    }
  }
}

TEST_F(RotateModeTest, ALineTurnedAwayFromASharedNodeLeavesItToTheLineThatStays) {
  TEV_LINE_ENTITY* turning = AddLine(55, 25, 65, 25);
  TEV_LINE_ENTITY* staying = AddLine(65, 25, 75, 25);
  TEV_NODE* shared = NodeAt({65, 25});
  ASSERT_NE(shared, nullptr);
  ASSERT_EQ(turning->GetNode(1), shared);
  int32_t turnedHandle = turning->handle;
  int32_t sharedNumber = shared->number;

  // Picked at x = 58, well inside the first line and away from the shared end, so the staying line
  // is not selected with it.
  StartTurning({{58, 25}}, {70, 25});
  Play(Moves({{65, 40}}) + Click({50, 45}));

  TEV_ENTITY* turned = drawing_.GetEntityById(turnedHandle);
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(staying->GetNode(0), shared);
  EXPECT_EQ(shared->number, sharedNumber);
  EXPECT_EQ(shared->x, 65);
  EXPECT_EQ(shared->y, 25) << "the node stays where the line that stays needs it";
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = turned->GetNode(end);
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node, shared);
    EXPECT_TRUE(NearPoint({node->x, node->y}, PointOf(*turned, end)));
  }
  EXPECT_TRUE(NearPoint(PointOf(*turned, 1), {50, 40}));
  EXPECT_EQ(NodeAt({55, 25}), nullptr) << "the node only the turned line used is gone";
  EXPECT_EQ(Steps(), 1);
}

TEST_F(RotateModeTest, SpaceSwitchesTheInputBarToTheReferenceDirectionAndBack) {
  AddLine(55, 35, 65, 35);
  // From the centre the reference lies 10 right and 10 up, which is the 45 degrees expected below.
  TEV_ROTATE_MODE& mode = StartTurning({{60, 35}}, {60, 35});
  EXPECT_NEAR(mode.BaseDirection(), 45, 1e-9);
  EXPECT_EQ(Window().Input().LocalAxisAngle(), 0);

  Play("c 32;");
  EXPECT_TRUE(mode.LocalCoordinates());
  EXPECT_NEAR(Window().Input().LocalAxisAngle(), 45, 1e-9);
  EXPECT_EQ(LastPrompt(), "Lokal koordinatlar.");
  Play("c 32;");
  EXPECT_FALSE(mode.LocalCoordinates());
  EXPECT_EQ(Window().Input().LocalAxisAngle(), 0);
  EXPECT_EQ(LastPrompt(), "Global koordinatlar.");

  // Space switches to local coordinates once more, so the input bar stands at 45 when the mode
  // ends and the last check really sees it put back.
  Play("c 32;c 13;");
  EXPECT_EQ(Running(), &mode) << "Enter neither repeats nor ends the turn";
  EXPECT_TRUE(frame_.started.empty());
  Play(Click({50, 45}));
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Window().Input().LocalAxisAngle(), 0) << "the end of the mode puts the input bar back";
}

TEST_F(RotateModeTest, ATurnThatPutsAnAxisOnAnotherIsRefusedAndTheTurnGoesOn) {
  AddAxis({50, 0}, {50, 50});
  RotateTestAxis* turning = AddAxis({55, 25}, {65, 25});
  // The axis is selected before the mode starts, so the script needs just the right click to
  // accept the selection.
  turning->Select();
  Window().RebuildSelectionLists();
  TEV_ROTATE_MODE& mode = Start();
  Play(At("r", {95, 45}) + Click(kCentre) + Click({70, 25}));
  ASSERT_EQ(mode.Turning().size(), 1u);
  int32_t handle = mode.Turning()[0]->handle;

  // A quarter turn would lay the axis on x = 50 from y = 30 to 40, inside the standing axis that
  // runs from 0 to 50.
  Play(Click({50, 45}));
  EXPECT_EQ(Running(), &mode);
  EXPECT_EQ(LastPrompt(), "Aynı koordinatlarda başka obje var !");
  EXPECT_EQ(Steps(), 0);

  // The same mode goes on to 45 degrees, where the axes merely cross. The near end lands at about
  // (53.54, 28.54).
  Play(Moves({{60, 40}}) + Click({60, 35}));
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Steps(), 1);
  TEV_ENTITY* turned = drawing_.GetEntityById(handle);
  ASSERT_NE(turned, nullptr);
  EXPECT_TRUE(NearPoint(PointOf(*turned, 0), Turned({55, 25}, 45)));
}

TEST_F(RotateModeTest, TheFeedbackDrawnTwiceLeavesTheCanvasAsItWasAndItsArcRunsCounterClockwise) {
  struct Case {
    const char* name;
    GeoPoint2 cursor;
    bool reachesLeftHalf;  // the arc from the reference direction (0) passes 180
  };
  // From 0 to 90 the arc stays right of the centre. The cursor at {60, 15} stands at -45, so a
  // counter-clockwise arc runs from 0 to 315 and passes 180 on its way.
  const Case cases[] = {
      {"a quarter turn", {50, 45}, false},
      {"clockwise: the arc goes the long way round", {60, 15}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawing();
    AddLine(55, 35, 65, 35);
    TEV_ROTATE_MODE& mode = StartTurning({{60, 35}}, {70, 25});
    Play(At("m", c.cursor));

    // Drops the feedback already drawn by the moves, so the shapes below come from the explicit
    // calls alone.
    canvas_.Clear();
    Window().Screen().BeginDraw();
    mode.DrawFeedback();
    Window().Screen().EndDraw();
    std::vector<TevRecordingCanvas::PenShape> first = InvertedLines();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), canvas_.PenShapes().size()) << "every line of it inverted";
    bool arcInLeftHalf = false, arcFound = false;
    for (const auto& shape : first)
      for (const TevPoint& p : shape.points) {
        // Shapes are in pixels with y downwards, so the centre's y is flipped. The arc is looked
        // for at 20, the reference point's distance from the centre, with 1.5 allowed for
        // rounding.
        double r = std::hypot(p.x - kCentre.x, p.y - (50 - kCentre.y));
        if (std::fabs(r - 20) > 1.5) continue;
        arcFound = true;
        // The margin of 5 keeps the top of a quarter arc, at x = 50, from counting as the left
        // half.
        arcInLeftHalf = arcInLeftHalf || p.x < kCentre.x - 5;
      }
    EXPECT_TRUE(arcFound);
    EXPECT_EQ(arcInLeftHalf, c.reachesLeftHalf);

    // The canvas is not cleared in between, so both drawings are recorded and can be paired off.
    Window().Screen().BeginDraw();
    mode.DrawFeedback();
    Window().Screen().EndDraw();
    EXPECT_TRUE(UnerasedInvertedLines().empty()) << "the second drawing takes every line off again";

    // Cancels the turn, so that the next row clears the drawing with no mode still holding its
    // line.
    Play("c 3;");
  }
}

TEST_F(RotateModeTest, PromptsFollowTheStepsAndAnEmptySelectionEndsTheMode) {
  TEV_ROTATE_MODE& empty = Start();
  EXPECT_EQ(empty.commandId, 1028);
  EXPECT_EQ(empty.savedCursorId, 24230) << "its own cursor comes back after the selection";
  EXPECT_EQ(LastPrompt(), "Döndürülecek objeleri seçin.");
  // Nothing was picked, so the right click ends the mode at once. The reference named empty is not
  // to be used after this.
  Play(At("r", {95, 45}));
  EXPECT_EQ(Running(), nullptr) << "nothing to turn";
  EXPECT_EQ(Steps(), 0);

  AddLine(55, 35, 65, 35);
  TEV_ROTATE_MODE& mode = Start();
  Play(Click({60, 35}) + At("r", {95, 45}));
  EXPECT_EQ(LastPrompt(), "Baz noktayı verin.");
  EXPECT_EQ(mode.cursorId, 24230);
  Play(Click(kCentre));
  EXPECT_EQ(mode.pointCount, 1);
  EXPECT_EQ(LastPrompt(), "Baz açıyı belirleyin.");
  Play(Click({70, 25}));
  EXPECT_EQ(mode.pointCount, 2);
  EXPECT_EQ(LastPrompt(), "Döndürme işlemini bitirin.");
  EXPECT_TRUE(Window().SelectedEntities().empty()) << "what turns is out of the selection";
  Play(At("m", {50, 45}));
  EXPECT_TRUE(NearPoint(Window().Input().ReferencePoint(), kCentre)) << "the input bar measures from the centre";
}

}  // namespace
