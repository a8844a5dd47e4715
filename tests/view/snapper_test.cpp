// The snapper's node capture in crowded places: which of several things
// within the radius a point goes to, and that looking only near the point
// (through the drawing's node index) answers what a walk of every node in
// list order answers.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/list.h"
#include "model/drawing.h"
#include "model/node.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"

namespace {

// The rule of node capture written out from its description, walking every
// node in list order; steps 1 to 3 and the origin (no column corners).
GeoPoint2 WalkCapture(const TevDrawing& drawing, const std::vector<GeoPoint2>& references, const GeoPoint2& raw,
                      double r) {
  auto tolerance = [](double v) { return 1e-7 + 1e-7 * std::fabs(v); };
  double best = 1.7e200;
  GeoPoint2 result = raw;
  bool found = false;
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    double d = node->active ? std::hypot(node->x - raw.x, node->y - raw.y) : 1.7e200;
    if (node->IsVisible() && d <= r + tolerance(r) && d <= best + tolerance(best)) {
      best = d, result = {node->x, node->y}, found = true;
    }
  }
  if (!found) {
    best = 1.7e200;
    for (const GeoPoint2& p : references) {
      double d = std::hypot(p.x - raw.x, p.y - raw.y);
      if (d <= r + tolerance(r) && d <= best + tolerance(best)) best = d, result = p;
    }
  }
  double d = std::hypot(raw.x, raw.y);
  if (d <= r + tolerance(r) && d <= best + tolerance(best)) result = {0, 0};
  return result;
}

class SnapperTest : public ModeTest {
 protected:
  TEV_NODE* Node(double x, double y) {
    auto* node = new TEV_NODE(&drawing_, x, y);
    node->AssignId();
    drawing_.AddNode(node);
    return node;
  }
  // A node under a small column, which shows the node only while its
  // layer is on.
  TEV_NODE* ColumnNode(double x, double y, bool hidden) {
    auto* column = new TestColumn(&drawing_, x - 0.05, y - 0.05, x + 0.05, y + 0.05, true);
    column->AssignHandle();
    column->layer = hidden ? 5 : 0;
    drawing_.AddEntity(column);
    TEV_NODE* node = drawing_.GetNodeById(column->nodeIds[0]);
    node->Attach(column);
    return node;
  }
  TevCapture Capture(GeoPoint2 raw, double r, const std::vector<GeoPoint2>* collected = nullptr,
                     bool corners = false) {
    TevCaptureAsk ask;
    ask.radius = r;
    ask.collected = collected;
    ask.columnCorners = corners;
    return Window().Snapper().Capture(raw, ask);
  }
};

}  // namespace

// One crowded place per case, the radius 1 about (10.5, 10.5): a corner of
// four cells of the index's metre grid, so that near nodes lie in
// different cells. Nodes in list order; what hides or deactivates one.
TEST_F(SnapperTest, TheNearestWithinTheRadiusAndAmongEquallyNearTheLastInListOrder) {
  enum Look { kShown, kHidden, kInactive };
  struct Spot {
    double x, y;
    Look look = kShown;
  };
  struct Case {
    const char* rule;
    std::vector<Spot> nodes;
    std::vector<GeoPoint2> references, collected;
    GeoPoint2 expected;
    bool atHead = false;  // the last node put at the head of the list
  };
  const double h = 1e-7;  // a hair: within the tolerance of a distance near 0.5
  const Case cases[] = {
      {"nothing within", {{12, 10.5}}, {}, {}, {10.5, 10.5}},
      {"a node on the radius is within", {{11.5, 10.5}}, {}, {}, {11.5, 10.5}},
      {"beyond the radius by more than its tolerance is not", {{11.5 + 3 * h, 10.5}}, {}, {}, {10.5, 10.5}},
      {"the nearer, though earlier", {{10.7, 10.5}, {10.5, 11.2}}, {}, {}, {10.7, 10.5}},
      {"the nearer, though later", {{10.5, 11.2}, {10.7, 10.5}}, {}, {}, {10.7, 10.5}},
      {"four equally near in four cells: the last",
       {{10.2, 10.1}, {10.8, 10.1}, {10.2, 10.9}, {10.8, 10.9}}, {}, {}, {10.8, 10.9}},
      {"the same four the other way round",
       {{10.8, 10.9}, {10.2, 10.9}, {10.8, 10.1}, {10.2, 10.1}}, {}, {}, {10.2, 10.1}},
      {"list order, not the order of adding", {{10, 10.5}, {11, 10.5}}, {}, {}, {10, 10.5}, true},
      {"a later node a hair farther still wins", {{10, 10.5}, {10.5, 11 + h}}, {}, {}, {10.5, 11 + h}},
      // Each a hair farther than the one before: the chain reaches a node
      // two hairs beyond the nearest, past that one's own tolerance.
      {"hairs chain", {{10, 10.5}, {10.5, 11 + 1.2 * h}, {11 + 2.4 * h, 10.5}}, {}, {}, {11 + 2.4 * h, 10.5}},
      {"an earlier node a hair nearer loses", {{10.5, 11 - h}, {10, 10.5}}, {}, {}, {10, 10.5}},
      {"a hidden node is passed over", {{10.6, 10.5, kHidden}, {10.5, 11.2}}, {}, {}, {10.5, 11.2}},
      {"an inactive node is passed over", {{10.6, 10.5, kInactive}, {10.5, 11.2}}, {}, {}, {10.5, 11.2}},
      {"a hidden node alone: nothing", {{10.6, 10.5, kHidden}}, {}, {}, {10.5, 10.5}},
      {"a reference point nearer than a node: the node", {{11.3, 10.5}}, {{10.6, 10.5}}, {}, {11.3, 10.5}},
      {"the reference point when the node is hidden", {{10.7, 10.5, kHidden}}, {{11.2, 10.5}}, {}, {11.2, 10.5}},
      {"of two equally near reference points, the later", {}, {{10.5, 11}, {10, 10.5}}, {}, {10, 10.5}},
      {"a reference point before a collected one", {}, {{11.4, 10.5}}, {{10.6, 10.5}}, {11.4, 10.5}},
      {"a collected point when nothing else", {{13, 13}}, {}, {{10.5, 10.9}}, {10.5, 10.9}},
  };
  drawing_.Layers().SetOn(5, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    drawing_.Clear();
    for (const Spot& spot : c.nodes) {
      TEV_NODE* node = spot.look == kHidden ? ColumnNode(spot.x, spot.y, true) : Node(spot.x, spot.y);
      if (spot.look == kInactive) node->active = 0;
    }
    if (c.atHead) {
      // Out of the tail and back in at the head, behind the drawing's back.
      auto* last = static_cast<TEV_NODE*>(ListRemove(drawing_.Nodes(), TEV_LIST_TAIL, TEV_LIST_TAIL));
      ListInsert(drawing_.Nodes(), TEV_LIST_HEAD, last);
    }
    Window().Snapper().ReferencePoints() = c.references;
    TevCapture got = Capture({10.5, 10.5}, 1, &c.collected);
    EXPECT_DOUBLE_EQ(got.point.x, c.expected.x);
    EXPECT_DOUBLE_EQ(got.point.y, c.expected.y);
    EXPECT_EQ(got.found, got.point.x != 10.5 || got.point.y != 10.5);
    EXPECT_FALSE(got.origin);
  }
}

TEST_F(SnapperTest, TheOriginWinsOverAnEquallyNearNodeAndOverAnyColumnCorner) {
  struct Case {
    const char* rule;
    std::vector<GeoPoint2> nodes;
    bool column;  // a column whose corner (0.6, 0) is the nearest thing
    GeoPoint2 raw, expected;
    bool origin, corner;
  } cases[] = {
      {"a nearer node", {{0.7, 0}}, false, {0.4, 0}, {0.7, 0}, false, false},
      {"an equally near node", {{0.8, 0}}, false, {0.4, 0}, {0, 0}, true, false},
      {"a farther node", {{0.9, 0}}, false, {0.4, 0}, {0, 0}, true, false},
      {"the origin out of reach", {{1.3, 0}}, false, {1.1, 0}, {1.3, 0}, false, false},
      {"a column corner nearer than the origin", {}, true, {0.5, 0}, {0, 0}, true, false},
      {"a column corner with the origin out of reach", {}, true, {1.5, 0}, {0.9, 0}, false, true},
      {"a column corner only with nothing else", {{1.9, 0}}, true, {1.5, 0}, {1.9, 0}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    drawing_.Clear();
    for (const GeoPoint2& p : c.nodes) Node(p.x, p.y);
    if (c.column) {
      auto* column = new TestColumn(&drawing_, 0.6, 0, 0.9, -0.3);
      column->AssignHandle();
      drawing_.AddEntity(column);
    }
    TevCapture got = Capture(c.raw, 1, nullptr, true);
    EXPECT_DOUBLE_EQ(got.point.x, c.expected.x);
    EXPECT_DOUBLE_EQ(got.point.y, c.expected.y);
    EXPECT_EQ(got.origin, c.origin);
    EXPECT_EQ(got.columnCorner, c.corner);
  }
}

// Crowds of nodes on a fine lattice with hair-wide jitter, some hidden or
// inactive, taken out and moved about: the capture through the index
// answers what the walk of the list answers, for a cursor's reach, for a
// wide one the metre grid still takes and for one too wide for it.
TEST_F(SnapperTest, LookingNearThePointAnswersWhatTheWalkOfEveryNodeAnswers) {
  std::mt19937 random(11);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto coordinate = [&] { return 20 + pick(60) * 0.1 + (pick(3) - 1) * 0.6e-7; };
  drawing_.Layers().SetOn(5, false);
  std::vector<GeoPoint2> references;
  for (int round = 0; round < 400; ++round) {
    int what = pick(10);
    if (what < 5) {
      Node(coordinate(), coordinate());
    } else if (what == 5) {
      ColumnNode(coordinate(), coordinate(), pick(2));
    } else if (what == 6 && ListCount(drawing_.Nodes()) > 0) {
      TevListNode* n = drawing_.Nodes()->head;
      for (int skip = pick(ListCount(drawing_.Nodes())); skip > 0; --skip) n = n->next;
      auto* node = static_cast<TEV_NODE*>(n->item);
      if (pick(2)) node->SetPosition(coordinate(), coordinate());
      else node->active = node->active ? 0 : 1;
    } else if (what == 7) {
      drawing_.PurgeFreeNodes();
    } else if (what == 8) {
      references.push_back({coordinate(), coordinate()});
    }
    Window().Snapper().ReferencePoints() = references;
    for (double r : {0.25, 1.0, 6.0, 30.0}) {
      GeoPoint2 raw{coordinate(), coordinate()};
      GeoPoint2 walked = WalkCapture(drawing_, references, raw, r);
      GeoPoint2 got = Capture(raw, r).point;
      EXPECT_EQ(got.x, walked.x) << "round " << round << ", radius " << r;
      EXPECT_EQ(got.y, walked.y) << "round " << round << ", radius " << r;
    }
    if (HasFailure()) break;
  }
}
