#include "model/unique_entity.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/point_projection.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/model/model_doubles.h"

namespace {

// An axis as the checks see one: a line through its two points.
class TestAxis : public TEV_ENTITY {
 public:
  TestAxis(TevDrawing* drawing, double x0, double y0, double x1, double y1) : TEV_ENTITY(drawing, 2) {
    InitType(TEV_TYPE_AXIS);
    SetPointXY(0, x0, y0);
    SetPointXY(1, x1, y1);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  bool GetLine(GeoLine2* line) override {
    return GeoNormalizedLine({X[0], Y[0]}, {X[1], Y[1]}, line) == 0;
  }
};

TEST(UniqueEntity, DuplicatesByKind) {
  struct Case {
    const char* what;
    int code;
    double x0, y0, x1, y1, elevation;
    bool duplicate;
  };
  // The drawing holds a wall, a beam at elevation 0 and a line, each from
  // (0, 0) to (4, 0).
  const Case cases[] = {
      {"a wall on the same ends in reverse order", TEV_TYPE_WALL, 4, 0, 0, 0, 0, true},
      {"a wall sharing one end only", TEV_TYPE_WALL, 0, 0, 4, 1, 0, false},
      {"a wall on one point of the other", TEV_TYPE_WALL, 0, 0, 0, 0, 0, false},
      {"a beam on the same ends at the same elevation", TEV_TYPE_BEAM, 4, 0, 0, 0, 0, true},
      {"a beam on the same ends at another elevation", TEV_TYPE_BEAM, 0, 0, 4, 0, 3, false},
      {"a line on a line", TEV_TYPE_LINE, 0, 0, 4, 0, 0, false},
      {"a continuous foundation where only a wall is", TEV_TYPE_FOUNDATION, 0, 0, 4, 0, 0, false},
  };
  TevDrawing drawing;
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);
  TestMember* beam = AddMember(drawing, TEV_TYPE_BEAM, 0, 0, 4, 0);
  AddMember(drawing, TEV_TYPE_LINE, 0, 0, 4, 0);
  for (const Case& c : cases) {
    TestMember probe(&drawing, c.code);
    probe.SetPointXY(0, c.x0, c.y0);
    probe.SetPointXY(1, c.x1, c.y1);
    probe.elevation = c.elevation;
    TEV_ENTITY* expected = !c.duplicate ? nullptr : c.code == TEV_TYPE_WALL ? wall : beam;
    EXPECT_EQ(TevFindDuplicateEntity(probe, drawing), expected) << c.what;
  }
}

TEST(UniqueEntity, AxesOnOneLineAreDuplicates) {
  TevDrawing drawing;
  auto* axis = new TestAxis(&drawing, 0, 2, 10, 2);
  drawing.AddEntity(axis);
  TestAxis along(&drawing, -5, 2, 3, 2);
  TestAxis beside(&drawing, 0, 2.5, 10, 2.5);
  EXPECT_EQ(TevFindDuplicateEntity(along, drawing), axis) << "another stretch of the same line";
  EXPECT_EQ(TevFindDuplicateEntity(beside, drawing), nullptr);
}

TEST(UniqueEntity, AddsOnlyWhatTheDrawingDoesNotHoldYet) {
  TevDrawing drawing;
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);

  auto reversed = std::make_unique<TestMember>(&drawing, TEV_TYPE_WALL);
  reversed->SetPointXY(0, 4, 0);
  reversed->SetPointXY(1, 0, 0);
  EXPECT_EQ(TevAddUnlessDuplicate(reversed.get(), drawing), wall) << "the same ends in the other order";
  EXPECT_EQ(ListCount(drawing.Entities()), 1) << "the refused entity stays with the caller";

  auto* other = new TestMember(&drawing, TEV_TYPE_WALL_SLAB_EDGE);
  other->SetPointXY(1, 4, 0);
  EXPECT_EQ(TevAddUnlessDuplicate(other, drawing), nullptr) << "another kind on the same ends";
  EXPECT_EQ(drawing.Entities()->tail->item, other);
}

TEST(UniqueEntity, NodeMoves) {
  // Two walls from the node at (0, 0): to (4, 0) and to (4, 3); the node
  // at (4, 3) moves.
  struct Case {
    const char* what;
    double x, y;
    bool valid;
  };
  const Case cases[] = {
      {"to a free place", 5, 4, true},
      {"onto the other end of its wall", 0, 0, false},
      {"so that its wall lies on the other wall", 4, 0, false},
  };
  for (const Case& c : cases) {
    TevDrawing drawing;
    AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);
    TEV_NODE* node = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 3)->GetNode(1);
    node->SetPosition(c.x, c.y);
    node->NotifyAttached();
    EXPECT_EQ(TevNodeMoveValid(*node), c.valid) << c.what;
  }
}

TEST(UniqueEntity, AnOtherEntityHeldByTwoNodesOnOnePlace) {
  TevDrawing drawing;
  TestMember* label = AddMember(drawing, TEV_TYPE_ROOM_LABEL, 0, 0, 2, 0);
  TEV_NODE* first = label->GetNode(0);
  EXPECT_TRUE(TevNodeMoveValid(*first));
  first->SetPosition(2, 0);
  EXPECT_FALSE(TevNodeMoveValid(*first)) << "the second node holds the same label on the same place";
}

}  // namespace
