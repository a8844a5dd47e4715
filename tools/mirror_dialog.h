#pragma once
// The two options of the mirror tool, kept in the drawing-aid settings:
// whether the selected entities are erased after mirroring, and the choice
// between turning texts or not. The mirror reads only the first: a
// mirrored text is always written to read upright (TEV_TEXT_ENTITY's
// Transform), and the second choice is kept for whatever later reads it.
#include "core/tev_dialog.h"

enum : int {
  TEV_DLG_MIRROR = 13220,
  TEV_IDC_MIRROR_TURN_TEXTS = 101,
  TEV_IDC_MIRROR_KEEP_TEXTS = 102,
  TEV_IDC_MIRROR_ERASE = 103,
};

class CTevMirrorDialog : public CTevDialog {
 public:
  explicit CTevMirrorDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnOK(TevDialogWindow& window) override;
};

// Shows the dialog modal over the main window; its result.
int TevRunMirrorSettings();
