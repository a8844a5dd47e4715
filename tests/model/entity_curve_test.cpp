// The segment and the line of every kind, read from the one curve an entity
// hands out (TEV_ENTITY::GetCurve): the straight kinds give the segment
// from point 0 to point 1, those that run along it the line through it,
// a dimension's base line and a text's run a segment only, arcs and
// circles neither. Only what is drawn as a line, arc or circle meets in
// the intersections.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/dimension_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "elements/dio_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "structure/axis_entity.h"
#include "structure/beam_entity.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"

namespace {

using CurveMaker = std::function<TEV_ENTITY*(TevDrawing&)>;

template <class Kind, class... Args>
CurveMaker Straight(Args... args) {
  return [=](TevDrawing& drawing) -> TEV_ENTITY* { return new Kind(&drawing, args...); };
}

void PutEnds(TEV_ENTITY& e, GeoPoint2 a, GeoPoint2 b) {
  if (e.PointCount() < 2) e.AddPoints(2 - e.PointCount());
  e.SetPointXY(0, a.x, a.y);
  e.SetPointXY(1, b.x, b.y);
}

TEST(EntityCurve, EachKindGivesItsSegmentAndLineFromItsCurve) {
  struct Case {
    const char* what;
    CurveMaker make;
    bool segment, line;
  } cases[] = {
      {"line", Straight<TEV_LINE_ENTITY>(), true, true},
      {"wall", Straight<TEV_WALL_ENTITY>(static_cast<int>(TEV_TYPE_WALL)), true, true},
      {"beam", Straight<TEV_BEAM_ENTITY>(static_cast<int>(TEV_TYPE_BEAM), static_cast<int>(TEV_BEAM_SUBTYPE_BEAM)),
       true, true},
      {"foundation", Straight<TEV_FOUNDATION_ENTITY>(static_cast<int>(TEV_TYPE_FOUNDATION)), true, true},
      {"door", Straight<TEV_DIO_ENTITY>(true), true, true},
      {"axis", Straight<TEV_AXIS_ENTITY>(), true, true},
      {"dimension: its base line is no line to take",
       Straight<TEV_DIMENSION_ENTITY>(static_cast<int>(TEV_TYPE_FREE_DIMENSION)), true, false},
      {"text: its run neither", Straight<TEV_TEXT_ENTITY>(), true, false},
      {"arc", Straight<TEV_ARC_ENTITY>(), false, false},
      {"circle", Straight<TEV_CIRCLE_ENTITY>(), false, false},
      {"load", Straight<TEV_LOAD_ENTITY>(static_cast<int32_t>(TEV_LOAD_LINE)), false, false},
  };
  TevDrawing drawing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TEV_ENTITY> e(c.make(drawing));
    PutEnds(*e, {1, 1}, {3, 1});
    GeoSegment2 segment{};
    ASSERT_EQ(e->GetSegment(&segment), c.segment);
    if (c.segment) {
      EXPECT_EQ(segment.p1.x, 1);
      EXPECT_EQ(segment.p2.x, 3);
      EXPECT_EQ(segment.p2.y, 1);
    }
    GeoLine2 line{};
    ASSERT_EQ(e->GetLine(&line), c.line);
    if (c.line) {
      // y = 1, normalised: a unit normal and c <= 0.
      EXPECT_NEAR(line.a, 0, 1e-12);
      EXPECT_NEAR(line.b, 1, 1e-12);
      EXPECT_NEAR(line.c, -1, 1e-12);
    }
    // Two equal points run along no line.
    PutEnds(*e, {2, 2}, {2, 2});
    EXPECT_FALSE(e->GetLine(&line));
  }
}

TEST(EntityCurve, OnlyWhatIsDrawnAsALineMeetsInTheIntersections) {
  TevDrawing drawing;
  TEV_LINE_ENTITY across(&drawing);
  PutEnds(across, {2, -1}, {2, 3});
  TEV_LINE_ENTITY line(&drawing);
  TEV_WALL_ENTITY wall(&drawing, TEV_TYPE_WALL);
  TEV_DIMENSION_ENTITY dimension(&drawing, TEV_TYPE_FREE_DIMENSION);
  for (TEV_ENTITY* e : std::vector<TEV_ENTITY*>{&line, &wall, &dimension}) PutEnds(*e, {0, 1}, {4, 1});
  std::vector<GeoPoint2> points;
  TevIntersect(across, line, points);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].x, 2, 1e-12);
  EXPECT_NEAR(points[0].y, 1, 1e-12);
  points.clear();
  TevIntersect(across, wall, points);
  TevIntersect(dimension, across, points);
  TevIntersectExtended(wall, across, points);
  EXPECT_TRUE(points.empty());
}

}  // namespace
