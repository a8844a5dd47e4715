#pragma once
// The drawing windows of a project's open stories, one per open story,
// made when the story's drawing is read or opened and dropped when it
// closes. It installs itself as the project's windows and as the story
// drawing file's format, so a project saved with open stories writes their
// files, and reopening them reads the files back into their windows. The
// windows live without a widget until the shell shows them.
#include <map>
#include <memory>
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
  // A window was made for a story's drawing, shown or not.
  virtual void WindowMade(CTevGraphWindow& window) { (void)window; }
  // The window is about to be destroyed: its frame window goes first.
  virtual void WindowClosing(CTevGraphWindow& window) = 0;
  // The project's working mode changed.
  virtual void WorkingModeChanged(int mode) { (void)mode; }
};

// The limits of a new story that has no file yet.
constexpr double TEV_NEW_STORY_LIMITS[4] = {-4, -5, 26, 21};

class TevStoryWindows final : public TevProjectWindows, public TevStoryFileFormat {
 public:
  TevStoryWindows();
  ~TevStoryWindows() override;
  TevStoryWindows(const TevStoryWindows&) = delete;
  TevStoryWindows& operator=(const TevStoryWindows&) = delete;

  void SetShell(TevGraphWindowShell* shell) { shell_ = shell; }
  // A story's window held for use: a closed story is opened hidden, and
  // each call raises the window's use count. Null when the story cannot
  // be opened.
  CTevGraphWindow* Acquire(TevStory& story);
  // Lowers the use count; a hidden window nobody uses any more closes
  // with its story, unless its drawing differs from the story file (it
  // then waits, hidden, for the project's save). A window shown meanwhile
  // stays open.
  void Release(CTevGraphWindow& window);
  int UseCount(const CTevGraphWindow& window) const;
  // The open story's window, or null.
  CTevGraphWindow* WindowOf(const TevStory& story) const;
  int Count() const { return static_cast<int>(windows_.size()); }

  void StoryOpened(TevStory& story, bool maximize, bool show) override;
  void StoryClosing(TevStory& story) override;
  void StoryDrawingRead(TevStory& story) override;
  void EnterWorkingMode(TevStory& story, int mode) override;
  void RegenerateStory(TevStory& story) override;
  void WorkingModeChanged(int mode) override;
  void SectionsChanged(TevProject& project) override;
  bool WriteGpdDrawing(TevStory& story, GPD_FILE& gpd) override;
  bool ReadGpdDrawing(TevStory& story, GPD_FILE& gpd) override;

  bool Load(TevStory& story, TevDrawing& drawing, const std::string& path) override;
  bool Save(const TevStory& story, const TevDrawing& drawing, const std::string& path,
            TevSaveGroup& group) override;

 private:
  CTevGraphWindow& WindowFor(TevStory& story, TevDrawing& drawing);
  // The window of a story whose drawing did not come from its file: a
  // new one starts at the new story's limits.
  CTevGraphWindow& WindowWithoutFile(TevStory& story, TevDrawing& drawing);
  void Drop(const TevDrawing* drawing);

  TevProjectWindows* previousWindows_;
  TevStoryFileFormat* previousFormat_;
  TevGraphWindowShell* shell_ = nullptr;
  std::map<const TevDrawing*, std::unique_ptr<CTevGraphWindow>> windows_;
  std::map<const CTevGraphWindow*, int> uses_;
};

// The installed story windows' Acquire and Release; null and nothing
// while none are installed.
CTevGraphWindow* TevStoryAcquireWindow(TevStory& story);
void TevStoryReleaseWindow(CTevGraphWindow* window);
