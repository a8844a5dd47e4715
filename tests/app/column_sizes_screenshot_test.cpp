// The column sizes dialog on the desktop: built from its template with real
// widgets, its entries starting at "+0", disabled while the swap box is
// ticked and enabled again when it is cleared, read back on OK, kept as
// pictures in the build folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/qt_dialog_window.h"
#include "structure/column_sizes.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"

namespace {

class ColumnSizesScreenshot : public QtDialogSteps {};

}  // namespace

TEST_F(ColumnSizesScreenshot, Screenshot) {
  CTevColumnLengthDialog dialog(nullptr);
  steps_.push_back([](TevQtDialogWindow& d) {
    QApplication::processEvents();
    EXPECT_EQ(d.ItemText(TEV_IDC_COLUMN_LONG_SIDE), "+0");
    EXPECT_EQ(d.ItemText(TEV_IDC_COLUMN_SHORT_SIDE), "+0");
    EXPECT_GT(d.width(), 100);
    TevSaveScreenshot(d.grab().toImage(), "column_sizes_dialog.png");
    for (bool ticked : {true, false}) {
      d.ClickItem(TEV_IDC_COLUMN_SWAP);
      QApplication::processEvents();
      EXPECT_EQ(d.CheckState(TEV_IDC_COLUMN_SWAP), ticked ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      for (int id : {TEV_IDC_COLUMN_LONG_SIDE, TEV_IDC_COLUMN_SHORT_SIDE}) EXPECT_EQ(d.IsItemEnabled(id), !ticked) << id;
      if (ticked) TevSaveScreenshot(d.grab().toImage(), "column_sizes_dialog_swapped.png");
    }
    d.SetItemText(TEV_IDC_COLUMN_LONG_SIDE, "+10");
    d.SetCheck(TEV_IDC_COLUMN_ALL_STORIES, TEV_BST_CHECKED);
    d.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_EQ(dialog.longSide, "+10");
  EXPECT_EQ(dialog.shortSide, "+0");
  EXPECT_TRUE(dialog.allStories);
  EXPECT_FALSE(dialog.swap);
}
