#include "tools/tool_registration.h"

// Each tool adds its registration here as it lands; none has yet.
void TevRegisterTools() {}
