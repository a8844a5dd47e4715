#pragma once
// Command 1210 ("OINFO"): an entity's information lines (kind, layer, name
// and the kind's own values) in a dialog, one entity at a time. The
// entities selected when the command starts are shown one after another
// and the command ends; without a selection each click on an entity shows
// its dialog until one is cancelled. Nothing changes, no step is recorded.
#include <string>

#include "core/tev_dialog.h"
#include "view/base_mode.h"

class TEV_ENTITY;

enum : int {
  TEV_CMD_OBJECT_INFO = 1210,
  TEV_DLG_OBJECT_INFO = 13150,
  TEV_IDC_OBJECT_INFO_TEXT = 10000,
};

class CTevObjectInfoDialog : public CTevDialog {
 public:
  CTevObjectInfoDialog(TevWindowHandle parent, TEV_ENTITY& entity);

  // A left click on the face is OK, a right one Cancel.
  void OnFaceClick(TevDialogWindow& window, bool right) override;

 protected:
  void DoDataExchange(bool save) override;

 private:
  TEV_ENTITY& entity_;
};

class TEV_OBJECT_INFO_MODE : public TEV_BASE_MODE {
 public:
  TEV_OBJECT_INFO_MODE(CTevGraphWindow* view, const std::string& keyword);

  // The selection's dialogs, or the prompt to pick.
  void Begin() override;
  void FirstPoint() override;
  void RightButton() override;
};

void TevRegisterObjectInfoMode();
