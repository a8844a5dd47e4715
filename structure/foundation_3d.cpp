// The continuous foundation in sections: the faces of its inverted T from
// the joined edge segments, measured up from its bottom. Foundations add
// nothing to the 3D window's scene.
#include <cmath>
#include <initializer_list>
#include <memory>

#include "core/geo_tolerance.h"
#include "output/face_model.h"
#include "structure/foundation_entity.h"

namespace {

struct FoundationFacePoint {
  GeoPoint2 at;
  double z;
};

void AddFoundationFace(TEV_FACE_MODEL& model, std::initializer_list<FoundationFacePoint> points) {
  std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
  for (const FoundationFacePoint& p : points) TevFaceAddVertex({p.at.x, p.at.y, p.z}, *face);
  model.AddFace(std::move(face), true);
}

}  // namespace

void TEV_FOUNDATION_ENTITY::BuildMesh(TevFaceModel& model) {
  if (IsRaftEdge() || !model.switches.foundations) return;
  // Heights below run from the foundation's bottom; its top stands at
  // ELEVATION over the base level (the collector restores it).
  model.baseElevation += elevation - height;
  TevFaceModelObject* object = model.BeginObject();
  object->hatchClass = TEV_SECTION_CLASS_CONCRETE;
  bool upper = std::fabs(upperThickness) > GEO_EPS, under = std::fabs(underThickness) > GEO_EPS;
  // Sides: the stem above a projection's top, the projection's outer side
  // below it; without a projection the stem reaches the bottom.
  if (upper) {
    model.AddQuad(stemUpper.p1, stemUpper.p2, upperH2, height);
    model.AddQuad(outerUpper.p1, outerUpper.p2, 0, upperH1);
  } else {
    model.AddQuad(stemUpper.p1, stemUpper.p2, 0, height);
  }
  if (under) {
    model.AddQuad(stemLower.p1, stemLower.p2, underH2, height);
    model.AddQuad(outerLower.p1, outerLower.p2, 0, underH1);
  } else {
    model.AddQuad(stemLower.p1, stemLower.p2, 0, height);
  }
  AddFoundationFace(model, {{outerUpper.p1, 0}, {outerUpper.p2, 0}, {outerLower.p2, 0}, {outerLower.p1, 0}});
  AddFoundationFace(model,
                    {{stemUpper.p1, height}, {stemUpper.p2, height}, {stemLower.p2, height}, {stemLower.p1, height}});
  if (upper)
    AddFoundationFace(model, {{outerUpper.p1, upperH1},
                              {outerUpper.p2, upperH1},
                              {stemUpper.p2, upperH2},
                              {stemUpper.p1, upperH2}});
  if (under)
    AddFoundationFace(model, {{outerLower.p1, underH1},
                              {outerLower.p2, underH1},
                              {stemLower.p2, underH2},
                              {stemLower.p1, underH2}});
  // The section at each end, round the inverted T.
  for (bool start : {true, false}) {
    auto at = [start](const GeoSegment2& s) { return start ? s.p1 : s.p2; };
    AddFoundationFace(model, {{at(outerLower), 0},
                              {at(outerLower), underH1},
                              {at(stemLower), underH2},
                              {at(stemLower), height},
                              {at(stemUpper), height},
                              {at(stemUpper), upperH2},
                              {at(outerUpper), upperH1},
                              {at(outerUpper), 0}});
  }
}
