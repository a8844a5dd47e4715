#pragma once
// Each element or member kind registers the modal dialog that edits its kind's
// settings record of the general settings block. Drawing modes run it from
// their "settings" command and the object edit runs it for a picked entity, so
// neither has to know the dialog classes of every kind.
#include <functional>
#include <string>

#include "platform/user_interface.h"

// Runs the dialog on `parent`; `name` is the entity's name buffer or null.
// Returns true when the user pressed OK.
using TevKindSettingsDialogFn = std::function<bool(TevWindowHandle parent, std::string* name)>;

// Registers (or replaces) the dialog of an entity type.
void TevRegisterKindSettingsDialog(int entityType, TevKindSettingsDialogFn run);
void TevUnregisterKindSettingsDialog(int entityType);
bool TevHasKindSettingsDialog(int entityType);
// False when the user cancelled or when no dialog is registered for the type.
bool TevRunKindSettingsDialog(int entityType, TevWindowHandle parent, std::string* name = nullptr);
