// What a door or window gives its wall's own 3D faces: the hole through
// each face and the reveal faces round it. Heights are above the wall's
// foot; the wall lifts them with its faces.
#include <memory>

#include "elements/dio_entity.h"
#include "output/face_model.h"

namespace {

// The ring (a, sill), (b, sill), (b, head), (a, head).
std::vector<GeoPoint3> DioHoleRing(const GeoPoint2& a, const GeoPoint2& b, double sill, double head) {
  return {{a.x, a.y, sill}, {b.x, b.y, sill}, {b.x, b.y, head}, {a.x, a.y, head}};
}

}  // namespace

std::vector<GeoPoint3> TEV_DIO_ENTITY::GetHoleOutline(int side) const {
  std::array<GeoPoint2, 4> c = JambCorners();
  double head = threshold + height;
  return side == 0 ? DioHoleRing(c[0], c[3], threshold, head) : DioHoleRing(c[1], c[2], threshold, head);
}

std::vector<GeoPoint3> TEV_DIO_ENTITY::GetRenderHoleLeft() const { return GetHoleOutline(0); }

std::vector<GeoPoint3> TEV_DIO_ENTITY::GetRenderHoleRight() const { return GetHoleOutline(1); }

void TEV_DIO_ENTITY::AddRevealFaces(TEV_FACE_MODEL& model) {
  std::array<GeoPoint2, 4> c = JambCorners();
  double head = threshold + height;
  model.AddQuad(c[2], c[3], threshold, head);  // end jamb
  model.AddQuad(c[0], c[1], threshold, head);  // start jamb
  for (double z : {threshold, head}) {
    std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
    for (const GeoPoint2& p : c) TevFaceAddVertex({p.x, p.y, z}, *face);
    model.AddFace(std::move(face), true);
  }
}
