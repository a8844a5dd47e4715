#include "tools/tool_registration.h"

#include "tools/rotate_mode.h"

void TevRegisterTools() {
  TevRegisterRotateMode();
}
