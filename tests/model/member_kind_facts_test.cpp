// What the member kinds' records decide for the shared member code, by the
// member's code: whether it keeps end offsets (the wall and beam classes
// also serve slab edges, which keep none and are left alone) and which
// chain the selection of linked members follows from it.
#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/member_end_offsets.h"
#include "tests/model/model_doubles.h"

namespace {

TEST(MemberKindFacts, EndOffsetsAndTheLinkedChainFollowTheCode) {
  struct Case {
    const char* what;
    int code, subtype;
    bool keepsOffsets;
    TevChainStep linked;
  };
  const Case cases[] = {
      {"a wall", TEV_TYPE_WALL, 0, true, nullptr},
      {"a beam", TEV_TYPE_BEAM, TEV_TYPE_BEAM, true, TevNextMemberAt},
      {"a panel", TEV_TYPE_BEAM, TEV_TYPE_PANEL, true, TevNextMemberAt},
      {"a tie beam", TEV_TYPE_TIE_BEAM, 0, true, nullptr},
      {"a continuous foundation", TEV_TYPE_FOUNDATION, 0, true, TevFoundationNextAt},
      {"an architectural slab edge", TEV_TYPE_WALL_SLAB_EDGE, 0, false, nullptr},
      {"a structural slab edge", TEV_TYPE_BEAM_SLAB_EDGE, 0, false, nullptr},
      {"a raft edge", TEV_TYPE_RAFT_EDGE, 0, false, nullptr},
      {"a door or window", TEV_TYPE_DIO, 0, false, nullptr},
  };
  TevDrawing drawing;
  for (const Case& c : cases) {
    TestMember member(&drawing, c.code, c.subtype);
    TevSetMemberEndOffset(member, 1, 0.5, -0.25);
    double dx = 0, dy = 0;
    EXPECT_EQ(TevGetMemberEndOffset(member, 1, &dx, &dy), c.keepsOffsets) << c.what;
    EXPECT_EQ(dx, c.keepsOffsets ? 0.5 : 0) << c.what;
    EXPECT_EQ(member.offsets[1][0], c.keepsOffsets ? 0.5 : 0) << c.what << ": left alone";
    EXPECT_EQ(TevLinkedStep(member), c.linked) << c.what;
  }
}

}  // namespace
