// Node capture and the object snaps of the interaction modes: every point
// a mode gets may be pulled onto a node, a reference point, a point the
// mode collected, a column corner or the origin; a left click may then
// move it onto the midpoint, an intersection, the nearest point or an end
// of the entity under the cursor.
#include <algorithm>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_points.h"
#include "model/node.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

namespace {

constexpr double kCaptureFar = 1.7e200;

enum : int {
  TEV_STR_NO_MIDPOINT = 20010,     // "Orta nokta bulunamadı."
  TEV_STR_NO_INTERSECTION = 20020, // "Kesişim bulunamadı."
  TEV_STR_NO_NEAREST = 20030,      // "Yakın nokta bulunamadı."
  TEV_STR_NO_ENDPOINT = 22600,     // "Uç nokta bulunamadı."
};

// The nearest of the points within the radius; among equally near ones
// the last. *best keeps the distance found (kCaptureFar for none).
bool NearestWithin(const std::vector<GeoPoint2>& points, const GeoPoint2& p, double r, double* best,
                   GeoPoint2* found) {
  *best = kCaptureFar;
  bool any = false;
  for (const GeoPoint2& q : points) {
    double d = GeoDistance2(p, q);
    if (d <= r + GeoTol(r) && d <= *best + GeoTol(*best)) {
      *best = d;
      *found = q;
      any = true;
    }
  }
  return any;
}

}  // namespace

double CTevGraphWindow::CaptureRadius() const { return aids_.nodeJumpFactor * screen_.State().pickAperture; }

void TEV_BASE_MODE::SnapPoint(bool setCursor) {
  capturedToColumnCorner = false;
  CTevGraphWindow* view = View();
  if (!view->LockToNodes() || !nodeCaptureAllowed) return;
  const GeoPoint2 raw = current;
  const double r = view->CaptureRadius();

  double best = kCaptureFar;
  bool found = false;
  GeoPoint2 result = raw;
  for (TevListNode* n = view->Drawing().Nodes()->head; n; n = n->next) {
    auto* node = static_cast<TEV_NODE*>(n->item);
    if (!node->IsVisible()) continue;
    double d = node->DistanceTo(raw.x, raw.y);
    if (d <= r + GeoTol(r) && d <= best + GeoTol(best)) {
      best = d;
      result = {node->x, node->y};
      found = true;
    }
  }
  if (!found) found = NearestWithin(view->ReferencePoints(), raw, r, &best, &result);
  if (!found) found = NearestWithin(pickedPoints, raw, r, &best, &result);
  if (!found && view->AdvancedCapture() && advancedCaptureAllowed &&
      CaptureColumnCorner(view, raw, &result, typeFilter)) {
    found = true;
    capturedToColumnCorner = true;
  }

  if (found) {
    if (setCursor) view->SetCursorResource(TEV_CAPTURE_CURSOR);
    current = result;
  } else if (setCursor) {
    SetCursor();
  }
  // The origin wins against an equally near node and against any corner.
  double d = GeoDistance2(raw, {0, 0});
  if (d <= r + GeoTol(r) && d <= best + GeoTol(best)) {
    current = {0, 0};
    capturedToColumnCorner = false;
    if (setCursor) view->SetCursorResource(TEV_CAPTURE_CURSOR);
  }
}

bool TEV_BASE_MODE::CaptureColumnCorner(CTevGraphWindow* view, const GeoPoint2& raw, GeoPoint2* out,
                                        int skipType) {
  double best = kCaptureFar;
  GeoPoint2 corner{0, 0};
  for (TevListNode* n = view->Drawing().Entities()->head; n; n = n->next) {
    auto* e = static_cast<TEV_ENTITY*>(n->item);
    if (TEV_NODE::ListIndexOf(e->typeCode) != TEV_NODE_COLUMNS || e->typeCode == skipType || e->HiddenInWorkingMode())
      continue;
    for (const GeoPoint2& p : TevGetEntityPoints(*e)) {
      double d = GeoDistance2(raw, p);
      if (d < best) best = d, corner = p;
    }
  }
  if (best >= view->CaptureRadius()) return false;
  *out = corner;
  return true;
}

bool TEV_BASE_MODE::SnapIntersection(TEV_ENTITY* entity, const GeoPoint2& raw) {
  CTevGraphWindow* view = View();
  std::vector<GeoPoint2> points;
  const GeoBox& box = entity->box;
  for (TevListNode* n = view->Drawing().Entities()->head; n; n = n->next) {
    auto* other = static_cast<TEV_ENTITY*>(n->item);
    if (other != entity && other->BoxCrossesRect(box.x1, box.y1, box.x2, box.y2))
      TevIntersect(*entity, *other, points);
  }
  if (points.empty()) return false;
  const GeoPoint2* nearest = &points.front();
  for (const GeoPoint2& p : points)
    if (GeoDistance2(p, raw) < GeoDistance2(*nearest, raw)) nearest = &p;
  if (GeoDistance2(*nearest, raw) > 5 * view->Screen().State().pickAperture) return false;
  current = *nearest;
  view->Screen().MoveCursorTo(current);
  return true;
}

void TEV_BASE_MODE::RememberSnapNode(TEV_ENTITY* entity, TEV_NODE* node) {
  if (std::find(snapSplitEntities.begin(), snapSplitEntities.end(), entity) != snapSplitEntities.end()) return;
  snapSplitEntities.push_back(entity);
  snapSplitNodes.push_back(node);
  snapSplitHandles.push_back(entity->handle);
  snapSplitNumbers.push_back(node->number);
}

void TEV_BASE_MODE::FreeTempArrays() {
  snapSplitEntities.clear();
  snapSplitNodes.clear();
  snapSplitHandles.clear();
  snapSplitNumbers.clear();
}

void TEV_BASE_MODE::ApplyObjectSnap() {
  CTevGraphWindow* view = View();
  TEV_ENTITY* e = entityUnderCursor;
  // A snap that makes a node leaves it as the window's captured node.
  auto toCapturedNode = [&](const GeoPoint2& snapped, bool remember) {
    TEV_NODE* node = view->Screen().State().capturedNode;
    if (node && remember) RememberSnapNode(e, node);
    current = node ? GeoPoint2{node->x, node->y} : snapped;
    view->Screen().MoveCursorTo(current);
  };
  if (view->SnapOn(TEV_SNAP_MIDPOINT)) {
    GeoPoint2 p = current;
    if (e && e->SnapMidpoint(&p, true)) toCapturedNode(p, true);
    else TevShowPrompt(TEV_STR_NO_MIDPOINT);
  } else if (view->SnapOn(TEV_SNAP_INTERSECTION)) {
    if (e && !SnapIntersection(e, current)) TevShowPrompt(TEV_STR_NO_INTERSECTION);
  } else if (view->SnapOn(TEV_SNAP_NEAREST)) {
    GeoPoint2 p = current;
    if (e && e->SnapNearest(&p, true)) toCapturedNode(p, true);
    else TevShowPrompt(TEV_STR_NO_NEAREST);
  } else if (view->SnapOn(TEV_SNAP_ENDPOINT)) {
    // An end is a node of the entity already: nothing to split there.
    GeoPoint2 p = current;
    if (e && e->SnapEndpoint(&p, true)) toCapturedNode(p, false);
    else TevShowPrompt(TEV_STR_NO_ENDPOINT);
  }
}
