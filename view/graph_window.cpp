#include "view/graph_window.h"

#include <algorithm>
#include <cmath>

#include "model/drawing.h"
#include "view/base_mode.h"
#include "view/drawing_painter.h"

namespace {

CTevGraphWindow* activeWindow = nullptr;

// The largest node mark and grip half-width drawn, in pixels.
constexpr int32_t kMostNodeRadius = 1000;

}  // namespace

CTevGraphWindow::CTevGraphWindow(TevDrawing& drawing, TevStory* story)
    : document_(*this, drawing, story),
      drawing_(&drawing),
      viewport_(drawing, drawing.Aids()),
      screen_(drawing, viewport_.Transform()),
      input_(*this),
      modes_(*this) {
  Init();
}

CTevGraphWindow::CTevGraphWindow()
    : document_(*this),
      drawing_(&document_.Drawing()),
      viewport_(*drawing_, drawing_->Aids()),
      screen_(*drawing_, viewport_.Transform()),
      input_(*this),
      modes_(*this) {
  Init();
}

void CTevGraphWindow::Init() {
  drawing_->SetHost(&document_);
  selectionListener_ =
      drawing_->Selection().AddListener([this](const TevSelectionChange& change) { ShowSelectionChange(change); });
  drawing_->AddListener(this);
  // A story's drawing comes with its aids (from the settings or its file);
  // a drawing new to the window takes them now.
  if (!drawing_->HasAids()) TevStartDrawingAids(*drawing_);
  ApplyViewState();
  drawing_->UpdateBorderRectangle();
  viewport_.StartAtLimits();
  modes_.StartDefault();
}

CTevGraphWindow::~CTevGraphWindow() {
  if (TevActiveGraphWindow() == this) TevSetActiveGraphWindow(nullptr);
  modes_.Clear();
  if (host_) host_->DetachHandler();
  drawing_->Selection().RemoveListener(selectionListener_);
  drawing_->RemoveListener(this);
  if (drawing_->Host() == &document_) drawing_->SetHost(nullptr);
}

TevDrawingAids& CTevGraphWindow::Aids() { return drawing_->Aids(); }

const TevDrawingAids& CTevGraphWindow::Aids() const { return drawing_->Aids(); }

void CTevGraphWindow::ApplyViewState() {
  screen_.SetBackgroundColor(Aids().backgroundColor);
  screen_.SetSelectionColor(Aids().selectionColor);
  // Any int may come from a file or a typed preference: the marks the
  // window draws stay within a screen, so no pixel of them overflows.
  screen_.SetNodeRadius(std::clamp(Aids().nodeRadius, 0, kMostNodeRadius));
}

CTevGraphWindow* TevActiveGraphWindow() { return activeWindow; }

void TevSetActiveGraphWindow(CTevGraphWindow* window) { activeWindow = window; }

// -- the widget

void CTevGraphWindow::AttachHost(TevWindowHost* host) {
  if (host_ && host_ != host) host_->DetachHandler();
  host_ = host;
  screen_.SetHost(host);
  viewport_.SetHost(host_);
  input_.SetHost(host_);
  if (host_) host_->SetTitle(title_);
}

void CTevGraphWindow::SetTitle(const std::string& title) {
  title_ = title;
  if (host_) host_->SetTitle(title);
}

// -- the drawing's changes

void CTevGraphWindow::OnDrawingChanged(const TevDrawingChange& change) {
  drawing_->UpdateExtents();
  // The index takes in what the drawing noted; what the edit names is
  // read again too, in case a kind moved it without a note.
  if (change.whole) InvalidateEntityIndex();
  else index_.Refresh(change.changed);
  if (hidden_ || !host_) return;
  GeoBox visible = screen_.VisibleRect();
  const GeoBox& box = change.box;
  bool meets = box.x1 <= visible.x2 && box.x2 >= visible.x1 && box.y1 <= visible.y2 && box.y2 >= visible.y1;
  if (change.whole || box.x1 > box.x2 || meets) host_->Invalidate();
}

// -- painting

void CTevGraphWindow::Paint(TevCanvas& canvas) {
  if (viewport_.Scrolling()) return;  // the pixels were moved; the end of the scroll repaints
  screen_.DrawOn(canvas, [&] {
    EraseBackground(canvas);
    viewport_.UpdateScales();
    TevDrawingPainter(*this, screen_).DrawDrawing();
    for (const auto& overlay : overlays_) overlay(screen_);
    viewport_.UpdatePickAperture();
    // The paint wiped the feedback of the main mode and of a transparent
    // one over it (a zoom during a drag): each draws its own again.
    if (modes_.Transparent() && modes_.Main()) modes_.Main()->RedrawFeedback();
    if (TEV_BASE_MODE* mode = modes_.Current()) mode->RedrawFeedback();
  });
  painted_ = true;
}

void CTevGraphWindow::AddAnalysisOverlay(std::function<void(TevDrawingView&)> paint) {
  if (!paint) return;
  overlays_.push_back(std::move(paint));
  if (host_ && !hidden_) host_->Invalidate();
}

void CTevGraphWindow::ClearAnalysisOverlays() {
  if (overlays_.empty()) return;
  overlays_.clear();
  if (host_ && !hidden_) host_->Invalidate();
}

const std::vector<TEV_ENTITY*>& CTevGraphWindow::EntitiesIn(double x1, double y1, double x2, double y2) {
  return index_.Query(*drawing_, x1, y1, x2, y2);
}

const std::vector<TevEntityIndex::DrawItem>& CTevGraphWindow::EntitiesInDrawOrder(double x1, double y1, double x2,
                                                                                 double y2) {
  return index_.QueryInDrawOrder(*drawing_, x1, y1, x2, y2);
}

void CTevGraphWindow::EraseBackground(TevCanvas& canvas) {
  const TevViewTransform& transform = viewport_.Transform();
  canvas.FillRect({0, 0, transform.ClientWidth(), transform.ClientHeight()},
                 TevScreenOutput::ScreenColor(Aids().backgroundColor));
}
