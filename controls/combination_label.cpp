/*
 * Composes the label in one string first, so the control's text is set once, whether or not a
 * moment follows the name.
 */
#include "controls/combination_label.h"

#include <string>

#include "core/messages.h"
#include "core/number_text.h"
#include "platform/dialog_window.h"

void TevCombinationLabel(TevDialogWindow& dialog, int controlBase, int n, double value, bool withValue) {
  std::string text;
  TevLoadStringId(text, TEV_STR_COMBINATION_NAME_BASE + n);
  if (withValue) text += "  / Moment :" + TevFormatTrimmed(value, "%9.3f");
  dialog.SetItemText(controlBase + 3, text);
}
