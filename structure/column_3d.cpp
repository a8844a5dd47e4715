// The column in 3D: the faces sections are cut from and the faces of the
// 3D window, both a prism over the outline from the column's foot to the
// story's top plus the top offset.
#include <memory>
#include <vector>

#include "core/color_index.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "structure/column_entity.h"

namespace {

// The outline at one height.
std::vector<GeoPoint3> Level(const std::vector<GeoPoint2>& outline, double z) {
  std::vector<GeoPoint3> level;
  level.reserve(outline.size());
  for (const GeoPoint2& p : outline) level.push_back({p.x, p.y, z});
  return level;
}

// The render scene's faces sit this far above the column's foot, clear of
// a slab's top face at the same height.
constexpr double kRenderLift = 0.0003;

}  // namespace

void TEV_COLUMN_ENTITY::BuildMesh(TEV_FACE_MODEL& model) {
  if (!model.switches.columns || PointCount() < 3) return;
  model.baseElevation += elevation;  // the collector restores it
  TevFaceModelObject* object = model.BeginObject();
  object->name = texture.str();
  object->hatchClass = TEV_SECTION_CLASS_CONCRETE;
  object->joinClass = TEV_SECTION_CLASS_CONCRETE;
  const double top = GetHeight(model.storyHeight);
  for (const GeoSegment2& edge : TevGetEntityEdges(*this)) model.AddQuad(edge.p1, edge.p2, 0, top);
  const std::vector<GeoPoint2> outline = TevGetEntityPoints(*this);
  for (double z : {0.0, top}) {
    std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
    for (const GeoPoint3& p : Level(outline, z)) TevFaceAddVertex(p, *face);
    model.AddFace(std::move(face), true);
  }
}

void TEV_COLUMN_ENTITY::Render3D(TevRenderScene& scene) {
  if (!drawing || !drawing->LayerOn(layer) || PointCount() < 3) return;
  if (scene.onlySelected && !Selected()) return;
  scene.baseElevation += elevation + kRenderLift;  // the collector restores it
  TevRenderNewGroup(scene);
  const double top = GetHeight(scene.storyHeight);
  for (const GeoSegment2& edge : TevGetEntityEdges(*this))
    TevRenderAddQuad(texture, edge.p1, edge.p2, 0, top, scene, columnColor);
  if (scene.renderKind == TEV_RENDER_PERSPECTIVE_LINES) return;
  const std::vector<GeoPoint2> outline = TevGetEntityPoints(*this);
  for (double z : {0.0, top}) {
    std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
    face->vertices = Level(outline, z);
    TevColorIndexToRgb(columnColor, &face->red, &face->green, &face->blue);
    TevRenderAddFace(scene, std::move(face), texture, true);
  }
}
