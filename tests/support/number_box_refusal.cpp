/*
 * Types a text into one box of a dialog, presses a button and checks the outcome, either accepted
 * or refused with a message. The checks inside the script run while the dialog is open, the rest
 * after it has closed.
 */
#include "tests/support/number_box_refusal.h"

#include <gtest/gtest.h>

void TevTypeAndConfirm(TevScriptedUserInterface& ui, const TevRunDialogWith& run, int id, const std::string& typed,
                       const char* message, const std::function<double()>& stored, int button) {
  const double before = stored();
  const size_t boxes = ui.Boxes().size();
  bool shown = false;
  run([&](TevMemoryDialogWindow& w) {
    shown = true;
    w.SetItemText(id, typed);
    w.FocusItem(button);
    // Announced before the click, since the click is what brings the message up.
    if (message) ui.ExpectBox(TEV_IDOK);
    w.ClickItem(button);
    if (message) {
      EXPECT_FALSE(w.Ended()) << "the dialog stays open";
      EXPECT_EQ(w.FocusedItem(), id) << "the box has the focus";
      EXPECT_EQ(w.ItemText(id), typed);
      EXPECT_DOUBLE_EQ(stored(), before) << "nothing stored while the dialog is open";
    } else if (button == TEV_IDOK) {
      EXPECT_TRUE(w.Ended());
    }
    // A dialog still open, refused or left so by another button, is cancelled to let the run end.
    if (!w.Ended()) w.ClickItem(TEV_IDCANCEL);
  });
  // Fails if the run never played the script, whose checks would otherwise be skipped silently.
  EXPECT_TRUE(shown);
  ASSERT_EQ(ui.Boxes().size(), boxes + (message ? 1 : 0));
  if (message) {
    EXPECT_EQ(ui.Boxes().back().text, message);
    EXPECT_DOUBLE_EQ(stored(), before) << "the stored value stays";
  }
}

void TevCheckBoxTyping(TevScriptedUserInterface& ui, const TevBoxTyping& typing, int button) {
  const TevDialogNumberBox& box = *typing.box;
  SCOPED_TRACE(std::string(box.name) + ": \"" + typing.typed + "\"");
  TevTypeAndConfirm(
      ui,
      [&](TevScriptedUserInterface::DialogScript script) {
        // The script is queued first because open() runs the dialog modally.
        ui.ExpectDialog(box.templateId, std::move(script));
        box.open();
      },
      box.id, typing.typed, typing.said, box.stored, button);
  EXPECT_DOUBLE_EQ(box.stored(), typing.expected);
}
