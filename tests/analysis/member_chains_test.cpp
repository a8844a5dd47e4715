// Chains of beams drawn piece by piece: three "K1" pieces in line, the same
// with a column in the middle, another name in line, a corner, a closed
// ring; the pieces a walk from one member meets, once each; and the
// cantilever marks of single beams and chains.
#include "model/member_chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/cantilever_ends.h"
#include "model/node.h"
#include "tests/structure/story_fixture.h"

namespace {

class MemberChains : public StoryFixture {
 protected:
  TEV_BEAM_ENTITY* K(double x0, double y0, double x1, double y1, const char* name = "K1") {
    TEV_BEAM_ENTITY* beam = Beam(x0, y0, x1, y1);
    beam->SetEntityId(name);
    return beam;
  }
  void Mark() {
    Regenerate();
    TevMarkCantileverEnds(Drawing());
  }
  static int Marks(const TEV_ENTITY* e) { return e->optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE); }
};

}  // namespace

TEST_F(MemberChains, ThreePiecesOfOneNameInLineFormOneChain) {
  TEV_BEAM_ENTITY* a = K(0, 0, 3, 0);
  TEV_BEAM_ENTITY* b = K(3, 0, 6, 0);
  TEV_BEAM_ENTITY* c = K(6, 0, 9, 0);
  TEV_BEAM_ENTITY* other = K(9, 0, 12, 0, "K2");
  Regenerate();
  EXPECT_EQ(TevChainFirst(b), a);
  EXPECT_EQ(TevChainLast(b), c);
  EXPECT_EQ(TevChainEnd(0, c), a);
  EXPECT_EQ(TevChainEnd(1, a), c);
  EXPECT_TRUE(TevIsChainFirst(a));
  EXPECT_FALSE(TevIsChainFirst(b));
  // Another name in line continues nothing but stands beyond the end.
  EXPECT_EQ(TevChainLast(a), c);
  EXPECT_EQ(TevMemberBeyondChainEnd(1, a), other);
  EXPECT_EQ(TevChainFirst(other), other);
  // The K2 chain lies in line with the K1 chain at its end.
  EXPECT_EQ(TevAdjacentChainAtEnd(b), other);
  EXPECT_EQ(TevAdjacentChainAtStart(other), a);
  EXPECT_EQ(TevAlignedChainAtEnd(a), other);
  EXPECT_EQ(TevAdjacentChainAtStart(a), nullptr);
  EXPECT_EQ(TevChainEndColumn(b, 0), nullptr);
}

TEST_F(MemberChains, AColumnInTheMiddleSplitsTheChain) {
  TEV_BEAM_ENTITY* a = K(0, 0, 3, 0);
  TEV_BEAM_ENTITY* b = K(3, 0, 6, 0);
  TEV_BEAM_ENTITY* c = K(6, 0, 9, 0);
  TEV_COLUMN_ENTITY* column = Column(3, 0);
  Regenerate();
  EXPECT_EQ(TevChainLast(a), a);
  EXPECT_EQ(TevChainFirst(c), b);
  EXPECT_EQ(TevChainLast(b), c);
  EXPECT_EQ(TevChainEndColumn(c, 0), column);
  EXPECT_EQ(TevChainEndColumn(a, 1), column);
}

TEST_F(MemberChains, PiecesMeetingAtAFreeCornerAreNoChain) {
  TEV_BEAM_ENTITY* a = K(0, 10, 3, 10);
  TEV_BEAM_ENTITY* b = K(3, 10, 3, 13);
  Regenerate();
  EXPECT_EQ(TevChainLast(a), a);
  EXPECT_EQ(TevChainFirst(b), b);
  EXPECT_EQ(TevChainLast(b), b);
  EXPECT_EQ(TevAdjacentChainAtEnd(a), nullptr);
  EXPECT_TRUE(TevSameNameMembersAt(a, 1));  // both "K1" meet there
  EXPECT_FALSE(TevSameNameMembersAt(a, 0));
}

TEST_F(MemberChains, ASingleBeamIsMarkedAtItsFreeEndOnly) {
  struct Case {
    bool columnAtStart, columnAtEnd;
    int expected;
  };
  const Case cases[] = {
      {false, true, TEV_OPT_LCONSOLE},
      {true, false, TEV_OPT_RCONSOLE},
      {true, true, 0},
      {false, false, 0},
  };
  std::vector<TEV_BEAM_ENTITY*> beams;
  double y = 0;
  for (const Case& c : cases) {
    beams.push_back(K(0, y, 4, y));
    if (c.columnAtStart) Column(0, y);
    if (c.columnAtEnd) Column(4, y);
    y += 10;
  }
  Mark();
  for (size_t i = 0; i < beams.size(); ++i)
    EXPECT_EQ(Marks(beams[i]), cases[i].expected) << cases[i].columnAtStart << cases[i].columnAtEnd;
}

TEST_F(MemberChains, APanelSupportsLikeAColumn) {
  TEV_BEAM_ENTITY* beam = K(0, 0, 4, 0);
  Beam(4, 0, 4, 2, 1, TEV_BEAM_SUBTYPE_PANEL);
  Mark();
  EXPECT_EQ(Marks(beam), TEV_OPT_LCONSOLE);
}

TEST_F(MemberChains, InsideAChainOnlyTheFreeEndPieceKeepsItsMark) {
  TEV_BEAM_ENTITY* a = K(0, 0, 2, 0);
  TEV_BEAM_ENTITY* b = K(2, 0, 4, 0);
  Column(4, 0);
  Mark();
  EXPECT_EQ(Marks(a), TEV_OPT_LCONSOLE);
  EXPECT_EQ(Marks(b), 0);
}

TEST_F(MemberChains, TheUsersMarkStaysUnlessItMarksBothEnds) {
  TEV_BEAM_ENTITY* single = K(0, 0, 4, 0);  // both ends supported: no mark of its own
  Column(0, 0);
  Column(4, 0);
  single->SetOptionFlags(TEV_OPT_USERCONSOLE | TEV_OPT_RCONSOLE, true);
  TEV_BEAM_ENTITY* both = K(0, 8, 4, 8);
  both->SetOptionFlags(TEV_OPT_USERCONSOLE | TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE, true);
  Mark();
  EXPECT_EQ(Marks(single), TEV_OPT_RCONSOLE);
  EXPECT_EQ(Marks(both), 0);
}

// Three "K1" pieces round a triangle whose plan angles read as one line (as
// a file may hold them) continue each other at every corner: the walks stop
// where they began instead of going round for ever.
TEST_F(MemberChains, AClosedRingEndsWhereTheWalkBegan) {
  const GeoPoint2 corners[3] = {{0, 0}, {4, 0}, {2, 3}};
  TEV_BEAM_ENTITY* a = K(0, 0, 4, 0);
  TEV_BEAM_ENTITY* b = K(4, 0, 2, 3);
  TEV_BEAM_ENTITY* c = K(2, 3, 0, 0);
  Regenerate();
  // 0 for a piece stored the way round the ring goes, 180 for one stored
  // the other way: at each corner the two pieces then point apart.
  TEV_BEAM_ENTITY* pieces[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const TEV_NODE* first = pieces[i]->GetNode(0);
    ASSERT_NE(first, nullptr);
    bool alongRing = std::fabs(first->x - corners[i].x) < 1e-9 && std::fabs(first->y - corners[i].y) < 1e-9;
    pieces[i]->SetPlanAngle(alongRing ? 0 : 180);
  }
  for (TEV_BEAM_ENTITY* piece : pieces)
    for (int end = 0; end < 2; ++end) ASSERT_NE(TevNextMemberAt(end, piece), nullptr) << "no ring to walk";
  EXPECT_EQ(TevChainLast(a), c);
  EXPECT_EQ(TevChainFirst(a), b);
  EXPECT_FALSE(TevIsChainFirst(a));
  TevMarkCantileverEnds(Drawing());  // no support anywhere: no marks
  for (TEV_BEAM_ENTITY* piece : {a, b, c}) EXPECT_EQ(Marks(piece), 0);
}

namespace {

// A chain step over a table of successors: each piece's next by its index,
// -1 for none. The pieces are beams standing in as tokens.
std::vector<TEV_ENTITY*> gChainTokens;
std::vector<int> gChainNext;

TEV_ENTITY* TableStep(int end, const TEV_ENTITY* member) {
  EXPECT_EQ(end, 1) << "each piece is continued at its end";
  auto at = std::find(gChainTokens.begin(), gChainTokens.end(), member);
  if (at == gChainTokens.end()) return nullptr;
  int next = gChainNext[static_cast<size_t>(at - gChainTokens.begin())];
  return next < 0 ? nullptr : gChainTokens[static_cast<size_t>(next)];
}

}  // namespace

// Walked from piece 0, each piece comes once, in order, whatever shape the
// steps make: a line, a piece continuing itself, a ring back to the first,
// and rings entered further on, short and longer than the walk's first
// comparisons reach.
TEST_F(MemberChains, PiecesFromAMemberComeOnceInOrderWhereverTheStepsLead) {
  struct Case {
    const char* shape;
    std::vector<int> next;
    std::vector<int> pieces;
  };
  const Case cases[] = {
      {"alone", {-1}, {0}},
      {"a line", {1, 2, 3, -1}, {0, 1, 2, 3}},
      {"itself", {0}, {0}},
      {"a ring", {1, 2, 0}, {0, 1, 2}},
      {"two continuing each other", {1, 0}, {0, 1}},
      {"a ring entered at its middle", {1, 2, 3, 4, 5, 6, 2}, {0, 1, 2, 3, 4, 5, 6}},
      {"a last piece continuing itself", {1, 2, 3, 3}, {0, 1, 2, 3}},
      {"a long ring", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"a long ring entered late", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  double x = 0;  // each case's beams apart from the others': the drawing refuses a beam on another's axis
  for (const Case& c : cases) {
    gChainTokens.clear();
    for (size_t i = 0; i < c.next.size(); ++i) gChainTokens.push_back(K(x, 2.0 * double(i), x + 1, 2.0 * double(i)));
    x += 3;
    gChainNext = c.next;
    std::vector<int> got;
    for (TEV_ENTITY* piece : TevChainPiecesFrom(*gChainTokens[0], TableStep))
      got.push_back(static_cast<int>(std::find(gChainTokens.begin(), gChainTokens.end(), piece) - gChainTokens.begin()));
    EXPECT_EQ(got, c.pieces) << c.shape;
  }
}
