#pragma once
// What the shell asks of the open project: its working mode for the mode
// bar, its path and name for the title, and the writes of the automatic
// save and the shutdown. The project model answers through an adapter, so
// the shell does not depend on how a project is kept.
#include <string>

class TevShellProject {
 public:
  virtual ~TevShellProject() = default;
  // 0 architectural plan, 1 formwork plan.
  virtual int WorkingMode() const = 0;
  // Into the other working mode: the open story windows follow.
  virtual void ToggleWorkingMode() = 0;
  // Empty for a project that was never saved.
  virtual std::string Path() const = 0;
  virtual void SetPath(const std::string& path) = 0;
  virtual std::string Name() const = 0;
  // Writes the project file alone to its path (the story files stay as
  // they are); nothing without a path.
  virtual void WriteProjectFile() = 0;
  // Whether the project's records agree with its story files on disk:
  // nothing of it or of its open drawings changed since it was last
  // saved or opened.
  virtual bool MatchesStoryFiles() const = 0;
};
