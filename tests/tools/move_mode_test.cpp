// Moving entities with scripted clicks on the view test's window (a metre a
// pixel, the origin at the lower-left corner, pixel y = 50 - world y).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "core/interactive_update.h"
#include "core/point_projection.h"
#include "elements/wall_entity.h"
#include "model/camera_pose.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_intersect.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/stand_in_kinds.h"
#include "tests/view/mode_test_support.h"
#include "tools/move_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// An axis as the checks see one: a line through its two points.
class MoveTestAxis final : public TEV_ENTITY {
 public:
  // Runs level from x = 0 to x = 90 at the given y. The box is written by hand to match the two
  // points, so a test that turns the axis another way has to set points and box together.
  MoveTestAxis(TevDrawing* drawing, double y) : TEV_ENTITY(drawing, 2) {
    InitType(TEV_TYPE_AXIS);
    SetPointXY(0, 0, y);
    SetPointXY(1, 90, y);
    box = {0, y, 90, y};
  }
  TEV_ENTITY* Clone() const override {
    auto* copy = new MoveTestAxis(drawing, 0);
    CopyCommonTo(copy);
    return copy;
  }
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
  // Judges by the height of point 0 alone: the click's x and the tolerance passed in are ignored,
  // so a click at y = 10.4 hits an axis at 10 and one at 10.5 does not.
  bool HitTest(const GeoPoint2& p, double) override { return std::fabs(p.y - Y[0]) < 0.5; }
  double DistanceTo(const GeoPoint2& p) override { return std::fabs(p.y - Y[0]); }
};

// The 3D window of a camera: counts its renders and whether each ran as
// an interactive update.
struct CountingCameraWindow final : TevCameraWindow {
  // Notes the interactive state at the moment of the call, because it is lowered again by the time
  // a test can look. The two vectors grow together, so index i in both belongs to the same render.
  void Regenerate(int flag) override {
    flags.push_back(flag);
    interactive.push_back(TevInteractiveUpdate());
  }
  std::vector<int> flags;
  std::vector<bool> interactive;
};

// Stands in for a camera through TevCameraEntity while its type is that of a light, so code under
// test has to ask IsCamera() rather than go by the type.
class MoveTestCamera final : public TEV_ENTITY, public TevCameraEntity {
 public:
  MoveTestCamera(TevDrawing* drawing, double x, double y) : TEV_ENTITY(drawing, 1) {
    InitType(TEV_TYPE_LIGHT);
    SetPointXY(0, x, y);
    box = {x, y, x, y};
  }
  TEV_ENTITY* Clone() const override {
    auto* copy = new MoveTestCamera(drawing, 0, 0);
    CopyCommonTo(copy);
    // These four are this class's own fields, so the clone copies them by hand; a field added
    // later and left out here would fall back to its default in a copy. The window is copied as a
    // pointer, so copy and original render into the same one.
    copy->height = height, copy->tilt = tilt, copy->upward = upward, copy->window = window;
    return copy;
  }
  // A metre is a pixel in this window, so the camera is hit strictly within one pixel of its
  // point.
  bool HitTest(const GeoPoint2& p, double) override { return std::hypot(p.x - X[0], p.y - Y[0]) < 1; }
  double DistanceTo(const GeoPoint2& p) override { return std::hypot(p.x - X[0], p.y - Y[0]); }
  bool IsCamera() const override { return true; }
  // Filled by position, in the order x, y, height, tilt, direction, upward. The place and
  // direction come from the entity's own point and planAngle, the other three from the fields
  // below.
  TevCameraPose CameraPose() const override { return {X[0], Y[0], height, tilt, planAngle, upward}; }
  int32_t CameraNumber() const override { return 1; }
  // The reverse of CameraPose(): a pose read from there and set here gives the same place, height
  // and angles. The direction goes through SetPlanAngle instead of being written to planAngle
  // directly.
  void SetCameraPose(const TevCameraPose& pose) override {
    SetPointXY(0, pose.x, pose.y);
    height = pose.height, tilt = pose.tilt, upward = pose.upward;
    SetPlanAngle(pose.direction);
  }
  TevCameraWindow* CameraWindow() const override { return window; }

  double height = 1.5, tilt = 0, upward = 0;
  TevCameraWindow* window = nullptr;
};

// A kind whose bare geometry, like a column's, is nothing while hidden.
class MoveTestShyBox final : public TEV_ENTITY {
 public:
  MoveTestShyBox(TevDrawing* drawing, double x, double y) : TEV_ENTITY(drawing, 1) {
    InitType(TEV_TYPE_LABEL);
    SetPointXY(0, x, y);
    box = {x, y, x + 2, y + 2};
  }
  TEV_ENTITY* Clone() const override {
    auto* copy = new MoveTestShyBox(drawing, 0, 0);
    CopyCommonTo(copy);
    return copy;
  }
  void DrawGeometry(TevDrawingView& out) override {
    // A dragged entity carries this flag, so feedback that merely called DrawGeometry on it would
    // show nothing; TheFeedbackShowsKindsThatDrawNothingOfAHiddenEntity depends on this return.
    if (stateFlags & TEV_STATE_HIDDEN) return;
    out.DrawWorldLine(X[0], Y[0], X[0] + 2, Y[0] + 2);
  }
};

// Gives the tests builders for entities with their nodes joined, a way to start the mode, and
// helpers that turn world coordinates into the click scripts Play() runs. Tests usually build and
// select first, start the mode, then play clicks.
class MoveModeTest : public ModeTest {
 protected:
  MoveModeTest() {
    TevRegisterStandInKinds();
    TevRegisterLineEntity();
    TevRegisterWallEntity();
    TevRegisterMoveMode();
    CTevGraphWindow& w = Ready();
    // With node lock and snapping off, a click counts as the exact point it names, which the exact
    // coordinate checks below need.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    // The follow switches are not part of the drawing or the window, so a test that changes them
    // would affect the next one. They are saved here by kind index and put back by the destructor.
    for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind) saved_.push_back(TevNodeFollows(kind));
  }
  ~MoveModeTest() override {
    for (int kind = 0; kind < TevDrawingAidsSettings::NodeFollowKindCount; ++kind) TevSetNodeFollows(kind, saved_[kind]);
    TevUnregisterModeClass("TEV_MOVE_MODE");
  }

  // The order matters: the handle exists before the line enters the drawing, and the line is in
  // the drawing before it is attached to nodes. Ends that fall on an existing node share it, which
  // is how tests join lines to other entities.
  TEV_LINE_ENTITY* Line(double x0, double y0, double x1, double y1) {
    auto* line = new TEV_LINE_ENTITY(&drawing_);
    line->SetPointXY(0, x0, y0);
    line->SetPointXY(1, x1, y1);
    line->AssignHandle();
    drawing_.AddEntity(line);
    line->AttachToNodes();
    line->UpdateFromNodes();  // its angle and box
    return line;
  }
  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
    wall->thickness = 0.5;
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    // The nodes are looked up at the wall's own points, not at the arguments, since
    // NormalizeDirection has run by now. nodeIds[0] therefore belongs to whatever point 0 is after
    // it.
    wall->nodeIds = {drawing_.FindOrAddNode(wall->X[0], wall->Y[0])->number,
                     drawing_.FindOrAddNode(wall->X[1], wall->Y[1])->number};
    drawing_.AddEntity(wall);
    wall->AttachToNodes();
    return wall;
  }
  // The camera keeps a bare pointer to the caller's window, which must stay alive for as long as
  // the mode may render into it.
  MoveTestCamera* Camera(double x, double y, CountingCameraWindow& window3d) {
    auto* camera = new MoveTestCamera(&drawing_, x, y);
    camera->window = &window3d;
    camera->AssignHandle();
    drawing_.AddEntity(camera);
    return camera;
  }
  void Select(std::initializer_list<TEV_ENTITY*> entities) {
    for (TEV_ENTITY* e : entities) e->Select();
  }
  // The mode is handed over to the window's mode manager, so the returned reference is for use
  // while the mode runs. Entities selected before this call are the ones the mode starts with.
  TEV_MOVE_MODE& Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_MOVE, Window());
    auto* move = dynamic_cast<TEV_MOVE_MODE*>(mode.get());
    EXPECT_NE(move, nullptr);
    Window().Modes().Start(std::move(mode));
    return *move;
  }
  bool Running() { return dynamic_cast<TEV_MOVE_MODE*>(Window().Modes().Main()) != nullptr; }
  // Builds one script step, turning world y into pixel y: At("m", 10, 10) gives "m 10 40;".
  // Coordinates are rounded to whole pixels, so y = 13.5 becomes pixel 37, which is world 13.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // Moves the cursor to the place before pressing there, as a real mouse would.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // Ends the selection with a right click and drags from one point to
  // another, clicking neither end's target.
  static std::string PickBaseAndDrag(GeoPoint2 from, GeoPoint2 to) {
    // The point (95, 45) lies away from the entities of these tests. The stop halfway makes the
    // drag take more than one step, so errors that add up from step to step can show.
    return At("r", 95, 45) + Click(from.x, from.y) + At("m", (from.x + to.x) / 2, (from.y + to.y) / 2) +
           At("m", to.x, to.y);
  }
  // No two nodes of the drawing on one place.
  void ExpectNodesApart() {
    std::vector<TEV_NODE*> nodes;
    for (TevListNode* n = drawing_.Nodes()->head; n; n = n->next) nodes.push_back(static_cast<TEV_NODE*>(n->item));
    // Compares each pair once and exactly: nodes a rounding error apart count as separate places
    // and pass.
    for (size_t i = 0; i < nodes.size(); ++i)
      for (size_t j = i + 1; j < nodes.size(); ++j)
        EXPECT_FALSE(nodes[i]->x == nodes[j]->x && nodes[i]->y == nodes[j]->y)
            << "two nodes at " << nodes[i]->x << "," << nodes[i]->y;
  }
  // The entity stands on nodes at its two points.
  void ExpectOnNodesAtItsEnds(TEV_ENTITY* e, const char* what) {
    // Checks the link from both sides: the entity names the node, and the node holds the entity's
    // handle. A missing node ends this helper but not the calling test, as ASSERT returns from its
    // own function alone.
    for (int end = 0; end < 2; ++end) {
      TEV_NODE* node = e->GetNode(end);
      ASSERT_NE(node, nullptr) << what;
      EXPECT_EQ(node->x, e->X[end]) << what;
      EXPECT_EQ(node->y, e->Y[end]) << what;
      EXPECT_TRUE(node->Holds(e->handle)) << what;
    }
  }

  std::vector<bool> saved_;
};

TEST_F(MoveModeTest, ADragMovesTheSelectionAsOneStepThatUndoAndRedoReplay) {
  TEV_LINE_ENTITY* a = Line(10, 10, 20, 10);
  TEV_LINE_ENTITY* b = Line(10, 20, 20, 25);
  Select({a, b});
  std::string before = TevDrawingBytes(drawing_);
  TEV_MOVE_MODE& mode = Start();
  EXPECT_EQ(LastPrompt(), "Taşınacak objeleri seçin.");
  Play(At("r", 95, 45));
  EXPECT_EQ(mode.cursorId, TEV_MOVE_CURSOR) << "the selection's cursor gone";
  EXPECT_EQ(LastPrompt(), "Baz noktayı verin.");
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Objelerin taşınacağı noktayı verin.");
  EXPECT_FALSE(a->Selected()) << "dragged entities leave the selection";
  EXPECT_TRUE(a->stateFlags & TEV_STATE_HIDDEN) << "ordinary redraws skip them";
  Play(At("m", 13, 12) + At("m", 15, 14));
  // Base (10, 10) to cursor (15, 14) is a shift of (5, 4): a's start goes from x = 10 to 15, and
  // b's end from y = 25 to 29.
  EXPECT_EQ(a->X[0], 15) << "the entities follow the cursor";
  EXPECT_EQ(b->Y[1], 29);
  Play(Click(16, 12));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(frame_.drawingChanged);
  // The shift that counts is base to final click, (6, 2), whatever stops lay between: a starts at
  // (16, 12) and b ends at (26, 27).
  EXPECT_EQ(a->X[0], 16);
  EXPECT_EQ(a->Y[0], 12);
  EXPECT_EQ(b->X[1], 26);
  EXPECT_EQ(b->Y[1], 27);
  EXPECT_FALSE(a->stateFlags & TEV_STATE_HIDDEN);
  EXPECT_FALSE(a->Selected());
  ExpectOnNodesAtItsEnds(a, "a");
  ExpectOnNodesAtItsEnds(b, "b");
  EXPECT_EQ(drawing_.FindNodeAt(10, 10), nullptr) << "the nodes left behind are purged";
  std::string after = TevDrawingBytes(drawing_);

  // Comparing whole drawings by their bytes also catches nodes, links or flags that undo fails to
  // put back, which checks on coordinates would miss.
  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Taşıma geri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Taşıma ileri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == after);
}

TEST_F(MoveModeTest, AZeroMoveStillCommitsOneStep) {
  TEV_LINE_ENTITY* a = Line(10, 10, 20, 10);
  Select({a});
  Start();
  // Base and target are the same point, away from the line: the shift is zero, yet the commit is
  // recorded, unlike the empty selection in the next test.
  Play(At("r", 95, 45) + Click(30, 30) + Click(30, 30));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(a->X[0], 10);
  ExpectOnNodesAtItsEnds(a, "a");
}

TEST_F(MoveModeTest, AnEmptySelectionEndsTheModeWithoutAStep) {
  Line(10, 10, 20, 10);
  Start();
  Play(At("r", 95, 45));
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 0);
}

TEST_F(MoveModeTest, PicksMadeInTheModeAreMoved) {
  TEV_LINE_ENTITY* a = Line(10, 10, 20, 10);
  TEV_LINE_ENTITY* b = Line(10, 30, 20, 30);
  Start();
  // The first click picks a at its middle, the right click ends the picking, and the same point
  // then serves as base, so a rises by 5 and b stays at 30.
  Play(Click(15, 10) + At("r", 95, 45) + Click(15, 10) + Click(15, 15));
  EXPECT_EQ(a->Y[0], 15);
  EXPECT_EQ(b->Y[0], 30) << "not picked";
}

// Lines a (moved) and b (not moved) share the node at (20, 20), in one case
// with a wall that is not moved either. Whether lines follow a moved node
// or stay, b keeps a node at its end, shared with the wall, and no two
// nodes share a place.
TEST_F(MoveModeTest, AnEntityNotMovedKeepsItsNodeWhereItWas) {
  const struct {
    const char* name;
    bool linesFollow, wall;
  } cases[] = {{"lines follow node moves", true, false},
               {"lines stay", false, false},
               {"lines stay, a wall that follows stays too", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lines fall under the switch for the other kinds, walls under one of their own, so the last
    // case can leave a following wall beside a line that does not follow.
    TevSetNodeFollows(TevDrawingAidsSettings::OtherKinds, c.linesFollow);
    TevSetNodeFollows(TevDrawingAidsSettings::Walls, true);
    // Each round starts from an empty drawing, or the entities left by the round before would
    // share nodes with the new ones.
    drawing_.Clear();
    TEV_LINE_ENTITY* a = Line(10, 20, 20, 20);
    TEV_LINE_ENTITY* b = Line(20, 20, 20, 40);
    // The shift is 50 to the right, so a comes to lie exactly on this line, from (60, 20) to (70,
    // 20). For lines that is accepted, while an axis landing on an equal axis is refused.
    TEV_LINE_ENTITY* c2 = Line(60, 20, 70, 20);  // where a's end lands
    TEV_WALL_ENTITY* wall = c.wall ? Wall(20, 20, 40, 20) : nullptr;
    Select({a});
    Start();
    Play(At("r", 95, 45) + Click(20, 20) + Click(70, 20));
    EXPECT_EQ(a->X[1], 70);
    ExpectOnNodesAtItsEnds(a, "a");
    ExpectOnNodesAtItsEnds(b, "b");
    EXPECT_NE(a->GetNode(0), b->GetNode(0));
    EXPECT_EQ(a->GetNode(1), c2->GetNode(1)) << "a joins the node it lands on";
    if (wall) {
      // The wall's kind follows node moves, but here the commit must not drag it along: it was not
      // selected, so it stays with b at (20, 20).
      EXPECT_EQ(wall->GetNode(0), b->GetNode(0)) << "what stays, stays together";
    }
    ExpectNodesApart();
    int32_t ha = a->handle, hb = b->handle;
    Window().Document().Undo();  // the undo brings back copies: look them up again
    a = static_cast<TEV_LINE_ENTITY*>(drawing_.GetEntityById(ha));
    b = static_cast<TEV_LINE_ENTITY*>(drawing_.GetEntityById(hb));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetNode(1), b->GetNode(0)) << "undo puts a back on the shared node";
    ExpectNodesApart();
  }
}

TEST_F(MoveModeTest, AWallMovedAwayLeavesItsNeighbourJoinedAsARegenerationBuildsIt) {
  TEV_WALL_ENTITY* moved = Wall(10, 10, 30, 10);
  TEV_WALL_ENTITY* stays = Wall(30, 10, 30, 30);
  TevRegenerateStory(drawing_);
  Select({moved});
  Start();
  Play(At("r", 95, 45) + Click(10, 10) + Click(10, 5));
  ExpectOnNodesAtItsEnds(moved, "moved");
  ExpectOnNodesAtItsEnds(stays, "stays");
  // Taken before the full regeneration, so the comparison shows whether the commit's own update
  // already reached the neighbour that lost its joint at (30, 10).
  auto outlines = TevOutlines(drawing_);
  TevRegenerateStory(drawing_);
  EXPECT_EQ(outlines, TevOutlines(drawing_)) << "the commit regenerated around what it touched";
  ExpectNodesApart();
}

TEST_F(MoveModeTest, CancelPutsEveryByteBackAndRecordsNothing) {
  // Coordinates no sum of the drag's steps brings back exactly.
  TEV_LINE_ENTITY* a = Line(10.1, 10.3, 20.7, 10.9);
  TEV_WALL_ENTITY* w = Wall(30.1, 5.3, 40.7, 5.3);
  TevRegenerateStory(drawing_);
  Select({a, w});
  std::string before = TevDrawingBytes(drawing_);
  // Two ways to give up in the middle of a drag: a right click and the scripted input "c 3". Both
  // must leave the same result.
  for (const char* cancel : {"r 60 10;", "c 3;"}) {
    SCOPED_TRACE(cancel);
    Start();
    Play(PickBaseAndDrag({10, 10}, {13, 17}) + At("m", 17, 11) + cancel);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Steps(), 0);
    // Moving back by the sum of the steps could leave the last bits of 10.1 or 20.7 different, so
    // this passes only if the original values themselves are restored.
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) {
      EXPECT_FALSE(e->stateFlags & TEV_STATE_HIDDEN);
      // The drag took the entities out of the selection. The loop walks the drawing instead of
      // using a and w, because a cancel may bring entities back as other objects.
      e->Select();  // for the next round
    }
    before = TevDrawingBytes(drawing_);
  }
}

TEST_F(MoveModeTest, AnAxisMovedOntoAnotherIsRefusedUntilAFreePlaceIsClicked) {
  auto* axis = new MoveTestAxis(&drawing_, 10);
  auto* other = new MoveTestAxis(&drawing_, 30);
  for (MoveTestAxis* a : {axis, other}) {
    a->AssignHandle();
    drawing_.AddEntity(a);
  }
  Select({axis});
  Start();
  // Base (5, 10) to (5, 30) lifts the axis by 20, exactly onto the other one at y = 30.
  Play(At("r", 95, 45) + Click(5, 10) + Click(5, 30));
  EXPECT_EQ(LastPrompt(), "Aynı koordinatlarda başka obje var !");
  EXPECT_TRUE(Running()) << "the drag goes on";
  EXPECT_EQ(Steps(), 0);
  Play(At("m", 5, 22));
  // The shift is still measured from the first base, 22 - 10 = 12, so the refused click has not
  // become a new starting point.
  EXPECT_EQ(axis->Y[0], 22) << "and follows the cursor";
  Play(Click(5, 20));
  EXPECT_FALSE(Running());
  EXPECT_EQ(axis->Y[0], 20);
  EXPECT_EQ(Steps(), 1);
}

// A line ends on the crossing of two axes and lines stay when a node
// moves. Moving the across axis takes the crossing away, and the line stays
// behind on a node of its own; moving it along itself, or not at all,
// leaves the crossing where it is, with the line on it.
TEST_F(MoveModeTest, AMovedAxisLeavesWhatStaysAtItsNodesOnANodeOfItsOwn) {
  // The across axis is dragged from (5, 10). Ten up puts the crossing at (20, 20), while the
  // line's end stays at (20, 10) and needs another node. Ten to the right makes the axis run from
  // x = 10 to 100, which still crosses at (20, 10).
  const struct {
    const char* name;
    GeoPoint2 target;
    double crossingY;
    bool lineKeepsCrossing;
  } cases[] = {{"moved up", {5, 20}, 20, false}, {"moved along itself", {15, 10}, 10, true}, {"not moved", {5, 10}, 10, true}};
  TevSetNodeFollows(TevDrawingAidsSettings::OtherKinds, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drawing_.Clear();
    auto* across = new MoveTestAxis(&drawing_, 10);
    auto* up = new MoveTestAxis(&drawing_, 0);
    // The constructor makes level axes, so the points and the box are overwritten to stand this
    // one upright at x = 20.
    up->SetPointXY(0, 20, 0);
    up->SetPointXY(1, 20, 45);
    up->box = {20, 0, 20, 45};
    for (MoveTestAxis* a : {across, up}) {
      a->AssignHandle();
      drawing_.AddEntity(a);
    }
    TEV_NODE* crossing = drawing_.FindOrAddNode(20, 10);
    // The node is marked as the crossing of the two axes, by handle, so the handles must have been
    // assigned above. Without these marks it would be an ordinary node with no tie to where the
    // axes meet.
    crossing->firstDefining = across->handle;
    crossing->secondDefining = up->handle;
    across->nodeIds = up->nodeIds = {crossing->number};
    crossing->Attach(across);
    crossing->Attach(up);
    TEV_LINE_ENTITY* line = Line(20, 10, 40, 10);
    // The rest of the test means something only if the line's start found the crossing and did not
    // get a second node there.
    ASSERT_EQ(line->GetNode(0), crossing);
    Select({across});
    Start();
    Play(At("r", 95, 45) + Click(5, 10) + Click(c.target.x, c.target.y));
    EXPECT_FALSE(Running());
    // The pointer was taken before the move, so this also relies on the commit keeping the
    // crossing's node object and moving it.
    EXPECT_EQ(crossing->x, 20);
    EXPECT_EQ(crossing->y, c.crossingY) << "the crossing follows its axes";
    ExpectOnNodesAtItsEnds(line, "the line, which stays");
    EXPECT_EQ(line->GetNode(0) == crossing, c.lineKeepsCrossing);
    ExpectNodesApart();
  }
}

TEST_F(MoveModeTest, OneCameraTakesTheKeysAndRendersItsWindowAtEveryStep) {
  CountingCameraWindow window3d;
  MoveTestCamera* camera = Camera(20, 20, window3d);
  Select({camera});
  TEV_MOVE_MODE& mode = Start();
  Play(At("r", 95, 45) + Click(20, 20));
  EXPECT_TRUE(mode.CameraCase());
  Play(At("m", 25, 20));
  // One entry after the whole script: neither the end of the selection nor the base click
  // rendered, and the one move rendered once.
  EXPECT_EQ(window3d.flags, std::vector<int>{0});
  EXPECT_EQ(window3d.interactive, std::vector<bool>{true});
  EXPECT_FALSE(TevInteractiveUpdate()) << "lowered again";

  // Rows build on each other, each giving the pose after all the keys so far. Heights change by
  // 0.2 (1.5, 1.7, 1.9, back to 1.7) and angles by 2 degrees, wrapping below zero: 0 - 2 is 358.
  // Key 65 changes nothing.
  const struct {
    int key;
    double height, tilt, direction, upward;
  } keys[] = {{33, 1.7, 0, 0, 0},     {33, 1.9, 0, 0, 0},    {34, 1.7, 0, 0, 0},   {35, 1.7, 358, 0, 0},
              {36, 1.7, 0, 0, 0},     {37, 1.7, 0, 2, 0},    {39, 1.7, 0, 0, 0},   {39, 1.7, 0, 358, 0},
              {38, 1.7, 0, 358, 2},   {40, 1.7, 0, 358, 0},  {65, 1.7, 0, 358, 0}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    size_t renders = window3d.flags.size();
    Play("d " + std::to_string(k.key));
    // Repeated steps of 0.2 are not exact in binary, so the pose is compared within a small
    // tolerance.
    EXPECT_NEAR(camera->height, k.height, 1e-12);
    EXPECT_NEAR(camera->tilt, k.tilt, 1e-12);
    EXPECT_NEAR(camera->planAngle, k.direction, 1e-12);
    EXPECT_NEAR(camera->upward, k.upward, 1e-12);
    // A key that changes the pose renders the window exactly once; one that does not must cause no
    // render.
    EXPECT_EQ(window3d.flags.size(), renders + (k.key == 65 ? 0 : 1));
  }
  int32_t handle = camera->handle;
  Play("r 30 30;");
  // Found again by handle, since the cancel may put back a copy. The cast also requires the copy
  // to be of the same class, which Clone() provides.
  auto* restored = dynamic_cast<MoveTestCamera*>(drawing_.GetEntityById(handle));
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->height, 1.5) << "cancel restores the camera";
  EXPECT_EQ(restored->planAngle, 0);
  EXPECT_EQ(restored->X[0], 20);
}

TEST_F(MoveModeTest, KeysDoNothingWithoutTheCameraCase) {
  CountingCameraWindow window3d;
  MoveTestCamera* camera = Camera(20, 20, window3d);
  TEV_LINE_ENTITY* line = Line(30, 30, 40, 30);
  Select({camera, line});
  TEV_MOVE_MODE& mode = Start();
  // A second entity in the selection is enough to end the camera case: key 33 no longer raises the
  // camera, and the move to (22, 20) renders nothing in its window.
  Play(At("r", 95, 45) + Click(20, 20) + At("m", 22, 20) + "d 33;");
  EXPECT_FALSE(mode.CameraCase());
  EXPECT_EQ(camera->height, 1.5);
  EXPECT_TRUE(window3d.flags.empty());
}

TEST_F(MoveModeTest, TheFeedbackDrawnTwiceLeavesTheCanvasAsItWas) {
  TEV_LINE_ENTITY* a = Line(10, 10, 20, 10);
  Select({a});
  TEV_MOVE_MODE& mode = Start();
  Play(PickBaseAndDrag({10, 10}, {14, 15}));
  // Clearing the canvas after the drag leaves just the shapes of the direct DrawFeedback() call to
  // be counted.
  canvas_.Clear();
  Window().Screen().BeginDraw();
  mode.DrawFeedback();
  Window().Screen().EndDraw();
  std::vector<TevRecordingCanvas::PenShape> first = InvertedLines();
  ASSERT_EQ(first.size(), 2u) << "the rubber line and the line entity";
  canvas_.Clear();
  Window().Screen().BeginDraw();
  mode.DrawFeedback();
  Window().Screen().EndDraw();
  std::vector<TevRecordingCanvas::PenShape> second = InvertedLines();
  ASSERT_EQ(second.size(), first.size());
  // Inverting the same pixels twice restores them, so erasing works only if both calls give
  // identical points in the same order while the cursor rests.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].points, second[i].points) << "inverted twice: erased";
}

TEST_F(MoveModeTest, TheFeedbackShowsKindsThatDrawNothingOfAHiddenEntity) {
  auto* shy = new MoveTestShyBox(&drawing_, 30, 30);
  shy->AssignHandle();
  drawing_.AddEntity(shy);
  Select({shy});
  Start();
  Play(At("r", 95, 45) + Click(30, 30));
  canvas_.Clear();
  Play(At("m", 35, 32));
  std::vector<TevRecordingCanvas::PenShape> lines = InvertedLines();
  // Two shapes and not four: this first move after the base click draws the new feedback with no
  // earlier one to take off.
  ASSERT_EQ(lines.size(), 2u) << "the rubber line and the dragged box's line";
  EXPECT_TRUE(shy->stateFlags & TEV_STATE_HIDDEN) << "still hidden from ordinary redraws";
}

TEST_F(MoveModeTest, PickingByAWindowDrawsTheBoxAndTakesItOffAgain) {
  TEV_LINE_ENTITY* a = Line(10, 10, 20, 10);
  Start();
  // No entity lies at (5, 5), so the click sets the first corner of a selection box instead of
  // picking.
  Play(Click(5, 5));
  canvas_.Clear();
  Play(At("m", 25, 15));
  std::vector<TevRecordingCanvas::PenShape> box = InvertedLines();
  EXPECT_EQ(box.size(), 4u) << "the four sides of the selection box";
  canvas_.Clear();
  Play(At("m", 26, 16));
  // Four sides inverted again at the old size plus four at the new one.
  EXPECT_EQ(InvertedLines().size(), 8u) << "the old box taken off, the new one drawn";
  Play(Click(26, 16));
  // The box from (5, 5) to (26, 16) encloses the line from (10, 10) to (20, 10), and the mode is
  // still selecting, as no right click has ended it.
  EXPECT_TRUE(a->Selected());
}

}  // namespace
