// The pick priority classes of the entity kinds, as their records give them.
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
      {TEV_TYPE_COLUMN, 7},          {TEV_TYPE_WALL, 6},     {TEV_TYPE_LINE, 5},
      {TEV_TYPE_SLAB, 3, 7},         {TEV_TYPE_SLAB, 3, 16},  // a raft ranks with the slabs
      {TEV_TYPE_BEAM, 5, 5},         {TEV_TYPE_BEAM, 6, 17},  // a panel is a beam of its own kind
      {TEV_TYPE_TIE_BEAM, 5, 5},     {TEV_TYPE_WALL_SLAB_EDGE, 1}, {TEV_TYPE_BEAM_SLAB_EDGE, 1, 5},
      // Codes no kind has registered yet rank with the plain kinds, or
      // lowest outside the drawing kinds.
      {TEV_TYPE_STAIR, 5},           {TEV_TYPE_NO_CLASS, 1}, {TEV_TYPE_RAFT_EDGE, 1},
  };
  TevDrawing drawing;
  for (const Case& c : cases) EXPECT_EQ(TevEntityKindGroup(KindProbe(&drawing, c.code, c.subtype)), c.group) << c.code;
}
