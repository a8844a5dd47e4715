#pragma once
// The modal dialog that edits a kind's settings record of the general
// settings block, as the kind's record names it (model/entity_kind.h).
// Drawing modes run it from their "settings" command and the object edit
// runs it for a picked entity, so neither has to know the dialog classes
// of every kind.
#include <string>

#include "platform/user_interface.h"

class TEV_ENTITY;
class TevDrawing;

// Whether the kind serving the reported kind has a dialog.
bool TevHasKindSettingsDialog(int kind);
// False when the user cancelled or when the kind has no dialog. entity is
// the edited entity (null from a mode); drawing, when null, is the
// entity's.
bool TevRunKindSettingsDialog(int kind, TevWindowHandle parent, std::string* name = nullptr,
                              TEV_ENTITY* entity = nullptr, TevDrawing* drawing = nullptr);
