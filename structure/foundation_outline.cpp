// The continuous foundation's plan geometry: the stem and projection
// pieces, the mitres at its nodes, the joined corners, the step lines where
// sloped projection tops meet, the cuts by tie beams and panels, and the
// turn of its section to the drawing direction.
#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/plan_measures.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/two_node_member.h"
#include "structure/foundation_entity.h"

namespace {

using FoundationBand = std::array<GeoPoint2, 4>;

FoundationBand StemBand(const TEV_FOUNDATION_ENTITY& f) {
  return TevThickLineBand({f.X[0], f.Y[0]}, {f.X[1], f.Y[1]}, f.thickness, f.delta);
}

FoundationBand FootprintBand(const TEV_FOUNDATION_ENTITY& f) {
  return TevThickLineBand({f.X[0], f.Y[0]}, {f.X[1], f.Y[1]}, f.thickness + f.upperThickness + f.underThickness,
                             f.delta + f.upperThickness);
}

bool HasProjection(double width) { return std::fabs(width) > GEO_EPS; }

// Where the pieces go: appended to a list (BuildOutline), or written over
// the records a list already holds (RebuildOutline), which ends the same
// but takes no new records when the count is unchanged.
struct FoundationAppend {
  TevList* list;
  void Put(const GeoPoint2& a, const GeoPoint2& b, int side) { TevListAddSegment(list, a.x, a.y, b.x, b.y, side); }
};

struct FoundationRefill {
  TevSegmentRefill refill;
  explicit FoundationRefill(TevList* list) : refill(list) {}
  void Put(const GeoPoint2& a, const GeoPoint2& b, int side) { refill.Put(a.x, a.y, b.x, b.y, side); }
};

template <class Sink>
void PutProjectionPieces(TEV_FOUNDATION_ENTITY& f, const FoundationBand& stem, Sink& pieces) {
  // The side of each projection lying on the stem is left out.
  if (HasProjection(f.upperThickness)) {
    FoundationBand u = TevThickLineBand(stem[0], stem[3], f.upperThickness, f.upperThickness);
    pieces.Put(u[0], u[1], TEV_SIDE_START_CAP);
    pieces.Put(u[2], u[3], TEV_SIDE_END_CAP);
    pieces.Put(u[3], u[0], TEV_SIDE_LEFT);
  }
  if (HasProjection(f.underThickness)) {
    FoundationBand l = TevThickLineBand(stem[1], stem[2], f.underThickness, 0);
    pieces.Put(l[0], l[1], TEV_SIDE_START_CAP);
    pieces.Put(l[1], l[2], TEV_SIDE_RIGHT);
    pieces.Put(l[2], l[3], TEV_SIDE_END_CAP);
  }
  FoundationBand foot = FootprintBand(f);
  f.outerUpper = {foot[0], foot[3]};
  f.outerLower = {foot[1], foot[2]};
}

template <class Sink>
void PutStemPieces(TEV_FOUNDATION_ENTITY& f, const FoundationBand& stem, Sink& pieces) {
  for (int i = 0; i < 4; ++i) pieces.Put(stem[i], stem[(i + 1) % 4], i);
  f.stemUpper = {stem[0], stem[3]};
  f.stemLower = {stem[1], stem[2]};
}

// |cos| of the angle between two segments; 0 when either has no length, so
// that no step line is drawn against an axis of no direction.
double FoundationAbsCosine(const GeoSegment2& a, const GeoSegment2& b) { return std::fabs(TevSegmentsCosine(a, b)); }

void ClipFoundationPieces(const GeoPoint2* polygon, int count, TevList* pieces) {
  if (pieces) TEV_ENTITY::ClipOutlines(polygon, count, pieces);
}

// A member of the kind, with an axis, that hides a foundation's pieces.
bool IsFoundationCutter(const TEV_ENTITY* member, int kind) {
  const TevKindCode* code = member ? TevKindCodeOf(*member) : nullptr;
  return code && code->kind == kind && member->PointCount() >= 2;
}

}  // namespace

// -- outline

void TEV_FOUNDATION_ENTITY::BuildProjectionOutline() {
  FoundationAppend pieces{projections};
  PutProjectionPieces(*this, StemBand(*this), pieces);
}

void TEV_FOUNDATION_ENTITY::BuildOutline() {
  BuildProjectionOutline();
  FoundationAppend pieces{outline};
  PutStemPieces(*this, StemBand(*this), pieces);
}

void TEV_FOUNDATION_ENTITY::Rebuild(TevRebuild step) {
  switch (step) {
    case TevRebuild::Outline: BuildPieces(); break;
    case TevRebuild::Related: MeetTieBeams(); break;
    case TevRebuild::Own: PlaceLabels(); break;
  }
}

void TEV_FOUNDATION_ENTITY::BuildPieces() {
  // Every regeneration rebuilds both lists: over their records, not anew.
  FoundationBand stem = StemBand(*this);
  {
    FoundationRefill pieces(projections);
    PutProjectionPieces(*this, stem, pieces);
  }
  FoundationRefill pieces(outline);
  PutStemPieces(*this, stem, pieces);
}

bool TEV_FOUNDATION_ENTITY::GetFaceLine(int face, int which, GeoLine2* line) const {
  static constexpr int kEnds[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
  if (face < 0 || face > 3 || PointCount() < 2) return false;
  int band = which == TEV_OUTLINE_SECOND ? 1 : 0;
  FaceLineCache& cache = faceLines_;
  const double from[8] = {X[0], Y[0], X[1], Y[1], thickness, delta, upperThickness, underThickness};
  if (!std::equal(std::begin(from), std::end(from), std::begin(cache.from))) {
    std::copy(std::begin(from), std::end(from), std::begin(cache.from));
    cache.filled[0] = cache.filled[1] = false;
  }
  if (!cache.filled[band]) {
    FoundationBand corners = band ? FootprintBand(*this) : StemBand(*this);
    for (int k = 0; k < 4; ++k) {
      GeoLine2& l = cache.lines[band][k];
      cache.valid[band][k] = GeoLineThroughPoints(corners[kEnds[k][0]], corners[kEnds[k][1]], &l) == GEO_OK;
      if (cache.valid[band][k]) GeoNormalizeLine(&l);
    }
    cache.filled[band] = true;
  }
  if (!cache.valid[band][face]) return false;
  *line = cache.lines[band][face];
  return true;
}

GeoPoint2 TEV_FOUNDATION_ENTITY::GetOutlinePoint(int index) const {
  // Without a piece of that side in its quarter: the stored edge segment's end.
  GeoPoint2 fallback = index == 1 ? stemLower.p1 : index == 3 ? stemUpper.p2 : index == 4 ? stemLower.p2 : stemUpper.p1;
  return TevJoinedMemberCorner(*this, index, fallback);
}

bool TEV_FOUNDATION_ENTITY::GetProjectionCorner(int index, GeoPoint2* corner) const {
  return TevFindJoinedMemberCorner(*this, projections, index, corner);
}

// -- joins

void TEV_FOUNDATION_ENTITY::JoinAtNode(TEV_ENTITY* other, int thisFace, int otherFace, TEV_NODE* node, int which) {
  auto* neighbour = dynamic_cast<TEV_FOUNDATION_ENTITY*>(other);
  if (!neighbour || !node || PointCount() < 2) return;
  bool second = which == TEV_OUTLINE_SECOND;
  TevList* pieces = second ? projections : outline;
  GeoLine2 mine, theirs;
  GeoPoint2 x;
  bool meet = GetFaceLine(thisFace, which, &mine) && neighbour->GetFaceLine(otherFace, which, &theirs) &&
              GeoIntersectLineRecords(mine, theirs, &x);
  if (meet) {
    // The end nearest the axis point at the node (not the node itself: the
    // end offset lies between them) tells which end of the face moves; the
    // first of equals wins. The face's last piece is the one moved.
    int end = nodeIds.size() > 1 && nodeIds[1] == node->number ? 1 : 0;
    GeoPoint2 axisPoint{X[end], Y[end]};
    double best = TEV_FAR_AWAY;
    bool nearStart = true;
    TevSegmentRecord* last = nullptr;
    for (TevListNode* n = pieces->head; n; n = n->next) {
      auto* piece = static_cast<TevSegmentRecord*>(n->item);
      if (piece->colour != thisFace) continue;
      last = piece;
      for (bool start : {true, false}) {
        double d = start ? std::hypot(piece->x1 - axisPoint.x, piece->y1 - axisPoint.y)
                         : std::hypot(piece->x2 - axisPoint.x, piece->y2 - axisPoint.y);
        if (d < best - GeoTol(best)) best = d, nearStart = start;
      }
    }
    // A projection of no width on that side: nothing to mitre, and its
    // caps stay for the join on the other side.
    if (!last) return;
    (nearStart ? last->x1 : last->x2) = x.x;
    (nearStart ? last->y1 : last->y2) = x.y;
    // Pieces of the upper side run from the end to the start; the edge
    // segments run from the start to the end.
    bool upper = thisFace == TEV_SIDE_LEFT;
    if (thisFace == TEV_SIDE_LEFT || thisFace == TEV_SIDE_RIGHT) {
      GeoSegment2& segment = upper ? (second ? outerUpper : stemUpper) : (second ? outerLower : stemLower);
      (nearStart == upper ? segment.p2 : segment.p1) = x;
    }
  }
  if (other == this) return;
  // Only the caps go: step lines are drawn after every join, so the only
  // ones a join meets are those of a foundation a regeneration around an
  // edit joins again without building it again, where they stand right.
  GeoSegment2 axis{{X[0], Y[0]}, {X[1], Y[1]}};
  TevRemoveCapAt(*this, pieces, *node, [&axis](const TevSegmentRecord& piece) {
    return FoundationAbsCosine(axis, {{piece.x1, piece.y1}, {piece.x2, piece.y2}}) > GEO_EPS;
  });
}

// -- step lines

void TEV_FOUNDATION_ENTITY::BuildStepLines() {
  if (IsRaftEdge()) return;
  GeoSegment2 axis;
  if (!GetSegment(&axis)) return;
  struct StepSide {
    double h1, h2;
    int startCorner, endCorner;
  };
  const StepSide sides[2] = {{upperH1, upperH2, 0, 3}, {underH1, underH2, 1, 4}};
  for (const StepSide& side : sides) {
    if (std::fabs(side.h1 - side.h2) <= GeoTol(side.h2)) continue;  // a level top meets level tops
    for (int corner : {side.startCorner, side.endCorner}) {
      GeoPoint2 outer;
      if (!GetProjectionCorner(corner, &outer)) continue;
      // At a free end the line would lie on the cap: none there.
      GeoPoint2 stem = GetOutlinePoint(corner);
      if (FoundationAbsCosine(axis, {stem, outer}) <= GEO_EPS) continue;
      int step = corner == side.startCorner ? TEV_SIDE_START_CAP : TEV_SIDE_END_CAP;
      TevListAddSegment(projections, stem.x, stem.y, outer.x, outer.y, step);
    }
  }
}

// -- tie beams and panels

void TEV_FOUNDATION_ENTITY::MeetTieBeams() {
  if (!drawing || PointCount() < 2) return;
  auto nodeOr = [this](int end) {
    const TEV_NODE* node = GetNode(end);
    return node ? GeoPoint2{node->x, node->y} : GeoPoint2{X[end], Y[end]};
  };
  // The outline the tie beams stop at, as joined: found at the first tie
  // beam or panel, before any cut (most foundations meet neither).
  GeoPoint2 hull[6];
  bool hullFound = false;
  auto findHull = [&] {
    if (hullFound) return;
    hull[0] = GetOutlinePoint(0), hull[1] = nodeOr(0), hull[2] = GetOutlinePoint(1);
    hull[3] = GetOutlinePoint(4), hull[4] = nodeOr(1), hull[5] = GetOutlinePoint(3);
    hullFound = true;
  };
  auto hideUnder = [&](const TEV_ENTITY& member) {
    FoundationBand band =
        TevThickLineBand({member.X[0], member.Y[0]}, {member.X[1], member.Y[1]}, member.thickness, member.delta);
    ClipFoundationPieces(band.data(), 4, outline);
    ClipFoundationPieces(band.data(), 4, projections);
  };
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = GetNode(end);
    if (!node) continue;
    // The joins leave the node's lists alone: walked by their handles.
    for (int32_t handle : node->ListedHandles(TEV_NODE_OTHERS)) {
      TEV_ENTITY* tie = drawing->GetEntityById(handle);
      if (!IsFoundationCutter(tie, TEV_TYPE_TIE_BEAM)) continue;
      findHull();
      ClipFoundationPieces(hull, 6, tie->outline);
      hideUnder(*tie);
    }
    for (int32_t handle : node->ListedHandles(TEV_NODE_BEAMS)) {
      TEV_ENTITY* panel = drawing->GetEntityById(handle);
      if (!IsFoundationCutter(panel, TEV_TYPE_PANEL)) continue;
      findHull();
      hideUnder(*panel);
    }
  }
}

// -- direction

void TEV_FOUNDATION_ENTITY::OrientToDrawingDirection() {
  upperThickness = drawnUpperThickness;
  underThickness = drawnUnderThickness;
  delta = drawnDelta;
  if (PointCount() < 2 || !TevMemberRunsBackwards(TevLineAngle(X[0], Y[0], X[1], Y[1]))) return;
  // Drawn right to left: what the user sees on the upper side is what the
  // stored, turned foundation will hold on its lower side.
  upperThickness = drawnUnderThickness;
  underThickness = drawnUpperThickness;
  delta = thickness - drawnDelta;
}

