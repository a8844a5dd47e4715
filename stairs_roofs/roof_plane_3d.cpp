// A roof plane in 3D: its polygon at the corners' heights, the same lifted
// by the thickness, and a side face along every polygon side. A plane
// without heights (vertical, or every corner on its reference line) adds
// nothing.
#include <memory>
#include <vector>

#include "core/color_index.h"
#include "model/drawing.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "stairs_roofs/raised_base.h"
#include "stairs_roofs/roof_plane_entity.h"

// Calls add(vertices) for the bottom face, the top face and each side face,
// in that order.
template <class Face>
void TEV_ROOF_PLANE_ENTITY::AddFaces(const std::vector<double>& heights, Face&& add) const {
  int n = CornerCount();
  std::vector<GeoPoint3> bottom, top;
  for (int j = 0; j < n; ++j) {
    bottom.push_back({X[j], Y[j], heights[j]});
    top.push_back({X[j], Y[j], heights[j] + thickness});
  }
  add(bottom);
  add(top);
  for (int j = 0; j < n; ++j) {
    int k = (j + 1) % n;
    add(std::vector<GeoPoint3>{bottom[j], top[j], top[k], bottom[k]});
  }
}

void TEV_ROOF_PLANE_ENTITY::Render3D(TevRenderScene& scene) {
  if (!drawing || !drawing->LayerOn(layer)) return;
  if (scene.onlySelected && !Selected()) return;
  std::vector<double> heights;
  if (!ComputeHeights(&heights)) return;
  TevRaisedBase raised(scene.baseElevation, elevation);
  TevRenderNewGroup(scene);
  AddFaces(heights, [&](const std::vector<GeoPoint3>& vertices) {
    std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
    face->vertices = vertices;
    TevColorIndexToRgb(color, &face->red, &face->green, &face->blue);
    TevRenderAddFace(scene, std::move(face), texture_, true);
  });
  if (TevRenderGroup* group = scene.CurrentGroup()) group->closed = false;  // an open body
}

void TEV_ROOF_PLANE_ENTITY::BuildMesh(TevFaceModel& model) {
  if (!model.switches.roofs) return;
  std::vector<double> heights;
  if (!ComputeHeights(&heights)) return;
  TevRaisedBase raised(model.baseElevation, elevation);
  TevFaceModelObject* object = model.BeginObject();
  object->name = texture_;
  object->hatchClass = TEV_SECTION_CLASS_ROOF;
  AddFaces(heights, [&](const std::vector<GeoPoint3>& vertices) {
    std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
    for (const GeoPoint3& p : vertices) TevFaceAddVertex(p, *face);
    model.AddFace(std::move(face), true);
  });
}
