#include "view/story_windows.h"

#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/gpd_story_drawing.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/window_host.h"
#include "view/graph_window.h"

TevStoryWindows::TevStoryWindows()
    : previousWindows_(TevSetProjectWindows(this)), previousFormat_(TevSetStoryFileFormat(this)) {}

TevStoryWindows::~TevStoryWindows() {
  while (!windows_.empty()) Drop(windows_.begin()->first);
  TevSetProjectWindows(previousWindows_);
  TevSetStoryFileFormat(previousFormat_);
}

CTevGraphWindow* TevStoryWindows::WindowOf(const TevStory& story) const {
  TevDrawing* drawing = story.Drawing();
  auto found = drawing ? windows_.find(drawing) : windows_.end();
  return found == windows_.end() ? nullptr : found->second.get();
}

CTevGraphWindow& TevStoryWindows::WindowFor(TevStory& story, TevDrawing& drawing) {
  std::unique_ptr<CTevGraphWindow>& slot = windows_[&drawing];
  if (!slot) {
    slot = std::make_unique<CTevGraphWindow>(drawing, &story);
    if (shell_) shell_->WindowMade(*slot);
  }
  return *slot;
}

CTevGraphWindow& TevStoryWindows::WindowWithoutFile(TevStory& story, TevDrawing& drawing) {
  bool fresh = windows_.find(&drawing) == windows_.end();
  CTevGraphWindow& window = WindowFor(story, drawing);
  if (fresh) {
    const double* l = TEV_NEW_STORY_LIMITS;
    DxfSetLimits(drawing.Document(), {l[0], l[1]}, {l[2], l[3]});
    window.Viewport().StartAtLimits();
  }
  return window;
}

void TevStoryWindows::Drop(const TevDrawing* drawing) {
  auto found = windows_.find(drawing);
  if (found == windows_.end()) return;
  std::unique_ptr<CTevGraphWindow> window = std::move(found->second);
  windows_.erase(found);
  uses_.erase(window.get());
  if (shell_) shell_->WindowClosing(*window);
}

void TevStoryWindows::StoryOpened(TevStory& story, bool maximize, bool show) {
  TevDrawing* drawing = story.Drawing();
  if (!drawing) return;
  CTevGraphWindow& window = WindowWithoutFile(story, *drawing);
  window.SetHidden(!show);
  window.Document().SetFileName(story.FileName());
  window.SetTitle(story.WindowTitle());
  if (show && shell_) shell_->ShowWindow(window, maximize);
}

void TevStoryWindows::StoryClosing(TevStory& story) { Drop(story.Drawing()); }

void TevStoryWindows::StoryDrawingRead(TevStory& story) {
  if (TevDrawing* drawing = story.Drawing()) WindowFor(story, *drawing).Document().Regenerate(*drawing);
}

void TevStoryWindows::EnterWorkingMode(TevStory& story, int mode) {
  TevDrawing* drawing = story.Drawing();
  if (!drawing) return;
  drawing->Counters().workingMode = mode;
  CTevGraphWindow& window = WindowFor(story, *drawing);
  window.Document().EnterWorkingMode(mode);
  window.Document().Regenerate(*drawing);
  if (window.Host()) window.Host()->Invalidate();
}

void TevStoryWindows::RegenerateStory(TevStory& story) {
  if (TevDrawing* drawing = story.Drawing()) WindowFor(story, *drawing).Document().Regenerate(*drawing);
}

void TevStoryWindows::WorkingModeChanged(int mode) {
  if (shell_) shell_->WorkingModeChanged(mode);
}

void TevStoryWindows::SectionsChanged(TevProject& project) {
  for (auto& [drawing, window] : windows_) {
    TevStory* story = window->Document().Story();
    if (story && story->Project() == &project && !window->Hidden() && window->Host()) window->Host()->Invalidate();
  }
}

bool TevStoryWindows::WriteGpdDrawing(TevStory& story, GPD_FILE& gpd) {
  CTevGraphWindow* window = WindowOf(story);
  if (!window) return false;
  TevWriteGpdStoryDrawing(gpd, window->Drawing());
  return true;
}

bool TevStoryWindows::ReadGpdDrawing(TevStory& story, GPD_FILE& gpd) {
  TevDrawing* drawing = story.Drawing();
  if (!drawing) return false;
  // The keyword file holds no limits: the story starts as a new one.
  TevReadGpdStoryDrawing(gpd, WindowWithoutFile(story, *drawing).Drawing());
  return true;
}

bool TevStoryWindows::Load(TevStory& story, TevDrawing& drawing, const std::string& path) {
  CTevGraphWindow& window = WindowFor(story, drawing);
  if (window.Document().Load(path)) return true;
  Drop(&drawing);  // the story stays closed; its drawing goes
  return false;
}

bool TevStoryWindows::Save(const TevStory& story, const TevDrawing& drawing, const std::string& path,
                           TevSaveGroup& group) {
  auto found = windows_.find(&drawing);
  if (found != windows_.end()) return found->second->Document().Save(path, false, &group);
  // A drawing opened before these windows were installed gets its window
  // now: the file holds the window's values too.
  return WindowFor(const_cast<TevStory&>(story), const_cast<TevDrawing&>(drawing))
      .Document()
      .Save(path, false, &group);
}

CTevGraphWindow* TevStoryWindows::Acquire(TevStory& story) {
  if (!story.OpenWindow(false, false)) return nullptr;  // an open story stays as it is
  CTevGraphWindow* window = WindowOf(story);
  if (window) ++uses_[window];
  return window;
}

void TevStoryWindows::Release(CTevGraphWindow& window) {
  auto found = uses_.find(&window);
  if (found == uses_.end()) return;  // not held: an extra release changes nothing
  if (--found->second > 0) return;
  uses_.erase(found);
  // What was written into it and not saved yet (an analysis's results)
  // keeps it open, hidden, for the project's next save.
  if (window.Hidden() && window.Document().Story() && !window.Drawing().UndoList().IsModified())
    window.Document().Story()->CloseWindow();
}

int TevStoryWindows::UseCount(const CTevGraphWindow& window) const {
  auto found = uses_.find(&window);
  return found == uses_.end() ? 0 : found->second;
}

namespace {

TevStoryWindows* InstalledStoryWindows() { return dynamic_cast<TevStoryWindows*>(TevWindowsOfProject()); }

}  // namespace

CTevGraphWindow* TevStoryAcquireWindow(TevStory& story) {
  TevStoryWindows* windows = InstalledStoryWindows();
  return windows ? windows->Acquire(story) : nullptr;
}

void TevStoryReleaseWindow(CTevGraphWindow* window) {
  TevStoryWindows* windows = InstalledStoryWindows();
  if (windows && window) windows->Release(*window);
}
