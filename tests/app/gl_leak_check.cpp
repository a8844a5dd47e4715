#include "tests/app/gl_leak_check.h"

namespace {
bool skip_leak_check = false;
}  // namespace

void TevSkipLeakCheckAfterOpenGl() { skip_leak_check = true; }

// Read by the leak sanitizer at exit; without the sanitizer nothing calls it.
extern "C" int __lsan_is_turned_off() { return skip_leak_check ? 1 : 0; }
