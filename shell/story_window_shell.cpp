/*
 * Keeps one child window for each graph window it is told to show, keyed by the graph window's
 * address. ShowWindow makes or raises the child, and WindowClosing takes it out again. A close by
 * the user goes to the story first, which drops its drawing.
 */
#include "shell/story_window_shell.h"

#include "model/drawing.h"
#include "model/story.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "view/graph_window.h"
#include "view/zoom_to_entity.h"

CTevStoryWindowShell::CTevStoryWindowShell(CTevMainFrame& frame) : frame_(frame) {
  // Zooming onto an entity of another story brings that story's child up.
  TevSetWindowActivator([this](CTevGraphWindow& window) {
    if (CTevGraphChild* child = ChildOf(window); child && child->Window()) child->Window()->Activate();
  });
}

// The activator captured this shell, so it must not outlive it.
CTevStoryWindowShell::~CTevStoryWindowShell() { TevSetWindowActivator(nullptr); }

CTevGraphChild* CTevStoryWindowShell::ChildOf(const CTevGraphWindow& window) const {
  auto found = children_.find(&window);
  return found == children_.end() ? nullptr : found->second.get();
}

void CTevStoryWindowShell::ShowWindow(CTevGraphWindow& window, bool maximize) {
  closed_.clear();
  // A window seen for the first time gets an empty entry here, filled just below.
  std::unique_ptr<CTevGraphChild>& child = children_[&window];
  if (!child)
    child = std::make_unique<CTevGraphChild>(frame_, window, [this, &window] { ClosedByUser(window); });
  // A child that is kept but has no window at the moment is shown anew rather than activated.
  if (!child->Window()) child->Show(maximize);
  else child->Window()->Activate();
}

void CTevStoryWindowShell::DrawingLoaded(TevDrawing& drawing) { drawing.AddListener(&frame_); }

void CTevStoryWindowShell::DrawingDropped(TevDrawing& drawing) { drawing.RemoveListener(&frame_); }

void CTevStoryWindowShell::WindowClosing(CTevGraphWindow& window) {
  auto found = children_.find(&window);
  if (found == children_.end()) return;
  std::unique_ptr<CTevGraphChild> child = std::move(found->second);
  // The entry goes before the release, so ChildOf no longer finds a child that is being let go.
  children_.erase(found);
  child->Release();
  // A child the user is closing is still inside its close: it goes later.
  if (child->Closing()) closed_.push_back(std::move(child));
}

void CTevStoryWindowShell::WorkingModeChanged(int) { frame_.UpdateTitle(); }

void CTevStoryWindowShell::ClosedByUser(CTevGraphWindow& window) {
  if (TevStory* story = window.Document().Story()) story->DropDrawing();
}
