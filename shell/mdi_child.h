#pragma once
// The base of every window inside the main frame: drawing windows, 3D and
// picture windows, result windows. It tells the frame which kind of window
// is active and which drawing-toolbar set goes with it, keeps itself in the
// frame's list of child windows, and can hold its client area at a fixed
// size.
#include <memory>
#include <string>

#include "platform/frame_window.h"

class CTevMainFrame;

// Kinds of child windows.
enum : int {
  TEV_CHILD_STORY_PLAN = 0,
  TEV_CHILD_GENERAL_DRAWING = 1,
  TEV_CHILD_PICTURE = 2,  // rendered image or picture
};

class CTevMDIChild : public TevChildHandler {
 public:
  explicit CTevMDIChild(CTevMainFrame& frame);
  // A window still open is closed without asking.
  ~CTevMDIChild() override;
  CTevMDIChild(const CTevMDIChild&) = delete;
  CTevMDIChild& operator=(const CTevMDIChild&) = delete;

  // Makes the window in the frame's child area and adds it at the end of
  // the frame's list of child windows; the new window becomes active.
  bool Create(const std::string& title, bool maximised);

  int Kind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }
  int ToolbarSet() const { return toolbarSet_; }
  void SetToolbarSet(int set) { toolbarSet_ = set; }
  // Holds the client area at most at that size (the picture windows).
  void SetFixedSize(int clientWidth, int clientHeight);
  bool FixedSize() const { return fixedSize_; }

  // The window; null before Create.
  TevChildWindow* Window() const { return window_.get(); }
  CTevMainFrame& Frame() const { return frame_; }

  // The frame shows this window's toolbar set, takes it as its active
  // child and runs the activation hook.
  void ActivateDrawingChild();
  // Activation hook: a drawing window makes itself the frame's active
  // drawing window here.
  virtual void OnActivateView() {}

  // Commands reach the active child first: true when it handled one.
  virtual bool OnCommand(int command) { (void)command; return false; }
  // The child's own state of a command: true when it decides it.
  virtual bool CommandState(int command, TevCommandState* state) {
    (void)command, (void)state;
    return false;
  }
  // Shift and Ctrl going down and up, wherever the keyboard focus is.
  virtual void OnModifierKey(int virtualKey, bool down) { (void)virtualKey, (void)down; }

  // The window's activation and close request.
  void OnActivate() override;
  bool OnClose() override;

 protected:
  // Whether the window may close now (a drawing window asks about its
  // changes here); a refusal stops every close-all of the frame.
  virtual bool CanClose() { return true; }

 private:
  void Forget();

  CTevMainFrame& frame_;
  std::unique_ptr<TevChildWindow> window_;
  int kind_ = TEV_CHILD_STORY_PLAN;
  bool fixedSize_ = false;
  int fixedWidth_ = 0, fixedHeight_ = 0;
  int toolbarSet_ = 0;
};
