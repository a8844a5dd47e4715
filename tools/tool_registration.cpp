#include "tools/tool_registration.h"

#include "tools/move_mode.h"

void TevRegisterTools() {
  TevRegisterMoveMode();
}
