// The rules that enable the drawing and editing commands: by the kind of
// the active child window, the open project and its working mode, and the
// selection of the active drawing window.
#include "model/drawing.h"
#include "shell/main_frame.h"
#include "shell/mdi_child.h"
#include "shell/norva_app.h"
#include "shell/shell_project.h"
#include "view/graph_window.h"

namespace {

TevCommandState Enabled(bool enabled) { return TevCommandTable::Enabled(enabled); }

}  // namespace

int CTevMainFrame::ActiveKind() const {
  // A 3D or picture window may be the active child while the frame still
  // has an active drawing window: the kind decides.
  return activeChild_ ? activeChild_->Kind() : -1;
}

TevCommandState CTevMainFrame::OnUpdateDrawingCommand() const {
  int kind = ActiveKind();
  return Enabled(kind != -1 && kind != TEV_CHILD_PICTURE);
}

TevCommandState CTevMainFrame::OnUpdatePlanCommand() const {
  return Enabled(ActiveKind() == TEV_CHILD_STORY_PLAN);
}

TevCommandState CTevMainFrame::OnUpdateArchitecturalCommand() const {
  const TevShellProject* project = app_.Project();
  return Enabled(project && ActiveKind() == TEV_CHILD_STORY_PLAN && openDrawingWindows_ > 0 &&
                 project->WorkingMode() == 0);
}

TevCommandState CTevMainFrame::OnUpdateFormworkCommand() const {
  const TevShellProject* project = app_.Project();
  return Enabled(project && ActiveKind() == TEV_CHILD_STORY_PLAN && openDrawingWindows_ > 0 &&
                 project->WorkingMode() == 1);
}

TevCommandState CTevMainFrame::OnUpdateGeneralDrawingCommand() const {
  return Enabled(ActiveKind() == TEV_CHILD_GENERAL_DRAWING);
}

TevCommandState CTevMainFrame::OnUpdateSelectionCommand() const {
  CTevGraphWindow* window = ActiveGraphWindow();
  return Enabled(app_.Project() && ActiveKind() != -1 && window &&
                 window->Drawing().Selection().Count() > 0);
}

TevCommandState CTevMainFrame::OnUpdateWorkingMode() const {
  const TevShellProject* project = app_.Project();
  if (!project) return Enabled(false);
  // The item names the mode a click switches to.
  TevCommandState state = Enabled(true);
  state.setText = true;
  state.text = modeNames_[project->WorkingMode() == 1 ? 0 : 1];
  return state;
}
