// Faces cut by the section line: what is kept beyond the cut, the cut edges
// and the outlines chained from them, for a unit cube cut straight through
// and cut along a stepped line.
#include "output/face_cutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "output/cut_outline.h"

namespace face_cutter_test {
namespace {

// Twice the signed area of a face's outline seen from above or from the
// front, whichever it is flat in.
double FaceArea(const TevFaceModelFace& face) {
  double xy = 0, xz = 0, yz = 0;
  size_t n = face.vertices.size();
  for (size_t i = 0; i < n; ++i) {
    const GeoPoint3& p = face.vertices[i];
    const GeoPoint3& q = face.vertices[(i + 1) % n];
    xy += p.x * q.y - q.x * p.y;
    xz += p.x * q.z - q.x * p.z;
    yz += p.y * q.z - q.y * p.z;
  }
  return std::sqrt(xy * xy + xz * xz + yz * yz) / 2;
}

double PolygonArea(const std::vector<GeoPoint2>& ring) {
  double a = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint2& p = ring[i];
    const GeoPoint2& q = ring[(i + 1) % ring.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) / 2;
}

constexpr double kFar = 1e50;

// A unit cube (the prism over the unit square from 0 to 1) in the section
// frame, its faces given their planes, cut face by face as the section does.
class FaceCutterCubeTest : public testing::Test {
 protected:
  void Build() {
    object_ = model_.BeginObject();
    object_->hatchClass = TEV_SECTION_CLASS_CONCRETE;
    model_.AddPrism(0, 1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    for (const auto& face : object_->faces) ASSERT_TRUE(TevFaceModelSetPlane(*face));
  }
  void Cut(const TevSectionProfile& profile) {
    TevAddCornerCutEdges(model_, profile);
    size_t count = object_->faces.size();
    for (size_t i = 0; i < count; ++i) TEV_FACE_CUTTER(model_, profile, *object_->faces[i], *object_).Run();
  }
  std::vector<const TevFaceModelFace*> Kept() const {
    std::vector<const TevFaceModelFace*> kept;
    for (const auto& face : object_->faces)
      if (face->number != TEV_FACE_DISCARDED) kept.push_back(face.get());
    return kept;
  }

  TEV_FACE_MODEL model_;
  TevFaceModelObject* object_ = nullptr;
};

TEST_F(FaceCutterCubeTest, AStraightCutKeepsTheHalfBeyondAndOutlinesTheSquareItCuts) {
  Build();
  TevSectionProfile profile = TevMakeSectionProfile({{-kFar, 0.5}, {kFar, 0.5}});
  Cut(profile);
  // Faces 1-6: front (y = 0), right, back (y = 1), left, top, bottom. The
  // front lies before the cut and the back beyond: neither is crossed. The
  // four crossed faces each give one half of area 0.5.
  std::vector<const TevFaceModelFace*> kept = Kept();
  ASSERT_EQ(kept.size(), 6u);
  EXPECT_EQ(kept[0]->number, 1);
  EXPECT_EQ(kept[1]->number, 3);
  for (size_t i = 2; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(FaceArea(*kept[i]), 0.5, 1e-12);
    for (const GeoPoint3& v : kept[i]->vertices) EXPECT_GE(v.y, 0.5 - 1e-12);
    EXPECT_EQ(kept[i]->owner, object_);
    EXPECT_GT(kept[i]->number, 6) << "new faces take new numbers";
    // The edge along the cut is recorded as a cut edge and not drawn.
    EXPECT_EQ(std::count(kept[i]->edgeVisible.begin(), kept[i]->edgeVisible.end(), 0), 1);
  }
  // The cut runs across the right, left, top and bottom: four edges of the
  // unit square in the plane y = 0.5.
  ASSERT_EQ(object_->cutEdges.size(), 4u);
  for (const GeoSegment3& e : object_->cutEdges) {
    EXPECT_NEAR(e.p1.y, 0.5, 1e-12);
    EXPECT_NEAR(e.p2.y, 0.5, 1e-12);
    EXPECT_NEAR(GeoDistance3(e.p1, e.p2), 1, 1e-12);
  }
  TEV_CUT_OUTLINE_BUILDER(*object_).Run();
  ASSERT_EQ(object_->cutPolygons.size(), 1u);
  const TevFaceModelCutPolygon& outline = object_->cutPolygons[0];
  EXPECT_EQ(outline.hatchClass, TEV_SECTION_CLASS_CONCRETE);
  ASSERT_EQ(outline.points.size(), 4u);
  EXPECT_NEAR(PolygonArea(outline.points), 1, 1e-12);
  for (const GeoPoint2& p : outline.points) {
    EXPECT_TRUE(std::fabs(p.x) < 1e-12 || std::fabs(p.x - 1) < 1e-12);
    EXPECT_TRUE(std::fabs(p.y) < 1e-12 || std::fabs(p.y - 1) < 1e-12);
  }
}

TEST_F(FaceCutterCubeTest, AStepCutTurnsAtTheProfileCornersAndRecordsNothingAlongTheStep) {
  Build();
  // Cut at depth 0.25 left of x = 0.5, at 0.75 right of it.
  TevSectionProfile profile = TevMakeSectionProfile({{-kFar, 0.25}, {0.5, 0.25}, {0.5, 0.75}, {kFar, 0.75}});
  Cut(profile);
  const TevFaceModelFace* top = nullptr;
  for (const TevFaceModelFace* face : Kept())
    if (face->vertices.size() == 6 && std::fabs(face->vertices[0].z - 1) < 1e-12) top = face;
  ASSERT_NE(top, nullptr) << "the top keeps an L of six corners";
  EXPECT_NEAR(FaceArea(*top), 0.5 * 0.75 + 0.5 * 0.25, 1e-12);
  const GeoPoint2 expected[6] = {{1, 0.75}, {0.5, 0.75}, {0.5, 0.25}, {0, 0.25}, {0, 1}, {1, 1}};
  for (const GeoPoint2& e : expected) {
    bool found = false;
    for (const GeoPoint3& v : top->vertices) found = found || (GeoPointsEqual2({v.x, v.y}, e) && v.z == 1);
    EXPECT_TRUE(found) << e.x << ", " << e.y;
  }
  // The two cuts hide their edges on the top; the step between the corners
  // stays drawn.
  EXPECT_EQ(std::count(top->edgeVisible.begin(), top->edgeVisible.end(), 0), 2);

  // Cut edges: the two half-cuts on top and bottom, the left and right
  // sides, and a vertical edge down each profile corner.
  // They close into the two halves of the front view, one at each depth,
  // which merge into the unit square.
  ASSERT_EQ(object_->cutEdges.size(), 8u);
  TEV_CUT_OUTLINE_BUILDER(*object_).Run();
  ASSERT_EQ(object_->cutPolygons.size(), 2u);
  std::vector<TevFaceModelCutPolygon> merged;
  for (const TevFaceModelCutPolygon& polygon : object_->cutPolygons) {
    EXPECT_NEAR(PolygonArea(polygon.points), 0.5, 1e-12);
    TevAddCutPolygon(merged, polygon);
  }
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_NEAR(PolygonArea(merged[0].points), 1, 1e-12);
  int alongStep = 0;
  for (const GeoSegment3& e : object_->cutEdges)
    if (std::fabs(e.p1.x - 0.5) < 1e-12 && std::fabs(e.p2.x - 0.5) < 1e-12 && std::fabs(e.p1.y - e.p2.y) > 0.1)
      ++alongStep;
  EXPECT_EQ(alongStep, 0);
}

TEST_F(FaceCutterCubeTest, FacesTheCutMissesOrThatAreDiscardedStayAsTheyAre) {
  Build();
  TevSectionProfile profile = TevMakeSectionProfile({{-kFar, -2}, {kFar, -2}});
  Cut(profile);
  EXPECT_EQ(Kept().size(), 6u);
  EXPECT_TRUE(object_->cutEdges.empty());

  // A degenerate face across the cut is never cut.
  TevSectionProfile middle = TevMakeSectionProfile({{-kFar, 0.5}, {kFar, 0.5}});
  auto flat = TevFaceModelNewFace(0);
  for (GeoPoint3 v : {GeoPoint3{0, 0, 0}, GeoPoint3{0, 1, 0}, GeoPoint3{0, 2, 0}}) TevFaceAddVertex(v, *flat);
  TevFaceModelFace* added = model_.AddFace(std::move(flat), false);
  ASSERT_EQ(added->number, TEV_FACE_DISCARDED);
  TEV_FACE_CUTTER cutter(model_, middle, *added, *object_);
  cutter.Run();
  EXPECT_TRUE(cutter.NewFaces().empty());
}

// Triangles on top of a body (z = 1) cut by a stepped line where the trace
// meets two equally near nodes; taking the earlier keeps the part beyond
// the line, taking the later lost it. Expected parts by hand: the triangle
// less what lies before the line.
TEST(FaceCutterTieTest, OfEquallyNearNodesTheEarlierIsTakenAndThePartBeyondKept) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> triangle;
    std::vector<GeoPoint2> profile;
    double area;                    // of the part kept
    std::vector<GeoPoint2> corners;  // its corners
    std::vector<GeoSegment2> cuts;   // its cut edges in plan
  };
  const Case cases[] = {
      // Area 2 less the sliver 0 <= x < 0.75 below y = 4x/3 (1/6) plus
      // its part above y = 1 (1/24).
      {"the line stepping towards the viewer at x = 1",
       {{3, 4}, {0, 0}, {4, 4}},
       {{-kFar, 1}, {1, 1}, {1, 0}, {kFar, 0}},
       1.875,
       {{0.75, 1}, {1, 1}, {4, 4}, {3, 4}},
       {{{0.75, 1}, {1, 1}}}},
      // Area 6 less the corner x >= 3 below y = 1: the triangle (3, 0.25),
      // (4, 0), (3, 1) of area 0.375. It meets the cuts nowhere but at the
      // step, which records nothing.
      {"the line stepping away from the viewer at x = 3",
       {{4, 0}, {0, 1}, {0, 4}},
       {{-kFar, 0}, {3, 0}, {3, 1}, {kFar, 1}},
       5.625,
       {{3, 0.25}, {3, 1}, {0, 4}, {0, 1}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_FACE_MODEL model;
    TevFaceModelObject* object = model.BeginObject();
    auto top = TevFaceModelNewFace(0);
    for (const GeoPoint2& p : c.triangle) TevFaceAddVertex({p.x, p.y, 1}, *top);
    TevFaceModelFace* face = model.AddFace(std::move(top), false);
    ASSERT_TRUE(TevFaceModelSetPlane(*face));
    TEV_FACE_CUTTER(model, TevMakeSectionProfile(c.profile), *face, *object).Run();
    std::vector<const TevFaceModelFace*> kept;
    for (const auto& f : object->faces)
      if (f->number != TEV_FACE_DISCARDED) kept.push_back(f.get());
    ASSERT_EQ(kept.size(), 1u) << "one part; lone nodes left over bound nothing";
    EXPECT_NEAR(FaceArea(*kept[0]), c.area, 1e-12);
    for (const GeoPoint2& corner : c.corners) {
      bool found = false;
      for (const GeoPoint3& v : kept[0]->vertices) found = found || GeoPointsEqual2({v.x, v.y}, corner);
      EXPECT_TRUE(found) << corner.x << ", " << corner.y;
    }
    ASSERT_EQ(object->cutEdges.size(), c.cuts.size());
    for (size_t i = 0; i < c.cuts.size(); ++i) {
      const GeoSegment3& e = object->cutEdges[i];
      GeoPoint2 p1{e.p1.x, e.p1.y}, p2{e.p2.x, e.p2.y};
      EXPECT_TRUE((GeoPointsEqual2(p1, c.cuts[i].p1) && GeoPointsEqual2(p2, c.cuts[i].p2)) ||
                  (GeoPointsEqual2(p1, c.cuts[i].p2) && GeoPointsEqual2(p2, c.cuts[i].p1)));
    }
  }
}

// A flat face on top of a body (z = 1) cut by the section line through the
// given points; the kept faces.
std::vector<const TevFaceModelFace*> CutTop(TEV_FACE_MODEL& model, TevFaceModelObject*& object,
                                            const std::vector<GeoPoint2>& outline,
                                            const std::vector<GeoPoint2>& line) {
  object = model.BeginObject();
  auto top = TevFaceModelNewFace(0);
  for (const GeoPoint2& p : outline) TevFaceAddVertex({p.x, p.y, 1}, *top);
  TevFaceModelFace* face = model.AddFace(std::move(top), false);
  std::vector<const TevFaceModelFace*> kept;
  if (!TevFaceModelSetPlane(*face)) return kept;
  TEV_FACE_CUTTER(model, TevMakeSectionProfile(line), *face, *object).Run();
  for (const auto& f : object->faces)
    if (f->number != TEV_FACE_DISCARDED) kept.push_back(f.get());
  return kept;
}

// The same cut straight along y = depth.
std::vector<const TevFaceModelFace*> CutTop(TEV_FACE_MODEL& model, TevFaceModelObject*& object,
                                            const std::vector<GeoPoint2>& outline, double depth) {
  return CutTop(model, object, outline, {{-kFar, depth}, {kFar, depth}});
}

// Face corners lying on the cut line: the crossings of both edges and the
// corner itself meet at one point, and the trace must still go round the
// part beyond the line. Kept parts worked out by hand.
TEST(FaceCutterCornerOnLineTest, ThePartBeyondIsKeptWholeWhereACornerLiesOnTheCut) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> outline;
    double depth;
    double area;                     // of all parts kept
    std::vector<GeoPoint2> corners;  // of the one part kept, when one is
    double cutLength;                // of the cut edges, all along the line
  };
  const Case cases[] = {
      // The triangle (1, 2), (3, 2), (1, 4): base 2 along x = 1, height 2.
      {"a slanted corner on the line", {{1, 1}, {3, 2}, {1, 4}}, 2, 2, {{1, 2}, {3, 2}, {1, 4}}, 2},
      // The square 0..4 less the notch (0, 0), (2, 2), (4, 0) whose reflex
      // corner touches the line: the rectangle from y = 2 to 4, cut all along.
      {"a concave face with its reflex corner on the line",
       {{0, 0}, {2, 2}, {4, 0}, {4, 4}, {0, 4}},
       2,
       8,
       {{0, 2}, {4, 2}, {4, 4}, {0, 4}},
       4},
      // A trapezoid 4 wide at y = 2 and 6 at y = 4; the edge (2, 2)-(4, 2)
      // is the face's own and no cut, only (0, 2)-(2, 2) is cut.
      {"an edge lying along the line",
       {{0, 0}, {2, 2}, {4, 2}, {6, 4}, {0, 4}},
       2,
       10,
       {{0, 2}, {2, 2}, {4, 2}, {6, 4}, {0, 4}},
       2},
      {"a face touching the line from before it", {{0, 0}, {4, 0}, {2, 2}}, 2, 0, {}, 0},
      {"a face touching the line from beyond it", {{2, 2}, {4, 4}, {0, 4}}, 2, 4, {{2, 2}, {4, 4}, {0, 4}}, 0},
      {"a right-angled corner on the line", {{0, 2}, {4, 2}, {4, 4}, {0, 4}}, 2, 8, {{0, 2}, {4, 2}, {4, 4}, {0, 4}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_FACE_MODEL model;
    TevFaceModelObject* object = nullptr;
    std::vector<const TevFaceModelFace*> kept = CutTop(model, object, c.outline, c.depth);
    double area = 0;
    for (const TevFaceModelFace* face : kept) {
      EXPECT_GE(face->vertices.size(), 3u);
      EXPECT_GT(FaceArea(*face), 1e-9) << "no empty part";
      area += FaceArea(*face);
      for (const GeoPoint3& v : face->vertices) EXPECT_GE(v.y, c.depth - 1e-12);
    }
    EXPECT_NEAR(area, c.area, 1e-12);
    if (!c.corners.empty()) {
      ASSERT_EQ(kept.size(), 1u);
      for (const GeoPoint2& corner : c.corners) {
        bool found = false;
        for (const GeoPoint3& v : kept[0]->vertices) found = found || GeoPointsEqual2({v.x, v.y}, corner);
        EXPECT_TRUE(found) << corner.x << ", " << corner.y;
      }
    }
    double cut = 0;
    for (const GeoSegment3& e : object->cutEdges) {
      EXPECT_NEAR(e.p1.y, c.depth, 1e-12);
      EXPECT_NEAR(e.p2.y, c.depth, 1e-12);
      cut += GeoDistance3(e.p1, e.p2);
    }
    EXPECT_NEAR(cut, c.cutLength, 1e-12);
  }
}

// The part of a polygon where a x + b y >= c by the plain clip against one
// half-plane, edge by edge.
std::vector<GeoPoint2> ClipHalfPlane(const std::vector<GeoPoint2>& ring, double a, double b, double c) {
  std::vector<GeoPoint2> out;
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint2& p = ring[i];
    const GeoPoint2& q = ring[(i + 1) % ring.size()];
    double sp = a * p.x + b * p.y - c, sq = a * q.x + b * q.y - c;
    if (sp >= 0) out.push_back(p);
    if ((sp >= 0) != (sq >= 0)) {
      double t = sp / (sp - sq);
      out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return out;
}

std::vector<GeoPoint2> ClipBeyond(const std::vector<GeoPoint2>& ring, double depth) {
  return ClipHalfPlane(ring, 0, 1, depth);
}

// A random star-shaped polygon with whole-number corners from 0 to 6, so
// that corners and edges often lie on a whole-number cut; none when the
// points drawn bound no simple polygon.
std::vector<GeoPoint2> RandomStarPolygon(std::mt19937& random) {
  std::uniform_int_distribution<int> coordinate(0, 6), count(3, 8);
  std::vector<GeoPoint2> points;
  int n = count(random);
  for (int i = 0; i < n; ++i) points.push_back({double(coordinate(random)), double(coordinate(random))});
  double cx = 0, cy = 0;
  for (const GeoPoint2& p : points) cx += p.x / n, cy += p.y / n;
  std::sort(points.begin(), points.end(), [&](const GeoPoint2& a, const GeoPoint2& b) {
    return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
  });
  // Sorted round the centre they bound a simple polygon unless two share
  // a direction from it or three in a row lie on one line.
  for (int i = 0; i < n; ++i) {
    const GeoPoint2& a = points[i];
    const GeoPoint2& b = points[(i + 1) % n];
    const GeoPoint2& c = points[(i + 2) % n];
    double sameDirection = (a.x - cx) * (b.y - cy) - (a.y - cy) * (b.x - cx);
    double turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(sameDirection) <= 1e-9 || std::fabs(turn) <= 1e-9) return {};
  }
  return points;
}

// Visits count random star-shaped polygons drawn from the seed, with the
// generator for drawing more.
template <typename Visit>
void ForRandomStarPolygons(uint32_t seed, int count, Visit visit) {
  std::mt19937 random(seed);
  for (int polygons = 0; polygons < count;) {
    std::vector<GeoPoint2> points = RandomStarPolygon(random);
    if (points.empty()) continue;
    ++polygons;
    visit(points, random);
  }
}

std::string Describe(const std::vector<GeoPoint2>& points) {
  std::ostringstream what;
  for (const GeoPoint2& p : points) what << "(" << p.x << ", " << p.y << ") ";
  return what.str();
}

// Random star-shaped polygons with whole-number corners, cut at whole-number
// depths so that corners often lie on the line: the area kept must be the
// polygon's area beyond the line.
TEST(FaceCutterCornerOnLineTest, RandomPolygonsKeepTheAreaOfTheirClipBeyondTheLine) {
  ForRandomStarPolygons(85, 400, [](const std::vector<GeoPoint2>& points, std::mt19937&) {
    double deepest = 0;
    for (const GeoPoint2& p : points) deepest = std::max(deepest, p.y);
    // A face wholly before the line never reaches the cutter.
    for (int depth = 0; depth <= deepest; ++depth) {
      TEV_FACE_MODEL model;
      TevFaceModelObject* object = nullptr;
      std::vector<const TevFaceModelFace*> kept = CutTop(model, object, points, depth);
      double area = 0;
      for (const TevFaceModelFace* face : kept) area += FaceArea(*face);
      EXPECT_NEAR(area, PolygonArea(ClipBeyond(points, depth)), 1e-9) << Describe(points) << "cut at y = " << depth;
    }
  });
}

// The area of a polygon on or beyond a stepped line: each cut keeps the
// strip from its step before to its step after, from its depth on; the
// strips are convex, so each is the plain clip against its three sides.
double AreaBeyondSteppedLine(const std::vector<GeoPoint2>& ring, const std::vector<GeoPoint2>& line) {
  double area = 0;
  for (size_t j = 0; j + 1 < line.size(); j += 2) {
    std::vector<GeoPoint2> strip = ClipHalfPlane(ring, 0, 1, line[j].y);
    strip = ClipHalfPlane(strip, 1, 0, line[j].x);
    strip = ClipHalfPlane(strip, -1, 0, -line[j + 1].x);
    area += PolygonArea(strip);
  }
  return area;
}

// Whether p lies strictly inside the polygon (not on an edge): by the
// crossings of a ray to the right, with whole-number corners exact.
bool StrictlyInside(const std::vector<GeoPoint2>& ring, const GeoPoint2& p) {
  bool inside = false;
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint2& a = ring[i];
    const GeoPoint2& b = ring[(i + 1) % ring.size()];
    double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) < 1e-12 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
        std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y))
      return false;
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// The length of the line's cuts inside the polygon: where the section cuts
// through the face. Along a face edge it cuts nothing, and the steps never.
double CutLengthOfSteppedLine(const std::vector<GeoPoint2>& ring, const std::vector<GeoPoint2>& line) {
  double length = 0;
  for (size_t j = 0; j + 1 < line.size(); j += 2) {
    double y = line[j].y;
    std::vector<double> xs;
    for (size_t i = 0; i < ring.size(); ++i) {
      const GeoPoint2& a = ring[i];
      const GeoPoint2& b = ring[(i + 1) % ring.size()];
      if (a.y == y) xs.push_back(a.x);
      if ((a.y < y) != (b.y < y) && a.y != y && b.y != y) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    for (double& x : xs) x = std::clamp(x, line[j].x, line[j + 1].x);
    xs.push_back(std::max(line[j].x, -100.0));
    xs.push_back(std::min(line[j + 1].x, 100.0));
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); ++k)
      if (xs[k + 1] > xs[k] && StrictlyInside(ring, {(xs[k] + xs[k + 1]) / 2, y})) length += xs[k + 1] - xs[k];
  }
  return length;
}

// A random stepped line with one to three steps at whole-number places
// from 0 to 6, each cut at a whole-number depth from 0 to 6 other than its
// neighbour's.
std::vector<GeoPoint2> RandomSteppedLine(std::mt19937& random) {
  std::uniform_int_distribution<int> place(0, 6), steps(1, 3);
  std::vector<int> xs;
  int count = steps(random);
  while (static_cast<int>(xs.size()) < count) {
    int x = place(random);
    if (std::find(xs.begin(), xs.end(), x) == xs.end()) xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  std::vector<GeoPoint2> line;
  double depth = place(random);
  line.push_back({-kFar, depth});
  for (int x : xs) {
    line.push_back({double(x), depth});
    double next = depth;
    while (next == depth) next = place(random);
    depth = next;
    line.push_back({double(x), depth});
  }
  line.push_back({kFar, depth});
  return line;
}

// Stepped lines whose corners fall on a face's corners and edges, or whose
// cuts and steps run along its edges. Areas and cut lengths by hand: each
// cut keeps its strip, from the step before it to the step after, from its
// depth on; a cut along the face's own edge cuts nothing, nor does a step.
TEST(FaceCutterSteppedLineTest, CornersOnTheFacesCornersAndEdgesKeepThePartBeyond) {
  const std::vector<GeoPoint2> square{{0, 0}, {3, 0}, {3, 3}, {0, 3}};
  // The square less its corner x < 1, y > 2.
  const std::vector<GeoPoint2> ell{{0, 0}, {3, 0}, {3, 3}, {1, 3}, {1, 2}, {0, 2}};
  // The square 0..4 less the triangle below (0, 0), (2, 2), (4, 2): area 10,
  // its edge (2, 2)-(4, 2) along y = 2.
  const std::vector<GeoPoint2> notched{{0, 0}, {2, 2}, {4, 2}, {4, 4}, {0, 4}};
  struct Case {
    const char* what;
    const std::vector<GeoPoint2>& outline;
    std::vector<GeoPoint2> line;
    double area, cut;
  };
  const Case cases[] = {
      // 1 x 2 left of the step and 2 x 1 right of it; cut 1 + 2.
      {"a step inside the face", square, {{-kFar, 1}, {1, 1}, {1, 2}, {kFar, 2}}, 4, 3},
      // All beyond y = 1 is kept; the step runs down the face's side.
      {"a step down the face's side from its corner", square, {{-kFar, 3}, {0, 3}, {0, 1}, {kFar, 1}}, 6, 3},
      {"a step up the face's other side", square, {{-kFar, 1}, {3, 1}, {3, 2}, {kFar, 2}}, 6, 3},
      // 1 x 3 left of x = 1 and 2 x 1 right of it; the first cut runs along
      // the face's edge, the second is cut once.
      {"a step up from a corner on the face's edge", square, {{-kFar, 0}, {1, 0}, {1, 2}, {kFar, 2}}, 5, 2},
      // 1 + 1 x 3 + 1; the notch's bottom is the face's edge.
      {"a notch down to the face's edge",
       square,
       {{-kFar, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 2}, {kFar, 2}},
       5,
       2},
      // 1 x 2 left of the step and 2 x 2 right of it; the step's line runs
      // on through the face to the L's inner corner, and bounds nothing there.
      {"a step whose line runs on to the face's corner", ell, {{-kFar, 0}, {1, 0}, {1, 1}, {kFar, 1}}, 6, 2},
      // The whole face; beyond the corner the cut runs along its edge.
      {"a cut along the face's edge from a corner at its vertex",
       notched,
       {{-kFar, -1}, {2, -1}, {2, 2}, {kFar, 2}},
       10,
       0},
      // 3 x 2 left of x = 3 and 1 x 2 right of it; cut from x = 0 to 2, then
      // along the face's edge to the step.
      {"a cut running on along the face's edge", notched, {{-kFar, 2}, {3, 2}, {3, -1}, {kFar, -1}}, 8, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_FACE_MODEL model;
    TevFaceModelObject* object = nullptr;
    std::vector<const TevFaceModelFace*> kept = CutTop(model, object, c.outline, c.line);
    double area = 0;
    size_t hidden = 0;
    for (const TevFaceModelFace* face : kept) {
      area += FaceArea(*face);
      hidden += std::count(face->edgeVisible.begin(), face->edgeVisible.end(), 0);
    }
    EXPECT_NEAR(area, c.area, 1e-12);
    double cut = 0;
    for (const GeoSegment3& e : object->cutEdges) {
      cut += GeoDistance3(e.p1, e.p2);
      bool alongACut = false;
      for (size_t j = 0; j + 1 < c.line.size(); j += 2)
        alongACut = alongACut || (std::fabs(e.p1.y - c.line[j].y) < 1e-12 && std::fabs(e.p2.y - c.line[j].y) < 1e-12);
      EXPECT_TRUE(alongACut) << e.p1.x << ", " << e.p1.y << " - " << e.p2.x << ", " << e.p2.y;
    }
    EXPECT_NEAR(cut, c.cut, 1e-12) << "each cut recorded once";
    EXPECT_EQ(hidden, object->cutEdges.size()) << "each cut edge hidden on its face";
  }
}

// Random star-shaped polygons cut by random stepped lines whose corners
// often fall on the polygon's corners and edges: the area kept must be the
// polygon's area beyond the line, and the cut edges must run once along
// the cuts inside the polygon.
TEST(FaceCutterSteppedLineTest, RandomPolygonsKeepTheirPartBeyondASteppedLine) {
  ForRandomStarPolygons(8585, 300, [](const std::vector<GeoPoint2>& points, std::mt19937& random) {
    for (int l = 0; l < 36; ++l) {
      std::vector<GeoPoint2> line = RandomSteppedLine(random);
      TevSectionProfile profile = TevMakeSectionProfile(line);
      double expected = AreaBeyondSteppedLine(points, line);
      // A face with no corner on or beyond the line never reaches the
      // cutter; one that still reaches over it is the generator's concern.
      bool reaches = std::any_of(points.begin(), points.end(), [&](const GeoPoint2& p) {
        return TevPointOnOrAboveProfile(profile, {p.x, p.y, 1});
      });
      if (!reaches) continue;
      TEV_FACE_MODEL model;
      TevFaceModelObject* object = nullptr;
      std::vector<const TevFaceModelFace*> kept = CutTop(model, object, points, line);
      double area = 0;
      for (const TevFaceModelFace* face : kept) area += FaceArea(*face);
      double cut = 0;
      for (const GeoSegment3& e : object->cutEdges) cut += GeoDistance3(e.p1, e.p2);
      double expectedCut = CutLengthOfSteppedLine(points, line);
      bool bad = std::fabs(area - expected) > 1e-9 || std::fabs(cut - expectedCut) > 1e-9;
      EXPECT_FALSE(bad) << Describe(points) << "cut by " << Describe(line) << ": kept " << area << " of "
                        << expected << ", cut " << cut << " of " << expectedCut;
    }
  });
}

TEST(FaceCutterHoleTest, AHoleBeyondTheCutGoesToTheKeptPart) {
  TEV_FACE_MODEL model;
  TevFaceModelObject* object = model.BeginObject();
  // A wall face in the plane x = 0 running back from y = 0 to 4, with a
  // window hole from y = 2.5 to 3.5; the cut at y = 1 keeps y >= 1.
  TevFaceModelFace* face = model.AddQuad({0, 0}, {0, 4}, 0, 3);
  auto hole = TevFaceModelNewPolyline(0);
  hole->points = {{0, 2.5, 1}, {0, 3.5, 1}, {0, 3.5, 2}, {0, 2.5, 2}};
  TevFaceAddHole(std::move(hole), *face, &model);
  face->extraLines = {{{0, 0.5, 1.5}, {0, 2, 1.5}}, {{0, 0, 0.5}, {0, 0.5, 0.5}}};
  ASSERT_TRUE(TevFaceModelSetPlane(*face));
  TevSectionProfile profile = TevMakeSectionProfile({{-kFar, 1}, {kFar, 1}});
  TEV_FACE_CUTTER cutter(model, profile, *face, *object);
  cutter.Run();
  ASSERT_EQ(cutter.NewFaces().size(), 1u);
  const TevFaceModelFace& kept = *cutter.NewFaces()[0];
  EXPECT_NEAR(FaceArea(kept), 3 * 3, 1e-12);
  ASSERT_EQ(kept.holes.size(), 1u);
  EXPECT_EQ(kept.holes[0]->owner, &kept);
  // The line half beyond keeps its part from the cut on; the one wholly in
  // front is dropped.
  ASSERT_EQ(kept.extraLines.size(), 1u);
  EXPECT_NEAR(kept.extraLines[0].p1.y, 1, 1e-12);
  EXPECT_NEAR(kept.extraLines[0].p2.y, 2, 1e-12);
}

// A wall face in the plane x = 0 from y = 0 to 4 and z = 0 to 3 with a
// window from y = 1.5 to 2.5, z = 0.5 to 2.1.
TevFaceModelFace* AddWallWithWindow(TEV_FACE_MODEL& model) {
  TevFaceModelFace* face = model.AddQuad({0, 0}, {0, 4}, 0, 3);
  auto hole = TevFaceModelNewPolyline(0);
  hole->points = {{0, 1.5, 0.5}, {0, 2.5, 0.5}, {0, 2.5, 2.1}, {0, 1.5, 2.1}};
  TevFaceAddHole(std::move(hole), *face, &model);
  return face;
}

TEST(FaceCutterHoleTest, ACutThroughAWindowGoesRoundTheHolesPartBeyond) {
  TEV_FACE_MODEL model;
  TevFaceModelObject* object = model.BeginObject();
  // The same wall face with a window from y = 1.5 to 2.5, z = 0.5 to 2.1,
  // cut at y = 2 through the window: what is kept is the wall from 2 to 4
  // less the window's half beyond the cut, 2 x 3 - 0.5 x 1.6.
  TevFaceModelFace* face = AddWallWithWindow(model);
  ASSERT_TRUE(TevFaceModelSetPlane(*face));
  TevSectionProfile profile = TevMakeSectionProfile({{-kFar, 2}, {kFar, 2}});
  TEV_FACE_CUTTER cutter(model, profile, *face, *object);
  cutter.Run();
  ASSERT_EQ(cutter.NewFaces().size(), 1u);
  const TevFaceModelFace& kept = *cutter.NewFaces()[0];
  EXPECT_TRUE(kept.holes.empty()) << "the crossed window is part of the outline now";
  ASSERT_EQ(kept.vertices.size(), 8u);
  EXPECT_NEAR(FaceArea(kept), 5.2, 1e-12);
  // The wall is cut below and above the window, not across it.
  ASSERT_EQ(object->cutEdges.size(), 2u);
  double cut = 0;
  for (const GeoSegment3& e : object->cutEdges) cut += GeoDistance3(e.p1, e.p2);
  EXPECT_NEAR(cut, 0.5 + 0.9, 1e-12);
}

TEST(FaceCutterHoleTest, AWindowWhoseSideLiesOnTheCutIsLeftOutOfTheCut) {
  TEV_FACE_MODEL model;
  TevFaceModelObject* object = model.BeginObject();
  // The wall cut at y = 1.5 along the window's near side: kept is the wall
  // from 1.5 to 4 less the window, 2.5 x 3 - 1 x 1.6; cut is the wall below
  // and above the window, 0.5 + 0.9, not the window's side.
  TevFaceModelFace* face = AddWallWithWindow(model);
  ASSERT_TRUE(TevFaceModelSetPlane(*face));
  TevSectionProfile profile = TevMakeSectionProfile({{-kFar, 1.5}, {kFar, 1.5}});
  TEV_FACE_CUTTER cutter(model, profile, *face, *object);
  cutter.Run();
  double area = 0;
  for (const TevFaceModelFace* kept : cutter.NewFaces()) area += FaceArea(*kept);
  EXPECT_NEAR(area, 5.9, 1e-12);
  double cut = 0;
  for (const GeoSegment3& e : object->cutEdges) {
    EXPECT_NEAR(e.p1.y, 1.5, 1e-12);
    EXPECT_NEAR(e.p2.y, 1.5, 1e-12);
    cut += GeoDistance3(e.p1, e.p2);
  }
  EXPECT_NEAR(cut, 0.5 + 0.9, 1e-12);
}

TEST(SectionProfileTest, PointsOnOrBeyondTheSteppedLine) {
  TevSectionProfile profile = TevMakeSectionProfile({{-kFar, 0}, {2, 0}, {2, 3}, {kFar, 3}});
  struct Case {
    GeoPoint3 p;
    bool beyond;
  };
  const Case cases[] = {
      {{1, 0, 0}, true},      {{1, -0.1, 0}, false}, {{1, 2, 5}, true},
      {{5, 2, 0}, false},     {{5, 3, 0}, true},     {{2, 0, 0}, true},  // at the step: the shallower cut
      {{2, -0.5, 0}, false},  {{1, -1e-8, 0}, true},                     // within the tolerance
  };
  for (const Case& c : cases) EXPECT_EQ(TevPointOnOrAboveProfile(profile, c.p), c.beyond) << c.p.x << ", " << c.p.y;
}

}  // namespace
}  // namespace face_cutter_test
