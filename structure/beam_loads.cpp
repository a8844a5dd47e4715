// The point loads the analysis collects on a beam.
#include <cmath>
#include <new>
#include <stdexcept>

#include "core/geo_tolerance.h"
#include "core/point_projection.h"
#include "structure/beam_entity.h"

TevPointLoad* TEV_BEAM_ENTITY::AddPointLoad(double x, double y, double value, int32_t source, uint8_t kind,
                                            const GeoSegment2& span) {
  GeoPoint2 foot{x, y};
  TevProjectPointOnSegment(&foot, span);
  double a = GeoDistance2(foot, span.p1), length = GeoDistance2(span.p2, span.p1);
  if (a > length) a = length - (a - length);  // beyond the end: mirrored back into the span
  for (TevPointLoad& load : pointLoads) {
    if (GeoTolEqual(load.position, a) && load.source == source && load.kind == kind) {
      load.value = static_cast<float>(load.value - value);
      return &load;
    }
  }
  TevPointLoad load;
  load.position = static_cast<float>(a);
  load.value = static_cast<float>(-value);
  load.source = source;
  load.kind = kind;
  try {
    pointLoads.push_back(load);
  } catch (const std::bad_alloc&) {
    return nullptr;  // the loads already stored stay as they were
  } catch (const std::length_error&) {
    return nullptr;
  }
  return &pointLoads.back();
}
