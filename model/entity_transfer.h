#pragma once
// Copies of entities of one drawing put into another, moved by an offset
// (the copy buffer's copy and paste) or carried by any map of the plan (the
// images a mirror or a scale makes). The copies take handles and node numbers
// of the target's counters; their nodes are found or made in the target at
// the moved positions, so members join with what already stands there.
// Links among the copied entities (children, parents, node references,
// the nodes' lists and defining entities) name the copies; links to
// entities left behind are dropped. A copy with a duplicate in the target
// is refused, and links to it name that duplicate instead.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/geo_affine.h"
#include "core/geometry2d.h"

class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;
class TevEditTransaction;

// A copy of the entity that is to stand in target (null: in no drawing, as
// a file's record): made by its Clone with the naming counters of the
// entity's own drawing left as they were. A clone that takes a name as a
// new entity would (a door's) takes it in target, whose counters move on
// as drawing it there would move them.
TEV_ENTITY* TevCopyFor(const TEV_ENTITY& entity, TevDrawing* target);

class TevEntityTransfer {
 public:
  // edit: the open edit of the target that records the transfer, or null.
  // The duplicates that refused copies are noted in it before the copies
  // join them (a pasted door names the wall that stood there as its
  // parent, whose child list gains the door), so its undo puts them back.
  TevEntityTransfer(TevDrawing& target, const GeoPoint2& offset, TevEditTransaction* edit = nullptr)
      : target_(target), map_(GeoAffine2::Translation(offset.x, offset.y)), edit_(edit) {}
  // The copies carried by the map, each through its kind's Transform (a
  // mirrored text reads upright, a scaled one grows).
  TevEntityTransfer(TevDrawing& target, const GeoAffine2& map, TevEditTransaction* edit = nullptr)
      : target_(target), map_(map), edit_(edit) {}

  // Copies of the entities (of one drawing, in the order given) into the
  // target, joined there as drawing them would (the kinds' OnAdded, then
  // RelinkNodes; in a story the joins around the nodes they reach are
  // rebuilt as the story's regeneration builds them). Returns the copies
  // added, in that order. Records no undo.
  std::vector<TEV_ENTITY*> Run(const std::vector<const TEV_ENTITY*>& entities);

 private:
  void MapNodes(const TEV_ENTITY& entity);
  TEV_ENTITY* MakeCopy(const TEV_ENTITY& entity);
  void RenumberReferences(TEV_ENTITY& copy) const;
  std::vector<int32_t> MappedHandles(std::span<const int32_t> handles) const;
  void CopyNodeLinks();
  TEV_ENTITY* Mapped(int32_t handle) const;
  std::vector<TEV_NODE*> TouchedNodes(const std::vector<TEV_ENTITY*>& added) const;

  TevDrawing& target_;
  GeoAffine2 map_;
  TevEditTransaction* edit_;
  // Source node number -> its node in the target; the pairs in the order
  // the entities first named them.
  std::unordered_map<int32_t, TEV_NODE*> nodes_;
  std::vector<std::pair<const TEV_NODE*, TEV_NODE*>> nodePairs_;
  // Source handle -> the handle of its copy, or of the duplicate that
  // refused it.
  std::unordered_map<int32_t, int32_t> handles_;
  // The handles of the entities copied.
  std::unordered_set<int32_t> sources_;
};
