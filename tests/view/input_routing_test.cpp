// The window's input routing: the cursor point through the grid, the input
// bar's locks, Shift-ortho and the length and angle constraints; Shift and
// Ctrl followed through the key state; mouse input before the first paint;
// the hover pick of the entity pane.
#include <gtest/gtest.h>

#include <cmath>

#include "core/dxf_document.h"
#include "model/drawing.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"

namespace {

using InputRoutingTest = ModeTest;

struct Locks {
  bool x = false, y = false, length = false, angle = false;
  double xValue = 0, yValue = 0, lengthValue = 0, angleValue = 0;
  bool local = false, centimetres = false;
};

}  // namespace

// One tracked point per case, from a reference point of (10, 10), in a mode
// that holds a point and is bound by the input bar.
TEST_F(InputRoutingTest, TheCursorPointFollowsTheLocksAndOrtho) {
  struct Case {
    const char* what;
    Locks locks;
    bool ortho;
    GeoPoint2 mouse, expected;
  } cases[] = {
      {"free", {}, false, {23.5, 31.25}, {23.5, 31.25}},
      {"X locked, local", {.x = true, .xValue = 3, .local = true}, false, {40, 30}, {13, 30}},
      {"X locked in centimetres", {.x = true, .xValue = 300, .local = true, .centimetres = true}, false,
       {40, 30}, {13, 30}},
      {"Y locked, absolute", {.y = true, .yValue = 7}, false, {40, 30}, {40, 7}},
      {"length along the ray to the mouse", {.length = true, .lengthValue = 2}, false, {10, 30}, {10, 12}},
      {"length in centimetres", {.length = true, .lengthValue = 500, .centimetres = true}, false, {40, 10},
       {15, 10}},
      {"angle and length: the nearer crossing", {.length = true, .angle = true, .lengthValue = 4,
       .angleValue = 90}, false, {40, 30}, {10, 14}},
      {"angle alone: the foot of the mouse on the angle line", {.angle = true, .angleValue = 45}, false,
       {20, 10}, {15, 15}},
      // The angle line and the vertical through the locked x are parallel.
      {"angle 90 with X", {.x = true, .angle = true, .xValue = 3, .angleValue = 90}, false, {40, 30},
       {3, 30}},
      {"X and length: on the circle at that x", {.x = true, .length = true, .xValue = 10, .lengthValue = 5},
       false, {10, 2}, {10, 5}},
      // A length typed with a minus goes the opposite way from the one the
      // same length without it takes.
      {"a negative length: away from the mouse", {.length = true, .lengthValue = -2}, false, {10, 30}, {10, 8}},
      {"angle 0 and a negative length: toward -x", {.length = true, .angle = true, .lengthValue = -3},
       false, {20, 10}, {7, 10}},
      {"angle and a negative length: the farther crossing", {.length = true, .angle = true, .lengthValue = -4,
       .angleValue = 90}, false, {40, 30}, {10, 6}},
      {"Y and a negative length: the other point at that y", {.y = true, .length = true, .yValue = 10,
       .lengthValue = -5}, false, {20, 10}, {5, 10}},
      {"a negative length in centimetres", {.length = true, .lengthValue = -500, .centimetres = true}, false,
       {40, 10}, {5, 10}},
      {"ortho: the larger movement wins", {}, true, {15, 11}, {15, 10}},
      {"ortho, vertical", {}, true, {11, 15}, {10, 15}},
  };
  CTevGraphWindow& w = Ready();
  auto mode = std::make_unique<TwoPointMode>(&w);
  TwoPointMode* line = mode.get();
  w.Modes().Start(std::move(mode));
  line->pointCount = 1;
  w.Input().SetAwaitingFirstPoint(false);
  w.Input().SetReferencePoint({10, 10});
  for (const Case& c : cases) {
    TevInputLocks& l = w.Input().InputLocks();
    l = {};
    l.locked[TEV_INPUT_X] = c.locks.x;
    l.locked[TEV_INPUT_Y] = c.locks.y;
    l.locked[TEV_INPUT_L] = c.locks.length;
    l.locked[TEV_INPUT_A] = c.locks.angle;
    l.value[TEV_INPUT_X] = c.locks.xValue;
    l.value[TEV_INPUT_Y] = c.locks.yValue;
    l.value[TEV_INPUT_L] = c.locks.lengthValue;
    l.value[TEV_INPUT_A] = c.locks.angleValue;
    l.localX = l.localY = c.locks.local;
    l.centimetres = c.locks.centimetres;
    w.Drawing().Document()->header->orthoMode = c.ortho;
    w.Drawing().Document()->header->snapMode = 0;
    GeoPoint2 p = c.mouse;
    w.Input().TrackCursor(&p);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.what;
    EXPECT_NEAR(line->end.x, c.expected.x, 1e-9) << c.what << ": the mode tracks the constrained point";
  }
}

TEST_F(InputRoutingTest, LengthAndAngleWaitForTheFirstPointAndGridSnapForNoSelection) {
  CTevGraphWindow& w = Ready();
  auto mode = std::make_unique<TwoPointMode>(&w);
  w.Modes().Start(std::move(mode));
  w.Input().SetReferencePoint({10, 10});
  w.Input().InputLocks().locked[TEV_INPUT_L] = true;
  w.Input().InputLocks().value[TEV_INPUT_L] = 2;
  GeoPoint2 p{30, 10};
  w.Input().TrackCursor(&p);
  EXPECT_DOUBLE_EQ(p.x, 30) << "no first point yet: the length does not bind";

  w.Input().InputLocks() = {};
  w.Drawing().Document()->header->snapMode = 1;
  w.Aids().gridX = w.Aids().gridY = 5;
  p = {11.4, 13.6};
  w.Input().TrackCursor(&p);
  EXPECT_DOUBLE_EQ(p.x, 10);
  EXPECT_DOUBLE_EQ(p.y, 15);
  w.Modes().Main()->selecting = true;
  p = {11.4, 13.6};
  w.Input().TrackCursor(&p);
  EXPECT_DOUBLE_EQ(p.x, 11.4) << "a selecting mode is not snapped to the grid";
}

// Shift fixes the axis at the first move that leaves the reference point
// and keeps it until Shift goes up, even when the mouse then moves mostly
// the other way.
TEST_F(InputRoutingTest, ShiftFixesTheOrthoAxisByTheFirstMove) {
  CTevGraphWindow& w = Ready();
  w.Drawing().Document()->header->snapMode = 0;
  w.Drawing().Document()->header->orthoMode = 0;
  w.Modes().Start(std::make_unique<TwoPointMode>(&w));
  Play("l 10 40");  // the reference point (10, 10)
  Play("d 16; m 15 39; m 16 20");
  EXPECT_DOUBLE_EQ(w.Input().CursorPoint().x, 16);
  EXPECT_DOUBLE_EQ(w.Input().CursorPoint().y, 10) << "still horizontal";
  EXPECT_TRUE(w.Modes().Main()->horizontalLock);
  EXPECT_FALSE(w.Modes().Main()->verticalLock);
  Play("u 16; m 16 20");
  EXPECT_DOUBLE_EQ(w.Input().CursorPoint().y, 30) << "Shift up: free again, ortho off";
  EXPECT_EQ(w.Drawing().Document()->header->orthoMode, 0);
  EXPECT_TRUE(w.Modes().Main()->verticalLock);
}

// Shift and Ctrl reach the window through the key state wherever the
// focus was when they went down.
TEST_F(InputRoutingTest, ShiftAndCtrlAreFollowedThroughTheKeyState) {
  CTevGraphWindow& w = Ready();
  keys_.Press(TEV_VK_SHIFT);
  keys_.Press(TEV_VK_CONTROL);
  Play("m 20 20");
  EXPECT_TRUE(w.Input().ShiftHeld());
  EXPECT_TRUE(w.Input().AdvancedCapture());
  EXPECT_EQ(w.Drawing().Document()->header->orthoMode, 1);
  keys_.Release(TEV_VK_SHIFT);
  keys_.Release(TEV_VK_CONTROL);
  Play("m 21 20");
  EXPECT_FALSE(w.Input().ShiftHeld());
  EXPECT_FALSE(w.Input().AdvancedCapture());
}

TEST_F(InputRoutingTest, ShiftPressedTwiceRedrawsTheSelectionBoxOnce) {
  Ready();
  Play("l 10 45; m 40 10");  // a box being drawn in the idle window
  canvas_.Clear();
  Play("d 16; d 16");
  // Erased as lines once, drawn as one dotted rectangle once.
  EXPECT_EQ(InvertedLines().size(), 5u);
  Play("u 16");
  EXPECT_EQ(InvertedLines().size(), 10u) << "the rectangle erased, the lines drawn again";
}

TEST_F(InputRoutingTest, MouseInputWaitsForTheFirstPaint) {
  CTevGraphWindow& w = Window();
  w.AttachHost(&host_);
  w.Modes().Start(std::make_unique<TwoPointMode>(&w));
  w.Input().OnLButtonDown(TEV_MK_LBUTTON, 10, 40);
  EXPECT_EQ(w.Modes().Main()->pointCount, 0);
  w.Paint(canvas_);
  w.Input().OnLButtonDown(TEV_MK_LBUTTON, 10, 40);
  EXPECT_EQ(w.Modes().Main()->pointCount, 1);
}

TEST_F(InputRoutingTest, AClickPutsThePointerOnTheSnappedPointOnlyWhereSomethingMovedIt) {
  AddLine(20, 10, 40, 10);
  CTevGraphWindow& w = Ready();
  w.Drawing().Document()->header->snapMode = 0;
  w.Snapper().Toggle(TEV_SNAP_ENDPOINT);
  w.Modes().Start(std::make_unique<TwoPointMode>(&w));
  Play("l 37 41");
  EXPECT_EQ(host_.cursor.x, 40);
  EXPECT_EQ(host_.cursor.y, 40);
  host_.cursor = {-1, -1};
  w.Snapper().Toggle(TEV_SNAP_ENDPOINT);
  Play("l 30 20");
  EXPECT_EQ(host_.cursor.x, -1) << "no snap, no grid, no lock: the pointer stays";
}

// After more than ten moves without a rest the entity pane empties; two
// ticks of rest name the entity under the mouse. Only the active window
// picks.
TEST_F(InputRoutingTest, TheEntityPaneNamesWhatLiesUnderARestingMouse) {
  AddLine(10, 10, 40, 10);
  CTevGraphWindow& w = Ready();
  for (int i = 0; i < 11; ++i) Play("m 20 40");
  ASSERT_FALSE(entityInfo_.empty());
  EXPECT_EQ(entityInfo_.back(), "BOŞ");
  entityInfo_.clear();
  Play("t; t; t");
  EXPECT_TRUE(entityInfo_.empty()) << "not the active window";
  TevSetActiveGraphWindow(&w);
  Play("m 20 40");
  entityInfo_.clear();
  Play("t");
  EXPECT_TRUE(entityInfo_.empty()) << "one tick of rest is not enough";
  Play("t");
  ASSERT_EQ(entityInfo_.size(), 1u);
  EXPECT_NE(entityInfo_[0], "BOŞ");
  Play("t; t");
  EXPECT_EQ(entityInfo_.size(), 1u) << "no new pick until the mouse moves";
}
