#include "controls/combination_label.h"

#include <string>

#include "core/messages.h"
#include "core/number_text.h"
#include "platform/dialog_window.h"

namespace {

constexpr int kFirstCombinationName = 10500;  // "Açıklık"

}  // namespace

void TevCombinationLabel(TevDialogWindow& dialog, int controlBase, int n, double value, bool withValue) {
  std::string text;
  TevLoadStringId(text, kFirstCombinationName + n);
  if (withValue) text += "  / Moment :" + TevFormatTrimmed(value, "%9.3f");
  dialog.SetItemText(controlBase + 3, text);
}
