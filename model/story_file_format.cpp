#include "model/story_file_format.h"

namespace {
TevStoryFileFormat* installed = nullptr;
}

TevStoryFileFormat* TevStoryFiles() { return installed; }

TevStoryFileFormat* TevSetStoryFileFormat(TevStoryFileFormat* format) {
  TevStoryFileFormat* previous = installed;
  installed = format;
  return previous;
}
