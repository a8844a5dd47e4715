/*
 * Lets the user pair a stored section with a camera and renders the one from the other. The dialog
 * only records two list rows, which the Chosen methods turn into pointers into the project's
 * sections and the dialog's own camera list. TevRunSectionRender therefore keeps the dialog alive
 * until the render is over.
 */
#include "scene/section_render_dialog.h"

#include <string>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/project.h"
#include "model/project_windows.h"
#include "model/story.h"
#include "platform/dialog_window.h"
#include "platform/list_controls.h"
#include "platform/user_interface.h"
#include "scene/section_generator.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

CTevSectionRenderDialog::CTevSectionRenderDialog(TevWindowHandle parent, const TevProject& project, uint8_t mode)
    : CTevDialog(parent, TEV_DLG_SECTION_RENDER), project_(project), mode_(mode) {}

CTevSectionRenderDialog::~CTevSectionRenderDialog() = default;

void CTevSectionRenderDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  if (TevListBox* sections = window.ListBox(TEV_IDC_SR_SECTIONS)) {
    for (const TevSectionDefinition& d : project_.sections)
      sections->AddString(d.settings.View().Text(TevSectionSettings::Name, TevSectionSettings::NameSize));
    sections->SetCurSel(0);
  }
  // Kept as a member because a row number in the list box is later used as an index into this
  // vector.
  cameras_ = TevRenderCamerasOf(project_);
  if (TevListBox* cameras = window.ListBox(TEV_IDC_SR_CAMERAS)) {
    for (const TevRenderCameraChoice& c : cameras_)
      cameras->AddString(std::to_string(c.camera->CameraNumber()) + " - " + c.story->Name());
    cameras->SetCurSel(0);
  }
}

// A list box that is not there counts as -1, which the Chosen methods turn into null.
void CTevSectionRenderDialog::OnOK(TevDialogWindow& window) {
  TevListBox* sections = window.ListBox(TEV_IDC_SR_SECTIONS);
  TevListBox* cameras = window.ListBox(TEV_IDC_SR_CAMERAS);
  section_ = sections ? sections->GetCurSel() : -1;
  camera_ = cameras ? cameras->GetCurSel() : -1;
  window.EndDialog(TEV_IDOK);
}

// The pointer leads into the project's own vector, so it holds only while that list is not
// changed.
const TevSectionDefinition* CTevSectionRenderDialog::ChosenSection() const {
  if (section_ < 0 || section_ >= static_cast<int>(project_.sections.size())) return nullptr;
  return &project_.sections[static_cast<size_t>(section_)];
}

const TevRenderCameraChoice* CTevSectionRenderDialog::ChosenCamera() const {
  if (camera_ < 0 || camera_ >= static_cast<int>(cameras_.size())) return nullptr;
  return &cameras_[static_cast<size_t>(camera_)];
}

bool TevRunSectionRender(TevProject& project, CTevGraphWindow* active, uint8_t mode) {
  CTevSectionRenderDialog dialog(TevUI().MainWindow(), project, mode);
  if (dialog.RunModal() != TEV_IDOK) return false;
  const TevSectionDefinition* section = dialog.ChosenSection();
  const TevRenderCameraChoice* camera = dialog.ChosenCamera();
  if (!section || !camera) return false;
  CTevGraphWindow* source = active && active->Document().Story() ? active : nullptr;
  // Without a story window in front, the window of the camera's story is used; if that cannot be
  // had either, nothing is rendered.
  if (!source)
    if (auto* windows = dynamic_cast<TevStoryWindows*>(TevWindowsOfProject())) source = windows->WindowOf(*camera->story);
  if (!source) return false;
  // The run works on its own copy: nothing it does reaches the project's.
  TevSectionDefinition definition = *section;
  // The generator keeps a reference to the definition, so the local copy has to outlive this call.
  // The elevation is that of the camera's story, which may differ from the source window's.
  return TEV_SECTION_GENERATOR(definition, source, TEV_SECTION_OUTPUT_DRAWING)
      .Render(camera->camera->CameraPose(), camera->story->Elevation(), mode);
}
