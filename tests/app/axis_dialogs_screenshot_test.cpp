// The axis dialogs on the desktop: the axis settings on each of their
// tabs, the axis border with its picture and the table that defines axes,
// built from their templates with real widgets and kept as pictures in the
// build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "model/drawing_aids.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_table_control.h"
#include "structure/axis_border_dialog.h"
#include "structure/axis_settings_dialog.h"
#include "structure/define_axis_dialog.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"

namespace {

// Runs three dialogs against shared fixture state: naming_ feeds the axis settings dialog, window_
// the border and table dialogs. The general settings and the remembered tab live outside the
// fixture, so each test has to hand them on as it found them or at their start value.
class AxisDialogScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    saved_ = TevGS();
    naming_.axisLetters = "C";
    window_.Viewport().PushZoom(-4, -5, 26, 21);
  }
  void TearDown() override {
    TevGS() = saved_;
    // SelectedTab gives a reference to a value that outlives the dialog, so without this reset a
    // later dialog would start from the tab the last test chose.
    CTevAxisSettingsDialog::SelectedTab() = 0;
    QtDialogSteps::TearDown();
  }

  // The widget of a control lies wholly inside the dialog.
  static bool InsideDialog(TevQtDialogWindow& d, int id) {
    // A control without a widget counts as not inside. mapTo turns the widget's own corner into
    // dialog coordinates, which holds even when it sits in a nested page.
    QWidget* w = d.ItemWidget(id);
    if (!w) return false;
    QRect area(w->mapTo(&d, QPoint(0, 0)), w->size());
    return d.rect().contains(area);
  }

  TevGeneralSettings saved_;
  TevDrawingAids naming_;
  CTevGraphWindow window_;
};

TEST_F(AxisDialogScreenshots, TheAxisSettingsOnEachTab) {
  struct Page {
    const char* picture;
    int shown, hidden;  // a control of the page, and one of another page
  };
  // Rows stand in tab order. Each page's hidden control is the shown control of the next row, the
  // last wrapping to the first, so each control is checked once as visible and once as hidden.
  const Page pages[] = {
      {"axis_settings_dialog.png", TEV_IDC_AXIS_LETTERS, TEV_IDC_AXIS_LABEL_RADIUS},
      {"axis_settings_labels.png", TEV_IDC_AXIS_LABEL_RADIUS, TEV_IDC_AXIS_LINE_IN},
      {"axis_settings_lines.png", TEV_IDC_AXIS_LINE_IN, TEV_IDC_AXIS_LETTERS},
  };
  for (int tab = 0; tab < 3; ++tab) {
    const Page& page = pages[tab];
    // Set before the dialog is built, since the choice is not passed to its constructor.
    CTevAxisSettingsDialog::SelectedTab() = tab;
    CTevAxisSettingsDialog dialog(nullptr, naming_, nullptr, false);
    Shoot(dialog, page.picture, [&](TevQtDialogWindow& d) {
      EXPECT_TRUE(d.IsItemVisible(page.shown)) << page.picture;
      EXPECT_FALSE(d.IsItemVisible(page.hidden)) << page.picture;
      EXPECT_TRUE(InsideDialog(d, page.shown)) << page.picture;
      if (tab == 0) {
        EXPECT_EQ(d.ItemText(TEV_IDC_AXIS_LETTERS), "C");
      }
    });
  }
}

TEST_F(AxisDialogScreenshots, TheAxisBorderWithItsPicture) {
  CTevAxisBorderSettingsDialog dialog(nullptr, window_);
  Shoot(dialog, "axis_border_dialog.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_AXIS_BORDER_LEFT), "4");
    EXPECT_TRUE(InsideDialog(d, TEV_IDC_AXIS_BORDER_PICTURE));
  });
}

TEST_F(AxisDialogScreenshots, TheTableDefiningAnAxisShowsEveryColumn) {
  CTevDefineAxisDialog dialog(nullptr, window_);
  Shoot(dialog, "define_axis_dialog.png", [](TevQtDialogWindow& d) {
    auto* table = dynamic_cast<TevQtTableControl*>(d.Table(TEV_IDC_DEFINE_AXIS_TABLE));
    // Leaves only this lambda when it fails, guarding the uses of table below.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ColumnCount(), 8);
    EXPECT_EQ(table->CellText(0, TEV_DEFAXIS_NAME), "A");
    QTableWidget* grid = table->Widget();
    int columnsWidth = 0;
    // Adds up the widths and compares them with the viewport, the area left for cells, not with
    // the whole widget.
    for (int c = 0; c < grid->columnCount(); ++c) columnsWidth += grid->columnWidth(c);
    EXPECT_LE(columnsWidth, grid->viewport()->width())
        << "every column shows without scrolling";
    EXPECT_TRUE(InsideDialog(d, TEV_IDC_DEFINE_AXIS_TABLE));
  });
}

}  // namespace
