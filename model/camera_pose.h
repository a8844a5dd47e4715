#pragma once
// What the editing tools change of a camera without knowing its kind: its
// place, height and three angles, and the 3D window that renders through
// it. The light-source kind derives TevCameraEntity besides TEV_ENTITY.

#include <cstdint>

// Angles in degrees; the direction is the camera's plan angle.
struct TevCameraPose {
  double x = 0, y = 0, height = 0;
  double tilt = 0;       // "Yatma açısı"
  double direction = 0;  // "Doğrultu"
  double upward = 0;     // "Yukarı bakış açısı"
};

// The 3D window that shows a camera's view.
class TevCameraWindow {
 public:
  virtual ~TevCameraWindow() = default;
  // Renders the view again; a tool dragging the camera passes 0.
  virtual void Regenerate(int flag) = 0;
  // A change touched the camera (or took it away): what the window kept
  // of the scene is no longer the camera's.
  virtual void DropKeptScene() {}
};

class TevCameraEntity {
 public:
  virtual ~TevCameraEntity() = default;
  // Light sources of the camera kind only.
  virtual bool IsCamera() const = 0;
  virtual TevCameraPose CameraPose() const = 0;
  // The number the plan shows beside it.
  virtual int32_t CameraNumber() const = 0;
  // Sets every value; the direction through TEV_ENTITY::SetPlanAngle.
  virtual void SetCameraPose(const TevCameraPose& pose) = 0;
  // The window rendering through the camera, or null.
  virtual TevCameraWindow* CameraWindow() const = 0;
};
