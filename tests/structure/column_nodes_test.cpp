// The column on its node: placing, following, the orientation along the
// node's axes, what goes with an erased column, and picking.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "platform/user_interface.h"
#include "tests/structure/column_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/message_box_policy.h"

namespace {

// Adds nothing to the column fixture; it groups the node tests and serves as base for the erase
// fixture below.
class ColumnNodeTest : public ColumnFixture {};

TEST_F(ColumnNodeTest, StandsOnTheNodeAtItsOriginAndFindsItAgainAfterUndo) {
  TEV_COLUMN_ENTITY* column = Place({2, 3}, 0.3, 0.6, 0, 0);
  TEV_NODE* node = drawing_.FindNodeAt(2, 3);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(column->GetNode(0), node);
  EXPECT_EQ(node->FirstColumn(), column);
  std::unique_ptr<TEV_COLUMN_ENTITY> twin(NewColumn(drawing_, {2, 3}, 0.3, 0.3, 0, 0));
  // The call returns the column already standing there instead of adding the twin, so the twin
  // stays with its unique_ptr and is freed by the test.
  EXPECT_EQ(twin->AddToDrawing(&drawing_), column) << "a column where one stands is a duplicate";
  EXPECT_EQ(node->CountColumns(), 1);

  // Erased and brought back by undo before any regeneration: the node
  // point was kept when the column stood on the node.
  column->DetachFromNodes();
  // Removing takes the column out of the drawing without freeing it, which is why the same pointer
  // can be added again below.
  ASSERT_TRUE(drawing_.RemoveEntity(column));
  EXPECT_EQ(node->CountColumns(), 0);
  drawing_.AddEntity(column);
  // Adding to the drawing alone is not the whole way back: OnAdded is the step that puts the
  // column on its node again, as undo does.
  column->OnAdded();
  EXPECT_EQ(node->CountColumns(), 1);
  EXPECT_EQ(column->GetNode(0), node);

  // Moved, it stays on its node until it is attached again at its origin.
  column->Move(1, 0);
  // Move shifts the origin and the remembered node point, 2 + 1 = 3, but leaves the link to the
  // old node. Only ReattachNodes below exchanges the node.
  EXPECT_EQ(column->GetNode(0), node);
  EXPECT_EQ(column->nodePoint.x, 3) << "a moved copy added anew stands where it landed";
  column->ReattachNodes();
  TEV_NODE* moved = drawing_.FindNodeAt(3, 3);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(column->GetNode(0), moved);
  // The old node must lose the column in the same step, or it would be counted on two nodes.
  EXPECT_EQ(node->CountColumns(), 0);
  EXPECT_EQ(moved->FirstColumn(), column);

  // An edit undone puts the stored copy back on the node it stood on.
  std::unique_ptr<TEV_COLUMN_ENTITY> copy(static_cast<TEV_COLUMN_ENTITY*>(column->Clone()));
  // With the node id cleared, the copy has no link to lean on, and OnRestored has to find the node
  // at (3, 3) anew.
  copy->nodeIds = {0};
  copy->OnRestored();
  EXPECT_EQ(copy->GetNode(0), moved);
}

TEST_F(ColumnNodeTest, FollowsItsNodeOutlinePlasterAndLabels) {
  // Set before the column is placed, so that there is a plaster ring to follow the node.
  TevGS().Column().SetFlag(TevColumnSettings::Plaster, true);
  TEV_COLUMN_ENTITY* column = Place({2, 3}, 0.3, 0.6, 0.15, 0.3);
  // Name and ring are taken as copies, since the update below changes the originals they are
  // compared with.
  const GeoPoint2 name = column->namePosition;
  const GeoPoint2 ring = column->PlasterPolygon()[0];
  // The node goes from (2, 3) to (5, 1), a shift of +3 and -2. The column learns of it in
  // UpdateFromNodes, not from the node's own move.
  column->GetNode(0)->SetPosition(5, 1);
  column->UpdateFromNodes();
  EXPECT_EQ(column->origin.x, 5);
  EXPECT_EQ(column->origin.y, 1);
  EXPECT_EQ(column->nodePoint.x, 5);
  // The offsets 0.15 and 0.3 put the first corner left of and above the origin: 5 - 0.15 = 4.85
  // and 1 + 0.3 = 1.3.
  EXPECT_NEAR(column->X[0], 4.85, 1e-9);
  EXPECT_NEAR(column->Y[0], 1.3, 1e-9);
  EXPECT_NEAR(column->box.x2, 5.15, 1e-9);
  EXPECT_NEAR(column->namePosition.x, name.x + 3, 1e-9);
  EXPECT_NEAR(column->namePosition.y, name.y - 2, 1e-9);
  EXPECT_NEAR(column->PlasterPolygon()[0].x, ring.x + 3, 1e-9) << "the plaster goes along at once";
}

TEST_F(ColumnNodeTest, WithoutANodeTheOriginStaysWhereItIs) {
  // The centre of the outline is not the origin of a column placed by its
  // corner: taking it would walk the column at every regeneration.
  TEV_COLUMN_ENTITY* column = NewColumn(drawing_, {2, 3}, 0.3, 0.6, 0, 0);
  // Added without OnAdded, so the column is in the drawing but stands on no node.
  drawing_.AddEntity(column);
  // Several passes make a drift visible: the outline's centre is (2.15, 2.7), so taking it as
  // origin would shift the column by 0.15 and -0.3 each time.
  for (int pass = 0; pass < 3; ++pass) column->UpdateFromNodes();
  EXPECT_EQ(column->origin.x, 2);
  EXPECT_EQ(column->origin.y, 3);
  EXPECT_NEAR(column->X[2], 2.3, 1e-9);
  EXPECT_NEAR(column->Y[2], 2.4, 1e-9);
}

TEST_F(ColumnNodeTest, OrientationFollowsTheAxesThatDefineTheNode) {
  // Stands for a missing axis in the table; the loop turns it into handle 0.
  constexpr double kNone = -1;
  // The angle is the column's, first and second are the angles of the node's two axes. Expected
  // are the index of the axis followed (0 or 1), rotated = 1 when none is followed, and direction
  // = 0 when the column points against its axis. So 450 is 90 after a full turn and follows the
  // second axis, while 180 runs against the first.
  struct Case {
    const char* what;
    int32_t type;
    double angle, first, second;
    int axis, rotated, direction;
  } cases[] = {
      {"along the first axis", TEV_COLUMN_RECTANGULAR, 0, 0, 90, 0, 0, 1},
      {"along the second axis", TEV_COLUMN_RECTANGULAR, 90, 0, 90, 1, 0, 1},
      {"along both: the second wins", TEV_COLUMN_RECTANGULAR, 90, 90, 90, 1, 0, 1},
      {"a whole turn round", TEV_COLUMN_RECTANGULAR, 450, 0, 90, 1, 0, 1},
      {"against its axis", TEV_COLUMN_RECTANGULAR, 180, 0, 90, 0, 0, 0},
      {"across both axes", TEV_COLUMN_RECTANGULAR, 45, 0, 90, 0, 1, 1},
      {"no defining axes", TEV_COLUMN_RECTANGULAR, 0, kNone, kNone, 0, 1, 1},
      {"a polygon keeps its direction", TEV_COLUMN_POLYGON, 180, 0, 90, 0, 1, 1},
  };
  for (const Case& c : cases) {
    TEV_COLUMN_ENTITY* column = Place({1, 1}, 0.3, 0.6, 0, 0, c.angle);
    column->columnType = c.type;
    column->polygon = {{0, 0}, {0.3, 0}, {0.3, -0.6}};
    TEV_NODE* node = column->GetNode(0);
    // Both handles are written for every row, so a node at (1, 1) carries no axis over from the
    // row before.
    node->firstDefining = c.first == kNone ? 0 : Add(TEV_TYPE_AXIS, c.first)->handle;
    node->secondDefining = c.second == kNone ? 0 : Add(TEV_TYPE_AXIS, c.second)->handle;
    // The orientation is worked out in this call, so type and axes have to be set before it.
    column->UpdateFromNodes();
    EXPECT_EQ(column->axis, c.axis) << c.what;
    EXPECT_EQ(column->rotated, c.rotated) << c.what;
    EXPECT_EQ(column->direction, c.direction) << c.what;
    // The rows share one position, and a column left standing there would make the next one a
    // duplicate. Removing does not free the column, hence the delete.
    column->DetachFromNodes();
    drawing_.RemoveEntity(column);
    delete column;
  }
}

// Sets up a selected column with a footing, a dimension of its own and a dimension that also hangs
// on a line. Being selected is what marks an entity for erasing here, so the tests read the
// outcome from the selections.
class ColumnEraseTest : public ColumnNodeTest {
 protected:
  void SetUp() override {
    ColumnNodeTest::SetUp();
    column_ = Place({0, 0}, 0.4, 0.4, 0.2, 0.2);
    column_->SetEntityId("S1");
    column_->Select();
    footing_ = Child(TEV_TYPE_SINGLE_FOOTING);
    footing_->SetEntityId("T1");
    own_ = Child(TEV_TYPE_INNER_DIMENSION);
    shared_ = Child(TEV_TYPE_OUTER_DIMENSION);
    shared_->AddParent(Add(TEV_TYPE_LINE), false);  // a parent that stays
  }
  PlainEntity* Child(int code) {
    PlainEntity* child = Add(code);
    child->AddParent(column_, true);
    return child;
  }

  TevScriptedUserInterface ui_;
  TEV_COLUMN_ENTITY* column_ = nullptr;
  PlainEntity *footing_ = nullptr, *own_ = nullptr, *shared_ = nullptr;
};

TEST_F(ColumnEraseTest, YesTakesTheFootingAndTheColumnsOwnDimensionsAlong) {
  // The answer has to be queued before the call that asks the question.
  ui_.ExpectBox(TEV_IDYES);
  column_->MarkDependentsForErase(TevMessageBoxes());
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text,
            "S1 kolonu silindiği taktirde T1 tekil temeli de silinecektir.\n S1 kolonunu silmek istiyor musumuz ?");
  EXPECT_EQ(ui_.Boxes()[0].style, static_cast<unsigned>(TEV_MB_YESNO | TEV_MB_ICONQUESTION));
  EXPECT_TRUE(column_->Selected());
  EXPECT_TRUE(footing_->Selected());
  EXPECT_EQ(footing_->marked, 1) << "the footing marks its own dependents";
  EXPECT_TRUE(own_->Selected());
  EXPECT_FALSE(shared_->Selected()) << "another parent of it stays";

  // Leaving the drawing, the column leaves its node and the dimension that stays.
  TEV_NODE* node = column_->GetNode(0);
  column_->DetachFromNodes();
  EXPECT_EQ(node->CountColumns(), 0);
  // Of the shared dimension's two parents the line is left. The column's own dimension is selected
  // to go as well, so its link stays for an undo to find.
  EXPECT_EQ(shared_->parents.size(), 1u);
  EXPECT_EQ(own_->parents.size(), 1u) << "a dimension that goes keeps its parents";
  // Brought back, it is measured again.
  column_->OnAdded();
  EXPECT_EQ(shared_->parents.size(), 2u);
  EXPECT_EQ(node->CountColumns(), 1);
}

TEST_F(ColumnEraseTest, NoKeepsTheColumnItsFootingAndItsDimensions) {
  TevFixedAnswers no(TevFixedAnswers::Rule::kAlwaysNo);
  // The column was selected in SetUp; answering No has to take that selection back.
  column_->MarkDependentsForErase(no);
  ASSERT_EQ(no.Questions().size(), 1u);
  EXPECT_EQ(no.Questions()[0].text,
            "S1 kolonu silindiği taktirde T1 tekil temeli de silinecektir.\n S1 kolonunu silmek istiyor musumuz ?");
  EXPECT_FALSE(column_->Selected());
  EXPECT_FALSE(footing_->Selected());
  EXPECT_FALSE(own_->Selected()) << "the column stays, so its dimension does";
  // With the footing already chosen there is nothing to ask, so the count of questions stays at
  // one and the column's dimension is marked directly.
  footing_->Select();
  column_->Select();
  column_->MarkDependentsForErase(no);  // a selected footing asks nothing
  EXPECT_EQ(no.Questions().size(), 1u);
  EXPECT_TRUE(ui_.Boxes().empty()) << "a fixed answer opens no box";
  EXPECT_TRUE(own_->Selected());
}

TEST_F(ColumnNodeTest, DistanceAndBoxCrossingUseTheOutline) {
  // Centred on the origin, the turned section reaches from -0.1 to 0.1 in x and from -0.2 to 0.2
  // in y.
  TEV_COLUMN_ENTITY* column = Place({0, 0}, 0.4, 0.2, 0.2, 0.1, 90);  // 0.2 wide, 0.4 high
  struct Case {
    GeoPoint2 p;
    double distance;
  } points[] = {{{0, 0}, 0}, {{0.05, 0.15}, 0}, {{0.4, 0}, 0.3}, {{0, -0.5}, 0.3}, {{0.4, 0.5}, std::hypot(0.3, 0.3)}};
  // Inside counts as 0. Beside a side the gap is straight, 0.4 - 0.1 = 0.3; off a corner it is the
  // diagonal of 0.3 and 0.3.
  for (const Case& c : points) EXPECT_NEAR(column->DistanceTo(c.p), c.distance, 1e-9) << c.p.x << "," << c.p.y;
  column->columnType = 7;
  EXPECT_EQ(column->DistanceTo({5, 5}), 0) << "a kind of section it does not know";
  column->columnType = TEV_COLUMN_RECTANGULAR;

  // Wraps the four sides in a struct, because a lambda cannot return a plain array.
  struct Quad {
    GeoSegment2 sides[4];
  };
  auto box = [](double x1, double y1, double x2, double y2) {
    return Quad{{{{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x2, y2}, {x1, y2}}, {{x1, y2}, {x1, y1}}}};
  };
  struct BoxCase {
    const char* what;
    Quad quad;
    bool crosses;
  } boxes[] = {{"over a side", box(0.05, -1, 0.5, 1), true},
               {"over a corner", box(0.05, 0.15, 0.5, 0.5), true},
               {"apart", box(0.5, 0.5, 1, 1), false},
               {"around it", box(-1, -1, 1, 1), false}};
  // What counts is a side cutting the outline. A box lying right around the column cuts none and
  // so does not cross it.
  for (const BoxCase& c : boxes) EXPECT_EQ(column->IntersectsPolygon(c.quad.sides), c.crosses) << c.what;
}

}  // namespace
