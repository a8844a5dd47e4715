#include "model/unique_entity.h"

#include <algorithm>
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

// The other nodes of the drawing on the node's place (GeoPointsEqual2).
std::vector<TEV_NODE*> NodesOnPlace(const TEV_NODE& node) {
  std::vector<TEV_NODE*> out;
  for (TEV_NODE* other : node.drawing->NodesNear(node.x, node.y, 2 * GEO_EPS, 2 * GEO_EPS))
    if (other != &node && GeoPointsEqual2({other->x, other->y}, {node.x, node.y})) out.push_back(other);
  return out;
}

// Another node of the drawing on the node's place holds the handle in the
// same list.
bool HeldTwiceAtPlace(const TEV_NODE& node, int list, int32_t handle) {
  for (TEV_NODE* other : NodesOnPlace(node))
    for (int32_t held : other->ListedHandles(list))
      if (held == handle) return true;
  return false;
}

std::vector<TEV_ENTITY*> Attached(const TEV_NODE& node, int list) {
  std::vector<TEV_ENTITY*> out;
  for (int32_t handle : node.ListedHandles(list))
    if (TEV_ENTITY* e = node.drawing->GetEntityById(handle)) out.push_back(e);
  return out;
}

bool OnSamePlaceAs(TEV_ENTITY& entity, TEV_ENTITY& other, TevSamePlace rule, bool sameElevation) {
  if (&other == &entity || other.typeCode != entity.typeCode) return false;
  if (sameElevation && !GeoTolEqual(other.elevation, entity.elevation)) return false;
  return OnSamePlace(rule, entity, other);
}

// The node list of a member that stands with each end on a node of the
// drawing, less the end's offset (walls, beams, continuous foundations);
// -1 for the other kinds and for a member not on nodes of the drawing. The
// members of a story are attached to their nodes, so the other members on
// the same place are found there.
int MemberListOf(const TEV_ENTITY& entity, const TevDrawing& drawing) {
  int list = TEV_NODE::ListIndexOf(entity.typeCode);
  if (!MustKeepLength(list) || entity.nodeIds.size() < 2) return -1;
  for (int32_t number : entity.nodeIds)
    if (!number || !drawing.GetNodeById(number)) return -1;
  return list;
}

// The members of the list on the nodes at the entity's points and on its
// own nodes. A member on the same place shares a point, so it stands on a
// node there, or, with its end tied to a column, on the column's node,
// which the entity's end tied to the same column has too.
std::vector<TEV_ENTITY*> MembersAround(const TEV_ENTITY& entity, TevDrawing& drawing, int list) {
  std::vector<TEV_NODE*> nodes;
  for (int i = 0; i < entity.PointCount(); ++i) {
    // Twice the point tolerance and more: the other's point within it of
    // this point, its node within it of the other's point.
    double x = entity.X[i], y = entity.Y[i];
    std::vector<TEV_NODE*> near = drawing.NodesNear(x, y, 4 * GeoTol(x), 4 * GeoTol(y));
    nodes.insert(nodes.end(), near.begin(), near.end());
  }
  for (int32_t number : entity.nodeIds) nodes.push_back(drawing.GetNodeById(number));
  std::vector<TEV_ENTITY*> out;
  std::vector<int32_t> seen;
  for (TEV_NODE* node : nodes)
    for (int32_t handle : node->ListedHandles(list)) {
      if (std::find(seen.begin(), seen.end(), handle) != seen.end()) continue;
      seen.push_back(handle);
      if (TEV_ENTITY* other = drawing.GetEntityById(handle)) out.push_back(other);
    }
  return out;
}

TEV_ENTITY* FirstOnSamePlaceInList(TEV_ENTITY& entity, TevDrawing& drawing, TevSamePlace rule, bool sameElevation) {
  for (TEV_ENTITY* other : TevEntities(drawing.Entities()))
    if (OnSamePlaceAs(entity, *other, rule, sameElevation)) return other;
  return nullptr;
}

}  // namespace

TEV_ENTITY* TevFindOnSamePlace(TEV_ENTITY& entity, TevDrawing& drawing, TevSamePlace rule, bool sameElevation) {
  if (rule == TevSamePlace::Never || rule == TevSamePlace::Own) return nullptr;
  int list = MemberListOf(entity, drawing);
  // Axes lie on one line anywhere along it, and other kinds' points need
  // not stand on nodes: those are looked for in the whole list (a story
  // holds few of them beside its members).
  if (rule == TevSamePlace::SameLine || list < 0 || entity.PointCount() < 2)
    return FirstOnSamePlaceInList(entity, drawing, rule, sameElevation);
  TEV_ENTITY* found = nullptr;
  int count = 0;
  for (TEV_ENTITY* other : MembersAround(entity, drawing, list))
    if (OnSamePlaceAs(entity, *other, rule, sameElevation)) found = other, ++count;
  // Only a drawing that holds duplicates already has several: the first
  // in list order answers, as it always did.
  if (count > 1) return FirstOnSamePlaceInList(entity, drawing, rule, sameElevation);
  return found;
}

TEV_ENTITY* TevFindDuplicateEntity(TEV_ENTITY& entity, TevDrawing& drawing) {
  const TevKindCode* code = TevKindCodeOf(entity);
  if (!code) return nullptr;
  if (code->afterMove == TevSamePlace::Own) return entity.FindDuplicate(&drawing);
  return TevFindOnSamePlace(entity, drawing, code->afterMove, code->sameElevation);
}

TEV_ENTITY* TevFindDrawnDuplicate(TEV_ENTITY& entity, TevDrawing& drawing) {
  const TevKindCode* code = TevKindCodeOf(entity);
  if (!code || code->edgeOf == 0) return TevFindDuplicateEntity(entity, drawing);
  // The edge's second end is on no node yet: the list is walked, once a click.
  for (TEV_ENTITY* other : TevEntities(drawing.Entities())) {
    if (other == &entity || (other->typeCode != entity.typeCode && other->typeCode != code->edgeOf)) continue;
    if (SameEnds(entity, *other)) return other;
  }
  return nullptr;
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
