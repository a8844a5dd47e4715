// The door or window's symbol in plan: the symbol file's plan drawing
// scaled to the opening's width and depth, mirrored as asked and laid
// along the opening.
#include <cmath>

#include "elements/dio_entity.h"
#include "model/dio_symbol_cache.h"

void TEV_DIO_ENTITY::LoadSymbol() {
  const TevDioDefinition* symbol = TevGetDioDefinition(symbolFile);
  if (!symbol) {
    symbolLines.clear();  // the label alone shows the opening
    return;
  }
  const TevDioDrawing& plan = symbol->drawings[TEV_DIO_PLAN];
  // The reader refuses symbols without width or depth, so both scales are
  // finite.
  GeoBox e = plan.extent;
  double sx = width / (e.x1 - e.x2), sy = thickness / (e.y1 - e.y2);
  e.x1 *= sx;
  e.y1 *= sy;
  symbolExtent = e;
  double a = planAngle * GEO_DEG_TO_RAD, c = std::cos(a), s = std::sin(a);
  // The symbol's y = 0 is the opening's right side.
  GeoPoint2 origin{X[0] + thickness / 2 * s, Y[0] - thickness / 2 * c};
  auto place = [&](GeoPoint2 p) {
    p.x *= sx, p.y *= sy;
    if (horizMirror) p.y = e.y1 - p.y;
    if (vertMirror) p.x = e.x1 - p.x;
    return GeoPoint2{origin.x + p.x * c - p.y * s, origin.y + p.x * s + p.y * c};
  };
  symbolLines.clear();
  symbolLines.reserve(plan.records.size());
  for (const GeoSegment2& r : plan.records) symbolLines.push_back({place(r.p1), place(r.p2)});
}
