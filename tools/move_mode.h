#pragma once
// Command 1029: moves the selected entities by the displacement between a
// base point and a target point. The entities follow the cursor while the
// target is sought and are committed as one undo step; a right click puts
// them back exactly. With one camera selected the keys also turn and raise
// it, and its 3D window renders again at every step.
#include <memory>
#include <string>
#include <vector>

#include "model/camera_pose.h"
#include "tools/tool_prompts.h"
#include "view/base_mode.h"

class TevEditTransaction;

enum : int {
  TEV_CMD_MOVE = 1029,
  TEV_MOVE_CURSOR = 24240,
  TEV_STR_PICK_TO_MOVE = 22590,      // "Taşınacak objeleri seçin."
};

// The camera keys during a drag: height by this, angles by two degrees.
constexpr double TEV_CAMERA_HEIGHT_STEP = 0.2;
constexpr double TEV_CAMERA_ANGLE_STEP = 2.0;

class TEV_MOVE_MODE : public TEV_BASE_MODE {
 public:
  TEV_MOVE_MODE(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_MOVE_MODE() override;

  void Begin() override;
  // The base point: the selection is taken off the screen and dragged.
  void FirstPoint() override;
  void Track() override;
  // The target: committed unless a moved axis would land on another.
  void NextPoint() override;
  void OnKeyDown(int virtualKey) override;
  void Cancel() override;
  void DrawFeedback() override;
  void RedrawFeedback() override;
  void OnSelectionDone() override;

  const std::vector<TEV_ENTITY*>& Moving() const { return moving_; }
  bool CameraCase() const { return camera_ != nullptr; }

 private:
  // Splits, reattaches and rebuilds what moved, then records the step.
  void Commit();
  // The nodes a moved axis defines move with it: the entities that stay
  // behind when a node moves are left on a node of their own there.
  void SplitNodesOfMovedAxes();
  void ChangeCamera(int virtualKey);
  void RenderCameraWindow();

  GeoPoint2 base_{0, 0}, target_{0, 0}, lastTracked_{0, 0};
  bool feedbackDrawn_ = false;
  std::vector<TEV_ENTITY*> moving_;
  std::unique_ptr<TevEditTransaction> edit_;
  TevCameraEntity* camera_ = nullptr;
  TevCameraWindow* cameraWindow_ = nullptr;
};

// Makes command 1029 start the mode.
void TevRegisterMoveMode();
