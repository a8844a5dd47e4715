#pragma once
// The walk-through along a selected camera path (1154, "A&nimasyon"):
// the dialog of template 10280 with the frame count and the preview's
// frames per second (kept in the 3D settings), the preview, the render
// settings, and OK, which asks for a BMP file name and renders every frame
// beside it as numbered files. A count or a rate below 1 is refused in its
// box. A frame that cannot be written ends the run and is named.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/number_edit.h"
#include "core/tev_dialog.h"
#include "output/render_settings_dialog.h"
#include "scene/camera_path_animation_run.h"

class CTevGraphWindow;

constexpr int TEV_DLG_RENDER_PATH = 10280;

enum : int {
  TEV_IDC_PATH_FRAMES = 101,
  TEV_IDC_PATH_PREVIEW = 102,
  TEV_IDC_PATH_FPS = 103,
  TEV_IDC_PATH_SETTINGS = 104,
  TEV_CMD_ANIMATION_RUN = 1154,
  TEV_STR_ANIMATION_SAVE_TITLE = 21730,  // "Animasyon Kaydet"
  TEV_STR_NO_CAMERA_PATH = 21710,        // "Animasyon İçin En Az Bir Kamera Yolu Seçmelisiniz."
};

class CTevRenderPathDialog : public CTevDialog {
 public:
  CTevRenderPathDialog(TevWindowHandle parent, const TEV_CAMERA_PATH_ENTITY& path, double storyElevation);
  ~CTevRenderPathDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;
  void OnCancel(TevDialogWindow& window) override;

  // The preview's clock (tests count their own milliseconds).
  void SetTicks(TevTickCount ticks) { ticks_ = std::move(ticks); }
  const TevAnimationRender& LastRender() const { return render_; }
  int32_t LastPreviewFrames() const { return previewFrames_; }

 private:
  // The two boxes into the settings; false (refused in its box) for a
  // value below 1.
  bool ReadNumbers();
  void OnPreviewAnimation();

  const TEV_CAMERA_PATH_ENTITY& path_;
  double elevation_;
  std::unique_ptr<TevCameraView> animationWindow_;
  std::array<CTevEdit, 2> edits_;
  TevTickCount ticks_ = TevSteadyTicks;
  TevAnimationRender render_;
  int32_t previewFrames_ = 0;
};

// Registers 1154 with the drawing windows: the first selected camera path
// of the window's drawing, or the message that one must be selected.
void TevRegisterAnimationCommand();
