// Every kind carried by a map of the plan (TEV_ENTITY::Transform): a shift
// by (1, 2) and then a quarter turn about the origin take (x, y) to
// (-(y + 2), x + 1) and turn every direction by 90 degrees. The values below
// are worked out by hand from that rule: the points, and what each kind
// keeps besides them in plan (anchors, picked points, origins, directions).
// Moving and then turning lands where the composed map does, and a whole
// turn gives back the entity's bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/dimension_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "core/geo_affine.h"
#include "elements/dio_entity.h"
#include "elements/room_label_entity.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "structure/axis_entity.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/support/temp_folder.h"

namespace {

using Values = std::vector<double>;

// The first n points, (x, y) after (x, y).
Values CarriedPoints(const TEV_ENTITY& e, int n) {
  Values v;
  for (int i = 0; i < n; ++i) v.insert(v.end(), {e.X[i], e.Y[i]});
  return v;
}

// Adds points only when the entity has fewer than asked for, and before the loop, so that
// SetPointXY finds each index in place. A kind constructed with more points keeps the surplus,
// since nothing here removes one.
void PlacePoints(TEV_ENTITY& e, const std::vector<GeoPoint2>& points) {
  if (e.PointCount() < static_cast<int>(points.size())) e.AddPoints(static_cast<int>(points.size()) - e.PointCount());
  for (size_t i = 0; i < points.size(); ++i) e.SetPointXY(static_cast<int>(i), points[i].x, points[i].y);
}

// A rectangular column of 0.5 by 1 about (1, 0), square to the axes.
TEV_COLUMN_ENTITY* CarriedColumn(TevDrawing& drawing, double angle = 0) {
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  // Node point and origin start out the same, so one hand-worked answer serves both: (1, 0) goes
  // to (-(0 + 2), 1 + 1), which is (-2, 2).
  column->origin = column->nodePoint = {1, 0};
  column->xLength = 0.5, column->yLength = 1;
  // Half of each side puts the origin in the middle: at angle 0 the corners lie at x 0.75 and 1.25
  // and y -0.5 and 0.5. BuildOutline lays them out from the sizes, offsets and angle, so it comes
  // after these are set.
  column->deltaX = 0.25, column->deltaY = 0.5;
  column->SetPlanAngle(angle);
  column->BuildOutline();
  return column;
}

TEV_DIMENSION_ENTITY* CarriedDimension(TevDrawing& drawing) {
  auto* d = new TEV_DIMENSION_ENTITY(&drawing, TEV_TYPE_FREE_DIMENSION);
  PlacePoints(*d, {{0, 0}, {4, 0}});
  d->detail = {{0, -1}, {4, -1}};
  d->planAngle = 0;
  d->textSide = 1;
  return d;
}

// Ten values in a fixed order: the two base points, the two picked points, the angle, the side of
// the text. The cast is unchecked, here and in the other readers, so a reader may only be paired
// with a maker of its own class.
Values CarriedDimensionValues(const TEV_ENTITY& e) {
  const auto& d = static_cast<const TEV_DIMENSION_ENTITY&>(e);
  Values v = CarriedPoints(d, 2);
  for (const GeoPoint2& p : d.detail) v.insert(v.end(), {p.x, p.y});
  v.insert(v.end(), {d.planAngle, static_cast<double>(d.textSide)});
  return v;
}

TEV_ARC_ENTITY* CarriedArc(TevDrawing& drawing) {
  auto* arc = new TEV_ARC_ENTITY(&drawing);
  // In order: the start at 0 degrees, the end at 90, the point halfway at 45 (its distance from
  // the centre is sqrt(2 + 2) = 2), and the centre. The radius and angles set next are chosen to
  // agree with these points.
  PlacePoints(*arc, {{2, 0}, {0, 2}, {std::sqrt(2.0), std::sqrt(2.0)}, {0, 0}});
  arc->SetRadius(2);
  arc->SetAngles(0, 90);
  return arc;
}

TEV_ENTITY* CarriedArcMaker(TevDrawing& drawing) { return CarriedArc(drawing); }

Values CarriedArcValues(const TEV_ENTITY& e) {
  const auto& arc = static_cast<const TEV_ARC_ENTITY&>(e);
  return {arc.Centre().x, arc.Centre().y, arc.StartAngle(), arc.EndAngle(), arc.Radius()};
}

Values CarriedCircleValues(const TEV_ENTITY& e) {
  const auto& circle = static_cast<const TEV_CIRCLE_ENTITY&>(e);
  return {circle.X[0], circle.Y[0], circle.X[1], circle.Y[1], circle.Radius()};
}

// A text at (1, 0) running at the angle.
TEV_ENTITY* CarriedText(TevDrawing& drawing, double angle) {
  auto* text = new TEV_TEXT_ENTITY(&drawing);
  PlacePoints(*text, {{1, 0}});
  text->planAngle = angle;
  return text;
}

Values CarriedTextValues(const TEV_ENTITY& e) { return {e.X[0], e.Y[0], e.planAngle}; }

Values CarriedColumnValues(const TEV_ENTITY& e) {
  const auto& c = static_cast<const TEV_COLUMN_ENTITY&>(e);
  Values v = {c.origin.x, c.origin.y, c.nodePoint.x, c.nodePoint.y, c.planAngle};
  Values corners = CarriedPoints(c, 4);
  v.insert(v.end(), corners.begin(), corners.end());
  return v;
}

Values CarriedFootingValues(const TEV_ENTITY& e) {
  const auto& f = static_cast<const TEV_SINGULAR_FOUNDATION_ENTITY&>(e);
  Values v = {f.columnOrigin.x, f.columnOrigin.y, f.planAngle};
  for (double side : f.columnBox) v.push_back(side);
  Values corners = CarriedPoints(f, 4);
  v.insert(v.end(), corners.begin(), corners.end());
  return v;
}

// Only the first two of the three outline points are read. textDisp is an offset, not a place, so
// the shift must not reach it: (1, 0) becomes (0, 1) by the quarter turn alone, while
// savedRefPoint with the same numbers goes to (-2, 2).
Values CarriedSlabValues(const TEV_ENTITY& e) {
  const auto& s = static_cast<const TEV_SLAB_ENTITY&>(e);
  Values v = CarriedPoints(s, 2);
  v.insert(v.end(), {s.savedRefPoint.x, s.savedRefPoint.y, s.savedBasePoint.x, s.savedBasePoint.y});
  for (const GeoPoint2& p : s.axisPolygon) v.insert(v.end(), {p.x, p.y});
  v.insert(v.end(), {s.textDisp.x, s.textDisp.y});
  return v;
}

// One row of the table: how to make an entity, which values to read back and what they must be.
// make hands over a new entity that the caller has to delete; carried must list its values in the
// order read returns them.
struct CarriedKind {
  const char* what;
  std::function<TEV_ENTITY*(TevDrawing&)> make;
  std::function<Values(const TEV_ENTITY&)> read;
  Values carried;  // after the shift by (1, 2) and the quarter turn
};

// Two points (1, 0) and (3, 1), carried to (-2, 2) and (-3, 4).
template <class Kind, class... Args>
CarriedKind CarriedTwoPoints(const char* what, Args... args) {
  // The maker runs after this function has returned, so it captures the constructor arguments by
  // value.
  return {what,
          [=](TevDrawing& drawing) {
            auto* e = new Kind(&drawing, args...);
            PlacePoints(*e, {{1, 0}, {3, 1}});
            return static_cast<TEV_ENTITY*>(e);
          },
          [](const TEV_ENTITY& e) { return CarriedPoints(e, 2); },
          {-2, 2, -3, 4}};
}

std::vector<CarriedKind> CarriedKinds() {
  return {
      CarriedTwoPoints<TEV_LINE_ENTITY>("line"),
      CarriedTwoPoints<TEV_WALL_ENTITY>("wall", static_cast<int>(TEV_TYPE_WALL)),
      CarriedTwoPoints<TEV_BEAM_ENTITY>("beam", static_cast<int>(TEV_TYPE_BEAM),
                                        static_cast<int>(TEV_BEAM_SUBTYPE_BEAM)),
      CarriedTwoPoints<TEV_FOUNDATION_ENTITY>("foundation", static_cast<int>(TEV_TYPE_FOUNDATION)),
      CarriedTwoPoints<TEV_LOAD_ENTITY>("line load", static_cast<int32_t>(TEV_LOAD_LINE)),
      CarriedTwoPoints<TEV_DIO_ENTITY>("door", true),
      CarriedTwoPoints<TEV_SLAB_HOLE_ENTITY>("slab hole"),
      {"room label",
       [](TevDrawing& drawing) {
         auto* label = new TEV_SARCHI_TEXT_ENTITY(&drawing);
         PlacePoints(*label, {{1, 0}});
         return static_cast<TEV_ENTITY*>(label);
       },
       [](const TEV_ENTITY& e) { return CarriedPoints(e, 1); },
       {-2, 2}},
      {"arc: the centre, then start and end turned", CarriedArcMaker,
       CarriedArcValues, {-2, 1, 90, 180, 2}},
      {"circle",
       [](TevDrawing& drawing) {
         auto* circle = new TEV_CIRCLE_ENTITY(&drawing);
         PlacePoints(*circle, {{1, 1}, {2, 1}});
         circle->SetRadius(1);
         return static_cast<TEV_ENTITY*>(circle);
       },
       CarriedCircleValues, {-3, 2, -3, 3, 1}},
      {"text: 300 degrees turn to 30", [](TevDrawing& d) { return CarriedText(d, 300); }, CarriedTextValues,
       {-2, 2, 30}},
      {"free dimension: the base line turns upright, the picked points go along",
       [](TevDrawing& d) { return static_cast<TEV_ENTITY*>(CarriedDimension(d)); }, CarriedDimensionValues,
       {-2, 1, -2, 5, -1, 1, -1, 5, 90, 1}},
      {"axis: running left now, it is stored the other way round",
       [](TevDrawing& drawing) {
         // Mapped as they stand, (0, 0) and (0, 3) go to (-2, 1) and (-5, 1), a line running at
         // 180 degrees. The axis then swaps its ends, which gives (-5, 1), (-2, 1) and the angle
         // 0.
         auto* axis = new TEV_AXIS_ENTITY(&drawing);
         PlacePoints(*axis, {{0, 0}, {0, 3}});
         axis->planAngle = 90;
         return static_cast<TEV_ENTITY*>(axis);
       },
       [](const TEV_ENTITY& e) {
         Values v = CarriedPoints(e, 2);
         v.push_back(e.planAngle);
         return v;
       },
       {-5, 1, -2, 1, 0}},
      {"column: origin, node point, plan angle and corners",
       [](TevDrawing& d) { return static_cast<TEV_ENTITY*>(CarriedColumn(d)); }, CarriedColumnValues,
       {-2, 2, -2, 2, 90, -2.5, 1.75, -2.5, 2.25, -1.5, 2.25, -1.5, 1.75}},
      {"single footing: its column's origin and frame, its box in the column's axes, its corners",
       [](TevDrawing& drawing) {
         // The column is deleted when the maker returns, so the footing is later carried by what
         // it holds itself. Its centred 1.5 by 2 outline spans x 0.25 to 1.75 and y -1 to 1, hence
         // the carried corners at x -3 and -1 and y 1.25 and 2.75.
         std::unique_ptr<TEV_COLUMN_ENTITY> column(CarriedColumn(drawing));
         auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&drawing);
         footing->SetSize(1.5, 2);
         footing->SetPlacement(TEV_FOOTING_CENTRED);
         // EXPECT rather than ASSERT: a fatal assertion returns without a value and so does not
         // compile in a function that has to return one.
         EXPECT_TRUE(footing->PlaceUnder(column.get()));
         return static_cast<TEV_ENTITY*>(footing);
       },
       CarriedFootingValues, {-2, 2, 90, -2.25, 1.5, -1.75, 2.5, -3, 1.25, -3, 2.75, -1, 2.75, -1, 1.25}},
      {"slab: its anchors and axis polygon go along, its label's offset turns",
       [](TevDrawing& drawing) {
         auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
         PlacePoints(*slab, {{0, 0}, {2, 0}, {2, 2}});
         slab->savedRefPoint = {1, 0};
         slab->savedBasePoint = {2, 2};
         slab->axisPolygon = {{0, 0}, {2, 0}};
         slab->textDisp = {1, 0};
         return static_cast<TEV_ENTITY*>(slab);
       },
       CarriedSlabValues, {-2, 1, -2, 3, -2, 2, -4, 3, -2, 1, -2, 3, 0, 1}},
  };
}

void ExpectCarried(const Values& got, const Values& want, const std::string& how) {
  // A length mismatch ends this helper before the loop can index past the shorter list; the
  // calling test goes on. The tolerance below allows for the rounding of turned coordinates.
  ASSERT_EQ(got.size(), want.size()) << how;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << how << ", value " << i;
}

class EntityTransform : public ::testing::Test {
 protected:
  std::string Bytes(TEV_ENTITY& e) {
    const std::string path = folder_ / "entity.bin";
    {
      // The inner scope ends the writer's life before the file is read back. Each call writes the
      // same path, so the bytes are returned as a string and not left in the file for a later
      // comparison.
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      e.Write(&out, nullptr);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  TevTempFolder folder_;
  TevDrawing drawing_;
};

// Then applies its argument second. The order matters: (1, 0) shifted and then turned lands on
// (-2, 2), but turned first and then shifted it would land on (1, 3).
const GeoAffine2 kCarryShiftThenTurn = GeoAffine2::Translation(1, 2).Then(GeoAffine2::Rotation(90, {0, 0}));

TEST_F(EntityTransform, AShiftAndAQuarterTurnCarryEveryKindAsWorkedOutByHand) {
  for (const CarriedKind& c : CarriedKinds()) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TEV_ENTITY> stepwise(c.make(drawing_)), composed(c.make(drawing_));
    stepwise->Move(1, 2);
    stepwise->Rotate(90, {0, 0});
    ExpectCarried(c.read(*stepwise), c.carried, "moved, then turned");
    composed->Transform(kCarryShiftThenTurn);
    ExpectCarried(c.read(*composed), c.carried, "by the composed map");
  }
}

TEST_F(EntityTransform, AWholeTurnGivesBackTheEntitysBytes) {
  // Neither coordinate is exact in binary, so a turn about this centre could leave a rounding
  // error. The test compares bytes without any tolerance and would show it.
  const GeoPoint2 centre{0.3, -7.1};
  const GeoAffine2 quarters =
      GeoAffine2::Rotation(90, centre).Then(GeoAffine2::Rotation(90, centre)).Then(GeoAffine2::Rotation(180, centre));
  for (const CarriedKind& c : CarriedKinds()) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TEV_ENTITY> e(c.make(drawing_));
    const std::string before = Bytes(*e);
    e->Rotate(360, centre);
    EXPECT_EQ(Bytes(*e), before) << "turned once round";
    // The same entity is turned again, which works because the first whole turn has to leave it as
    // it was before. The map adds up to 90 + 90 + 180 = 360 degrees.
    e->Transform(quarters);
    EXPECT_EQ(Bytes(*e), before) << "four quarter turns in one map";
  }
}

// The kinds keep what a map gives them consistent with what they lay out
// from it: the frame of a column or footing lays out the carried corners.
TEST_F(EntityTransform, ACarriedFrameLaysOutTheCarriedCorners) {
  std::unique_ptr<TEV_COLUMN_ENTITY> column(CarriedColumn(drawing_, 30));
  column->Transform(kCarryShiftThenTurn);
  // Taken before BuildOutline overwrites the points, so that the corners the map carried are held
  // against the corners laid out from the carried origin and angle.
  const Values carried = CarriedPoints(*column, 4);
  column->BuildOutline();
  ExpectCarried(CarriedPoints(*column, 4), carried, "column laid out again");

  std::unique_ptr<TEV_COLUMN_ENTITY> under(CarriedColumn(drawing_, 30));
  TEV_SINGULAR_FOUNDATION_ENTITY footing(&drawing_);
  footing.SetSize(1.5, 2);
  ASSERT_TRUE(footing.PlaceUnder(under.get()));
  footing.Transform(kCarryShiftThenTurn);
  const Values corners = CarriedPoints(footing, 4);
  footing.RelinkNodes();  // the corners from the frame
  ExpectCarried(CarriedPoints(footing, 4), corners, "footing laid out again");
}

// Maps that turn a direction otherwise: a half turn reverses the base line
// of a dimension, a mirror runs arcs the other way round, a scale grows
// radii.
TEST_F(EntityTransform, HalfTurnsMirrorsAndScalesKeepDirectionsAndSides) {
  // The half turn takes the base line to (0, 0) and (-4, 0) at 180 degrees. Swapping the ends
  // brings the angle back to 0 and, with the direction reversed, the side from 1 to -1; the picked
  // points keep their order, (0, 1) before (-4, 1). Under the mirror up stays up, so the side
  // stays 1.
  const GeoAffine2 halfTurn = GeoAffine2::Rotation(180, {0, 0});
  const GeoAffine2 acrossY = GeoAffine2::Mirror({0, 0}, {0, 1});  // x -> -x, a -> 180 - a
  const GeoAffine2 twice = GeoAffine2::Scaling(2, {0, 0});
  struct Case {
    const char* what;
    std::function<TEV_ENTITY*(TevDrawing&)> make;
    std::function<Values(const TEV_ENTITY&)> read;
    GeoAffine2 map;
    Values expected;
  } cases[] = {
      {"dimension turned half round: stored left to right, rows on the other side",
       [](TevDrawing& d) { return static_cast<TEV_ENTITY*>(CarriedDimension(d)); }, CarriedDimensionValues, halfTurn,
       {-4, 0, 0, 0, 0, 1, -4, 1, 0, -1}},
      {"dimension mirrored: stored left to right, rows where they were",
       [](TevDrawing& d) { return static_cast<TEV_ENTITY*>(CarriedDimension(d)); }, CarriedDimensionValues, acrossY,
       {-4, 0, 0, 0, 0, -1, -4, -1, 0, 1}},
      {"arc mirrored: from 90 to 180", CarriedArcMaker, CarriedArcValues,
       acrossY, {0, 0, 90, 180, 2}},
      {"arc twice the size", CarriedArcMaker, CarriedArcValues, twice,
       {0, 0, 0, 90, 4}},
      // Reflected to 150 it would read backwards: turned back to read
      // upright, moved along by its width (none: the text is empty).
      {"text mirrored", [](TevDrawing& d) { return CarriedText(d, 30); }, CarriedTextValues, acrossY, {-1, 0, 330}},
      {"column mirrored: its origin and plan angle",
       [](TevDrawing& d) { return static_cast<TEV_ENTITY*>(CarriedColumn(d, 10)); },
       [](const TEV_ENTITY& e) {
         const auto& c = static_cast<const TEV_COLUMN_ENTITY&>(e);
         return Values{c.origin.x, c.origin.y, c.nodePoint.x, c.nodePoint.y, c.planAngle};
       },
       acrossY, {-1, 0, -1, 0, 170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TEV_ENTITY> e(c.make(drawing_));
    e->Transform(c.map);
    ExpectCarried(c.read(*e), c.expected, c.what);
  }
}

}  // namespace
