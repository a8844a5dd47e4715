#pragma once
// What the member kinds give the joins at their nodes. Walls, beams and
// continuous foundations keep their outline as pieces (TevSegmentRecord in
// the entity's outline list: the colour field holds the side the piece lies
// on, the flag whether it is drawn); walls and foundations keep a second
// list (the plaster layer, the second outline). Columns stand on nodes and
// cut those pieces back. A kind offers these by deriving from the interface
// besides TEV_ENTITY.
#include <vector>

#include "core/geometry2d.h"
#include "core/list.h"

class TEV_ENTITY;
class TEV_NODE;

// Sides of a member's outline pieces.
enum : int {
  TEV_SIDE_START_CAP = 0,
  TEV_SIDE_RIGHT = 1,
  TEV_SIDE_END_CAP = 2,
  TEV_SIDE_LEFT = 3,
};

// The outlines a join works on.
enum : int {
  TEV_OUTLINE_BODY = 0,
  TEV_OUTLINE_SECOND = 1,  // a wall's plaster, a foundation's second outline
};

// Thinner walls take no part in the plaster cutting at columns.
constexpr double TEV_MIN_PLASTERED_THICKNESS = 9.989999e-05;

// A member's face lines as its joins at a node mitre along them:
// [outline: body, second][face: right, left]; valid where there is one.
struct TevJoinLines {
  GeoLine2 lines[2][2];
  bool valid[2][2];
  const GeoLine2* Line(int outline, int face) const {
    int f = face == TEV_SIDE_RIGHT ? 0 : 1;
    return valid[outline][f] ? &lines[outline][f] : nullptr;
  }
};

class TevJoinableMember {
 public:
  virtual ~TevJoinableMember() = default;

  // The second outline list, or null for kinds that have none (beams).
  virtual TevList* SecondOutline() { return nullptr; }
  // Mitres this member's face against the other's at the node on the body
  // or second outline: the face lines are intersected, the end nearer the
  // node of this member's piece on that face moves to the crossing, and
  // unless the other is this member its end cap at the node is removed.
  // Beams join only beams of their own subtype; a wall without plaster does
  // nothing for its second outline.
  virtual void JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node,
                          int outline) = 0;
  // Kinds whose joins mitre along straight face lines that the joins leave
  // alone (walls) give them here, so the joins at a node find each
  // member's lines once rather than once a pair; false for the others,
  // which are joined through JoinAtNode alone.
  virtual bool GetJoinLines(TevJoinLines* lines) const {
    (void)lines;
    return false;
  }
  // JoinAtNode between two members that both gave their lines: mine and
  // theirs are the lines JoinAtNode would find (null where none). Called
  // only with another that gave its lines too.
  virtual void JoinAlong(TEV_ENTITY* other, int thisFace, const GeoLine2* mine, const GeoLine2* theirs,
                         TEV_NODE* node, int outline) {
    (void)other, (void)thisFace, (void)mine, (void)theirs, (void)node, (void)outline;
  }
  // A wall's plaster layer along side 1 or 2 as four corners; false for the
  // kinds without one.
  virtual bool PlasterStrip(int side, GeoPoint2 (&corners)[4]) const {
    (void)side, (void)corners;
    return false;
  }
  // Panels cut back the outlines of the beams at their nodes: whether this
  // member cuts (a panel) and whether it is cut (the beam subtype, which
  // structural slab edges share).
  virtual bool CutsBeams() const { return false; }
  virtual bool CutByPanels() const { return false; }
};

class TevJoinColumn {
 public:
  virtual ~TevJoinColumn() = default;

  // The pieces of the plaster outline around the column.
  virtual TevList* PlasterOutline() = 0;
  // The layer the plaster outline is drawn on.
  virtual int PlasterLayer() const = 0;
  // The outer ring of the plaster, one point per column point.
  virtual const std::vector<GeoPoint2>& PlasterPolygon() const = 0;
};
