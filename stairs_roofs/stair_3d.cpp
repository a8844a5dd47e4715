// A stair in 3D: every step a closed solid built from the step lines the
// layout left, for the face model sections are cut from and, with railings
// and colours, for the render scene. Heights are relative to the stair's
// bottom level, which raises the collector's base while the stair adds
// its faces.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/color_index.h"
#include "core/interactive_update.h"
#include "model/drawing.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "stairs_roofs/raised_base.h"
#include "stairs_roofs/stair_3d_builder.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"

namespace {

// Every stair face but the spiral's steps and the railings.
constexpr int kStairColor = 8;

class FaceModelSink final : public TevStairFaceSink {
 public:
  explicit FaceModelSink(TEV_FACE_MODEL& model) : model_(model) {}
  void Face(std::vector<GeoPoint3> vertices, TevStairPaint, const std::vector<uint8_t>* visible) override {
    std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
    const size_t n = vertices.size();
    face->vertices = std::move(vertices);
    if (visible && visible->size() == n)
      face->edgeVisible = *visible;
    else
      face->edgeVisible.assign(n, 1);
    model_.AddFace(std::move(face), true);
  }

 private:
  TEV_FACE_MODEL& model_;
};

class RenderSink final : public TevStairFaceSink {
 public:
  RenderSink(TevRenderScene& scene, const TEV_STAIR_ENTITY& stair) : scene_(scene), stair_(stair) {}
  void Face(std::vector<GeoPoint3> vertices, TevStairPaint paint, const std::vector<uint8_t>*) override {
    std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
    face->vertices = std::move(vertices);
    int colour = paint == TevStairPaint::Step ? stair_.stepColor1 : kStairColor;
    TevColorIndexToRgb(colour, &face->red, &face->green, &face->blue);
    const std::string& texture = paint == TevStairPaint::Railing ? stair_.railingTexture : stair_.surfaceTexture;
    TevRenderAddFace(scene_, std::move(face), texture, true);
  }

 private:
  TevRenderScene& scene_;
  const TEV_STAIR_ENTITY& stair_;
};

}  // namespace

void TEV_STAIR_ENTITY::BuildMesh(TevFaceModel& model) {
  if (!model.switches.stairs) return;
  bool spiral = stairType == TEV_STAIR_SPIRAL;
  if (!spiral && stepLines.empty()) return;
  TevFaceModelObject* object = model.BeginObject();
  object->hatchClass = TEV_SECTION_CLASS_CONCRETE;
  if (!spiral) object->name = surfaceTexture;
  TevRaisedBase raised(model.baseElevation, bottomLevel);
  FaceModelSink sink(model);
  TevStairSolids solids(*this, sink, false, false);
  if (spiral) {
    solids.Spiral();
    return;
  }
  if (storyLanding) {
    std::vector<GeoPoint2> slab;
    if (stairType == TEV_STAIR_STRAIGHT && PointCount() >= 6) {
      slab = {Point(0), Point(4), Point(5), Point(1)};
      model.AddPrism(-slabThickness, slabThickness, slab);
    } else if (stairType != TEV_STAIR_STRAIGHT && PointCount() >= 12) {
      slab = {Point(10), Point(11), Point(5), Point(4), Point(1), Point(0)};
      model.AddPrism(rise - slabThickness, slabThickness, slab);
    }
  }
  solids.Stair();
}

void TEV_STAIR_ENTITY::Render3D(TevRenderScene& scene) {
  if (drawing && !drawing->LayerOn(layer)) return;
  bool spiral = stairType == TEV_STAIR_SPIRAL;
  if (!spiral && stepLines.empty()) return;
  if (scene.onlySelected && !Selected()) return;
  TevRenderGroup* group = TevRenderNewGroup(scene);
  TevRaisedBase raised(scene.baseElevation, bottomLevel);
  if (TevInteractiveUpdate()) {
    // While the camera moves: the sides of the plan box alone.
    GeoPoint2 c[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
    for (int i = 0; i < 4; ++i) TevRenderAddQuad(surfaceTexture, c[i], c[(i + 1) % 4], 0, rise, scene, color);
    return;
  }
  RenderSink sink(scene, *this);
  TevStairSolids solids(*this, sink, true, scene.renderKind == TEV_RENDER_PERSPECTIVE_LINES);
  if (spiral) {
    // Seen from below as well as from above.
    group->closed = false;
    solids.SpiralRailing(false);
    solids.SpiralRailing(true);
    solids.Spiral();
    return;
  }
  solids.Stair();
}
