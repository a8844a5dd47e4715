/*
 * Holds one unowned, program-wide pointer, which stories fetch afresh and test for null before
 * each call.
 */
#include "model/project_windows.h"

namespace {
TevProjectWindows* installedWindows = nullptr;
}

TevProjectWindows* TevWindowsOfProject() { return installedWindows; }

TevProjectWindows* TevSetProjectWindows(TevProjectWindows* windows) {
  TevProjectWindows* previous = installedWindows;
  installedWindows = windows;
  return previous;
}
