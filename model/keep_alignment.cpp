/*
 * Holds one process-wide flag that starts off and does not nest.
 */
#include "model/keep_alignment.h"

namespace {
bool keepAlignment = false;
}

bool TevKeepAlignment() { return keepAlignment; }

void TevSetKeepAlignment(bool on) { keepAlignment = on; }
