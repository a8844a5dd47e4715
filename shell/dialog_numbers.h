#pragma once
// Whole numbers in the edits of the settings dialogs, shown plainly; the
// dialog base reads them back (CTevDialog::GetItemInt).
#include <cstdint>

#include "platform/dialog_window.h"

void TevSetItemInt(TevDialogWindow& window, int id, int32_t value);
