#pragma once
// A 3D window that looks from a pose no camera of the plan holds: the
// preview of a camera path being recorded, the frames of a walk-through
// and a section seen from a camera.
// The frame of the program opens it (it lives above the scene); until it
// installs its opener none opens and the recording runs without a preview.
// The window belongs to the frame: the user may close it at any time,
// after which the handle answers Open() false and does nothing.
#include <functional>
#include <memory>
#include <string>

#include "model/camera_pose.h"

class TEV_RENDER_ENGINE;
class TevSurfaceHandler;

class TevCameraView {
 public:
  virtual ~TevCameraView() = default;
  // Renders what the source puts into each new engine's scene in place
  // of the project's stories (a section's cut model). Views that only
  // ever show the project ignore it.
  virtual void UseScene(std::function<void(TEV_RENDER_ENGINE& engine)> source) { (void)source; }
  // Looks from the pose, its height above a story at that elevation. A
  // perspective line window renders again, keeping the scene it collected
  // for the next pose when keepScene; a ray-cast window waits for RayCast.
  virtual void LookFrom(const TevCameraPose& pose, double storyElevation, bool keepScene = false) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Ray-casts the picture from the pose (Escape asks whether to stop:
  // *stopped). False when nothing was rendered.
  virtual bool RayCast(bool* stopped) = 0;
  // Writes the picture as a BMP file; false, the reason in *error, when
  // it was not written.
  virtual bool WriteBmp(const std::string& path, std::string* error) = 0;
  virtual bool Open() const = 0;
  // Closes the window without asking to save its picture, whatever its
  // use.
  virtual void Close() = 0;
  // Hands the keys pressed and the characters typed while the window has
  // the focus on to that handler (a recording's preview steers the camera
  // like its drawing window); null keeps them in the window.
  virtual void ForwardKeys(TevSurfaceHandler* to) = 0;
};

// What a window is opened for. A recording's preview and an animation's
// windows close without a word; a render's picture, until it is saved,
// asks on closing whether to save it.
enum class TevCameraViewUse { Preview, Animation, Render };

// Opens a window of the render kind (0 ray cast at the settings' image
// size, 1 perspective lines) for the use, titled so; null when none opens.
using TevCameraViewOpener =
    std::function<std::unique_ptr<TevCameraView>(int kind, TevCameraViewUse use, const std::string& title)>;
void TevSetCameraViewOpener(TevCameraViewOpener opener);
std::unique_ptr<TevCameraView> TevOpenCameraView(int kind, TevCameraViewUse use, const std::string& title);
