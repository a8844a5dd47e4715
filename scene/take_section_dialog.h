#pragma once
// The list of the project's stored sections (command 1221 of a story
// window): the user changes sections in the section dialog and deletes
// them, both on a working copy of the list,
// which OK puts in place of the project's as one change, or closes with
// "Görüntüle" to make the chosen section into a new general drawing.
// Cancel leaves the project's sections as they were.
#include <optional>
#include <vector>

#include "core/tev_dialog.h"
#include "model/section_definition.h"

class CTevGraphWindow;
class TevProject;

enum : int {
  TEV_DLG_TAKE_SECTION = 10490,
  TEV_IDC_TS_LIST = 10000,
  TEV_IDC_TS_CHANGE = 10010,
  TEV_IDC_TS_DELETE = 10020,
  TEV_IDC_TS_VIEW = 10030,
  TEV_CMD_TAKE_SECTION = 1221,
  // The section mode's structural and foundation blocks.
  TEV_CMD_STRUCTURAL_SECTION_BLOCK = 1343,
  TEV_CMD_FOUNDATION_SECTION_BLOCK = 1344,
};

class CTevTakeSectionDialog : public CTevDialog {
 public:
  CTevTakeSectionDialog(TevWindowHandle parent, TevProject& project);
  ~CTevTakeSectionDialog() override;

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  // After OK: the section selected then, if the project has any.
  const std::optional<TevSectionDefinition>& Chosen() const { return chosen_; }
  // The dialog was closed to make the chosen section.
  bool ViewAsked() const { return view_; }
  const std::vector<TevSectionDefinition>& Copies() const { return copies_; }

 private:
  // The chosen copy's settings edited in the section dialog; the current
  // section settings are put back whatever its answer.
  void Change(TevDialogWindow& window);
  void Delete(TevDialogWindow& window);

  TevProject& project_;
  std::vector<TevSectionDefinition> copies_;
  std::optional<TevSectionDefinition> chosen_;
  bool view_ = false;
};

// Command 1221 on a story window: the list, its OK one step of the
// window's undo history when it changed the sections, then the section
// asked for made into a new general drawing.
void TevTakeSection(CTevGraphWindow& window);
// Registers the list and the two block commands with the windows.
void TevRegisterSectionCommands();
