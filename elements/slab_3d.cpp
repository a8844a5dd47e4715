// The slab in 3D: the plate with its holes, and for sections the ribs
// under a ribbed or waffle slab; the 3D window shows no ribs.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/color_index.h"
#include "core/entity_outline.h"
#include "core/geo_tolerance.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/drawing.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "output/face_model.h"
#include "output/render_scene.h"

namespace {

// The points of a closed polygon without a closing point that repeats the
// first.
std::vector<GeoPoint2> SlabRing(const TEV_ENTITY& entity) {
  std::vector<GeoPoint2> ring = TevGetEntityPoints(entity);
  if (ring.size() > 1 && GeoPointsEqual2(ring.front(), ring.back())) ring.pop_back();
  return ring;
}

// The edges of a ring, those of no length left out.
std::vector<GeoSegment2> SlabRingEdges(const std::vector<GeoPoint2>& ring) {
  std::vector<GeoSegment2> edges;
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint2& p = ring[i];
    const GeoPoint2& q = ring[(i + 1) % ring.size()];
    if (!GeoPointsEqual2(p, q)) edges.push_back({p, q});
  }
  return edges;
}

std::vector<std::vector<GeoPoint2>> SlabHoleRings(const TEV_SLAB_ENTITY& slab) {
  std::vector<std::vector<GeoPoint2>> holes;
  for (int i = 0; i < static_cast<int>(slab.children.size()); ++i) {
    const TEV_ENTITY* child = slab.GetChild(i);
    if (child && child->typeCode == TEV_TYPE_SLAB_HOLE) holes.push_back(SlabRing(*child));
  }
  return holes;
}

GeoBox SlabRingBox(const std::vector<GeoPoint2>& ring) {
  GeoBox box{ring[0].x, ring[0].y, ring[0].x, ring[0].y};
  for (const GeoPoint2& p : ring) {
    box.x1 = std::min(box.x1, p.x), box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x), box.y2 = std::max(box.y2, p.y);
  }
  return box;
}

// The switches of the section: a raft is structural and the only slab of a
// raft section; a section of the structural kind takes none.
bool SlabTakenBySection(const TEV_SLAB_ENTITY& slab, const TEV_FACE_MODEL& model) {
  const TevSectionSwitches& on = model.switches;
  if (slab.IsRaft()) return on.structuralSlabs && model.sectionKind != 1;
  if (model.sectionKind == 2) return false;
  return (on.architecturalSlabs || slab.workType != 0) && (on.structuralSlabs || slab.workType != 1);
}

std::unique_ptr<TevFaceModelFace> SlabPlaneFace(const std::vector<GeoPoint2>& ring, double z) {
  std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
  for (const GeoPoint2& p : ring) TevFaceAddVertex({p.x, p.y, z}, *face);
  return face;
}

void AddSlabRibs(const TEV_SLAB_ENTITY& slab, const std::vector<GeoPoint2>& ring, TEV_FACE_MODEL& model) {
  if (ring.size() < 3) return;
  const TevEntityOutline outline{ring.data(), static_cast<int>(ring.size()), SlabRingBox(ring),
                                 slab.referenceLines.data(), static_cast<int>(slab.referenceLines.size())};
  const auto& r = slab.ribDoubles;
  if (slab.constructionType == TEV_SLAB_RIBBED) {
    model.AddSlabBody(outline, 0, r[TEV_RIB_D1], r[TEV_RIB_D2], r[TEV_RIB_W], r[TEV_RIB_H] - slab.thickness);
  } else if (slab.constructionType == TEV_SLAB_WAFFLE) {
    double depth = r[TEV_WAFFLE_H] - slab.thickness;
    model.AddSlabBody(outline, 0, r[TEV_WAFFLE_D1A], r[TEV_WAFFLE_D2A], r[TEV_WAFFLE_WA], depth);
    model.AddSlabBody(outline, 1, r[TEV_WAFFLE_D1B], r[TEV_WAFFLE_D2B], r[TEV_WAFFLE_WB], depth);
  }
}

// A ring of the render scene, absolute as its rings are.
std::unique_ptr<TevRenderRing> SlabRenderRing(const std::vector<GeoPoint2>& points, double z) {
  std::unique_ptr<TevRenderRing> ring = TevRenderNewHole(0);
  for (const GeoPoint2& p : points) ring->vertices.push_back({p.x, p.y, z});
  return ring;
}

}  // namespace

void TEV_SLAB_ENTITY::BuildMesh(TevFaceModel& model) {
  if (!SlabTakenBySection(*this, model)) return;
  double top = elevation + (workType == 1 ? model.storyHeight : 0);
  // Faces below run up from the slab's bottom (the collector restores it).
  model.baseElevation += top - thickness;
  TevFaceModelObject* object = model.BeginObject();
  object->name = texture.str();
  object->hatchClass = TEV_SECTION_CLASS_CONCRETE;
  object->joinClass = TEV_SECTION_CLASS_CONCRETE;
  std::vector<GeoPoint2> ring = SlabRing(*this);
  for (const GeoSegment2& e : SlabRingEdges(ring)) model.AddQuad(e.p1, e.p2, 0, thickness);
  TevFaceModelFace* bottom = model.AddFace(SlabPlaneFace(ring, 0), true);
  TevFaceModelFace* topFace = model.AddFace(SlabPlaneFace(ring, thickness), true);
  for (int i = 0; i < static_cast<int>(children.size()); ++i)
    if (auto* hole = dynamic_cast<const TEV_SLAB_HOLE_ENTITY*>(GetChild(i))) hole->AddSideFaces(model, 0, thickness);
  for (const std::vector<GeoPoint2>& hole : SlabHoleRings(*this)) {
    for (auto [face, z] : {std::pair{bottom, 0.0}, std::pair{topFace, thickness}}) {
      std::unique_ptr<TevFaceModelHole> cut = TevFaceModelNewPolyline(0);
      for (const GeoPoint2& p : hole) cut->points.push_back({p.x, p.y, z});
      TevFaceAddHole(std::move(cut), *face, &model);
    }
  }
  AddSlabRibs(*this, ring, model);
}

void TEV_SLAB_ENTITY::Render3D(TevRenderScene& scene) {
  if (!drawing || !drawing->LayerOn(layer)) return;
  if (scene.onlySelected && !Selected()) return;
  // Just above the floor, so that a slab at the floor's level is seen
  // over what lies at that level.
  double z = elevation + 0.0002 + (workType == 1 ? scene.storyHeight : 0);
  if (std::fabs(z) <= 1e-7) z += 0.001;
  double low = z - thickness;
  TevRenderNewGroup(scene);
  std::vector<GeoPoint2> ring = SlabRing(*this);
  std::vector<std::vector<GeoPoint2>> holes = SlabHoleRings(*this);
  for (const GeoSegment2& e : SlabRingEdges(ring)) TevRenderAddQuad(texture, e.p1, e.p2, low, z, scene, color);
  for (const std::vector<GeoPoint2>& hole : holes)
    for (const GeoSegment2& e : SlabRingEdges(hole)) TevRenderAddQuad(texture, e.p1, e.p2, low, z, scene, color);
  if (scene.faceMode == TEV_RENDER_FACES_SIDES_ONLY) return;
  bool cutHoles = scene.holeMode == 0 || scene.holeMode == 2;
  for (double level : {low, z}) {
    std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
    for (const GeoPoint2& p : ring) face->vertices.push_back({p.x, p.y, level});
    TevColorIndexToRgb(color, &face->red, &face->green, &face->blue);
    TevRenderFace* added = TevRenderAddFace(scene, std::move(face), texture, true);
    if (!cutHoles) continue;
    for (const std::vector<GeoPoint2>& hole : holes)
      TevRenderAddHole(SlabRenderRing(hole, level + scene.holeOffset + scene.baseElevation), *added);
  }
}
