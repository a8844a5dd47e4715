#include "model/column_ties.h"

#include <gtest/gtest.h>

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

}  // namespace
