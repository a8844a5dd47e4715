/*
 * Builds line, circle, arc, text and hatch entities and adds them to a drawing. Input that yields
 * no entity is turned away before anything is allocated, so a null result leaves the drawing
 * untouched. Circles, arcs, texts and hatches get their points first, then a handle, then their
 * place in the entity list, and last their extents or boundary, which depend on those points.
 * Lines are added by TevAddLineEntity and get their layer, colour and line type afterwards.
 */
#include "annotation/entity_factories.h"

#include <cmath>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "core/angles.h"
#include "core/line_types.h"
#include "model/drawing.h"
#include "model/layer_table.h"
#include "view/text_record.h"

namespace {

// Pi / 180 to eleven decimals, about 6e-14 radians off per degree. Compare computed points with a
// tolerance, not bit for bit.
constexpr double kDegreesToRadians = 0.01745329252;
constexpr double kLeastSweep = 0.009999899;

// Angles above 360 are fine here, as the cosine and sine repeat; an arc's raised end angle relies
// on that.
GeoPoint2 OnCircle(const GeoArc& arc, double degrees) {
  double a = degrees * kDegreesToRadians;
  return {arc.cx + arc.radius * std::cos(a), arc.cy + arc.radius * std::sin(a)};
}

// A handle, the layer when the drawing has it, the colour, the nodes of
// the first nodePoints points, the tail of the list and the extents.
template <class Kind>
void FactoryJoin(TevDrawing& drawing, Kind& entity, int layer, int color, int nodePoints) {
  entity.AssignHandle();
  // An index the drawing has no layer for is passed over, and the entity keeps the layer it was
  // constructed with.
  if (drawing.Layers().At(layer)) entity.layer = layer;
  entity.color = color;
  // The points must have their final coordinates by now, so callers place them before joining.
  for (int i = 0; i < nodePoints; ++i) entity.AttachPointToNode(i);
  drawing.AddEntity(&entity);
  entity.RelinkNodes();
  entity.ComputeExtents();
}

}  // namespace

TEV_LINE_ENTITY* TevNewLineEntity(TevDrawing& drawing, int layer, int color, const std::string& lineType,
                                  const GeoPoint2& p1, const GeoPoint2& p2) {
  TEV_LINE_ENTITY* line = TevAddLineEntity(drawing, p1, p2);
  if (drawing.Layers().At(layer)) line->layer = layer;
  line->color = color;
  if (!lineType.empty()) line->SetLineType(TevFindLineType(lineType));
  return line;
}

bool TevMakeArcEntityPoints(const GeoArc& arc, TevArcEntityPoints* out) {
  double start = arc.start, end = arc.end;
  TevNormalizeAngle(&start);
  TevNormalizeAngle(&end);
  // The finite test also protects the loop below, which would never end with an infinite start. On
  // false, out is left unwritten.
  if (!std::isfinite(start) || !std::isfinite(end) || std::fabs(end - start) < kLeastSweep) return false;
  while (end < start) end += 360.0;
  out->points[0] = OnCircle(arc, end);
  out->points[1] = OnCircle(arc, start);
  // The raised end puts this point on the arc itself. From 270 to 90 the end becomes 450 and the
  // middle 360, the right side of the circle; without raising, it would be 180, the opposite side.
  out->points[2] = OnCircle(arc, (start + end) / 2);
  out->points[3] = {arc.cx, arc.cy};
  out->radius = arc.radius;
  out->start = start;
  out->end = end;
  return true;
}

TEV_ENTITY* TevNewCircleEntity(TevDrawing& drawing, int layer, int color, const std::string& lineType,
                               const GeoPoint2& centre, double radius, std::string*) {
  auto* circle = new TEV_CIRCLE_ENTITY(&drawing);
  circle->SetCentre(centre);
  circle->SetPointXY(1, centre.x + radius, centre.y);
  circle->SetRadius(radius);
  // Two node points: the centre and the point at angle 0.
  FactoryJoin(drawing, *circle, layer, color, 2);
  if (!lineType.empty()) circle->SetLineType(TevFindLineType(lineType));
  return circle;
}

TEV_ENTITY* TevNewArcEntity(TevDrawing& drawing, int layer, int color, const std::string& lineType,
                            const GeoArc& arc, std::string*) {
  TevArcEntityPoints points;
  // Tested before the entity is made, so a refused arc leaves nothing to free.
  if (!TevMakeArcEntityPoints(arc, &points)) return nullptr;
  auto* entity = new TEV_ARC_ENTITY(&drawing);
  for (int i = 0; i < 4; ++i) entity->SetPointXY(i, points.points[i].x, points.points[i].y);
  entity->SetRadius(points.radius);
  entity->SetAngles(points.start, points.end);
  // Only points 0 to 2, those on the curve, get nodes; point 3, the centre, gets none.
  FactoryJoin(drawing, *entity, layer, color, 3);
  if (!lineType.empty()) entity->SetLineType(TevFindLineType(lineType));
  return entity;
}

namespace {

// A handle, the tail of the list and the box.
void JoinText(TevDrawing& drawing, TEV_TEXT_ENTITY& text) {
  // Unlike FactoryJoin this ties no nodes and sets neither layer nor colour; a caller that wants
  // them sets them first.
  text.AssignHandle();
  drawing.AddEntity(&text);
  text.ComputeExtents();
}

}  // namespace

TEV_ENTITY* TevNewTextEntity(TevDrawing& drawing, const std::string& text, std::string*) {
  if (text.empty()) return nullptr;
  auto* entity = new TEV_TEXT_ENTITY(&drawing);
  entity->SetText(text);
  // Point 1 gives the direction of the baseline from point 0: one unit along x makes the text
  // horizontal.
  entity->SetPointXY(1, 1, 0);
  JoinText(drawing, *entity);
  return entity;
}

TEV_TEXT_ENTITY* TevNewTextEntityOf(TevDrawing& drawing, int layer, const TevTextRecord& record,
                                    const std::string& text) {
  std::string kept = TevTextPrefix(text.c_str(), record.length);
  // The test is on the cut string, so a text whose kept part is empty makes no entity either.
  if (kept.empty()) return nullptr;
  TevTextRecord placed = record;
  // The copy must carry the cut string before it is moved, so that the baseline start is found for
  // the characters drawn. It only points into kept, which has to outlive it.
  placed.text = kept.c_str();
  TevMoveToBaselineStart(&placed);
  auto* entity = new TEV_TEXT_ENTITY(&drawing);
  entity->SetText(kept);
  entity->SetFont(record.font);
  entity->SetHeight(record.height);
  entity->color = record.color;
  entity->SetPlanAngle(record.angle);
  double a = record.angle * kDegreesToRadians;
  entity->SetPointXY(0, placed.x, placed.y);
  // One unit from the start along the angle: at 90 degrees point 1 lies at (x, y + 1), up to
  // rounding.
  entity->SetPointXY(1, placed.x + std::cos(a), placed.y + std::sin(a));
  if (drawing.Layers().At(layer)) entity->layer = layer;
  JoinText(drawing, *entity);
  return entity;
}

TEV_ENTITY* TevNewHatchEntity(TevDrawing& drawing, const double* xs, const double* ys, int count, int pattern,
                              int color, int layer, std::string* reason) {
  if (count < 3) {
    if (reason) *reason = "a hatch needs at least three points";
    return nullptr;
  }
  auto* hatch = new TEV_HATCH_ENTITY(&drawing);
  hatch->hatchKind = TEV_HATCH_BITMAP;
  hatch->bitmapId = pattern;
  hatch->offsetDistance = 0;
  // Makes room for all the points before the loop sets them by index.
  hatch->AddPoints(count);
  for (int i = 0; i < count; ++i) hatch->SetPointXY(i, xs[i], ys[i]);
  hatch->AssignHandle();
  if (drawing.Layers().At(layer)) hatch->layer = layer;
  hatch->color = color;
  drawing.AddEntity(hatch);
  // Comes last because it builds the boundary from the points and settings given above.
  hatch->Regenerate();
  return hatch;
}

TEV_ENTITY* TevNewHatchEntityFromPoints(TevDrawing& drawing, const GeoPoint2* points, int count, int pattern,
                                        int color, int layer, std::string* reason) {
  std::vector<double> xs, ys;
  for (int i = 0; i < count; ++i) xs.push_back(points[i].x), ys.push_back(points[i].y);
  // The two arrays need to live only for this call, as the coordinates are handed on one by one.
  // With a count of zero they are empty, and the check for three points returns before reading
  // them.
  return TevNewHatchEntity(drawing, xs.data(), ys.data(), count, pattern, color, layer, reason);
}
