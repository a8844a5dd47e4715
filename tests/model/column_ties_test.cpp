#include "model/column_ties.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/list.h"
#include "core/point_in_polygon.h"
#include "model/entity_points.h"

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/model/model_doubles.h"

namespace {

class ColumnTieTest : public ::testing::Test {
 protected:
  // A column of half-size h about (x, y), standing on its node there.
  TestColumn* AddColumn(double x, double y, double h) {
    auto* column = new TestColumn(&drawing_, x, y, h, 0);
    column->AssignHandle();
    column->AddNode(drawing_.FindOrAddNode(x, y), true);
    drawing_.AddEntity(column);
    return column;
  }

  // A column of half-size h about (x, y) on no node.
  TestColumn* AddLooseColumn(double x, double y, double h) {
    auto* column = new TestColumn(&drawing_, x, y, h, 0);
    column->AssignHandle();
    drawing_.AddEntity(column);
    return column;
  }

  TestMember* Member(int code, double x, double y) {
    auto* member = new TestMember(&drawing_, code);
    member->SetPointXY(0, x, y);
    member->SetPointXY(1, x + 5, y);
    member->offsets[0][0] = member->offsets[0][1] = 9;  // stale offsets
    drawing_.AddEntity(member);
    return member;
  }

  TevDrawing drawing_;
};

TEST_F(ColumnTieTest, EndsInsideOrOnAColumnTieToItsNode) {
  TestColumn* a = AddColumn(2, 2, 0.25);
  TestColumn* b = AddColumn(2.2, 2, 0.25);  // overlaps a on x from 1.95 to 2.25
  struct Case {
    const char* what;
    double x, y;
    TestColumn* column;  // null: no column holds the end
  } cases[] = {
      {"inside both: the later column wins", 2.1, 2.05, b},
      {"on the edge of the first only", 1.75, 2.1, a},
      {"inside the second only", 2.4, 1.9, b},
      {"outside every column", 5, 5, nullptr},
  };
  for (const Case& c : cases) {
    TestMember* wall = Member(TEV_TYPE_WALL, c.x, c.y);
    int32_t tied = TevTieEndToColumn(*wall, 0);
    if (!c.column) {
      EXPECT_EQ(tied, 0) << c.what;
      EXPECT_EQ(wall->offsets[0][0], 0) << c.what;
      EXPECT_EQ(wall->offsets[0][1], 0) << c.what;
      continue;
    }
    TEV_NODE* node = c.column->GetNode(0);
    EXPECT_EQ(tied, node->number) << c.what;
    EXPECT_DOUBLE_EQ(wall->offsets[0][0], c.x - node->x) << c.what;
    EXPECT_DOUBLE_EQ(wall->offsets[0][1], c.y - node->y) << c.what;
    EXPECT_EQ(wall->X[0], c.x) << c.what << ": the end point stays where it was drawn";
  }
}

TEST_F(ColumnTieTest, OnlyMemberKindsWithOffsetsAreWritten) {
  TestColumn* column = AddColumn(0, 0, 0.3);
  TestMember* edge = Member(TEV_TYPE_WALL_SLAB_EDGE, 0.1, 0.1);
  EXPECT_EQ(TevTieEndToColumn(*edge, 0), column->GetNode(0)->number);
  EXPECT_EQ(edge->offsets[0][0], 9) << "a slab edge keeps no end offsets of its own";
  TestMember* beam = Member(TEV_TYPE_BEAM, 0.1, 0.1);
  beam->SetPointXY(1, -0.2, 0.2);  // the second end in the column too
  TevTieEndToColumn(*beam, 1);
  EXPECT_DOUBLE_EQ(beam->offsets[1][0], -0.2);
  EXPECT_EQ(beam->offsets[0][0], 9) << "only the end asked for";
}

// The node of the last column of the entity list, walked in full, whose
// outline holds the point: the rule the column lookup keeps.
int32_t TiedByWalk(const TevDrawing& drawing, GeoPoint2 point) {
  int32_t tied = 0;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    if (TEV_NODE::ListIndexOf(entity->typeCode) != TEV_NODE_COLUMNS || !entity->GetNode(0)) continue;
    std::vector<GeoPoint2> outline = TevGetEntityPoints(*entity);
    if (TevClassifyPointPolygon(point, outline.data(), static_cast<int>(outline.size()), nullptr))
      tied = entity->GetNode(0)->number;
  }
  return tied;
}

// Columns joining and leaving the list through the drawing and behind it:
// the lookup answers as the walk does after each change.
TEST_F(ColumnTieTest, TheLookupFollowsTheListAsTheWalkDoes) {
  TestColumn* a = AddColumn(2, 2, 0.25);
  TestColumn* b = nullptr;
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"a column alone", [] {}},
      {"a later column overlapping it", [&] { b = AddColumn(2.2, 2, 0.25); }},
      {"a still later column on no node", [&] { AddLooseColumn(2.1, 2, 0.5); }},
      {"an overlapping column put at the head behind the drawing",
       [&] {
         auto* c = new TestColumn(&drawing_, 2.15, 2, 0.25, 0);
         c->AssignHandle();
         c->AddNode(drawing_.FindOrAddNode(2.15, 2), true);
         ListInsert(drawing_.Entities(), TEV_LIST_HEAD, c);
       }},
      {"the later column taken out", [&] {
         drawing_.RemoveEntity(b);
         delete b;
       }},
      {"the first column taken out behind the drawing", [&] {
         TevListNode* n = drawing_.Entities()->head;
         while (n->item != a) n = n->next;
         ListRemoveNode(drawing_.Entities(), n);
         delete a;
       }},
  };
  const GeoPoint2 points[] = {
      {2.1, 2.05},   // inside every column
      {1.75, 2.1},   // on the edge of the first
      {2.42, 1.9},   // inside the second and the loose one only
      {1.7499, 2},   // just outside the first
      {2.5, 2.3},    // inside the loose column only
      {5, 5},        // outside every column
  };
  for (const Change& change : changes) {
    change.apply();
    for (const GeoPoint2& p : points) {
      TestMember* wall = Member(TEV_TYPE_WALL, p.x, p.y);
      EXPECT_EQ(TevTieEndToColumn(*wall, 0), TiedByWalk(drawing_, p)) << change.what << " at " << p.x << ", " << p.y;
    }
  }
}

}  // namespace
