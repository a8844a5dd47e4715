#include "shell/graph_child.h"

#include "core/messages.h"
#include "core/save_file_dialog.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"
#include "shell/main_frame.h"
#include "shell/toolbar_sets.h"
#include "view/graph_window.h"

CTevGraphChild::CTevGraphChild(CTevMainFrame& frame, CTevGraphWindow& window, std::function<void()> closed)
    : CTevMDIChild(frame), window_(window), closed_(std::move(closed)) {
  bool story = window.IsStoryWindow();
  SetKind(story ? TEV_CHILD_STORY_PLAN : TEV_CHILD_GENERAL_DRAWING);
  SetToolbarSet(story ? TEV_SET_STORY_PLAN : TEV_SET_GENERAL_DRAWING);
}

CTevGraphChild::~CTevGraphChild() { Release(); }

bool CTevGraphChild::Show(bool maximised) {
  if (!Create(window_.Title(), maximised)) return false;
  window_.AttachHost(Window()->AttachSurface(window_));
  if (!counted_) {
    Frame().SetOpenDrawingWindows(Frame().OpenDrawingWindows() + 1);
    counted_ = true;
  }
  Window()->Activate();
  return true;
}

void CTevGraphChild::Release() {
  // Once let go the drawing window may be gone: it is not touched again.
  if (released_) return;
  released_ = true;
  if (window_.Host()) window_.AttachHost(nullptr);
  if (counted_) {
    Frame().SetOpenDrawingWindows(Frame().OpenDrawingWindows() - 1);
    counted_ = false;
  }
}

void CTevGraphChild::OnActivateView() { Frame().SetActiveDrawingWindow(this); }

bool CTevGraphChild::OnCommand(int command) { return window_.OnCommand(command); }

bool CTevGraphChild::CommandState(int command, TevCommandState* state) {
  bool checked = false;
  if (!window_.CommandState(command, &checked)) return false;
  state->enabled = true;
  return true;
}

bool CTevGraphChild::OnClose() {
  if (!CTevMDIChild::OnClose()) return false;
  closing_ = true;
  Release();
  if (closed_) closed_();  // may end the drawing window: nothing of it is touched after
  return true;
}

bool CTevGraphChild::CanClose() {
  if (window_.Hidden() || !window_.IsModified()) return true;
  std::string text;
  TevFormatStringId(text, TEV_STR_DRAWING_CHANGED, window_.Title().c_str());
  switch (TevMessageBoxText(text, TEV_MB_YESNOCANCEL | TEV_MB_ICONQUESTION)) {
    case TEV_IDYES:
      Frame().SetCloseCancelled(false);
      if (window_.IsStoryWindow() ? !SaveProjectOfStory() : !window_.SaveGeneralDrawing()) {
        Frame().SetCloseCancelled(true);
        return false;
      }
      return true;
    case TEV_IDNO:
      return true;
    default:
      Frame().SetCloseCancelled(true);
      return false;
  }
}

bool CTevGraphChild::SaveProjectOfStory() {
  TevStory* story = window_.Story();
  TevProject* project = story ? story->Project() : nullptr;
  if (!project) return false;
  if (project->FilePath().empty()) {
    std::string path;
    if (!TevAskSaveFile(TEV_STR_SAVE_PROJECT_TITLE, TEV_STR_PROJECT_FILTER, "PRJ", &path)) return false;
    project->SetFilePath(path);  // kept whole, however long
  }
  if (!project->Save(project->FilePath(), true)) return false;  // reported by the save
  for (int i = 0; i < project->StoryCount(); ++i)
    if (TevDrawing* drawing = project->GetStory(i)->Drawing()) drawing->UndoList().MarkSaved();
  return true;
}
