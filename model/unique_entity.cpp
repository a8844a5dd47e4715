#include "model/unique_entity.h"

#include <cmath>
#include <vector>

#include "core/geo_tolerance.h"
#include "core/geometry2d.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_walk.h"
#include "model/node.h"

namespace {

bool SameEnds(const TEV_ENTITY& a, const TEV_ENTITY& b) {
  if (a.PointCount() < 2 || b.PointCount() < 2) return false;
  GeoPoint2 a0{a.X[0], a.Y[0]}, a1{a.X[1], a.Y[1]}, b0{b.X[0], b.Y[0]}, b1{b.X[1], b.Y[1]};
  return (GeoPointsEqual2(a0, b0) && GeoPointsEqual2(a1, b1)) ||
         (GeoPointsEqual2(a0, b1) && GeoPointsEqual2(a1, b0));
}

bool SameLine(TEV_ENTITY& entity, TEV_ENTITY& other) {
  GeoLine2 mine, theirs;
  if (!entity.GetLine(&mine) || !other.GetLine(&theirs)) return false;
  return GeoTolEqual(theirs.a, mine.a) && GeoTolEqual(theirs.b, mine.b) && GeoTolEqual(theirs.c, mine.c);
}

// Every point of b is a point of a, and they have as many.
bool SamePoints(const TEV_ENTITY& a, const TEV_ENTITY& b) {
  if (a.PointCount() != b.PointCount()) return false;
  for (int i = 0; i < b.PointCount(); ++i) {
    bool found = false;
    for (int j = 0; j < a.PointCount() && !found; ++j)
      found = GeoTolEqual(b.X[i], a.X[j]) && GeoTolEqual(b.Y[i], a.Y[j]);
    if (!found) return false;
  }
  return true;
}

bool OnSamePlace(TevSamePlace rule, TEV_ENTITY& entity, TEV_ENTITY& other) {
  switch (rule) {
    case TevSamePlace::SamePoints: return SamePoints(entity, other);
    case TevSamePlace::SameEnds: return SameEnds(entity, other);
    case TevSamePlace::SameLine: return SameLine(entity, other);
    default: return false;
  }
}

// Members that must keep two distinct ends: walls, beams with structural
// slab edges, continuous foundations with raft slab edges.
bool MustKeepLength(int list) {
  return list == TEV_NODE_WALLS || list == TEV_NODE_BEAMS || list == TEV_NODE_FOUNDATIONS;
}

bool Shrunk(const TEV_ENTITY& member) {
  if (member.PointCount() >= 2 && GeoPointsEqual2({member.X[0], member.Y[0]}, {member.X[1], member.Y[1]}))
    return true;
  TEV_NODE* first = member.GetNode(0);
  TEV_NODE* second = member.GetNode(1);
  return first && second && GeoPointsEqual2({first->x, first->y}, {second->x, second->y});
}

// Another node of the drawing on the node's place holds the handle in the
// same list.
bool HeldTwiceAtPlace(const TEV_NODE& node, int list, int32_t handle) {
  for (TevListNode* n = node.drawing->Nodes()->head; n; n = n->next) {
    auto* other = static_cast<TEV_NODE*>(n->item);
    if (other == &node || !GeoPointsEqual2({other->x, other->y}, {node.x, node.y})) continue;
    for (int32_t held : other->ListedHandles(list))
      if (held == handle) return true;
  }
  return false;
}

std::vector<TEV_ENTITY*> Attached(const TEV_NODE& node, int list) {
  std::vector<TEV_ENTITY*> out;
  for (int32_t handle : node.ListedHandles(list))
    if (TEV_ENTITY* e = node.drawing->GetEntityById(handle)) out.push_back(e);
  return out;
}

}  // namespace

TEV_ENTITY* TevFindOnSamePlace(TEV_ENTITY& entity, TevDrawing& drawing, TevSamePlace rule, bool sameElevation) {
  if (rule == TevSamePlace::Never || rule == TevSamePlace::Own) return nullptr;
  for (TEV_ENTITY* other : TevEntities(drawing.Entities())) {
    if (other == &entity || other->typeCode != entity.typeCode) continue;
    if (sameElevation && !GeoTolEqual(other->elevation, entity.elevation)) continue;
    if (OnSamePlace(rule, entity, *other)) return other;
  }
  return nullptr;
}

TEV_ENTITY* TevFindDuplicateEntity(TEV_ENTITY& entity, TevDrawing& drawing) {
  const TevKindCode* code = TevKindCodeOf(entity);
  if (!code) return nullptr;
  if (code->afterMove == TevSamePlace::Own) return entity.FindDuplicate(&drawing);
  return TevFindOnSamePlace(entity, drawing, code->afterMove, code->sameElevation);
}

TEV_ENTITY* TevAddUnlessDuplicate(TEV_ENTITY* entity, TevDrawing& drawing) {
  if (TEV_ENTITY* existing = TevFindDuplicateEntity(*entity, drawing)) return existing;
  drawing.AddEntity(entity);
  return nullptr;
}

bool TevNodeMoveValid(TEV_NODE& node) {
  if (!node.drawing) return true;
  TevDrawing& drawing = *node.drawing;
  constexpr int kOrder[] = {TEV_NODE_WALLS, TEV_NODE_COLUMNS, TEV_NODE_BEAMS, TEV_NODE_FOUNDATIONS,
                            TEV_NODE_OTHERS};
  for (int list : kOrder) {
    for (TEV_ENTITY* entity : Attached(node, list)) {
      if (TevFindDuplicateEntity(*entity, drawing)) return false;
      if (MustKeepLength(list) && Shrunk(*entity)) return false;
    }
  }
  for (int list : {TEV_NODE_STAIRS, TEV_NODE_OTHERS})
    for (TEV_ENTITY* entity : Attached(node, list))
      if (HeldTwiceAtPlace(node, list, entity->handle)) return false;
  return true;
}
