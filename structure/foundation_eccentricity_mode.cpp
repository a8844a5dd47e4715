/*
 * Runs a three-stage command that makes selected foundations eccentric: a selection, then two
 * points for a line. pointCount carries the stage, 1 while the first point is awaited and 2 while
 * the line follows the mouse, and falls back to 0 at the end. The foundations' nodes stay where
 * they are; only the end offsets change, inside one edit transaction.
 */
#include "structure/foundation_eccentricity_mode.h"

#include "core/geo_tolerance.h"
#include "core/point_projection.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "structure/foundation_entity.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_FOUND_DISPS_CURSOR = 24100,
  TEV_STR_FOUND_DISPS_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_FOUND_DISPS_FIRST = 21870,        // "İlk noktayı verin."
  TEV_STR_FOUND_DISPS_SECOND = 21880,       // "İkinci noktayı verin."
  TEV_STR_FOUND_DISPS_PICK = 23880,         // "Temelleri seçin."
  TEV_STR_UNDO_FOUND_DISPS = 3840,          // "Temel kaçıklık edit geri alındı." (redo 3850)
};

}  // namespace

// Offsets are measured from the nodes, not from the present axis, so a repeated run replaces the
// old eccentricity instead of adding to it. With nodes (0,0) and (5,0) and a line from (0,1) to
// (10,1), the feet are (0,1) and (5,1), and both ends get the offset (0,1).
TevFoundationEndShift TevFoundationShiftOntoLine(const GeoPoint2& n0, const GeoPoint2& n1, const GeoPoint2& a,
                                                 const GeoPoint2& b) {
  TevFoundationEndShift shift{};
  const GeoPoint2 nodes[2] = {n0, n1};
  for (int end = 0; end < 2; ++end) {
    GeoPoint2 foot = nodes[end];
    TevPointToSegmentEx({a, b}, &foot);
    shift.delta[end] = {foot.x - nodes[end].x, foot.y - nodes[end].y};
  }
  return shift;
}

TEV_SET_FOUND_DISPS::TEV_SET_FOUND_DISPS(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_FOUND_DISPS_CURSOR;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
}

void TEV_SET_FOUND_DISPS::Begin() {
  TevShowPrompt(TEV_STR_FOUND_DISPS_PICK);
  BeginSelect({TEV_TYPE_FOUNDATION});
}

void TEV_SET_FOUND_DISPS::OnSelectionDone() {
  chosen_.clear();
  for (TEV_ENTITY* entity : View()->SelectedEntities())
    if (entity->typeCode == TEV_TYPE_FOUNDATION) chosen_.push_back(entity);
  TevShowPrompt(TEV_STR_FOUND_DISPS_FIRST);
  pointCount = 1;
}

void TEV_SET_FOUND_DISPS::FirstPoint() { feedbackHidden = true; }

void TEV_SET_FOUND_DISPS::Track() {
  if (pointCount != 2) return;
  // The band is erased while second_ still holds the end it was drawn to.
  EraseFeedback();
  second_ = current;
  ShowFeedback();
}

void TEV_SET_FOUND_DISPS::DrawFeedback() { DrawInvertedLine(first_, second_); }

void TEV_SET_FOUND_DISPS::NextPoint() {
  if (pointCount == 1) {
    // Both ends start at the same point, so the band has no length until the mouse moves.
    first_ = second_ = current;
    pointCount = 2;
    TevShowPrompt(TEV_STR_FOUND_DISPS_SECOND);
    return;
  }
  if (pointCount != 2) return;
  // Both coordinates must agree within tolerance to be refused; the stage and first_ stay, so
  // another second point can be given.
  if (GeoTolEqual(current.x, first_.x) && GeoTolEqual(current.y, first_.y)) {
    TevShowPrompt(TEV_STR_FOUND_DISPS_SAME_POINTS);
    return;
  }
  EraseFeedback();
  second_ = current;
  MoveOntoLine();
  finished = true;
  pointCount = 0;
}

void TEV_SET_FOUND_DISPS::MoveOntoLine() {
  CTevGraphWindow& window = *View();
  TevDrawing& drawing = window.Drawing();
  TevEditTransaction edit(drawing, TEV_STR_UNDO_FOUND_DISPS);
  window.Screen().BeginDraw();
  for (TEV_ENTITY* entity : chosen_) {
    auto* foundation = dynamic_cast<TEV_FOUNDATION_ENTITY*>(entity);
    TEV_NODE* n0 = foundation ? foundation->GetNode(0) : nullptr;
    TEV_NODE* n1 = foundation ? foundation->GetNode(1) : nullptr;
    // A foundation lacking either node has nothing to measure from and is left unchanged.
    if (!n0 || !n1) continue;
    // Deselected first, so an undo brings it back unselected.
    foundation->Deselect(true);
    // Recorded before the offsets are written, so that undo has the old ones.
    edit.Change(*foundation);
    TevFoundationEndShift shift = TevFoundationShiftOntoLine({n0->x, n0->y}, {n1->x, n1->y}, first_, second_);
    // This stores the offsets only; the axis points take them up in UpdateFromNodes.
    for (int end = 0; end < 2; ++end) foundation->SetEndOffset(end, shift.delta[end].x, shift.delta[end].y);
  }
  window.Screen().EndDraw();
  chosen_.clear();
  edit.Commit();
}

void TEV_SET_FOUND_DISPS::Cancel() {
  // Only the second stage has a band to erase.
  if (pointCount == 2) EraseFeedback();
  chosen_.clear();
  finished = true;
  pointCount = 0;
}

void TevRegisterFoundationEccentricityMode() {
  TevRegisterModeClass("TEV_SET_FOUND_DISPS", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_SET_FOUND_DISPS>(&window, keyword);
  });
}
