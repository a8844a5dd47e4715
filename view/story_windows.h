#pragma once
// The drawing windows of a project's stories: one per story the user
// opened, made over the story's loaded drawing (TevStory::OpenWindow) and
// dropped when the story drops its drawing. A story's drawing is loaded,
// lent and written without a window; no window is made for it until the
// user opens the story. It installs itself as the project's windows and
// as the story drawing file's format, which reads and writes a story's
// drawing with the aids the drawing keeps, window or none. The windows
// live without a widget until the shell shows them.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/project_windows.h"
#include "model/story_file_format.h"

class CTevGraphWindow;
class TevDrawing;

// What the desktop does with a story window: shows it in the frame and
// lets it go. The shell implements it; without one, windows stay hidden.
class TevGraphWindowShell {
 public:
  virtual ~TevGraphWindowShell() = default;
  virtual void ShowWindow(CTevGraphWindow& window, bool maximize) = 0;
  // A story loaded its drawing, shown or not (a window may come later),
  // and drops it: the frame hears of every change of a loaded drawing.
  virtual void DrawingLoaded(TevDrawing& drawing) { (void)drawing; }
  virtual void DrawingDropped(TevDrawing& drawing) { (void)drawing; }
  // The window is about to be destroyed: its frame window goes first.
  virtual void WindowClosing(CTevGraphWindow& window) = 0;
  // The project's working mode changed.
  virtual void WorkingModeChanged(int mode) { (void)mode; }
};

class TevStoryWindows final : public TevProjectWindows, public TevStoryFileFormat {
 public:
  TevStoryWindows();
  ~TevStoryWindows() override;
  TevStoryWindows(const TevStoryWindows&) = delete;
  TevStoryWindows& operator=(const TevStoryWindows&) = delete;

  void SetShell(TevGraphWindowShell* shell) { shell_ = shell; }
  // The window showing the story's drawing, or null.
  CTevGraphWindow* WindowOf(const TevStory& story) const;
  int Count() const { return static_cast<int>(windows_.size()); }

  void StoryLoaded(TevStory& story) override;
  void StoryOpened(TevStory& story, bool maximize) override;
  void StoryClosing(TevStory& story) override;
  void StoryDrawingRead(TevStory& story) override;
  void EnterWorkingMode(TevStory& story, int mode) override;
  void RegenerateStory(TevStory& story) override;
  void WorkingModeChanged(int mode) override;
  void SectionsChanged(TevProject& project) override;

  bool Load(TevStory& story, TevDrawing& drawing, const std::string& path) override;
  bool Save(const TevStory& story, const TevDrawing& drawing, const std::string& path,
            TevSaveGroup& group, TevUserPolicy& policy) override;

 private:
  CTevGraphWindow& WindowFor(TevStory& story, TevDrawing& drawing);
  void Drop(const TevDrawing* drawing);

  TevProjectWindows* previousWindows_;
  TevStoryFileFormat* previousFormat_;
  TevGraphWindowShell* shell_ = nullptr;
  std::map<const TevDrawing*, std::unique_ptr<CTevGraphWindow>> windows_;
  // The loaded drawings the shell was told of: told again when these
  // windows go first.
  std::set<TevDrawing*> loaded_;
};

// The installed story windows' window of the story; null while none are
// installed or none shows it.
CTevGraphWindow* TevStoryWindowOf(const TevStory& story);
