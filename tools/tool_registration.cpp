#include "tools/tool_registration.h"

#include "tools/erase_mode.h"

// Each tool adds its registration here as it lands.
void TevRegisterTools() { TevRegisterEraseMode(); }
