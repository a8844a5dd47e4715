#pragma once
// Command 1126: changes existing entities through the settings dialog of
// their kind, seeded with the entity's own values. With a selection when
// the command starts, one dialog edits every selected entity of the first
// one's type: what the user changed there is carried over to the others,
// which keep their own values elsewhere. Without one, each click on an
// entity opens its dialog until the mode is cancelled. Every edit is one
// undo step.
#include <memory>
#include <vector>

#include "view/base_mode.h"

class TevGeneralSettings;

enum : int {
  TEV_CMD_OBJECT_EDIT = 1126,
  TEV_OBJECT_EDIT_CURSOR = 24400,
  TEV_STR_PICK_OBJECT_TO_EDIT = 20660,  // "Değiştireceğiniz objeyi seçin."
};

class TEV_OBJECT_EDIT_MODE : public TEV_BASE_MODE {
 public:
  TEV_OBJECT_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword);

  // Edits the selection, or asks for a pick when there is none.
  void Begin() override;
  // Edits the entity under the cursor.
  void FirstPoint() override;
  void Track() override {}
  void Cancel() override;

 private:
  void EditSelection(std::vector<TEV_ENTITY*> entities);
};

// The alignment of a member's axis in a state of its settings: 1 on its
// reference face, 2 centred, 3 on its other face, 0 other; always 0 for
// kinds other than walls, beams, tie beams and continuous foundations.
int TevSettingsAlignment(const TEV_ENTITY& entity, const TevGeneralSettings& settings);

// Makes command 1126 start the mode.
void TevRegisterObjectEditMode();
