#pragma once
// What the owner-drawn buttons of the settings dialogs share when they are
// clicked: the test that a release lies on the button, and the run of the
// dialog a button opens over its own.
#include "platform/dialog_window.h"

class CTevDialog;

// True when the mouse point (control pixels) lies inside the control.
bool TevPointInItem(const TevDialogWindow& dialog, int id, const TevMouse& mouse);

// Runs the dialog modally with the owner disabled meanwhile; the owner is
// enabled and focused again afterwards. Returns the dialog's result.
int TevRunOverDialog(TevDialogWindow& owner, CTevDialog& dialog);
