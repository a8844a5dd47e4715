/*
 * Keeps one program-wide pointer to the format; installing replaces it without taking ownership,
 * and null uninstalls.
 */
#include "model/story_file_format.h"

namespace {
TevStoryFileFormat* installedFormat = nullptr;
}

TevStoryFileFormat* TevStoryFiles() { return installedFormat; }

TevStoryFileFormat* TevSetStoryFileFormat(TevStoryFileFormat* format) {
  TevStoryFileFormat* previous = installedFormat;
  installedFormat = format;
  return previous;
}
