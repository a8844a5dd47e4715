/*
 * Checks the questions asked about members in a drawing, then how member names are turned into
 * labels. The counting tests build small layouts in which members meet at shared nodes or hang on
 * a parent, and read the answers from those links. The naming tests need no layout: they run
 * tables of names through one member each, combined with a story code and a digit count. Two rules
 * are tested side by side, a display name that accepts text after the number and a section label
 * that does not.
 */
#include "model/program_settings.h"
#include "model/structural_counts.h"

#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/entity_kind_group.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/member_names.h"
#include "model/node.h"
#include "model/structural_kind.h"
#include "tests/model/model_doubles.h"

namespace {

// Level axes are kind 1 and upright ones kind 2. For slanted axes the signs of dx and dy decide:
// equal signs give 3, opposite signs 4. Drawing an axis from its other end flips both signs, so
// (0,0) to (5,5) and (5,5) to (0,0) are both kind 3.
TEST(StructuralCounts, AxisKinds) {
  struct Case {
    double x0, y0, x1, y1;
    int kind;
  };
  const Case cases[] = {
      {0, 3, 9, 3, 1}, {2, 0, 2, 9, 2}, {0, 0, 5, 5, 3}, {5, 5, 0, 0, 3}, {0, 5, 5, 0, 4}, {5, 0, 0, 5, 4},
  };
  TevDrawing drawing;
  for (const Case& c : cases) {
    TestMember axis(&drawing, TEV_TYPE_AXIS);
    axis.SetPointXY(0, c.x0, c.y0);
    axis.SetPointXY(1, c.x1, c.y1);
    EXPECT_EQ(TevAxisKind(axis), c.kind) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

TEST(StructuralCounts, ExtentsLeaveLightsAndCameraPathsOut) {
  TevDrawing drawing;
  for (int code : {TEV_TYPE_LIGHT, TEV_TYPE_CAMERA_PATH, TEV_TYPE_WALL, TEV_TYPE_LINE}) {
    TestMember e(&drawing, code);
    EXPECT_EQ(TevEntityInExtents(e), code == TEV_TYPE_WALL || code == TEV_TYPE_LINE) << code;
  }
}

// Four members meet at (0,0), and the node there answers for all of them.
TEST(StructuralCounts, MembersAtANode) {
  TevDrawing drawing;
  TestMember* beam = AddMember(drawing, TEV_TYPE_BEAM, 0, 0, 4, 0);
  AddMember(drawing, TEV_TYPE_BEAM, 0, 0, 0, 4);
  AddMember(drawing, TEV_TYPE_BEAM_SLAB_EDGE, 0, 0, -4, 0);
  TestMember* panel = AddMember(drawing, TEV_TYPE_BEAM, 0, 0, 0, -4);
  // A panel has the type code of a beam and differs only in its subtype, so the beam count has to
  // look at both.
  panel->subtype = TEV_TYPE_PANEL;
  TEV_NODE& node = *beam->GetNode(0);
  EXPECT_EQ(TevNodeBeamCount(node), 2) << "the slab edge and the panel do not count as beams";
  EXPECT_EQ(TevNodePanelCount(node), 1);
  EXPECT_FALSE(TevChainEndsFree(*beam)) << "a panel stands at its start";
  // This beam stands far from the others, so nothing else meets it at either end.
  EXPECT_TRUE(TevChainEndsFree(*AddMember(drawing, TEV_TYPE_BEAM, 10, 0, 14, 0)));
}

TEST(StructuralCounts, NamesAtMemberEnds) {
  TevDrawing drawing;
  TestMember* beam = AddMember(drawing, TEV_TYPE_BEAM, 0, 0, 6, 0);
  // This axis passes through the beam's start but at a right angle, so touching the beam is not
  // enough to name it. The other axis ends at the same point and runs along the beam.
  TestMember* across = AddMember(drawing, TEV_TYPE_AXIS, 0, -5, 0, 5);
  across->SetEntityId("1");
  TestMember* along = AddMember(drawing, TEV_TYPE_AXIS, -2, 0, 0, 0);
  along->SetEntityId("A");
  EXPECT_EQ(TevMemberAxisName(*beam), "A") << "the axis with the beam's direction, not the one across";
  EXPECT_EQ(TevEndColumnName(*beam, 1), "");
  TestMember column(&drawing, TEV_TYPE_COLUMN);
  column.AssignHandle();
  column.SetEntityId("S7");
  TEV_ENTITY* kept = &column;
  drawing.AddEntity(kept);
  // The column is found through the node at the beam's far end, so before this line that end has
  // no column name, and the near end never gets one.
  beam->GetNode(1)->Attach(&column);
  EXPECT_EQ(TevEndColumnName(*beam, 1), "S7");
  EXPECT_EQ(TevEndColumnName(*beam, 0), "");
  // The column is a local object and dies before the drawing does, so it must be taken out first
  // or the drawing would keep a pointer to a dead entity.
  drawing.RemoveEntity(kept);
}

TEST(StructuralCounts, SlabChildren) {
  TevDrawing drawing;
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);
  EXPECT_EQ(TevCountSlabChildren(*wall), 0);
  // The wall gets three children, of which only the two slabs count.
  for (int code : {TEV_TYPE_SLAB, TEV_TYPE_DIO, TEV_TYPE_SLAB}) {
    TestMember* child = AddMember(drawing, code, 0, 0, 1, 1);
    child->AddParent(wall, true);
  }
  EXPECT_EQ(TevCountSlabChildren(*wall), 2);
  EXPECT_FALSE(TevHasNoSlabChild(*wall));
}

TEST(MemberNames, DisplayNames) {
  struct Case {
    const char* what;
    int code, subtype;
    const char* name;
    int digits;
    const char* shown;
  };
  // The zeros between the story code and the number are the digit count less the number's
  // characters less one. K5 with 3 digits gets 3 - 1 - 1 = 1 zero and becomes K105, and P3 with 4
  // digits gets two and becomes P1003. At K123 the result is below zero, so none is added. K5şş
  // has three characters after the prefix, though more bytes, and so still gets its code.
  const Case cases[] = {
      {"two digits of three", TEV_TYPE_BEAM, 0, "K12", 3, "K112"},
      {"one digit of three", TEV_TYPE_BEAM, 0, "K5", 3, "K105"},
      {"lower case is read as upper", TEV_TYPE_BEAM, 0, "k5", 3, "K105"},
      {"exactly the digit count", TEV_TYPE_BEAM, 0, "K123", 3, "K1123"},
      {"more digits than the count", TEV_TYPE_BEAM, 0, "K1234", 3, "K1234"},
      {"another letter", TEV_TYPE_BEAM, 0, "X12", 3, "X12"},
      {"no number", TEV_TYPE_BEAM, 0, "KA", 3, "KA"},
      // The display name reads the leading digits: what follows them rides
      // along, each character taking one place.
      {"a letter after the number", TEV_TYPE_BEAM, 0, "K12A", 4, "K112A"},
      {"Turkish letters after the number", TEV_TYPE_BEAM, 0, "K5şş", 3, "K15şş"},
      {"a panel", TEV_TYPE_BEAM, TEV_TYPE_PANEL, "P3", 4, "P1003"},
      {"a tie beam's two letters", TEV_TYPE_TIE_BEAM, 0, "BK4", 2, "BK14"},
      {"a beam's name on a tie beam", TEV_TYPE_TIE_BEAM, 0, "K4", 2, "K4"},
      {"a kind without names", TEV_TYPE_WALL, 0, "K4", 3, "K4"},
  };
  TevDrawing drawing;
  for (const Case& c : cases) {
    TestMember member(&drawing, c.code, c.subtype);
    member.SetEntityId(c.name);
    EXPECT_EQ(TevMemberDisplayName(TevSS(), member, {"1", c.digits}), c.shown) << c.what;
  }
}

// Detail labels: the name upper-cased, its kind's prefix, the story's code,
// the count less the number's characters less one zeros, the number; any
// other name as it was stored.
TEST(MemberNames, SectionLabels) {
  struct Case {
    const char* what;
    int code, subtype;
    const char* name;
    const char* storyCode;
    int digits;
    const char* label;
  };
  // Everything after the prefix must be plain digits here, so K12A stays whole although the
  // display name would take it. Any name that fails keeps its stored case: k7 becomes K107, but
  // k12a stays k12a. The digits are treated as text, since 4294967296 does not fit 32 bits, and 12
  // - 10 - 1 = 1 zero gives K104294967296. K05 counts as two digits and so ends up the same as K5.
  const Case cases[] = {
      {"a beam, one digit", TEV_TYPE_BEAM, 0, "K5", "1", 3, "K105"},
      {"a beam, two digits", TEV_TYPE_BEAM, 0, "K12", "1", 3, "K112"},
      {"lower case", TEV_TYPE_BEAM, 0, "k7", "1", 3, "K107"},
      {"a story without a code", TEV_TYPE_BEAM, 0, "K5", "", 3, "K05"},
      {"a code of two letters", TEV_TYPE_BEAM, 0, "K5", "B2", 3, "KB205"},
      {"as many digits as the count", TEV_TYPE_BEAM, 0, "K123", "1", 3, "K1123"},
      {"more digits than the count", TEV_TYPE_BEAM, 0, "K1234", "1", 3, "K1234"},
      {"the longest name", TEV_TYPE_BEAM, 0, "K123456789012345678", "1", 3, "K123456789012345678"},
      {"a number beyond an int", TEV_TYPE_BEAM, 0, "K4294967296", "1", 12, "K104294967296"},
      {"empty", TEV_TYPE_BEAM, 0, "", "1", 3, ""},
      {"the prefix alone", TEV_TYPE_BEAM, 0, "K", "1", 3, "K"},
      {"number 0", TEV_TYPE_BEAM, 0, "K0", "1", 3, "K0"},
      {"letters after the prefix, kept as stored", TEV_TYPE_BEAM, 0, "kiriş", "1", 3, "kiriş"},
      {"a Turkish letter after the prefix", TEV_TYPE_BEAM, 0, "Kş5", "1", 3, "Kş5"},
      {"Turkish letters after the number", TEV_TYPE_BEAM, 0, "K5şş", "1", 3, "K5şş"},
      {"a Turkish letter after a lower-case name", TEV_TYPE_BEAM, 0, "k1ğ", "1", 3, "k1ğ"},
      {"a space after the prefix", TEV_TYPE_BEAM, 0, "K 12", "1", 3, "K 12"},
      {"a tab after the prefix", TEV_TYPE_BEAM, 0, "K\t12", "1", 3, "K\t12"},
      {"a space after the number", TEV_TYPE_BEAM, 0, "K12 ", "1", 3, "K12 "},
      {"a space inside the number", TEV_TYPE_BEAM, 0, "K1 2", "1", 3, "K1 2"},
      {"a space before the prefix", TEV_TYPE_BEAM, 0, " K12", "1", 3, " K12"},
      {"a plus sign", TEV_TYPE_BEAM, 0, "K+12", "1", 3, "K+12"},
      {"a minus sign", TEV_TYPE_BEAM, 0, "K-5", "1", 3, "K-5"},
      {"a letter after the number", TEV_TYPE_BEAM, 0, "K12A", "1", 3, "K12A"},
      {"a lower-case letter after the number, kept as stored", TEV_TYPE_BEAM, 0, "k12a", "1", 3, "k12a"},
      {"a point in the number", TEV_TYPE_BEAM, 0, "K1.5", "1", 3, "K1.5"},
      {"a leading zero is a digit", TEV_TYPE_BEAM, 0, "K05", "1", 3, "K105"},
      {"a continuous foundation's one digit", TEV_TYPE_FOUNDATION, 0, "TK1", "1", 3, "TK101"},
      {"a continuous foundation with a letter after the number", TEV_TYPE_FOUNDATION, 0, "TK1B", "1", 3, "TK1B"},
      {"a tie beam's prefix alone", TEV_TYPE_TIE_BEAM, 0, "BK", "1", 3, "BK"},
      {"a column with a sign", TEV_TYPE_COLUMN, 0, "S-3", "1", 3, "S-3"},
      {"a dotted capital first", TEV_TYPE_BEAM, 0, "İK5", "1", 3, "İK5"},
      {"a tie beam's name on a beam", TEV_TYPE_BEAM, 0, "BK4", "1", 3, "BK4"},
      {"a tie beam", TEV_TYPE_TIE_BEAM, 0, "BK4", "1", 3, "BK104"},
      {"a tie beam in lower case", TEV_TYPE_TIE_BEAM, 0, "bk17", "1", 3, "BK117"},
      {"a beam's name on a tie beam", TEV_TYPE_TIE_BEAM, 0, "K4", "1", 3, "K4"},
      {"a panel", TEV_TYPE_BEAM, TEV_TYPE_PANEL, "P3", "1", 3, "P103"},
      {"a beam's name on a panel", TEV_TYPE_BEAM, TEV_TYPE_PANEL, "K3", "1", 3, "K3"},
      {"a continuous foundation", TEV_TYPE_FOUNDATION, 0, "TK2", "1", 3, "TK102"},
      {"a footing's name on a continuous foundation", TEV_TYPE_FOUNDATION, 0, "T2", "1", 3, "T2"},
      {"a single footing", TEV_TYPE_SINGLE_FOOTING, 0, "T2", "1", 3, "T102"},
      {"a continuous foundation's name on a single footing", TEV_TYPE_SINGLE_FOOTING, 0, "TK2", "1", 3, "TK2"},
      {"a column", TEV_TYPE_COLUMN, 0, "S7", "1", 3, "S107"},
      {"a panel's name on a column", TEV_TYPE_COLUMN, 0, "P7", "1", 3, "P7"},
      {"a slab is no member here", TEV_TYPE_SLAB, 0, "D5", "1", 3, "D5"},
      {"nor a wall", TEV_TYPE_WALL, 0, "K4", "1", 3, "K4"},
  };
  TevDrawing drawing;
  for (const Case& c : cases) {
    TestMember member(&drawing, c.code, c.subtype);
    member.SetEntityId(c.name);
    EXPECT_EQ(TevParseSectionName(member, {c.storyCode, c.digits}), c.label) << c.what;
  }
}

TEST(MemberNames, StripNames) {
  TevDrawing drawing;
  TestMember slab(&drawing, TEV_TYPE_SLAB);
  slab.SetEntityId("D7");
  // Strip 0 gets the slab's name alone and strip 1 adds the letter A. The zeros follow the same
  // rule: 3 - 1 - 1 = 1 gives D207.
  EXPECT_EQ(TevStripDisplayName(TevSS(), slab, 0, {"2", 3}), "D207");
  EXPECT_EQ(TevStripDisplayName(TevSS(), slab, 1, {"2", 3}), "D207A");
  slab.SetEntityId("Z7");
  // Z is not the slab's prefix, so the name comes back as stored, without the strip letter.
  EXPECT_EQ(TevStripDisplayName(TevSS(), slab, 1, {"2", 3}), "Z7");
}

}  // namespace
