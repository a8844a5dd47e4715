#pragma once
// The story drawing file (a story's plan, kept beside the project file) is
// read and written by the code that owns its format, which installs itself
// here. Without it, stories that have a file cannot be opened and open
// stories cannot write theirs; both are reported as failures, never
// skipped, so no drawing is silently lost.
#include <string>

class TevDrawing;
class TevSaveGroup;
class TevStory;
class TevUserPolicy;

class TevStoryFileFormat {
 public:
  virtual ~TevStoryFileFormat() = default;
  // Reads the story file into the drawing; false when it cannot be read
  // (the format reports why).
  virtual bool Load(TevStory& story, TevDrawing& drawing, const std::string& path) = 0;
  // Writes the drawing for the story file at path and hands it, not yet
  // in place, to the group, which commits it with the rest of the
  // project's save; false when it could not be written, told to the policy
  // with the file's own message (a node or entity the file cannot hold is
  // named, as a window's own save names it).
  virtual bool Save(const TevStory& story, const TevDrawing& drawing, const std::string& path,
                    TevSaveGroup& group, TevUserPolicy& policy) = 0;
};

// The format in use, or null while none is installed.
TevStoryFileFormat* TevStoryFiles();
// Installs the format; returns the one installed before.
TevStoryFileFormat* TevSetStoryFileFormat(TevStoryFileFormat* format);
