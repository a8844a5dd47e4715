#pragma once
// Finding the closed chain of members round a point: the member nearest to
// the point, the side of it the point lies on, and a walk that takes the
// sharpest right turn at every node, backing out of dead ends. The chain,
// in walking order and clockwise round the inside, becomes a slab's
// parents.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;
class TEV_NODE;
class TevDrawing;

// The members that bound a slab of a kind: two type codes and the node
// list that holds them.
struct TevSlabBounds {
  int types[2] = {0, 0};
  int nodeList = 0;
  bool Accepts(int typeCode) const { return typeCode == types[0] || typeCode == types[1]; }
};

// Walls and wall-class edges in the architectural plan, beams and
// beam-class edges in the formwork plan, continuous foundations and raft
// edges for a raft in either.
TevSlabBounds TevSlabBoundsFor(bool raft, int workingMode);

// The accepted member with the smallest DistanceTo the point, a later one
// (in list order) winning within the tolerance; null when there is none.
// Only members near the point are measured: the spatial index (the
// window's, through near) hands them over in a square that widens until no
// member outside it can come closer.
using TevEntitiesInBox = std::function<const std::vector<TEV_ENTITY*>&(double x1, double y1, double x2, double y2)>;
TEV_ENTITY* TevNearestSlabMember(const TevDrawing& drawing, const TevEntitiesInBox& near, const TevSlabBounds& bounds,
                                 const GeoPoint2& point);

// The side of the member the point lies on: 1 by its right face, 0 by its
// left one, judged against the member's body rectangle (a member of no
// width and offset counts as 0.01 wide, 0.005 of it on the left).
int TevSlabSideOfMember(const TEV_ENTITY& member, const GeoPoint2& point);

class TevSlabTrace {
 public:
  static constexpr int kStepLimit = 1000;

  // level: the slab's elevation, which the beams followed must reach.
  TevSlabTrace(TevDrawing& drawing, const TevSlabBounds& bounds, double level);

  // Walks from the start member on its side; true when the chain came back
  // to the start member, false at a dead end of the whole chain or at the
  // step limit.
  bool Run(TEV_ENTITY* start, int side);

  const std::vector<TEV_ENTITY*>& Chain() const { return chain_; }
  const std::vector<int>& Sides() const { return sides_; }
  // The members backed out of, in that order.
  const std::vector<TEV_ENTITY*>& Excluded() const { return excluded_; }

  // The node at which travel along the member ends: node 1 for side 1,
  // node 0 for side 0.
  TEV_NODE* TurningNode(const TEV_ENTITY& member, int side) const;
  // The accepted member at the node that makes the sharpest right turn
  // after arriving along member; null when there is none.
  TEV_ENTITY* NextAfter(const TEV_NODE& node, const TEV_ENTITY& member) const;

 private:
  bool ReachesLevel(const TEV_ENTITY& member) const;
  bool IsExcluded(const TEV_ENTITY& member) const;
  void Push(TEV_ENTITY* member, int side);
  // Side of a member entered at the node: 1 when the node is its node 0.
  static int EnteredSide(const TEV_ENTITY& member, const TEV_NODE& node);

  TevDrawing& drawing_;
  TevSlabBounds bounds_;
  double level_;
  std::vector<TEV_ENTITY*> chain_;
  std::vector<int> sides_;
  std::vector<TEV_ENTITY*> excluded_;
};
