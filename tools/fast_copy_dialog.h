#pragma once
// Command 1303: the fast copy of the active story's drawing into other
// open stories. The table has a row per other open story, in story order,
// with its name and the tick its window remembers (TevDrawingAids::
// fastCopyTarget); the three options (erase the old entities, only the
// working mode's entities, the contour) stay in the drawing-aid settings.
// OK stores every row's tick in its window and copies into each ticked
// story (tools/fast_copy.h), one undo step in that story's own window. A
// story whose window was closed meanwhile is left as it was and named in
// a message; the stories done before and after it keep their copies.
#include <string>
#include <vector>

#include "controls/table.h"
#include "tools/array_dialog.h"

class TevStory;

enum : int {
  TEV_CMD_FAST_COPY = 1303,
  TEV_DLG_FAST_COPY = 13630,
  TEV_IDC_FAST_COPY_TABLE = 10000,
  TEV_IDC_FAST_COPY_ERASE = 10010,
  TEV_IDC_FAST_COPY_MODE_ONLY = 10020,
  TEV_IDC_FAST_COPY_CONTOUR = 10030,
  TEV_STR_FAST_COPY_FAILED = 20200,  // "Şu katlara kopyalanamadı:"
};

class CTevFastCopyDialog : public CTevArrayDialog {
 public:
  CTevFastCopyDialog(TevWindowHandle parent, CTevGraphWindow& window);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevTable table_;
  std::vector<TevStory*> targets_;  // the rows' stories
};

// Makes command 1303 open the dialog over a story window.
void TevRegisterFastCopyCommand();
