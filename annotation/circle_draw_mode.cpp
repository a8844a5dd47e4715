/*
 * Runs the two-click circle command. Begin opens an edit, the first click makes a pending circle
 * held by circle_, mouse moves redraw it in inverted pixels, and the second click hands it to the
 * edit. A null circle_ means that no centre is set, and tracking, feedback and the second click
 * then do nothing.
 */
#include "annotation/circle_draw_mode.h"

#include "annotation/circle_entity.h"
#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "platform/canvas.h"
#include "view/graph_window.h"
#include "view/member_draw_edit.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_CIRCLE = 1005,
  TEV_CIRCLE_CURSOR = 24060,
};

enum : int {
  TEV_STR_CIRCLE_MODE_SAME_POINTS = 20360,  // "Başlangıç ve bitiş noktaları aynı olamaz !"
  TEV_STR_CIRCLE_MODE_CENTRE = 23080,       // "Çemberin merkez noktasını belirleyin."
  TEV_STR_CIRCLE_MODE_RADIUS = 23090,       // "Çemberin yarıçapını belirleyin."
};

}  // namespace

TEV_DRAW_CIRCLE::TEV_DRAW_CIRCLE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), edit_(std::make_unique<TevMemberDrawEdit>(*this)) {
  cursorId = TEV_CIRCLE_CURSOR;
  commandId = TEV_CMD_CIRCLE;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_CIRCLE::~TEV_DRAW_CIRCLE() = default;

void TEV_DRAW_CIRCLE::AddModeButtons() { AddModeButton(TEV_CMD_PRIMITIVE_SETTINGS); }

void TEV_DRAW_CIRCLE::Begin() {
  circle_.reset();
  edit_->Open();
  typeFilter = TEV_TYPE_CIRCLE;
  TevShowPrompt(TEV_STR_CIRCLE_MODE_CENTRE);
}

void TEV_DRAW_CIRCLE::FirstPoint() {
  pointCount = 1;
  circle_ = std::make_unique<TEV_CIRCLE_ENTITY>(&View()->Drawing());
  circle_->SetCentre(current);
  // The rim point starts on the centre. Track changes only the radius, so this point stays there
  // until NextPoint stores the clicked one.
  circle_->SetPointXY(1, current.x, current.y);
  circle_->AssignHandle();
  circle_->AttachPointToNode(0);
  feedbackHidden = true;
  TevShowPrompt(TEV_STR_CIRCLE_MODE_RADIUS);
}

void TEV_DRAW_CIRCLE::Track() {
  if (!circle_) return;
  EraseFeedback();
  circle_->SetRadius(GeoDistance2(circle_->Centre(), current));
  ShowFeedback();
}

void TEV_DRAW_CIRCLE::NextPoint() {
  if (!circle_) return;
  GeoPoint2 centre = circle_->Centre();
  // A refused click returns before anything is changed, so the pending circle stays and another
  // rim point can be clicked.
  if (GeoTolEqual(current.x, centre.x) && GeoTolEqual(current.y, centre.y)) {
    TevShowPrompt(TEV_STR_CIRCLE_MODE_SAME_POINTS);
    return;
  }
  // Erased before the radius changes: an inverted outline goes away only when the same outline is
  // drawn again.
  EraseFeedback();
  pointCount = 0;
  circle_->SetRadius(GeoDistance2(centre, current));
  circle_->SetPointXY(1, current.x, current.y);
  circle_->AttachPointToNode(1);
  circle_->ComputeExtents();
  // Ownership leaves circle_ here, so the mode cannot delete a circle that the edit now holds. The
  // plain pointer serves the relinking below.
  TEV_CIRCLE_ENTITY* circle = circle_.release();
  edit_->Edit().Add(circle);
  circle->RelinkNodes();
  FreeTempArrays();
  edit_->Settle();
  finished = true;
}

void TEV_DRAW_CIRCLE::Cancel() {
  // The band goes before the reset, because DrawFeedback draws nothing once circle_ is null.
  if (pointCount > 0) EraseFeedback();
  circle_.reset();
  edit_->Drop();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_CIRCLE::DrawFeedback() {
  if (!circle_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  circle_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterCircleDrawMode() {
  TevRegisterModeClass("TEV_DRAW_CIRCLE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_CIRCLE>(&window, keyword);
  });
}
