#pragma once
// What the project asks of the windows that show its stories. The shell
// implements it with its drawing windows and main frame; with none
// installed the project and its stories work headless. A story's drawing
// is loaded and dropped by the story itself (TevStory::LoadDrawing); a
// window is made only when the user opens the story.
class TevProjectWindows {
 public:
  virtual ~TevProjectWindows() = default;

  // The story loaded its drawing (from its file or a keyword file); no
  // window is made for it.
  virtual void StoryLoaded(TevStory& story) { (void)story; }
  // The user opens the story, whose drawing is loaded: its window (made
  // now over that drawing when it has none) is shown, counted, titled and
  // maximized when asked. The main frame marks its drawings changed.
  virtual void StoryOpened(TevStory& story, bool maximize) = 0;
  // The story drops its drawing: the window showing it, if any, goes.
  virtual void StoryClosing(TevStory& story) = 0;
  // The story's drawing was filled from a keyword file and shown: the
  // window regenerates it.
  virtual void StoryDrawingRead(TevStory& story) = 0;
  // The loaded story enters the working mode (0 architectural plan,
  // 1 formwork plan): its window, if any, follows and redraws; a drawing
  // without a window is regenerated.
  virtual void EnterWorkingMode(TevStory& story, int mode) = 0;
  // The loaded story's drawing is regenerated, through its window when it
  // has one.
  virtual void RegenerateStory(TevStory& story) = 0;
  // The working mode changed: the main frame rebuilds its mode bar and title.
  virtual void WorkingModeChanged(int mode) = 0;
  // The project's section definitions changed: every window of its
  // stories draws their marks again.
  virtual void SectionsChanged(TevProject& project) { (void)project; }
};

// The windows in use, or null while none are installed.
TevProjectWindows* TevWindowsOfProject();
// Installs the windows (null: headless); returns the ones installed before.
TevProjectWindows* TevSetProjectWindows(TevProjectWindows* windows);
