// The plan geometry of continuous foundations: the stem and projection
// pieces, the mitres at nodes, the step lines, the cuts by tie beams, the
// orientation to the drawing direction, the faces for sections, and the
// regeneration around an edit agreeing with a whole one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/segment_record.h"
#include "model/edit_transaction.h"
#include "model/entity_points.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "output/face_model.h"
#include "structure/foundation_entity.h"
#include "tests/structure/beam_fixture.h"
#include "tests/support/drawing_bytes.h"

namespace {

// A copy of one segment record. The record's colour carries the side number: for a foundation
// drawn along x, 0 is the start cap, 1 the lower side, 2 the end cap and 3 the upper side.
struct Piece {
  GeoPoint2 a, b;
  int side;
};

// The items are cast without a check, so the list must hold segment records and nothing else. The
// result is a copy and keeps its values when the entity's pieces are rebuilt later.
std::vector<Piece> PiecesOf(const TevList* list) {
  std::vector<Piece> pieces;
  for (TevListNode* n = list->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    pieces.push_back({{e->x1, e->y1}, {e->x2, e->y2}, e->colour});
  }
  return pieces;
}

bool Near(const GeoPoint2& p, const GeoPoint2& q) { return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9; }

std::string Text(const GeoPoint2& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Besides failure messages the text serves as a snapshot to compare; std::to_string's six decimals
// then set the precision, and the list order counts.
std::string Text(const std::vector<Piece>& pieces) {
  std::string text;
  for (const Piece& p : pieces) text += std::to_string(p.side) + ":" + Text(p.a) + "-" + Text(p.b) + " ";
  return text;
}

// The pieces of the side, in list order.
std::vector<Piece> OfSide(const TevList* list, int side) {
  std::vector<Piece> out;
  for (const Piece& p : PiecesOf(list))
    if (p.side == side) out.push_back(p);
  return out;
}

// Whether the list holds a piece of the side from a to b, either way round.
bool Holds(const TevList* list, int side, const GeoPoint2& a, const GeoPoint2& b) {
  // Both ends must match, so a longer piece that merely covers a to b does not count. The exact
  // ends are what prove a cut or a mitre.
  for (const Piece& p : OfSide(list, side))
    if ((Near(p.a, a) && Near(p.b, b)) || (Near(p.a, b) && Near(p.b, a))) return true;
  return false;
}

// Builds unjoined members into the fixture's drawing_, regenerates the story and compares the
// result relative to shift_. Building and expecting both read shift_ at the moment of the call, so
// NextCase belongs before the first member of a case, not between building and checking.
class FoundationGeometryTest : public BeamFixture {
 protected:
  // Each case of a table is built shift_ away from the others; points
  // given and expected are taken relative to it.
  GeoPoint2 shift_{0, 0};
  GeoPoint2 S(const GeoPoint2& p) const { return {p.x + shift_.x, p.y + shift_.y}; }
  // Members of earlier cases stay in the drawing, so the cases must not share a node or touch. The
  // members are about 5 long, and case 1 already sits at y = 100.
  void NextCase(int k) { shift_ = {0, 100.0 * k}; }

  void ExpectPoint(const GeoPoint2& got, const GeoPoint2& want, const std::string& what) const {
    EXPECT_NEAR(got.x, S(want).x, 1e-9) << what;
    EXPECT_NEAR(got.y, S(want).y, 1e-9) << what;
  }
  // Direction counts here, unlike in Holds: p1 is the end at point 0 and p2 the end at point 1,
  // although the upper piece in the outline runs the other way.
  void ExpectSegment(const GeoSegment2& got, const GeoPoint2& p1, const GeoPoint2& p2, const std::string& what) const {
    ExpectPoint(got.p1, p1, what + " start");
    ExpectPoint(got.p2, p2, what + " end");
  }
  bool HoldsAt(const TevList* list, int side, const GeoPoint2& a, const GeoPoint2& b) const {
    return Holds(list, side, S(a), S(b));
  }

  // A 0.6 stem centred on its axis with 0.4 projections each side, on its
  // nodes (point i is its node plus the end offset); not joined.
  TEV_FOUNDATION_ENTITY* Foundation(GeoPoint2 p0, GeoPoint2 p1, double upper = 0.4, double under = 0.4,
                                    GeoPoint2 offset0 = {0, 0}) {
    auto* f = new TEV_FOUNDATION_ENTITY(&drawing_, TEV_TYPE_FOUNDATION);
    p0 = S(p0), p1 = S(p1);
    // With p0 at (0, 0) and offset0 (0.2, 0) point 0 lands at x = 0.2 and deltaX[0] stores the
    // same 0.2, so point minus offset gives back the node at 0. The two must agree.
    f->SetPointXY(0, p0.x + offset0.x, p0.y + offset0.y);
    f->SetPointXY(1, p1.x, p1.y);
    f->deltaX[0] = offset0.x, f->deltaY[0] = offset0.y;
    f->thickness = 0.6, f->delta = 0.3;
    f->upperThickness = upper, f->underThickness = under;
    f->upperH1 = f->upperH2 = f->underH1 = f->underH2 = 0.3;
    f->height = 1.0;
    f->NormalizeDirection();
    f->AssignHandle();
    EXPECT_EQ(f->AddToDrawing(&drawing_), f);
    // These are the pieces of a foundation standing alone. Mitres and removed caps appear once the
    // story is regenerated or JoinAtNode is called.
    f->RebuildOutline();
    return f;
  }

  // No outline is built here, unlike in Foundation, so a test regenerates before it reads the tie
  // beam's pieces. The 0.25 width gives a band of 0.125 to each side of the axis.
  TEV_BEAM_ENTITY* TieBeam(GeoPoint2 p0, GeoPoint2 p1) {
    auto* tie = new TEV_BEAM_ENTITY(&drawing_, TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
    p0 = S(p0), p1 = S(p1);
    tie->SetPointXY(0, p0.x, p0.y);
    tie->SetPointXY(1, p1.x, p1.y);
    tie->thickness = 0.25, tie->delta = 0.125;
    tie->NormalizeDirection();
    tie->AssignHandle();
    EXPECT_EQ(tie->AddToDrawing(&drawing_), tie);
    return tie;
  }

  void Regenerate() { TevRegenerateStory(drawing_); }
};

// -- a free foundation

TEST_F(FoundationGeometryTest, AFreeFoundationHasFourStemPiecesAndACapAndSideForEachProjection) {
  // The expected pieces are in list order, since they are compared index by index. They run
  // counter-clockwise round their projection, and the edge shared with the stem is left out, as
  // the stem's outline already has it.
  struct Case {
    const char* name;
    double upper, under;
    // The projection pieces: upper caps and side, then lower.
    std::vector<Piece> projections;
    GeoSegment2 outerUpper, outerLower;
  } cases[] = {
      {"both projections",
       0.4,
       0.4,
       {{{0, 0.7}, {0, 0.3}, 0},
        {{5, 0.3}, {5, 0.7}, 2},
        {{5, 0.7}, {0, 0.7}, 3},
        {{0, -0.3}, {0, -0.7}, 0},
        {{0, -0.7}, {5, -0.7}, 1},
        {{5, -0.7}, {5, -0.3}, 2}},
       {{0, 0.7}, {5, 0.7}},
       {{0, -0.7}, {5, -0.7}}},
      {"no upper projection: the outer upper edge is the stem's",
       0,
       0.4,
       {{{0, -0.3}, {0, -0.7}, 0}, {{0, -0.7}, {5, -0.7}, 1}, {{5, -0.7}, {5, -0.3}, 2}},
       {{0, 0.3}, {5, 0.3}},
       {{0, -0.7}, {5, -0.7}}},
      {"no lower projection",
       0.4,
       0,
       {{{0, 0.7}, {0, 0.3}, 0}, {{5, 0.3}, {5, 0.7}, 2}, {{5, 0.7}, {0, 0.7}, 3}},
       {{0, 0.7}, {5, 0.7}},
       {{0, -0.3}, {5, -0.3}}},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase(k++);
    TEV_FOUNDATION_ENTITY* f = Foundation({0, 0}, {5, 0}, c.upper, c.under);
    // Sloped tops at a free end make no step line.
    f->upperH1 = 0.3, f->upperH2 = 0.5, f->underH1 = 0.2, f->underH2 = 0.6;
    Regenerate();
    const std::vector<Piece> stem = {{{0, 0.3}, {0, -0.3}, 0},
                                     {{0, -0.3}, {5, -0.3}, 1},
                                     {{5, -0.3}, {5, 0.3}, 2},
                                     {{5, 0.3}, {0, 0.3}, 3}};
    std::vector<Piece> gotStem = PiecesOf(f->outline), gotProjections = PiecesOf(f->projections);
    ASSERT_EQ(gotStem.size(), stem.size()) << Text(gotStem);
    for (size_t k = 0; k < stem.size(); ++k) {
      EXPECT_EQ(gotStem[k].side, stem[k].side);
      ExpectPoint(gotStem[k].a, stem[k].a, "stem " + std::to_string(k));
      ExpectPoint(gotStem[k].b, stem[k].b, "stem " + std::to_string(k));
    }
    ASSERT_EQ(gotProjections.size(), c.projections.size()) << Text(gotProjections);
    for (size_t k = 0; k < c.projections.size(); ++k) {
      EXPECT_EQ(gotProjections[k].side, c.projections[k].side) << k;
      ExpectPoint(gotProjections[k].a, c.projections[k].a, "projection " + std::to_string(k));
      ExpectPoint(gotProjections[k].b, c.projections[k].b, "projection " + std::to_string(k));
    }
    ExpectSegment(f->stemUpper, {0, 0.3}, {5, 0.3}, "stem upper");
    ExpectSegment(f->stemLower, {0, -0.3}, {5, -0.3}, "stem lower");
    // With a projection width of 0 the outer edge still exists and falls on the stem's face, at
    // 0.3 instead of 0.3 + 0.4 = 0.7.
    ExpectSegment(f->outerUpper, c.outerUpper.p1, c.outerUpper.p2, "outer upper");
    ExpectSegment(f->outerLower, c.outerLower.p1, c.outerLower.p2, "outer lower");
    // Points 0 to 2 belong to the start and 3 to 5 to the end, each time in the order upper,
    // lower, axis.
    ExpectPoint(f->GetOutlinePoint(0), {0, 0.3}, "outline point 0");
    ExpectPoint(f->GetOutlinePoint(4), {5, -0.3}, "outline point 4");
    ExpectPoint(f->GetOutlinePoint(5), {5, 0}, "outline point 5");
    GeoPoint2 corner{-1, -1};
    EXPECT_EQ(f->GetProjectionCorner(3, &corner), c.upper > 0);
    if (c.upper > 0) ExpectPoint(corner, {5, 0.7}, "upper outer corner at the end");
    EXPECT_FALSE(f->GetProjectionCorner(2, &corner)) << "the axis has no projection corner";
  }
}

// Foundation has already built the pieces once, so a bare BuildOutline doubles them: 4 + 4 stem
// pieces and 6 + 6 projection pieces. A fresh set needs RebuildOutline, which brings the counts
// back to 4 and 6.
TEST_F(FoundationGeometryTest, BuildOutlineAddsToThePiecesWhileRebuildOutlineStartsAfresh) {
  TEV_FOUNDATION_ENTITY* f = Foundation({0, 0}, {5, 0});
  f->BuildOutline();
  EXPECT_EQ(PiecesOf(f->outline).size(), 8u);
  EXPECT_EQ(PiecesOf(f->projections).size(), 12u);
  f->RebuildOutline();
  EXPECT_EQ(PiecesOf(f->outline).size(), 4u);
  EXPECT_EQ(PiecesOf(f->projections).size(), 6u);
}

// -- joins

// Two foundations from one node, along x and along y: the inner corner of
// the stems at (0.3, 0.3), the outer at (-0.3, -0.3), the projections'
// outer sides at (0.7, 0.7) and (-0.7, -0.7).
TEST_F(FoundationGeometryTest, ARightAngleJoinMitresStemsAndProjectionsAndStepsSlopedTops) {
  struct Case {
    const char* name;
    double upperH1, upperH2;
    bool steps;
  } cases[] = {
      {"level tops", 0.3, 0.3, false},
      {"sloped upper tops", 0.3, 0.5, true},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase(k++);
    TEV_FOUNDATION_ENTITY* alongX = Foundation({0, 0}, {5, 0});
    TEV_FOUNDATION_ENTITY* alongY = Foundation({0, 0}, {0, 5});
    for (TEV_FOUNDATION_ENTITY* f : {alongX, alongY}) f->upperH1 = c.upperH1, f->upperH2 = c.upperH2;
    Regenerate();
    // A corner is where two face lines cross: y = 0.3 of this stem meets x = 0.3 of the other at
    // (0.3, 0.3). The upper face so starts 0.3 after the node, while the lower one is lengthened
    // 0.3 beyond it.
    ExpectSegment(alongX->stemUpper, {0.3, 0.3}, {5, 0.3}, "x stem upper");
    ExpectSegment(alongX->stemLower, {-0.3, -0.3}, {5, -0.3}, "x stem lower");
    ExpectSegment(alongX->outerUpper, {0.7, 0.7}, {5, 0.7}, "x outer upper");
    ExpectSegment(alongX->outerLower, {-0.7, -0.7}, {5, -0.7}, "x outer lower");
    // Upper means left of the direction from point 0 to point 1. For the foundation along y that
    // is the negative x side, so its upper faces pair with the lower faces of the one along x.
    ExpectSegment(alongY->stemUpper, {-0.3, -0.3}, {-0.3, 5}, "y stem upper");
    ExpectSegment(alongY->stemLower, {0.3, 0.3}, {0.3, 5}, "y stem lower");
    ExpectSegment(alongY->outerUpper, {-0.7, -0.7}, {-0.7, 5}, "y outer upper");
    ExpectSegment(alongY->outerLower, {0.7, 0.7}, {0.7, 5}, "y outer lower");
    ExpectPoint(alongX->GetOutlinePoint(0), {0.3, 0.3}, "x joined upper start");
    ExpectPoint(alongX->GetOutlinePoint(1), {-0.3, -0.3}, "x joined lower start");
    GeoPoint2 outer;
    ASSERT_TRUE(alongX->GetProjectionCorner(0, &outer));
    ExpectPoint(outer, {0.7, 0.7}, "x joined outer upper start");
    for (TEV_FOUNDATION_ENTITY* f : {alongX, alongY}) {
      EXPECT_TRUE(OfSide(f->outline, 0).empty()) << "the stem cap at the node goes";
      // The projection caps at the node went; what is left at the start
      // are the step lines.
      std::vector<Piece> steps = OfSide(f->projections, 0);
      // The two pieces are the end caps of the upper and the lower projection; a step line at the
      // free end would be a third.
      EXPECT_EQ(OfSide(f->projections, 2).size(), 2u) << "the free end keeps its caps, and no step there";
      ASSERT_EQ(steps.size(), c.steps ? 1u : 0u) << Text(PiecesOf(f->projections));
    }
    if (c.steps) {
      // A step line runs along the mitre from the stem corner to the outer corner. The upper
      // projection of the foundation along y lies on the outside of the bend, so its line goes to
      // (-0.7, -0.7).
      EXPECT_TRUE(HoldsAt(alongX->projections, 0, {0.3, 0.3}, {0.7, 0.7})) << Text(PiecesOf(alongX->projections));
      EXPECT_TRUE(HoldsAt(alongY->projections, 0, {-0.3, -0.3}, {-0.7, -0.7})) << Text(PiecesOf(alongY->projections));
    }
  }
}

// The shared node is the end of left and the start of right. The tops are sloped, yet the lists
// must hold nothing at that end, which rules out a step line in a straight run as well as a
// leftover cap.
TEST_F(FoundationGeometryTest, CollinearFoundationsLoseTheirCapsAtTheNodeAndReadAsOneStrip) {
  TEV_FOUNDATION_ENTITY* left = Foundation({0, 0}, {5, 0});
  TEV_FOUNDATION_ENTITY* right = Foundation({5, 0}, {10, 0});
  for (TEV_FOUNDATION_ENTITY* f : {left, right}) f->upperH1 = 0.3, f->upperH2 = 0.5;
  Regenerate();
  struct Case {
    TEV_FOUNDATION_ENTITY* f;
    int capGone, capKept;
  } cases[] = {{left, 2, 0}, {right, 0, 2}};
  for (const Case& c : cases) {
    for (const TevList* list : {c.f->outline, c.f->projections}) {
      EXPECT_TRUE(OfSide(list, c.capGone).empty()) << Text(PiecesOf(list));
      EXPECT_FALSE(OfSide(list, c.capKept).empty());
    }
  }
  ExpectSegment(left->stemUpper, {0, 0.3}, {5, 0.3}, "left stem upper");
  ExpectSegment(right->outerLower, {5, -0.7}, {10, -0.7}, "right outer lower");
}

// The upper side of the foundation along x has no projection: its join on
// that side meets a face line but finds no piece, so nothing moves and no
// cap goes; the join on the lower side mitres and takes the caps.
TEST_F(FoundationGeometryTest, AJoinOnASideWithoutProjectionMovesNothingAndKeepsTheCaps) {
  TEV_FOUNDATION_ENTITY* alongX = Foundation({0, 0}, {5, 0}, 0, 0.4);
  TEV_FOUNDATION_ENTITY* alongY = Foundation({0, 0}, {0, 5});
  TEV_NODE* node = alongX->GetNode(0);
  ASSERT_NE(node, nullptr);
  std::string before = Text(PiecesOf(alongX->projections));
  // The call names this foundation's side, the other's side, the node and the layer of faces, here
  // the outer ones. Left of the one along x pairs with right of the one along y, the two sides of
  // the inner corner.
  alongX->JoinAtNode(alongY, TEV_SIDE_LEFT, TEV_SIDE_RIGHT, node, TEV_OUTLINE_SECOND);
  EXPECT_EQ(Text(PiecesOf(alongX->projections)), before);
  ExpectSegment(alongX->outerUpper, {0, 0.3}, {5, 0.3}, "outer upper");
  // The outer lower face y = -0.7 meets the other's outer upper face x = -0.7, so the start moves
  // from (0, -0.7) to (-0.7, -0.7). The lower projection had the only start cap, which leaves side
  // 0 empty.
  alongX->JoinAtNode(alongY, TEV_SIDE_RIGHT, TEV_SIDE_LEFT, node, TEV_OUTLINE_SECOND);
  EXPECT_TRUE(OfSide(alongX->projections, 0).empty()) << Text(PiecesOf(alongX->projections));
  ExpectSegment(alongX->outerLower, {-0.7, -0.7}, {5, -0.7}, "outer lower");

  Regenerate();
  ExpectSegment(alongX->stemUpper, {0.3, 0.3}, {5, 0.3}, "stem upper, mitred");
  ExpectSegment(alongX->outerUpper, {0, 0.3}, {5, 0.3}, "outer upper, not moved");
  // With no projection above the stem along x, the outer face x = 0.7 runs on to that stem's face
  // at y = 0.3; a 0.4 projection would have stopped it at y = 0.7.
  ExpectSegment(alongY->outerLower, {0.7, 0.3}, {0.7, 5}, "the other's outer lower, to the stem's side");
  EXPECT_TRUE(OfSide(alongX->projections, 0).empty());
  EXPECT_TRUE(OfSide(alongX->projections, 3).empty());
}

// Point 0 lies off the node; the end of a face that moves is the one nearer
// the axis point. With point 0 behind the node (the foundation passing over
// it) the node alone would pick the far end.
TEST_F(FoundationGeometryTest, TheJoinFindsTheEndToMoveFromTheOffsetAxisPoint) {
  // In the second case point 0 is at x = -3, point 1 at x = 1 and the node at 0. The start is 3
  // from the node and the end 1, so measuring from the node would move the end; measuring from
  // point 0 finds the start.
  struct Case {
    const char* name;
    double deltaX0;
    double farEnd;
  } cases[] = {
      {"DELTAX0 0.2", 0.2, 5},
      {"point 0 behind the node", -3, 1},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextCase(k++);
    TEV_FOUNDATION_ENTITY* alongX = Foundation({0, 0}, {c.farEnd, 0}, 0.4, 0.4, {c.deltaX0, 0});
    TEV_FOUNDATION_ENTITY* alongY = Foundation({0, 0}, {0, 5});
    ASSERT_EQ(alongX->GetNode(0), alongY->GetNode(0));
    std::vector<GeoPoint2> points = TevGetEntityPoints(*alongX);
    ASSERT_EQ(points.size(), 2u);
    ExpectPoint(points[0], {c.deltaX0, 0}, "plan point 0: node plus offset");
    ExpectPoint(points[1], {c.farEnd, 0}, "plan point 1");
    Regenerate();
    // The crossing face lines alone set the mitre, so the start comes to x = 0.3 above and -0.3
    // below whatever the offset. From point 0 at 0.2 the upper face shrinks and the lower one
    // grows.
    ExpectSegment(alongX->stemUpper, {0.3, 0.3}, {c.farEnd, 0.3}, "stem upper");
    ExpectSegment(alongX->stemLower, {-0.3, -0.3}, {c.farEnd, -0.3}, "stem lower");
    ExpectSegment(alongX->outerUpper, {0.7, 0.7}, {c.farEnd, 0.7}, "outer upper");
    ExpectSegment(alongX->outerLower, {-0.7, -0.7}, {c.farEnd, -0.7}, "outer lower");
    EXPECT_TRUE(HoldsAt(alongX->outline, TEV_SIDE_LEFT, {0.3, 0.3}, {c.farEnd, 0.3})) << Text(PiecesOf(alongX->outline));
  }
}

// Two foundations in line at a node with a tie beam coming from below: the
// tie beam stops at the stems, and the foundations' lower pieces open
// under its band.
TEST_F(FoundationGeometryTest, ATieBeamEndingAtTheNodeStopsAtTheStemAndOpensThePiecesUnderIt) {
  TEV_FOUNDATION_ENTITY* left = Foundation({-5, 0}, {0, 0});
  TEV_FOUNDATION_ENTITY* right = Foundation({0, 0}, {5, 0});
  TEV_BEAM_ENTITY* tie = TieBeam({0, -5}, {0, 0});
  ASSERT_EQ(tie->GetNode(1), left->GetNode(1));
  Regenerate();
  // No case shift is in force here, so the pieces can be compared with plain coordinates. The tie
  // beam comes up from y = -5 and must not pass the stem's lower face at y = -0.3.
  for (const Piece& p : PiecesOf(tie->outline)) {
    EXPECT_LE(p.a.y, -0.3 + 1e-9) << Text(PiecesOf(tie->outline));
    EXPECT_LE(p.b.y, -0.3 + 1e-9) << Text(PiecesOf(tie->outline));
  }
  // The loop above would pass on an empty outline, so a tie beam cut away entirely is caught here.
  EXPECT_FALSE(PiecesOf(tie->outline).empty());
  for (TEV_FOUNDATION_ENTITY* f : {left, right})
    for (const TevList* list : {f->outline, f->projections})
      for (const Piece& p : PiecesOf(list)) {
        // No piece below the axis reaches into the band |x| < 0.125.
        if (p.a.y > -1e-9 && p.b.y > -1e-9) continue;
        // An overlap test on x that lets a piece touch the band's edge: one from -5 to -0.125
        // passes, one running on to 0 fails. A cap left at the node has low = high = 0 and fails
        // as well.
        double low = std::min(p.a.x, p.b.x), high = std::max(p.a.x, p.b.x);
        EXPECT_FALSE(low < 0.125 - 1e-9 && high > -0.125 + 1e-9) << Text(PiecesOf(list));
      }
  EXPECT_TRUE(HoldsAt(left->outline, TEV_SIDE_RIGHT, {-5, -0.3}, {-0.125, -0.3})) << Text(PiecesOf(left->outline));
  EXPECT_TRUE(HoldsAt(right->projections, TEV_SIDE_RIGHT, {0.125, -0.7}, {5, -0.7}))
      << Text(PiecesOf(right->projections));
  EXPECT_TRUE(HoldsAt(left->outline, TEV_SIDE_LEFT, {0, 0.3}, {-5, 0.3})) << "the upper side stays whole";
}

// A file or the eccentricity mode can give a foundation of no length.
TEST_F(FoundationGeometryTest, AFoundationOfNoLengthGivesFiniteGeometryAndJoinsNothing) {
  TEV_FOUNDATION_ENTITY* other = Foundation({0, 0}, {5, 0});
  auto* f = new TEV_FOUNDATION_ENTITY(&drawing_, TEV_TYPE_FOUNDATION);
  f->SetPointXY(0, 0, 0);
  f->SetPointXY(1, 0, 0);
  f->upperH1 = 0.3, f->upperH2 = 0.5, f->underH1 = 0.1, f->underH2 = 0.4, f->height = 1;
  f->NormalizeDirection();
  f->AssignHandle();
  f->AddToDrawing(&drawing_);
  Regenerate();
  GeoLine2 line;
  EXPECT_FALSE(f->GetFaceLine(TEV_SIDE_LEFT, TEV_OUTLINE_BODY, &line));
  EXPECT_FALSE(f->GetLine(&line));
  // Dividing by the zero length would give NaN or infinity, and a join could carry such a value
  // into the neighbour at the same node, so both foundations are checked.
  for (TEV_FOUNDATION_ENTITY* e : {f, other}) {
    for (const TevList* list : {e->outline, e->projections})
      for (const Piece& p : PiecesOf(list))
        EXPECT_TRUE(std::isfinite(p.a.x) && std::isfinite(p.a.y) && std::isfinite(p.b.x) && std::isfinite(p.b.y));
    for (int k = 0; k < 6; ++k) {
      GeoPoint2 p = e->GetOutlinePoint(k);
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << k;
    }
  }
  ExpectSegment(other->stemUpper, {0, 0.3}, {5, 0.3}, "the other foundation keeps its end");
  TEV_FACE_MODEL model;
  f->BuildMesh(model);
  ASSERT_EQ(model.Objects().size(), 1u);
  for (const auto& face : model.Objects()[0]->faces)
    for (const GeoPoint3& v : face->vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

// -- the drawing direction

TEST_F(FoundationGeometryTest, DrawnRightToLeftTheProjectionsAndOffsetTurnToTheStoredSides) {
  // Turned is expected for a foundation drawn from right to left or straight down. At 270.0000272
  // degrees a length of 4 puts point 1 about 0.0000019 to the right of point 0, which already
  // counts as left to right.
  struct Case {
    double angle;
    bool turned;
  } cases[] = {{0, false}, {90, false}, {180, true}, {270, true}, {270.0000272, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    TEV_FOUNDATION_ENTITY f(&drawing_, TEV_TYPE_FOUNDATION);
    double a = c.angle * std::numbers::pi / 180;
    f.SetPointXY(0, 1, 1);
    f.SetPointXY(1, 1 + 4 * std::cos(a), 1 + 4 * std::sin(a));
    f.thickness = 0.6;
    f.drawnDelta = 0.1, f.drawnUpperThickness = 0.5, f.drawnUnderThickness = 0.2;
    f.upperH1 = 0.3, f.upperH2 = 0.4;
    f.OrientToDrawingDirection();
    EXPECT_DOUBLE_EQ(f.upperThickness, c.turned ? 0.2 : 0.5);
    EXPECT_DOUBLE_EQ(f.underThickness, c.turned ? 0.5 : 0.2);
    // Turning measures the offset from the opposite stem face: 0.6 - 0.1 = 0.5.
    EXPECT_DOUBLE_EQ(f.delta, c.turned ? 0.5 : 0.1);
    EXPECT_EQ(f.upperH1, 0.3) << "the heights stay";
    EXPECT_EQ(f.upperH2, 0.4);
  }
}

// -- faces for sections

TEST_F(FoundationGeometryTest, SectionFacesRiseFromTheBottomToTheTopAtTheElevation) {
  struct Case {
    const char* name;
    double upper;
    bool switchOn;
    int typeCode;
    // The first side quad's heights over the base level of the model.
    double sideLow, sideHigh;
    size_t faces;
  } cases[] = {
      {"both projections", 0.4, true, TEV_TYPE_FOUNDATION, 0.5, 1.0, 10},
      {"no upper projection: the stem side from the bottom", 0, true, TEV_TYPE_FOUNDATION, 0, 1.0, 8},
      {"foundations switched off", 0.4, false, TEV_TYPE_FOUNDATION, 0, 0, 0},
      {"a raft slab edge", 0.4, true, TEV_TYPE_RAFT_EDGE, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The foundation is never added to the drawing, so no join comes in and its outline is built
    // directly before the mesh.
    TEV_FOUNDATION_ENTITY f(&drawing_, c.typeCode);
    f.SetPointXY(0, 0, 0);
    f.SetPointXY(1, 5, 0);
    f.NormalizeDirection();
    f.thickness = 0.6, f.delta = 0.3, f.upperThickness = c.upper, f.underThickness = 0.4;
    f.upperH1 = 0.3, f.upperH2 = 0.5, f.underH1 = 0.2, f.underH2 = 0.4, f.height = 1, f.elevation = -0.5;
    f.RebuildOutline();
    TEV_FACE_MODEL model;
    model.baseElevation = 10;
    model.switches.foundations = c.switchOn;
    f.BuildMesh(model);
    if (c.faces == 0) {
      EXPECT_TRUE(model.Objects().empty());
      continue;
    }
    ASSERT_EQ(model.Objects().size(), 1u);
    const TevFaceModelObject& object = *model.Objects()[0];
    EXPECT_EQ(object.hatchClass, TEV_SECTION_CLASS_CONCRETE);
    ASSERT_EQ(object.faces.size(), c.faces);
    // The bottom lies HEIGHT under the top, which stands at ELEVATION over
    // the model's base level.
    double bottom = 10 - 0.5 - 1;
    // The top is at 10 - 0.5 = 9.5 and the bottom at 8.5. With both projections the first quad is
    // the stem side above the upper projection, from 9.0 to 9.5; without the upper one it reaches
    // down to 8.5.
    const TevFaceModelFace& side = *object.faces[0];
    double low = 1e9, high = -1e9;
    for (const GeoPoint3& v : side.vertices) low = std::min(low, v.z), high = std::max(high, v.z);
    EXPECT_NEAR(low, bottom + c.sideLow, 1e-9);
    EXPECT_NEAR(high, bottom + c.sideHigh, 1e-9);
    const TevFaceModelFace& end = *object.faces.back();
    ASSERT_EQ(end.vertices.size(), 8u) << "the end face goes round the T";
    EXPECT_NEAR(end.vertices[0].x, 5, 1e-9);
    EXPECT_NEAR(end.vertices[0].y, -0.7, 1e-9);
  }
}

// -- regeneration around an edit

class FoundationEditTest : public FoundationGeometryTest {
 protected:
  // Three by three nodes 4 m apart, a foundation along every edge, a tie
  // beam into the middle node from outside the grid.
  void SetUp() override {
    // The nodes lie at 0, 4 and 8 in both directions, with 12 foundations between them. Those
    // along x get upperH2 0.5 against upperH1 0.3, so sloped tops meet level ones at the joins.
    FoundationGeometryTest::SetUp();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) {
        Foundation({4.0 * j, 4.0 * i}, {4.0 * (j + 1), 4.0 * i})->upperH2 = 0.5;
        Foundation({4.0 * i, 4.0 * j}, {4.0 * i, 4.0 * (j + 1)});
      }
    TieBeam({2, 6}, {4, 4});
    Regenerate();
  }

 public:
  // Public because the lambdas in the table call it through a FoundationEditTest reference from
  // inside a derived test class, where protected access is not allowed.
  TEV_FOUNDATION_ENTITY* FoundationFrom(double x, double y) {
    for (TevListNode* n = drawing_.Entities()->head; n; n = n->next) {
      auto* f = dynamic_cast<TEV_FOUNDATION_ENTITY*>(static_cast<TEV_ENTITY*>(n->item));
      // Exact comparison works because the grid coordinates are whole multiples of 4. Two
      // foundations start at a node such as (0, 4), and the first in the entity list is returned.
      // No match gives null, so a case must name a start that exists.
      if (f && f->X[0] == x && f->Y[0] == y) return f;
    }
    return nullptr;
  }
};

// The cases share one drawing and add up: the later ones work on a grid whose middle node is
// already at (4.3, 3.8). The case that looks up (4, 4) has to come first, as nothing starts there
// afterwards.
TEST_F(FoundationEditTest, TheRegenerationAroundAnEditAgreesWithTheWholeStory) {
  struct Case {
    const char* name;
    std::function<void(FoundationEditTest&, TevEditTransaction&)> edit;
  } cases[] = {
      {"the middle node moved",
       [](FoundationEditTest& t, TevEditTransaction& tx) {
         TEV_NODE* node = t.FoundationFrom(4, 4)->GetNode(0);
         tx.MoveNode(*node, 4.3, 3.8);
       }},
      {"a projection made wider and its top sloped",
       [](FoundationEditTest& t, TevEditTransaction& tx) {
         TEV_FOUNDATION_ENTITY* f = t.FoundationFrom(0, 4);
         tx.Change(*f);
         f->upperThickness = 0.7;
         f->underH1 = 0.1;
       }},
      {"a foundation erased", [](FoundationEditTest& t, TevEditTransaction& tx) { tx.Erase(*t.FoundationFrom(4, 0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TevEditTransaction tx(drawing_);
    c.edit(*this, tx);
    tx.Commit();
    // This copy has to be taken after Commit and before the whole regeneration, since it shows
    // what the commit left. With a full regeneration in between, the test would compare the whole
    // story with itself.
    auto around = TevOutlines(drawing_);
    TevRegenerateStory(drawing_);
    EXPECT_EQ(around, TevOutlines(drawing_));
  }
}

}  // namespace
