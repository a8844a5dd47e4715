// Member chains and axes: the chain of collinear beams and where columns
// end it, clear spans from face to face, members of no length without an
// axis, chords, ends in columns, the load of the walls above, and the
// structural contour.
#include "structure/member_axes.h"

#include <gtest/gtest.h>

#include "elements/wall_opening.h"
#include "model/entity_intersect.h"
#include "model/member_chains.h"
#include "model/member_end_offsets.h"
#include "model/node.h"
#include "structure/member_relations.h"
#include "structure/structural_contour_command.h"
#include "tests/structure/story_fixture.h"

namespace {

// The numbers below rest on the fixture's default sizes: a column is 0.4 square, so its faces lie
// 0.2 from its centre, and a beam is 0.5 deep.
class MemberAxes : public StoryFixture {};

// A door or window of a wall, as its kind will give it: its segment along
// the wall and its height.
class Opening final : public TEV_ENTITY, public TevWallOpening {
 public:
  Opening(TevDrawing* drawing, GeoSegment2 segment, double height)
      : TEV_ENTITY(drawing, 0), segment_(segment), height_(height) {
    InitType(TEV_TYPE_DIO);
  }
  // There is no copy to give, so this stub must stay out of code that clones entities.
  TEV_ENTITY* Clone() const override { return nullptr; }
  // The segment is the one place where the stub gives its width: (1, 0) to (2, 0) is an opening 1
  // wide. The outline methods below all return nothing.
  bool GetCurve(TevCurve* curve) override {
    *curve = {.shape = TevCurve::Shape::Segment, .role = TevCurve::Role::Reference, .segment = segment_};
    return true;
  }
  std::vector<GeoPoint3> GetHoleOutline(int) const override { return {}; }
  void AddRevealFaces(TEV_FACE_MODEL&) override {}
  std::vector<GeoPoint3> GetRenderHoleLeft() const override { return {}; }
  std::vector<GeoPoint3> GetRenderHoleRight() const override { return {}; }
  int PlaceAcross() const override { return 1; }
  double Threshold() const override { return 0; }
  double OpeningHeight() const override { return height_; }

 private:
  GeoSegment2 segment_;
  double height_;
};

}  // namespace

TEST_F(MemberAxes, ChainsRunToTheColumnsAndBeyondThroughThem) {
  TEV_BEAM_ENTITY* a = Beam(0, 0, 2, 0);
  TEV_BEAM_ENTITY* b = Beam(2, 0, 4, 0);
  TEV_BEAM_ENTITY* c = Beam(4, 0, 6, 0);
  Beam(2, 0, 2, 3);  // a crossing beam does not continue the chain
  // The first argument picks the end: 1 is the second point of a, (2, 0), where b starts, and 0 is
  // the first point of b, the same joint seen from the other side.
  EXPECT_EQ(TevNextMemberAt(1, a), b);
  EXPECT_EQ(TevNextMemberAt(0, b), a);
  for (TEV_BEAM_ENTITY* m : {a, b, c}) {
    EXPECT_EQ(TevChainFirst(m), a);
    EXPECT_EQ(TevChainLast(m), c);
  }
  // The column stands on the joint of b and c, so the chain a, b, c falls into a, b and c alone,
  // while the joint at (2, 0) still holds.
  Column(4, 0);
  EXPECT_EQ(TevChainLast(a), b) << "a column ends the chain";
  EXPECT_EQ(TevChainFirst(c), c);
  // The search starts from a but looks past the end of its whole chain, which is the end of b at
  // (4, 0). At the other end, (0, 0), nothing follows.
  EXPECT_EQ(TevMemberBeyondChainEnd(1, a), c) << "both axes pass through the column";
  EXPECT_EQ(TevMemberBeyondChainEnd(0, a), nullptr);
}

TEST_F(MemberAxes, TheClearSpanRunsFromColumnFaceToColumnFace) {
  Column(0, 0);
  Column(5, 0);
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  Regenerate();
  GeoSegment2 axis;
  ASSERT_TRUE(TevMemberAxis(*beam, &axis));
  // Each end moves in by half a column: 0 + 0.2 and 5 - 0.2, which leaves 4.6 of the 5 between the
  // centres.
  EXPECT_NEAR(axis.p1.x, 0.2, 1e-9);
  EXPECT_NEAR(axis.p2.x, 4.8, 1e-9);
  EXPECT_NEAR(TevMemberAxisLength(*beam), 4.6, 1e-9);
}

TEST_F(MemberAxes, APanelAtAnEndStandsAsAColumnOfItsBand) {
  Beam(0, -2, 0, 0, 1, TEV_BEAM_SUBTYPE_PANEL);  // 0.25 wide across x = 0
  Column(5, 0);
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  Regenerate();
  GeoSegment2 axis;
  ASSERT_TRUE(TevMemberAxis(*beam, &axis));
  // The panel runs along x = 0 and covers 0.125 to each side, so the span starts at its face,
  // while the far end still stops at the column's face, 5 - 0.2.
  EXPECT_NEAR(axis.p1.x, 0.125, 1e-9);
  EXPECT_NEAR(axis.p2.x, 4.8, 1e-9);
}

TEST_F(MemberAxes, AChainSpansFromItsFirstToItsLastSupport) {
  Column(0, 0);
  Column(9, 0);
  TEV_BEAM_ENTITY* first = Beam(0, 0, 5, 0);
  Beam(5, 0, 9, 0);
  Regenerate();
  GeoSegment2 axis;
  // Asked of the first beam, the axis still reaches the support of the second: 9 - 0.2 = 8.8. The
  // joint at (5, 0) has no column and does not cut it.
  ASSERT_TRUE(TevChainAxis(*first, &axis));
  EXPECT_NEAR(axis.p1.x, 0.2, 1e-9);
  EXPECT_NEAR(axis.p2.x, 8.8, 1e-9);
}

TEST_F(MemberAxes, AMemberOfNoLengthHasNoAxis) {
  TEV_BEAM_ENTITY* beam = Beam(1, 1, 1, 1);
  GeoLine2 line;
  // Two equal points give no direction. Every function below has to answer false or 0 for such a
  // member or axis, even the snap, which is handed a usable fallback point at (3, 3).
  GeoSegment2 axis{{1, 1}, {1, 1}};
  EXPECT_FALSE(TevMemberAxisLine(*beam, &line));
  EXPECT_EQ(TevMemberAxisLength(*beam), 0);
  EXPECT_FALSE(TevSnapMemberEndToOutline(nullptr, 0, &axis, 0, {3, 3}));
  EXPECT_EQ(TevOverlapAlong(*beam, axis), 0);
  GeoPoint2 first, last;
  EXPECT_FALSE(TevOutlineExtentAlong(*Column(0, 0), axis, &first, &last));
}

TEST_F(MemberAxes, ChordsAndExtentsOfAnOutline) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 2, 2);  // (-1, -1) to (1, 1)
  GeoSegment2 chord;
  // A falling line through the middle: the chord points right.
  ASSERT_TRUE(TevOutlineChord({0, 1, 0}, *column, &chord));  // y = 0
  EXPECT_NEAR(chord.p1.x, -1, 1e-9);
  EXPECT_NEAR(chord.p2.x, 1, 1e-9);
  // x + y = 2 touches the corner (1, 1) only.
  EXPECT_FALSE(TevOutlineChord({M_SQRT1_2, M_SQRT1_2, -M_SQRT2}, *column, &chord));

  GeoPoint2 back, ahead;
  // The segment only gives the direction here. The column's near edge at y = -1 lies behind the
  // segment's start and is still returned, so the extent is not cut to the segment.
  ASSERT_TRUE(TevOutlineExtentAlong(*column, {{0, 0}, {0, 5}}, &back, &ahead));
  EXPECT_NEAR(back.y, -1, 1e-9);
  EXPECT_NEAR(ahead.y, 1, 1e-9);
}

TEST_F(MemberAxes, AnEndInAColumnTakesItsNodeAndOffset) {
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  TEV_BEAM_ENTITY* beam = Beam(0.1, 0.05, 5, 0.05);
  // The 9s show whether the call writes its results. At end 1 the same variables still hold 0.1
  // and 0.05, so the zeros expected there must be written too.
  double dx = 9, dy = 9;
  // The beam starts inside the column but off its centre: the end takes the column's node, and the
  // offset is the distance from the centre, (0.1, 0.05). Where no column holds the end the node
  // number is 0.
  EXPECT_EQ(TevEndNodeInColumn(*beam, 0), column->GetNode(0)->number);
  ASSERT_TRUE(TevGetMemberEndOffset(*beam, 0, &dx, &dy));
  EXPECT_NEAR(dx, 0.1, 1e-12);
  EXPECT_NEAR(dy, 0.05, 1e-12);
  EXPECT_EQ(TevEndNodeInColumn(*beam, 1), 0);
  ASSERT_TRUE(TevGetMemberEndOffset(*beam, 1, &dx, &dy));
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  EXPECT_FALSE(TevGetMemberEndOffset(*column, 0, &dx, &dy)) << "a column keeps no end offsets";
}

TEST_F(MemberAxes, TheWallsOfTheStoryAboveLoadTheBeam) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  EXPECT_EQ(TevWallLoadOnBeam(*beam), 0) << "nothing above";
  TEV_WALL_ENTITY* wall = Wall(0, 0, 5, 0, /*story=*/0);
  wall->weight = 1300;
  Wall(0, 1, 5, 1, /*story=*/0)->weight = 1300;  // beside the beam: no load
  // The load is per metre of beam: thickness 0.2 by height 2.3 by weight 1300, which is 598.
  EXPECT_NEAR(TevWallLoadOnBeam(*beam), 0.2 * 2.3 * 1300, 1e-6);

  // A door 1 m wide, 2 m high takes its share off; one taller than the
  // wall leaves that wall at no load, never below.
  struct Case {
    double height, load;
  };
  // The wall's face is 5 * 2.3 = 11.5. A door of 1 * 2 leaves 9.5, and 9.5 * 0.2 * 1300 / 5 = 494.
  // A door of 1 * 12 is larger than the whole face and would give -26, so the result has to stop
  // at 0.
  for (Case c : {Case{2.0, (5 * 2.3 - 1 * 2.0) * 0.2 * 1300 / 5}, Case{12.0, 0}}) {
    SCOPED_TRACE(c.height);
    auto* door = new Opening(&Drawing(0), {{1, 0}, {2, 0}}, c.height);
    door->AssignHandle();
    Drawing(0).AddEntity(door);
    wall->AddChild(door);
    EXPECT_NEAR(TevWallLoadOnBeam(*beam), c.load, 1e-6);
    // The door leaves the wall and the drawing before it is deleted; otherwise both would keep a
    // pointer to freed memory, and the next case would count two doors.
    wall->RemoveChild(door);
    Drawing(0).RemoveEntity(door);
    delete door;
  }
}

TEST_F(MemberAxes, TheContourFitsTheStructuralElementsOnly) {
  // A copy, since the contour has to be compared after the command has had its chance to change
  // it.
  std::vector<GeoPoint2> before = Drawing().Contour();
  // A wall is not a structural element, so with nothing else in the drawing the command fails and
  // must leave the old contour alone.
  Wall(0, 0, 30, 0);
  EXPECT_FALSE(TevComputeStructuralContour(Window()));
  ASSERT_EQ(Drawing().Contour().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(GeoPointsEqual2(Drawing().Contour()[i], before[i]));
  Column(1, 1);
  Beam(1, 1, 6, 1);
  Regenerate();
  ASSERT_TRUE(TevComputeStructuralContour(Window()));
  const std::vector<GeoPoint2>& c = Drawing().Contour();
  ASSERT_EQ(c.size(), 4u);
  // The column's half side sets the corner: 1 - 0.2 = 0.8. The opposite corner has y = 1 + 0.2,
  // since the narrower beam stays inside the column's band.
  EXPECT_NEAR(c[0].x, 0.8, 1e-9);
  EXPECT_NEAR(c[0].y, 0.8, 1e-9);
  EXPECT_NEAR(c[2].x, 6.0, 0.2);  // the beam's joined end
  EXPECT_NEAR(c[2].y, 1.2, 1e-9);
}

TEST_F(MemberAxes, VerticalRangesAndSharedEnds) {
  TEV_BEAM_ENTITY* a = Beam(0, 0, 5, 0);  // 0.5 deep below elevation 0
  TEV_BEAM_ENTITY* b = Beam(0, 2, 5, 2);
  struct Case {
    double elevation;  // of b
    bool overlap;
  };
  // Beam a fills -0.5 to 0, and b the 0.5 below its elevation. At -0.5 and at 0.5 the two only
  // touch, which counts as overlap; at -0.6 and 0.6 a gap of 0.1 parts them. The answer must not
  // depend on the order of the arguments.
  for (Case c : {Case{0, true}, Case{-0.5, true}, Case{-0.6, false}, Case{0.5, true}, Case{0.6, false}}) {
    SCOPED_TRACE(c.elevation);
    b->elevation = c.elevation;
    EXPECT_EQ(TevVerticalRangesOverlap(*a, *b), c.overlap);
    EXPECT_EQ(TevVerticalRangesOverlap(*b, *a), c.overlap);
  }
  TEV_COLUMN_ENTITY* column = Column(5, 0);
  EXPECT_TRUE(TevMembersShareEnd(*column, *a));
  EXPECT_FALSE(TevMembersShareEnd(*column, *b));
  EXPECT_FALSE(TevMembersShareEnd(*a, *b));
  EXPECT_TRUE(TevMembersShareEnd(*a, *a));

  TEV_BEAM_ENTITY* rest = Beam(5, 0, 9, 0);
  TEV_BEAM_ENTITY* whole = Beam(0, 4, 9, 4);
  // The column at (5, 0) would end the chain between a and rest, so it has to go before the chains
  // are compared. It leaves the drawing and its nodes first and is deleted last.
  Drawing().RemoveEntity(column);
  column->DetachFromNodes();
  delete column;
  // The flag chooses what is compared: false takes the two members alone, true their chains. The
  // chain of a and rest runs from x = 0 to 9, as whole does, but whole lies at y = 4.
  EXPECT_FALSE(TevSameEnds(*a, *rest, false));
  EXPECT_TRUE(TevSameEnds(*a, *rest, true)) << "one chain";
  EXPECT_FALSE(TevSameEnds(*a, *whole, true)) << "another line";
}

TEST_F(MemberAxes, AnEndSnapsToTheOutlineOrToTheFootOfTheFallback) {
  const GeoSegment2 faces[2] = {{{1, -1}, {1, 1}}, {{3, -1}, {3, 1}}};
  GeoSegment2 axis{{0, 0}, {5, 0}};
  // The axis crosses the faces at x = 1 and x = 3. End 0 goes to 3, the crossing closer to (5, 0),
  // and end 1 goes to 1, the one closer to (0, 0), so the shorter piece is kept each time.
  ASSERT_TRUE(TevSnapMemberEndToOutline(faces, 2, &axis, 0, {0, 0}));
  EXPECT_NEAR(axis.p1.x, 3, 1e-12) << "the crossing nearest the other end";
  axis = {{0, 0}, {5, 0}};
  ASSERT_TRUE(TevSnapMemberEndToOutline(faces, 2, &axis, 1, {0, 0}));
  EXPECT_NEAR(axis.p2.x, 1, 1e-12);
  axis = {{0, 0}, {5, 0}};
  // Without any face the fallback point is dropped square onto the axis: (4, 2) lands at (4, 0).
  ASSERT_TRUE(TevSnapMemberEndToOutline(nullptr, 0, &axis, 1, {4, 2}));
  EXPECT_NEAR(axis.p2.x, 4, 1e-12);
  EXPECT_NEAR(axis.p2.y, 0, 1e-12);
}
