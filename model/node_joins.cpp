// The joins of the walls, beams and continuous foundations meeting at a
// node: the angle order, the mitres between neighbours, and the cuts at
// columns, between members that may not join, and by panels.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/entity_points.h"
#include "model/member_joins.h"
#include "model/node.h"

namespace {

TevJoinableMember* Joinable(TEV_ENTITY* entity) {
  TevEntityOnNodes* on = entity->OnNodes();
  return on ? on->Joinable() : nullptr;
}

// The band of a two-point member: its first two points, THICKNESS wide,
// DELTA of it on the left; none for fewer points.
struct MemberBand {
  GeoPoint2 corners[4];
  int count = 0;
};

MemberBand BandOf(const TEV_ENTITY& member) {
  MemberBand band;
  if (member.PointCount() < 2) return band;
  double xs[4], ys[4];
  TevThickLineCorners(member.X[0], member.Y[0], member.X[1], member.Y[1], member.thickness,
                      member.delta, xs, ys);
  for (int i = 0; i < 4; ++i) band.corners[i] = {xs[i], ys[i]};
  band.count = 4;
  return band;
}

void Clip(const GeoPoint2* polygon, int count, TevList* pieces) {
  if (pieces && count > 0) TEV_ENTITY::ClipOutlines(polygon, count, pieces);
}

void Clip(std::span<const GeoPoint2> polygon, TevList* pieces) {
  Clip(polygon.data(), static_cast<int>(polygon.size()), pieces);
}

void Clip(const MemberBand& band, TevList* pieces) { Clip(band.corners, band.count, pieces); }

// Each entity of one of the node's lists that the drawing holds, in list
// order. The joins leave the node's lists alone, so they walk the links
// themselves instead of a copy of the handles.
template <typename Step>
void ForEachAttached(const TEV_NODE& node, int index, Step step) {
  if (!node.drawing) return;
  for (int32_t handle : node.ListedHandles(index))
    if (TEV_ENTITY* entity = node.drawing->GetEntityById(handle)) step(entity);
}

// Which end of the member lies on the node: 0 first, 1 second, -1 neither.
int EndAt(const TEV_ENTITY& member, int32_t number) {
  const auto& ids = member.nodeIds;
  if (!ids.empty() && ids[0] == number) return 0;
  if (ids.size() > 1 && ids[1] == number) return 1;
  return -1;
}

// Whether the member's end on the node is trimmed there, which keeps it
// out of the joins at the node.
bool TrimmedAtNode(const TEV_ENTITY& member, int32_t number) {
  const auto& ids = member.nodeIds;
  bool first = !ids.empty() && ids[0] == number, second = ids.size() > 1 && ids[1] == number;
  return (first && (member.optionFlags & TEV_OPT_LTRIM)) || (second && (member.optionFlags & TEV_OPT_RTRIM));
}

// A member of one of the node's ordered lists as the sort and the joins
// there read it, found once per node rather than once per pair.
struct RingMember {
  TEV_ENTITY* entity;  // null for a handle that names nothing
  TevJoinableMember* joinable;
  int end;        // EndAt the node
  bool trimmed;   // TrimmedAtNode
  bool hasLines;  // the member gave its face lines
  TevJoinLines lines;
};

// One list's members in list order. Nodes rarely hold more than a few
// members of a kind: those live on the stack, more spill to the heap.
class NodeRing {
 public:
  NodeRing(const TEV_NODE& node, int index) { Load(node, index); }
  // Finds the list's members again (after the list changed).
  void Load(const TEV_NODE& node, int index) {
    handles_ = node.ListedHandles(index);
    members_ = inline_;
    if (handles_.size() > kInline) {
      spill_.resize(handles_.size());
      members_ = spill_.data();
    }
    for (size_t k = 0; k < handles_.size(); ++k) {
      RingMember& m = members_[k];
      m.entity = node.drawing ? node.drawing->GetEntityById(handles_[k]) : nullptr;
      m.joinable = m.entity ? Joinable(m.entity) : nullptr;
      m.end = m.entity ? EndAt(*m.entity, node.number) : -1;
      m.trimmed = m.entity && TrimmedAtNode(*m.entity, node.number);
      // Only the members the joins take part find their lines.
      m.hasLines = m.joinable && m.end >= 0 && !m.trimmed && m.joinable->GetJoinLines(&m.lines);
    }
  }
  NodeRing(const NodeRing&) = delete;
  NodeRing& operator=(const NodeRing&) = delete;

  std::span<const int32_t> Handles() const { return handles_; }
  std::span<const RingMember> Members() const { return {members_, handles_.size()}; }

 private:
  static constexpr size_t kInline = 8;
  std::span<const int32_t> handles_;
  RingMember inline_[kInline];
  std::vector<RingMember> spill_;
  RingMember* members_ = inline_;
};

// Whether attaching the list's members again would give them back in the
// order they have: each handle names a member, once, and no member lies
// above a later one by more than the tolerance (Attach passes over those
// not above).
bool InAngleOrder(const TEV_NODE& node, const NodeRing& ring) {
  if (!node.drawing) return false;
  std::span<const int32_t> handles = ring.Handles();
  std::span<const RingMember> members = ring.Members();
  double highest = 0;
  for (size_t n = 0; n < handles.size(); ++n) {
    if (!members[n].entity) return false;
    if (std::find(handles.begin(), handles.begin() + n, handles[n]) != handles.begin() + n) return false;
    double angle = node.MemberAngle(members[n].entity);
    if (n > 0 && highest > angle + GeoTol(angle)) return false;
    highest = n == 0 ? angle : std::max(highest, angle);
  }
  return true;
}

// Mitres each member with its successor, the last with the first; a
// single member is offered to itself and keeps its cap. The joins leave
// the node's lists alone, so the ring stays good throughout.
void JoinRing(TEV_NODE& node, const NodeRing& ring, bool withSecond) {
  if (!node.drawing) return;
  std::span<const RingMember> members = ring.Members();
  for (size_t k = 0; k < members.size(); ++k) {
    const RingMember& a = members[k];
    const RingMember& b = members[k + 1 < members.size() ? k + 1 : 0];
    // CanJoin and JoinFaces, as the ring found them.
    if (!a.entity || !b.entity || a.trimmed || b.trimmed || a.end < 0 || b.end < 0) continue;
    int fa = a.end == 0 ? TEV_SIDE_LEFT : TEV_SIDE_RIGHT;
    int fb = b.end == 0 ? TEV_SIDE_RIGHT : TEV_SIDE_LEFT;
    if (!a.joinable || !b.joinable) continue;
    for (int outline : {TEV_OUTLINE_BODY, TEV_OUTLINE_SECOND}) {
      if (outline == TEV_OUTLINE_SECOND && !withSecond) break;
      if (a.hasLines && b.hasLines) {
        const GeoLine2* la = a.lines.Line(outline, fa);
        const GeoLine2* lb = b.lines.Line(outline, fb);
        a.joinable->JoinAlong(b.entity, fa, la, lb, &node, outline);
        b.joinable->JoinAlong(a.entity, fb, lb, la, &node, outline);
      } else {
        a.joinable->JoinAtNode(b.entity, fa, fb, &node, outline);
        b.joinable->JoinAtNode(a.entity, fb, fa, &node, outline);
      }
    }
  }
}

// The lists the joins order and mitre, and whether their second outlines
// join too.
struct JoinedList {
  int index;
  bool withSecond;
};
constexpr JoinedList kJoinedLists[] = {
    {TEV_NODE_WALLS, true}, {TEV_NODE_BEAMS, false}, {TEV_NODE_FOUNDATIONS, true}};

int Flip(int face) { return face == TEV_SIDE_LEFT ? TEV_SIDE_RIGHT : TEV_SIDE_LEFT; }

// Of the piece's two ends, the one nearer the point goes to x (the second
// end on a tie).
void MoveNearerEnd(TevSegmentRecord* piece, const GeoPoint2& x, const GeoPoint2& point) {
  double first = std::hypot(piece->x1 - point.x, piece->y1 - point.y);
  double second = std::hypot(piece->x2 - point.x, piece->y2 - point.y);
  if (second > first) {
    piece->x1 = x.x;
    piece->y1 = x.y;
  } else {
    piece->x2 = x.x;
    piece->y2 = x.y;
  }
}

// Cuts the pieces of a on face fa and of b on face fb at their crossings.
void CutFaces(TevList* a, int fa, TevList* b, int fb, const GeoPoint2& point) {
  for (TevListNode* n = a->head; n; n = n->next) {
    auto* k = static_cast<TevSegmentRecord*>(n->item);
    if (k->colour != fa) continue;
    for (TevListNode* m = b->head; m; m = m->next) {
      auto* l = static_cast<TevSegmentRecord*>(m->item);
      if (l->colour != fb) continue;
      GeoPoint2 x;
      if (!GeoCrossSegments({{k->x1, k->y1}, {k->x2, k->y2}}, {{l->x1, l->y1}, {l->x2, l->y2}}, &x))
        continue;
      MoveNearerEnd(k, x, point);
      MoveNearerEnd(l, x, point);
    }
  }
}

}  // namespace

TevList* TEV_NODE::MemberOutlineList(TEV_ENTITY* member, bool second) {
  if (!member) return nullptr;
  if (!second) return member->outline;
  TevJoinableMember* joinable = Joinable(member);
  return joinable ? joinable->SecondOutline() : nullptr;
}

int TEV_NODE::EndOf(const TEV_ENTITY* member) const { return EndAt(*member, number); }

bool TEV_NODE::CanJoin(const TEV_ENTITY* a, const TEV_ENTITY* b) const {
  return !TrimmedAtNode(*a, number) && !TrimmedAtNode(*b, number);
}

bool TEV_NODE::JoinFaces(const TEV_ENTITY* a, const TEV_ENTITY* b, int* faceA, int* faceB) const {
  int endA = EndOf(a), endB = EndOf(b);
  if (endA < 0 || endB < 0) return false;
  *faceA = endA == 0 ? TEV_SIDE_LEFT : TEV_SIDE_RIGHT;
  *faceB = endB == 0 ? TEV_SIDE_RIGHT : TEV_SIDE_LEFT;
  return true;
}

TEV_ENTITY* TEV_NODE::NextBeam(bool advance) {
  std::span<const int32_t> beams = ListedHandles(TEV_NODE_BEAMS);
  if (beams.empty()) return nullptr;
  if (beamPosition_ >= beams.size()) beamPosition_ = 0;
  TEV_ENTITY* beam = EntityOf(beams[beamPosition_]);
  if (advance) beamPosition_ = (beamPosition_ + 1) % beams.size();
  return beam;
}

void TEV_NODE::ReorderByAngle(int index) {
  std::vector<TEV_ENTITY*> members = Entities(index);  // missing handles drop out here
  WillChange();
  handles_.ClearList(index);
  ChangedList(index);
  for (TEV_ENTITY* member : members) Attach(member);
}

void TEV_NODE::SortByAngle() {
  // A story regenerated again finds its lists in order: nothing to build.
  for (JoinedList list : kJoinedLists)
    if (!InAngleOrder(*this, NodeRing(*this, list.index))) ReorderByAngle(list.index);
}

void TEV_NODE::JoinMembers() {
  for (JoinedList list : kJoinedLists) JoinRing(*this, NodeRing(*this, list.index), list.withSecond);
}

void TEV_NODE::SortAndJoinMembers() {
  // The joins of one list neither read nor change the others, so each list
  // is put in order and joined in turn, its members found once for both.
  for (JoinedList list : kJoinedLists) {
    NodeRing ring(*this, list.index);
    if (!InAngleOrder(*this, ring)) {
      ReorderByAngle(list.index);
      ring.Load(*this, list.index);
    }
    JoinRing(*this, ring, list.withSecond);
  }
}

void TEV_NODE::CutTrimmedPair(TEV_ENTITY* a, TEV_ENTITY* b, const GeoPoint2& point) {
  int fa, fb;
  if (!a || !b || CanJoin(a, b) || !JoinFaces(a, b, &fa, &fb)) return;
  for (bool second : {false, true}) {
    TevList* la = MemberOutlineList(a, second);
    TevList* lb = MemberOutlineList(b, second);
    if (!la || !lb) continue;
    CutFaces(la, fa, lb, fb, point);
    CutFaces(la, Flip(fa), lb, Flip(fb), point);
  }
}

void TEV_NODE::CutAtColumn(TEV_ENTITY* column) {
  TevPlanPoints body;
  TevGetEntityPoints(*column, body);
  auto* plastered = dynamic_cast<TevJoinColumn*>(column);
  bool plaster = plastered && (column->optionFlags & TEV_OPT_PLASTER) &&
                 drawing->LayerOn(plastered->PlasterLayer());
  if (plaster) {
    TevList* columnPlaster = plastered->PlasterOutline();
    const std::vector<GeoPoint2>& ring = plastered->PlasterPolygon();
    ForEachAttached(*this, TEV_NODE_WALLS, [&](TEV_ENTITY* wall) {
      if (wall->thickness < TEV_MIN_PLASTERED_THICKNESS) return;
      TevJoinableMember* joinable = Joinable(wall);
      if (joinable && (wall->optionFlags & TEV_OPT_PLASTER)) {
        for (int side : {1, 2}) {
          GeoPoint2 strip[4];
          if (joinable->PlasterStrip(side, strip)) Clip(strip, 4, columnPlaster);
        }
        Clip(ring, joinable->SecondOutline());
      }
      Clip(BandOf(*wall), columnPlaster);
    });
  }
  ForEachAttached(*this, TEV_NODE_BEAMS, [&](TEV_ENTITY* beam) { Clip(body, beam->outline); });
  ForEachAttached(*this, TEV_NODE_WALLS, [&](TEV_ENTITY* wall) {
    Clip(body, wall->outline);
    if (!plaster) Clip(body, MemberOutlineList(wall, true));
  });
  ForEachAttached(*this, TEV_NODE_FOUNDATIONS, [&](TEV_ENTITY* foundation) {
    Clip(body, foundation->outline);
    Clip(body, MemberOutlineList(foundation, true));
  });
}

void TEV_NODE::CutNonJoiningPairs() {
  GeoPoint2 point{x, y};
  for (int index : {TEV_NODE_BEAMS, TEV_NODE_WALLS, TEV_NODE_FOUNDATIONS}) {
    // Only a pair with a member trimmed at the node is cut; most nodes have
    // none, and then each member is looked up once rather than once a pair.
    bool anyTrimmed = false;
    ForEachAttached(*this, index, [&](TEV_ENTITY* m) { anyTrimmed = anyTrimmed || TrimmedAtNode(*m, number); });
    if (!anyTrimmed) continue;
    std::span<const int32_t> handles = ListedHandles(index);
    for (size_t n = 0; n < handles.size(); ++n) {
      TEV_ENTITY* a = drawing->GetEntityById(handles[n]);
      if (!a) continue;
      for (size_t m = n + 1; m < handles.size(); ++m) {
        TEV_ENTITY* b = drawing->GetEntityById(handles[m]);
        if (b && !CanJoin(a, b)) CutTrimmedPair(a, b, point);
      }
    }
  }
}

void TEV_NODE::CutBeamsByPanels() {
  ForEachAttached(*this, TEV_NODE_BEAMS, [&](TEV_ENTITY* panel) {
    TevJoinableMember* cutter = Joinable(panel);
    if (!cutter || !cutter->CutsBeams()) return;
    MemberBand band = BandOf(*panel);
    ForEachAttached(*this, TEV_NODE_BEAMS, [&](TEV_ENTITY* beam) {
      if (TevJoinableMember* cut = Joinable(beam); cut && cut->CutByPanels()) Clip(band, beam->outline);
    });
  });
}

void TEV_NODE::TrimAttached() {
  if (!drawing) return;
  ForEachAttached(*this, TEV_NODE_COLUMNS, [&](TEV_ENTITY* column) {
    if (!drawing->LayerOn(column->layer)) return;  // a column switched off cuts nothing
    CutAtColumn(column);
    CutNonJoiningPairs();
  });
  CutBeamsByPanels();
}
