// Axes defined by table on the desktop, as a user types them into a new
// project's story from command 1319: the first level axis by its type and
// height, the others each at a distance from the one before, an upright
// axis by its type and x once the proposed reference is cleared, and the
// rest beside it. The grid's crossings carry nodes defined by both axes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_table_control.h"
#include "structure/axis_entity.h"
#include "structure/define_axis_dialog.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"
#include "view/small_modes.h"

namespace {

using AxisTableCells = std::vector<std::pair<int, std::string>>;

// One run of the table: what it proposes, then what the user types.
struct AxisTableEntry {
  const char* name;  // the proposed name
  const char* from;  // the proposed reference
  AxisTableCells typed;
};

class AxisTableDesktop : public TevDesktopTest {
 protected:
  // The user's edit of a cell: a click on it, F2, the old text removed and
  // the new typed, Enter.
  static void TypeInCell(QTableWidget& grid, int column, const std::string& text) {
    grid.setCurrentCell(0, column);
    TevPressKey(&grid, Qt::Key_F2);
    QApplication::processEvents();
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "column " << column << " opens no editor";
    TevPressKey(editor, Qt::Key_Backspace);
    for (QChar c : QString::fromStdString(text)) TevPressKey(editor, 0, c);
    TevPressKey(editor, Qt::Key_Return);
    QApplication::processEvents();
  }

  // Runs command 1319 once with the entry; true when the table closed on OK.
  bool Define(const AxisTableEntry& entry) {
    bool closed = false;
    ui_.SetModalHook([&](TevDialogWindow& w) {
      auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
      dialog.show();
      QApplication::processEvents();
      auto* table = dynamic_cast<TevQtTableControl*>(w.Table(TEV_IDC_DEFINE_AXIS_TABLE));
      if (!table) {
        ADD_FAILURE() << "no table";
        w.EndDialog(TEV_IDCANCEL);
        return;
      }
      EXPECT_EQ(table->CellText(0, TEV_DEFAXIS_NAME), entry.name);
      EXPECT_EQ(table->CellText(0, TEV_DEFAXIS_OFFSET_FROM), entry.from) << entry.name;
      for (const auto& [column, text] : entry.typed) TypeInCell(*table->Widget(), column, text);
      w.ClickItem(TEV_IDOK);
      closed = w.Ended() && w.Result() == TEV_IDOK;
      if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
    });
    ChooseFromMenu(TEV_CMD_DEFINE_AXIS);
    ui_.SetModalHook(nullptr);
    return closed;
  }
};

}  // namespace

TEST_F(AxisTableDesktop, AGridTypedIntoTheTableCrossesOnNodesOfBothAxesScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-5, -5, 27, 21);
  window_->FloatBar(TEV_BAR_INPUT, 900, 650);  // off the grid
  const AxisTableEntry entries[] = {
      {"A", "", {{TEV_DEFAXIS_TYPE, "1"}, {TEV_DEFAXIS_Y1, "0"}}},
      {"B", "A", {{TEV_DEFAXIS_DELTA, "5"}}},
      {"C", "B", {{TEV_DEFAXIS_DELTA, "5,5"}}},
      {"D", "C", {{TEV_DEFAXIS_OFFSET_FROM, ""}, {TEV_DEFAXIS_TYPE, "2"}, {TEV_DEFAXIS_X1, "0"}}},
      {"E", "D", {{TEV_DEFAXIS_DELTA, "6"}}},
      {"F", "E", {{TEV_DEFAXIS_DELTA, "6"}}},
  };
  for (const AxisTableEntry& entry : entries) ASSERT_TRUE(Define(entry)) << entry.name;

  TevDrawing& drawing = graph->Drawing();
  std::vector<TEV_AXIS_ENTITY*> axes;
  for (TEV_AXIS_ENTITY* axis : TevEntitiesOf<TEV_AXIS_ENTITY>(drawing.Entities())) axes.push_back(axis);
  ASSERT_EQ(axes.size(), 6u);
  const double levels[] = {0, 5, 10.5}, uprights[] = {0, 6, 12};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(axes[i]->entityId.str(), std::string(1, char('A' + i)));
    EXPECT_NEAR(axes[i]->Y[0], levels[i], 1e-9);
    EXPECT_NEAR(axes[i]->Y[1], levels[i], 1e-9);
    EXPECT_NEAR(axes[3 + i]->X[0], uprights[i], 1e-9);
    EXPECT_NEAR(axes[3 + i]->X[1], uprights[i], 1e-9);
    EXPECT_NEAR(axes[i]->X[0], -4, 1e-9) << "stretched to the border at once";
  }
  for (double x : uprights) {
    for (double y : levels) {
      TEV_NODE* node = drawing.FindNodeAt(x, y);
      ASSERT_NE(node, nullptr) << x << ", " << y;
      EXPECT_NE(node->firstDefining, 0);
      EXPECT_NE(node->secondDefining, 0);
    }
  }
  TevSaveScreenshot(window_->Screenshot(), "axes_by_table.png");

  // Each axis was one step.
  graph->Document().Undo();
  EXPECT_EQ(ListCount(drawing.Entities()), 5);
}
