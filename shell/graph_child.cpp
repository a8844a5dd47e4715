#include "shell/graph_child.h"

#include "core/prompt_line.h"
#include "shell/main_frame.h"
#include "shell/toolbar_sets.h"
#include "view/base_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

CTevGraphChild::CTevGraphChild(CTevMainFrame& frame, CTevGraphWindow& window, std::function<void()> closed)
    : CTevMDIChild(frame), window_(window), closed_(std::move(closed)) {
  bool story = window.Document().IsStory();
  SetKind(story ? TEV_CHILD_STORY_PLAN : TEV_CHILD_GENERAL_DRAWING);
  SetToolbarSet(story ? TEV_SET_STORY_PLAN : TEV_SET_GENERAL_DRAWING);
}

CTevGraphChild::~CTevGraphChild() { Release(); }

bool CTevGraphChild::Show(bool maximised) {
  if (!Create(window_.Title(), maximised)) return false;
  window_.AttachHost(Window()->AttachSurface(window_.Input()));
  window_.Modes().SetFrame(&Frame());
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
  if (window_.Modes().Frame() == &Frame()) window_.Modes().SetFrame(nullptr);
  window_.Input().SetInputBar(nullptr);
  if (TevActiveGraphWindow() == &window_) TevSetActiveGraphWindow(nullptr);
  Frame().UnbindInputBar(&window_);
  if (counted_) {
    int left = Frame().OpenDrawingWindows() - 1;
    Frame().SetOpenDrawingWindows(left);
    counted_ = false;
    // With the last drawing window gone no drawing is active, no mode is
    // left to prompt for anything and no entity is under the mouse;
    // otherwise the frame learns that its drawings changed.
    if (left == 0) {
      Frame().SetActiveDrawingWindow(nullptr);
      TevShowPromptText("");
      TevShowEntityInfo("");
    } else {
      Frame().SetDrawingChanged(true);
    }
  }
}

void CTevGraphChild::OnActivateView() {
  Frame().SetActiveDrawingWindow(this);
  TevSetActiveGraphWindow(&window_);
  Frame().BindInputBar(&window_);
  // The settings bar is the running mode's of the window in front.
  TEV_BASE_MODE* mode = window_.Modes().Main();
  if (mode && mode->hasSettingsBar) {
    Frame().PrepareSettingsBar();
    mode->FillSettingsBar();
    Frame().ShowSettingsBar();
  } else {
    Frame().HideSettingsBar();
  }
}

void CTevGraphChild::OnModifierKey(int virtualKey, bool down) {
  if (down) window_.Input().OnKeyDown(virtualKey);
  else window_.Input().OnKeyUp(virtualKey);
}

bool CTevGraphChild::OnCommand(int command) { return TevRunGraphCommand(window_, command); }

bool CTevGraphChild::CommandState(int command, TevCommandState* state) {
  bool checked = false;
  if (!TevGraphCommandState(window_, command, &checked)) return false;
  state->enabled = TevGraphCommandEnabled(window_, command);
  state->checked = checked;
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
  bool cancelled = Frame().CloseCancelled();
  bool may = window_.Document().QueryClose(&cancelled, Frame().AutoSaveRunning());
  Frame().SetCloseCancelled(cancelled);
  // A Yes to the question may have named the project.
  if (!Frame().AutoSaveRunning()) Frame().UpdateTitle();
  return may;
}
