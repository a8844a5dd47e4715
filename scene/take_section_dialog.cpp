#include "scene/take_section_dialog.h"

#include "model/general_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/dialog_window.h"
#include "platform/list_controls.h"
#include "platform/user_interface.h"
#include "scene/section_generator.h"
#include "view/graph_window.h"
#include "view/window_commands.h"

CTevTakeSectionDialog::CTevTakeSectionDialog(TevWindowHandle parent, TevProject& project)
    : CTevDialog(parent, TEV_DLG_TAKE_SECTION), project_(project) {}

CTevTakeSectionDialog::~CTevTakeSectionDialog() = default;

void CTevTakeSectionDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  copies_ = project_.sections;
  TevListBox* list = window.ListBox(TEV_IDC_TS_LIST);
  if (!list) return;
  for (const TevSectionDefinition& d : copies_)
    list->AddString(d.settings.View().Text(TevSectionSettings::Name, TevSectionSettings::NameSize));
  list->SetCurSel(0);
}

void CTevTakeSectionDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_TS_DELETE) {
    Delete(window);
    return;
  }
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_TS_VIEW) {
    view_ = true;
    OnOK(window);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevTakeSectionDialog::Delete(TevDialogWindow& window) {
  TevListBox* list = window.ListBox(TEV_IDC_TS_LIST);
  if (!list || copies_.empty()) return;
  int index = list->GetCurSel();
  if (index < 0 || index >= static_cast<int>(copies_.size())) return;
  copies_.erase(copies_.begin() + index);
  list->DeleteString(index);
  list->SetCurSel(0);
}

void CTevTakeSectionDialog::OnOK(TevDialogWindow& window) {
  TevListBox* list = window.ListBox(TEV_IDC_TS_LIST);
  int index = list ? list->GetCurSel() : -1;
  project_.SetSections(copies_);
  if (index >= 0 && index < static_cast<int>(project_.sections.size())) chosen_ = project_.sections[index];
  window.EndDialog(TEV_IDOK);
}

void TevTakeSection(CTevGraphWindow& window) {
  TevStory* story = window.Document().Story();
  TevProject* project = story ? story->Project() : nullptr;
  if (!project) return;
  CTevTakeSectionDialog dialog(TevUI().MainWindow(), *project);
  if (dialog.RunModal() != TEV_IDOK || !dialog.ViewAsked() || !dialog.Chosen()) return;
  TEV_SECTION_GENERATOR(*dialog.Chosen(), &window, TEV_SECTION_OUTPUT_DRAWING).Generate();
}

void TevRegisterSectionCommands() {
  TevRegisterWindowCommand(
      TEV_CMD_TAKE_SECTION, [](CTevGraphWindow& window) { TevTakeSection(window); },
      [](const CTevGraphWindow& window) { return window.Document().IsStory(); });
}
