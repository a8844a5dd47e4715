// The wall in 3D: the faces sections are cut from and the faces of the 3D
// window, both from the joined corners, with the openings' holes.
#include <array>
#include <memory>
#include <utility>

#include "core/color_index.h"
#include "core/geo_tolerance.h"
#include "core/thick_line.h"
#include "elements/wall_entity.h"
#include "elements/wall_opening.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "output/face_model.h"
#include "output/render_scene.h"

// Heights of the wall's foot and top at its start and end.
struct TEV_WALL_ENTITY::EndHeights {
  double startLow, startHigh, endLow, endHigh;
};

// Relative to the wall's own elevation, which the callers add to the base instead. The left values
// belong to the start and the right ones to the end: with height 3, leftElev1 -0.1 and leftElev2
// 0.2, the start runs from -0.1 to 3.2.
TEV_WALL_ENTITY::EndHeights TEV_WALL_ENTITY::Heights() const {
  return {leftElev1, height + leftElev2, rightElev1, height + rightElev2};
}

bool TEV_WALL_ENTITY::EndsOnNodes() const {
  return GeoIsZero(deltaX[0]) && GeoIsZero(deltaY[0]) && GeoIsZero(deltaX[1]) && GeoIsZero(deltaY[1]);
}

// Corners 0 and 1 are the left and right of the start, 3 and 4 those of the end, so one height
// serves each pair. The polygons carry heights relative to the wall, for BuildMesh and Render3D
// alike.
std::vector<std::vector<GeoPoint3>> TEV_WALL_ENTITY::TopAndBottom(bool top) const {
  EndHeights h = Heights();
  double zs = top ? h.startHigh : h.startLow, ze = top ? h.endHigh : h.endLow;
  GeoPoint2 k0 = GetOutlinePoint(0), k1 = GetOutlinePoint(1), k3 = GetOutlinePoint(3), k4 = GetOutlinePoint(4);
  auto at = [](const GeoPoint2& p, double z) { return GeoPoint3{p.x, p.y, z}; };
  if (EndsOnNodes()) return {{at(k0, zs), at(k3, ze), at(k4, ze), at(k1, zs)}};
  // Ends held off their nodes need not lie in one plane: two triangles.
  return {{at(k0, zs), at(k3, ze), at(k1, zs)}, {at(k1, zs), at(k4, ze), at(k3, ze)}};
}

std::vector<std::pair<TEV_ENTITY*, TevWallOpening*>> TEV_WALL_ENTITY::Openings() const {
  std::vector<std::pair<TEV_ENTITY*, TevWallOpening*>> openings;
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    TEV_ENTITY* child = GetChild(i);
    // Two points are required because the reveal is built from the child's first and second point.
    // Null children are skipped too.
    if (!child || child->typeCode != TEV_TYPE_DIO || child->PointCount() < 2) continue;
    if (auto* opening = dynamic_cast<TevWallOpening*>(child)) openings.emplace_back(child, opening);
  }
  return openings;
}

// Adds one object holding the two long faces, the two ends, the bottom and the top. The base must
// be raised before any face is added, since the heights passed in leave out the wall's elevation.
void TEV_WALL_ENTITY::BuildMesh(TEV_FACE_MODEL& model) {
  if (!model.switches.walls || IsSlabEdge()) return;
  model.baseElevation += elevation;  // the collector restores it
  TevFaceModelObject* object = model.BeginObject();
  object->name = texture.str();
  object->hatchClass = TEV_SECTION_CLASS_WALL;
  object->joinClass = TEV_SECTION_CLASS_CONCRETE;
  GeoPoint2 k0 = GetOutlinePoint(0), k1 = GetOutlinePoint(1), k3 = GetOutlinePoint(3), k4 = GetOutlinePoint(4);
  EndHeights h = Heights();
  // Both face pointers are kept because the holes are attached to them afterwards.
  TevFaceModelFace* left = model.AddQuad4(k0, k3, h.startLow, h.startHigh, h.endLow, h.endHigh);
  TevFaceModelFace* right = model.AddQuad4(k1, k4, h.startLow, h.startHigh, h.endLow, h.endHigh);
  for (auto [child, opening] : Openings()) {
    // An opening pierces both long faces, so it needs an outline for each: side 0 goes to the left
    // face, side 1 to the right. The hole's ownership passes to the call.
    for (int side : {0, 1}) {
      auto hole = std::make_unique<TevFaceModelHole>();
      hole->points = opening->GetHoleOutline(side);
      TevFaceAddHole(std::move(hole), side == 0 ? *left : *right, &model);
    }
    (void)child;
    // Once per opening, outside the side loop, or the reveals would be doubled.
    opening->AddRevealFaces(model);
  }
  model.AddQuad(k1, k0, h.startLow, h.startHigh);
  model.AddQuad(k4, k3, h.endLow, h.endHigh);
  for (bool top : {false, true})
    for (std::vector<GeoPoint3>& points : TopAndBottom(top)) {
      std::unique_ptr<TevFaceModelFace> face = TevFaceModelNewFace(0);
      for (const GeoPoint3& p : points) TevFaceAddVertex(p, *face);
      model.AddFace(std::move(face), true);
    }
}

// Lines the hole of one opening with four faces through the full thickness of the wall. Its
// heights are relative to the wall, so it relies on Render3D having raised the scene's base.
void TEV_WALL_ENTITY::AddRenderReveal(TevRenderScene& scene, const TEV_ENTITY& child,
                                      const TevWallOpening& opening, int colorIndex) {
  double offset;
  // The offset places the opening's axis within the wall's thickness: in the middle, against one
  // face or against the other. For a wall of 0.25 and a child of 0.10 the three cases give 0.125,
  // 0.20 and 0.05.
  switch (opening.PlaceAcross()) {
    case 1: offset = thickness * 0.5; break;
    case 2: offset = thickness - child.thickness * 0.5; break;
    default: offset = child.thickness * 0.5; break;
  }
  double xs[4], ys[4];
  // The band is as long as the opening but as thick as the wall, so the jambs reach from face to
  // face even when the child is thinner.
  TevThickLineCorners(child.X[0], child.Y[0], child.X[1], child.Y[1], thickness, offset, xs, ys);
  GeoPoint2 c[4] = {{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
  // A threshold of 0.9 and an opening height of 1.2 give a sill at 0.9 and a head at 2.1.
  double low = opening.Threshold(), high = low + opening.OpeningHeight();
  // The jambs across the wall at the opening's two ends, then the sill
  // and the head over the whole band.
  TevRenderAddQuad(texture, c[1], c[0], low, high, scene, colorIndex);
  TevRenderAddQuad(texture, c[2], c[3], low, high, scene, colorIndex);
  for (double z : {low, high}) {
    std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
    for (const GeoPoint2& p : c) face->vertices.push_back({p.x, p.y, z});
    // Faces assembled by hand need their colour set here; the quad calls above take the index
    // themselves.
    TevColorIndexToRgb(colorIndex, &face->red, &face->green, &face->blue);
    TevRenderAddFace(scene, std::move(face), texture, true);
  }
}

// Not a pure drawing step: for a wall with thickness it also stores the left and right face lines
// in the wall. A wall without a drawing, on a layer that is off, or left out by the selection
// filter adds nothing, not even a group.
void TEV_WALL_ENTITY::Render3D(TevRenderScene& scene) {
  if (IsSlabEdge() || !drawing || !drawing->LayerOn(layer)) return;
  if (scene.onlySelected && !Selected()) return;
  scene.baseElevation += elevation + 0.0004;  // the collector restores it
  TevRenderGroup* group = TevRenderNewGroup(scene);
  EndHeights h = Heights();
  if (GeoIsZero(thickness)) {
    // A wall of no thickness is a single sheet along its axis.
    TevRenderAddQuad4(texture, {X[0], Y[0]}, {X[1], Y[1]}, h.startLow, h.startHigh, h.endLow, h.endHigh, scene,
                      color);
    // A single sheet encloses no volume. This path returns before the openings and the plaster
    // colour are considered, so the sheet takes the wall's own colour.
    group->closed = false;
    return;
  }
  // With the plaster option on, its colour goes to all the faces that follow, the reveals
  // included.
  int colorIndex = (optionFlags & TEV_OPT_PLASTER) ? plasterColor : color;
  GeoPoint2 k0 = GetOutlinePoint(0), k1 = GetOutlinePoint(1), k3 = GetOutlinePoint(3), k4 = GetOutlinePoint(4);
  leftFace = {k0, k3};
  rightFace = {k1, k4};
  TevRenderFace* left = TevRenderAddQuad4(texture, k0, k3, h.startLow, h.startHigh, h.endLow, h.endHigh, scene,
                                          colorIndex);
  TevRenderFace* right = TevRenderAddQuad4(texture, k1, k4, h.startLow, h.startHigh, h.endLow, h.endHigh, scene,
                                           colorIndex);
  TevRenderAddQuad(texture, k4, k3, h.endLow, h.endHigh, scene, colorIndex);
  TevRenderAddQuad(texture, k1, k0, h.startLow, h.startHigh, scene, colorIndex);
  for (auto [child, opening] : Openings()) {
    // The pointer comparison below tells which face is being pierced and so which of the opening's
    // two outlines to use.
    for (TevRenderFace* face : {left, right}) {
      std::unique_ptr<TevRenderRing> ring = TevRenderNewHole(0);
      ring->vertices = face == left ? opening->GetRenderHoleLeft() : opening->GetRenderHoleRight();
      // Rings are absolute: they rise with the wall's faces here.
      for (GeoPoint3& p : ring->vertices) p.z += scene.baseElevation;
      // The ring is moved into the face, so its points must be raised before this call.
      TevRenderAddHole(std::move(ring), *face);
    }
    AddRenderReveal(scene, *child, *opening, colorIndex);
  }
  // Line rendering stops short of the bottom and top; the sides, ends, holes and reveals are
  // already in the scene by now.
  if (scene.renderKind == TEV_RENDER_PERSPECTIVE_LINES) return;
  for (bool top : {false, true})
    for (std::vector<GeoPoint3>& points : TopAndBottom(top)) {
      std::unique_ptr<TevRenderFace> face = TevRenderNewFace(0);
      // Moving the points out is fine because TopAndBottom returns a fresh list for this loop
      // alone.
      face->vertices = std::move(points);
      TevColorIndexToRgb(colorIndex, &face->red, &face->green, &face->blue);
      TevRenderAddFace(scene, std::move(face), texture, true);
    }
}
