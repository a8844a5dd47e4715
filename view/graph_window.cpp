#include "view/graph_window.h"

#include <algorithm>
#include <cmath>

#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/messages.h"
#include "core/save_file_dialog.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_kind_group.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/dialog_window.h"
#include "view/base_mode.h"
#include "view/drawing_file.h"
#include "view/drawing_painter.h"
#include "view/view_history_actions.h"

namespace {

// The largest node mark and grip half-width drawn, in pixels.
constexpr int32_t kMostNodeRadius = 1000;

}  // namespace

CTevGraphWindow::CTevGraphWindow(TevDrawing& drawing, TevStory* story)
    : drawing_(&drawing), story_(story), storyKind_(true), screen_(drawing, transform_) {
  Init();
}

CTevGraphWindow::CTevGraphWindow()
    : ownDrawing_(std::make_unique<TevDrawing>()),
      drawing_(ownDrawing_.get()),
      story_(nullptr),
      screen_(*drawing_, transform_) {
  drawing_->SetStory(false);
  Init();
}

void CTevGraphWindow::Init() {
  drawing_->SetHost(this);
  selectionListener_ =
      drawing_->Selection().AddListener([this](const TevSelectionChange& change) { ShowSelectionChange(change); });
  drawing_->AddListener(this);
  aids_ = TevDefaultDrawingAids();
  TevByteView settings = TevGS().DrawingAids();
  DxfHeader* header = drawing_->Document()->header;
  header->orthoMode = settings.Byte(TevDrawingAidsSettings::Ortho);
  header->snapMode = settings.Byte(TevDrawingAidsSettings::LockToGrid);
  ApplyViewState();
  drawing_->UpdateBorderRectangle();
  CreateView();
  InitModes();
}

CTevGraphWindow::~CTevGraphWindow() {
  ForgetModes();
  if (host_) host_->DetachHandler();
  drawing_->Selection().RemoveListener(selectionListener_);
  drawing_->RemoveListener(this);
  if (drawing_->Host() == this) drawing_->SetHost(nullptr);
}

void CTevGraphWindow::ApplyViewState() {
  screen_.SetBackgroundColor(aids_.backgroundColor);
  screen_.SetSelectionColor(aids_.selectionColor);
  // Any int may come from a file or a typed preference: the marks the
  // window draws stay within a screen, so no pixel of them overflows.
  screen_.SetNodeRadius(std::clamp(aids_.nodeRadius, 0, kMostNodeRadius));
}

// -- the widget

void CTevGraphWindow::AttachHost(TevWindowHost* host) {
  if (host_ && host_ != host) host_->DetachHandler();
  host_ = host;
  screen_.SetHost(host);
  if (!host_) return;
  TevRect client = host_->ClientRect();
  OnSize(client.Width(), client.Height());
  host_->SetScrollPositions(transform_.HorizontalPosition(), transform_.VerticalPosition());
  host_->SetCursorShape(TEV_GRAPH_CURSOR);
  host_->StartTimer(TEV_GRAPH_TIMER_ID, TEV_GRAPH_TIMER_PERIOD);
  host_->SetTitle(title_);
}

void CTevGraphWindow::SetTitle(const std::string& title) {
  title_ = title;
  if (host_) host_->SetTitle(title);
}

void CTevGraphWindow::OnSize(int width, int height) {
  transform_.SetClientSize(width, height);
  UpdateScales();
}

// -- the document

void CTevGraphWindow::CreateView() {
  const DxfHeader* h = drawing_->Document()->header;
  transform_.Start(h->limitsMin.x, h->limitsMin.y, h->limitsMax.x, h->limitsMax.y);
  UpdateScales();
}

bool CTevGraphWindow::LoadDrawingFile(const std::string& path, bool report) {
  int kind = storyKind_ ? TEV_DRAWING_FILE_STORY : TEV_DRAWING_FILE_GENERAL;
  if (!TevReadDrawingFile(path, kind, *drawing_, aids_, drawingTitle_, report)) return false;
  ApplyViewState();
  if (story_) SetTitle(story_->Name());
  else if (!storyKind_) SetTitle(drawingTitle_ + " [" + path + "]");
  if (storyKind_) RepairLinksAfterLoad();
  Regenerate(*drawing_);
  CreateView();
  return true;
}

void CTevGraphWindow::RepairLinksAfterLoad() {
  // Links to what the file no longer holds are dropped before anything
  // follows them.
  TevList* entities = drawing_->Entities();
  for (TevListNode* n = drawing_->Nodes()->head; n; n = n->next) static_cast<TEV_NODE*>(n->item)->PurgeMissing();
  for (TevListNode* n = entities->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    entity->PurgeMissingNodes();
    entity->PurgeChildren(entities);
    entity->PurgeParents(entities);
  }
  for (TevListNode* n = entities->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    entity->RebuildChildren();
    entity->RebuildParents();
  }
}

bool CTevGraphWindow::SaveDrawingFile(const std::string& path, bool report, TevSaveGroup* group) {
  ComputeExtents();
  int kind = storyKind_ ? TEV_DRAWING_FILE_STORY : TEV_DRAWING_FILE_GENERAL;
  std::string title = story_ ? story_->Name() : drawingTitle_;
  return TevWriteDrawingFile(path, kind, *drawing_, aids_, title, report, group);
}

bool CTevGraphWindow::SaveGeneralDrawing() {
  if (storyKind_) return false;
  std::string path;
  if (!TevAskSaveFile(TEV_STR_SAVE_GENERAL_DRAWING, TEV_STR_GENERAL_DRAWING_FILTER, "gcm", &path)) return false;
  if (!SaveDrawingFile(path, true)) return false;
  fileName_ = path;
  SetTitle(drawingTitle_ + " [" + path + "]");
  MarkSaved();
  return true;
}

bool CTevGraphWindow::IsModified() const { return drawing_->UndoList().IsModified(); }

void CTevGraphWindow::MarkSaved() { drawing_->UndoList().MarkSaved(); }

void CTevGraphWindow::ToggleWorkingMode(TevDrawing& drawing) {
  TevProjectCounters& counters = drawing.Counters();
  counters.workingMode =
      counters.workingMode == TEV_MODE_ARCHITECTURAL ? TEV_MODE_FORMWORK : TEV_MODE_ARCHITECTURAL;
  Regenerate(drawing);
}

void CTevGraphWindow::ComputeExtents() {
  constexpr double kFar = 1.7e200;
  DxfHeader* h = drawing_->Document()->header;
  h->extentsMax = {-kFar, -kFar, -kFar};
  h->extentsMin = {kFar, kFar, kFar};
  for (TevListNode* n = drawing_->Entities()->head; n; n = n->next) {
    const auto* e = static_cast<const TEV_ENTITY*>(n->item);
    if (!TevEntityInExtents(*e)) continue;
    if (e->box.x2 - h->extentsMax.x > GeoTol(h->extentsMax.x)) h->extentsMax.x = e->box.x2;
    if (e->box.y2 - h->extentsMax.y > GeoTol(h->extentsMax.y)) h->extentsMax.y = e->box.y2;
    if (h->extentsMin.x - e->box.x1 > GeoTol(e->box.x1)) h->extentsMin.x = e->box.x1;
    if (h->extentsMin.y - e->box.y1 > GeoTol(e->box.y1)) h->extentsMin.y = e->box.y1;
  }
  auto widen = [](double& max, double& min) {
    double centre = (max + min) / 2, half = (max - min) / 2;
    max = centre + 1.003 * half;
    min = centre - 1.003 * half;
  };
  widen(h->extentsMax.x, h->extentsMin.x);
  widen(h->extentsMax.y, h->extentsMin.y);
  widen(h->extentsMax.z, h->extentsMin.z);
}

// -- view transform, zoom and scroll

void CTevGraphWindow::UpdateScales() {
  const DxfHeader* h = drawing_->Document()->header;
  transform_.SetLimits(h->limitsMin.x, h->limitsMin.y, h->limitsMax.x, h->limitsMax.y);
  transform_.UpdateScales();
  StoreViewWindow();
}

void CTevGraphWindow::UpdatePickAperture() {
  double x0, x1, y;
  ScreenToWorld(0, 0, &x0, &y);
  ScreenToWorld(aids_.pickAperture, 0, &x1, &y);
  pickAperture_ = x1 - x0;
}

void CTevGraphWindow::ScreenToWorld(double px, double py, double* x, double* y) const {
  transform_.ScreenToWorld(px, py, x, y);
}

int CTevGraphWindow::WorldLengthToPixels(double length) const { return transform_.WorldLengthToPixels(length); }

GeoBox CTevGraphWindow::VisibleRect() const { return screen_.VisibleRect(); }

bool CTevGraphWindow::ZoomWindow(double x1, double y1, double x2, double y2, bool inHistory) {
  if (!transform_.ZoomWindow(x1, y1, x2, y2)) return false;
  if (inHistory) {
    std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
    step.push_back(std::make_unique<TEV_ZOOM_ACTION>(drawing_, GeoBox{x1, y1, x2, y2}, false));
    RecordViewStep(std::move(step));
  }
  ResetScrollBars();
  UpdateScales();
  if (host_) host_->Invalidate();
  return true;
}

bool CTevGraphWindow::ZoomPrevious() {
  if (!transform_.ZoomPrevious()) {
    TevShowPrompt(TEV_STR_NO_PREVIOUS_ZOOM);
    return false;
  }
  ResetScrollBars();
  UpdateScales();
  if (host_) host_->Invalidate();
  return true;
}

void CTevGraphWindow::PushZoom(double x1, double y1, double x2, double y2) {
  DxfSetLimits(drawing_->Document(), {x1, y1}, {x2, y2});
  transform_.PushZoom(x1, y1, x2, y2);
  ResetScrollBars();
  UpdateScales();
  if (host_) host_->Invalidate();
}

void CTevGraphWindow::ResetScrollBars() {
  transform_.ResetScroll();
  if (host_) host_->SetScrollPositions(TEV_SCROLL_CENTRE, TEV_SCROLL_CENTRE);
}

void CTevGraphWindow::Scroll(bool horizontal, int code, int position) {
  int stored = horizontal ? transform_.HorizontalPosition() : transform_.VerticalPosition();
  int n = 0;
  switch (code) {
    case TEV_SB_LINEUP: n = -1; break;
    case TEV_SB_LINEDOWN: n = 1; break;
    case TEV_SB_PAGEUP: n = -10; break;
    case TEV_SB_PAGEDOWN: n = 10; break;
    case TEV_SB_THUMBTRACK: n = position - stored; break;
    case TEV_SB_ENDSCROLL:
      // The full repaint at the end picks up the new origin.
      scrolling_[horizontal ? 0 : 1] = false;
      UpdateScales();
      if (host_) host_->Invalidate();
      return;
    default: return;
  }
  if (n == 0) return;
  scrolling_[horizontal ? 0 : 1] = true;
  int pixels = transform_.ScrollBy(horizontal, n);
  if (host_) {
    if (horizontal) host_->ScrollContents(-pixels, 0);
    else host_->ScrollContents(0, -pixels);
    host_->SetScrollPositions(transform_.HorizontalPosition(), transform_.VerticalPosition());
  }
  UpdateScales();
}

// -- painting

void CTevGraphWindow::Paint(TevCanvas& canvas) {
  if (scrolling_[0] || scrolling_[1]) return;  // the pixels were moved; the end of the scroll repaints
  screen_.DrawOn(canvas, [&] {
    OnEraseBackground(canvas);
    UpdateScales();
    TevDrawingPainter(*this, screen_).DrawDrawing();
    UpdatePickAperture();
    // The paint wiped the feedback of the main mode and of a transparent
    // one over it (a zoom during a drag): each draws its own again.
    if (transparentMode_ && mainMode_) mainMode_->RedrawFeedback();
    if (TEV_BASE_MODE* mode = CurrentMode()) mode->RedrawFeedback();
  });
  painted_ = true;
}

const std::vector<TEV_ENTITY*>& CTevGraphWindow::EntitiesIn(double x1, double y1, double x2, double y2) {
  return index_.Query(*drawing_, x1, y1, x2, y2);
}

const std::vector<TevEntityIndex::DrawItem>& CTevGraphWindow::EntitiesInDrawOrder(double x1, double y1, double x2,
                                                                                 double y2) {
  return index_.QueryInDrawOrder(*drawing_, x1, y1, x2, y2);
}

void CTevGraphWindow::OnEraseBackground(TevCanvas& canvas) {
  canvas.FillRect({0, 0, transform_.ClientWidth(), transform_.ClientHeight()},
                 TevScreenOutput::ScreenColor(aids_.backgroundColor));
}
