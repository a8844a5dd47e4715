// The single footing in sections: side faces up to the edge height, the
// bottom, the sloped faces up to the inner frame and the flat top round the
// column. Footings add nothing to the 3D window's scene.
#include <initializer_list>
#include <memory>

#include "output/face_model.h"
#include "structure/singular_foundation_entity.h"

namespace {

struct FootingFacePoint {
  GeoPoint2 at;
  double z;
};

void AddFootingFace(TEV_FACE_MODEL& model, std::initializer_list<FootingFacePoint> points) {
  std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
  for (const FootingFacePoint& p : points) TevFaceAddVertex({p.at.x, p.at.y, p.z}, *face);
  model.AddFace(std::move(face), true);
}

}  // namespace

void TEV_SINGULAR_FOUNDATION_ENTITY::BuildMesh(TevFaceModel& model) {
  if (!model.switches.foundations || PointCount() < 4) return;
  TevFaceModelObject* object = model.BeginObject();
  // Heights below run from the footing's bottom; its top at the column
  // stands at ELEVATION over the base level (the collector restores it).
  model.baseElevation += elevation - heightAtColumn;
  object->hatchClass = TEV_SECTION_CLASS_CONCRETE;
  object->joinClass = TEV_SECTION_CLASS_CONCRETE;
  const GeoPoint2 c[4] = {Corner(0), Corner(1), Corner(2), Corner(3)};
  for (int i = 0; i < 4; ++i) model.AddQuad(c[i], c[(i + 1) % 4], 0, heightAtSide);
  AddFootingFace(model, {{c[0], 0}, {c[1], 0}, {c[2], 0}, {c[3], 0}});
  const double hs = heightAtSide, hc = heightAtColumn;
  AddFootingFace(model, {{c[0], hs}, {innerUL, hc}, {innerUR, hc}, {c[1], hs}});
  AddFootingFace(model, {{c[1], hs}, {innerUR, hc}, {innerLR, hc}, {c[2], hs}});
  AddFootingFace(model, {{c[2], hs}, {innerLR, hc}, {innerLL, hc}, {c[3], hs}});
  AddFootingFace(model, {{c[3], hs}, {innerLL, hc}, {innerUL, hc}, {c[0], hs}});
  AddFootingFace(model, {{innerLL, hc}, {innerUL, hc}, {innerUR, hc}, {innerLR, hc}});
}
