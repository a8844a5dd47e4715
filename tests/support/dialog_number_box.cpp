/*
 * Plays one typed entry through a modal dialog: the scripted handler types and presses while
 * open() runs, and the outcome is checked once it has returned.
 */
#include "tests/support/dialog_number_box.h"

#include <gtest/gtest.h>

#include <string>

void TevCheckBoxTyping(TevScriptedUserInterface& ui, const TevBoxTyping& typing, int button) {
  const TevDialogNumberBox& box = *typing.box;
  SCOPED_TRACE(std::string(box.name) + ": \"" + typing.typed + "\"");
  const double before = box.stored();
  const size_t shown = ui.Boxes().size();
  bool ended = false;
  int focused = 0;
  ui.ExpectDialog(box.templateId, [&](TevMemoryDialogWindow& w) {
    w.SetItemText(box.id, typing.typed);
    // The focus is moved to the button first, so finding it in the box afterwards shows that the
    // refusal put it there.
    w.FocusItem(button);
    if (typing.said) ui.ExpectBox(TEV_IDOK);
    w.ClickItem(button);
    ended = w.Ended();
    focused = w.FocusedItem();
    // A dialog still open after the press is cancelled, so that the modal call can return.
    if (!w.Ended()) w.ClickItem(TEV_IDCANCEL);
  });
  box.open();
  if (typing.said) {
    ASSERT_EQ(ui.Boxes().size(), shown + 1) << "a message";
    EXPECT_EQ(ui.Boxes().back().text, typing.said);
    EXPECT_FALSE(ended) << "the dialog stays open";
    EXPECT_EQ(focused, box.id) << "the box has the focus";
    EXPECT_EQ(box.stored(), before) << "the stored value stays";
  } else {
    EXPECT_EQ(ui.Boxes().size(), shown) << "no message";
    if (button == TEV_IDOK) {
      EXPECT_TRUE(ended);
    }
  }
  EXPECT_DOUBLE_EQ(box.stored(), typing.expected);
}
