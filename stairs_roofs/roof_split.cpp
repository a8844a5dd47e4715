// A roof taken apart into independent roof planes, one per face.
#include <vector>

#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_plane_entity.h"

// Builds a new plane entity for each roof edge whose face can be outlined, carrying over the
// roof's texture, elevation and thickness and the edge's own slope, and hands back raw pointers to
// them.
std::vector<TEV_ROOF_PLANE_ENTITY*> TEV_ROOF_ENTITY::SplitIntoPlanes() const {
  std::vector<TEV_ROOF_PLANE_ENTITY*> planes;
  for (const TevRoofEdge& edge : edges_) {
    std::vector<GeoPoint3> ring;
    // An edge skipped here gives no plane, so there can be fewer planes than edges.
    if (edge.lines.size() < 3 || !TevRoofFaceRing(edge, &ring)) continue;
    std::vector<GeoPoint2> polygon;
    for (const GeoPoint3& p : ring) polygon.push_back(TevRoofPlan(p));
    auto* plane = new TEV_ROOF_PLANE_ENTITY(drawing);
    plane->SetOutline(polygon, {TevRoofPlan(edge.eave.start), TevRoofPlan(edge.eave.end)});
    plane->SetTexture(texture_);
    plane->elevation = elevation;
    plane->thickness = thickness;
    plane->SetAngle(edge.slope);
    plane->ShowReferenceLine(false);
    planes.push_back(plane);
  }
  return planes;
}
