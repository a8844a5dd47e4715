/*
 * Sends key queries to the installed service, or to an idle object reporting no key pressed, so
 * TevKeys can return a reference even after null.
 */
#include "platform/key_state.h"

namespace {

class IdleKeyState final : public TevKeyState {
 public:
  bool IsDown(int) const override { return false; }
  bool PressedSinceLastQuery(int) override { return false; }
};

IdleKeyState idleKeys;
TevKeyState* currentKeys = nullptr;

}  // namespace

TevKeyState& TevKeys() { return currentKeys ? *currentKeys : idleKeys; }

TevKeyState* TevSetKeyState(TevKeyState* keys) {
  TevKeyState* previous = currentKeys;
  currentKeys = keys;
  return previous;
}
