#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/model/model_doubles.h"

namespace {

// Pieces rounded to 1e-9, for comparing computed corners.
std::vector<Piece> Rounded(TevList* list) {
  std::vector<Piece> pieces = PiecesOf(list);
  auto r = [](double v) { return std::round(v * 1e9) / 1e9 + 0.0; };
  for (Piece& p : pieces) p = {r(p.x1), r(p.y1), r(p.x2), r(p.y2), p.side};
  return pieces;
}

// The outline of a member's band: left face, right face, start cap, end cap,
// widened by w on both sides (0: the body).
void AddBandPieces(TestMember* m, TevList* list, double w = 0) {
  double xs[4], ys[4];
  TevThickLineCorners(m->X[0], m->Y[0], m->X[1], m->Y[1], m->thickness + 2 * w, m->delta + w, xs, ys);
  AddPiece(list, {xs[0], ys[0], xs[3], ys[3], TEV_SIDE_LEFT});
  AddPiece(list, {xs[1], ys[1], xs[2], ys[2], TEV_SIDE_RIGHT});
  AddPiece(list, {xs[1], ys[1], xs[0], ys[0], TEV_SIDE_START_CAP});
  AddPiece(list, {xs[2], ys[2], xs[3], ys[3], TEV_SIDE_END_CAP});
}

class NodeJoinsTest : public ::testing::Test {
 protected:
  // A member of the code with the node at (0, 0) as its first end (or its
  // second, when reversed) in the direction of the angle, joins logged.
  TestMember* AtOrigin(int code, double angle, bool reversed = false) {
    double r = angle * GEO_DEG_TO_RAD;
    double x = 10 * std::cos(r), y = 10 * std::sin(r);
    TestMember* m = reversed ? AddMember(drawing_, code, x, y, 0, 0) : AddMember(drawing_, code, 0, 0, x, y);
    m->joins = &joins_;
    return m;
  }
  TEV_NODE* Origin() { return drawing_.FindNodeAt(0, 0); }

  TevDrawing drawing_;
  std::vector<JoinCall> joins_;
};

TEST_F(NodeJoinsTest, FacesAndTrimFlagsAtTheNode) {
  struct Case {
    bool aSecond, bSecond;
    int faceA, faceB;
  } cases[] = {{false, false, 3, 1}, {false, true, 3, 3}, {true, true, 1, 3}, {true, false, 1, 1}};
  for (const Case& c : cases) {
    TevDrawing drawing;
    // a along +x, b along +y, each with its first or second end at (0, 0).
    TestMember* a = c.aSecond ? AddMember(drawing, TEV_TYPE_WALL, 5, 0, 0, 0)
                              : AddMember(drawing, TEV_TYPE_WALL, 0, 0, 5, 0);
    TestMember* b = c.bSecond ? AddMember(drawing, TEV_TYPE_WALL, 0, 5, 0, 0)
                              : AddMember(drawing, TEV_TYPE_WALL, 0, 0, 0, 5);
    TEV_NODE* node = drawing.FindNodeAt(0, 0);
    int fa = 0, fb = 0;
    ASSERT_TRUE(node->JoinFaces(a, b, &fa, &fb));
    EXPECT_EQ(fa, c.faceA) << c.aSecond << c.bSecond;
    EXPECT_EQ(fb, c.faceB) << c.aSecond << c.bSecond;

    // The trim flag of the end at this node takes the pair out; the other
    // end's flag does not.
    int here = c.aSecond ? TEV_OPT_RTRIM : TEV_OPT_LTRIM, there = TEV_OPT_LTRIM | TEV_OPT_RTRIM;
    EXPECT_TRUE(node->CanJoin(a, b));
    a->optionFlags = there & ~here;
    EXPECT_TRUE(node->CanJoin(a, b));
    a->optionFlags = here;
    EXPECT_FALSE(node->CanJoin(a, b));
    EXPECT_FALSE(node->CanJoin(b, a));
  }
  TevDrawing drawing;
  TestMember* a = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 5, 0);
  TestMember* elsewhere = AddMember(drawing, TEV_TYPE_WALL, 7, 7, 8, 8);
  int fa = -1, fb = -1;
  EXPECT_FALSE(drawing.FindNodeAt(0, 0)->JoinFaces(a, elsewhere, &fa, &fb));
  EXPECT_EQ(fa, -1) << "left unset";
}

TEST_F(NodeJoinsTest, SortByAngleFollowsTheMembersCurrentDirections) {
  TestMember* a = AtOrigin(TEV_TYPE_WALL, 10);
  TestMember* b = AtOrigin(TEV_TYPE_WALL, 20);
  TestMember* c = AtOrigin(TEV_TYPE_WALL, 30);
  TestMember* gone = AtOrigin(TEV_TYPE_BEAM, 40);
  TestMember* beam = AtOrigin(TEV_TYPE_BEAM, 50);
  TEV_NODE* node = Origin();
  a->planAngle = 300;  // turned since they were attached
  c->planAngle = 20;   // now equal to b's: b came first and stays first
  drawing_.RemoveEntity(gone);
  delete gone;
  node->SortByAngle();
  EXPECT_EQ(ListedHandles(*node, TEV_NODE_WALLS), (std::vector<int32_t>{b->handle, c->handle, a->handle}));
  EXPECT_EQ(ListedHandles(*node, TEV_NODE_BEAMS), std::vector<int32_t>{beam->handle})
      << "a handle without its entity is dropped";
  EXPECT_EQ(node->NextBeam(true), beam);
  EXPECT_EQ(node->NextBeam(false), beam) << "a list of one wraps round to its beam";
}

TEST_F(NodeJoinsTest, AFarOutAngleFromAFileStillSorts) {
  // A damaged file can hold any angle: the members' order at the node must
  // still come out, reduced by whole turns, never by stepping for ever.
  TestMember* a = AtOrigin(TEV_TYPE_WALL, 10, true);
  TestMember* b = AtOrigin(TEV_TYPE_WALL, 20, true);
  TEV_NODE* node = Origin();
  a->planAngle = 1e300;  // the 180 added from the node's side is lost at that size
  b->planAngle = std::numeric_limits<double>::infinity();
  node->SortByAngle();
  ASSERT_EQ(ListedHandles(*node, TEV_NODE_WALLS).size(), 2u);
  EXPECT_EQ(node->MemberAngle(a), std::fmod(1e300, 360.0));
}

TEST_F(NodeJoinsTest, NeighboursAreMitredAroundTheNode) {
  TestMember* w0 = AtOrigin(TEV_TYPE_WALL, 0);
  TestMember* w1 = AtOrigin(TEV_TYPE_WALL, 120);
  TestMember* w2 = AtOrigin(TEV_TYPE_WALL, 240);
  Origin()->JoinMembers();
  std::vector<JoinCall> expected;
  for (auto [a, b] : {std::pair{w0, w1}, {w1, w2}, {w2, w0}}) {
    for (int outline : {TEV_OUTLINE_BODY, TEV_OUTLINE_SECOND}) {
      expected.push_back({a->handle, b->handle, 3, 1, outline});
      expected.push_back({b->handle, a->handle, 1, 3, outline});
    }
  }
  EXPECT_EQ(joins_, expected);
}

TEST_F(NodeJoinsTest, JoinsSkipTrimmedEndsAndKeepKindsApart) {
  TestMember* w0 = AtOrigin(TEV_TYPE_WALL, 0);
  TestMember* w1 = AtOrigin(TEV_TYPE_WALL, 90, true);  // this node is its second
  w1->optionFlags = TEV_OPT_LTRIM;  // at its other end: no effect here
  TestMember* beam = AtOrigin(TEV_TYPE_BEAM, 45);
  TestMember* foundation = AtOrigin(TEV_TYPE_FOUNDATION, 180);
  TestMember* trimmed = AtOrigin(TEV_TYPE_FOUNDATION, 270);
  trimmed->optionFlags = TEV_OPT_LTRIM;
  Origin()->JoinMembers();
  std::vector<JoinCall> expected = {
      {w0->handle, w1->handle, 3, 3, 0}, {w1->handle, w0->handle, 3, 3, 0},
      {w0->handle, w1->handle, 3, 3, 1}, {w1->handle, w0->handle, 3, 3, 1},
      {w1->handle, w0->handle, 1, 1, 0}, {w0->handle, w1->handle, 1, 1, 0},
      {w1->handle, w0->handle, 1, 1, 1}, {w0->handle, w1->handle, 1, 1, 1},
      // a single beam is offered to itself, on its body only
      {beam->handle, beam->handle, 3, 1, 0}, {beam->handle, beam->handle, 1, 3, 0},
      // the foundations' pairs both hold the trimmed end
  };
  EXPECT_EQ(joins_, expected);
  (void)foundation;
}

TEST_F(NodeJoinsTest, MembersThatMayNotJoinAreCutAtTheirCrossing) {
  TestMember* a = AtOrigin(TEV_TYPE_WALL, 0);
  TestMember* b = AtOrigin(TEV_TYPE_WALL, 90);
  AddBandPieces(a, a->outline);
  AddBandPieces(b, b->outline);
  AddBandPieces(a, a->second, 0.1);
  AddBandPieces(b, b->second, 0.1);
  std::vector<Piece> before = PiecesOf(a->outline);
  TEV_NODE* node = Origin();
  node->CutTrimmedPair(a, b, {0, 0});
  EXPECT_EQ(PiecesOf(a->outline), before) << "members that may join are left to the mitre";

  a->optionFlags = TEV_OPT_LTRIM;
  node->CutTrimmedPair(a, b, {0, 0});
  // a's left face (y = 0.5) and b's right face (x = 0.5) cross at (0.5, 0.5):
  // the ends nearer the node move there; the outer faces do not meet.
  EXPECT_EQ(Rounded(a->outline)[0], (Piece{0.5, 0.5, 10, 0.5, TEV_SIDE_LEFT}));
  EXPECT_EQ(Rounded(b->outline)[1], (Piece{0.5, 0.5, 0.5, 10, TEV_SIDE_RIGHT}));
  EXPECT_EQ(Rounded(a->outline)[1], (Piece{0, -0.5, 10, -0.5, TEV_SIDE_RIGHT}));
  EXPECT_EQ(Rounded(a->second)[0], (Piece{0.6, 0.6, 10, 0.6, TEV_SIDE_LEFT})) << "and the second outlines";
  EXPECT_EQ(Rounded(b->second)[1], (Piece{0.6, 0.6, 0.6, 10, TEV_SIDE_RIGHT}));

  // A member without a second list skips that pass.
  b->hasSecond = false;
  std::vector<Piece> second = PiecesOf(a->second);
  node->CutTrimmedPair(a, b, {0, 0});
  EXPECT_EQ(PiecesOf(a->second), second);
}

class NodeTrimTest : public NodeJoinsTest {
 protected:
  void SetUp() override {
    wall_ = AtOrigin(TEV_TYPE_WALL, 0);
    AddBandPieces(wall_, wall_->outline);
    AddBandPieces(wall_, wall_->second, 0.02);
    column_ = new TestColumn(&drawing_, 0, 0, 1, 0.1);
    column_->AssignHandle();
    drawing_.AddEntity(column_);
    Origin()->Attach(column_);
    // The plaster ring's right edge, running up through the wall's band.
    AddPiece(column_->plaster, {1.1, -1.1, 1.1, 1.1, 1});
  }

  TestMember* wall_;
  TestColumn* column_;
};

TEST_F(NodeTrimTest, TheColumnCutsTheMembersBack) {
  TestMember* beam = AtOrigin(TEV_TYPE_BEAM, 90);
  AddBandPieces(beam, beam->outline);
  TestMember* foundation = AtOrigin(TEV_TYPE_FOUNDATION, 180);
  AddBandPieces(foundation, foundation->outline);
  AddBandPieces(foundation, foundation->second, 0.2);
  Origin()->TrimAttached();
  EXPECT_EQ(Rounded(wall_->outline),
            (std::vector<Piece>{{1, 0.5, 10, 0.5, 3}, {1, -0.5, 10, -0.5, 1}, {10, -0.5, 10, 0.5, 2}}))
      << "faces start at the column, the cap inside it is gone";
  EXPECT_EQ(Rounded(wall_->second)[0], (Piece{1, 0.52, 10, 0.52, 3}))
      << "a column without plaster cuts the wall's plaster with its body";
  EXPECT_EQ(Rounded(beam->outline)[0].y1, 1);
  EXPECT_EQ(Rounded(foundation->outline)[0].x1, -1);
  EXPECT_EQ(Rounded(foundation->second)[0].x1, -1) << "both outlines of a foundation";
  EXPECT_EQ(PiecesOf(column_->plaster).size(), 1u);
}

TEST_F(NodeTrimTest, AColumnOnASwitchedOffLayerCutsNothing) {
  column_->layer = 3;
  drawing_.Layers().SetOn(3, false);
  std::vector<Piece> before = PiecesOf(wall_->outline);
  Origin()->TrimAttached();
  EXPECT_EQ(PiecesOf(wall_->outline), before);
}

TEST_F(NodeTrimTest, PlasteredColumnsAndWallsCutEachOthersPlaster) {
  column_->optionFlags = TEV_OPT_PLASTER;
  wall_->optionFlags = TEV_OPT_PLASTER;
  Origin()->TrimAttached();
  EXPECT_EQ(Rounded(column_->plaster),
            (std::vector<Piece>{{1.1, -1.1, 1.1, -0.52, 1}, {1.1, 0.52, 1.1, 1.1, 1}}))
      << "the wall and its plaster open the column's plaster";
  EXPECT_EQ(Rounded(wall_->second)[0], (Piece{1.1, 0.52, 10, 0.52, 3})) << "cut by the plaster ring";
  EXPECT_EQ(Rounded(wall_->outline)[0], (Piece{1, 0.5, 10, 0.5, 3})) << "the body by the column";
}

TEST_F(NodeTrimTest, PlasterCutsNeedTheirLayerAndAWallOfSomeThickness) {
  column_->optionFlags = TEV_OPT_PLASTER;
  wall_->optionFlags = TEV_OPT_PLASTER;
  wall_->thickness = 9e-5;
  Origin()->TrimAttached();
  EXPECT_EQ(PiecesOf(column_->plaster).size(), 1u) << "too thin for the plaster cut";
  EXPECT_EQ(Rounded(wall_->outline)[0].x1, 1) << "but still cut by the column body";

  // With the plaster layer off, the body cuts the wall's plaster instead.
  wall_->thickness = 1;
  column_->plasterLayer = 4;
  drawing_.Layers().SetOn(4, false);
  Origin()->TrimAttached();
  EXPECT_EQ(PiecesOf(column_->plaster).size(), 1u);
  EXPECT_EQ(Rounded(wall_->second)[0].x1, 1);
}

TEST_F(NodeTrimTest, NonJoiningPairsAreCutOnlyWhereAColumnTakesPart) {
  TestMember* other = AtOrigin(TEV_TYPE_WALL, 90);
  AddBandPieces(other, other->outline);
  wall_->optionFlags = TEV_OPT_LTRIM;
  drawing_.RemoveEntity(column_);
  Origin()->TrimAttached();
  EXPECT_EQ(Rounded(wall_->outline)[0], (Piece{0, 0.5, 10, 0.5, 3})) << "no column: no cutting";
  drawing_.AddEntity(column_);
  // The column here is small enough to leave the crossing at (0.5, 0.5).
  column_->X = {-0.2, 0.2, 0.2, -0.2};
  column_->Y = {-0.2, -0.2, 0.2, 0.2};
  Origin()->TrimAttached();
  EXPECT_EQ(Rounded(wall_->outline)[0], (Piece{0.5, 0.5, 10, 0.5, 3}));
  EXPECT_EQ(Rounded(other->outline)[1], (Piece{0.5, 0.5, 0.5, 10, 1}));
}

TEST_F(NodeJoinsTest, PanelsCutTheBeamsAtTheirNode) {
  TestMember* beam = AtOrigin(TEV_TYPE_BEAM, 0);
  beam->subtype = TEV_TYPE_BEAM;
  TestMember* panel = AtOrigin(TEV_TYPE_BEAM, 90);
  panel->subtype = TEV_TYPE_PANEL;
  TestMember* edge = AtOrigin(TEV_TYPE_BEAM_SLAB_EDGE, 180);
  for (TestMember* m : {beam, panel, edge}) AddBandPieces(m, m->outline);
  std::vector<Piece> panelBefore = PiecesOf(panel->outline), edgeBefore = PiecesOf(edge->outline);
  Origin()->TrimAttached();
  EXPECT_EQ(Rounded(beam->outline)[0], (Piece{0.5, 0.5, 10, 0.5, 3}));
  EXPECT_EQ(PiecesOf(panel->outline), panelBefore);
  EXPECT_EQ(PiecesOf(edge->outline), edgeBefore) << "only beams of subtype 5";
}

}  // namespace
