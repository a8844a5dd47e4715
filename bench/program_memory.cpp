// Every benchmark program runs under the program's own memory settings,
// made before its first benchmark as the program makes them at its start:
// a benchmark measures the program as it runs, floors and subjects alike.
#include "core/memory_settings.h"

namespace {

[[maybe_unused]] const bool kProgramMemory = [] {
  TevUseProgramMemorySettings();
  return true;
}();

}  // namespace
