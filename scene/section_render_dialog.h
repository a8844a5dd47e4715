#pragma once
// A stored section seen from a camera of the plan (commands 1204 and 1205
// of the main frame): the dialog lists the project's sections and the
// cameras of its open stories; OK renders the chosen section, cut, from
// the chosen camera in a new 3D window, ray-cast (1204) or as perspective
// lines (1205).
#include <cstdint>
#include <vector>

#include "core/tev_dialog.h"
#include "output/render_cameras.h"

class CTevGraphWindow;
class TevProject;
struct TevSectionDefinition;

enum : int {
  TEV_DLG_SECTION_RENDER = 13120,
  TEV_IDC_SR_SECTIONS = 10000,
  TEV_IDC_SR_CAMERAS = 10010,
  TEV_CMD_SECTION_RENDER = 1204,
  TEV_CMD_SECTION_PERSPECTIVE = 1205,
};

class CTevSectionRenderDialog : public CTevDialog {
 public:
  // mode: 0 a ray-cast picture, 1 perspective lines.
  CTevSectionRenderDialog(TevWindowHandle parent, const TevProject& project, uint8_t mode);
  ~CTevSectionRenderDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  // Remembers the section and the camera chosen.
  void OnOK(TevDialogWindow& window) override;

  uint8_t Mode() const { return mode_; }
  const std::vector<TevRenderCameraChoice>& Cameras() const { return cameras_; }
  // After OK: the section and the camera chosen, or null when the project
  // has none of them.
  const TevSectionDefinition* ChosenSection() const;
  const TevRenderCameraChoice* ChosenCamera() const;

 private:
  const TevProject& project_;
  uint8_t mode_;
  std::vector<TevRenderCameraChoice> cameras_;  // at most 255
  int section_ = -1, camera_ = -1;
};

// The dialog, then the chosen section rendered from the chosen camera.
// The section takes the active story window's story when it takes only
// one (or, with a general drawing in front, the camera's story). False
// when nothing was rendered.
bool TevRunSectionRender(TevProject& project, CTevGraphWindow* active, uint8_t mode);
