/*
 * Checks which plan points, edges and first node point the model gives for an entity. Three small
 * entity classes serve as subjects: one with bare stored points, one whose kind record supplies
 * its points, and one with a node slot. The tests set coordinates by hand and compare results
 * exactly, except the centres of area, which carry rounding and get a tolerance of 1e-12.
 */
#include "model/entity_points.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/support/scoped_kind.h"

namespace {

class PointEntity : public TEV_ENTITY {
 public:
  explicit PointEntity(int points) : TEV_ENTITY(nullptr, points) {}
  TEV_ENTITY* Clone() const override { return new PointEntity(PointCount()); }
};

// A kind whose plan points are not its stored points, as a column's
// section corners are not its node point: its record gives them.
constexpr int kBoxCode = TEV_TYPE_COUNT;  // a code no kind serves

class BoxEntity : public PointEntity {
 public:
  BoxEntity() : PointEntity(1) { InitType(kBoxCode); }
};

std::vector<GeoPoint2> BoxCorners(const TEV_ENTITY& e) {
  // Runs counter-clockwise from the lower left corner: a centre of (10, 20) gives (9, 19), (11,
  // 19), (11, 21), (9, 21).
  return {{e.X[0] - 1, e.Y[0] - 1}, {e.X[0] + 1, e.Y[0] - 1}, {e.X[0] + 1, e.Y[0] + 1}, {e.X[0] - 1, e.Y[0] + 1}};
}

bool Same(const std::vector<GeoPoint2>& a, const std::vector<GeoPoint2>& b) {
  // Unequal lengths end here, so the loop can index b by the size of a.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

TEST(EntityPoints, BaseGivesItsPointsInOrder) {
  PointEntity entity(3);
  // The heights of 9 must leave no trace: a plan point has only x and y.
  entity.SetPoint(0, 1, 2, 9);
  entity.SetPoint(1, -3, 4, 9);
  entity.SetPoint(2, 5.5, -6, 9);
  EXPECT_TRUE(Same(TevGetEntityPoints(entity), {{1, 2}, {-3, 4}, {5.5, -6}}));
  EXPECT_TRUE(TevGetEntityPoints(PointEntity(0)).empty());
}

TEST(EntityPoints, KindsGiveTheirOwn) {
  TevScopedKind kind(kBoxCode, [](TevKindRecord& record) { record.planPoints = BoxCorners; });
  BoxEntity box;
  box.SetPointXY(0, 10, 20);
  // Seen through the base class, the box still gives its corners, so they come from the record of
  // its code and not from the static type.
  const TEV_ENTITY& entity = box;
  EXPECT_TRUE(Same(TevGetEntityPoints(entity), {{9, 19}, {11, 19}, {11, 21}, {9, 21}}));
}

TEST(EntityPoints, EdgesCloseTheOutline) {
  struct Case {
    std::vector<GeoPoint2> points;
    std::vector<GeoSegment2> edges;
  } cases[] = {
      {{}, {}},
      {{{1, 2}}, {{{1, 2}, {1, 2}}}},  // one point: an edge to itself
      {{{0, 0}, {3, 0}}, {{{0, 0}, {3, 0}}, {{3, 0}, {0, 0}}}},  // a wall: there and back
      {{{0, 0}, {1, 0}, {1, 1}}, {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 0}}}},
  };
  for (const Case& c : cases) {
    PointEntity entity(static_cast<int>(c.points.size()));
    for (size_t i = 0; i < c.points.size(); ++i)
      entity.SetPointXY(static_cast<int>(i), c.points[i].x, c.points[i].y);
    std::vector<GeoSegment2> edges = TevGetEntityEdges(entity);
    // Must stop the test on a mismatch, because the loop below indexes c.edges by the size of
    // edges.
    ASSERT_EQ(edges.size(), c.edges.size());
    for (size_t i = 0; i < edges.size(); ++i) {
      EXPECT_EQ(edges[i].p1.x, c.edges[i].p1.x);
      EXPECT_EQ(edges[i].p1.y, c.edges[i].p1.y);
      EXPECT_EQ(edges[i].p2.x, c.edges[i].p2.x);
      EXPECT_EQ(edges[i].p2.y, c.edges[i].p2.y);
    }
  }
}

class NodedEntity : public TEV_ENTITY {
 public:
  // Makes room for one node number, so the tests can assign nodeIds[0] directly.
  explicit NodedEntity(TevDrawing* drawing) : TEV_ENTITY(drawing, 0) { AddNodeSlots(1); }
  TEV_ENTITY* Clone() const override { return nullptr; }
  void Add(double x, double y) {
    AddPoints(1);
    SetPointXY(PointCount() - 1, x, y);
  }
};

TEST(EntityPoints, FirstNodePointIsTheNodeOrTheCentreOfArea) {
  TevDrawing drawing;
  NodedEntity entity(&drawing);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {0.4, 0.0}, {0.4, 0.6}, {0.0, 0.6}}) entity.Add(x, y);
  entity.nodeIds[0] = 77;  // no node of the drawing
  GeoPoint2 p = TevGetFirstNodePoint(entity);
  EXPECT_NEAR(p.x, 0.2, 1e-12);
  EXPECT_NEAR(p.y, 0.3, 1e-12);

  NodedEntity clockwise(&drawing);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 0.6}, {0.4, 0.6}, {0.4, 0.0}}) clockwise.Add(x, y);
  p = TevGetFirstNodePoint(clockwise);
  EXPECT_NEAR(p.x, 0.2, 1e-12);
  EXPECT_NEAR(p.y, 0.3, 1e-12) << "the order of the points does not move the centre";

  // An L is where the centre of area and the mean of the corners differ.
  NodedEntity ell(&drawing);
  // A 2 by 1 slab centred on (1, 0.5) and a unit square centred on (0.5, 1.5): x is (2 * 1 + 1 *
  // 0.5) / 3 = 5/6, and y comes out the same. The mean of the six corners would be 1.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.0}, {1.0, 1.0}, {1.0, 2.0}, {0.0, 2.0}})
    ell.Add(x, y);
  p = TevGetFirstNodePoint(ell);
  EXPECT_NEAR(p.x, 5.0 / 6, 1e-12);
  EXPECT_NEAR(p.y, 5.0 / 6, 1e-12);

  // Once the slot names a node the drawing has, the node's place wins over the centre (0.2, 0.3)
  // of the points.
  TEV_NODE* node = drawing.FindOrAddNode(7, 8);
  entity.nodeIds[0] = node->number;
  p = TevGetFirstNodePoint(entity);
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, 8);

  NodedEntity bare(&drawing);
  p = TevGetFirstNodePoint(bare);
  EXPECT_EQ(p.x, 0) << "no node and no points: the origin";
  bare.Add(3, 1);
  bare.Add(5, 1);
  p = TevGetFirstNodePoint(bare);
  EXPECT_EQ(p.x, 4) << "points that enclose nothing: their mean";
}

}  // namespace
