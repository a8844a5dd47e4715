// The pick priority classes of the entity kinds.
#include "model/entity_kind_group.h"

#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"

namespace {

class KindProbe final : public TEV_ENTITY {
 public:
  KindProbe(TevDrawing* drawing, int code, int subtype = 0) : TEV_ENTITY(drawing, 1), subtype_(subtype) {
    InitType(code);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  int Subtype() const override { return subtype_; }

 private:
  int subtype_;
};

}  // namespace

TEST(EntityKindGroup, EachKindHasItsClass) {
  struct Case { int code; int group; int subtype = 0; };
  const Case cases[] = {
      {TEV_TYPE_COLUMN, 7}, {TEV_TYPE_DIO, 7},          {TEV_TYPE_WALL, 6},         {TEV_TYPE_ROOM_LABEL, 6},
      {TEV_TYPE_LINE, 5},   {TEV_TYPE_TEXT, 5},         {TEV_TYPE_STAIR, 5},        {TEV_TYPE_BLOCK, 5},
      {TEV_TYPE_AXIS, 4},   {TEV_TYPE_LEVEL_MARK, 4},   {TEV_TYPE_LOAD, 4},         {TEV_TYPE_SLAB, 3},
      {TEV_TYPE_STAIR_EDGE, 1}, {TEV_TYPE_LABEL, 1},    {TEV_TYPE_RAFT_EDGE, 1},    {TEV_TYPE_NO_CLASS, 1},
      {TEV_TYPE_BEAM, 5},   {TEV_TYPE_BEAM, 6, TEV_TYPE_PANEL},  // a panel is a beam of its own kind
      {TEV_TYPE_SLAB, 3, TEV_TYPE_RAFT},
  };
  TevDrawing drawing;
  for (const Case& c : cases) EXPECT_EQ(TevEntityKindGroup(KindProbe(&drawing, c.code, c.subtype)), c.group) << c.code;
}
