/*
 * Pairs camera windows with cameras through one shared list of live links. A link's drawing and
 * handle, its registration as the drawing's listener and its entry in the list are set and cleared
 * together. The drawing's notices refresh or end a link, and TevCameraWindowOf searches the list.
 */
#include "scene/camera_link.h"

#include <algorithm>
#include <vector>

#include "model/drawing.h"
#include "scene/light_source_entity.h"

namespace {

// Every live link; a window's link joins it while linked.
std::vector<TevCameraLink*>& LiveCameraLinks() {
  // The list holds plain pointers, so a link must leave it before it dies; the destructor's Unlink
  // sees to that.
  static std::vector<TevCameraLink*> links;
  return links;
}

TEV_LIGHT_SOURCE_ENTITY* CameraAt(const TevDrawing* drawing, int32_t handle) {
  // Handle 0 marks an unlinked link, so it never reaches the lookup.
  if (!drawing || handle <= 0) return nullptr;
  auto* camera = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(drawing->GetEntityById(handle));
  return camera && camera->IsCamera() ? camera : nullptr;
}

bool Touches(const TevDrawingChange& change, int32_t handle) {
  if (change.whole) return true;
  for (const std::vector<int32_t>* list : {&change.changed, &change.added, &change.erased})
    if (std::find(list->begin(), list->end(), handle) != list->end()) return true;
  return false;
}

}  // namespace

TevCameraLink::TevCameraLink(TevCameraWindow& window) : window_(window) {}

TevCameraLink::~TevCameraLink() { Unlink(); }

bool TevCameraLink::Link(TevDrawing& drawing, int32_t handle) {
  Unlink();
  if (!CameraAt(&drawing, handle)) return false;
  // One window to a camera: the one linked before lets it go.
  std::vector<TevCameraLink*> before = LiveCameraLinks();
  // The loop walks a copy because Unlink erases from the live list, which would invalidate the
  // iteration.
  for (TevCameraLink* other : before)
    if (other->drawing_ == &drawing && other->handle_ == handle) other->Unlink();
  drawing_ = &drawing;
  handle_ = handle;
  drawing.AddListener(this);
  LiveCameraLinks().push_back(this);
  return true;
}

void TevCameraLink::Unlink() {
  if (!drawing_) return;
  drawing_->RemoveListener(this);
  drawing_ = nullptr;
  handle_ = 0;
  std::erase(LiveCameraLinks(), this);
}

TEV_LIGHT_SOURCE_ENTITY* TevCameraLink::Camera() const { return CameraAt(drawing_, handle_); }

void TevCameraLink::OnDrawingChanged(const TevDrawingChange& change) {
  if (!drawing_ || !Touches(change, handle_)) return;
  // If handle 7 is erased, the lookup gives null and the link ends; if 7 only changed, the link
  // stays.
  if (!Camera()) Unlink();
  window_.DropKeptScene();
}

void TevCameraLink::OnDrawingGone(TevDrawing& drawing) {
  if (&drawing != drawing_) return;
  // The drawing no longer hears anybody: nothing to remove from it.
  drawing_ = nullptr;
  handle_ = 0;
  std::erase(LiveCameraLinks(), this);
  window_.DropKeptScene();
}

TevCameraWindow* TevCameraWindowOf(const TevDrawing* drawing, int32_t handle) {
  if (!drawing) return nullptr;
  // Link removes any earlier holder of the same camera, so the first match is the only one.
  for (TevCameraLink* link : LiveCameraLinks())
    if (link->Drawing() == drawing && link->Handle() == handle) return &link->Window();
  return nullptr;
}
