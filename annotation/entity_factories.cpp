#include "annotation/entity_factories.h"

#include <cmath>

#include "annotation/line_entity.h"
#include "core/angles.h"
#include "core/line_types.h"
#include "model/drawing.h"
#include "model/layer_table.h"

namespace {

constexpr double kDegreesToRadians = 0.01745329252;
constexpr double kLeastSweep = 0.009999899;

TEV_ENTITY* NotInProgram(const char* kind, std::string* reason) {
  if (reason) *reason = std::string("the ") + kind + " kind is not in the program yet";
  return nullptr;
}

GeoPoint2 OnCircle(const GeoArc& arc, double degrees) {
  double a = degrees * kDegreesToRadians;
  return {arc.cx + arc.radius * std::cos(a), arc.cy + arc.radius * std::sin(a)};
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
  if (std::fabs(end - start) < kLeastSweep) return false;
  while (end < start) end += 360.0;
  out->points[0] = OnCircle(arc, end);
  out->points[1] = OnCircle(arc, start);
  out->points[2] = OnCircle(arc, (start + end) / 2);
  out->points[3] = {arc.cx, arc.cy};
  out->radius = arc.radius;
  out->start = start;
  out->end = end;
  return true;
}

TEV_ENTITY* TevNewCircleEntity(TevDrawing&, int, int, const std::string&, const GeoPoint2&, double,
                               std::string* reason) {
  return NotInProgram("circle", reason);
}

TEV_ENTITY* TevNewArcEntity(TevDrawing&, int, int, const std::string&, const GeoArc& arc, std::string* reason) {
  TevArcEntityPoints points;
  if (!TevMakeArcEntityPoints(arc, &points)) return nullptr;
  return NotInProgram("arc", reason);
}

TEV_ENTITY* TevNewTextEntity(TevDrawing&, const std::string& text, std::string* reason) {
  if (text.empty()) return nullptr;
  return NotInProgram("text", reason);
}

TEV_ENTITY* TevNewHatchEntity(TevDrawing&, const double*, const double*, int, int, int, int, std::string* reason) {
  return NotInProgram("hatch", reason);
}

TEV_ENTITY* TevNewHatchEntityFromPoints(TevDrawing&, const GeoPoint2*, int, int, int, int, std::string* reason) {
  return NotInProgram("hatch", reason);
}
