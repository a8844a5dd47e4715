// Roofs generated from their eaves: hips where neighbouring planes meet,
// ridges where others meet inside both faces, and the outline of each face.
#include <gtest/gtest.h>

#include "tests/stairs_roofs/roof_fixture.h"

namespace {

const double t = kTan30;

TEST(RoofGeneration, ARectangleGetsTwoHipEndsAndTwoTrapezoidsSharingOneRidge) {
  std::vector<TevRoofEdge> edges = RoofOver(Rectangle10x6(), 30);
  ASSERT_EQ(edges.size(), 4u);
  for (const TevRoofEdge& e : edges) EXPECT_EQ(e.faceKind, 1) << "every first face is a triangle";
  // The long sides end at the ridge, trimmed back from their apexes.
  ExpectRing(edges[0], {{3, 3, 3 * t}, {7, 3, 3 * t}, {10, 0, 0}, {0, 0, 0}});
  ExpectRing(edges[2], {{7, 3, 3 * t}, {3, 3, 3 * t}, {0, 6, 0}, {10, 6, 0}});
  // The short sides keep their triangles: apex, eave end, eave start.
  ExpectRing(edges[1], {{7, 3, 3 * t}, {10, 6, 0}, {10, 0, 0}});
  ExpectRing(edges[3], {{3, 3, 3 * t}, {0, 0, 0}, {0, 6, 0}});
  EXPECT_EQ(edges[1].lines.size(), 3u) << "no ridge on a hip end";
  EXPECT_EQ(edges[3].lines.size(), 3u);
  // The ridge is drawn from both long faces.
  for (int i : {0, 2}) {
    ASSERT_EQ(edges[i].lines.size(), 4u);
    EXPECT_TRUE(edges[i].lines[TEV_ROOF_FIRST_RIDGE].visible);
  }
  EXPECT_TRUE(ShowsInPlan(edges, {3, 3}, {7, 3}));
  EXPECT_TRUE(ShowsInPlan(edges, {0, 0}, {3, 3}));
  EXPECT_TRUE(ShowsInPlan(edges, {10, 6}, {7, 3}));
}

TEST(RoofGeneration, ASquareGetsFourTrianglesMeetingAtOneApexAndNoRidge) {
  std::vector<TevRoofEdge> edges = RoofOver({{0, 0}, {6, 0}, {6, 6}, {0, 6}}, 30);
  for (size_t i = 0; i < edges.size(); ++i) {
    SCOPED_TRACE("edge " + std::to_string(i));
    EXPECT_EQ(edges[i].lines.size(), 3u);
    const GeoPoint3& s = edges[i].eave.start;
    const GeoPoint3& e = edges[i].eave.end;
    ExpectRing(edges[i], {{3, 3, 3 * t}, e, s});
  }
}

TEST(RoofGeneration, AnLShapeGetsAValleyFromTheInnerCornerAndTwoRidges) {
  std::vector<TevRoofEdge> edges = RoofOver(LShape(), 30);
  ASSERT_EQ(edges.size(), 6u);
  EXPECT_TRUE(ShowsInPlan(edges, {4, 4}, {2, 2})) << "the valley";
  EXPECT_TRUE(ShowsInPlan(edges, {2, 2}, {8, 2}));
  EXPECT_TRUE(ShowsInPlan(edges, {2, 2}, {2, 8}));
  // Hip ends above the two short outer edges.
  EXPECT_EQ(edges[1].faceKind, 1);
  EXPECT_EQ(edges[4].faceKind, 1);
  ExpectRing(edges[1], {{8, 2, 2 * t}, {10, 4, 0}, {10, 0, 0}});
  ExpectRing(edges[4], {{2, 8, 2 * t}, {0, 10, 0}, {4, 10, 0}});
  // The inner edges' open faces are closed by their ridges.
  EXPECT_EQ(edges[2].faceKind, 0);
  EXPECT_EQ(edges[3].faceKind, 0);
  ExpectRing(edges[2], {{8, 2, 2 * t}, {2, 2, 2 * t}, {4, 4, 0}, {10, 4, 0}});
  ExpectRing(edges[3], {{2, 2, 2 * t}, {2, 8, 2 * t}, {4, 10, 0}, {4, 4, 0}});
}

TEST(RoofGeneration, GableEndsStandAsVerticalTrianglesUnderARidgeRunningEndToEnd) {
  std::vector<TevRoofEdge> edges;
  std::vector<GeoPoint2> c = Rectangle10x6();
  for (size_t i = 0; i < 4; ++i) edges.push_back(TevMakeRoofEdge({c[i], c[(i + 1) % 4]}, i % 2 ? 90 : 30));
  TevGenerateRoof(edges, 0, nullptr);
  ExpectRing(edges[1], {{10, 3, 3 * t}, {10, 6, 0}, {10, 0, 0}});
  ExpectRing(edges[3], {{0, 3, 3 * t}, {0, 0, 0}, {0, 6, 0}});
  std::vector<GeoPoint3> ring;
  ASSERT_TRUE(TevRoofFaceRing(edges[0], &ring));
  ASSERT_EQ(ring.size(), 4u);
  EXPECT_NEAR(ring[0].x, 0, 1e-9);
  EXPECT_NEAR(ring[1].x, 10, 1e-9);
  EXPECT_NEAR(ring[1].z, 3 * t, 1e-9);
}

TEST(RoofGeneration, AClockwiseFootprintClosesNoFace) {
  std::vector<GeoPoint2> corners = Rectangle10x6();
  std::vector<GeoPoint2> clockwise(corners.rbegin(), corners.rend());
  std::vector<TevRoofEdge> edges = RoofOver(clockwise, 30);
  std::vector<GeoPoint3> ring;
  for (const TevRoofEdge& e : edges) {
    EXPECT_EQ(e.faceKind, 0);
    EXPECT_EQ(e.lines.size(), 3u) << "no ridge is found";
    EXPECT_FALSE(TevRoofFaceRing(e, &ring));
    EXPECT_TRUE(ring.empty());
    for (const TevRoofLine& l : e.lines) EXPECT_TRUE(std::isfinite(l.end.z));
  }
}

// Corners so far out that the overhang's crossings overflow keep the drawn
// edges as eaves: the eaves are saved with the roof, and a file refuses
// values that are no numbers.
TEST(RoofGeneration, AnOverhangThatOverflowsLeavesTheEavesOnTheDrawnEdges) {
  const GeoPoint2 c[] = {{0, 0}, {1e308, 1e307}, {1.5e308, 1.6e308}, {-1e307, 1e308}};
  std::vector<TevRoofEdge> edges;
  for (size_t i = 0; i < 4; ++i) edges.push_back(TevMakeRoofEdge({c[i], c[(i + 1) % 4]}, 30));
  TevGenerateRoof(edges, 0.5, nullptr);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("edge " + std::to_string(i));
    EXPECT_EQ(edges[i].eave.start.x, c[i].x);
    EXPECT_EQ(edges[i].eave.start.y, c[i].y);
    EXPECT_EQ(edges[i].eave.end.x, c[(i + 1) % 4].x);
    EXPECT_EQ(edges[i].eave.end.y, c[(i + 1) % 4].y);
  }
}

TEST(RoofGeneration, AnOverhangMovesEveryEaveOutwardsBeforeThePlanesAreBuilt) {
  std::vector<TevRoofEdge> edges;
  for (size_t i = 0; i < 4; ++i) {
    auto c = Rectangle10x6();
    edges.push_back(TevMakeRoofEdge({c[i], c[(i + 1) % 4]}, 30));
  }
  std::vector<GeoPoint2> corners;
  TevGenerateRoof(edges, 0.5, &corners);
  const GeoPoint2 expected[] = {{-0.5, -0.5}, {10.5, -0.5}, {10.5, 6.5}, {-0.5, 6.5}};
  ASSERT_EQ(corners.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("corner " + std::to_string(i));
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9);
    EXPECT_NEAR(edges[i].eave.end.x, expected[(i + 1) % 4].x, 1e-9);
    EXPECT_NEAR(edges[i].eave.end.y, expected[(i + 1) % 4].y, 1e-9);
  }
  EXPECT_EQ(edges[0].drawn.p1.x, 0) << "the drawn lines stay";
  // The enlarged 11 x 7 rectangle: ridge at y = 3 from x = 3 to 7.
  ExpectRing(edges[0], {{3, 3, 3.5 * t}, {7, 3, 3.5 * t}, {10.5, -0.5, 0}, {-0.5, -0.5, 0}});
}

TEST(RoofGeneration, CollinearEdgesOfOneSlopeMeetAlongTheirSteepestLine) {
  // The bottom side drawn in two pieces: their planes coincide.
  std::vector<TevRoofEdge> edges = RoofOver({{0, 0}, {5, 0}, {10, 0}, {10, 6}, {0, 6}}, 30);
  const TevRoofLine& hip = edges[1].startHipCopy;
  EXPECT_NEAR(hip.start.x, 5, 1e-9);
  EXPECT_NEAR(hip.start.y, 0, 1e-9);
  EXPECT_NEAR(hip.end.x, 5, 1e-6) << "straight up the slope";
  EXPECT_GT(hip.end.y, 0);
  EXPECT_NEAR(hip.end.z, hip.end.y * t, 1e-6);
}

TEST(RoofGeneration, ARoofGeneratedAgainHasItsLinesOnce) {
  std::vector<TevRoofEdge> edges = RoofOver(LShape(), 30);
  std::vector<size_t> counts;
  for (const TevRoofEdge& e : edges) counts.push_back(e.lines.size());
  for (int again = 0; again < 2; ++again) TevGenerateRoof(edges, 0, nullptr);
  for (size_t i = 0; i < edges.size(); ++i) EXPECT_EQ(edges[i].lines.size(), counts[i]) << "edge " << i;
}

TEST(RoofGeneration, AnEaveOfNoLengthOrASlopeOfNoNumberLeavesNoNumberThatIsNone) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> corners;
    double badSlope;
  } cases[] = {{"an eave of no length", {{0, 0}, {10, 0}, {10, 0}, {10, 6}, {0, 6}}, 30},
               {"a slope of infinity", Rectangle10x6(), INFINITY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TevRoofEdge> edges;
    for (size_t i = 0; i < c.corners.size(); ++i)
      edges.push_back(TevMakeRoofEdge({c.corners[i], c.corners[(i + 1) % c.corners.size()]}, i == 1 ? c.badSlope : 30));
    TevGenerateRoof(edges, 0, nullptr);
    for (const TevRoofEdge& e : edges)
      for (const TevRoofLine& l : e.lines)
        for (double v : {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z}) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(RoofGeneration, CandidatesAreSortedAlongTheRidge) {
  // The worked rectangle's four points on the ridge line y = 3: two null
  // pieces round the real one.
  GeoPoint3 p[4] = {{7, 3, 1}, {3, 3, 1}, {7, 3, 1}, {3, 3, 1}};
  std::vector<GeoSegment3> four = TevRoofSplitFourPoints(p);
  ASSERT_EQ(four.size(), 3u);
  EXPECT_EQ(four[0].p1.x, 3);
  EXPECT_EQ(four[0].p2.x, 3);
  EXPECT_EQ(four[1].p1.x, 3);
  EXPECT_EQ(four[1].p2.x, 7);
  EXPECT_EQ(four[2].p1.x, 7);
  EXPECT_EQ(four[2].p2.x, 7);
  // Running in y, sorted by y.
  GeoPoint3 q[3] = {{1, 5, 0}, {1, 9, 0}, {1, 2, 0}};
  std::vector<GeoSegment3> three = TevRoofSplitThreePoints(q);
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[0].p1.y, 2);
  EXPECT_EQ(three[0].p2.y, 5);
  EXPECT_EQ(three[1].p2.y, 9);
}

}  // namespace
