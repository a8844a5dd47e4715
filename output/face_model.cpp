#include "output/face_model.h"

#include <cmath>

#include "core/geo_tolerance.h"

TevFaceModelObject* TEV_FACE_MODEL::BeginObject() {
  objects_.push_back(std::make_unique<TevFaceModelObject>());
  current_ = objects_.back().get();
  return current_;
}

int32_t TEV_FACE_MODEL::TakeNumber(TevFaceModelFace& face) {
  if (face.number == TEV_FACE_UNNUMBERED) face.number = nextNumber_++;
  return face.number;
}

TevFaceModelFace* TEV_FACE_MODEL::AddFace(std::unique_ptr<TevFaceModelFace> face, bool shift) {
  TakeNumber(*face);
  if (shift)
    for (GeoPoint3& v : face->vertices) v.z += baseElevation;
  // A face before any object would be lost to the section; it starts one.
  TevFaceModelObject* object = current_ ? current_ : BeginObject();
  face->owner = object;
  object->faces.push_back(std::move(face));
  return object->faces.back().get();
}

TevFaceModelFace* TEV_FACE_MODEL::AddFaceTo(std::unique_ptr<TevFaceModelFace> face, TevFaceModelObject& object) {
  TakeNumber(*face);
  object.faces.push_back(std::move(face));
  return object.faces.back().get();
}

TevFaceModelFace* TEV_FACE_MODEL::AddQuad(const GeoPoint2& p1, const GeoPoint2& p2, double zLow, double zHigh,
                                          int32_t number) {
  return AddQuad4(p1, p2, zLow, zHigh, zLow, zHigh, number);
}

TevFaceModelFace* TEV_FACE_MODEL::AddQuad4(const GeoPoint2& p1, const GeoPoint2& p2, double z1Low,
                                           double z1High, double z2Low, double z2High, int32_t number) {
  std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(4);
  face->vertices = {{p1.x, p1.y, z1Low}, {p2.x, p2.y, z2Low}, {p2.x, p2.y, z2High}, {p1.x, p1.y, z1High}};
  face->number = number;
  return AddFace(std::move(face), true);
}

std::unique_ptr<TevFaceModelFace> TevFaceModelNewFace(int n) {
  auto face = std::make_unique<TevFaceModelFace>();
  size_t count = n > 0 ? static_cast<size_t>(n) : 0;
  face->vertices.assign(count, GeoPoint3{0, 0, 0});
  face->edgeVisible.assign(count, 1);
  return face;
}

std::unique_ptr<TevFaceModelHole> TevFaceModelNewPolyline(int n) {
  auto hole = std::make_unique<TevFaceModelHole>();
  hole->points.assign(n > 0 ? static_cast<size_t>(n) : 0, GeoPoint3{0, 0, 0});
  return hole;
}

int TevFaceAddVertex(const GeoPoint3& point, TevFaceModelFace& face) {
  face.vertices.push_back(point);
  face.edgeVisible.push_back(1);
  return static_cast<int>(face.vertices.size());
}

void TevFaceAddHole(std::unique_ptr<TevFaceModelHole> hole, TevFaceModelFace& face, const TEV_FACE_MODEL* model) {
  if (model)
    for (GeoPoint3& p : hole->points) p.z += model->baseElevation;
  hole->owner = &face;
  face.holes.push_back(std::move(hole));
}

double TevSectionPointDepth(const TEV_FACE_MODEL& model, double x, double y) {
  double a = -model.viewAngle * GEO_DEG_TO_RAD;
  return x * std::sin(a) + y * std::cos(a);
}
