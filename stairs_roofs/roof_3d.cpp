// A roof in 3D: per eave edge its sloped face, the face lifted by the
// roof's thickness and a fascia along the eave; for the render scene also
// the gutter, an open channel outside the eaves. Heights are above the
// eaves, which the base elevation is raised to.
#include <cmath>
#include <memory>
#include <vector>

#include "core/color_index.h"
#include "core/polygon_offset.h"
#include "model/drawing.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "stairs_roofs/raised_base.h"
#include "stairs_roofs/roof_entity.h"

namespace {

// Gables stand vertical: their face needs no top.
bool HasTopFace(double thickness, double slope) {
  // A thickness of zero would lay the top exactly on the bottom face, so it gives none either.
  // Thickness 0.2 at slope 45 gives a top, at slope 90 none.
  return std::fabs(thickness) > 1e-7 && std::fabs(slope - 90) > 9.1e-6;
}

// The eaves, each from its end to its start, moved by distance to the
// right of the eave with mitred corners.
std::vector<GeoSegment2> GutterWall(const std::vector<TevRoofEdge>& edges, double distance) {
  std::vector<GeoSegment2> wall;
  // The list keeps the order of the edges, so entry k of two walls made at different distances
  // belongs to the same eave; RenderGutter pairs them by index.
  for (const TevRoofEdge& e : edges) wall.push_back({TevRoofPlan(e.eave.end), TevRoofPlan(e.eave.start)});
  TevOffsetPolygon(wall.data(), static_cast<int>(wall.size()), distance);
  return wall;
}

}  // namespace

void TEV_ROOF_ENTITY::Render3D(TevRenderScene& scene) {
  if (!drawing || !drawing->LayerOn(layer)) return;
  if (scene.onlySelected && !Selected()) return;
  // Holds until the function returns, so gutter, fascias and faces can all give their heights from
  // the eaves: with thickness 0.2 each fascia runs from 0 to 0.2 whatever the elevation is.
  TevRaisedBase raised(scene.baseElevation, elevation);
  TevRenderNewGroup(scene);
  RenderGutter(scene);
  for (const TevRoofEdge& e : edges_) {
    TevRenderAddQuad(texture_, TevRoofPlan(e.eave.start), TevRoofPlan(e.eave.end), 0, thickness, scene, color);
    RenderFace(e, scene);
  }
  if (TevRenderGroup* group = scene.CurrentGroup()) group->closed = false;  // an open body
}

// Adds the underside of one face and, where it has one, its top. An edge whose lines do not close
// into a ring gives neither, though Render3D has already added its fascia.
void TEV_ROOF_ENTITY::RenderFace(const TevRoofEdge& edge, TevRenderScene& scene) const {
  std::vector<GeoPoint3> ring;
  if (!TevRoofFaceRing(edge, &ring)) return;
  // Both faces share this frame: the origin is the eave's start and u runs along the eave, so an
  // eave from (0,0) to (4,0) gives u = (4,0,0). The origin is given its base elevation here by
  // hand, which is why the raised base must still be in force.
  auto frame = [&](TevRenderFace& face) {
    TevColorIndexToRgb(color, &face.red, &face.green, &face.blue);
    face.keepTextureFrame = true;
    TevRenderTextureFrame& texture = face.EditFrame();
    texture.origin = {edge.eave.start.x, edge.eave.start.y, edge.eave.start.z + scene.baseElevation};
    texture.u = {edge.eave.end.x - edge.eave.start.x, edge.eave.end.y - edge.eave.start.y, 0};
  };
  std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
  face->vertices = ring;
  frame(*face);
  // The face is moved into the call, so from here on it is reached through the returned pointer,
  // which is tested for null before the top is built from it.
  TevRenderFace* bottom = TevRenderAddFace(scene, std::move(face), texture_, true);
  if (!bottom || !HasTopFace(thickness, edge.slope)) return;
  std::unique_ptr<TevRenderFace> top = TevRenderNewFace(0);
  // Copied from the face as the scene holds it and not from the ring, so the top lies exactly one
  // thickness above it; the last argument differs from the bottom's for these vertices.
  for (const GeoPoint3& p : bottom->vertices) top->vertices.push_back({p.x, p.y, p.z + thickness});
  frame(*top);
  TevRenderAddFace(scene, std::move(top), texture_, false);
}

// Each eave gets an inner wall, an outer wall and a floor, with nothing across the top. The inner
// wall stands 0.01 outside the eave, the outer one gutterThick_ further: a width of 0.15 puts them
// at 0.01 and 0.16.
void TEV_ROOF_ENTITY::RenderGutter(TevRenderScene& scene) const {
  if (!gutter_ || edges_.empty()) return;
  std::vector<GeoSegment2> inner = GutterWall(edges_, 0.01);
  std::vector<GeoSegment2> outer = GutterWall(edges_, gutterThick_ + 0.01);
  // The channel hangs from just below the fascia's upper edge: thickness 0.2 and gutter height 0.1
  // give a bottom of 0.09 and a top of 0.19.
  double bottom = thickness - gutterHeight_ - 0.01;
  double top = thickness - 0.01;
  for (size_t k = 0; k < inner.size(); ++k) {
    TevRenderAddQuad(gutterTexture_, inner[k].p1, inner[k].p2, bottom, top, scene, gutterColor_);
    TevRenderAddQuad(gutterTexture_, outer[k].p1, outer[k].p2, bottom, top, scene, gutterColor_);
    std::unique_ptr<TevRenderFace> floor = TevRenderNewFace(0);
    // Goes along the inner wall and back along the outer one; taking the outer points in the same
    // direction would make the outline cross itself.
    floor->vertices = {{inner[k].p1.x, inner[k].p1.y, bottom},
                       {inner[k].p2.x, inner[k].p2.y, bottom},
                       {outer[k].p2.x, outer[k].p2.y, bottom},
                       {outer[k].p1.x, outer[k].p1.y, bottom}};
    TevColorIndexToRgb(gutterColor_, &floor->red, &floor->green, &floor->blue);
    TevRenderAddFace(scene, std::move(floor), gutterTexture_, true);
  }
}

// Leaves the gutter out and asks neither the layer nor the selection, just the model's own switch.
// The object is begun first, so the faces and fascias that follow are added under its name and
// hatch class.
void TEV_ROOF_ENTITY::BuildMesh(TevFaceModel& model) {
  if (!model.switches.roofs) return;
  TevRaisedBase raised(model.baseElevation, elevation);
  TevFaceModelObject* object = model.BeginObject();
  object->name = texture_;
  object->hatchClass = TEV_SECTION_CLASS_ROOF;
  for (const TevRoofEdge& e : edges_) {
    BuildMeshFace(e, model);
    model.AddQuad(TevRoofPlan(e.eave.start), TevRoofPlan(e.eave.end), 0, thickness);
  }
}

void TEV_ROOF_ENTITY::BuildMeshFace(const TevRoofEdge& edge, TevFaceModel& model) const {
  std::vector<GeoPoint3> ring;
  if (!TevRoofFaceRing(edge, &ring)) return;
  std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
  for (const GeoPoint3& p : ring) TevFaceAddVertex(p, *face);
  TevFaceModelFace* bottom = model.AddFace(std::move(face), true);
  if (!bottom || !HasTopFace(thickness, edge.slope)) return;
  std::unique_ptr<TevFaceModelFace> top = TevFaceModelNewFace(0);
  // As in RenderFace, the top is taken from the vertices of the added bottom face, so both have
  // the same corners in plan.
  for (const GeoPoint3& p : bottom->vertices) TevFaceAddVertex({p.x, p.y, p.z + thickness}, *top);
  model.AddFace(std::move(top), false);
}
