#pragma once
// Command 1320 ("FIND"): a small modeless dialog takes a name; each "&Bul"
// zooms the window to the next entity of that name in list order, wrapping
// from the last to the first, and "&Seç" selects or deselects the entity
// found. Names match as whole strings with the ASCII letters taken in
// either case; other letters must match exactly.
//
// The dialog keeps the handle of the entity it found last, not a place in
// the entity list: entities may leave the list under the open dialog (an
// erase, an undo), and the handle is looked up again through the
// drawing's index, the search starting at the head when it is gone.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tev_dialog.h"
#include "view/base_mode.h"

class TevDrawing;

enum : int {
  TEV_CMD_FIND_ENTITY = 1320,
  TEV_FIND_ENTITY_CURSOR = 24480,
  TEV_DLG_FIND_ENTITY = 13680,
  TEV_IDC_FIND_NAME = 10000,
  TEV_IDC_FIND_SELECT = 10010,
  TEV_IDC_FIND_NEXT = 10020,
  TEV_FIND_NAME_LIMIT = 255,
  TEV_STR_FIND_NOTHING = 24590,  // "Obje bulunamadı !"
};

// Whether an entity's name equals the text once the ASCII letters of both
// are upper-cased; the text is given upper-cased already.
bool TevSameEntityName(std::string_view name, std::string_view upperText);

// The entity named the text (upper-cased) that follows, in list order and
// wrapping to the head, the entity of the handle; from the head when the
// handle is 0 or its entity has gone. Null when none has the name.
TEV_ENTITY* TevFindNextNamed(const TevDrawing& drawing, std::string_view upperText, int32_t afterHandle);

class CTevFindEntityDialog : public CTevDialog {
 public:
  // owner: the mode the dialog belongs to, ended by "İptal" or the close box.
  CTevFindEntityDialog(CTevGraphWindow& window, TEV_BASE_MODE& owner);

  // Placed where it was last closed, with no search begun.
  void OnInitDialog(TevDialogWindow& window) override;
  // Enter does not close it.
  void OnOK(TevDialogWindow&) override {}
  // Keeps the place and ends the owning mode, which takes the dialog away.
  void OnCancel(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;

  // The handle of the entity found last; 0 before a search.
  int32_t FoundHandle() const { return found_; }

 private:
  std::string NameText(TevDialogWindow& window) const;
  void FindNext(TevDialogWindow& window);
  void ToggleSelection(TevDialogWindow& window);

  CTevGraphWindow& window_;
  TEV_BASE_MODE& owner_;
  int32_t found_ = 0;
};

class TEV_FIND_ENTITY : public TEV_BASE_MODE {
 public:
  TEV_FIND_ENTITY(CTevGraphWindow* view, const std::string& keyword);
  ~TEV_FIND_ENTITY() override;

  void Begin() override;
  void RightButton() override;
  void Cancel() override;

  CTevFindEntityDialog* Dialog() const { return dialog_; }

 private:
  CTevFindEntityDialog* dialog_ = nullptr;
};

void TevRegisterFindEntityMode();
