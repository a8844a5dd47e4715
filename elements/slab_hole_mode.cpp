/*
 * Turns clicks in a graph window into a hole entity. The pending hole always carries one extra
 * last point that follows the mouse: Track moves it, AddCorner fixes it and appends another, and
 * Close removes it. Edges are drawn by inverting pixels, so the moving one has to be erased before
 * its point changes. The edit opened in Begin lasts until Close commits it or Cancel drops it
 * together with the hole.
 */
#include "elements/slab_hole_mode.h"

#include <algorithm>

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_SLAB_HOLE = 1052,
  TEV_CMD_SLAB_EDGE = 1108,
  TEV_CMD_SLAB = 1212,
  TEV_CMD_SLAB_SETTINGS = 1019,
  TEV_SLAB_HOLE_CURSOR = 24140,
  TEV_STR_SLAB_HOLE_PROMPT = 23000,  // "Döşeme seçin ve döşeme boşluğu için kapalı poligon belirleyin."
};

// The box must come in inverted, so that the first point sets all four sides: from 1e300 and
// -1e300, the point (3, 4) gives 3, 4, 3, 4.
void GrowHoleBox(GeoBox& box, const TEV_SLAB_HOLE_ENTITY& hole) {
  for (int i = 0; i < hole.PointCount(); ++i) {
    box.x1 = std::min(box.x1, hole.X[i]), box.x2 = std::max(box.x2, hole.X[i]);
    box.y1 = std::min(box.y1, hole.Y[i]), box.y2 = std::max(box.y2, hole.Y[i]);
  }
}

}  // namespace

TEV_DRAW_SLAB_HOLE::TEV_DRAW_SLAB_HOLE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_SLAB_HOLE_CURSOR;
  commandId = TEV_CMD_SLAB_HOLE;
  nodeCaptureAllowed = true;
  inputConstrained = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_SLAB_HOLE::~TEV_DRAW_SLAB_HOLE() = default;

void TEV_DRAW_SLAB_HOLE::AddModeButtons() {
  for (int command : {TEV_CMD_SLAB_EDGE, TEV_CMD_SLAB, TEV_CMD_SLAB_HOLE, TEV_CMD_SLAB_SETTINGS})
    AddModeButton(command);
}

void TEV_DRAW_SLAB_HOLE::Begin() {
  typeFilter = TEV_TYPE_SLAB_HOLE;
  hole_.reset();
  OpenEdit();
  TevShowPrompt(TEV_STR_SLAB_HOLE_PROMPT);
}

void TEV_DRAW_SLAB_HOLE::OpenEdit() {
  edit_ = std::make_unique<TevEditTransaction>(View()->Drawing(), TEV_STR_UNDO_CREATE);
}

// -- the slab

TEV_SLAB_ENTITY* TEV_DRAW_SLAB_HOLE::SlabAt(const GeoPoint2& point) const {
  return dynamic_cast<TEV_SLAB_ENTITY*>(View()->PickEntityAt(point, {TEV_TYPE_SLAB}));
}

TEV_SLAB_ENTITY* TEV_DRAW_SLAB_HOLE::PickedSlab() const {
  if (slabHandle_ == 0) return nullptr;
  return dynamic_cast<TEV_SLAB_ENTITY*>(View()->Drawing().GetEntityById(slabHandle_));
}

// -- the clicks

void TEV_DRAW_SLAB_HOLE::FirstPoint() {
  TEV_SLAB_ENTITY* slab = SlabAt(current);
  if (!slab) return;
  slabHandle_ = slab->handle;
  // The second point follows the mouse.
  hole_ = std::make_unique<TEV_SLAB_HOLE_ENTITY>(&View()->Drawing());
  hole_->SetPointXY(0, current.x, current.y);
  // The constructor gave the hole two points: 0 is the fixed first corner, 1 the one Track moves.
  hole_->SetPointXY(1, current.x, current.y);
  lastFixed_ = current;
  feedbackHidden = true;
  pointCount = 1;
}

void TEV_DRAW_SLAB_HOLE::Track() {
  if (!hole_) return;
  // Erasing comes before the move: it has to invert the same pixels again, and with the point
  // already moved the old edge would stay on the screen.
  EraseFeedback();
  hole_->SetPointXY(hole_->PointCount() - 1, current.x, current.y);
  ShowFeedback();
}

bool TEV_DRAW_SLAB_HOLE::ClosesPolygon(const GeoPoint2& point) const {
  double aperture = View()->Viewport().PickAperture();
  // The limit itself still closes: with the first corner at (0, 0) and an aperture of 5, a click
  // at (3, 4) is 5 away and closes.
  return !GeoTolAbove(GeoDistance2(point, {hole_->X[0], hole_->Y[0]}), aperture);
}

void TEV_DRAW_SLAB_HOLE::NextPoint() {
  if (!hole_) return;
  // Tested before the slab, so the closing click need not hit the slab when the first corner lies
  // near its edge.
  if (ClosesPolygon(current)) {
    Close();
    return;
  }
  // The corners stay in the slab; the edges are not checked.
  TEV_SLAB_ENTITY* slab = SlabAt(current);
  if (!slab || slab->handle != slabHandle_) return;
  AddCorner();
}

void TEV_DRAW_SLAB_HOLE::AddCorner() {
  lastFixed_ = current;
  // With corner A and the moving point, last is 1: the click B is stored there, and the new point
  // 2 starts at B as well.
  int last = hole_->PointCount() - 1;
  hole_->SetPointXY(last, current.x, current.y);
  hole_->AddPoints(1);
  hole_->SetPointXY(last + 1, current.x, current.y);
  // The fixed edge stays on the screen; the new one is drawn as it moves.
  feedbackHidden = true;
  ++pointCount;
}

void TEV_DRAW_SLAB_HOLE::Close() {
  // Done while the hole still has its moving point and handle 0; with a handle, DrawGeometry would
  // draw the whole hole instead of that edge.
  EraseFeedback();
  TEV_SLAB_ENTITY* slab = PickedSlab();
  if (!slab) {  // undone while the hole was drawn
    Cancel();
    return;
  }
  if (!edit_) OpenEdit();
  TEV_SLAB_HOLE_ENTITY* hole = hole_.release();
  hole->RemovePoints(1);  // the point that followed the mouse
  hole->AssignHandle();
  hole->workType = slab->workType;
  hole->notAllowedWorkingMode = slab->notAllowedWorkingMode;
  hole->color = slab->color;
  // The slab goes to the edit before the hole is linked to it, so that an undo can bring it back
  // without the hole.
  edit_->Change(*slab);
  hole->AddParent(slab, true);
  edit_->Add(hole);
  hole->ComputeExtents();
  edit_->Commit();
  edit_.reset();
  finished = true;
  pointCount = 0;
}

void TEV_DRAW_SLAB_HOLE::Cancel() {
  EraseFeedback();
  // The fixed edges were left on the screen as they were clicked.
  GeoBox drawn{1e300, 1e300, -1e300, -1e300};
  if (hole_) GrowHoleBox(drawn, *hole_);
  hole_.reset();
  if (edit_) {
    edit_->Cancel();
    edit_.reset();
  }
  View()->Viewport().RedrawArea(drawn);
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_SLAB_HOLE::DrawFeedback() {
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same edge twice restores the pixels, so one drawing serves both to show and to
  // erase.
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (hole_) hole_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterSlabHoleMode() {
  TevRegisterModeClass("TEV_DRAW_SLAB_HOLE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_SLAB_HOLE>(&window, keyword);
  });
}
