// The close question of a drawing window and the save of its story's
// project.
#include "core/messages.h"
#include "platform/user_interface.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "view/graph_window.h"
#include "view/project_save.h"

// True lets the window close. The flag is written only once the user answers Yes or cancels; on
// the early return and on No it keeps the caller's value.
bool CTevGraphWindow::QueryClose(bool* closeCancelled, bool automaticSave) {
  if (hidden_ || !IsModified()) return true;
  std::string text;
  TevFormatStringId(text, TEV_STR_DRAWING_CHANGED, title_.c_str());
  switch (TevMessageBoxText(text, TEV_MB_YESNOCANCEL | TEV_MB_ICONQUESTION)) {
    case TEV_IDYES: {
      *closeCancelled = false;
      bool saved = IsStoryWindow() ? SaveProject(closeCancelled, automaticSave) : SaveGeneralDrawing();
      // A failed save and a cancel raised during it both keep the window open, and both reach the
      // caller as a cancel.
      if (!saved || *closeCancelled) {
        *closeCancelled = true;
        return false;
      }
      if (!automaticSave) MarkSaved();
      return true;
    }
    case TEV_IDNO:
      return true;
    default:
      *closeCancelled = true;
      return false;
  }
}

bool CTevGraphWindow::SaveProject(bool* closeCancelled, bool automaticSave) {
  // Without a story or its project the result is false, which QueryClose turns into a cancelled
  // close.
  TevProject* project = story_ ? story_->Project() : nullptr;
  return project && TevSaveProjectWithStories(*project, closeCancelled, automaticSave);
}
