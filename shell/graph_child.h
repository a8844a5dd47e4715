#pragma once
// A drawing window shown in the frame: the child window of the frame's
// child area whose client area is the drawing window's surface. It passes
// the frame's commands to the drawing window, makes it the frame's active
// drawing window when activated, and asks before a modified drawing
// closes. While shown it counts among the frame's open drawing windows; with
// the last one gone no drawing is active and the prompt line empties.
#include <functional>

#include "shell/mdi_child.h"

class CTevGraphWindow;

class CTevGraphChild final : public CTevMDIChild {
 public:
  // closed: runs once the user closed the window (the window and this
  // child may go in it).
  CTevGraphChild(CTevMainFrame& frame, CTevGraphWindow& window, std::function<void()> closed);
  ~CTevGraphChild() override;

  // Makes the frame window with the drawing surface and shows it; false
  // when the frame window could not be made.
  bool Show(bool maximised);
  CTevGraphWindow& GraphWindow() const { return window_; }
  // The window goes without being asked (its story closes): the surface
  // is let go first.
  void Release();
  // True while the user's close of the window runs.
  bool Closing() const { return closing_; }

  void OnActivateView() override;
  // Shift and Ctrl reach the drawing window wherever the focus is.
  void OnModifierKey(int virtualKey, bool down) override;
  bool OnCommand(int command) override;
  bool CommandState(int command, TevCommandState* state) override;
  bool OnClose() override;

 protected:
  // The drawing window's close question, with the frame's close-cancelled
  // flag.
  bool CanClose() override;

 private:
  CTevGraphWindow& window_;
  std::function<void()> closed_;
  bool counted_ = false;
  bool closing_ = false;
  bool released_ = false;
};
