/*
 * Opens each detail sheet as a general drawing window and remembers the windows, so that a later
 * zoom can find the one showing a given drawing. The status dialog exists only between
 * BeginProgress and EndProgress.
 */
#include "shell/detail_sheet_windows.h"

#include <algorithm>

#include "controls/status_dialog.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_frame.h"

TevFrameSheetHost::TevFrameSheetHost(TevModeFrame* frame) : frame_(frame) {}

TevFrameSheetHost::~TevFrameSheetHost() = default;

TevDrawing* TevFrameSheetHost::OpenSheet(const std::string& title) {
  CTevGraphWindow* window = frame_ ? frame_->OpenGeneralDrawing(title) : nullptr;
  if (!window) return nullptr;
  windows_.push_back(window);
  return &window->Drawing();
}

void TevFrameSheetHost::ZoomSheet(TevDrawing& sheet, const GeoBox& box) {
  // Drawings are matched by address; one this host did not open finds no window and is left
  // unzoomed.
  auto found = std::find_if(windows_.begin(), windows_.end(),
                            [&sheet](CTevGraphWindow* window) { return &window->Drawing() == &sheet; });
  if (found != windows_.end()) (*found)->Viewport().PushZoom(box.x1, box.y1, box.x2, box.y2);
}

void TevFrameSheetHost::BeginProgress(int textId, int range) {
  status_ = std::make_unique<CTevStatusDialog>(TevUI().MainWindow());
  status_->CreateModeless();
  status_->SetTextId(textId);
  // Kept at one or more, so a range of 0 still gives the dialog a usable step count.
  status_->stepsInPhase = std::max(1, range);
  status_->SetPosition(0);
}

void TevFrameSheetHost::StepProgress() {
  // A step outside a begun progress is ignored.
  if (status_) status_->Step(1);
}

void TevFrameSheetHost::EndProgress() { status_.reset(); }
