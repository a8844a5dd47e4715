/*
 * Checks how members are classed by their proportions and not only by the kind they were drawn as:
 * a long thin column acts as a panel, and a short chain of panels acts as a column. The class then
 * decides how a column's display name is built, while its detail label ignores it. The remaining
 * tests cover the names given to new members, the kinds made by the conversion commands and the
 * search for duplicate columns.
 */
#include "model/program_settings.h"
#include "structure/member_classes.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/member_factory.h"
#include "model/member_names.h"
#include "model/unique_entity.h"
#include "model/structural_kind.h"
#include "tests/structure/beam_fixture.h"
#include "view/curve_members.h"

namespace {

using MemberClassesTest = BeamFixture;

TEST_F(MemberClassesTest, ColumnsActingAsWalls) {
  struct Case {
    double x, y;
    int kind;
  };
  // k is 7 by default: a side at least seven times the other is a wall.
  for (const Case& c : {Case{0.2, 1.4, TEV_TYPE_PANEL}, Case{1.5, 0.2, TEV_TYPE_PANEL}, Case{0.2, 1.3, TEV_TYPE_COLUMN},
                        Case{0.5, 0.5, TEV_TYPE_COLUMN}}) {
    // The limit itself counts: 1.4 / 0.2 is 7 and makes a panel, 1.3 / 0.2 is 6.5 and does not.
    // With 1.5 by 0.2 the longer side is x, so either side may be the long one.
    TEV_COLUMN_ENTITY* column = Column(10 * c.x, 10 * c.y, c.x, c.y);
    EXPECT_EQ(TevStructuralKind(TevSS(), *column), c.kind) << c.x << " x " << c.y;
  }
  TEV_COLUMN_ENTITY* polygon = Column(30, 30, 0.2, 2);
  // At 2 by 0.2 the ratio is 10, well past the limit, but a polygon column is never judged by its
  // side lengths.
  polygon->columnType = TEV_COLUMN_POLYGON;
  EXPECT_FALSE(TevColumnIsWallLike(TevSS(), *polygon));
}

TEST_F(MemberClassesTest, WallLikeColumnsAreNamedAsPanels) {
  struct Case {
    double x, y;
    const char* name;
    const char* shown;
  };
  // The name is rebuilt only if its prefix fits the class, P for a wall-like column and S for
  // another: P3 becomes P, the "1" of the story, then 03. A name with the other prefix is shown as
  // it stands.
  for (const Case& c : {Case{0.2, 1.4, "P3", "P103"}, Case{0.2, 1.4, "S3", "S3"}, Case{0.5, 0.5, "S3", "S103"},
                        Case{0.5, 0.5, "P3", "P3"}}) {
    TEV_COLUMN_ENTITY* column = Column(10 * c.x, 10 * c.y, c.x, c.y);
    column->SetEntityId(c.name);
    EXPECT_EQ(TevMemberDisplayName(TevSS(), *column, {"1", 3}), c.shown) << c.x << " x " << c.y << " named " << c.name;
  }
}

// A detail label keeps the column's own prefix, wall-like or not.
TEST_F(MemberClassesTest, WallLikeColumnsAreLabelledAsColumns) {
  struct Case {
    double x, y;
    const char* name;
    const char* label;
  };
  // Here S3 becomes S103 for both shapes, and P3 stays P3 even on the 0.2 by 1.4 column.
  for (const Case& c : {Case{0.2, 1.4, "S3", "S103"}, Case{0.2, 1.4, "P3", "P3"}, Case{0.5, 0.5, "S3", "S103"}}) {
    TEV_COLUMN_ENTITY* column = Column(10 * c.x, 10 * c.y, c.x, c.y);
    column->SetEntityId(c.name);
    EXPECT_EQ(TevParseSectionName(*column, {"1", 3}), c.label) << c.x << " x " << c.y << " named " << c.name;
  }
}

TEST_F(MemberClassesTest, PanelsActingAsColumnsByTheirChain) {
  TEV_BEAM_ENTITY* panel = Member(0, 0, 1, 0, 0.3, 0.15, TEV_BEAM_SUBTYPE_PANEL);
  // 1 / 0.3 is about 3.3, below the limit of 7. This has to be checked before the next panel is
  // added, because that one lengthens the chain to 3 and the ratio to 10.
  EXPECT_EQ(TevStructuralKind(TevSS(), *panel), TEV_TYPE_COLUMN) << "1 long and 0.3 thick, alone";
  EXPECT_EQ(TevStructuralKind(TevSS(), *Member(0, 5, 4, 5)), TEV_TYPE_BEAM);
  TEV_BEAM_ENTITY* next = Member(1, 0, 3, 0, 0.3, 0.15, TEV_BEAM_SUBTYPE_PANEL);

  TevChainEnds ends = TevMemberChainEnds(*panel);
  EXPECT_EQ(ends.first, panel);
  EXPECT_EQ(ends.last, next) << "the two panels meet in line at (1, 0)";
  EXPECT_EQ(TevChainLength(*panel), 3);
  EXPECT_EQ(TevStructuralKind(TevSS(), *panel), TEV_TYPE_PANEL) << "a chain 3 long is ten times the thickness";

  panel->elevation = 0.5;
  panel->height = 3;
  // The top stands at 0.5 + 3 = 3.5, which is 0.7 above the given height of 2.8.
  EXPECT_DOUBLE_EQ(TevMemberTopOffset(*panel, 2.8), 0.7);
  EXPECT_DOUBLE_EQ(TevMemberTopOffset(*Member(0, 9, 4, 9), 2.8), 0);
}

TEST_F(MemberClassesTest, NewMembersTakeTheirNamesInTurn) {
  // The counter holds the next free number: 4 and 5 are used and 6 remains. The panel does not
  // draw on the beams' counter, or it would end at 7.
  drawing_.SetNamingCounter(TEV_NAME_BEAM, 4);
  std::unique_ptr<TEV_ENTITY> first(TevNewMember(TEV_TYPE_BEAM, &drawing_));
  std::unique_ptr<TEV_ENTITY> second(TevNewMember(TEV_TYPE_BEAM, &drawing_));
  std::unique_ptr<TEV_ENTITY> panel(TevNewMember(TEV_TYPE_PANEL, &drawing_));
  EXPECT_EQ(first->entityId, "K4");
  EXPECT_EQ(second->entityId, "K5");
  EXPECT_EQ(panel->Subtype(), TEV_BEAM_SUBTYPE_PANEL);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_BEAM), 6);
}

TEST_F(MemberClassesTest, TheConversionCommandsMakeTheKindsThatNameThem) {
  struct Case {
    int command, kind;
  };
  // A command that converts nothing gives kind 0.
  for (const Case& c : {Case{TEV_CMD_CONVERT_TO_WALLS, TEV_TYPE_WALL}, Case{TEV_CMD_CONVERT_TO_BEAMS, TEV_TYPE_BEAM},
                        Case{TEV_CMD_CONVERT_TO_PANELS, TEV_TYPE_PANEL}, Case{1044, 0}, Case{0, 0}})
    EXPECT_EQ(TevKindMadeByCommand(c.command), c.kind) << c.command;
}

TEST_F(MemberClassesTest, ColumnsOnOnePointAreDuplicatesWhateverTheirSizes) {
  TEV_COLUMN_ENTITY* first = Column(2, 2, 0.3, 0.3);
  // This column is never added to the drawing, so the search can only find the first one. Both
  // have their origin at (2, 2), and the different sides do not matter; a shift of 0.5 ends the
  // match.
  TEV_COLUMN_ENTITY second(&drawing_);
  second.origin = {2, 2};
  second.xLength = 0.5;
  second.yLength = 0.9;
  EXPECT_EQ(TevFindDuplicateEntity(second, drawing_), first);
  second.origin = {2.5, 2};
  EXPECT_EQ(TevFindDuplicateEntity(second, drawing_), nullptr);
}

}  // namespace
