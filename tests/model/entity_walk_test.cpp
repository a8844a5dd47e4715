/*
 * Checks the two walks over a drawing's entity list. TevEntities visits every entity and
 * TevEntitiesOf just those of one class, both in list order. With nothing to visit, begin equals
 * end: on an empty list, a null one, or one without the class.
 */
#include "model/entity_walk.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "tests/model/model_doubles.h"

namespace {

TEST(EntityWalk, VisitsEveryEntityOrOneClassInListOrder) {
  TevDrawing drawing;
  auto* column = new TestColumn(&drawing, 0, 0, 1, 0);
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 1, 0);
  // Constructed first but added after the wall: the expected order follows the adding, not the
  // construction.
  drawing.AddEntity(column);
  TestMember* beam = AddMember(drawing, TEV_TYPE_BEAM, 0, 1, 1, 1);

  std::vector<TEV_ENTITY*> all;
  for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) all.push_back(entity);
  EXPECT_EQ(all, (std::vector<TEV_ENTITY*>{wall, column, beam}));

  std::vector<TevJoinableMember*> members;
  for (TevJoinableMember* member : TevEntitiesOf<TevJoinableMember>(drawing.Entities()))
    members.push_back(member);
  EXPECT_EQ(members, (std::vector<TevJoinableMember*>{wall, beam})) << "the column is skipped";

  int columns = 0;
  // Counts only the visit that yields the column itself.
  for (TestColumn* c : TevEntitiesOf<TestColumn>(drawing.Entities())) columns += c == column;
  EXPECT_EQ(columns, 1);
}

TEST(EntityWalk, EmptyAndMissingListsWalkNothing) {
  TevDrawing drawing;
  EXPECT_EQ(TevEntities(drawing.Entities()).begin(), TevEntities(drawing.Entities()).end());
  EXPECT_EQ(TevEntities(nullptr).begin(), TevEntities(nullptr).end());
  AddMember(drawing, TEV_TYPE_WALL, 0, 0, 1, 0);
  auto columns = TevEntitiesOf<TestColumn>(drawing.Entities());
  EXPECT_EQ(columns.begin(), columns.end()) << "a list without the class walks nothing";
}

}  // namespace
