/*
 * Keeps one program-wide flag; each scope restores the value it found, so scopes can nest.
 */
#include "core/interactive_update.h"

namespace {

bool interactive = false;

}  // namespace

bool TevInteractiveUpdate() { return interactive; }

TevInteractiveUpdateScope::TevInteractiveUpdateScope() : was_(interactive) { interactive = true; }

TevInteractiveUpdateScope::~TevInteractiveUpdateScope() { interactive = was_; }
