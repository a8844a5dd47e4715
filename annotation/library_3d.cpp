// The library object's faces for sections and for the 3D window.
#include "annotation/library_entity.h"
#include "core/color_index.h"
#include "core/interactive_update.h"
#include "model/drawing.h"
#include "output/face_model.h"
#include "output/render_scene.h"

// Hands over each face as a quad shifted in plan to the effective insertion point. An object
// without height, or with the library switch off, adds nothing.
void TEV_LIBRARY_ENTITY::BuildMesh(TevFaceModel& model) {
  if (!model.switches.libraryObjects || !geometry.HasHeight()) return;
  TevFaceModelObject* object = model.BeginObject();
  object->name = textureName.substr(0, 15);
  // The elevation goes into the model's base, so the corners keep the z they have in the geometry.
  model.baseElevation += elevation;
  const GeoPoint2 at = EffectivePoint();
  for (const TevLibraryFace& f : geometry.faces) {
    std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(4);
    for (int k = 0; k < 4; ++k) face->vertices[k] = {f.corners[k].x + at.x, f.corners[k].y + at.y, f.corners[k].z};
    // A vertex's byte belongs to the edge that ends at it.
    if (f.flags & TEV_LIBRARY_EDGE_01) face->edgeVisible[1] = 0;
    if (f.flags & TEV_LIBRARY_EDGE_12) face->edgeVisible[2] = 0;
    if (f.flags & TEV_LIBRARY_EDGE_23) face->edgeVisible[3] = 0;
    // This edge closes the quad from corner 3 to corner 0, so its byte is 0 and not 4.
    if (f.flags & TEV_LIBRARY_EDGE_30) face->edgeVisible[0] = 0;
    model.AddFace(std::move(face), true);
  }
}

// The tests come before the group is made, so a skipped object leaves no empty group in the scene.
void TEV_LIBRARY_ENTITY::Render3D(TevRenderScene& scene) {
  if (drawing && !drawing->LayerOn(layer)) return;
  if ((scene.onlySelected && !Selected()) || !geometry.HasHeight()) return;
  TevRenderGroup* group = TevRenderNewGroup(scene);
  group->closed = closedObject != 0;
  scene.baseElevation += elevation;
  const double low = geometry.size.minZ, high = geometry.size.maxZ;
  if (TevInteractiveUpdate()) {
    // A drag re-renders a live 3D window: the bounding box stands in.
    const GeoPoint2 ring[5] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}, {box.x1, box.y1}};
    // Four upright sides without top or bottom. The box already includes the effective point, so
    // no shift is added.
    for (int i = 0; i < 4; ++i) TevRenderAddQuad(textureName, ring[i], ring[i + 1], low, high, scene, color);
    return;
  }
  const GeoPoint2 at = EffectivePoint();
  for (const TevLibraryFace& f : geometry.faces) {
    // Asked for with 0 vertices because the corners are pushed one by one, where BuildMesh asks
    // for 4 and assigns by index.
    std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
    for (const GeoPoint3& c : f.corners) face->vertices.push_back({c.x + at.x, c.y + at.y, c.z});
    TevColorIndexToRgb(color, &face->red, &face->green, &face->blue);
    TevRenderAddFace(scene, std::move(face), textureName, true);
  }
}
