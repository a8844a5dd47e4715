// Node capture and the object snaps: what a point is pulled onto, in which
// order, and the nodes the snaps find or make.
#include <gtest/gtest.h>

#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"

namespace {

class NodeCaptureTest : public ModeTest {
 protected:
  // A painted window (the capture radius: 4 pixels, 4 metres) running a
  // two-point mode; nothing snapped to the grid.
  TwoPointMode& Start(bool lockToNodes = true) {
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = lockToNodes;
    w.Drawing().Document()->header->snapMode = 0;
    auto mode = std::make_unique<TwoPointMode>(&w);
    TwoPointMode* started = mode.get();
    w.Modes().Start(std::move(mode));
    return *started;
  }
  // The mode's point after capturing from p.
  GeoPoint2 Captured(TwoPointMode& mode, GeoPoint2 p) {
    mode.current = p;
    mode.SnapPoint(true);
    return mode.current;
  }
  void AddColumn(double x1, double y1, double x2, double y2) {
    auto* column = new TestColumn(&drawing_, x1, y1, x2, y2);
    column->AssignHandle();
    drawing_.AddEntity(column);
  }
  TEV_NODE* Node(double x, double y) {
    auto* node = new TEV_NODE(&drawing_, x, y);
    node->AssignId();
    drawing_.AddNode(node);
    return node;
  }
};

}  // namespace

TEST_F(NodeCaptureTest, APointIsPulledOntoTheNearestThingWithinTheRadius) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> nodes, references, picked;
    GeoPoint2 raw, expected;
  } cases[] = {
      {"nothing in reach", {{30, 30}}, {}, {}, {20, 20}, {20, 20}},
      {"a node", {{30, 30}, {21, 21}}, {}, {}, {20, 20}, {21, 21}},
      {"of two equally near, the later", {{22, 20}, {18, 20}}, {}, {}, {20, 20}, {18, 20}},
      {"a reference point only with no node", {{22, 20}}, {{19, 20}}, {}, {20, 20}, {22, 20}},
      {"the story below's point", {}, {{19, 20}}, {}, {20, 20}, {19, 20}},
      {"a point the mode collected", {}, {}, {{23, 20}}, {20, 20}, {23, 20}},
      {"the origin against a nearer node", {{2, 0}}, {}, {}, {3, 0}, {2, 0}},
      {"the origin against an equally near node", {{2, 0}}, {}, {}, {1, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    drawing_.Clear();
    TwoPointMode& mode = Start();
    for (const GeoPoint2& p : c.nodes) Node(p.x, p.y);
    Window().Snapper().ReferencePoints() = c.references;
    mode.pickedPoints = c.picked;
    GeoPoint2 p = Captured(mode, c.raw);
    EXPECT_DOUBLE_EQ(p.x, c.expected.x) << c.what;
    EXPECT_DOUBLE_EQ(p.y, c.expected.y) << c.what;
  }
}

TEST_F(NodeCaptureTest, WithoutLockToNodesNothingIsCapturedEvenWithCtrl) {
  Node(21, 21);
  AddColumn(30, 30, 31, 31);
  TwoPointMode& mode = Start(false);
  keys_.Press(TEV_VK_CONTROL);
  Play("m 50 25");
  for (GeoPoint2 raw : {GeoPoint2{20, 20}, GeoPoint2{1, 1}, GeoPoint2{29, 29}}) {
    GeoPoint2 p = Captured(mode, raw);
    EXPECT_DOUBLE_EQ(p.x, raw.x);
    EXPECT_DOUBLE_EQ(p.y, raw.y);
  }
}

// With Ctrl held a point is captured to the nearest column corner, and
// the click's object snap is skipped; a column mode never takes corners.
TEST_F(NodeCaptureTest, CtrlCapturesColumnCornersAndSkipsTheObjectSnap) {
  AddColumn(30, 30, 31, 31);
  AddLine(10, 25, 60, 25);
  TwoPointMode& mode = Start();
  Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
  keys_.Press(TEV_VK_CONTROL);
  Play("m 50 25; l 32 18");  // near the corner (31, 31)
  EXPECT_DOUBLE_EQ(mode.first.x, 31);
  EXPECT_DOUBLE_EQ(mode.first.y, 31);
  EXPECT_TRUE(mode.snapSplitEntities.empty()) << "no midpoint snap after a corner";
  prompts_.clear();

  mode.typeFilter = TEV_TYPE_COLUMN;
  GeoPoint2 p = Captured(mode, {32, 32});
  EXPECT_DOUBLE_EQ(p.x, 32);
  keys_.Release(TEV_VK_CONTROL);
}

// The object snaps at a click: only the first switch on acts, each finds
// its point on the entity under the cursor or says why not.
TEST_F(NodeCaptureTest, TheObjectSnapsMoveTheClickOrSayWhyNot) {
  struct Case {
    const char* what;
    int snap;
    const char* click;
    GeoPoint2 expected;
    const char* prompt;  // empty: none
    bool remembered;
  } cases[] = {
      {"midpoint", TEV_SNAP_MIDPOINT, "l 28 41", {30, 10}, "", true},
      {"nearest", TEV_SNAP_NEAREST, "l 27 42", {27, 10}, "", true},
      {"end point: the nearer end, nothing to split", TEV_SNAP_ENDPOINT, "l 23 41", {20, 10}, "", false},
      {"intersection with the crossing line", TEV_SNAP_INTERSECTION, "l 34 41", {35, 10}, "", false},
      {"midpoint of nothing", TEV_SNAP_MIDPOINT, "l 80 5", {80, 45}, "Orta nokta bulunamadı.", false},
      {"nearest of nothing", TEV_SNAP_NEAREST, "l 80 5", {80, 45}, "Yakın nokta bulunamadı.", false},
      {"end of nothing", TEV_SNAP_ENDPOINT, "l 80 5", {80, 45}, "Uç nokta bulunamadı.", false},
      {"intersection of nothing: silent", TEV_SNAP_INTERSECTION, "l 80 5", {80, 45}, "", false},
  };
  for (const Case& c : cases) {
    drawing_.Clear();
    AddLine(20, 10, 40, 10);
    AddLine(35, 5, 35, 15);
    TwoPointMode& mode = Start(false);
    for (int s = 0; s < TEV_SNAP_COUNT; ++s)
      if (Window().Snapper().On(s) != (s == c.snap)) Window().Snapper().Toggle(s);
    prompts_.clear();
    Play(c.click);
    EXPECT_NEAR(mode.first.x, c.expected.x, 1e-9) << c.what;
    EXPECT_NEAR(mode.first.y, c.expected.y, 1e-9) << c.what;
    if (*c.prompt) {
      ASSERT_FALSE(prompts_.empty()) << c.what;
      EXPECT_EQ(prompts_.back(), c.prompt) << c.what;
    } else {
      EXPECT_TRUE(prompts_.empty()) << c.what << ": " << (prompts_.empty() ? "" : prompts_.back());
    }
    EXPECT_EQ(mode.snapSplitEntities.size(), c.remembered ? 1u : 0u) << c.what;
    if (c.remembered) {
      ASSERT_NE(mode.snapSplitNodes[0], nullptr);
      EXPECT_NEAR(mode.snapSplitNodes[0]->x, c.expected.x, 1e-9) << c.what << ": the node made there";
      EXPECT_EQ(drawing_.FindNodeAt(c.expected.x, c.expected.y), mode.snapSplitNodes[0]) << c.what;
    }
  }
}

TEST_F(NodeCaptureTest, AnIntersectionBeyondFivePickAperturesIsRefused) {
  AddLine(0, 10, 99, 10);
  AddLine(95, 0, 95, 20);
  TwoPointMode& mode = Start(false);
  Window().Snapper().Toggle(TEV_SNAP_INTERSECTION);
  prompts_.clear();
  Play("l 10 40");  // on the long line, 85 metres from the crossing
  EXPECT_DOUBLE_EQ(mode.first.x, 10);
  ASSERT_FALSE(prompts_.empty());
  EXPECT_EQ(prompts_.back(), "Kesişim bulunamadı.");
}

// The window captures a click's point once and the mode's click takes it
// as it comes; a right click captures once too.
TEST_F(NodeCaptureTest, AClickCapturesItsPointOnce) {
  Node(21, 21);
  TwoPointMode& mode = Start();
  for (const char* click : {"l 20 29", "l 20 29", "r 20 29"}) {  // (20, 21)
    SCOPED_TRACE(click);
    Play("m 20 29");
    int before = Window().Snapper().Captures();
    Play(click);
    EXPECT_EQ(Window().Snapper().Captures() - before, 1);
  }
  ASSERT_EQ(mode.made.size(), 1u);
  EXPECT_DOUBLE_EQ(mode.made[0].p2.x, 21) << "the click's point is the node";
  EXPECT_DOUBLE_EQ(mode.made[0].p2.y, 21);
}

// The click's capture takes the point as the grid and ortho left it: a
// node near that point is where the click lands, though the grid line or
// the ortho axis passes beside it.
TEST_F(NodeCaptureTest, TheClickCapturesThePointTheGridAndOrthoLeft) {
  struct Case {
    const char* what;
    bool grid, ortho;
    const char* clicks;  // the last one is measured
  } cases[] = {
      {"the grid line of 10 m beside the node", true, false, "l 10 40; l 19 31"},     // (19, 19) to (20, 20)
      {"the ortho axis through (10, 10) beside it", false, true, "l 10 40; l 29 36"},  // (29, 14) to (29, 10)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawing_.Clear();
    TwoPointMode& mode = Start();
    Node(c.grid ? 22 : 30, c.grid ? 21 : 12);
    Window().Aids().gridX = Window().Aids().gridY = 10;
    drawing_.Document()->header->snapMode = c.grid;
    drawing_.Document()->header->orthoMode = c.ortho;
    Play(c.clicks);
    ASSERT_EQ(mode.made.size(), 1u);
    EXPECT_DOUBLE_EQ(mode.made[0].p2.x, c.grid ? 22 : 30);
    EXPECT_DOUBLE_EQ(mode.made[0].p2.y, c.grid ? 21 : 12);
  }
  drawing_.Document()->header->snapMode = 0;
  drawing_.Document()->header->orthoMode = 0;
}
