// The lattice of a slab's plate elements: how it sits in the slab's box,
// which lattice points are nodes (a hole's edge drops them, the slab's own
// keeps them), the boundary and element-origin flags of rectangles and an
// L, the narrow slab with nodes and no element, and the mesh as drawn
// over the story.
#include "analysis/slab_mesh.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/text_record.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "tests/structure/story_fixture.h"

namespace slab_mesh_test {

class SlabMesh : public StoryFixture {
 protected:
  TEV_SLAB_ENTITY* Slab(const std::vector<GeoPoint2>& outline, double a) {
    auto* slab = new TEV_SLAB_ENTITY(&Drawing(), TEV_SLAB_FLOOR);
    slab->AssignHandle();
    Drawing().AddEntity(slab);
    slab->AddPoints(static_cast<int>(outline.size()));
    for (int i = 0; i < static_cast<int>(outline.size()); ++i) slab->SetPointXY(i, outline[i].x, outline[i].y);
    slab->finiteElementSize = a;
    return slab;
  }
  static std::vector<GeoPoint2> Box(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  }
  TEV_SLAB_MESH Mesh(TEV_SLAB_ENTITY* slab) {
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    return mesh;
  }
};

}  // namespace slab_mesh_test

using slab_mesh_test::SlabMesh;

TEST_F(SlabMesh, RectanglesSitInTheMiddleOfTheirBox) {
  struct Case {
    double width, height, a;
    int columns, rows;
    double firstX, lastX;
  };
  const Case cases[] = {
      {5.0, 3.0, 0.5, 11, 7, 0.0, 5.0},  // the lattice meets both edges
      {5.2, 3.0, 0.5, 11, 7, 0.1, 5.1},  // the remainder 0.2 split on both sides
      {5.0, 5.0, 0.25, 21, 21, 0.0, 5.0},
  };
  for (const Case& c : cases) {
    TEV_SLAB_MESH mesh = Mesh(Slab(Box(0, 0, c.width, c.height), c.a));
    SCOPED_TRACE(c.width);
    ASSERT_EQ(mesh.nodes.size(), static_cast<size_t>(c.columns * c.rows));
    ASSERT_EQ(mesh.rows.size(), static_cast<size_t>(c.rows));
    EXPECT_NEAR(mesh.nodes.front().x, c.firstX, 1e-9);
    EXPECT_NEAR(mesh.nodes[c.columns - 1].x, c.lastX, 1e-9);
    EXPECT_EQ(mesh.ElementOrigins().size(), static_cast<size_t>((c.columns - 1) * (c.rows - 1)));
    for (const TevSlabMeshNode& n : mesh.nodes) {
      const bool onEdge = n.x < c.firstX + 1e-9 || n.x > c.lastX - 1e-9 || n.y < 1e-9 || n.y > c.height - 1e-9;
      EXPECT_EQ(TEV_SLAB_MESH::IsBoundaryNode(n), onEdge) << n.x << ", " << n.y;
      // The top row and the right column start no element.
      const bool origin = n.x < c.lastX - 1e-9 && n.y < c.height - 1e-9;
      EXPECT_EQ(TEV_SLAB_MESH::IsElementOrigin(n), origin) << n.x << ", " << n.y;
    }
  }
}

TEST_F(SlabMesh, NeighboursAndLookups) {
  TEV_SLAB_MESH mesh = Mesh(Slab(Box(0, 0, 2, 1), 0.5));
  const int32_t middle = mesh.FindNode(1.0, 0.5);
  ASSERT_GE(middle, 0);
  const TevSlabMeshNode& n = mesh.nodes[middle];
  EXPECT_EQ(n.left, mesh.FindNode(0.5, 0.5));
  EXPECT_EQ(n.right, mesh.FindNode(1.5, 0.5));
  EXPECT_EQ(n.upper, mesh.FindNode(1.0, 1.0));
  EXPECT_EQ(n.lower, mesh.FindNode(1.0, 0.0));
  EXPECT_EQ(n.upperRight, mesh.FindNode(1.5, 1.0));
  // Within the lookups' tolerance, and not beyond it.
  EXPECT_EQ(mesh.FindNode(1.0 + 1e-8, 0.5), middle);
  EXPECT_EQ(mesh.FindNode(1.0 + 1e-3, 0.5), -1);
  EXPECT_EQ(mesh.FindNode(1.0, 0.75), -1);
  EXPECT_EQ(mesh.FindNode(9, 0.5), -1);
  int32_t corners[4];
  mesh.ElementCorners(middle, corners);
  EXPECT_EQ(corners[1], n.right);
  EXPECT_EQ(corners[2], n.upperRight);
  EXPECT_EQ(corners[3], n.upper);
}

// A slab far from the plan origin (a national grid) gets the mesh it gets
// there: the same nodes in the same places and the same flags. The
// lattice is laid 0.1 m in from each edge (5.2 on 0.5), so a lattice point
// 0.4 m outside lies within the tolerance the plan coordinates would give
// at 4e6 m and must not become a node.
TEST_F(SlabMesh, AFarSlabHasTheMeshItHasAtTheOrigin) {
  const auto Shape = [](double x, double y) {
    return std::vector<GeoPoint2>{{x, y}, {x + 5.2, y}, {x + 5.2, y + 3}, {x + 2.5, y + 3},
                                  {x + 2.5, y + 4.1}, {x, y + 4.1}};
  };
  const TEV_SLAB_MESH near = Mesh(Slab(Shape(0, 0), 0.5));
  ASSERT_FALSE(near.nodes.empty());
  const GeoPoint2 places[] = {{100000.3, 100000.7}, {987654.321, -123456.789}, {-4000000.1, 4500000.7},
                              {9999990.25, 9999990.5}};
  for (const GeoPoint2& o : places) {
    SCOPED_TRACE(std::to_string(o.x) + ", " + std::to_string(o.y));
    const TEV_SLAB_MESH far = Mesh(Slab(Shape(o.x, o.y), 0.5));
    ASSERT_EQ(far.nodes.size(), near.nodes.size());
    ASSERT_EQ(far.rows.size(), near.rows.size());
    for (size_t k = 0; k < near.nodes.size(); ++k) {
      const TevSlabMeshNode &f = far.nodes[k], &n = near.nodes[k];
      EXPECT_NEAR(f.x - o.x, n.x, 1e-8) << k;
      EXPECT_NEAR(f.y - o.y, n.y, 1e-8) << k;
      EXPECT_EQ(f.flags, n.flags) << k;
      EXPECT_EQ(std::vector<int32_t>({f.left, f.right, f.upperRight, f.upper, f.lower}),
                std::vector<int32_t>({n.left, n.right, n.upperRight, n.upper, n.lower}))
          << k;
      EXPECT_EQ(far.FindNode(n.x + o.x, n.y + o.y), static_cast<int32_t>(k));
    }
    EXPECT_EQ(far.FindNode(o.x + 1.1 + 0.25, o.y + 0.1), -1) << "half a side off the lattice";
  }
}

TEST_F(SlabMesh, AHoleDropsItsOwnEdgeAndTheOutlineKeepsIts) {
  TEV_SLAB_ENTITY* slab = Slab(Box(0, 0, 4, 4), 0.5);
  auto* hole = new TEV_SLAB_HOLE_ENTITY(&Drawing());
  hole->AssignHandle();
  Drawing().AddEntity(hole);
  hole->AddPoints(4 - hole->PointCount());  // it starts with two
  const std::vector<GeoPoint2> corners = Box(1, 1, 2, 2);
  for (int i = 0; i < 4; ++i) hole->SetPointXY(i, corners[i].x, corners[i].y);
  hole->AddParent(slab, true);
  TEV_SLAB_MESH mesh = Mesh(slab);
  EXPECT_GE(mesh.FindNode(0, 0), 0) << "a point on the outline is a node";
  EXPECT_EQ(mesh.FindNode(1, 1), -1) << "a point on the hole's edge is not";
  EXPECT_EQ(mesh.FindNode(1.5, 1.5), -1);
  EXPECT_EQ(mesh.FindNode(1.5, 1.0), -1);
  // 81 lattice points less the 9 on and in the hole.
  EXPECT_EQ(mesh.nodes.size(), 72u);
  const int32_t beside = mesh.FindNode(0.5, 1.5);
  ASSERT_GE(beside, 0);
  EXPECT_TRUE(TEV_SLAB_MESH::IsBoundaryNode(mesh.nodes[beside])) << "its right neighbour is gone";
  EXPECT_FALSE(TEV_SLAB_MESH::IsElementOrigin(mesh.nodes[beside]));
}

TEST_F(SlabMesh, AnLShapeHasOriginsOnlyWhereTheElementIsWhole) {
  // 2 x 2 less the upper-right quarter, a = 1.
  TEV_SLAB_MESH mesh = Mesh(Slab({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1));
  EXPECT_EQ(mesh.nodes.size(), 8u);
  std::vector<GeoPoint2> origins;
  for (int32_t k : mesh.ElementOrigins()) origins.push_back({mesh.nodes[k].x, mesh.nodes[k].y});
  const std::vector<GeoPoint2> expected = {{0, 0}, {1, 0}, {0, 1}};
  ASSERT_EQ(origins.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_DOUBLE_EQ(origins[i].x, expected[i].x);
    EXPECT_DOUBLE_EQ(origins[i].y, expected[i].y);
  }
  // The inner corner misses only its diagonal: no boundary node for that.
  const int32_t inner = mesh.FindNode(1, 1);
  ASSERT_GE(inner, 0);
  EXPECT_FALSE(TEV_SLAB_MESH::IsBoundaryNode(mesh.nodes[inner]));
  EXPECT_FALSE(TEV_SLAB_MESH::IsElementOrigin(mesh.nodes[inner]));
}

TEST_F(SlabMesh, SmallAndNarrowSlabs) {
  // Narrower than a: one row of nodes at most, no element.
  TEV_SLAB_MESH narrow = Mesh(Slab(Box(0, 0, 3, 0.3), 0.5));
  EXPECT_EQ(narrow.rows.size(), 1u);
  EXPECT_FALSE(narrow.nodes.empty());
  EXPECT_TRUE(narrow.ElementOrigins().empty());
  // No element side: nothing at all, never an endless lattice.
  TEV_SLAB_MESH none = Mesh(Slab(Box(0, 0, 3, 3), 0));
  EXPECT_TRUE(none.nodes.empty());
  // Built again, the mesh starts from empty.
  TEV_SLAB_MESH again = Mesh(Slab(Box(0, 0, 1, 1), 0.5));
  again.Build();
  EXPECT_EQ(again.nodes.size(), 9u);
}

namespace slab_mesh_test {

// What the mesh drawing hands its output: lines with their pen, texts.
class MeshRecorder : public TevDrawingView {
 public:
  struct Text {
    std::string text;
    GeoPoint2 at;
    int color;
    double height;
    int32_t horizontal, vertical;
  };
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    lines.push_back({{x1, y1}, {x2, y2}});
    pens.push_back(pen_);
  }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  void OutputText(const TevTextRecord& r) override {
    texts.push_back({r.text, {r.x, r.y}, r.color, r.height, r.horizontalAlign, r.verticalAlign});
  }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = -y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  std::vector<GeoSegment2> lines;
  std::vector<int> pens;
  std::vector<Text> texts;

 private:
  int pen_ = -1;
};

}  // namespace slab_mesh_test

TEST_F(SlabMesh, TheDrawnMeshNumbersItsElementsAndColoursItsNodesBySupport) {
  // 1.0 x 0.5 with a = 0.5: nodes 1 2 3 on the lower row, 4 5 6 above;
  // elements 1 and 2 from nodes 1 and 2.
  TEV_SLAB_MESH mesh = Mesh(Slab(Box(0, 0, 1, 0.5), 0.5));
  ASSERT_EQ(mesh.nodes.size(), 6u);
  slab_mesh_test::MeshRecorder out;
  TevDrawSlabMesh(out, mesh, {0, 1, 2, 2, 1, 0});
  ASSERT_EQ(out.lines.size(), 8u);
  for (int pen : out.pens) EXPECT_EQ(pen, TEV_MESH_ELEMENT_COLOR);
  // The first element's edges run counter-clockwise from its origin.
  EXPECT_EQ(out.lines[0].p1.x, 0);
  EXPECT_EQ(out.lines[0].p2.x, 0.5);
  EXPECT_EQ(out.lines[1].p2.y, 0.5);
  struct Expected {
    const char* text;
    double x, y;
    int color;
    double height;
  };
  const Expected expected[] = {
      {"1", 0.25, 0.25 - 0.5 / 12, TEV_MESH_ELEMENT_COLOR, 0.5 / 6},  // element 1 at node 1
      {"1", 0, 0, TEV_MESH_FIXED_COLOR, 0.1},
      {"2", 0.75, 0.25 - 0.5 / 12, TEV_MESH_ELEMENT_COLOR, 0.5 / 6},
      {"2", 0.5, 0, TEV_MESH_PINNED_COLOR, 0.1},
      {"3", 1, 0, TEV_MESH_FREE_COLOR, 0.1},
      {"4", 0, 0.5, TEV_MESH_FREE_COLOR, 0.1},
      {"5", 0.5, 0.5, TEV_MESH_PINNED_COLOR, 0.1},
      {"6", 1, 0.5, TEV_MESH_FIXED_COLOR, 0.1},
  };
  ASSERT_EQ(out.texts.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(out.texts[i].text, expected[i].text);
    EXPECT_NEAR(out.texts[i].at.x, expected[i].x, 1e-12);
    EXPECT_NEAR(out.texts[i].at.y, expected[i].y, 1e-12);
    EXPECT_EQ(out.texts[i].color, expected[i].color);
    EXPECT_NEAR(out.texts[i].height, expected[i].height, 1e-12);
  }
  // Element numbers centred above their point, node numbers as a text's default.
  EXPECT_EQ(out.texts[0].horizontal, TEV_ALIGN_CENTRE);
  EXPECT_EQ(out.texts[0].vertical, TEV_ALIGN_TOP);
  EXPECT_EQ(out.texts[1].horizontal, TEV_ALIGN_LEFT);
}
