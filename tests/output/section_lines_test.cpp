// Section lines: duplicates and seams at insertion, splitting only the
// farther of two crossing lines, hiding behind nearer faces and inside cut
// areas. Coordinates are (x, z) in the section plane, y the depth.
#include "output/section_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geo_tolerance.h"
#include "core/segment_clip.h"

namespace section_lines_test {
namespace {

// A line at constant depth y from (x1, z1) to (x2, z2).
std::unique_ptr<TevSectionSegment> Line(double x1, double z1, double x2, double z2, double y,
                                        TevFaceModelFace* owner = nullptr) {
  auto s = TevNewSectionSegment(x1, z1, x2, z2);
  s->edge = {{x1, y, z1}, {x2, y, z2}};
  s->owner = owner;
  return s;
}

// A vertical face in the plane y = depth: the rectangle x1..x2, z1..z2.
TevFaceModelFace* Panel(TEV_FACE_MODEL& model, double x1, double x2, double z1, double z2, double depth) {
  auto face = TevFaceModelNewFace(0);
  for (GeoPoint3 v : {GeoPoint3{x1, depth, z1}, GeoPoint3{x2, depth, z1}, GeoPoint3{x2, depth, z2},
                      GeoPoint3{x1, depth, z2}})
    TevFaceAddVertex(v, *face);
  TevFaceModelFace* added = model.AddFace(std::move(face), false);
  TevFaceModelSetPlane(*added);
  return added;
}

struct Piece {
  double x1, z1, x2, z2;
  bool visible;
};

std::vector<Piece> Pieces(const TevSectionLines& lines) {
  std::vector<Piece> out;
  for (const auto& s : lines.segments) out.push_back({s->x1, s->z1, s->x2, s->z2, s->visible});
  return out;
}

bool SectionLineSame(const TevSectionSegment& a, const TevSectionSegment& b) {
  return GeoPointsEqual2({a.x1, a.z1}, {b.x1, b.z1}) && GeoPointsEqual2({a.x2, a.z2}, {b.x2, b.z2}) &&
         GeoPointsEqual3(a.edge.p1, b.edge.p1) && GeoPointsEqual3(a.edge.p2, b.edge.p2) && a.owner == b.owner;
}

bool HasPiece(const TevSectionLines& lines, double x1, double z1, double x2, double z2) {
  for (const auto& s : lines.segments)
    if ((GeoPointsEqual2({s->x1, s->z1}, {x1, z1}) && GeoPointsEqual2({s->x2, s->z2}, {x2, z2})) ||
        (GeoPointsEqual2({s->x1, s->z1}, {x2, z2}) && GeoPointsEqual2({s->x2, s->z2}, {x1, z1})))
      return true;
  return false;
}

TEST(SectionSegmentTest, ClassBoxAndDepthAlongTheEdge) {
  auto s = TevNewSectionSegment(4, 1, 0, 1);
  EXPECT_EQ(s->orientation, TEV_SEGMENT_HORIZONTAL);
  EXPECT_TRUE(s->visible);
  EXPECT_EQ(s->colour, 5);
  EXPECT_FALSE(s->replaced);
  EXPECT_FLOAT_EQ(s->box[0], static_cast<float>(0 - 4e-5));
  EXPECT_FLOAT_EQ(s->box[2], static_cast<float>(4 + 4e-5));
  EXPECT_EQ(TevNewSectionSegment(1, 0, 1, 3)->orientation, TEV_SEGMENT_VERTICAL);
  EXPECT_EQ(TevNewSectionSegment(0, 0, 1, 1)->orientation, TEV_SEGMENT_OBLIQUE);
  EXPECT_EQ(TevNewSectionSegment(0, 0, 0, 0)->orientation, TEV_SEGMENT_HORIZONTAL) << "a point is horizontal";
  // The depth runs along the 3D edge from 2 to 6, even after a split.
  s->edge = {{4, 2, 1}, {0, 6, 1}};
  EXPECT_DOUBLE_EQ(TevSectionSegmentDepth(*s, {4, 1}), 2);
  EXPECT_DOUBLE_EQ(TevSectionSegmentDepth(*s, {1, 1}), 5);
  TevOrderSectionSegment(*s);
  EXPECT_DOUBLE_EQ(s->x1, 0);
  EXPECT_DOUBLE_EQ(TevSectionSegmentDepth(*s, {1, 1}), 5) << "the depth follows the edge, not the ends' order";
  auto v = TevNewSectionSegment(1, 3, 1, 0);
  TevOrderSectionSegment(*v);
  EXPECT_DOUBLE_EQ(v->z1, 0);
  EXPECT_DOUBLE_EQ(v->z2, 3);
}

TEST(SectionInsertTest, ASharedEdgeIsDrawnOnceAndASeamOfJoinedCoplanarFacesNotAtAll) {
  struct Case {
    const char* what;
    int32_t joinA, joinB;
    bool coplanar;
    bool visible;
  };
  const Case cases[] = {
      {"a wall running on into the next wall", TEV_SECTION_CLASS_CONCRETE, TEV_SECTION_CLASS_CONCRETE, true, false},
      {"a slab over a beam: the slab joins nothing", TEV_SECTION_CLASS_NONE, TEV_SECTION_CLASS_CONCRETE, true, true},
      {"two slabs side by side", TEV_SECTION_CLASS_NONE, TEV_SECTION_CLASS_NONE, true, true},
      {"two walls meeting at a corner", TEV_SECTION_CLASS_CONCRETE, TEV_SECTION_CLASS_CONCRETE, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TEV_FACE_MODEL model;
    model.BeginObject()->joinClass = c.joinA;
    TevFaceModelFace* a = Panel(model, 0, 2, 0, 3, 1);
    model.BeginObject()->joinClass = c.joinB;
    TevFaceModelFace* b = c.coplanar ? Panel(model, 2, 4, 0, 3, 1) : nullptr;
    if (!c.coplanar) {  // the side of the second wall, running back from x = 2
      auto face = TevFaceModelNewFace(0);
      for (GeoPoint3 v : {GeoPoint3{2, 1, 0}, GeoPoint3{2, 5, 0}, GeoPoint3{2, 5, 3}, GeoPoint3{2, 1, 3}})
        TevFaceAddVertex(v, *face);
      b = model.AddFace(std::move(face), false);
      TevFaceModelSetPlane(*b);
    }
    TevSectionLines lines;
    TevInsertSectionSegment(lines, Line(2, 0, 2, 3, 1, a));
    TevInsertSectionSegment(lines, Line(2, 3, 2, 0, 1, b));  // the same edge, the other way
    ASSERT_EQ(lines.segments.size(), 1u);
    EXPECT_EQ(lines.segments[0]->owner, b);
    EXPECT_TRUE(lines.segments[0]->replaced);
    EXPECT_EQ(lines.segments[0]->visible, c.visible);
    // A third copy finds a replaced one and is drawn.
    TevInsertSectionSegment(lines, Line(2, 0, 2, 3, 1, a));
    ASSERT_EQ(lines.segments.size(), 1u);
    EXPECT_TRUE(lines.segments[0]->visible);
  }
}

TEST(SectionInsertTest, OnlyTheSameThreeDimensionalEdgeIsReplaced) {
  TevSectionLines lines;
  TevInsertSectionSegment(lines, Line(0, 0, 4, 0, 1));
  TevInsertSectionSegment(lines, Line(0, 0, 4, 0, 3));  // same picture, deeper edge
  TevInsertSectionSegment(lines, Line(0, 0, 3, 3, 1));
  TevInsertSectionSegment(lines, Line(0, 0, 3, 3, 1));  // oblique lines are never looked at
  EXPECT_EQ(lines.segments.size(), 4u);
}

TEST(SectionCrossingTest, OnlyTheFartherOfTwoCrossingLinesIsSplit) {
  struct Case {
    const char* what;
    double horizontalDepth, verticalDepth;
    std::vector<Piece> expected;
  };
  const Case cases[] = {
      {"the horizontal behind", 5, 1, {{0, 1, 2, 1, true}, {2, 0, 2, 2, true}, {2, 1, 4, 1, true}}},
      {"the vertical behind", 1, 5, {{0, 1, 4, 1, true}, {2, 0, 2, 1, true}, {2, 1, 2, 2, true}}},
      // At one depth the earlier line is split; its new piece then starts on
      // the other line's interior, and that one is split too.
      {"at the same depth both",
       3,
       3,
       {{0, 1, 2, 1, true}, {2, 0, 2, 1, true}, {2, 1, 2, 2, true}, {2, 1, 4, 1, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TevSectionLines lines;
    TevInsertSectionSegment(lines, Line(0, 1, 4, 1, c.horizontalDepth));
    TevInsertSectionSegment(lines, Line(2, 0, 2, 2, c.verticalDepth));
    ASSERT_TRUE(TevSplitSectionCrossings(lines));
    ASSERT_EQ(lines.segments.size(), c.expected.size());
    for (const Piece& p : c.expected) EXPECT_TRUE(HasPiece(lines, p.x1, p.z1, p.x2, p.z2)) << p.x1 << " " << p.z1;
  }
}

TEST(SectionCrossingTest, LinesOfOneClassAndLinesMeetingAtAnEndAreNotSplit) {
  TevSectionLines lines;
  // Two lines that are both horizontal within the tolerance but cross.
  TevInsertSectionSegment(lines, Line(0, 0, 4, 5e-8, 5));
  TevInsertSectionSegment(lines, Line(0, 5e-8, 4, 0, 1));
  // An oblique line ending on a vertical one.
  TevInsertSectionSegment(lines, Line(6, 0, 8, 2, 5));
  TevInsertSectionSegment(lines, Line(8, 0, 8, 4, 1));
  ASSERT_TRUE(TevSplitSectionCrossings(lines));
  EXPECT_EQ(lines.segments.size(), 4u);
}

TEST(SectionCrossingTest, CutOutlinesAreNeverSplitAndStoppingEndsThePhase) {
  TevSectionLines lines;
  TevAddCutOutlineSegments(lines, {{{{1, 0}, {3, 0}, {3, 2}, {1, 2}}, TEV_SECTION_CLASS_WALL}}, 7);
  ASSERT_EQ(lines.segments.size(), 4u);
  EXPECT_EQ(lines.segments[0]->colour, 7);
  TevInsertSectionSegment(lines, Line(0, 1, 4, 1, -1e40));  // nearer than anything real
  ASSERT_TRUE(TevSplitSectionCrossings(lines));
  EXPECT_EQ(lines.segments.size(), 7u) << "the line is cut at both outline sides";
  EXPECT_TRUE(HasPiece(lines, 1, 0, 1, 2));
  EXPECT_TRUE(HasPiece(lines, 3, 0, 3, 2));

  int polls = 0;
  lines.keepGoing = [&] { return ++polls < 2; };
  EXPECT_FALSE(TevSplitSectionCrossings(lines));
  EXPECT_EQ(polls, 2);
}

// Whole numbers below a range, drawn from a seed the same on every system.
struct Draw {
  uint32_t seed;
  int operator()(int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  }
};

bool BoxesOverlap(const TevSectionSegment& a, const TevSectionSegment& b) {
  return a.box[0] <= b.box[2] && b.box[0] <= a.box[2] && a.box[1] <= b.box[3] && b.box[1] <= a.box[3];
}

// Tests the segments at i and r of the list as the crossing phase does and
// splits the farther one where the nearer crosses its interior, appending
// the rest; the index of the segment cut, or -1.
int SplitFartherOfPair(std::vector<std::unique_ptr<TevSectionSegment>>& list, size_t i, size_t r) {
  TevSectionSegment& a = *list[i];
  TevSectionSegment& b = *list[r];
  if (a.orientation == b.orientation && a.orientation != TEV_SEGMENT_OBLIQUE) return -1;
  if (!BoxesOverlap(a, b)) return -1;
  GeoPoint2 q;
  bool insideA = false, insideB = false;
  if (!TevSegmentsCrossInterior({{a.x1, a.z1}, {a.x2, a.z2}}, {{b.x1, b.z1}, {b.x2, b.z2}}, &q, &insideA, &insideB))
    return -1;
  size_t cut = i;
  if (TevSectionSegmentDepth(a, q) < TevSectionSegmentDepth(b, q)) {
    if (!insideB) return -1;
    cut = r;
  } else if (!insideA) {
    return -1;
  }
  TevSectionSegment& s = *list[cut];
  if (GeoPointsEqual2(q, {s.x1, s.z1}) || GeoPointsEqual2(q, {s.x2, s.z2})) return -1;
  auto rest = TevNewSectionSegment(q.x, q.y, s.x2, s.z2);
  rest->owner = s.owner, rest->colour = s.colour, rest->visible = s.visible;
  rest->origin = s.origin, rest->length = s.length, rest->edge = s.edge;
  s.x2 = q.x, s.z2 = q.y;
  TevSectionSegmentMeasure(s);
  list.push_back(std::move(rest));
  return static_cast<int>(cut);
}

// The crossing phase as one plain scan over every pair in list order,
// each segment against itself and every later one, the list growing as it
// goes: what a spatial index in its place must reproduce piece for piece.
void PairwiseCrossings(std::vector<std::unique_ptr<TevSectionSegment>>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t r = i; r < list.size(); ++r) SplitFartherOfPair(list, i, r);
}

// The crossing phase as its class grids decide it, without the grids: a
// segment takes its turn against the later ones present when the turn
// begins, leaving out those only ever of the class it had then (no grid it
// asks holds them, though it may change class when split during its turn),
// and then against the pieces made during the turn.
void ClassGridCrossings(std::vector<std::unique_ptr<TevSectionSegment>>& list) {
  std::vector<uint8_t> classes;  // per segment: the classes it ever had, a bit each
  auto note = [&](size_t k) {
    classes.resize(list.size(), 0);
    classes[k] |= static_cast<uint8_t>(1u << list[k]->orientation);
  };
  for (size_t k = 0; k < list.size(); ++k) note(k);
  for (size_t i = 0; i < list.size(); ++i) {
    size_t present = list.size();
    uint8_t own = list[i]->orientation;
    for (size_t r = i + 1; r < list.size(); ++r) {
      if (r < present && own != TEV_SEGMENT_OBLIQUE && (classes[r] & ~(1u << own)) == 0) continue;
      int cut = SplitFartherOfPair(list, i, r);
      if (cut < 0) continue;
      note(list.size() - 1);
      note(static_cast<size_t>(cut));
    }
  }
}

// Whether the crossing phase left the pieces of a reference scan, in its
// order, with their coordinates to the bit, their colours (the line each
// came from) and their classes.
testing::AssertionResult SamePiecesToTheBit(const TevSectionLines& lines,
                                            const std::vector<std::unique_ptr<TevSectionSegment>>& reference) {
  if (lines.segments.size() != reference.size())
    return testing::AssertionFailure() << lines.segments.size() << " pieces against " << reference.size();
  for (size_t i = 0; i < reference.size(); ++i) {
    const TevSectionSegment& got = *lines.segments[i];
    const TevSectionSegment& want = *reference[i];
    bool same = got.x1 == want.x1 && got.z1 == want.z1 && got.x2 == want.x2 && got.z2 == want.z2 &&
                got.colour == want.colour && got.orientation == want.orientation;
    if (!same)
      return testing::AssertionFailure() << i << ": " << got.x1 << "," << got.z1 << " " << got.x2 << "," << got.z2
                                         << " of " << got.colour << " against " << want.x1 << "," << want.z1 << " "
                                         << want.x2 << "," << want.z2 << " of " << want.colour;
  }
  return testing::AssertionSuccess();
}

TEST(SectionCrossingTest, TheSamePiecesAsComparingEveryPair) {
  // Grids of horizontal and vertical lines at mixed depths with obliques
  // across them, many lying over each other in the picture, some ending on
  // others; sizes from a handful to a few hundred.
  for (int size : {6, 40, 300}) {
    SCOPED_TRACE(size);
    Draw next{12345u + static_cast<uint32_t>(size)};
    std::vector<std::unique_ptr<TevSectionSegment>> reference;
    TevSectionLines lines;
    for (int k = 0; k < size; ++k) {
      double a = next(20), b = next(20), c = next(20), depth = next(7);
      int kind = next(3);
      std::unique_ptr<TevSectionSegment> s = kind == 0   ? Line(a, b, c, b, depth)
                                             : kind == 1 ? Line(a, b, a, c, depth)
                                                         : Line(a, b, c, next(20), depth);
      s->edge.p2.y += next(3);  // some lines recede
      reference.push_back(std::make_unique<TevSectionSegment>(*s));
      lines.segments.push_back(std::move(s));
    }
    PairwiseCrossings(reference);
    ASSERT_TRUE(TevSplitSectionCrossings(lines));
    ASSERT_EQ(lines.segments.size(), reference.size());
    for (size_t i = 0; i < reference.size(); ++i) {
      const TevSectionSegment& got = *lines.segments[i];
      const TevSectionSegment& want = *reference[i];
      EXPECT_TRUE(GeoPointsEqual2({got.x1, got.z1}, {want.x1, want.z1}) &&
                  GeoPointsEqual2({got.x2, got.z2}, {want.x2, want.z2}))
          << i << ": " << got.x1 << "," << got.z1 << " " << got.x2 << "," << got.z2;
    }
  }
}

// Two lines meeting at one depth are both cut where they meet, whichever
// of them the rounding of the crossing makes the farther at first: the
// piece cut off the one is met again in the same turn.
TEST(SectionCrossingTest, TwoLinesMeetingAtOneDepthAreBothCut) {
  struct Case {
    const char* what;
    double a[4], ay1, ay2;  // the first line's ends and their depths
    double b[4], by1, by2;  // the second's
    GeoPoint2 meet;         // where they meet, at equal depth by hand
  };
  const Case cases[] = {
      // (0, 2) + 0.2 (3, 2) = (1, 4) + 0.4 (-1, -4): depth 0.4 on both.
      {"two obliques", {0, 2, 3, 4}, 0, 2, {1, 4, 0, 0}, 0, 1, {0.6, 2.4}},
      // (2, 6) + 1/6 (-2, -4) = (1, 6) + 1/3 (2, -2): depth 1 on both.
      {"an oblique at one depth", {2, 6, 0, 2}, 1, 1, {1, 6, 3, 4}, 0, 3, {5.0 / 3, 16.0 / 3}},
      // x = 5 is 5/7 along the oblique and 2/7 down the plumb line from
      // z = 7: depth 1 - 5/7 = 2/7 on both.
      {"an oblique and a plumb line", {0, 2, 7, 7}, 1, 0, {5, 7, 5, 2}, 0, 1, {5, 39.0 / 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TevSectionLines lines;
    auto a = Line(c.a[0], c.a[1], c.a[2], c.a[3], c.ay1);
    a->edge.p2.y = c.ay2;
    auto b = Line(c.b[0], c.b[1], c.b[2], c.b[3], c.by1);
    b->edge.p2.y = c.by2;
    lines.segments.push_back(std::move(a));
    lines.segments.push_back(std::move(b));
    ASSERT_TRUE(TevSplitSectionCrossings(lines));
    EXPECT_EQ(lines.segments.size(), 4u);
    EXPECT_TRUE(HasPiece(lines, c.a[0], c.a[1], c.meet.x, c.meet.y));
    EXPECT_TRUE(HasPiece(lines, c.meet.x, c.meet.y, c.a[2], c.a[3]));
    EXPECT_TRUE(HasPiece(lines, c.b[0], c.b[1], c.meet.x, c.meet.y));
    EXPECT_TRUE(HasPiece(lines, c.meet.x, c.meet.y, c.b[2], c.b[3]));
  }
}

// The crossing phase against the plain scan that walks, for each segment,
// every segment from itself to the end of the list while the list grows,
// pieces made during the turn included. Ends on whole numbers make many
// lines meet at one point and at one depth; ends on a fine grid make few.
TEST(SectionCrossingTest, TheSamePiecesAsTheScanThatMeetsPiecesOfTheTurn) {
  struct Case {
    const char* what;
    int sets, size, field;
    double unit;  // the grid the ends lie on
  };
  const Case cases[] = {
      {"a few lines on a small field of whole numbers", 60, 12, 4, 1},
      {"some lines on whole numbers", 30, 40, 6, 1},
      {"many lines on whole numbers", 6, 150, 10, 1},
      {"many lines anywhere", 6, 150, 10000, 0.001},
  };
  for (const Case& c : cases) {
    for (int set = 0; set < c.sets; ++set) {
      SCOPED_TRACE(testing::Message() << c.what << ", set " << set);
      Draw next{4242u + 7919u * static_cast<uint32_t>(set)};
      std::vector<std::unique_ptr<TevSectionSegment>> reference;
      TevSectionLines lines;
      for (int k = 0; k < c.size; ++k) {
        double x1 = next(c.field + 1) * c.unit, z1 = next(c.field + 1) * c.unit;
        double x2 = next(c.field + 1) * c.unit, z2 = next(c.field + 1) * c.unit;
        double y1 = next(4), y2 = next(4);
        if (x1 == x2 && z1 == z2) continue;
        auto s = Line(x1, z1, x2, z2, y1);
        s->edge.p2.y = y2;
        s->colour = k;
        reference.push_back(std::make_unique<TevSectionSegment>(*s));
        lines.segments.push_back(std::move(s));
      }
      PairwiseCrossings(reference);
      ASSERT_TRUE(TevSplitSectionCrossings(lines));
      ASSERT_TRUE(SamePiecesToTheBit(lines, reference));
    }
  }
}

// Larger sets over a grid of many cells: level, plumb and oblique lines,
// long ones crossing many cells, lines just outside the tolerance of level
// or plumb whose pieces fall into that class once split, and many
// crossings at one depth. The pieces, their order and their coordinates to
// the bit must be those of the scan without grids.
TEST(SectionCrossingTest, TheSamePiecesAsTheClassGridsWithoutGrids) {
  struct Case {
    const char* what;
    int size, field, longest;
  };
  const Case cases[] = {
      {"short lines over a wide field", 2000, 150, 12},
      {"long lines over a small field", 250, 60, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Draw next{777u + static_cast<uint32_t>(c.size)};
    std::vector<std::unique_ptr<TevSectionSegment>> reference;
    TevSectionLines lines;
    for (int k = 0; k < c.size; ++k) {
      double x = next(c.field), z = next(c.field), length = 1 + next(c.longest), depth = next(4);
      std::unique_ptr<TevSectionSegment> s;
      switch (next(5)) {
        case 0: s = Line(x, z, x + length, z, depth); break;
        case 1: s = Line(x, z, x, z + length, depth); break;
        case 2: s = Line(x, z, x + length, z + next(c.longest) - c.longest / 2, depth); break;
        case 3: s = Line(x, z, x + length, z + 1.5 * GeoTol(z), depth); break;  // nearly level
        default: s = Line(x, z, x + 1.5 * GeoTol(x), z + length, depth); break;  // nearly plumb
      }
      s->edge.p2.y += next(3);  // some lines recede
      s->colour = k;
      reference.push_back(std::make_unique<TevSectionSegment>(*s));
      lines.segments.push_back(std::move(s));
    }
    ClassGridCrossings(reference);
    ASSERT_TRUE(TevSplitSectionCrossings(lines));
    EXPECT_GT(reference.size(), static_cast<size_t>(c.size) * 3 / 2) << "too few crossings to show a fault";
    ASSERT_TRUE(SamePiecesToTheBit(lines, reference));
  }
}

// Projecting a model looks for the duplicates of each new line near it
// only: the list must be the one inserting every face edge by itself in
// the same order gives (duplicates gone, seams hidden, the order kept).
// The model: a row of joined boxes sharing their end faces and coplanar
// fronts, a slab over them joining nothing, and boxes further back.
TEST(SectionInsertTest, ProjectingGivesTheListOfInsertingEachEdgeInTurn) {
  TEV_FACE_MODEL model;
  auto body = [&](int32_t join, double x1, double y1, double x2, double y2, double z1, double z2) {
    TevFaceModelObject* object = model.BeginObject();
    object->joinClass = join;
    model.AddPrism(z1, z2 - z1, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
  };
  for (int i = 0; i < 6; ++i) body(TEV_SECTION_CLASS_CONCRETE, i, 1, i + 1, 1.3, 0, 2.5);
  body(TEV_SECTION_CLASS_NONE, 0, 1, 6, 4, 2.5, 2.7);
  for (int i = 0; i < 6; i += 2) body(TEV_SECTION_CLASS_CONCRETE, i, 3, i + 1, 3.3, 0.5, 2.5);
  for (const auto& object : model.Objects())
    for (const auto& face : object->faces) {
      ASSERT_TRUE(TevFaceModelSetPlane(*face));
      face->edgeOn = std::fabs(face->plane.b) <= GEO_EPS;
    }
  TevSectionLines reference;
  for (const auto& object : model.Objects())
    for (const auto& face : object->faces) {
      if (face->edgeOn) continue;
      const std::vector<GeoPoint3>& v = face->vertices;
      for (size_t k = 0; k < v.size(); ++k) {
        const GeoPoint3& a = v[k];
        const GeoPoint3& b = v[(k + 1) % v.size()];
        if (GeoPointsEqual2({a.x, a.z}, {b.x, b.z})) continue;
        auto s = Line(a.x, a.z, b.x, b.z, 0, face.get());
        s->edge = {a, b};
        s->visible = face->edgeVisible[(k + 1) % v.size()] != 0;
        TevInsertSectionSegment(reference, std::move(s));
      }
    }
  TevSectionLines lines;
  TevProjectSectionFaces(lines, model, 5);
  ASSERT_EQ(lines.segments.size(), reference.segments.size());
  size_t hidden = 0;
  for (size_t i = 0; i < lines.segments.size(); ++i) {
    const TevSectionSegment& got = *lines.segments[i];
    const TevSectionSegment& want = *reference.segments[i];
    EXPECT_TRUE(SectionLineSame(got, want)) << i;
    EXPECT_EQ(got.visible, want.visible) << i;
    EXPECT_EQ(got.replaced, want.replaced) << i;
    hidden += !got.visible;
  }
  EXPECT_GT(hidden, 0u) << "the fronts' seams between the joined boxes";
}

// A panel at depth 2 covering x 1..3, z 0..2, and lines at other depths.
class SectionHidingTest : public testing::Test {
 protected:
  void SetUp() override {
    model_.BeginObject();
    panel_ = Panel(model_, 1, 3, 0, 2, 2);
  }
  void Run() {
    TevProjectSectionFaces(lines_, model_, 5);
    ASSERT_TRUE(TevSplitSectionCrossings(lines_));
    ASSERT_TRUE(TevHideSectionSegments(lines_, model_));
  }
  TEV_FACE_MODEL model_;
  TevFaceModelFace* panel_ = nullptr;
  TevSectionLines lines_;
};

TEST_F(SectionHidingTest, ALineBehindAFaceKeepsOnlyItsPartsOutside) {
  TevInsertSectionSegment(lines_, Line(0, 1, 4, 1, 5));
  Run();
  // The panel's four sides and the two outer pieces of the line.
  EXPECT_EQ(lines_.segments.size(), 6u);
  EXPECT_TRUE(HasPiece(lines_, 0, 1, 1, 1));
  EXPECT_TRUE(HasPiece(lines_, 3, 1, 4, 1));
  EXPECT_FALSE(HasPiece(lines_, 1, 1, 3, 1));
  EXPECT_TRUE(HasPiece(lines_, 1, 0, 3, 0));
}

TEST_F(SectionHidingTest, ALineInFrontStaysWholeAndSplitsThePanelsOutlineInstead) {
  TevInsertSectionSegment(lines_, Line(0, 1, 4, 1, 0.5));
  Run();
  EXPECT_TRUE(HasPiece(lines_, 0, 1, 4, 1));
  EXPECT_TRUE(HasPiece(lines_, 1, 0, 1, 1));
  EXPECT_TRUE(HasPiece(lines_, 1, 1, 1, 2));
  EXPECT_EQ(lines_.segments.size(), 7u);
}

TEST_F(SectionHidingTest, AHoleLetsALineBehindShowAndInvisibleLinesGo) {
  auto hole = TevFaceModelNewPolyline(0);
  hole->points = {{1.5, 2, 0.5}, {2.5, 2, 0.5}, {2.5, 2, 1.5}, {1.5, 2, 1.5}};
  TevFaceAddHole(std::move(hole), *panel_, nullptr);
  TevInsertSectionSegment(lines_, Line(0, 1, 4, 1, 5));
  auto hidden = Line(0, 3, 4, 3, 0);
  hidden->visible = false;
  TevInsertSectionSegment(lines_, std::move(hidden));
  Run();
  EXPECT_TRUE(HasPiece(lines_, 0, 1, 1, 1));
  EXPECT_TRUE(HasPiece(lines_, 1.5, 1, 2.5, 1)) << "seen through the hole";
  EXPECT_FALSE(HasPiece(lines_, 1, 1, 1.5, 1));
  EXPECT_FALSE(HasPiece(lines_, 0, 3, 4, 3));
  // A face seen edge-on hides nothing.
  TevSectionLines again;
  panel_->edgeOn = true;
  TevInsertSectionSegment(again, Line(0, 1, 4, 1, 5));
  ASSERT_TRUE(TevHideSectionSegments(again, model_));
  EXPECT_EQ(again.segments.size(), 1u);
}

// Hiding as one plain scan over every face of every object: a line goes
// when it is invisible, or when a face of an object whose box holds its
// midpoint hides that point. What any index of the objects in its place
// must reproduce line for line.
void PlainHiding(TevSectionLines& lines, const TEV_FACE_MODEL& model) {
  std::vector<std::unique_ptr<TevSectionSegment>> kept;
  for (auto& s : lines.segments) {
    GeoPoint2 m{(s->x1 + s->x2) / 2, (s->z1 + s->z2) / 2};
    double depth = TevSectionSegmentDepth(*s, m);
    bool hidden = !s->visible;
    for (const auto& object : model.Objects()) {
      const GeoBox& b = object->box;
      if (hidden || !(b.x1 <= m.x && m.x <= b.x2 && b.y1 <= m.y && m.y <= b.y2)) continue;
      for (const auto& face : object->faces) hidden = hidden || TevSectionFaceHides(*face, m, depth);
    }
    if (!hidden) kept.push_back(std::move(s));
  }
  lines.segments = std::move(kept);
}

TEST(SectionHidingScanTest, TheSameLinesAsTestingEveryFace) {
  // Rows of boxes of many sizes behind each other, a slab across them all,
  // a face sloping back through them and a panel with a window; the
  // objects' boxes span from a post to the whole picture.
  for (int size : {8, 60, 240}) {
    SCOPED_TRACE(size);
    Draw next{8500u + static_cast<uint32_t>(size)};
    TEV_FACE_MODEL model;
    for (int k = 0; k < size; ++k) {
      model.BeginObject();
      double x = next(300) / 10.0, w = 0.2 + next(40) / 10.0, y = 1 + next(8), d = 0.2 + next(20) / 10.0;
      double z = next(100) / 10.0, h = 0.2 + next(30) / 10.0;
      model.AddPrism(z, h, {{x, y}, {x + w, y}, {x + w, y + d}, {x, y + d}});
    }
    model.BeginObject();
    model.AddPrism(4, 0.3, {{0, 0.5}, {34, 0.5}, {34, 10}, {0, 10}});
    model.BeginObject();
    auto slope = TevFaceModelNewFace(0);
    for (GeoPoint3 v : {GeoPoint3{2, 2, 0}, GeoPoint3{20, 2, 0}, GeoPoint3{20, 9, 8}, GeoPoint3{2, 9, 8}})
      TevFaceAddVertex(v, *slope);
    model.AddFace(std::move(slope), false);
    model.BeginObject();
    TevFaceModelFace* panel = Panel(model, 5, 15, 0, 6, 1.5);
    auto hole = TevFaceModelNewPolyline(0);
    hole->points = {{8, 1.5, 1}, {11, 1.5, 1}, {11, 1.5, 3}, {8, 1.5, 3}};
    TevFaceAddHole(std::move(hole), *panel, nullptr);
    for (const auto& object : model.Objects())
      for (const auto& face : object->faces) {
        ASSERT_TRUE(TevFaceModelSetPlane(*face));
        face->edgeOn = std::fabs(face->plane.b) <= GEO_EPS;
      }
    TevSectionLines lines;
    TevProjectSectionFaces(lines, model, 5);
    ASSERT_TRUE(TevSplitSectionCrossings(lines));
    TevSectionLines reference;
    for (const auto& s : lines.segments) reference.segments.push_back(std::make_unique<TevSectionSegment>(*s));
    PlainHiding(reference, model);
    EXPECT_LT(reference.segments.size(), lines.segments.size()) << "lines behind faces";
    ASSERT_TRUE(TevHideSectionSegments(lines, model));
    ASSERT_EQ(lines.segments.size(), reference.segments.size());
    for (size_t i = 0; i < reference.segments.size(); ++i)
      EXPECT_TRUE(SectionLineSame(*lines.segments[i], *reference.segments[i])) << i;
  }
}

TEST(SectionCutAreaTest, LinesAlongOrInsideACutAreaAreNotDrawn) {
  const std::vector<TevFaceModelCutPolygon> cuts = {{{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, TEV_SECTION_CLASS_WALL}};
  TevSectionLines lines;
  TevAddCutOutlineSegments(lines, cuts, 1);
  TevInsertSectionSegment(lines, Line(1, 0, 3, 0, 2));   // along the bottom edge
  TevInsertSectionSegment(lines, Line(1, 1, 3, 2, 2));   // inside
  TevInsertSectionSegment(lines, Line(5, 0, 6, 0, 2));   // outside on the edge's line
  TevInsertSectionSegment(lines, Line(4, 1, 6, 1, 2));   // from the edge outwards
  ASSERT_TRUE(TevHideInsideCutAreas(lines, cuts));
  std::vector<Piece> p = Pieces(lines);
  ASSERT_EQ(p.size(), 8u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p[i].visible) << "outline " << i;
  EXPECT_FALSE(p[4].visible);
  EXPECT_FALSE(p[5].visible);
  EXPECT_TRUE(p[6].visible);
  EXPECT_TRUE(p[7].visible);
}

TEST(SectionProfileCrossingTest, CrossingsOfASteppedLineInOrderAlongTheSegment) {
  TevSectionProfile profile = TevMakeSectionProfile({{-1e50, 1}, {2, 1}, {2, 3}, {1e50, 3}});
  // From (0, 0) to (4, 4) at height 1: meets the first cut at (1, 1), the
  // step at (2, 2) and the second cut at (3, 3).
  std::vector<GeoPoint3> points = TevProfileCrossings(profile, {{4, 4, 1}, {0, 0, 1}});
  ASSERT_EQ(points.size(), 3u);
  EXPECT_NEAR(points[0].x, 3, 1e-12);
  EXPECT_NEAR(points[1].x, 2, 1e-12);
  EXPECT_NEAR(points[2].x, 1, 1e-12);
  for (const GeoPoint3& p : points) EXPECT_NEAR(p.x, p.y, 1e-12);
  // Along a line that never reaches the second cut's extent.
  EXPECT_TRUE(TevProfileCrossings(profile, {{0, 5, 0}, {1.5, 5, 0}}).empty());
}

}  // namespace
}  // namespace section_lines_test
