/*
 * Manages a project's stored sections in a dialog and draws the chosen one on request. Changes and
 * deletions act on a copy of the list, which OnOK hands to the project, so leaving by Cancel
 * alters nothing there. TevTakeSection then records the difference as one history step and, if
 * View was pressed, generates the drawing. The commands that start these actions are registered at
 * the end.
 */
#include "scene/take_section_dialog.h"

#include <cstring>
#include <memory>
#include <utility>

#include "model/drawing.h"
#include "model/edit_step.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/dialog_window.h"
#include "platform/list_controls.h"
#include "platform/user_interface.h"
#include "scene/section_dialog.h"
#include "scene/section_generator.h"
#include "scene/section_mode.h"
#include "view/graph_window.h"
#include "view/mode_stack.h"
#include "view/window_commands.h"

CTevTakeSectionDialog::CTevTakeSectionDialog(TevWindowHandle parent, TevProject& project)
    : CTevDialog(parent, TEV_DLG_TAKE_SECTION), project_(project) {}

CTevTakeSectionDialog::~CTevTakeSectionDialog() = default;

void CTevTakeSectionDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // List rows and copies_ share one order, so a row number serves as the index into both.
  copies_ = project_.sections;
  TevListBox* list = window.ListBox(TEV_IDC_TS_LIST);
  if (!list) return;
  for (const TevSectionDefinition& d : copies_)
    list->AddString(d.settings.View().Text(TevSectionSettings::Name, TevSectionSettings::NameSize));
  list->SetCurSel(0);
}

void CTevTakeSectionDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_TS_CHANGE) {
    Change(window);
    return;
  }
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_TS_DELETE) {
    Delete(window);
    return;
  }
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_TS_VIEW) {
    // View is OK with a flag: the edits are stored too, and TevTakeSection reads the flag once the
    // dialog has closed.
    view_ = true;
    OnOK(window);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

// The section dialog works on the program's current settings, so these are saved, replaced by the
// chosen section's, and put back at the end whether the dialog was confirmed or not. Only settings
// are exchanged; the section's points stay as they are. On OK the row is deleted and inserted
// again at the same index to show a changed name.
void CTevTakeSectionDialog::Change(TevDialogWindow& window) {
  TevListBox* list = window.ListBox(TEV_IDC_TS_LIST);
  if (!list || copies_.empty()) return;
  int index = list->GetCurSel();
  if (index < 0 || index >= static_cast<int>(copies_.size())) return;
  TevByteView current = TevGS().Section();
  TevSectionSettings saved;
  std::memcpy(saved.Data(), current.Data(), TevSectionSettings::kSize);
  TevSectionSettings& chosen = copies_[static_cast<size_t>(index)].settings;
  std::memcpy(current.Data(), chosen.Data(), TevSectionSettings::kSize);
  if (TevRunSectionDialog(window.Handle())) {
    std::memcpy(chosen.Data(), current.Data(), TevSectionSettings::kSize);
    list->DeleteString(index);
    list->InsertString(index, chosen.View().Text(TevSectionSettings::Name, TevSectionSettings::NameSize));
    list->SetCurSel(index);
  }
  std::memcpy(current.Data(), saved.Data(), TevSectionSettings::kSize);
}

void CTevTakeSectionDialog::Delete(TevDialogWindow& window) {
  TevListBox* list = window.ListBox(TEV_IDC_TS_LIST);
  if (!list || copies_.empty()) return;
  int index = list->GetCurSel();
  if (index < 0 || index >= static_cast<int>(copies_.size())) return;
  // Both lists lose the same index and stay in step: with rows 0, 1 and 2, deleting 1 turns 2 into
  // 1 in each.
  copies_.erase(copies_.begin() + index);
  list->DeleteString(index);
  list->SetCurSel(0);
}

void CTevTakeSectionDialog::OnOK(TevDialogWindow& window) {
  TevListBox* list = window.ListBox(TEV_IDC_TS_LIST);
  int index = list ? list->GetCurSel() : -1;
  // The project takes the list before chosen_ is read from it, so the section to view includes the
  // edits just made. With no row selected or an empty list, chosen_ is left unset.
  project_.SetSections(copies_);
  if (index >= 0 && index < static_cast<int>(project_.sections.size())) chosen_ = project_.sections[index];
  window.EndDialog(TEV_IDOK);
}

void TevTakeSection(CTevGraphWindow& window) {
  TevStory* story = window.Document().Story();
  TevProject* project = story ? story->Project() : nullptr;
  if (!project) return;
  // Copied before the dialog runs because OnOK writes to the project itself; afterwards the old
  // list would be gone.
  std::vector<TevSectionDefinition> before = project->sections;
  CTevTakeSectionDialog dialog(TevUI().MainWindow(), *project);
  if (dialog.RunModal() != TEV_IDOK) return;
  if (before != project->sections) {
    // One step of the window's history; the project outlives its drawings.
    TevEditTransaction edit(window.Drawing());
    // The step owns both whole lists, so either side can be restored without the dialog or the
    // locals of this function.
    edit.ChangeOutside([project, before = std::move(before), after = project->sections](int side) {
      project->SetSections(side == TEV_EDIT_BEFORE ? before : after);
    });
    edit.Commit();
  }
  // View can be asked for with nothing chosen, for example after every section was deleted; then
  // no drawing is made.
  if (!dialog.ViewAsked() || !dialog.Chosen()) return;
  TEV_SECTION_GENERATOR(*dialog.Chosen(), &window, TEV_SECTION_OUTPUT_DRAWING).Generate();
}

void TevRegisterSectionCommands() {
  auto inStory = [](const CTevGraphWindow& window) { return window.Document().IsStory(); };
  TevRegisterWindowCommand(TEV_CMD_TAKE_SECTION, [](CTevGraphWindow& window) { TevTakeSection(window); }, inStory);
  // The block variants of the section mode, which the mode table reaches
  // by keyword only.
  for (const auto& variant : {std::pair{TEV_CMD_STRUCTURAL_SECTION_BLOCK, "SECTION ST"},
                              std::pair{TEV_CMD_FOUNDATION_SECTION_BLOCK, "SECTION FND"}})
    TevRegisterWindowCommand(
        variant.first,
        [keyword = variant.second](CTevGraphWindow& window) {
          // The captured keyword is a pointer to a string literal, so it stays valid after the
          // registering loop has ended. Its second word is what Begin reads to pick the variant.
          auto mode = std::make_unique<TEV_GET_SECTION>(&window, keyword);
          mode->commandId = TEV_CMD_SECTION;
          window.Modes().Start(std::move(mode));
        },
        inStory);
}
