// Feeds arbitrary bytes to the pen file reader (*.klm). A refused file
// leaves the table as it was; a table that reads writes the very bytes it
// was read from, and they read back into the same table.
//
// Needs: tev_model (and through it tev_core and tev_platform).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/pen_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Bit for bit, so a width that is not a number compares too.
bool SameWidths(const TevPenTable& a, const TevPenTable& b) {
  for (int colour = 0; colour < TevPenTable::kCount; ++colour) {
    double x = a.Width(colour), y = b.Width(colour);
    if (std::memcmp(&x, &y, sizeof x) != 0) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string input = TevFuzzPath("-pens.klm"), written = TevFuzzPath("-written.klm");
  if (!TevFuzzWrite(input, data, size)) return 0;
  TevPenTable marked;
  marked.SetWidth(7, 0.125);
  TevPenTable pens = marked;
  if (TevReadPenFile(input, &pens) != TevPenFileResult::Ok) {
    if (!SameWidths(pens, marked)) __builtin_trap();
    return 0;
  }
  if (!TevWritePenFile(written, pens)) __builtin_trap();
  if (TevFuzzRead(written) != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
  TevPenTable again;
  if (TevReadPenFile(written, &again) != TevPenFileResult::Ok || !SameWidths(again, pens)) __builtin_trap();
  std::remove(written.c_str());
  return 0;
}
