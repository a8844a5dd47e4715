/*
 * Does the shared work of members that run between two nodes: their ends and direction, the caps
 * and corners of their outline, their box and info text, and splitting. Point 0, nodeIds[0] and
 * end offset 0 describe one end, and index 1 the other, so code that swaps or replaces an end has
 * to keep the three in step. A node sits at its end point less the end offset. Splitting relies on
 * all of this: it clones the member, rewires the nodes, then normalizes and rebuilds the new
 * piece.
 */
#include "model/two_node_member.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/segment_record.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/entity_registry.h"
#include "model/entity_relations.h"
#include "model/member_end_offsets.h"
#include "model/member_joins.h"
#include "model/node.h"
#include "model/user_policy.h"
#include "platform/user_interface.h"

namespace {

constexpr int TEV_STR_INFO_START = 12010;
constexpr int TEV_STR_INFO_END = 12020;
constexpr int TEV_STR_INFO_DELTA = 12030;
constexpr int TEV_STR_INFO_ANGLE = 12040;
constexpr int TEV_STR_INFO_LENGTH = 12050;
constexpr int TEV_STR_INFO_HEIGHT = 12070;
constexpr int TEV_STR_INFO_ELEVATION = 12080;
constexpr int TEV_STR_INFO_THICKNESS = 12090;
constexpr int TEV_STR_INFO_OFFSET = 12100;
constexpr int TEV_STR_SLAB_BLOCKS_SPLIT = 24520;  // "Döşeme bağlı olan obje bölünemedi !"

bool SamePlace(const GeoPoint2& a, double x, double y) { return GeoTolEqual(a.x, x) && GeoTolEqual(a.y, y); }

}  // namespace

// Only grows the lists: existing points and ids stay, and an added id is 0, the value
// TevAttachMemberEnd also returns when it finds no node.
void TevKeepTwoEnds(TEV_ENTITY& m) {
  if (m.PointCount() < 2) m.AddPoints(2 - m.PointCount());
  if (m.nodeIds.size() < 2) m.nodeIds.resize(2, 0);
}

bool TevMemberRunsBackwards(double angle) { return angle > GEO_90_ABOVE && angle <= GEO_270_ABOVE; }

// Turns a member round when its angle runs backwards, swapping points, heights, node ids and end
// offsets together. One from (5, 0) to (0, 0) has angle 180, so its ends swap and the angle
// becomes 360, the same direction as 0.
void TevNormalizeMemberDirection(TEV_ENTITY& m, TevMemberEndOffsets& offsets) {
  double angle = TevLineAngle(m.X[0], m.Y[0], m.X[1], m.Y[1]);
  if (TevMemberRunsBackwards(angle)) {
    std::swap(m.X[0], m.X[1]);
    std::swap(m.Y[0], m.Y[1]);
    m.Z.Swap(0, 1);
    if (m.nodeIds.size() >= 2) std::swap(m.nodeIds[0], m.nodeIds[1]);
    // Both offsets are read before either is written; otherwise one end's value would be lost and
    // both would end up equal.
    double x0, y0, x1, y1;
    offsets.GetEndOffset(0, &x0, &y0);
    offsets.GetEndOffset(1, &x1, &y1);
    offsets.SetEndOffset(0, x1, y1);
    offsets.SetEndOffset(1, x0, y0);
    angle += 180;
    TevNormalizeAngle(&angle);
  }
  m.SetPlanAngle(angle);
}

// Finds or creates the node of one end and records its number, without calling Attach on the node.
// An end at (5, 3) with offset (0, 0.1) gets the node at (5, 2.9). Returns 0 when there is no
// drawing, the end is not 0 or 1, or a point is missing.
int32_t TevAttachMemberEnd(TEV_ENTITY& m, const TevMemberEndOffsets& offsets, int end) {
  if (!m.drawing || end < 0 || end > 1 || m.PointCount() < 2) return 0;
  if (m.nodeIds.size() < 2) m.nodeIds.resize(2, 0);
  double dx = 0, dy = 0;
  offsets.GetEndOffset(end, &dx, &dy);
  TEV_NODE* node = m.drawing->FindOrAddNode(m.X[end] - dx, m.Y[end] - dy);
  m.nodeIds[end] = node->number;
  return node->number;
}

double TevKeptMemberOffset(double oldWidth, double oldOffset, double width, double offset) {
  if (GeoIsZero(oldOffset)) offset = 0;
  if (GeoTolEqual(oldOffset, oldWidth / 2)) offset = width / 2;
  if (GeoTolEqual(oldOffset, oldWidth)) offset = width;
  return offset;
}

void TevRemoveCapAt(const TEV_ENTITY& member, TevList* pieces, const TEV_NODE& node) {
  TevRemoveCapAt(member, pieces, node, nullptr);
}

void TevRemoveCapAt(const TEV_ENTITY& member, TevList* pieces, const TEV_NODE& node,
                    const std::function<bool(const TevSegmentRecord&)>& keep) {
  const auto& ids = member.nodeIds;
  // A node that is not the second end is taken to be the start, without checking nodeIds[0].
  int cap = ids.size() > 1 && ids[1] == node.number ? TEV_SIDE_END_CAP : TEV_SIDE_START_CAP;
  int total = ListCount(pieces);
  ListSeek(pieces, TEV_LIST_HEAD);
  for (int k = 0; k < total; ++k) {
    auto* piece = static_cast<TevSegmentRecord*>(ListCurrent(pieces));
    if (piece->colour != cap || (keep && keep(*piece))) {
      ListSeek(pieces, TEV_LIST_NEXT);
      continue;
    }
    // Removal already moves on to the next piece, so there is no seek here; a second step would
    // skip a piece. The record is freed only once it is off the list.
    ListRemove(pieces, TEV_LIST_CURRENT, TEV_LIST_NEXT);
    TevFreeSegmentRecord(piece);
  }
}

void TevAttachMemberToNodes(TEV_ENTITY& member) {
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = member.GetNode(end)) node->Attach(&member);
}

void TevJoinMemberAtNodes(TEV_ENTITY& member) {
  TevAttachMemberToNodes(member);
  std::vector<TEV_NODE*> nodes;
  for (int end = 0; end < 2; ++end)
    if (TEV_NODE* node = member.GetNode(end)) nodes.push_back(node);
  // JoinMembers runs at both nodes before TrimAttached runs at either, so no trim meets this
  // member with its other end still unjoined.
  for (TEV_NODE* node : nodes) node->JoinMembers();
  for (TEV_NODE* node : nodes) node->TrimAttached();
}

// Indexes 2 and 5 are the start and end points of the axis, and an index out of range also gives
// the start. For the four face corners the fallback is returned when the outline has no matching
// piece.
GeoPoint2 TevJoinedMemberCorner(const TEV_ENTITY& m, int index, const GeoPoint2& fallback) {
  if (index == 5) return {m.X[1], m.Y[1]};
  if (index < 0 || index > 5 || index == 2) return {m.X[0], m.Y[0]};
  GeoPoint2 best = fallback;
  TevFindJoinedMemberCorner(m, m.outline, index, &best);
  return best;
}

// Looks for corner 0 or 1 (left or right at the start), or 3 or 4 (left or right at the end), and
// writes to the output only on a hit. For a member from (0, 0) to (10, 0) the middle is (5, 0), so
// corner 0 searches left faces in directions 90 to 180, where (0, 0.1) qualifies, and corner 3
// searches 0 to 90, where (10, 0.1) does.
bool TevFindJoinedMemberCorner(const TEV_ENTITY& m, const TevList* pieces, int index, GeoPoint2* corner) {
  struct Corner {
    int side;
    double from, to;  // the quarter of directions from the axis' middle
  };
  // The zero rows keep the table aligned with the index; the test below returns before they are
  // used.
  static constexpr Corner kCorners[6] = {
      {TEV_SIDE_LEFT, 90, 180}, {TEV_SIDE_RIGHT, 180, 270}, {0, 0, 0},
      {TEV_SIDE_LEFT, 0, 90},   {TEV_SIDE_RIGHT, 270, 360}, {0, 0, 0},
  };
  if (!pieces || index < 0 || index > 5 || index == 2 || index == 5) return false;
  const Corner& k = kCorners[index];
  GeoPoint2 middle{(m.X[0] + m.X[1]) / 2, (m.Y[0] + m.Y[1]) / 2};
  double from = m.planAngle + k.from, to = m.planAngle + k.to;
  TevNormalizeAngle(&from);
  TevNormalizeAngle(&to);
  // The farthest end of that face in that quarter; the later of equals.
  double farthest = -TEV_FAR_AWAY;
  bool found = false;
  for (TevListNode* n = pieces->head; n; n = n->next) {
    auto* piece = static_cast<const TevSegmentRecord*>(n->item);
    if (piece->colour != k.side) continue;
    for (GeoPoint2 p : {GeoPoint2{piece->x1, piece->y1}, GeoPoint2{piece->x2, piece->y2}}) {
      double distance = GeoDistance2(middle, p);
      if (!TevAngleInArcEx(from, to, TevLineAngle(middle.x, middle.y, p.x, p.y)) ||
          distance < farthest - GeoTol(farthest))
        continue;
      farthest = distance;
      *corner = p;
      found = true;
    }
  }
  return found;
}

// Replaces the old box rather than widening it. A corner that sticks out by no more than the
// tolerance does not move a side, so the box can fall short by that much.
void TevSetMemberBox(TEV_ENTITY& m, const std::array<GeoPoint2, 4>& corners) {
  GeoBox& box = m.box;
  box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const GeoPoint2& p : corners) {
    if (p.x < box.x1 - GeoTol(box.x1)) box.x1 = p.x;
    if (p.y < box.y1 - GeoTol(box.y1)) box.y1 = p.y;
    if (p.x > box.x2 + GeoTol(box.x2)) box.x2 = p.x;
    if (p.y > box.y2 + GeoTol(box.y2)) box.y2 = p.y;
  }
  m.GrowDrawingExtents();
}

void TevMemberInfoLines(const TEV_ENTITY& m, double height, std::string& text, bool withElevation) {
  std::string line;
  auto add = [&](int id, auto... values) {
    TevFormatStringId(line, id, values...);
    TevEditAppendLine(text, line);
  };
  add(TEV_STR_INFO_START, m.X[0], m.Y[0]);
  add(TEV_STR_INFO_END, m.X[1], m.Y[1]);
  add(TEV_STR_INFO_DELTA, m.X[1] - m.X[0], m.Y[1] - m.Y[0]);
  add(TEV_STR_INFO_ANGLE, m.planAngle);
  // Plan length only: ends 3 and 4 apart in x and y give 5, whatever their heights.
  add(TEV_STR_INFO_LENGTH, std::hypot(m.X[1] - m.X[0], m.Y[1] - m.Y[0]));
  add(TEV_STR_INFO_HEIGHT, height);
  if (withElevation) add(TEV_STR_INFO_ELEVATION, m.elevation);
  add(TEV_STR_INFO_THICKNESS, m.thickness);
  add(TEV_STR_INFO_OFFSET, m.delta);
}

void TevAskSlabsGoWithMember(TEV_ENTITY& member, int questionId, TevUserPolicy& policy) {
  for (int i = 0; i < static_cast<int>(member.children.size()); ++i) {
    TEV_ENTITY* slab = member.GetChild(i);
    // Skips children whose kind does not hold parents, and slabs already selected, which need no
    // question.
    if (!slab || !TevKindFact(*slab, &TevKindCode::holdsParents, false) || slab->Selected()) continue;
    std::string question;
    TevFormatStringId(question, questionId, member.entityId.c_str(), slab->entityId.c_str(),
                      member.entityId.c_str());
    if (!policy.Ask({0, question, false})) {
      member.Deselect(true);  // the member stays, and so does its slab
      continue;
    }
    // What depends on the slab is marked along with it, under the same policy, before the slab
    // itself is selected.
    if (TevEntityOnNodes* on = slab->OnNodes()) on->MarkDependentsForErase(policy);
    slab->SetStateFlags(TEV_STATE_SELECTED, true);
  }
}

// Cuts the member at the node: the member keeps the part from its first end, and the returned
// piece, which is added to the drawing, takes the rest. Returns null with the member unchanged
// when a slab hangs on it, which the user is told, or when the node coincides with either end,
// which would leave a part without length.
TEV_ENTITY* TevSplitMemberAtNode(TEV_ENTITY& member, TEV_NODE* node, TevUserPolicy& policy) {
  TevDrawing* drawing = member.drawing;
  auto* offsets = dynamic_cast<TevMemberEndOffsets*>(&member);
  if (!drawing || !node || !offsets || member.PointCount() < 2) return nullptr;
  if (!TevHasNoSlabChild(member)) {
    policy.Tell({TEV_STR_SLAB_BLOCKS_SPLIT, {}, TevNoticeKind::kInformation});
    return nullptr;
  }
  GeoPoint2 at{node->x, node->y};
  if (SamePlace(at, member.X[0], member.Y[0]) || SamePlace(at, member.X[1], member.Y[1])) return nullptr;
  // Fetched now because nodeIds[1] is overwritten below, and this node must still trade the member
  // for the piece.
  TEV_NODE* oldEnd = member.GetNode(1);

  TEV_ENTITY* piece = member.Clone();
  auto* pieceOffsets = dynamic_cast<TevMemberEndOffsets*>(piece);
  if (!pieceOffsets) {
    delete piece;
    return nullptr;
  }
  // The clone must not claim the member's children, and it needs a handle of its own before it
  // enters the drawing.
  piece->ClearChildren();
  piece->AssignHandle();
  drawing->AddEntity(piece);
  drawing->NoteContentChanged();
  piece->SetPointXY(0, at.x, at.y);
  pieceOffsets->SetEndOffset(0, 0, 0);
  // Splitting a member between nodes 4 and 9 at node 6 gives the piece {6, 9} and leaves the
  // member {4, 6}.
  piece->nodeIds = {node->number, member.nodeIds.size() > 1 ? member.nodeIds[1] : 0};
  if (oldEnd) oldEnd->Detach(&member);
  node->Attach(piece);
  if (oldEnd) oldEnd->Attach(piece);
  member.SetPointXY(1, at.x, at.y);
  member.nodeIds.resize(2, 0);
  member.nodeIds[1] = node->number;
  node->Attach(&member);

  piece->ComputeExtents();
  member.ComputeExtents();
  // Comes after the points, ids and offsets are final, since it may swap them all, and before the
  // outline is rebuilt from them.
  TevNormalizeMemberDirection(*piece, *pieceOffsets);
  piece->RebuildOutline();
  // The qualified name runs the base class version even if the piece's class overrides it.
  piece->TEV_ENTITY::UpdateFromRelated();
  piece->Regenerate();
  // The cut end sits right on the node. The clone was taken earlier, so the piece still has the
  // old offset at its far end.
  offsets->SetEndOffset(1, 0, 0);
  return piece;
}
