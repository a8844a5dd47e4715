/*
 * Checks the functions that turn plain values into finished entities and append them to a drawing.
 * Each entity made must stand at the tail of the list with a handle of its own, and where the kind
 * has nodes or a box, these must already match its points. Input that makes no entity gives null
 * and leaves the list as it was. The reason text tells the cases apart: it stays empty for an
 * empty text or a tiny arc, and names the trouble for a hatch with too few points.
 */
#include "annotation/entity_factories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "core/line_types.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"

namespace {

TEST(EntityFactories, LineOnItsNodesAtTheTail) {
  TevDrawing drawing;
  TEV_LINE_ENTITY* line = TevNewLineEntity(drawing, 0, 3, "DASHED", {0, 0}, {4, 2});
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(drawing.Entities()->tail->item, line);
  EXPECT_NE(line->handle, 0);
  EXPECT_EQ(line->color, 3);
  EXPECT_EQ(line->LineType(), TevFindLineType("DASHED"));
  // The line's second point must already have a node at the same place, without a further step by
  // the caller.
  ASSERT_NE(line->GetNode(1), nullptr);
  EXPECT_EQ(line->GetNode(1)->x, 4);
  EXPECT_EQ(line->box.x2, 4);
  // A layer number that the drawing does not have falls back to layer 0, and the line is still
  // made.
  EXPECT_EQ(TevNewLineEntity(drawing, 9999, 3, "", {0, 0}, {1, 1})->layer, 0) << "a layer the drawing lacks";
}

TEST(EntityFactories, ArcPointsAcrossZero) {
  TevArcEntityPoints p;
  // The end angle 10 is below the start 350, so a full turn is added and the arc runs from 350 to
  // 370. Its middle is 360, the direction of 0 degrees, which lies at (1 + 2, 2).
  ASSERT_TRUE(TevMakeArcEntityPoints(GeoArc{1, 2, 2, 0, 350, 10}, &p));
  EXPECT_EQ(p.start, 350);
  EXPECT_EQ(p.end, 370);
  EXPECT_NEAR(p.points[2].x, 3, 1e-9) << "the middle at 0 degrees";
  EXPECT_NEAR(p.points[2].y, 2, 1e-9);
  EXPECT_NEAR(p.points[0].y, 2 + 2 * std::sin(10 * 0.01745329252), 1e-9) << "point 0 at the end angle";
  // Point 3 is the centre of the arc.
  EXPECT_EQ(p.points[3].x, 1);
  EXPECT_FALSE(TevMakeArcEntityPoints(GeoArc{0, 0, 1, 0, 45, 45.005}, &p)) << "a sweep too small";
}

TEST(EntityFactories, TextsAreMadeAtTheTailAndAnEmptyOneIsNot) {
  TevDrawing drawing;
  std::string why;
  EXPECT_EQ(TevNewTextEntity(drawing, "", &why), nullptr);
  EXPECT_EQ(why, "") << "an empty text is no text";
  EXPECT_EQ(ListCount(drawing.Entities()), 0);
  // The carriage return separates two lines of text, which counts as one line break.
  TEV_ENTITY* text = TevNewTextEntity(drawing, "A\rB", &why);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(why, "");
  EXPECT_EQ(text->typeCode, TEV_TYPE_TEXT);
  EXPECT_NE(text->handle, 0);
  EXPECT_EQ(drawing.Entities()->tail->item, text);
  EXPECT_EQ(static_cast<TEV_TEXT_ENTITY*>(text)->LineBreaks(), 1);
}

TEST(EntityFactories, ATextRecordBecomesATextOfItsFirstCharacters) {
  TevDrawing drawing;
  TevTextRecord record;
  record.x = 2;
  record.y = 3;
  record.angle = 90;
  record.height = 0.4;
  record.color = 6;
  // The length in the record decides how much of the string is used, so "ABC" gives "AB".
  record.length = 2;
  TevInitLogFont(&record.font);
  TevSetFaceName(&record.font, "Arial");
  TEV_TEXT_ENTITY* text = TevNewTextEntityOf(drawing, 0, record, "ABC");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "AB");
  EXPECT_EQ(text->X[0], 2);
  EXPECT_EQ(text->Y[0], 3);
  EXPECT_EQ(text->planAngle, 90);
  EXPECT_EQ(text->Height(), 0.4);
  EXPECT_EQ(text->color, 6);
  EXPECT_STREQ(text->Font().faceName, "Arial");
  record.length = 0;
  EXPECT_EQ(TevNewTextEntityOf(drawing, 0, record, "ABC"), nullptr) << "nothing drawn, nothing made";
}

TEST(EntityFactories, HatchesAreBitmapHatchesAtTheTailAndNeedThreePoints) {
  TevDrawing drawing;
  std::string why;
  GeoPoint2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto* hatch = static_cast<TEV_HATCH_ENTITY*>(TevNewHatchEntityFromPoints(drawing, square, 4, 25007, 3, 0, &why));
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(why, "");
  EXPECT_EQ(drawing.Entities()->tail->item, hatch);
  EXPECT_NE(hatch->handle, 0);
  EXPECT_EQ(hatch->hatchKind, TEV_HATCH_BITMAP);
  EXPECT_EQ(hatch->bitmapId, 25007);
  EXPECT_EQ(hatch->color, 3);
  EXPECT_EQ(hatch->offsetDistance, 0);
  EXPECT_EQ(hatch->Boundary().outer.size(), 4u) << "its region is built at once";
  // Two points bound no area. The refusal must give a reason, and the count below shows that
  // nothing was added for it.
  EXPECT_EQ(TevNewHatchEntityFromPoints(drawing, square, 2, 25007, 3, 0, &why), nullptr);
  EXPECT_NE(why.find("three"), std::string::npos);
  EXPECT_EQ(ListCount(drawing.Entities()), 1);
}

TEST(EntityFactories, ArcsAndCirclesOnTheirNodesAtTheTail) {
  TevDrawing drawing;
  std::string why;
  auto* arc = static_cast<TEV_ARC_ENTITY*>(
      TevNewArcEntity(drawing, 0, 5, "DASHED", GeoArc{1, 1, 2, GEO_ARC_DEGREES, 350, 10}, &why));
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(why, "");
  EXPECT_EQ(drawing.Entities()->tail->item, arc);
  EXPECT_NE(arc->handle, 0);
  EXPECT_EQ(arc->color, 5);
  EXPECT_EQ(arc->LineType(), TevFindLineType("DASHED"));
  EXPECT_EQ(arc->StartAngle(), 350);
  EXPECT_EQ(arc->EndAngle(), 370);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(arc->GetNode(i), nullptr) << i;
    EXPECT_EQ(arc->GetNode(i)->x, arc->X[i]) << i;
  }
  // The ends of the arc reach only x = 1 + 2 * cos(10) = 2.97. The box gets to 3 because the arc
  // crosses 0 degrees between them.
  EXPECT_NEAR(arc->box.x2, 3, 1e-4);
  EXPECT_EQ(TevNewArcEntity(drawing, 0, 1, "", GeoArc{0, 0, 1, GEO_ARC_DEGREES, 45, 45.005}, &why), nullptr);
  EXPECT_EQ(why, "") << "a sweep too small is no failure of the kind";

  auto* circle = static_cast<TEV_CIRCLE_ENTITY*>(TevNewCircleEntity(drawing, 9999, 2, "", {1, 2}, 3));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->layer, 0) << "a layer the drawing lacks";
  EXPECT_EQ(circle->Radius(), 3);
  EXPECT_EQ(circle->GetNode(0)->x, 1);
  // Node 0 is the centre and node 1 lies on the circle, at 1 + 3 = 4. The bottom of the box is 2 -
  // 3 = -1.
  EXPECT_EQ(circle->GetNode(1)->x, 4);
  EXPECT_EQ(circle->box.y1, -1);
  // The refused arc left nothing behind: the list holds the first arc and the circle.
  EXPECT_EQ(ListCount(drawing.Entities()), 2);
}

}  // namespace
