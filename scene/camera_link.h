#pragma once
// The link of a 3D window to the camera it looks from, one to one. The
// window owns its link, which keeps the camera's drawing and handle and
// looks the camera up at each use: an undo or redo puts a copy of the
// camera in place under the same handle, which is the same camera to the
// window, and a camera erased or undone away is found by nobody. The link
// hears the drawing's changes; one that touches the camera tells the window
// to drop what it kept of the scene, and one that took the camera away
// also ends the link. The camera reaches its window only through
// TevCameraWindowOf, never through a pointer of its own, so a window that
// closed is found by no camera.
#include <cstdint>

#include "model/camera_pose.h"
#include "model/drawing_change.h"

class TEV_LIGHT_SOURCE_ENTITY;
class TevDrawing;

class TevCameraLink final : public TevDrawingListener {
 public:
  explicit TevCameraLink(TevCameraWindow& window);
  ~TevCameraLink();
  TevCameraLink(const TevCameraLink&) = delete;
  TevCameraLink& operator=(const TevCameraLink&) = delete;

  // Links the window to the camera of that handle in the drawing; a window
  // linked to that camera before loses its link. False, unlinked, when the
  // handle names no camera there.
  bool Link(TevDrawing& drawing, int32_t handle);
  void Unlink();
  bool Linked() const { return drawing_ != nullptr; }
  // The camera now; null when unlinked or when it is gone.
  TEV_LIGHT_SOURCE_ENTITY* Camera() const;
  TevDrawing* Drawing() const { return drawing_; }
  int32_t Handle() const { return handle_; }
  TevCameraWindow& Window() const { return window_; }

  void OnDrawingChanged(const TevDrawingChange& change) override;
  void OnDrawingGone(TevDrawing& drawing) override;

 private:
  TevCameraWindow& window_;
  TevDrawing* drawing_ = nullptr;
  int32_t handle_ = 0;
};

// The window linked to the camera of that handle in the drawing, or null.
TevCameraWindow* TevCameraWindowOf(const TevDrawing* drawing, int32_t handle);
