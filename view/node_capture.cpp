// The modes' side of node capture and the object snaps: what the mode
// allows and collected goes to the window's snapper (view/snapper.h), and
// what comes back moves the mode's point, the cursor and the mouse.
#include <algorithm>

#include "model/entity.h"
#include "model/node.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

// The pick aperture scaled by the user's factor: an aperture of 5 and a factor of 2 let a node
// within 10 capture the point.
double CTevGraphWindow::CaptureRadius() const { return Aids().nodeJumpFactor * viewport_.PickAperture(); }

// Clears the corner flag before the early return, so a point that was not snapped never keeps the
// flag of an earlier one. The captured point replaces current whether or not a node was found.
void TEV_BASE_MODE::SnapPoint(bool setCursor) {
  capturedToColumnCorner = false;
  CTevGraphWindow* view = View();
  if (!view->Input().LockToNodes() || !nodeCaptureAllowed) return;
  TevCaptureAsk ask;
  ask.radius = view->CaptureRadius();
  ask.collected = &pickedPoints;
  ask.columnCorners = view->Input().AdvancedCapture() && advancedCaptureAllowed;
  ask.skipType = typeFilter;
  TevCapture captured = view->Snapper().Capture(current, ask);
  if (setCursor) {
    if (captured.found) view->Input().SetCursorResource(TEV_CAPTURE_CURSOR);
    else SetCursor();
    // Tested after found, so an origin capture overrides the plain cursor that a miss has just
    // set.
    if (captured.origin) view->Input().SetCursorResource(TEV_CAPTURE_CURSOR);
  }
  current = captured.point;
  capturedToColumnCorner = captured.columnCorner;
}

// The four arrays run in parallel: one index describes one entity in each, so they must grow and
// empty together. An entity already listed keeps its first node.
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

// Moves the screen cursor along with current, so that the two still agree after a snap.
void TEV_BASE_MODE::ApplyObjectSnap() {
  CTevGraphWindow* view = View();
  TevObjectSnap snap = view->Snapper().ObjectSnap(entityUnderCursor, current, view->Viewport().PickAperture());
  if (!snap.moved) return;
  if (snap.split && snap.node) RememberSnapNode(entityUnderCursor, snap.node);
  current = snap.point;
  view->Screen().MoveCursorTo(current);
}
