/*
 * Gives the whole process one current launcher, the POSIX one by default.
 */
#include "platform/process_launcher.h"

#include "platform/posix_process_launcher.h"

namespace {

TevPosixProcessLauncher systemLauncher;
// Borrowed and not deleted here, so the installer keeps it alive while installed.
TevProcessLauncher* currentLauncher = nullptr;

}  // namespace

TevProcessLauncher& TevLauncher() { return currentLauncher ? *currentLauncher : systemLauncher; }

TevProcessLauncher* TevSetLauncher(TevProcessLauncher* launcher) {
  TevProcessLauncher* previous = currentLauncher;
  currentLauncher = launcher;
  return previous;
}
