#pragma once
// The object edit of one entity: its values go into its kind's settings
// record, the kind's settings dialog runs with the entity's identifier as
// the name it edits, and after OK the entity takes the settings back. The
// dialog is found by the entity's kind (view/kind_settings_dialogs.h), so
// every kind that registers one takes part.
class CTevGraphWindow;
class TEV_ENTITY;
class TevEditTransaction;

#include "platform/user_interface.h"

// Runs the kind's dialog for the entity; true after OK (the entity then
// carries the settings and the identifier as edited). A kind whose record
// has an object-edit hook runs that instead. A kind without either gives
// false and changes nothing. With restore, the general
// settings block and the drawing's naming counters are put back as they
// were afterwards, so editing one entity leaves the defaults of new ones
// alone; without it the caller restores them itself.
bool TevEditEntitySettings(TEV_ENTITY& entity, TevWindowHandle parent, bool restore);

// The common edit behind it, for hooks that take it for some entities of
// their kind: the entity into the settings, the kind's dialog on it and
// its identifier, and after OK the settings and the name back into it.
// Nothing is restored; false after Cancel or without a dialog.
bool TevEditWithKindDialog(TEV_ENTITY& entity, TevWindowHandle parent);

// Notes the entity before its object edit in the transaction, with what
// its kind's edit changes besides it (a slab's room label).
void TevNoteObjectEditChange(TevEditTransaction& edit, TEV_ENTITY& entity);

// The edit of an entity the user picked in a window, as one edit
// transaction: after OK it is one undo step (undoing it gives the old
// entity back) and the drawing is regenerated around it. True after OK;
// otherwise the entity stays the same object, unchanged.
bool TevObjectEditEntity(CTevGraphWindow& window, TEV_ENTITY& entity, TevWindowHandle parent);
