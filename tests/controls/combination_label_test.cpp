// The label of a load combination: its name from the text table, and with
// the value its moment trimmed of blanks and trailing zeros.
#include "controls/combination_label.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_dialog_window.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"

namespace combination_label_test {

// Two static controls are all the label needs: base + 3, which it writes, and base + 2, a
// neighbour that must stay untouched.
TevDialogTemplate LabelDialog(int base) {
  TevDialogTemplate dialog;
  dialog.id = 701;
  dialog.cx = 200, dialog.cy = 60;
  for (int offset : {2, 3}) {
    TevDialogControl control;
    control.kind = "LTEXT";
    control.className = "Static";
    control.id = base + offset;
    dialog.controls.push_back(control);
  }
  return dialog;
}

}  // namespace combination_label_test

TEST(CombinationLabel, TheNameAndTheTrimmedMoment) {
  std::string error;
  // The combination names come from the loaded text table, so this has to precede the first label.
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  struct Case {
    int n;
    double value;
    bool withValue;
    const char* text;
  };
  // Without the value the number is ignored, as with the 7 of combination 0. 0.0004 is too small
  // for the printed decimals and must shrink to "0", with no point or sign left behind.
  const Case cases[] = {
      {2, 12.5, true, "G + Q + E1  / Moment :12.5"},
      {0, 7, false, "Açıklık"},
      {1, -3.25, true, "1.4G + 1.6Q  / Moment :-3.25"},
      {21, 100, true, "0.9G - 1.3W1  / Moment :100"},
      {3, 0.0004, true, "G + Q - E1  / Moment :0"},
  };
  const int base = 1200;
  TevDialogHandler handler;
  TevMemoryDialogWindow window(combination_label_test::LabelDialog(base), handler);
  window.SetItemText(base + 2, "left alone");
  for (const Case& c : cases) {
    // One window serves all cases, so each call must replace the whole earlier text.
    TevCombinationLabel(window, base, c.n, c.value, c.withValue);
    EXPECT_EQ(window.ItemText(base + 3), c.text) << c.n;
  }
  EXPECT_EQ(window.ItemText(base + 2), "left alone");
}
