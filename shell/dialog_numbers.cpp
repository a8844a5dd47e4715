/*
 * Shows a whole number in a dialog item as plain decimal text, so -5 appears as "-5".
 */
#include "shell/dialog_numbers.h"

#include <string>

void TevSetItemInt(TevDialogWindow& window, int id, int32_t value) {
  window.SetItemText(id, std::to_string(value));
}
