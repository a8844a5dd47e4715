#pragma once
// Whole numbers in the edits of the settings dialogs: shown plainly, read
// back with empty or non-numeric text as 0 and values beyond an int32
// clamped, so no text can make a count overflow.
#include <cstdint>

#include "platform/dialog_window.h"

void TevSetItemInt(TevDialogWindow& window, int id, int32_t value);
int32_t TevGetItemInt(const TevDialogWindow& window, int id);
