/*
 * Carries the fillet command from two picked objects to the changed drawing. OnPair orders the
 * objects and computes a first result; it commits at once unless a third click has to choose the
 * arc, in which case Track recomputes and redraws for the cursor until OnThirdClick computes a
 * last time and commits. fillet_ carries the result from Compute to DrawFeedback and Commit, so
 * neither may run before a Compute that succeeded. A failed Compute cancels the run.
 */
#include "tools/fillet_mode.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tools/line_corner.h"
#include "view/curve_pieces.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_FILLET_MODE::TEV_FILLET_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_CORNER_MODE(view, keyword, TEV_CMD_FILLET, {TEV_TYPE_LINE, TEV_TYPE_CIRCLE, TEV_TYPE_ARC}) {}

void TEV_FILLET_MODE::Begin() {
  TEV_CORNER_MODE::Begin();
  pair_ = TevFilletPair::None;
  fillet_ = {};
  // Read once per run; a radius changed in the settings takes effect at the next Begin.
  radius_ = TevGS().DrawingAids().Double(TevDrawingAidsSettings::FilletRadius);
}

// Each call starts from the uncut firstCurve_ and secondCurve_, so repeated tracking never cuts a
// piece that was already cut. The point matters only for pairs with a circle or an arc.
bool TEV_FILLET_MODE::Compute(const GeoPoint2& point) {
  if (pair_ == TevFilletPair::Lines) {
    TevLineFillet lines;
    switch (TevFilletLines(firstCurve_.segment, secondCurve_.segment, firstPick_, secondPick_, radius_, &lines)) {
      case TevLineFilletOutcome::Made: break;
      case TevLineFilletOutcome::NoFit: TevShowPrompt(TEV_STR_FILLET_NO_FIT); return false;
      default: return false;
    }
    // The line result is put into the same form as the curve result; the reset also leaves
    // thirdClick false, so two lines commit without a further click.
    fillet_ = {};
    fillet_.first = firstCurve_;
    fillet_.second = secondCurve_;
    fillet_.first.segment = lines.first;
    fillet_.second.segment = lines.second;
    fillet_.hasArc = lines.hasArc;
    fillet_.arc = lines.arc;
    return true;
  }
  int prompt = 0;
  if (TevFilletCurves(pair_, firstCurve_, secondCurve_, firstPick_, secondPick_, point, radius_, &fillet_, &prompt))
    return true;
  if (prompt) TevShowPrompt(prompt);
  return false;
}

void TEV_FILLET_MODE::OnPair() {
  TEV_ENTITY* first = FirstObject();
  TEV_ENTITY* second = SecondObject();
  if (!first || !second || !first->GetCurve(&firstCurve_) || !second->GetCurve(&secondCurve_)) {
    Cancel();
    return;
  }
  bool swap = false;
  pair_ = TevFilletPairOf(firstCurve_.shape, secondCurve_.shape, &swap);
  if (swap) {
    SwapObjects();
    // The curves were read before the objects changed places, so they must follow.
    std::swap(firstCurve_, secondCurve_);
  }
  // The second pick stands in for the choosing point until the cursor moves.
  if (!Compute(secondPick_)) {
    Cancel();
    return;
  }
  if (fillet_.thirdClick) {
    // Track ignores cursor movement until this is 2.
    pointCount = 2;
    ShowFeedback();
    return;
  }
  Commit();
}

void TEV_FILLET_MODE::Track() {
  if (pointCount != 2) return;
  // The old shapes must go while fillet_ still holds them; after Compute the same lines could no
  // longer be drawn again to remove them.
  EraseFeedback();
  if (!Compute(current)) {
    Cancel();
    return;
  }
  ShowFeedback();
}

void TEV_FILLET_MODE::OnThirdClick() {
  EraseFeedback();
  if (!Compute(current)) {
    Cancel();
    return;
  }
  Commit();
}

void TEV_FILLET_MODE::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  const int previous = screen.RasterMode();
  // Inverting lets a second drawing of the same shapes restore the screen. Circles are left out,
  // since they do not change.
  screen.SetRasterMode(TEV_ROP_INVERT);
  for (const TevCurve* piece : {&fillet_.first, &fillet_.second}) {
    if (piece->shape == TevCurve::Shape::Segment)
      screen.DrawWorldLine(piece->segment.p1.x, piece->segment.p1.y, piece->segment.p2.x, piece->segment.p2.y);
    else if (piece->shape == TevCurve::Shape::Arc)
      screen.DrawWorldArc(piece->arc);
  }
  if (fillet_.hasArc) screen.DrawWorldArc(fillet_.arc);
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_FILLET_MODE::Commit() {
  TEV_ENTITY* first = FirstObject();
  TEV_ENTITY* second = SecondObject();
  if (!first || !second) {
    Cancel();
    return;
  }
  CTevGraphWindow& window = *View();
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_FILLET);
  // Lines and arcs give way to their pieces, first then second; circles
  // stay. The pieces stand for the objects from here on.
  TEV_ENTITY* objects[2] = {first, second};
  const TevCurve* pieces[2] = {&fillet_.first, &fillet_.second};
  for (int i = 0; i < 2; ++i) {
    if (pieces[i]->shape == TevCurve::Shape::Circle) continue;
    std::vector<TEV_ENTITY*> made;
    TevReplaceByPieces(edit, *objects[i], {*pieces[i]}, false, &made);
    // If no piece was made, the old object keeps its place for the steps below.
    if (!made.empty()) objects[i] = made.front();
  }
  if (fillet_.hasArc && std::fabs(radius_) > TEV_FILLET_NO_RADIUS) {
    // The second object's layer and colour; the line type of the first,
    // or of the second where a circle or a line leads the pair.
    const bool typeOfSecond = pair_ == TevFilletPair::CircleArc || pair_ == TevFilletPair::CircleLine ||
                              pair_ == TevFilletPair::LineArc;
    TevCurve arc;
    arc.shape = TevCurve::Shape::Arc;
    arc.arc = fillet_.arc;
    if (TEV_ENTITY* made = TevNewCurvePiece(window.Drawing(), *objects[typeOfSecond ? 1 : 0], arc)) {
      made->layer = objects[1]->layer;
      made->color = objects[1]->color;
    }
  }
  edit.PurgeUnusedNodes();
  edit.Commit();
  window.RebuildSelectionLists();
  // From here the handles name the new pieces instead of the replaced objects, and Finish runs
  // with these.
  first_ = objects[0]->handle;
  second_ = objects[1]->handle;
  Finish();
}

void TevRegisterFilletMode() {
  TevRegisterModeClass("TEV_FILLET_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_FILLET_MODE>(&window, keyword);
  });
}
