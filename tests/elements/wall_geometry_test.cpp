// Walls meeting at nodes (T, trimmed T, four-way, ties between ends),
// walls of no length, and the wall in plan: what is drawn, in which order,
// in which plan.
#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/member_joins.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/elements/wall_fixture.h"
#include "tests/support/drawing_bytes.h"

namespace {

using F = TevWallSettings;

// An aggregate without constructors, so that expected corners can be written as nested braces such
// as {3.9, 0.1}.
struct GeometryPoint {
  double x, y;
};

class WallGeometryTest : public WallFixture {
 protected:
  // Sorts the node's members by angle before joining them. The join moves the walls' outlines in
  // place, so corners and caps are read only after this call.
  static void Join(TEV_NODE* node) {
    node->SortByAngle();
    node->JoinMembers();
  }
  // Adds a node where none stands yet, so a test can get a node at a point where no wall ends.
  TEV_NODE* NodeAt(double x, double y) { return drawing_.FindOrAddNode(x, y); }
};

// Compares each coordinate on its own within 1e-9. A miss is reported with the given text and the
// test goes on, so one run shows all wrong corners.
void ExpectAt(const GeoPoint2& p, GeometryPoint expected, const std::string& what) {
  EXPECT_NEAR(p.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(p.y, expected.y, 1e-9) << what;
}

// Each outline piece carries its TEV_SIDE_ value in the colour field, so the comparison adds 1 for
// a piece of that side and 0 for another.
int CountGeometrySide(TevList* list, int side) {
  int n = 0;
  for (TevListNode* node = list->head; node; node = node->next)
    n += static_cast<TevSegmentRecord*>(node->item)->colour == side;
  return n;
}

// The joined corners of a wall: 0 start left, 1 start right, 3 end left,
// 4 end right.
struct Corners {
  GeometryPoint k0, k1, k3, k4;
};

// Besides the four outline points this reads one end of each face segment, so an outline corner
// that moved without its face segment is caught too.
void ExpectCorners(const TEV_WALL_ENTITY& wall, const Corners& c, const std::string& name) {
  ExpectAt(wall.GetOutlinePoint(0), c.k0, name + " start left");
  ExpectAt(wall.GetOutlinePoint(1), c.k1, name + " start right");
  ExpectAt(wall.GetOutlinePoint(3), c.k3, name + " end left");
  ExpectAt(wall.GetOutlinePoint(4), c.k4, name + " end right");
  ExpectAt(wall.leftFace.p1, c.k0, name + " left face segment start");
  ExpectAt(wall.rightFace.p2, c.k4, name + " right face segment end");
}

// -- joins

TEST_F(WallGeometryTest, ATJunctionMitresTheStemIntoBothThroughWalls) {
  // The three walls share the node (4, 0): it is the end of west and the start of both east and
  // stem.
  TEV_WALL_ENTITY* west = Wall(0, 0, 4, 0);
  TEV_WALL_ENTITY* east = Wall(4, 0, 8, 0);
  TEV_WALL_ENTITY* stem = Wall(4, 0, 4, 3);
  Join(stem->GetNode(0));
  // The stem's faces run into the through walls' left face; the through
  // walls' right faces are collinear and run on straight.
  ExpectCorners(*west, {{0, 0.1}, {0, -0.1}, {3.9, 0.1}, {4, -0.1}}, "west");
  // The stem runs upwards, so its left is the smaller x. Its left face x = 3.9 meets west's y =
  // 0.1 at (3.9, 0.1), and its right face x = 4.1 meets east's at (4.1, 0.1).
  ExpectCorners(*east, {{4.1, 0.1}, {4, -0.1}, {8, 0.1}, {8, -0.1}}, "east");
  ExpectCorners(*stem, {{3.9, 0.1}, {4.1, 0.1}, {3.9, 3}, {4.1, 3}}, "stem");
  EXPECT_EQ(CountGeometrySide(west->outline, TEV_SIDE_END_CAP), 0);
  EXPECT_EQ(CountGeometrySide(east->outline, TEV_SIDE_START_CAP), 0);
  EXPECT_EQ(CountGeometrySide(stem->outline, TEV_SIDE_START_CAP), 0);
  EXPECT_EQ(CountGeometrySide(stem->outline, TEV_SIDE_END_CAP), 1) << "the free end keeps its cap";
}

TEST_F(WallGeometryTest, ATrimmedStemKeepsItsEndWhileTheThroughWallsJoin) {
  TEV_WALL_ENTITY* west = Wall(0, 0, 4, 0);
  TEV_WALL_ENTITY* east = Wall(4, 0, 8, 0);
  TEV_WALL_ENTITY* stem = Wall(4, 0, 4, 3);
  // Set before the join, which has to see the flag to leave the stem's start alone.
  stem->SetOptionFlags(TEV_OPT_LTRIM, true);
  Join(stem->GetNode(0));
  // The stem's start stays at y = 0 and does not move up to the through walls' face at y = 0.1.
  // West and east in turn meet at x = 4 and leave no gap from 3.9 to 4.1 for the stem.
  ExpectCorners(*stem, {{3.9, 0}, {4.1, 0}, {3.9, 3}, {4.1, 3}}, "stem");
  EXPECT_EQ(CountGeometrySide(stem->outline, TEV_SIDE_START_CAP), 1);
  ExpectCorners(*west, {{0, 0.1}, {0, -0.1}, {4, 0.1}, {4, -0.1}}, "west");
  ExpectCorners(*east, {{4, 0.1}, {4, -0.1}, {8, 0.1}, {8, -0.1}}, "east");
  EXPECT_EQ(CountGeometrySide(west->outline, TEV_SIDE_END_CAP), 0) << "the through walls still read as one";
  EXPECT_EQ(CountGeometrySide(east->outline, TEV_SIDE_START_CAP), 0);
}

TEST_F(WallGeometryTest, FourWallsAtACrossMeetAtTheFourInnerCorners) {
  TEV_WALL_ENTITY* west = Wall(0, 0, 4, 0, true);
  TEV_WALL_ENTITY* east = Wall(4, 0, 8, 0, true);
  TEV_WALL_ENTITY* south = Wall(4, -4, 4, 0, true);
  TEV_WALL_ENTITY* north = Wall(4, 0, 4, 4, true);
  Join(west->GetNode(1));
  ExpectCorners(*west, {{0, 0.1}, {0, -0.1}, {3.9, 0.1}, {3.9, -0.1}}, "west");
  ExpectCorners(*east, {{4.1, 0.1}, {4.1, -0.1}, {8, 0.1}, {8, -0.1}}, "east");
  ExpectCorners(*south, {{3.9, -4}, {4.1, -4}, {3.9, -0.1}, {4.1, -0.1}}, "south");
  ExpectCorners(*north, {{3.9, 0.1}, {4.1, 0.1}, {3.9, 4}, {4.1, 4}}, "north");
  for (TEV_WALL_ENTITY* wall : {west, east, south, north}) {
    // West and south end at the cross, east and north start there, so the cap to look for depends
    // on the wall.
    int capsAtCross = CountGeometrySide(wall->outline, wall == west || wall == south ? TEV_SIDE_END_CAP : TEV_SIDE_START_CAP);
    EXPECT_EQ(capsAtCross, 0);
    // Plaster has two cap pieces at each end, so a free wall has four. The join takes the two at
    // the cross and leaves two.
    EXPECT_EQ(CountGeometrySide(wall->plasterEdges, TEV_SIDE_START_CAP) + CountGeometrySide(wall->plasterEdges, TEV_SIDE_END_CAP), 2)
        << "the plaster keeps only the far caps";
  }
  // The plaster's outer faces meet 0.02 further in from each body corner.
  for (TevListNode* n = west->plasterEdges->head; n; n = n->next) {
    auto* piece = static_cast<TevSegmentRecord*>(n->item);
    // The left plaster piece runs from the wall's end back to its start, so its first point is the
    // one at the cross: x = 3.9 - 0.02 = 3.88 and y = 0.1 + 0.02 = 0.12.
    if (piece->colour == TEV_SIDE_LEFT) ExpectAt({piece->x1, piece->y1}, {3.88, 0.12}, "plaster corner");  // l3 -> l0
  }
  // The fill of each wall runs to the node at the cross.
  west->BuildOutline();
  // The fill has six points, and the one at index 5 lies on the axis at the wall's end. Without it
  // the fill would stop at the line between the corners at x = 3.9, short of the node.
  ExpectAt(west->fillPolygons.at(0)[5], {4, 0}, "fill through the node");
}

TEST_F(WallGeometryTest, AJoinMovesTheNearerFaceEndOnlyWhenItIsStrictlyNearer) {
  // Both ends of the left face are equally far from a node in the middle:
  // the first, the start, moves, and the face segment's start with it.
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0);
  TEV_WALL_ENTITY* cross = Wall(2, -3, 2, 3);
  TEV_NODE* middle = NodeAt(2, 0);
  // Joins one pair of faces directly, without sorting a node. The wall's left face y = 0.1 crosses
  // the other wall's right face x = 2.1 at (2.1, 0.1). The face's ends at x = 0 and x = 4 are
  // equally far from the node at x = 2, which makes the tie.
  wall->JoinAtNode(cross, TEV_SIDE_LEFT, TEV_SIDE_RIGHT, middle, TEV_OUTLINE_BODY);
  ExpectAt(wall->leftFace.p1, {2.1, 0.1}, "the start moved");
  ExpectAt(wall->leftFace.p2, {4, 0.1}, "the end stayed");
  // The outline holds its own piece for the left face, apart from leftFace, and both have to move
  // together. Here the piece runs from start to end, unlike the left plaster piece.
  for (TevListNode* n = wall->outline->head; n; n = n->next) {
    auto* piece = static_cast<TevSegmentRecord*>(n->item);
    if (piece->colour != TEV_SIDE_LEFT) continue;
    ExpectAt({piece->x1, piece->y1}, {2.1, 0.1}, "outline piece start");
    ExpectAt({piece->x2, piece->y2}, {4, 0.1}, "outline piece end");
  }
  // Nearer by less than the tolerance is not nearer: a node a hair off the
  // middle still takes the start.
  TEV_WALL_ENTITY* other = Wall(0, 5, 4, 5);
  TEV_WALL_ENTITY* cross2 = Wall(2, 2, 2, 8);
  // The node lies 1e-9 past the middle, so the end at x = 4 is nearer by about 2e-9, which still
  // counts as a tie. The corner is where the faces cross, so it stays at x = 2.1.
  other->JoinAtNode(cross2, TEV_SIDE_LEFT, TEV_SIDE_RIGHT, NodeAt(2 + 1e-9, 5), TEV_OUTLINE_BODY);
  ExpectAt(other->leftFace.p1, {2.1, 5.1}, "a hair nearer the end still moves the start");
}

// Walls radiating from one node at even spacing, turned off the axes: two
// neighbours 360/n degrees apart, each 0.2 thick about its axis, meet on
// their bisector 0.1 / sin(180/n) from the node, and their plaster's outer
// faces 0.12 / sin(180/n) from it. Ten walls are more than a node usually
// holds.
TEST_F(WallGeometryTest, AFanOfWallsMeetsOnTheBisectorsOfNeighbours) {
  for (int n : {3, 5, 10}) {
    // A fresh drawing for each count, because all the fans share the node at the origin and would
    // otherwise join each other.
    TevDrawing drawing;
    TevGS().Wall().SetFlag(TevWallSettings::Plaster, true);
    // Starting at 10 degrees keeps the walls off the axes for each of the three counts; three
    // walls, for example, point to 10, 130 and 250 degrees.
    const double step = 360.0 / n, first = 10;
    std::vector<TEV_WALL_ENTITY*> walls;
    for (int k = 0; k < n; ++k) {
      double a = (first + k * step) * GEO_DEG_TO_RAD;
      walls.push_back(TevAddSettingsWall(drawing, 0, 0, 3 * std::cos(a), 3 * std::sin(a)));
    }
    // Regenerating the story does the joining here, in place of a call to Join on the one node.
    TevRegenerateStory(drawing);
    // The corner between wall k and wall k + 1, at the given distance.
    auto corner = [&](int k, double across) {
      double a = (first + k * step + step / 2) * GEO_DEG_TO_RAD;
      // Half the angle between neighbours gives the distance. For n = 3 and k = 0 the bisector is
      // at 10 + 60 = 70 degrees, and the body corner lies 0.1 / sin(60) = 0.1155 from the node.
      double r = across / std::sin(step / 2 * GEO_DEG_TO_RAD);
      return GeoPoint2{r * std::cos(a), r * std::sin(a)};
    };
    // The two points are the two expected ones, in either order.
    auto expectPair = [](GeoPoint2 p, GeoPoint2 q, GeoPoint2 e, GeoPoint2 f, const std::string& what) {
      // Left and right trade places when a wall runs towards the node instead of away from it, so
      // the expected points are paired by distance first.
      if (GeoDistance2(p, e) > GeoDistance2(p, f)) std::swap(e, f);
      ExpectAt(p, {e.x, e.y}, what);
      ExpectAt(q, {f.x, f.y}, what);
    };
    for (int k = 0; k < n; ++k) {
      const TEV_WALL_ENTITY& wall = *walls[k];
      std::string what = std::to_string(n) + " walls, wall " + std::to_string(k);
      // The shared node can be either end of a wall once its direction is normalized. It was given
      // as plain zeros, so an exact comparison finds it.
      int end = wall.GetNode(0)->x == 0 && wall.GetNode(0)->y == 0 ? 0 : 1;
      // Adding n keeps the index from going negative: for k = 0 and n = 3 the wall before is 2.
      int before = (k + n - 1) % n;
      expectPair(wall.GetOutlinePoint(end == 0 ? 0 : 3), wall.GetOutlinePoint(end == 0 ? 1 : 4),
                 corner(before, 0.1), corner(k, 0.1), what + " body");
      // The plaster's outer faces, each by its end at the node.
      std::vector<GeoPoint2> plaster;
      for (TevListNode* m = wall.plasterEdges->head; m; m = m->next) {
        auto* piece = static_cast<TevSegmentRecord*>(m->item);
        if (piece->colour != TEV_SIDE_LEFT && piece->colour != TEV_SIDE_RIGHT) continue;
        GeoPoint2 a{piece->x1, piece->y1}, b{piece->x2, piece->y2};
        // A piece may run either way along the wall, so its end at the node is taken to be the one
        // nearer the origin.
        plaster.push_back(GeoDistance2(a, {0, 0}) < GeoDistance2(b, {0, 0}) ? a : b);
      }
      // Stops the test here if a face is missing, since the next line indexes both entries.
      ASSERT_EQ(plaster.size(), 2u) << what;
      expectPair(plaster[0], plaster[1], corner(before, 0.12), corner(k, 0.12), what + " plaster");
      int nodeCap = end == 0 ? TEV_SIDE_START_CAP : TEV_SIDE_END_CAP;
      int farCap = end == 0 ? TEV_SIDE_END_CAP : TEV_SIDE_START_CAP;
      EXPECT_EQ(CountGeometrySide(wall.outline, nodeCap), 0) << what;
      EXPECT_EQ(CountGeometrySide(wall.outline, farCap), 1) << what;
      EXPECT_EQ(CountGeometrySide(wall.plasterEdges, nodeCap), 0) << what;
      EXPECT_EQ(CountGeometrySide(wall.plasterEdges, farCap), 2) << what;
    }
  }
}

// Two walls on the same two nodes (an add refuses the second as a
// duplicate; a file may hold both) are each joined to the other at both
// ends: their faces are parallel and stay where they are, and neither
// keeps a cap at either node.
TEST_F(WallGeometryTest, TwoWallsOnTheSameTwoNodesJoinEachOtherAtBothEnds) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0);
  // Built by hand because the usual way of adding refuses a duplicate. Unlike the first wall it
  // gets no outline here, so the regeneration below has to build one before its corners can be
  // read.
  auto* b = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  b->SetPointXY(0, 0, 0);
  b->SetPointXY(1, 4, 0);
  b->NormalizeDirection();
  b->AssignHandle();
  drawing_.AddEntity(b);
  // The tie needs both directions: the wall's point refers to the node, and the node lists the
  // wall as a member.
  for (int end = 0; end < 2; ++end) {
    b->AttachPointToNode(end);
    b->GetNode(end)->Attach(b);
  }
  // The case only means something if both walls really hold the same node objects and not two
  // nodes at equal coordinates.
  ASSERT_EQ(a->GetNode(0), b->GetNode(0));
  ASSERT_EQ(a->GetNode(1), b->GetNode(1));
  TevRegenerateStory(drawing_);
  for (TEV_WALL_ENTITY* wall : {a, b}) {
    ExpectCorners(*wall, {{0, 0.1}, {0, -0.1}, {4, 0.1}, {4, -0.1}}, wall == a ? "first" : "second");
    EXPECT_EQ(CountGeometrySide(wall->outline, TEV_SIDE_START_CAP), 0);
    EXPECT_EQ(CountGeometrySide(wall->outline, TEV_SIDE_END_CAP), 0);
  }
}

// -- walls of no length

// While it lives, a division by zero or an operation that makes a NaN
// stops the test with a floating-point signal, where it happens.
class FloatingPointTraps {
 public:
  FloatingPointTraps() {
    // Clears flags left by earlier arithmetic before the traps go on, so that a signal points to
    // an operation made during this object's life.
    std::feclearexcept(FE_ALL_EXCEPT);
    // A GNU extension of the C library, as is fedisableexcept; standard C++ can only test the
    // flags afterwards.
    feenableexcept(FE_DIVBYZERO | FE_INVALID);
  }
  ~FloatingPointTraps() { fedisableexcept(FE_DIVBYZERO | FE_INVALID); }
};

// A wall whose ends coincide has no direction, so dividing by its length would give a NaN. Each
// case takes such a wall through building, joining, measuring, snapping, meshing and rendering.
TEST_F(WallGeometryTest, AWallOfNoLengthGivesNoNaNAnywhere) {
  struct Case {
    const char* what;
    double thickness;
    bool plaster;
    bool joined;
  } cases[] = {
      {"free", 0.2, true, false},
      {"joined to a neighbour", 0.2, true, true},
      {"no thickness either", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TevDrawing drawing;
    TevGS().Wall().SetFlag(F::Plaster, c.plaster);
    // Declared before the walls are made, so building and joining them is watched as well. It is
    // destroyed before the drawing, so the drawing is torn down with the traps off.
    FloatingPointTraps traps;
    auto add = [&](double x0, double y0, double x1, double y1) {
      auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
      wall->SetPointXY(0, x0, y0);
      wall->SetPointXY(1, x1, y1);
      // Replaces the thickness taken from the settings, and has to come before the outline is
      // built from it.
      wall->thickness = c.thickness;
      wall->NormalizeDirection();
      wall->AssignHandle();
      // Straight in: the duplicate check would take the dot for a copy of
      // its neighbour's end.
      drawing.AddEntity(wall);
      for (int end = 0; end < 2; ++end) {
        wall->AttachPointToNode(end);
        wall->GetNode(end)->Attach(wall);
      }
      wall->RebuildOutline();
      return wall;
    };
    TEV_WALL_ENTITY* dot = add(3, 3, 3, 3);
    TEV_WALL_ENTITY* neighbour = c.joined ? add(3, 3, 7, 3) : nullptr;
    // The wall of no length is attached once for each end but counts as one wall: 1 when free, 2
    // with the neighbour.
    EXPECT_EQ(dot->GetNode(0)->CountWalls(), c.joined ? 2 : 1);
    Join(dot->GetNode(0));
    // Keeps the same node from being joined twice when both ends share it.
    if (dot->GetNode(1) != dot->GetNode(0)) Join(dot->GetNode(1));
    dot->BuildOutline();
    auto finite = [](const GeoPoint2& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (TEV_WALL_ENTITY* wall : {dot, neighbour}) {
      if (!wall) continue;
      for (TevList* list : {wall->outline, wall->plasterEdges})
        for (TevListNode* n = list->head; n; n = n->next) {
          auto* piece = static_cast<TevSegmentRecord*>(n->item);
          EXPECT_TRUE(finite({piece->x1, piece->y1}) && finite({piece->x2, piece->y2}));
        }
      for (int i = 0; i < 6; ++i) EXPECT_TRUE(finite(wall->GetOutlinePoint(i))) << i;
      for (const auto& polygon : wall->fillPolygons)
        for (const GeoPoint2& p : polygon) EXPECT_TRUE(finite(p));
    }
    EXPECT_TRUE(std::isfinite(dot->MeanFaceLength()));
    EXPECT_TRUE(std::isfinite(dot->DistanceTo({5, 5})));
    GeoPoint2 p{5, 5};
    dot->SnapNearest(&p, false);
    EXPECT_TRUE(finite(p));
    ExpectAt(p, {3, 3}, "the nearest point of a wall of no length is its point");
    dot->ComputeExtents();
    EXPECT_TRUE(std::isfinite(dot->box.x1) && std::isfinite(dot->box.y2));
    TEV_FACE_MODEL model;
    dot->BuildMesh(model);
    TevRenderScene scene;
    // The scene is not inspected; this call is checked by the traps alone, which stop the test if
    // it divides by zero or makes a NaN.
    dot->Render3D(scene);
    for (const auto& face : model.Objects().at(0)->faces)
      for (const GeoPoint3& v : face->vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
  }
}

// -- drawing in plan

// Records what a wall asks of the window, in order.
class DrawingRecorder : public TevDrawingView {
 public:
  // Selecting a pen records nothing by itself. Pen and layer show up only in the entry of the next
  // line drawn with them.
  void OutputPen(int colorIndex) override { pen_ = colorIndex; }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int layer) override { layer_ = layer; }
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double, double, double, double) override {
    Add("line pen " + std::to_string(pen_) + " layer " + std::to_string(layer_));
  }
  // A hatch brings its own colours and layer in the fill, so the selected pen and layer do not
  // enter here.
  void OutputHatch(const GeoPoint2*, int count, const TevHatchFill& fill) override {
    Add("hatch " + std::to_string(count) + " pattern " + std::to_string(fill.pattern) + " colours " +
        std::to_string(fill.colorIndex) + "/" + std::to_string(fill.backgroundIndex) + " layer " +
        std::to_string(fill.layer));
  }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int points) override { Add("grip polyline " + std::to_string(points)); }
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  // Runs of equal entries folded into "entry xN".
  std::vector<std::string> runs;

 private:
  void Add(const std::string& entry) {
    // A repeat is either the bare entry or the entry followed by " x" and a count; rfind with
    // position 0 tests only the beginning of the string.
    if (!runs.empty() && (runs.back() == entry || runs.back().rfind(entry + " x", 0) == 0)) {
      size_t x = runs.back().rfind(" x");
      // Without a suffix the entry has been seen once. Three equal lines thus go from "line pen 3
      // layer 11" to "line pen 3 layer 11 x2" and then "x3".
      int n = x != std::string::npos && runs.back().substr(0, x) == entry ? std::stoi(runs.back().substr(x + 2)) : 1;
      runs.back() = entry + " x" + std::to_string(n + 1);
      return;
    }
    runs.push_back(entry);
  }
  // -1 stands for nothing selected yet, and appears in the entries of drawing that sets neither
  // pen nor layer.
  int pen_ = -1, layer_ = -1;
};

class WallDrawingTest : public WallGeometryTest {
 protected:
  // Every colour and layer differs, so a recorded entry tells which part of the wall it came from
  // and whether it used the right field.
  TEV_WALL_ENTITY* Hatched() {
    TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0, true);
    wall->color = 3, wall->plasterColor = 4, wall->hatchColor = 5, wall->hatchBackground = 6;
    wall->layer = 11, wall->plasterLayer = 12, wall->hatchLayer = 13;
    wall->hatchPattern = 25002;
    wall->BuildOutline();
    return wall;
  }
  DrawingRecorder view_;
};

// The plaster gives six lines, two faces and two caps at each end; the body gives four, two faces
// and two caps.
TEST_F(WallDrawingTest, PlasterThenHatchThenBodyInEachPlan) {
  struct Case {
    const char* what;
    int mode;
    int pattern;
    double plasterThick;
    std::vector<std::string> expected;
  } cases[] = {
      {"architectural plan", TEV_MODE_ARCHITECTURAL, 25002, 0.02,
       {"line pen 4 layer 12 x6", "hatch 6 pattern 25002 colours 5/6 layer 13", "line pen 3 layer 11 x4"}},
      {"formwork plan: no plaster, no hatch", TEV_MODE_FORMWORK, 25002, 0.02, {"line pen 3 layer 11 x4"}},
      {"no hatch pattern", TEV_MODE_ARCHITECTURAL, TEV_HATCH_NONE, 0.02,
       {"line pen 4 layer 12 x6", "line pen 3 layer 11 x4"}},
      {"plaster of no thickness", TEV_MODE_ARCHITECTURAL, 25002, 0,
       {"hatch 6 pattern 25002 colours 5/6 layer 13", "line pen 3 layer 11 x4"}},
  };
  TEV_WALL_ENTITY* wall = Hatched();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The mode belongs to the drawing and carries over from case to case, so it is toggled only
    // when it differs from the one wanted.
    if (drawing_.WorkingMode() != c.mode) drawing_.ToggleWorkingMode();
    // One wall serves all cases, so both fields are set anew each time; drawing uses their current
    // values without a rebuilt outline.
    wall->hatchPattern = c.pattern;
    wall->plasterThick = c.plasterThick;
    view_.runs.clear();
    wall->Draw(view_);
    EXPECT_EQ(view_.runs, c.expected);
  }
}

TEST_F(WallDrawingTest, OnlyVisibleBodyPiecesAreDrawn) {
  TEV_WALL_ENTITY* wall = Hatched();
  wall->hatchPattern = TEV_HATCH_NONE;
  wall->SetOptionFlags(TEV_OPT_PLASTER, false);
  // The start cap is the first piece of the outline. With its flag at 0 it is passed over, so
  // three of the four body lines remain.
  static_cast<TevSegmentRecord*>(wall->outline->head->item)->flag = 0;  // the start cap, hidden by a jamb
  wall->Draw(view_);
  EXPECT_EQ(view_.runs, std::vector<std::string>{"line pen 3 layer 11 x3"});
}

TEST_F(WallDrawingTest, EraseDrawsEverythingInTheBackgroundAndKeepsTheColours) {
  TEV_WALL_ENTITY* wall = Hatched();
  // 9 is none of the wall's own colours, so a part still drawn in its own colour would show in the
  // runs.
  view_.SetBackgroundColor(9);
  wall->Erase(view_);
  EXPECT_EQ(view_.runs, (std::vector<std::string>{"line pen 9 layer 12 x6", "hatch 6 pattern 25002 colours 9/9 layer 13",
                                                 "line pen 9 layer 11 x4"}));
  EXPECT_EQ(wall->color, 3);
  EXPECT_EQ(wall->plasterColor, 4);
  EXPECT_EQ(wall->hatchColor, 5);
  EXPECT_EQ(wall->hatchBackground, 6);
}

// Records the colours a wall's drawing selects, and catches the wall's own
// colour fields changing while it is drawn.
class ColourWatch : public TevDrawingView {
 public:
  // The members are initialized in the order they are declared, so wall_ is bound before Colours()
  // reads through it. Declaring colours_ first would break this.
  explicit ColourWatch(const TEV_WALL_ENTITY& wall) : wall_(wall), colours_(Colours()) {}
  void OutputPen(int colorIndex) override { Note(colorIndex); }
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  // A line brings no colour of its own; -1 keeps it out of the set but still checks the wall's
  // fields at this moment.
  void DrawWorldLine(double, double, double, double) override { Note(-1); }
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill& fill) override {
    Note(fill.colorIndex);
    Note(fill.backgroundIndex);
  }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 100; }
  int ClientHeight() const override { return 100; }
  bool Printing() const override { return false; }

  std::set<int> colours;  // every pen and hatch colour, -1 left out
  bool written = false;   // the wall's colours differed at some call

 private:
  std::array<int32_t, 4> Colours() const {
    return {wall_.color, wall_.plasterColor, wall_.hatchColor, wall_.hatchBackground};
  }
  void Note(int colour) {
    if (colour >= 0) colours.insert(colour);
    // Once set, written stays set, so a change that is undone before drawing ends is still caught.
    written = written || Colours() != colours_;
  }
  const TEV_WALL_ENTITY& wall_;
  const std::array<int32_t, 4> colours_;
};

TEST_F(WallDrawingTest, ASelectedOrErasedWallTakesTheOutputsColourAndKeepsItsOwnWhileDrawn) {
  TEV_WALL_ENTITY* wall = Hatched();
  // The drawing's bytes before anything is drawn, compared again at the end to show that drawing
  // leaves no trace in the data.
  const std::string before = TevDrawingBytes(drawing_);
  struct Case {
    const char* what;
    bool selected;
    int colour;
  } cases[] = {{"drawn selected", true, 33}, {"erased", false, 9}};
  for (const Case& c : cases) {
    ColourWatch watch(*wall);
    watch.SetBackgroundColor(9);
    watch.SetSelectionColor(33);
    wall->SetStateFlags(TEV_STATE_SELECTED, c.selected);
    if (c.selected) wall->DrawIfVisible(watch);
    else wall->Erase(watch);
    // The set must hold exactly one colour, which means plaster, hatch and body all took the one
    // from the output.
    EXPECT_EQ(watch.colours, std::set<int>{c.colour}) << c.what;
    EXPECT_FALSE(watch.written) << c.what << ": the wall's colour fields changed while it was drawn";
  }
  // Puts the selection state back first, so that the comparison of bytes sees only what drawing
  // itself may have changed.
  wall->SetStateFlags(TEV_STATE_SELECTED, false);
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
}

TEST_F(WallDrawingTest, RubberBandAndGrips) {
  TEV_WALL_ENTITY* wall = Hatched();
  wall->DrawGeometry(view_);
  EXPECT_EQ(view_.runs, std::vector<std::string>{"line pen -1 layer -1 x4"}) << "the body rectangle";
  view_.runs.clear();
  wall->SetStateFlags(TEV_STATE_FOLLOWING_NODE, true);
  wall->DrawGeometry(view_);
  EXPECT_TRUE(view_.runs.empty()) << "a wall carried along by a node is drawn by its mover";
  wall->SetStateFlags(TEV_STATE_FOLLOWING_NODE, false);

  auto* edge = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL_SLAB_EDGE);
  edge->SetPointXY(1, 3, 0);
  edge->DrawGeometry(view_);
  EXPECT_EQ(view_.runs, std::vector<std::string>{"line pen -1 layer -1"}) << "a slab edge's axis";
  // This wall was never added to the drawing, so the test has to delete it.
  delete edge;

  view_.runs.clear();
  wall->DrawGrips(view_);
  EXPECT_TRUE(view_.runs.empty()) << "only a selected wall shows grips";
  wall->SetStateFlags(TEV_STATE_SELECTED, true);
  wall->DrawGrips(view_);
  ASSERT_EQ(view_.runs.size(), 1u);
  EXPECT_EQ(view_.runs[0].rfind("grip polyline", 0), 0u);
  // Eight equal polylines fold into one run, which is why a single entry is expected above. The
  // number of points in each is left open.
  EXPECT_NE(view_.runs[0].find(" x8"), std::string::npos) << "four corners and four side middles";
}

}  // namespace
