// The structural text import command of the main frame.
#include "core/messages.h"
#include "model/project.h"
#include "model/user_policy.h"
#include "platform/user_interface.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "structure/structural_import.h"
#include "view/message_box_policy.h"

namespace {

constexpr int kImportQuestion = 24690;  // the open project closes; go on?

}  // namespace

void CTevMainFrame::OnImportStructuralText() { ImportStructuralText(TevMessageBoxes()); }

bool CTevMainFrame::ImportStructuralText(TevUserPolicy& policy) {
  if (!policy.Ask({kImportQuestion, "", false})) return false;
  const std::string& folder = app_.ProgramDirectory();
  {
    // The numbers are checked before the open project goes: files that
    // cannot be used cost the user nothing.
    TevProject scratch("");
    TevStructuralImport check(scratch, folder, policy);
    if (!TevCheckStructuralFiles(check)) return false;
  }
  if (app_.Project()) {
    OnCloseProject();
    if (app_.Project()) return false;  // a window refused to close
  }
  OnNewProject();
  CloseAllWindows();
  TevProject* project = CurrentProject();
  if (!project) return false;
  TevWaitCursor wait;
  TevStructuralImport import(*project, folder, policy);
  TevImportStructuralFiles(import);
  project->RegenerateAll();
  UpdateTitle();
  return true;
}
