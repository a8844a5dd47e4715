#pragma once
// Commands a drawing window serves through code above the view (the
// structural commands, for one): each registers, by command number, what
// it does on the window and when it is enabled, the way kinds register
// their modes. The window hears of them after its own commands.
#include <functional>

class CTevGraphWindow;

using TevWindowCommand = std::function<void(CTevGraphWindow& window)>;
using TevWindowCommandRule = std::function<bool(const CTevGraphWindow& window)>;

// Without a rule the command is always enabled. A later registration
// replaces an earlier one.
void TevRegisterWindowCommand(int command, TevWindowCommand run, TevWindowCommandRule enabled = {});
// Forgets a registration (tests put the table back as they found it).
void TevUnregisterWindowCommand(int command);
bool TevWindowCommandRegistered(int command);
// Runs the command on the window; false when nobody registered it.
bool TevRunWindowCommand(int command, CTevGraphWindow& window);
// Whether the registered command is enabled on the window now.
bool TevWindowCommandEnabled(int command, const CTevGraphWindow& window);
