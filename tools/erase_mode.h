#pragma once
// Command 1030 ("ERASE", the Delete key): takes entities out of a drawing
// window as one undo step. With entities selected when it starts it erases
// them at once; otherwise it asks for a selection (prompt 23100) and erases
// what is selected at the right click that ends it. Each selected entity
// first marks what cannot stay without it (asking through the window's
// policy where its kind says so), and an entity that goes only with its
// first child (a stair edge with its stair) stays when that child is not
// selected. Undo brings the entities back, with the nodes the erase left
// unused; it reports 3020, the redo 3030.
#include <string>

#include "view/base_mode.h"

enum : int {
  TEV_CMD_ERASE = 1030,
  TEV_STR_PICK_OBJECTS_TO_ERASE = 23100,  // "Silinecek objeleri seçin."
};

class TEV_ERASE_MODE : public TEV_BASE_MODE {
 public:
  TEV_ERASE_MODE(CTevGraphWindow* view, const std::string& keyword);

  // Erases the window's selection at once, or starts a selection of any
  // type.
  void Begin() override;
  // Erases what the drawing's selection holds then, in one undo step, and
  // finishes; nothing selected records nothing.
  void OnSelectionDone() override;
};

// Makes command 1030 start the mode.
void TevRegisterEraseMode();
