#include "tests/support/number_box_refusal.h"

#include <gtest/gtest.h>

void TevTypeAndConfirm(TevScriptedUserInterface& ui, const TevRunDialogWith& run, int id, const std::string& typed,
                       const char* message, const std::function<double()>& stored) {
  const double before = stored();
  const size_t boxes = ui.Boxes().size();
  bool shown = false;
  run([&](TevMemoryDialogWindow& w) {
    shown = true;
    w.SetItemText(id, typed);
    if (message) ui.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDOK);
    EXPECT_EQ(w.Ended(), message == nullptr);
    if (w.Ended()) return;
    EXPECT_EQ(w.FocusedItem(), id);
    EXPECT_EQ(w.ItemText(id), typed);
    EXPECT_DOUBLE_EQ(stored(), before) << "nothing stored while the dialog is open";
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_TRUE(shown);
  ASSERT_EQ(ui.Boxes().size(), boxes + (message ? 1 : 0));
  if (message) {
    EXPECT_EQ(ui.Boxes().back().text, message);
  }
}
