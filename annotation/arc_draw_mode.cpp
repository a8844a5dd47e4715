/*
 * Draws one arc by clicks, either from its centre or through three points. The arc being drawn is
 * held by the mode outside the drawing; Track reshapes it with the cursor and each click fixes
 * another part of it. pointCount tells which click comes next: 1 after the first, 2 when only the
 * last is awaited. Begin opens the edit before the first click, and a run ends in Commit, which
 * hands the arc over, or in Cancel, which drops the edit.
 */
#include "annotation/arc_draw_mode.h"

#include <cmath>

#include "annotation/arc_entity.h"
#include "core/angles.h"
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
  TEV_CMD_ARC_CENTRE = 1006,
  TEV_CMD_ARC_3P = 1219,
  TEV_ARC_CURSOR = 24080,
};

enum : int {
  TEV_STR_ARC_MODE_CENTRE = 21900,      // "Merkezi belirleyin."
  TEV_STR_ARC_MODE_RADIUS = 21910,      // "Yarıçapı ve başlangıç açısını belirleyin."
  TEV_STR_ARC_MODE_END_ANGLE = 21920,   // "Bitiş açısını belirleyin."
  TEV_STR_ARC_MODE_FIRST = 21870,       // "İlk noktayı verin."
  TEV_STR_ARC_MODE_SECOND = 21880,      // "İkinci noktayı verin."
  TEV_STR_ARC_MODE_THIRD = 21890,       // "Üçüncü noktayı verin."
};

// The arc keeps degrees, while std::cos and std::sin take radians.
constexpr double kArcModeRadiansPerDegree = 3.14159265358979323846 / 180.0;

}  // namespace

TEV_DRAW_ARC::TEV_DRAW_ARC(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword), edit_(std::make_unique<TevMemberDrawEdit>(*this)) {
  cursorId = TEV_ARC_CURSOR;
  commandId = TEV_CMD_ARC_CENTRE;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_ARC::~TEV_DRAW_ARC() = default;

void TEV_DRAW_ARC::AddModeButtons() {
  for (int command : {int(TEV_CMD_ARC_CENTRE), int(TEV_CMD_ARC_3P), TEV_CMD_PRIMITIVE_SETTINGS}) AddModeButton(command);
}

void TEV_DRAW_ARC::Begin() {
  arc_.reset();
  edit_->Open();
  typeFilter = TEV_TYPE_ARC;
  // A second word other than 3P gives the centre way.
  centreWay_ = TevModeWord(1, name) != "3P";
  TevShowPrompt(centreWay_ ? TEV_STR_ARC_MODE_CENTRE : TEV_STR_ARC_MODE_FIRST);
  feedbackHidden = true;
}

// -- the clicks

void TEV_DRAW_ARC::FirstPoint() {
  pointCount = 1;
  first_ = current;
  arc_ = std::make_unique<TEV_ARC_ENTITY>(&View()->Drawing());
  if (centreWay_) StartByCentre();
  else StartThroughPoints();
}

void TEV_DRAW_ARC::StartByCentre() {
  arc_->SetCentre(current);
  TevShowPrompt(TEV_STR_ARC_MODE_RADIUS);
}

void TEV_DRAW_ARC::StartThroughPoints() {
  arc_->SetPointXY(0, current.x, current.y);
  DrawMarker(current);
  TevShowPrompt(TEV_STR_ARC_MODE_SECOND);
}

// Radius and angles stay 0 until the clicks give them: the first rubber
// band of the centre way is the whole circle.
void TEV_DRAW_ARC::Track() {
  // Through points there is nothing to fit until two of them are fixed; the centre way follows the
  // cursor from its first click.
  if (!arc_ || (!centreWay_ && pointCount < 2)) return;
  // Erase before the arc changes: an inverted figure vanishes only when the same figure is drawn
  // over it again.
  EraseFeedback();
  GeoPoint2 centre = arc_->Centre();
  if (!centreWay_) {
    // Points 0 and 1 hold the clicks already made, so the cursor stands in for point 2 and the arc
    // is fitted as if it were clicked here.
    arc_->SetPointXY(2, current.x, current.y);
    arc_->FitThroughPoints();
  } else if (pointCount == 1) {
    arc_->SetRadius(GeoDistance2(centre, current));
  } else {
    View()->Input().SetReferencePoint(centre);
    // Only the direction from the centre counts now; the cursor's distance no longer changes the
    // radius.
    arc_->SetAngles(arc_->StartAngle(), TevLineAngle(centre.x, centre.y, current.x, current.y));
    // In the centre way second_ holds no click but the free end of the guide line that
    // DrawFeedback draws from the centre.
    second_ = current;
  }
  ShowFeedback();
}

void TEV_DRAW_ARC::NextPoint() {
  if (!arc_) return;
  EraseFeedback();
  if (centreWay_ && pointCount == 1) FixRadius();
  else if (centreWay_) FixEndAngle();
  else if (pointCount == 1) SecondPointOnArc();
  else ThirdPointOnArc();
}

// Takes the start angle and point 0 from the click. The radius is the one the last Track set. The
// end is 0 until the next move: with the centre at (0, 0) a click at (0, 5) gives start 90, end 0.
void TEV_DRAW_ARC::FixRadius() {
  GeoPoint2 centre = arc_->Centre();
  arc_->SetPointXY(0, current.x, current.y);
  arc_->AttachPointToNode(0);
  arc_->SetAngles(TevLineAngle(centre.x, centre.y, current.x, current.y), 0);
  pointCount = 2;
  TevShowPrompt(TEV_STR_ARC_MODE_END_ANGLE);
}

// Works out the two points the clicks did not give, as the arc needs three node points to be
// fitted again when nodes move. With centre (0, 0), radius 5 and end angle 180, point 1 becomes
// (-5, 0); the middle of the sweep goes into point 2.
void TEV_DRAW_ARC::FixEndAngle() {
  GeoPoint2 centre = arc_->Centre();
  double radius = arc_->Radius();
  double end = arc_->EndAngle() * kArcModeRadiansPerDegree;
  arc_->SetPointXY(1, centre.x + radius * std::cos(end), centre.y + radius * std::sin(end));
  arc_->AttachPointToNode(1);
  GeoPoint2 middle = centre;
  arc_->SnapMidpoint(&middle, false);
  arc_->SetPointXY(2, middle.x, middle.y);
  arc_->AttachPointToNode(2);
  Commit();
}

void TEV_DRAW_ARC::SecondPointOnArc() {
  second_ = current;
  arc_->SetPointXY(1, current.x, current.y);
  DrawMarker(current);
  pointCount = 2;
  TevShowPrompt(TEV_STR_ARC_MODE_THIRD);
}

// Sets the three points from the clicks, records their nodes and fits a last time. The result of
// the fit is not looked at, so a failed one leaves the curve of the last tracking.
void TEV_DRAW_ARC::ThirdPointOnArc() {
  arc_->SetPointXY(0, first_.x, first_.y);
  arc_->SetPointXY(1, second_.x, second_.y);
  arc_->SetPointXY(2, current.x, current.y);
  for (int i = 0; i < 3; ++i) arc_->AttachPointToNode(i);
  arc_->FitThroughPoints();
  Commit();
}

// The arc gets its handle only now; the edit attaches it to its three
// nodes and the step is recorded.
void TEV_DRAW_ARC::Commit() {
  arc_->ComputeExtents();
  arc_->AssignHandle();
  // Ownership passes to the edit; the plain pointer is kept only for the relinking below.
  TEV_ARC_ENTITY* arc = arc_.release();
  edit_->Edit().Add(arc);
  // Works from the node numbers AttachPointToNode has recorded, so all three must be set before
  // Commit.
  arc->RelinkNodes();
  FreeTempArrays();
  edit_->Settle();
  pointCount = 0;
  finished = true;
}

// -- cancelling

void TEV_DRAW_ARC::Cancel() {
  // Comes before the reset, since DrawFeedback draws nothing once arc_ is null.
  EraseFeedback();
  arc_.reset();
  edit_->Drop();
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_ARC::DrawMarker(const GeoPoint2& point) {
  CTevGraphWindow* view = View();
  // Both arms use the horizontal grid step, so the plus is as high as it is wide: a step of 10
  // gives arms of 2.5.
  double arm = view->Aids().gridX / 4;
  view->Screen().BeginDraw();
  view->Screen().SelectPen(view->Aids().selectionColor);
  view->Screen().DrawWorldLine(point.x - arm, point.y, point.x + arm, point.y);
  view->Screen().DrawWorldLine(point.x, point.y - arm, point.x, point.y + arm);
  view->Screen().EndDraw();
}

void TEV_DRAW_ARC::DrawFeedback() {
  if (!arc_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  // The guide line from the centre shows the direction that will become the end angle.
  if (centreWay_ && pointCount == 2) {
    GeoPoint2 centre = arc_->Centre();
    screen.DrawWorldLine(centre.x, centre.y, second_.x, second_.y);
  }
  arc_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterArcDrawMode() {
  TevRegisterModeClass("TEV_DRAW_ARC", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_ARC>(&window, keyword);
  });
}
