/*
 * Keeps a child window and the frame's records of it in step: Create enters it in the frame's
 * list, activation makes it the active child, and Forget takes it out after a failed Create, a
 * granted close or destruction.
 */
#include "shell/mdi_child.h"

#include "shell/main_frame.h"

CTevMDIChild::CTevMDIChild(CTevMainFrame& frame) : frame_(frame) {}

CTevMDIChild::~CTevMDIChild() {
  Forget();
  window_.reset();
}

bool CTevMDIChild::Create(const std::string& title, bool maximised) {
  if (window_) return false;
  // In the list before the window exists: making it activates it.
  frame_.AddChild(this);
  window_ = frame_.Window().CreateChild(*this, title, maximised);
  if (!window_) {
    Forget();
    return false;
  }
  // A size given before Create had no window to act on, so it is applied here.
  if (fixedSize_) window_->SetFixedClientSize(fixedWidth_, fixedHeight_);
  return true;
}

void CTevMDIChild::SetFixedSize(int clientWidth, int clientHeight) {
  fixedSize_ = true;
  fixedWidth_ = clientWidth;
  fixedHeight_ = clientHeight;
  if (window_) window_->SetFixedClientSize(clientWidth, clientHeight);
}

void CTevMDIChild::ActivateDrawingChild() {
  frame_.SetDrawingToolbar(toolbarSet_);
  frame_.SetActiveChild(this);
  OnActivateView();
}

void CTevMDIChild::OnActivate() { ActivateDrawingChild(); }

bool CTevMDIChild::OnClose() {
  if (!CanClose()) {
    frame_.SetCloseCancelled(true);
    return false;
  }
  Forget();
  return true;
}

void CTevMDIChild::Forget() {
  // Forget can run on close and again in the destructor, so each pointer is cleared only while it
  // still names this child.
  if (frame_.ActiveChild() == this) frame_.SetActiveChild(nullptr);
  if (frame_.ActiveDrawingWindow() == this) frame_.SetActiveDrawingWindow(nullptr);
  frame_.RemoveChild(this);
}
