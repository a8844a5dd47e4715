#include "view/snapper.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_points.h"
#include "model/node.h"
#include "view/entity_index.h"

namespace {

constexpr double kCaptureFar = 1.7e200;

enum : int {
  TEV_STR_NO_MIDPOINT = 20010,     // "Orta nokta bulunamadı."
  TEV_STR_NO_INTERSECTION = 20020, // "Kesişim bulunamadı."
  TEV_STR_NO_NEAREST = 20030,      // "Yakın nokta bulunamadı."
  TEV_STR_NO_ENDPOINT = 22600,     // "Uç nokta bulunamadı."
};

// Texts of the snap switches: on, then off, in the order of the snaps.
constexpr int kSnapTexts[TEV_SNAP_COUNT][2] = {
    {20810, 20820}, {20830, 20840}, {20850, 20860}, {20870, 20880}};

// The order in which the switches are looked at.
constexpr int kSnapOrder[] = {TEV_SNAP_MIDPOINT, TEV_SNAP_INTERSECTION, TEV_SNAP_NEAREST, TEV_SNAP_ENDPOINT};

bool Within(double d, double r) { return d <= r + GeoTol(r); }

// Half the side of a square about a point that holds every point within
// r of it: a little wider, so that rounding in a distance cannot leave
// one out.
double Reach(double r) { return (r + GeoTol(r)) * (1 + 1e-9); }

// The nearest of the points within the radius; among equally near ones
// the last. *best keeps the distance found (kCaptureFar for none).
bool NearestWithin(const std::vector<GeoPoint2>& points, const GeoPoint2& p, double r, double* best,
                   GeoPoint2* found) {
  *best = kCaptureFar;
  bool any = false;
  for (const GeoPoint2& q : points) {
    double d = GeoDistance2(p, q);
    if (Within(d, r) && Within(d, *best)) {
      *best = d;
      *found = q;
      any = true;
    }
  }
  return any;
}

}  // namespace

bool TevSnapper::AnyOn() const {
  for (bool on : on_)
    if (on) return true;
  return false;
}

void TevSnapper::Toggle(int snap) {
  if (snap < 0 || snap >= TEV_SNAP_COUNT) return;
  on_[snap] = !on_[snap];
  if (on_[snap])
    for (int other = 0; other < TEV_SNAP_COUNT; ++other)
      if (other != snap) on_[other] = false;
  TevShowPrompt(kSnapTexts[snap][on_[snap] ? 0 : 1]);
}

// -- node capture

TevCapture TevSnapper::Capture(const GeoPoint2& raw, const TevCaptureAsk& ask) {
  ++captures_;
  const double r = ask.radius;
  TevCapture c;
  c.point = raw;
  double best = kCaptureFar;
  c.found = NearestNode(raw, r, &best, &c.point);
  if (!c.found) c.found = NearestWithin(referencePoints_, raw, r, &best, &c.point);
  if (!c.found && ask.collected) c.found = NearestWithin(*ask.collected, raw, r, &best, &c.point);
  if (!c.found && ask.columnCorners && ColumnCorner(raw, r, ask.skipType, &c.point))
    c.found = c.columnCorner = true;
  // The origin, measured only where it may lie within the radius.
  double reach = Reach(r);
  double d = std::fabs(raw.x) > reach || std::fabs(raw.y) > reach ? HUGE_VAL : GeoDistance2(raw, {0, 0});
  if (Within(d, r) && Within(d, best)) {
    c.point = {0, 0};
    c.origin = true;
    c.columnCorner = false;
  }
  return c;
}

bool TevSnapper::NearestNode(const GeoPoint2& raw, double r, double* best, GeoPoint2* found) {
  double reach = Reach(r);
  drawing_.NodesNear(raw.x, raw.y, reach, reach, &near_);
  bool any = false;
  for (TEV_NODE* node : near_) {  // list order
    double d = node->DistanceTo(raw.x, raw.y);
    if (Within(d, r) && Within(d, *best) && node->IsVisible()) {
      *best = d;
      *found = {node->x, node->y};
      any = true;
    }
  }
  return any;
}

bool TevSnapper::ColumnCorner(const GeoPoint2& raw, double radius, int skipType, GeoPoint2* corner) const {
  double best = kCaptureFar;
  GeoPoint2 nearest{0, 0};
  for (TEV_ENTITY* column : drawing_.Columns()) {  // list order
    if (column->typeCode == skipType || column->HiddenInWorkingMode()) continue;
    for (const GeoPoint2& p : TevGetEntityPoints(*column)) {
      double d = GeoDistance2(raw, p);
      if (d < best) best = d, nearest = p;
    }
  }
  if (best >= radius) return false;
  *corner = nearest;
  return true;
}

// -- object snaps

TevObjectSnap TevSnapper::ObjectSnap(TEV_ENTITY* entity, const GeoPoint2& point, double aperture) {
  TevObjectSnap snap;
  snap.point = point;
  int kind = -1;
  for (int s : kSnapOrder)
    if (on_[s]) {
      kind = s;
      break;
    }
  if (kind < 0) return snap;
  if (kind == TEV_SNAP_INTERSECTION) {
    // Silent with nothing under the cursor.
    if (entity) snap.moved = Intersection(*entity, point, aperture, &snap.point);
    if (entity && !snap.moved) TevShowPrompt(TEV_STR_NO_INTERSECTION);
    return snap;
  }
  GeoPoint2 p = point;
  TEV_NODE* node = nullptr;
  if (!entity || !EntitySnap(*entity, kind, aperture, &p, &node)) {
    TevShowPrompt(kind == TEV_SNAP_MIDPOINT  ? TEV_STR_NO_MIDPOINT
                  : kind == TEV_SNAP_NEAREST ? TEV_STR_NO_NEAREST
                                             : TEV_STR_NO_ENDPOINT);
    return snap;
  }
  snap.moved = true;
  snap.point = node ? GeoPoint2{node->x, node->y} : p;
  snap.node = node;
  snap.split = kind != TEV_SNAP_ENDPOINT;  // an end is a node of the entity already
  return snap;
}

bool TevSnapper::EntitySnap(TEV_ENTITY& entity, int snap, double aperture, GeoPoint2* point, TEV_NODE** node) {
  const TevSnapKind kind = snap == TEV_SNAP_MIDPOINT  ? TevSnapKind::Midpoint
                           : snap == TEV_SNAP_NEAREST ? TevSnapKind::Nearest
                                                      : TevSnapKind::Endpoint;
  bool found = entity.Snap(kind, point, {aperture, true});
  // The entity found or made a node at the snapped point: the one there.
  *node = found && entity.drawing ? entity.drawing->FindOrAddNode(point->x, point->y) : nullptr;
  return found;
}

bool TevSnapper::Intersection(TEV_ENTITY& entity, const GeoPoint2& point, double aperture, GeoPoint2* crossing) {
  crossings_.clear();
  const GeoBox box = entity.box;
  for (TEV_ENTITY* other : index_.Query(drawing_, box.x1, box.y1, box.x2, box.y2))  // list order
    if (other != &entity) TevIntersect(entity, *other, crossings_);
  if (crossings_.empty()) return false;
  const GeoPoint2* nearest = &crossings_.front();
  for (const GeoPoint2& p : crossings_)
    if (GeoDistance2(p, point) < GeoDistance2(*nearest, point)) nearest = &p;
  if (GeoDistance2(*nearest, point) > 5 * aperture) return false;
  *crossing = *nearest;
  return true;
}
