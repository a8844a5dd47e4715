#pragma once
// What the outline helpers need of an entity, as a plain view the entity
// code fills: its outline points (as TevGetEntityPoints gives them, in point
// order), its bounding box, and for slabs the direction lines that strips
// run parallel to. The view owns nothing; the entity's arrays must outlive
// it. The centre and radius helpers on such a view live here.
#include "core/geometry2d.h"

struct TevEntityOutline {
  const GeoPoint2* points;  // outline points, count of them
  int count;
  GeoBox box;               // {min x, min y, max x, max y}
  const GeoLine2* lines;    // direction lines, lineCount of them (may be null)
  int lineCount;
};

// Area centroid of the outline (TevPolygonCentroid on a clockwise copy).
// Returns 0, or 1 with the outputs unwritten for fewer than 3 points or an
// outline without area.
int TevEntityCentroid(const TevEntityOutline& entity, double* x, double* y);

// Average of the outline points. Returns 0, or 1 with out unwritten when the
// outline has no points.
int TevEntityVertexCentre(const TevEntityOutline& entity, GeoPoint2* out);

// Mean distance of the outline points from their average; 0 when the outline
// has no points.
double TevEntityMeanRadius(const TevEntityOutline& entity);
