// Feeds arbitrary bytes to the story drawing file reader of a window
// without a widget. Every input must either read whole or be refused
// leaving the window empty, never crash or read out of bounds; what was
// read must paint, pick and write again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "annotation/annotation_kinds.h"
#include "core/list.h"
#include "model/drawing.h"
#include "view/graph_window.h"

namespace {

std::string ScratchPath(const char* what) {
  std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return dir + "/tevnorva-fuzz-" + std::to_string(getpid()) + what;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (TevRegisterAnnotationKinds(), true);
  (void)registered;
  static const std::string path = ScratchPath(".001"), again = ScratchPath("-again.001");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);

  TevDrawing drawing;
  CTevGraphWindow window(drawing, nullptr);
  window.OnSize(64, 48);
  if (!window.LoadDrawingFile(path, false)) {
    if (ListCount(drawing.Entities()) != 0 || ListCount(drawing.Nodes()) != 0) __builtin_trap();
    return 0;
  }
  window.ZoomWindow(0, 0, 10, 10);
  window.PickEntityAt({1, 1});
  window.PickNodeAt({1, 1});
  window.SaveDrawingFile(again, false);
  std::remove(again.c_str());
  return 0;
}
