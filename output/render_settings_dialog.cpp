/*
 * Runs the dialog that fills its controls from the program-wide 3D settings, lets the user change
 * them and writes them back. OnInitDialog copies settings to controls through two tables, and
 * TakeOver walks the same tables the other way, so both directions stay matched. Both the OK
 * button and the show button end in TakeOver, which reads all number boxes before it stores one.
 * The camera list and cameras_ share one index: row n of the list stands for cameras_[n]. A
 * separate function at the end warns about screens with few colours.
 */
#include "output/render_settings_dialog.h"

#include <cstdio>
#include <iterator>
#include <utility>

#include "controls/control_runs.h"
#include "core/messages.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "output/opengl_settings_dialog.h"
#include "output/render_scene.h"
#include "platform/list_controls.h"
#include "platform/file_dialog_folders.h"
#include "platform/user_interface.h"

namespace {

using F = TevSettings3D;

// Ties a check box to the offset of its flag in the 3D settings. Loading and storing both loop
// over kFlags, so one new row there covers both.
struct FlagField {
  int id;
  size_t offset;
};
constexpr FlagField kFlags[] = {
    {TEV_IDC_RS_SHADOWS, F::Shadows},           {TEV_IDC_RS_SKY_PICTURE, F::SkyFromPicture},
    {TEV_IDC_RS_APPROXIMATE_SHADOWS, F::ApproximateShadows},
    {TEV_IDC_RS_ANTI_ALIAS, F::AntiAliasing},   {TEV_IDC_RS_NIGHT, F::Night},
    {TEV_IDC_RS_FAST_RENDER, F::FastRender},    {TEV_IDC_RS_SELECTED_ONLY, F::SelectedOnly},
    {TEV_IDC_RS_FOG, F::Fog},
};

// The number boxes and what each takes: the fog begins at the eye or
// beyond it and ends beyond it; angles, brightness and level any number.
struct NumberField {
  int id;
  size_t offset;
  TevNumberRange range;
};
// TakeOver keeps what it reads in an array indexed like this table, so entry i there belongs to
// row i here.
constexpr NumberField kDoubles[] = {
    {TEV_IDC_RS_SUN_AZIMUTH, F::SunAzimuth, {}},
    {TEV_IDC_RS_SUN_ELEVATION, F::SunElevation, {}},
    {TEV_IDC_RS_FOG_MIN, F::FogMinDistance, TevSizeOrZeroRange()},
    {TEV_IDC_RS_FOG_MAX, F::FogMaxDistance, TevSizeRange()},
    {TEV_IDC_RS_BRIGHTNESS, F::Brightness, {}},
    {TEV_IDC_RS_GROUND_LEVEL, F::GroundLevel, {}},
};

// What the perspective lines do not use.
constexpr int kNotForLines[] = {
    TEV_IDC_RS_SHADOWS,     TEV_IDC_RS_FOG,           TEV_IDC_RS_ANTI_ALIAS,        TEV_IDC_RS_NIGHT,
    TEV_IDC_RS_FAST_RENDER, TEV_IDC_RS_APPROXIMATE_SHADOWS, TEV_IDC_RS_FOG_MIN,     TEV_IDC_RS_FOG_MAX,
    TEV_IDC_RS_SUN_AZIMUTH, TEV_IDC_RS_SUN_ELEVATION, TEV_IDC_RS_FOG_COLOR,         TEV_IDC_RS_SKY_PICTURE,
    TEV_IDC_RS_SKY_PLAIN,   TEV_IDC_RS_SKY_CHOOSE,    TEV_IDC_RS_SKY_PREVIEW,
};

// Only the checked state counts; an indeterminate box reads as false.
bool Checked(const TevDialogWindow& window, int id) { return window.CheckState(id) == TEV_BST_CHECKED; }

}  // namespace

// The pointers are kept, not what they point to, so project, title and tabPage must outlive the
// dialog. A null project gives an empty camera list, and a null title is skipped when the settings
// are taken over.
CTevRenderSettingsDialog::CTevRenderSettingsDialog(TevWindowHandle parent, const TevProject* project, int kind,
                                                   std::string* title, bool settingsOnly, int32_t* tabPage)
    : CTevDialog(parent, TEV_DLG_RENDER_SETTINGS),
      project_(project),
      kind_(kind),
      title_(title),
      settingsOnly_(settingsOnly),
      tabPage_(tabPage) {}

void CTevRenderSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // A view on the live settings, not a copy: what is set through it changes the program's record
  // at once.
  TevByteView s = TevGS().View3D();
  // These sets limit what can be typed in a box; the ranges in kDoubles are applied only when
  // TakeOver reads it.
  edits_[0].SubclassWithCharSet(window, TEV_IDC_RS_WIDTH, TEV_CHARS_WHOLE);
  edits_[1].SubclassWithCharSet(window, TEV_IDC_RS_HEIGHT, TEV_CHARS_WHOLE);
  edits_[2].SubclassWithCharSet(window, TEV_IDC_RS_FOG_MIN, TEV_CHARS_UNSIGNED);
  edits_[3].SubclassWithCharSet(window, TEV_IDC_RS_FOG_MAX, TEV_CHARS_UNSIGNED);
  edits_[4].SubclassWithCharSet(window, TEV_IDC_RS_SUN_AZIMUTH, TEV_CHARS_SIGNED);
  edits_[5].SubclassWithCharSet(window, TEV_IDC_RS_SUN_ELEVATION, TEV_CHARS_SIGNED);
  fogColor_.AttachToDlgItem(window, TEV_IDC_RS_FOG_COLOR);
  ground_.Attach(window, TEV_IDC_RS_GROUND_TEXTURE);
  ground_.SetTexture(s.Text(F::GroundTexture, F::GroundTextureSize));
  sky_.Attach(window, TEV_IDC_RS_SKY_PREVIEW);
  sky_.SetPicture(s.Text(F::SkyPicture, F::SkyPictureSize));
  tabs_.Attach(window, TEV_IDC_TAB_STRIP, tabPage_);

  if (settingsOnly_) window.EnableItem(TEV_IDC_RS_SHOW, false);
  for (const NumberField& field : kDoubles) SetItemDouble(field.id, s.Double(field.offset));
  window.SetItemText(TEV_IDC_RS_WIDTH, std::to_string(s.Int(F::ImageWidth)));
  window.SetItemText(TEV_IDC_RS_HEIGHT, std::to_string(s.Int(F::ImageHeight)));
  for (const FlagField& field : kFlags) window.SetCheck(field.id, s.Flag(field.offset) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  // The plain-sky button has no flag of its own. It shows the reverse of SkyFromPicture, and only
  // the picture button is stored.
  window.SetCheck(TEV_IDC_RS_SKY_PLAIN, s.Flag(F::SkyFromPicture) ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
  fogColor_.SetColor(s.Int(F::FogColor));
  // Must follow the loop over kFlags, because it reads the fog and shadow boxes just set.
  EnableDependents();

  if (project_) cameras_ = TevRenderCamerasOf(*project_);
  TevListBox* list = window.ListBox(TEV_IDC_RS_CAMERAS);
  if (list) {
    for (const TevRenderCameraChoice& camera : cameras_) {
      // snprintf cuts a line at 299 characters, so a long story name cannot overrun the buffer.
      char line[300];
      std::snprintf(line, sizeof line, "%d - %s", camera.camera->CameraNumber(), camera.story->Name().c_str());
      list->AddString(line);
    }
  }
  // A render needs a camera to look from, so the dialog ends as cancelled. In settings-only mode
  // an empty list is accepted.
  if (cameras_.empty() && !settingsOnly_) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_NEEDS_CAMERA, TEV_MB_OK | TEV_MB_ICONWARNING);
    window.EndDialog(TEV_IDCANCEL);
    return;
  }
  // The stored index may come from a longer list. With 5 stored and three cameras here the
  // selection fails, and row 0 is selected and stored instead.
  if (list && list->SetCurSel(s.Int(F::CameraIndex)) == TEV_LB_ERR) {
    s.SetInt(F::CameraIndex, 0);
    list->SetCurSel(0);
  }
  ShowCameraPlace();
  if (kind_ == TEV_RENDER_PERSPECTIVE_LINES)
    for (int id : kNotForLines) window.EnableItem(id, false);
}

void CTevRenderSettingsDialog::ShowCameraPlace() {
  TevDialogWindow* window = Window();
  TevListBox* list = window ? window->ListBox(TEV_IDC_RS_CAMERAS) : nullptr;
  if (!list) return;
  int index = list->GetCurSel();
  // With no row selected the index is negative, and the three place boxes keep their text.
  if (index < 0 || index >= static_cast<int>(cameras_.size())) return;
  TevCameraPose pose = cameras_[static_cast<size_t>(index)].camera->CameraPose();
  for (auto [id, value] : {std::pair{TEV_IDC_RS_CAMERA_X, pose.x}, {TEV_IDC_RS_CAMERA_Y, pose.y},
                           {TEV_IDC_RS_CAMERA_Z, pose.height}}) {
    char text[64];
    // Three decimals, so 2.5 shows as 2.500.
    std::snprintf(text, sizeof text, "%3.3f", value);
    window->SetItemText(id, text);
  }
}

void CTevRenderSettingsDialog::EnableDependents() {
  TevDialogWindow* window = Window();
  // For perspective lines OnInitDialog disables these boxes for good, so they must not be enabled
  // again here.
  if (!window || kind_ == TEV_RENDER_PERSPECTIVE_LINES) return;
  bool fog = Checked(*window, TEV_IDC_RS_FOG);
  window->EnableItem(TEV_IDC_RS_FOG_MIN, fog);
  window->EnableItem(TEV_IDC_RS_FOG_MAX, fog);
  window->EnableItem(TEV_IDC_RS_APPROXIMATE_SHADOWS, Checked(*window, TEV_IDC_RS_SHADOWS));
}

void CTevRenderSettingsDialog::ChooseSky() {
  TevFileDialogSpec spec;
  TevLoadStringId(spec.title, TEV_STR_LOAD_BMP_TITLE);
  TevLoadStringId(spec.filter, TEV_STR_BMP_FILTER);
  spec.defaultExtension = "BMP";
  std::string path;
  TevByteView s = TevGS().View3D();
  if (TevChooseFile(spec, &path)) {
    // A path cut to its field would name another file: refused whole.
    if (path.size() >= TEV_SKY_PATH_BYTES) {
      std::string text;
      TevFormatStringId(text, TEV_STR_PATH_TOO_LONG, path.c_str());
      TevMessageBoxText(text, TEV_MB_OK | TEV_MB_ICONERROR);
    } else {
      s.SetText(F::SkyPicture, F::SkyPictureSize, path);
    }
  }
  // Runs after a cancelled or refused choice too, so the preview shows the stored path in each
  // case.
  sky_.SetPicture(s.Text(F::SkyPicture, F::SkyPictureSize));
}

void CTevRenderSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  // Cases that break go on to the base class below; those that return are finished here.
  if (notification == TEV_BN_CLICKED) {
    switch (id) {
      case TEV_IDC_RS_FOG:
      case TEV_IDC_RS_SHADOWS: EnableDependents(); break;
      case TEV_IDC_RS_SKY_PLAIN:
      case TEV_IDC_RS_SKY_PICTURE:
        // Clears the other button of the pair, so choosing plain sky unchecks picture sky and the
        // reverse.
        window.SetCheck(id == TEV_IDC_RS_SKY_PLAIN ? TEV_IDC_RS_SKY_PICTURE : TEV_IDC_RS_SKY_PLAIN,
                        TEV_BST_UNCHECKED);
        break;
      case TEV_IDC_RS_SKY_CHOOSE: ChooseSky(); return;
      case TEV_IDC_RS_OPENGL: {
        CTevOpenglSettingsDialog opengl(window.Handle());
        TevRunOverDialog(window, opengl);
        return;
      }
      case TEV_IDC_RS_SHOW:
        // The button is disabled in settings-only mode, and a command that still arrives for it is
        // ignored.
        if (window.IsItemEnabled(TEV_IDC_RS_SHOW)) TakeOver(TEV_IDC_RS_SHOW);
        return;
      default: break;
    }
  }
  if (id == TEV_IDC_RS_CAMERAS && notification == TEV_LBN_SELCHANGE) ShowCameraPlace();
  CTevDialog::OnCommand(window, id, notification);
}

void CTevRenderSettingsDialog::OnOK(TevDialogWindow&) { TakeOver(TEV_IDOK); }

// Works in two passes: read and check the number boxes, then store everything and close with
// result.
void CTevRenderSettingsDialog::TakeOver(int result) {
  TevDialogWindow* window = Window();
  if (!window) return;
  TevByteView s = TevGS().View3D();
  TevListBox* list = window->ListBox(TEV_IDC_RS_CAMERAS);
  int index = list ? list->GetCurSel() : -1;
  bool listed = index >= 0 && index < static_cast<int>(cameras_.size());
  // Without a camera chosen a render takes nothing over.
  if (!listed && !settingsOnly_) {
    window->EndDialog(result);
    return;
  }
  // The boxes first: a refused one leaves the settings as they were.
  BeginReading();
  std::array<double, std::size(kDoubles)> doubles{};
  for (size_t i = 0; i < doubles.size(); ++i) {
    // Each value starts as the stored one before its box is read.
    doubles[i] = s.Double(kDoubles[i].offset);
    GetItemDouble(kDoubles[i].id, &doubles[i], false, kDoubles[i].range);
  }
  int32_t width = s.Int(F::ImageWidth), height = s.Int(F::ImageHeight);
  GetItemInt(TEV_IDC_RS_WIDTH, &width);
  GetItemInt(TEV_IDC_RS_HEIGHT, &height);
  // Returns without EndDialog, so the dialog stays open for the user to correct the entry.
  if (Refused()) return;

  // In settings-only mode a selected row is ignored: camera index, title and chosen_ stay as they
  // are.
  if (listed && !settingsOnly_) {
    const TevRenderCameraChoice& choice = cameras_[static_cast<size_t>(index)];
    s.SetInt(F::CameraIndex, index);
    if (title_) *title_ = TevRenderTitle(kind_, choice);
    chosen_ = choice;
    TevTakeRenderCamera(s, choice.camera->CameraPose(), choice.story->Elevation());
  }
  for (size_t i = 0; i < doubles.size(); ++i) s.SetDouble(kDoubles[i].offset, doubles[i]);
  s.SetInt(F::ImageWidth, width);
  s.SetInt(F::ImageHeight, height);
  for (const FlagField& field : kFlags) s.SetFlag(field.offset, Checked(*window, field.id));
  int32_t fog = 0;
  fogColor_.GetColor(&fog);
  s.SetInt(F::FogColor, fog);
  s.SetText(F::GroundTexture, F::GroundTextureSize, ground_.GetTexture());
  window->EndDialog(result);
}

void TevWarnIfFewColours(int kind) {
  // Exactly 16 bits per pixel gives no warning, 8 does. Perspective lines are never warned about.
  if (kind != TEV_RENDER_PERSPECTIVE_LINES && TevUI().DisplayBitsPerPixel() < 16)
    TevMessageBoxId(TEV_STR_FEW_COLOURS, TEV_MB_OK | TEV_MB_ICONWARNING);
}
