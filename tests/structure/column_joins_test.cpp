// A story's regeneration with a column at the node where walls and a beam
// meet: the members are cut back at the column's section, the walls'
// plaster at the column's plaster, and the column's plaster where the walls
// come in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/point_in_polygon.h"
#include "core/segment_record.h"
#include "model/member_joins.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "tests/elements/wall_fixture.h"
#include "tests/structure/column_fixture.h"

namespace {

// A beam as the joins see one: two nodes and outline pieces, which the
// test lays down itself.
class BeamStandIn : public TEV_ENTITY, public TevEntityOnNodes, public TevJoinableMember {
 public:
  explicit BeamStandIn(TevDrawing* drawing) : TEV_ENTITY(drawing, 2) {
    outline = &pieces.list;
    InitType(TEV_TYPE_BEAM);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  TevEntityOnNodes* OnNodes() override { return this; }
  TevJoinableMember* Joinable() override { return this; }
  TevSegmentList pieces;  // the outline
  void JoinAtNode(TEV_ENTITY*, int, int, TEV_NODE*, int) override {}
};

std::vector<TevSegmentRecord> Pieces(TevList* list) {
  std::vector<TevSegmentRecord> pieces;
  for (TevListNode* n = list->head; n; n = n->next) pieces.push_back(*static_cast<TevSegmentRecord*>(n->item));
  return pieces;
}

// The least x of the pieces.
double LeftMost(TevList* list) {
  double x = 1e9;
  for (const TevSegmentRecord& p : Pieces(list)) x = std::min({x, p.x1, p.x2});
  return x;
}

// Whether the middle of a piece lies inside the polygon.
bool AnyPieceInside(TevList* list, const std::vector<GeoPoint2>& polygon) {
  for (const TevSegmentRecord& p : Pieces(list))
    if (TevPointInPolygon({(p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2}, polygon.data(), static_cast<int>(polygon.size())))
      return true;
  return false;
}

class ColumnJoinTest : public WallFixture {};

TEST_F(ColumnJoinTest, RegenerationCutsWallsBeamsAndPlasterAtTheColumn) {
  TevGS().Column().SetFlag(TevColumnSettings::Plaster, true);
  TevGS().Column().SetDouble(TevColumnSettings::PlasterThickness, 0.02);
  TEV_COLUMN_ENTITY* column = PlaceColumn(drawing_, {0, 0}, 0.4, 0.4, 0.2, 0.2);
  TEV_WALL_ENTITY* east = Wall(0, 0, 5, 0, true);
  TEV_WALL_ENTITY* north = Wall(0, 0, 0, 5, true);
  auto* beam = new BeamStandIn(&drawing_);
  beam->AssignHandle();
  beam->SetPointXY(0, 0, 0);
  beam->SetPointXY(1, 0, -5);
  beam->SetPlanAngle(270);
  drawing_.AddEntity(beam);
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = drawing_.FindOrAddNode(beam->X[end], beam->Y[end]);
    beam->AddNode(node, true);
  }
  TevListAddSegment(beam->outline, -0.1, 0, -0.1, -5, TEV_SIDE_RIGHT);
  ASSERT_EQ(column->GetNode(0), east->GetNode(0)) << "they meet at one node";

  TevRegenerateStory(drawing_);

  const std::vector<GeoPoint2> section = column->PlanPoints();
  for (TEV_WALL_ENTITY* wall : {east, north}) {
    EXPECT_FALSE(AnyPieceInside(wall->outline, section)) << "the wall stops at the column's face";
    EXPECT_FALSE(AnyPieceInside(wall->plasterEdges, column->PlasterPolygon())) << "so does its plaster";
  }
  EXPECT_NEAR(LeftMost(east->outline), 0.2, 1e-9);
  EXPECT_NEAR(LeftMost(east->plasterEdges), 0.2201, 1e-9);
  ASSERT_EQ(ListCount(beam->outline), 1);
  const TevSegmentRecord cut = Pieces(beam->outline)[0];
  EXPECT_NEAR(std::max(cut.y1, cut.y2), -0.2, 1e-9) << "the beam stops at the column's face";

  // The column's plaster ring opens where each wall comes in: its right
  // and top sides are in two pieces each, clear of the walls' plaster.
  EXPECT_EQ(ListCount(column->plasterEdges), 6);
  const std::vector<GeoPoint2> eastBand = {{0, 0.12}, {5, 0.12}, {5, -0.12}, {0, -0.12}};
  const std::vector<GeoPoint2> northBand = {{-0.12, 0}, {-0.12, 5}, {0.12, 5}, {0.12, 0}};
  EXPECT_FALSE(AnyPieceInside(column->plasterEdges, eastBand));
  EXPECT_FALSE(AnyPieceInside(column->plasterEdges, northBand));

  // A second regeneration starts again from the whole ring and comes to the same.
  TevRegenerateStory(drawing_);
  EXPECT_EQ(ListCount(column->plasterEdges), 6);
  EXPECT_NEAR(LeftMost(east->outline), 0.2, 1e-9);
}

}  // namespace
