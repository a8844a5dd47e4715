// Feeds arbitrary bytes to the block file reader. Every input must either
// read whole or be refused with the buffer left empty, never crash or read
// out of bounds. A file that reads is pasted twice into a story (the
// second time onto the first, where every copy that can be refused is)
// and the story regenerated and painted, as a user's paste does; what was
// read must write and read back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/block_file.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/fixed_answers.h"
#include "tests/fuzz/fuzz_support.h"
#include "view/graph_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string path = TevFuzzPath(".blk");
  static const std::string again = TevFuzzPath("-again.blk");
  if (!TevFuzzWrite(path, data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  TevFixedAnswers policy;
  TevCopyBuffer buffer;
  if (!TevReadBlockFile(buffer, path, policy)) {
    if (!buffer.Empty()) std::abort();  // nothing half-read stays
    return 0;
  }
  TevDrawing drawing;
  CTevGraphWindow window(drawing, nullptr);
  for (int i = 0; i < 2; ++i) {
    TevEditTransaction edit(window.Drawing());
    edit.RecordEvenIfEmpty();
    buffer.Paste(window.Drawing(), {1.5, -2.25}, &edit);
    edit.Commit();
  }
  window.Document().Regenerate(window.Drawing());
  TevFuzzCanvas canvas;
  window.Viewport().Resize(64, 48);
  window.Paint(canvas);
  window.Document().Undo();
  window.Document().Undo();
  if (!TevWriteBlockFile(buffer, again, policy)) std::abort();
  TevCopyBuffer reread;
  if (!TevReadBlockFile(reread, again, policy)) std::abort();
  return 0;
}
