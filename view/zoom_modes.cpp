/*
 * Runs the interactive zoom and pan modes and records their view steps in the drawing's undo list.
 * A zoom keyword with a known variant acts at once in Begin; otherwise the first click anchors a
 * rubber band, Track moves it and NextPoint applies the result. Both modes share the TevRubberBand
 * functions, which keep their state in the mode's boxFirst, boxSecond, pointCount and
 * feedbackHidden. Setting finished marks the mode as done.
 */
#include "view/zoom_modes.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/dxf_document.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/undo_list.h"
#include "view/drawing_extents.h"
#include "view/graph_window.h"
#include "view/view_history_actions.h"

namespace {

// The extents computation leaves these in an empty drawing.
constexpr double kUndefined = 1.69999983e200;

// The tolerance grows with the reference: 1e-7 at 0, about 1e-4 at 1000.
bool SameValue(double a, double b, double reference) {
  return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(reference));
}

std::vector<std::unique_ptr<TEV_ACTION_BASE>> ZoomStep(CTevGraphWindow& view, const GeoBox& box,
                                                       bool flag) {
  // Filled with push_back because an initialiser list would have to copy the unique_ptr.
  std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
  step.push_back(std::make_unique<TEV_ZOOM_ACTION>(&view.Drawing(), box, flag));
  return step;
}

}  // namespace

bool TevSamePoint(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& reference) {
  return SameValue(a.x, b.x, reference.x) && SameValue(a.y, b.y, reference.y);
}

// Nothing is drawn yet, so the band is marked hidden; otherwise the first Track would try to take
// off a band that was never there.
void TevRubberBandFirst(TEV_BASE_MODE& mode) {
  mode.boxFirst = mode.current;
  mode.pointCount = 1;
  mode.feedbackHidden = true;
}

void TevRubberBandTrack(TEV_BASE_MODE& mode) {
  // The old band is drawn a second time to take it off, so this must come before boxSecond
  // changes. The pan's inverted line disappears that way.
  mode.DrawFeedbackIf(!mode.feedbackHidden);
  mode.boxSecond = mode.current;
  mode.DrawFeedback();
  mode.feedbackHidden = false;
}

void TevRubberBandCancel(TEV_BASE_MODE& mode) {
  mode.DrawFeedbackIf(!mode.feedbackHidden && mode.pointCount > 0);
  mode.pointCount = 0;
  mode.finished = true;
}

// Zoom.

TEV_ZOOMING_MODE::TEV_ZOOMING_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_ZOOM_CURSOR;
  orthogonalAllowed = false;
  gridSnapApplies = false;
}

void TEV_ZOOMING_MODE::Begin() {
  std::string variant = TevModeWord(1, name);
  if (variant == "ALL") ZoomAll();
  else if (variant == "PREVIOUS") ZoomPrevious();
  else if (variant == "EXTENTS") ZoomExtents();
  // Any other word waits for the two corners of a window.
}

void TEV_ZOOMING_MODE::ZoomAll() {
  CTevGraphWindow& view = *View();
  TevViewport& viewport = view.Viewport();
  // Going back to the limits records no view step, and with no later entries to drop the view is
  // not repainted.
  if (viewport.Transform().ZoomFirst()) {
    viewport.ResetScrollBars();
    viewport.UpdateScales();
    if (view.Host()) view.Host()->Invalidate();
  }
  finished = true;
}

void TEV_ZOOMING_MODE::ZoomPrevious() {
  CTevGraphWindow& view = *View();
  TevViewport& viewport = view.Viewport();
  const std::vector<TevZoomEntry>& stack = viewport.Transform().ZoomStack();
  // The step is recorded before the zoom because it needs the window being left, and top refers
  // into the stack that the zoom shortens. Its flag is true, so undo zooms into that window again.
  // With only entry 0 nothing is recorded and the viewport shows its prompt.
  if (stack.size() > 1) {
    const TevZoomEntry& top = stack.back();
    viewport.RecordViewStep(ZoomStep(view, {top.x1, top.y1, top.x2, top.y2}, true));
  }
  viewport.ZoomPrevious();
  finished = true;
}

void TEV_ZOOMING_MODE::ZoomExtents() {
  finished = true;
  // Measured now: extents left from before the last edit would zoom to
  // the wrong place, or from an inverted box.
  TevComputeExtents(View()->Drawing());
  const DxfHeader& h = *View()->Drawing().Document()->header;
  const GeoPoint2 min{h.extentsMin.x, h.extentsMin.y}, max{h.extentsMax.x, h.extentsMax.y};
  if (min.x >= kUndefined || min.y >= kUndefined || max.x <= -kUndefined || max.y <= -kUndefined ||
      min.x > max.x || min.y > max.y) {
    TevShowPrompt(TEV_STR_EXTENTS_UNDEFINED);
    return;
  }
  // A drawing on one line has no window to show.
  if (SameValue(min.x, max.x, max.x) || SameValue(min.y, max.y, max.y)) return;
  // The margin is 2.5 percent of the width on all four sides: a drawing 40 m by 20 m gets 1 m,
  // giving a window of 42 m by 22 m.
  double margin = 0.025 * (max.x - min.x);
  ZoomInto({min.x - margin, min.y - margin, max.x + margin, max.y + margin});
}

void TEV_ZOOMING_MODE::ZoomInto(const GeoBox& box) {
  CTevGraphWindow& view = *View();
  // inHistory keeps its default of false because the step is recorded on the next line; passing
  // true would record the zoom twice.
  view.Viewport().ZoomWindow(box.x1, box.y1, box.x2, box.y2);
  view.Viewport().RecordViewStep(ZoomStep(view, box, false));
}

void TEV_ZOOMING_MODE::FirstPoint() { TevRubberBandFirst(*this); }

void TEV_ZOOMING_MODE::Track() { TevRubberBandTrack(*this); }

void TEV_ZOOMING_MODE::NextPoint() {
  // Two clicks on the same point leave finished unset, so the mode goes on waiting for another
  // second corner.
  if (TevSamePoint(current, boxFirst, boxFirst)) {
    TevShowPrompt(TEV_STR_SAME_POINTS);
    return;
  }
  pointCount = 0;
  feedbackHidden = false;
  // The zoom repaints the window, band and all.
  ZoomInto({boxFirst.x, boxFirst.y, current.x, current.y});
  finished = true;
}

void TEV_ZOOMING_MODE::Cancel() { TevRubberBandCancel(*this); }

// Pan.

TEV_PANNING_MODE::TEV_PANNING_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_PAN_CURSOR;
  orthogonalAllowed = false;
  nodeCaptureAllowed = true;
}

void TEV_PANNING_MODE::FirstPoint() { TevRubberBandFirst(*this); }

void TEV_PANNING_MODE::Track() { TevRubberBandTrack(*this); }

void TEV_PANNING_MODE::NextPoint() {
  // Takes the line off while boxSecond still holds the end it was drawn to.
  DrawFeedbackIf(!feedbackHidden);
  pointCount = 0;
  feedbackHidden = false;
  finished = true;
  boxSecond = current;
  if (TevSamePoint(boxFirst, boxSecond, boxSecond)) return;

  // The drawing point under the first click comes under the second.
  CTevGraphWindow& view = *View();
  TevViewport& viewport = view.Viewport();
  // The view moves opposite to the drag: clicks at x = 10 and then x = 14 shift the window by -4,
  // which puts the point at 10 where 14 was.
  viewport.Transform().Pan(boxFirst.x - boxSecond.x, boxFirst.y - boxSecond.y);
  viewport.UpdateScales();
  // Pan has put the shifted window on top of the stack; its corners go into the action, so redo
  // can zoom into the same window.
  const TevZoomEntry& moved = viewport.Transform().ZoomStack().back();
  std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
  step.push_back(std::make_unique<TEV_MESSAGE_ACTION>(&view.Drawing(), TEV_STR_PAN_UNDONE));
  step.push_back(std::make_unique<TEV_ZOOM_ACTION>(&view.Drawing(),
                                                   GeoBox{moved.x1, moved.y1, moved.x2, moved.y2}, false));
  step.push_back(std::make_unique<TEV_MESSAGE_ACTION>(&view.Drawing(), TEV_STR_PAN_UNDONE));
  viewport.RecordViewStep(std::move(step));
  if (view.Host()) view.Host()->Invalidate();
}

void TEV_PANNING_MODE::Cancel() { TevRubberBandCancel(*this); }

void TEV_PANNING_MODE::DrawFeedback() { DrawInvertedLine(boxFirst, boxSecond); }
