#include "model/unique_entity.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "tests/model/model_doubles.h"

namespace {

TEST(UniqueEntity, AddsOnlyWhatTheDrawingDoesNotHoldYet) {
  TevDrawing drawing;
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);

  auto reversed = std::make_unique<TestMember>(&drawing, TEV_TYPE_WALL);
  reversed->SetPointXY(0, 4, 0);
  reversed->SetPointXY(1, 0, 0);
  EXPECT_EQ(TevFindDuplicateEntity(*reversed, drawing), wall);
  EXPECT_EQ(TevAddUniqueEntity(reversed.get(), drawing), wall) << "the same ends in the other order";
  EXPECT_EQ(ListCount(drawing.Entities()), 1) << "the refused entity stays with the caller";

  auto* other = new TestMember(&drawing, TEV_TYPE_WALL_SLAB_EDGE);
  other->SetPointXY(1, 4, 0);
  EXPECT_EQ(TevAddUniqueEntity(other, drawing), nullptr) << "another kind on the same ends";
  EXPECT_EQ(drawing.Entities()->tail->item, other);
}

}  // namespace
