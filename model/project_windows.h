#pragma once
// What the project asks of the windows that show its stories. The shell
// implements it with its drawing windows and main frame; with none
// installed the project and its stories work headless: an open story simply
// holds its drawing, and nothing is shown.
class GPD_FILE;
class TevProject;
class TevStory;

class TevProjectWindows {
 public:
  virtual ~TevProjectWindows() = default;

  // The story's drawing has just been opened (and read from its file when
  // it had one). show: make its window and show it (counting it, setting
  // its title, maximizing it when asked); otherwise the window serves
  // reading and writing only. The main frame marks its drawings changed.
  virtual void StoryOpened(TevStory& story, bool maximize, bool show) = 0;
  // The project closes the story's drawing (a window opened for writing
  // only is released): the window, if any, goes.
  virtual void StoryClosing(TevStory& story) = 0;
  // The story's drawing was filled from a keyword file: the window repairs
  // the links between entities and nodes and regenerates.
  virtual void StoryDrawingRead(TevStory& story) = 0;
  // The story's window enters the working mode (0 architectural plan,
  // 1 formwork plan) and redraws.
  virtual void EnterWorkingMode(TevStory& story, int mode) = 0;
  // The story's window regenerates its drawing.
  virtual void RegenerateStory(TevStory& story) = 0;
  // The working mode changed: the main frame rebuilds its mode bar and title.
  virtual void WorkingModeChanged(int mode) = 0;
  // The project's section definitions changed: every window of its
  // stories draws their marks again.
  virtual void SectionsChanged(TevProject& project) { (void)project; }
  // The open story's drawing in the keyword file (its counters record, its
  // entity records and "DUMMY"), written or read through the story's
  // window. False when no window serves the story; the story then does it
  // itself.
  virtual bool WriteGpdDrawing(TevStory& story, GPD_FILE& gpd) {
    (void)story, (void)gpd;
    return false;
  }
  virtual bool ReadGpdDrawing(TevStory& story, GPD_FILE& gpd) {
    (void)story, (void)gpd;
    return false;
  }
};

// The windows in use, or null while none are installed.
TevProjectWindows* TevWindowsOfProject();
// Installs the windows (null: headless); returns the ones installed before.
TevProjectWindows* TevSetProjectWindows(TevProjectWindows* windows);
