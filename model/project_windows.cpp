#include "model/project_windows.h"

namespace {
TevProjectWindows* installed = nullptr;
}

TevProjectWindows* TevWindowsOfProject() { return installed; }

TevProjectWindows* TevSetProjectWindows(TevProjectWindows* windows) {
  TevProjectWindows* previous = installed;
  installed = windows;
  return previous;
}
