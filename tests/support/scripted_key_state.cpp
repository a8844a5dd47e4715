/*
 * Held keys and unread presses live in separate sets, so letting a key go does not lose its press.
 */
#include "tests/support/scripted_key_state.h"

TevScriptedKeyState::TevScriptedKeyState() : previous_(TevSetKeyState(this)) {}

TevScriptedKeyState::~TevScriptedKeyState() { TevSetKeyState(previous_); }

void TevScriptedKeyState::Press(int virtualKey) {
  down_.insert(virtualKey);
  pressed_.insert(virtualKey);
}

void TevScriptedKeyState::Release(int virtualKey) { down_.erase(virtualKey); }

void TevScriptedKeyState::Tap(int virtualKey) {
  Press(virtualKey);
  Release(virtualKey);
}

// Asking uses the mark up: after two presses of one key the first query gives true, the second
// false.
bool TevScriptedKeyState::PressedSinceLastQuery(int virtualKey) {
  ++queries_[virtualKey];
  return pressed_.erase(virtualKey) != 0;
}

int TevScriptedKeyState::Queries(int virtualKey) const {
  auto found = queries_.find(virtualKey);
  return found == queries_.end() ? 0 : found->second;
}
