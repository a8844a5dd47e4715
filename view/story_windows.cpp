/*
 * Keeps at most one window per loaded drawing, keyed by the drawing's address, and passes story
 * events on to the shell. Opening a story makes or reuses its window, while loading only reports
 * the drawing. Regeneration goes through the window's document when there is one and otherwise
 * works on the drawing directly. On closing, the window goes before the shell hears that the
 * drawing is dropped, so StoryClosing needs the story to still hold its drawing.
 */
#include "view/story_windows.h"

#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "platform/window_host.h"
#include "view/drawing_extents.h"
#include "view/drawing_file.h"
#include "view/graph_window.h"

namespace {

// What the window's regeneration does to a drawing no window shows.
void RegenerateUnshown(TevDrawing& drawing) {
  // The change is told after the regeneration, so listeners see the new state; it is marked whole
  // instead of naming entities.
  TevRegenerateStory(drawing);
  TevDrawingChange change;
  change.cause = TevChangeCause::Regeneration;
  change.whole = true;
  drawing.TellChange(std::move(change));
  drawing.UpdateExtents();
}

}  // namespace

// The constructor installs the object in both roles and keeps what was there before. Instances
// that overlap must be destroyed in reverse order, or a stale pointer is put back.
TevStoryWindows::TevStoryWindows()
    : previousWindows_(TevSetProjectWindows(this)), previousFormat_(TevSetStoryFileFormat(this)) {}

TevStoryWindows::~TevStoryWindows() {
  while (!windows_.empty()) Drop(windows_.begin()->first);
  // Drawings still listed here outlive their windows in this object, so the shell is told to let
  // go of them now.
  if (shell_)
    for (TevDrawing* drawing : loaded_) shell_->DrawingDropped(*drawing);
  TevSetProjectWindows(previousWindows_);
  TevSetStoryFileFormat(previousFormat_);
}

CTevGraphWindow* TevStoryWindows::WindowOf(const TevStory& story) const {
  TevDrawing* drawing = story.Drawing();
  auto found = drawing ? windows_.find(drawing) : windows_.end();
  return found == windows_.end() ? nullptr : found->second.get();
}

CTevGraphWindow& TevStoryWindows::WindowFor(TevStory& story, TevDrawing& drawing) {
  // Indexing adds an empty slot for a new drawing; a filled slot is reused, so reopening a story
  // keeps its window.
  std::unique_ptr<CTevGraphWindow>& slot = windows_[&drawing];
  if (!slot) {
    slot = std::make_unique<CTevGraphWindow>(drawing, &story);
  }
  return *slot;
}

void TevStoryWindows::Drop(const TevDrawing* drawing) {
  auto found = windows_.find(drawing);
  if (found == windows_.end()) return;
  // The entry leaves the map before the shell is called, so a lookup from there no longer finds
  // the window. The local pointer keeps it alive until WindowClosing returns.
  std::unique_ptr<CTevGraphWindow> window = std::move(found->second);
  windows_.erase(found);
  if (shell_) shell_->WindowClosing(*window);
}

void TevStoryWindows::StoryOpened(TevStory& story, bool maximize) {
  TevDrawing* drawing = story.Drawing();
  if (!drawing) return;
  CTevGraphWindow& window = WindowFor(story, *drawing);
  window.SetHidden(false);
  window.Document().SetFileName(story.FileName());
  window.SetTitle(story.WindowTitle());
  if (shell_) shell_->ShowWindow(window, maximize);
}

void TevStoryWindows::StoryLoaded(TevStory& story) {
  TevDrawing* drawing = story.Drawing();
  // The insert comes last in the test: without a shell nothing is recorded, and a second load of
  // the same drawing isn't reported again.
  if (!shell_ || !drawing || !loaded_.insert(drawing).second) return;
  shell_->DrawingLoaded(*drawing);
}

void TevStoryWindows::StoryClosing(TevStory& story) {
  TevDrawing* drawing = story.Drawing();
  Drop(drawing);
  if (shell_ && loaded_.erase(drawing) > 0) shell_->DrawingDropped(*drawing);
}

void TevStoryWindows::StoryDrawingRead(TevStory& story) { RegenerateStory(story); }

void TevStoryWindows::EnterWorkingMode(TevStory& story, int mode) {
  TevDrawing* drawing = story.Drawing();
  if (!drawing) return;
  // Set before the window is looked up, so a drawing without one carries the mode too.
  drawing->Counters().workingMode = mode;
  CTevGraphWindow* window = WindowOf(story);
  if (!window) {
    RegenerateUnshown(*drawing);
    return;
  }
  window->Document().EnterWorkingMode(mode);
  window->Document().Regenerate(*drawing);
  if (window->Host()) window->Host()->Invalidate();
}

void TevStoryWindows::RegenerateStory(TevStory& story) {
  TevDrawing* drawing = story.Drawing();
  if (!drawing) return;
  if (CTevGraphWindow* window = WindowOf(story)) window->Document().Regenerate(*drawing);
  else RegenerateUnshown(*drawing);
}

void TevStoryWindows::WorkingModeChanged(int mode) {
  if (shell_) shell_->WorkingModeChanged(mode);
}

void TevStoryWindows::SectionsChanged(TevProject& project) {
  for (auto& [drawing, window] : windows_) {
    TevStory* story = window->Document().Story();
    // A repaint is enough here; nothing is regenerated.
    if (story && story->Project() == &project && !window->Hidden() && window->Host()) window->Host()->Invalidate();
  }
}

bool TevStoryWindows::Load(TevStory&, TevDrawing& drawing, const std::string& path) {
  // The drawing is read as its window would read it, into the aids the
  // drawing keeps; a window made later shows them.
  std::string title;
  if (!TevReadDrawingFile(path, TEV_DRAWING_FILE_STORY, drawing, drawing.Aids(), title, true)) return false;
  // Links are repaired before the regeneration, which then works on the repaired drawing.
  TevRepairLinksAfterLoad(drawing);
  RegenerateUnshown(drawing);
  return true;
}

bool TevStoryWindows::Save(const TevStory& story, const TevDrawing& drawing, const std::string& path,
                           TevSaveGroup& group, TevUserPolicy& policy) {
  // The file is the drawing's with the aids it keeps: window or none.
  auto& written = const_cast<TevDrawing&>(drawing);
  // The extents are computed anew before writing, so saving changes the drawing despite the const
  // parameter.
  TevComputeExtents(written);
  return TevWriteDrawingFile(path, TEV_DRAWING_FILE_STORY, written, drawing.Aids(), story.Name(), &policy, &group);
}

CTevGraphWindow* TevStoryWindowOf(const TevStory& story) {
  auto* windows = dynamic_cast<TevStoryWindows*>(TevWindowsOfProject());
  return windows ? windows->WindowOf(story) : nullptr;
}
