/*
 * Runs the animation dialog for a selected camera path: the user sets frame count and speed,
 * previews the movement or renders it to a chosen file. Preview and OK both go through
 * ReadNumbers, which moves the entries into the 3D settings record, and the work then takes its
 * numbers from that record. The animation window is shared by both runs and outlives each of them;
 * how the dialog ends decides whether it is closed.
 */
#include "scene/render_path_dialog.h"

#include "core/messages.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "model/user_policy.h"
#include "output/render_settings_dialog.h"
#include "platform/file_dialog_folders.h"
#include "platform/user_interface.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/message_box_policy.h"
#include "view/window_document.h"
#include "view/window_commands.h"

namespace {

using F = TevSettings3D;

double StoryElevationOf(const TevDrawing& drawing) {
  TevStory* story = drawing.Story();
  // A drawing without a story counts as lying at elevation 0.
  return story ? story->Elevation() : 0;
}

void RunAnimation(CTevGraphWindow& window) {
  TEV_CAMERA_PATH_ENTITY* path = nullptr;
  for (TEV_ENTITY* entity : TevEntities(window.Drawing().Entities()))
    if (entity->Selected() && TevKindFact(*entity, &TevKindCode::animationPath, false)) {
      // The kind's flag and the class are both checked: if the cast fails the search goes on, and
      // the first selected path that passes is used.
      path = dynamic_cast<TEV_CAMERA_PATH_ENTITY*>(entity);
      if (path) break;
    }
  if (!path) {
    TevMessageBoxId(TEV_STR_NO_CAMERA_PATH, TEV_MB_OK | TEV_MB_ICONWARNING);
    return;
  }
  CTevRenderPathDialog dialog(TevUI().MainWindow(), *path, StoryElevationOf(window.Drawing()));
  dialog.RunModal();
}

}  // namespace

CTevRenderPathDialog::CTevRenderPathDialog(TevWindowHandle parent, const TEV_CAMERA_PATH_ENTITY& path,
                                           double storyElevation)
    : CTevDialog(parent, TEV_DLG_RENDER_PATH), path_(path), elevation_(storyElevation) {}

CTevRenderPathDialog::~CTevRenderPathDialog() = default;

void CTevRenderPathDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  edits_[0].SubclassWithCharSet(window, TEV_IDC_PATH_FRAMES, TEV_CHARS_WHOLE);
  edits_[1].SubclassWithCharSet(window, TEV_IDC_PATH_FPS, TEV_CHARS_WHOLE);
  TevByteView s = TevGS().View3D();
  window.SetItemText(TEV_IDC_PATH_FRAMES, std::to_string(s.Int(F::PathFrames)));
  window.SetItemText(TEV_IDC_PATH_FPS, std::to_string(s.Int(F::PathFramesPerSecond)));
}

// Both numbers must be accepted before either is stored, so a bad speed does not leave a new frame
// count behind. Once stored they stay in the settings, even if the dialog is cancelled after a
// preview.
bool CTevRenderPathDialog::ReadNumbers() {
  BeginReading();
  int32_t frames = 0, fps = 0;
  if (!GetItemInt(TEV_IDC_PATH_FRAMES, &frames, TevCountRange())) return false;
  // The preview waits 1000 / fps ms a frame.
  if (!GetItemInt(TEV_IDC_PATH_FPS, &fps, TevCountRange())) return false;
  TevByteView s = TevGS().View3D();
  s.SetInt(F::PathFrames, frames);
  s.SetInt(F::PathFramesPerSecond, fps);
  return true;
}

void CTevRenderPathDialog::OnPreviewAnimation() {
  if (!ReadNumbers()) return;
  // Read back from the record, which ReadNumbers has just brought up to date.
  TevByteView s = TevGS().View3D();
  previewFrames_ = TevPreviewAnimation(path_, elevation_, s.Int(F::PathFrames), s.Int(F::PathFramesPerSecond),
                                       animationWindow_, ticks_);
}

void CTevRenderPathDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  switch (id) {
    case TEV_IDC_PATH_PREVIEW: OnPreviewAnimation(); return;
    case TEV_IDC_PATH_SETTINGS: {
      std::string title;
      CTevRenderSettingsDialog settings(window.Handle(), nullptr, TEV_RENDER_RAY_CAST, &title, true);
      settings.RunModal();
      return;
    }
    default: CTevDialog::OnCommand(window, id, notification); return;
  }
}

void CTevRenderPathDialog::OnOK(TevDialogWindow& window) {
  // Has to come before the window is minimized and disabled, so that after a refused number the
  // user can still correct it.
  if (!ReadNumbers()) return;
  // Out of the way and out of reach while the frames are rendered.
  window.MinimizeWindow(true);
  window.EnableWindow(false);
  TevFileDialogSpec spec;
  spec.save = true;
  TevLoadStringId(spec.title, TEV_STR_ANIMATION_SAVE_TITLE);
  TevLoadStringId(spec.filter, TEV_STR_BMP_FILTER);
  spec.defaultExtension = "BMP";
  std::string chosen;
  // A cancelled choice skips the rendering but still reaches the lines that enable and restore the
  // window, and the dialog then ends as with OK.
  if (TevChooseFile(spec, &chosen) && !chosen.empty()) {
    TevUI().ProcessTaskEvents();  // the screen painted before the long run
    render_ = TevRenderAnimation(path_, elevation_, TevGS().View3D().Int(F::PathFrames), chosen, animationWindow_);
    // An empty name means no file failed; otherwise the name and the error are reported while the
    // dialog is still disabled.
    if (!render_.failedFile.empty())
      TevTellFileFailure(TevMessageBoxes(), TEV_STR_FILE_NOT_WRITTEN, render_.failedFile, TevNoticeKind::kError,
                         render_.error);
  }
  window.EnableWindow(true);
  window.MinimizeWindow(false);
  // The last frame's window stays open.
  animationWindow_.reset();
  window.EndDialog(TEV_IDOK);
}

void CTevRenderPathDialog::OnCancel(TevDialogWindow& window) {
  // Closed explicitly, because letting go of the pointer alone leaves the window open, as OnOK
  // wants. The pointer is empty if no preview has made a window.
  if (animationWindow_) animationWindow_->Close();
  animationWindow_.reset();
  window.EndDialog(TEV_IDCANCEL);
}

void TevRegisterAnimationCommand() {
  // The second function ties the command to windows whose document is a story.
  TevRegisterWindowCommand(TEV_CMD_ANIMATION_RUN, RunAnimation,
                           [](const CTevGraphWindow& window) { return window.Document().IsStory(); });
}
