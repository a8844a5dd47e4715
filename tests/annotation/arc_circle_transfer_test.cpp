// The 2D transfer copies arcs and circles as arcs and circles, and the
// window's conversion turns them into members.
#include <gtest/gtest.h>

#include "annotation/annotation_kinds.h"
#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/entity_factories.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace {

class CurveTransferTest : public ModeTest {
 protected:
  void SetUp() override { TevRegisterAnnotationKinds(); }
};

// Both curves go through the transfer command into a newly opened window, and the copies there are
// examined, not the originals.
TEST_F(CurveTransferTest, ArcsAndCirclesArriveAsArcsAndCircles) {
  CTevGraphWindow& w = Ready();
  // From 300 to 60 degrees the arc runs through 0, where a copy that swapped its ends would become
  // the other 240 degrees of the circle.
  TevNewArcEntity(drawing_, 0, 3, "DASHED", GeoArc{10, 10, 5, GEO_ARC_DEGREES, 300, 60});
  TevNewCircleEntity(drawing_, 0, 4, "", {30, 20}, 4);
  EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_TRANSFER_2D));
  // The command must open exactly one window; its drawing is the target.
  ASSERT_EQ(frame_.generals.size(), 1u);
  TevDrawing& target = frame_.generals[0]->Drawing();
  ASSERT_EQ(ListCount(target.Entities()), 2);
  // The checked cast gives null if the curve arrived as some other kind, such as lines, and the
  // test stops there.
  auto* arc = dynamic_cast<TEV_ARC_ENTITY*>(static_cast<TEV_ENTITY*>(target.Entities()->head->item));
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->Centre().x, 10, 1e-9);
  EXPECT_NEAR(arc->Radius(), 5, 1e-9);
  // Through 0 degrees, in whichever form the copy keeps it.
  EXPECT_NEAR(arc->Arc().start, 300, 1e-7);
  EXPECT_NEAR(arc->Arc().end, 60, 1e-7);
  EXPECT_EQ(arc->color, 3);
  EXPECT_EQ(arc->LineType()->name, "DASHED");
  auto* circle = dynamic_cast<TEV_CIRCLE_ENTITY*>(static_cast<TEV_ENTITY*>(target.Entities()->tail->item));
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->Centre().y, 20, 1e-9);
  EXPECT_NEAR(circle->Radius(), 4, 1e-9);
  // Colours 3 and 4 differ so that a mix-up between the two copies would be seen.
  EXPECT_EQ(circle->color, 4);
}

}  // namespace
