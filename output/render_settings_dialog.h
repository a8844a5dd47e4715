#pragma once
// The render settings (template 10370), opened by the render commands
// before a render and by the camera-path render in settings-only mode: the
// camera to look from (those of the open stories), the picture's size,
// fog, sun, night, shadows, sky and ground, on three tabs. It edits the
// live 3D settings; OK and "Görüntüle" (25) take the chosen camera over
// into them and, unless settings-only, make the render window's title.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/color_button.h"
#include "controls/number_edit.h"
#include "controls/sky_preview_button.h"
#include "controls/tab_control.h"
#include "controls/texture_button.h"
#include "core/tev_dialog.h"
#include "output/render_cameras.h"

class TevProject;

constexpr int TEV_DLG_RENDER_SETTINGS = 10370;
enum : int {
  TEV_IDC_RS_SHOW = 25,  // "Görüntüle": render with these settings
  TEV_IDC_RS_WIDTH = 10000,
  TEV_IDC_RS_FOG_MIN = 10010,
  TEV_IDC_RS_FOG_MAX = 10020,
  TEV_IDC_RS_FOG = 10030,
  TEV_IDC_RS_ANTI_ALIAS = 10040,
  TEV_IDC_RS_FOG_COLOR = 10050,
  TEV_IDC_RS_NIGHT = 10060,
  TEV_IDC_RS_SUN_AZIMUTH = 10070,
  TEV_IDC_RS_SUN_ELEVATION = 10080,
  TEV_IDC_RS_APPROXIMATE_SHADOWS = 10090,
  TEV_IDC_RS_CAMERAS = 10100,
  TEV_IDC_RS_HEIGHT = 10110,
  TEV_IDC_RS_SHADOWS = 10120,
  TEV_IDC_RS_CAMERA_X = 10130,
  TEV_IDC_RS_CAMERA_Y = 10140,
  TEV_IDC_RS_CAMERA_Z = 10150,
  TEV_IDC_RS_GROUND_TEXTURE = 10160,
  TEV_IDC_RS_FAST_RENDER = 10170,
  TEV_IDC_RS_BRIGHTNESS = 10180,
  TEV_IDC_RS_SKY_PLAIN = 10190,
  TEV_IDC_RS_SKY_PICTURE = 10200,
  TEV_IDC_RS_SKY_CHOOSE = 10210,
  TEV_IDC_RS_SKY_PREVIEW = 10220,
  TEV_IDC_RS_SELECTED_ONLY = 10230,
  TEV_IDC_RS_GROUND_LEVEL = 10240,
  TEV_IDC_RS_OPENGL = 10250,
};

// Texts.
enum : int {
  TEV_STR_BMP_FILTER = 21520,       // "BMP Dosyaları (*.bmp)|*.bmp|"
  TEV_STR_LOAD_BMP_TITLE = 21680,   // "BMP Yükle"
  TEV_STR_PATH_TOO_LONG = 23297,    // a chosen path longer than its field
  TEV_STR_FEW_COLOURS = 21510,      // "Render ile iyi sonuç almak için \n En az 65535 rengi ..."
};

// Before a shaded render (ray cast or OpenGL): a screen of fewer than 16
// bits per pixel is told that it shows the picture poorly; the render
// goes on.
void TevWarnIfFewColours(int kind);

class CTevRenderSettingsDialog : public CTevDialog {
 public:
  // kind: the render kind (0 ray cast, 1 perspective lines, 2 OpenGL);
  // title: receives the render window's caption; tabPage: where the
  // selected tab is remembered between openings (may be null).
  CTevRenderSettingsDialog(TevWindowHandle parent, const TevProject* project, int kind, std::string* title,
                           bool settingsOnly, int32_t* tabPage = nullptr);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  // The camera taken over by OK or 25; none before.
  const TevRenderCameraChoice& ChosenCamera() const { return chosen_; }

 private:
  // Shows the selected camera's x, y and height in its story.
  void ShowCameraPlace();
  void EnableDependents();
  void ChooseSky();
  // Takes the settings over and ends with result.
  void TakeOver(int result);

  const TevProject* project_;
  int kind_;
  std::string* title_;
  bool settingsOnly_;
  int32_t* tabPage_;
  std::vector<TevRenderCameraChoice> cameras_;
  TevRenderCameraChoice chosen_;
  CTevTabControl tabs_;
  CTevTextureButton ground_;
  CTevColorButton fogColor_;
  CTevSkyPreviewButton sky_;
  std::array<CTevEdit, 6> edits_;
};
