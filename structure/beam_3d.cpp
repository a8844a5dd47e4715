// The beam in 3D: the faces sections are cut from and the faces of the 3D
// window, both from the joined corners.
#include <memory>

#include "core/color_index.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "structure/beam_entity.h"

// Gives the body's lower and upper height above the member's base. A panel stands on the base, a
// tie beam hangs below it, and another beam hangs from the story's top. With a story of 3 and a
// height of 0.5, a beam runs from 2.5 to 3 and a tie beam from -0.5 to 0.
void TEV_BEAM_ENTITY::BodyHeights(double storyHeight, double* low, double* high) const {
  if (IsPanel()) {
    *low = 0, *high = height;
  } else if (typeCode == TEV_TYPE_TIE_BEAM) {
    *low = -height, *high = 0;
  } else {
    *low = storyHeight - height, *high = storyHeight;
  }
}

void TEV_BEAM_ENTITY::BuildMesh(TEV_FACE_MODEL& model) {
  if (IsSlabEdge()) return;
  // Tie beams have a switch of their own; panels follow the one for beams.
  if (typeCode == TEV_TYPE_TIE_BEAM ? !model.switches.tieBeams : !model.switches.beams) return;
  model.baseElevation += elevation;  // the collector restores it
  TevFaceModelObject* object = model.BeginObject();
  object->name = texture.str();
  object->hatchClass = TEV_SECTION_CLASS_CONCRETE;
  object->joinClass = TEV_SECTION_CLASS_CONCRETE;
  double low, high;
  BodyHeights(model.storyHeight, &low, &high);
  // The order 0, 1, 4, 3 goes round the body. Taken as 0, 1, 3, 4 the ring would cross itself and
  // the side faces would cut through the body.
  const GeoPoint2 ring[4] = {GetOutlinePoint(0), GetOutlinePoint(1), GetOutlinePoint(4), GetOutlinePoint(3)};
  // The modulo adds the side from the last corner back to the first.
  for (int k = 0; k < 4; ++k) model.AddQuad(ring[k], ring[(k + 1) % 4], low, high);
  // The same ring at both heights closes the body below and above.
  for (double z : {low, high}) {
    std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
    for (const GeoPoint2& p : ring) TevFaceAddVertex({p.x, p.y, z}, *face);
    model.AddFace(std::move(face), true);
  }
}

void TEV_BEAM_ENTITY::Render3D(TevRenderScene& scene) {
  // The drawing is tested before its layer is asked for, so a beam without a drawing is simply not
  // shown.
  if (IsSlabEdge() || !drawing || !drawing->LayerOn(layer)) return;
  if (scene.onlySelected && !Selected()) return;
  scene.baseElevation += elevation + 0.0001;  // the collector restores it
  TevRenderNewGroup(scene);
  GeoPoint2 k0 = GetOutlinePoint(0), k1 = GetOutlinePoint(1), k3 = GetOutlinePoint(3), k4 = GetOutlinePoint(4);
  // Kept in ring order, as in BuildMesh, because the bottom and top faces below take their
  // vertices from it one after another.
  corners = {k0, k1, k4, k3};
  double low, high;
  BodyHeights(scene.storyHeight, &low, &high);
  TevRenderAddQuad(texture, k0, k3, low, high, scene, color);
  TevRenderAddQuad(texture, k1, k4, low, high, scene, color);
  TevRenderAddQuad(texture, k1, k0, low, high, scene, color);
  TevRenderAddQuad(texture, k4, k3, low, high, scene, color);
  // The side faces already contain the lower and upper edges, so a line view needs no bottom and
  // top faces.
  if (scene.renderKind == TEV_RENDER_PERSPECTIVE_LINES) return;
  for (double z : {low, high}) {
    std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
    for (const GeoPoint2& p : corners) face->vertices.push_back({p.x, p.y, z});
    TevColorIndexToRgb(color, &face->red, &face->green, &face->blue);
    TevRenderAddFace(scene, std::move(face), texture, true);
  }
}
