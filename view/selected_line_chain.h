#pragma once
// Following a chain of selected lines end to end, and moving a set of
// points to the origin of the axes they stand on (the structural import
// and the detail sheets read plans this way).
#include <vector>

#include "core/geometry2d.h"

class CTevGraphWindow;
class TEV_ENTITY;

// The first selected line of the window (an entity drawn as a segment,
// TEV_ENTITY::GetCurve), other than the excluded one, with one end at the
// point and its other end not among the points already taken; null when
// there is none.
TEV_ENTITY* TevNextSelectedLineAt(const CTevGraphWindow& window, const GeoPoint2& point, const TEV_ENTITY* excluded,
                                  const std::vector<GeoPoint2>& taken);

// The origin: the smallest x and the smallest y of the points, or else the
// last of them at which the window has a node carrying an axis. Every point
// is then moved by minus the origin, which is returned.
GeoPoint2 TevPointsToAxisOrigin(std::vector<GeoPoint2>& points, const CTevGraphWindow& window);
