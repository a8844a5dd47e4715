#pragma once
// Recording a camera path ("DEFPATH"): a camera that is not in the plan
// follows the mouse, the keys raise, lower and turn it (faster while a key
// is held: two and three times after 5 and 10 repeats), a preview window
// shows what it sees, and each click records a key where it stands. Enter
// or "Tamam" ends a path of four keys or more, sampled through them, as
// one undo step; the cancel character drops it.
#include <memory>
#include <string>

#include "scene/camera_path_entity.h"
#include "scene/camera_view.h"
#include "scene/light_source_entity.h"
#include "view/base_mode.h"

enum : int {
  TEV_CMD_DEFINE_CAMERA_PATH = 1153,
  TEV_CMD_OK = 1100,
};

// Where the camera starts, and the steps of one key press.
constexpr double TEV_PATH_START_X = 10, TEV_PATH_START_Y = -5, TEV_PATH_START_HEIGHT = 1.8;
constexpr double TEV_PATH_HEIGHT_STEP = 0.2;  // metres
constexpr double TEV_PATH_ANGLE_STEP = 2;     // degrees
constexpr int TEV_PATH_MIN_KEYS = 4;

// The step factor of a key held down for that many repeats.
int TevPathKeyFactor(int repeats);

class TEV_DEFINE_CAMERA_PATH final : public TEV_BASE_MODE {
 public:
  TEV_DEFINE_CAMERA_PATH(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_DEFINE_CAMERA_PATH() override;

  void Begin() override;
  void Track() override;
  void NextPoint() override;
  void OnChar(int ch) override;
  void OnKeyDown(int virtualKey) override;
  void OnCommand(int command) override;
  void Cancel() override;
  void DrawFeedback() override;

  // The path being recorded and the camera steered, or null.
  const TEV_CAMERA_PATH_ENTITY* Path() const { return path_.get(); }
  const TEV_LIGHT_SOURCE_ENTITY* Camera() const { return camera_.get(); }
  const TevCameraView* Preview() const { return preview_.get(); }

 private:
  void Finish();
  void Drop();
  void ShowPreview();
  void ClosePreview();

  std::unique_ptr<TEV_CAMERA_PATH_ENTITY> path_;
  std::unique_ptr<TEV_LIGHT_SOURCE_ENTITY> camera_;
  std::unique_ptr<TevCameraView> preview_;
  GeoPoint2 last_{TEV_PATH_START_X, TEV_PATH_START_Y};
};

// Registers the mode class with the mode factory.
void TevRegisterCameraPathDefineMode();
