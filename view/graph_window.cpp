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

namespace {

CTevGraphWindow* activeWindow = nullptr;

// The largest node mark and grip half-width drawn, in pixels.
constexpr int32_t kMostNodeRadius = 1000;

}  // namespace

CTevGraphWindow::CTevGraphWindow(TevDrawing& drawing, TevStory* story)
    : drawing_(&drawing),
      story_(story),
      storyKind_(true),
      viewport_(drawing, aids_),
      screen_(drawing, viewport_.Transform()),
      input_(*this),
      modes_(*this) {
  Init();
}

CTevGraphWindow::CTevGraphWindow()
    : ownDrawing_(std::make_unique<TevDrawing>()),
      drawing_(ownDrawing_.get()),
      story_(nullptr),
      viewport_(*drawing_, aids_),
      screen_(*drawing_, viewport_.Transform()),
      input_(*this),
      modes_(*this) {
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
  viewport_.StartAtLimits();
  modes_.StartDefault();
}

CTevGraphWindow::~CTevGraphWindow() {
  if (TevActiveGraphWindow() == this) TevSetActiveGraphWindow(nullptr);
  modes_.Clear();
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

// -- the document

bool CTevGraphWindow::LoadDrawingFile(const std::string& path, bool report) {
  int kind = storyKind_ ? TEV_DRAWING_FILE_STORY : TEV_DRAWING_FILE_GENERAL;
  if (!TevReadDrawingFile(path, kind, *drawing_, aids_, drawingTitle_, report)) return false;
  ApplyViewState();
  if (story_) SetTitle(story_->Name());
  else if (!storyKind_) SetTitle(drawingTitle_ + " [" + path + "]");
  if (storyKind_) RepairLinksAfterLoad();
  Regenerate(*drawing_);
  viewport_.StartAtLimits();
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

// -- view transform

void CTevGraphWindow::ScreenToWorld(double px, double py, double* x, double* y) const {
  viewport_.Transform().ScreenToWorld(px, py, x, y);
}

int CTevGraphWindow::WorldLengthToPixels(double length) const {
  return viewport_.Transform().WorldLengthToPixels(length);
}

GeoBox CTevGraphWindow::VisibleRect() const { return screen_.VisibleRect(); }

// -- painting

void CTevGraphWindow::Paint(TevCanvas& canvas) {
  if (viewport_.Scrolling()) return;  // the pixels were moved; the end of the scroll repaints
  screen_.DrawOn(canvas, [&] {
    EraseBackground(canvas);
    viewport_.UpdateScales();
    TevDrawingPainter(*this, screen_).DrawDrawing();
    viewport_.UpdatePickAperture();
    // The paint wiped the feedback of the main mode and of a transparent
    // one over it (a zoom during a drag): each draws its own again.
    if (modes_.Transparent() && modes_.Main()) modes_.Main()->RedrawFeedback();
    if (TEV_BASE_MODE* mode = modes_.Current()) mode->RedrawFeedback();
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

void CTevGraphWindow::EraseBackground(TevCanvas& canvas) {
  const TevViewTransform& transform = viewport_.Transform();
  canvas.FillRect({0, 0, transform.ClientWidth(), transform.ClientHeight()},
                 TevScreenOutput::ScreenColor(aids_.backgroundColor));
}
