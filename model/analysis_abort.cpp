/*
 * Keeps one process-wide flag in a function-local static that starts false.
 */
#include "model/analysis_abort.h"

namespace {

bool& AbortFlag() {
  static bool flag = false;
  return flag;
}

}  // namespace

void TevSetAnalysisAbort(bool on) { AbortFlag() = on; }

bool TevAnalysisAborted() { return AbortFlag(); }
