// A table of cells in a dialog, driven headless on the memory table: the
// layout its template names, cells by (row, column) with their kinds,
// rows added and removed, the saved view, and Enter moving down.
#include "controls/table.h"

#include <gtest/gtest.h>

#include "controls/table_layouts.h"
#include "core/tev_dialog.h"
#include "platform/key_state.h"
#include "platform/memory_dialog_window.h"
#include "tests/controls/controls_fixture.h"

namespace {

// The dialog that owns the table; it records the commands it hears.
class TableOwner final : public CTevDialog {
 public:
  TableOwner() : CTevDialog(nullptr, kTableDialog) {}
  // Attach is given this dialog as the handler, which is how the table's commands reach OnCommand.
  // The result is kept in a field for SetUp to check.
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    attached = table.Attach(window, *this, kTableId);
  }
  // The base class is not called, so a command is recorded here and goes no further.
  void OnCommand(TevDialogWindow&, int id, int notification) override {
    commands.emplace_back(id, notification);
  }
  CTevTable table;
  bool attached = false;
  std::vector<std::pair<int, int>> commands;
};

class TableTest : public ControlsTest {
 protected:
  // CreateModeless runs OnInitDialog, which attaches the table, so the control can be fetched only
  // afterwards. The cast gives null for another kind of control, and the failed assertion then
  // ends the test before its body.
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(owner_.CreateModeless());
    ASSERT_TRUE(owner_.attached);
    memory_ = dynamic_cast<TevMemoryTableControl*>(owner_.table.Control());
    ASSERT_NE(memory_, nullptr);
  }
  CTevTable& Table() { return owner_.table; }

  TableOwner owner_;
  TevMemoryTableControl* memory_ = nullptr;
};

TEST_F(TableTest, TakesTheColumnsOfItsLayout) {
  EXPECT_EQ(memory_->LayoutName(), "FASTCOPY");
  ASSERT_EQ(Table().ColumnCount(), 2);
  EXPECT_EQ(memory_->Columns()[0].title, "Kat Adı");
  EXPECT_EQ(memory_->Columns()[0].maxChars, 20);
  EXPECT_EQ(memory_->Columns()[1].kind, TevCellKind::kCheck);
  EXPECT_FALSE(Table().enterMovesDown);
  ASSERT_NE(TevFindTableLayout("turdefax"), nullptr) << "names match without regard to case";
  EXPECT_EQ(TevFindTableLayout("TURDEFAX")->size(), 8u);
  EXPECT_EQ(TevFindTableLayout("NOSUCH"), nullptr);

  CTevTable missing;
  TevDialogHandler plain;
  auto window = ui_.CreateDialogWindow(kHostDialog, nullptr, plain);
  EXPECT_FALSE(missing.Attach(*window, plain, kColorButtonId)) << "not a table";
  missing.AppendRows(2);  // a table that never attached does nothing
  EXPECT_EQ(missing.RowCount(), 0);
}

TEST_F(TableTest, RowsAreAppendedInOrderWithOneRedraw) {
  // Measured from here, because attaching may have drawn the table already. Three rows raise the
  // count by one, just as no rows do: the redraw belongs to the call, not to the row.
  int redraws = memory_->Redraws();
  Table().AppendRows(0);
  EXPECT_EQ(Table().RowCount(), 0);
  EXPECT_EQ(memory_->Redraws(), redraws + 1) << "no rows, still one redraw";
  Table().AppendRows(3);
  EXPECT_EQ(Table().RowCount(), 3);
  EXPECT_EQ(memory_->Redraws(), redraws + 2);
  for (int row = 0; row < 3; ++row) Table().SetCellText(row, 0, "Kat " + std::to_string(row));
  // The new row pushes "Kat 1" from row 1 to row 2; deleting it further down brings that text back
  // to row 1.
  Table().InsertRow(1);
  EXPECT_EQ(Table().GetCellText(1, 0), "");
  EXPECT_EQ(Table().GetCellText(2, 0), "Kat 1");
  Table().AppendRow();
  EXPECT_EQ(Table().RowCount(), 5);
  Table().DeleteRow(1, false);
  EXPECT_EQ(Table().GetCellText(1, 0), "Kat 1");
  Table().ClearRow(0);
  EXPECT_EQ(Table().GetCellText(0, 0), "");
  Table().DeleteAllRows();
  EXPECT_EQ(Table().RowCount(), 0);
}

TEST_F(TableTest, CellsKeepTheirKinds) {
  Table().AppendRows(2);
  // (row, column) order: column 1 is the check column.
  Table().SetCellBool(1, 1, 1);
  EXPECT_EQ(Table().GetCellBool(1, 1), 1);
  EXPECT_EQ(Table().GetCellBool(0, 1), 0);
  Table().SetCellInt(0, 1, 7);
  EXPECT_EQ(Table().GetCellInt(0, 1), 1) << "a check cell holds 0 or 1";
  Table().SetCellText(0, 0, std::string(30, 'a'));
  EXPECT_EQ(Table().GetCellText(0, 0).size(), 20u) << "a text keeps to its column's length";
  Table().SetCellText(5, 0, "outside");  // beyond the rows: ignored
  EXPECT_EQ(Table().GetCellText(5, 0), "");

  struct Case {
    double value;
    const char* shown;
  } cases[] = {{2.5, "2.5"}, {3.0, "3"}, {0.0000001, "0"}, {-12.125, "-12.125"}, {-0.0000001, "0"}, {-0.0, "0"}};
  // What is read back is the number as shown, not the one written, so it is compared with the
  // text: 0.0000001 comes back as 0. A value that rounds to zero also loses its minus, for
  // -0.0000001 and -0.0 alike.
  for (const Case& c : cases) {
    Table().SetCellDouble(1, 0, c.value);
    EXPECT_EQ(Table().GetCellText(1, 0), c.shown);
    EXPECT_DOUBLE_EQ(Table().GetCellDouble(1, 0), std::stod(c.shown));
  }
  Table().SetCellText(1, 0, "kat");
  EXPECT_EQ(Table().GetCellDouble(1, 0), 0) << "a text that is no number reads as 0";
  Table().SetCellText(1, 0, "12,5");
  EXPECT_DOUBLE_EQ(Table().GetCellDouble(1, 0), 12.5) << "a decimal comma is the point";
  Table().SetCellText(1, 0, "12x");
  EXPECT_EQ(Table().GetCellDouble(1, 0), 0) << "not read in part";
  Table().SetCellDoubleFormat(1, 0, 1.0 / 3, "%.2f");
  EXPECT_EQ(Table().GetCellText(1, 0), "0.33");
}

TEST_F(TableTest, NumberAndChoiceCellValues) {
  TevTableColumn number{"N", 40, 0, TevCellKind::kNumber, {}, {}, false, INT32_MIN};
  TevTableColumn choice{"T", 40, 0, TevCellKind::kChoice, {"KOLON", "KİRİŞ"}, {}, false, INT32_MIN};
  EXPECT_EQ(TevCellValueOf(number, " 42"), 42);
  EXPECT_EQ(TevCellValueOf(number, "abc"), 0);
  EXPECT_EQ(TevCellValueOf(number, "+5"), 5);
  // The value of a choice is its place in the list, counted from 0, so 1 stands for the second
  // text.
  EXPECT_EQ(TevCellTextOf(choice, 1), "KİRİŞ");
  EXPECT_EQ(TevCellValueOf(choice, "KİRİŞ"), 1);
  EXPECT_EQ(TevCellTextOf(choice, 9), "9") << "a value outside the choices shows as a number";
}

TEST_F(TableTest, EnterConfirmsAndMovesDownWhenTheOwnerAsks) {
  Table().AppendRows(3);
  Table().SetCurrentCell(0, 1);
  EXPECT_FALSE(memory_->PressKey(TEV_VK_RETURN)) << "off by default: the grid's own handling";
  EXPECT_TRUE(owner_.commands.empty());

  Table().enterMovesDown = true;
  // True means the key was taken by the table. The owner hears the command, and the current cell
  // goes one row down in the same column, from (0, 1) to (1, 1).
  EXPECT_TRUE(memory_->PressKey(TEV_VK_RETURN));
  EXPECT_EQ(owner_.commands, (std::vector<std::pair<int, int>>{{TEV_TABLE_ENTER_COMMAND, 0}}));
  EXPECT_EQ(Table().GetCurrentRow(), 1);
  EXPECT_EQ(Table().GetCurrentColumn(), 1);
  Table().SetCurrentCell(2, 0);
  EXPECT_TRUE(memory_->PressKey(TEV_VK_RETURN));
  EXPECT_EQ(owner_.commands.size(), 2u) << "the last row still confirms";
  EXPECT_EQ(Table().GetCurrentRow(), 2) << "and stays";
  // Up is left to the grid even with enterMovesDown set: the call returns false, yet the row goes
  // from 2 to 1.
  EXPECT_FALSE(memory_->PressKey(TEV_VK_UP));
  EXPECT_EQ(Table().GetCurrentRow(), 1);
}

TEST_F(TableTest, TheViewIsSavedAndPutBack) {
  Table().AppendRows(4);
  Table().SetCurrentCell(3, 1);
  memory_->SetScrollPosition(5, 40);
  Table().SaveView();
  // Moves away from the saved place first; otherwise a RestoreView that did nothing would pass
  // too.
  Table().SetCurrentCell(0, 0);
  memory_->SetScrollPosition(0, 0);
  Table().RestoreView();
  EXPECT_EQ(Table().GetCurrentRow(), 3);
  EXPECT_EQ(Table().GetCurrentColumn(), 1);
  int h = 0, v = 0;
  memory_->ScrollPosition(&h, &v);
  EXPECT_EQ(std::make_pair(h, v), std::make_pair(5, 40));
}

// What the user types goes through the column's rules; what the program
// writes does not, and only the user's changes are told to the owner.
TEST_F(TableTest, TheUsersEditsKeepToTheColumnsRulesAndAreToldToTheOwner) {
  // The limit counts characters, not bytes. In UTF-8 İ and Ş take two bytes each, so "KİRİŞ" is 5
  // characters in 8 bytes, and a cut after 5 bytes would end in the middle of the second İ.
  TevTableColumn name{"ADI", 40, 5, TevCellKind::kText, {}, {}, false, INT32_MIN};
  TevTableColumn size{"B", 40, 4, TevCellKind::kNumber, {}, {}, false, INT32_MIN};
  size.minimum = 1;
  TevTableColumn shown{"AKS", 40, 5, TevCellKind::kText, {}, {}, false, INT32_MIN};
  // Read-only binds the user alone: SetCellText below still puts "A" in this column.
  shown.readOnly = true;
  TevTableColumn flag{"SOL", 40, 1, TevCellKind::kCheck, {}, {}, false, INT32_MIN};
  // The first text stands for 1 and the second for 0.
  flag.flagTexts = {"+", "-"};
  memory_->SetColumns({name, size, shown, flag});
  // Switched on before the writes below, or the empty command list would prove nothing about them.
  Table().notifyCellChanges = true;
  Table().AppendRows(1);
  Table().SetCellInt(0, 1, 25);
  Table().SetCellText(0, 2, "A");
  Table().SetCellBool(0, 3, 1);
  EXPECT_TRUE(owner_.commands.empty()) << "the program's writes are not told";
  EXPECT_EQ(Table().GetCellText(0, 3), "+");

  // The cases build on each other: column 1 holds 25 from the write above through the refused
  // entries until " 30" replaces it, and the "-" of the last case changes the "+" already there.
  struct Case {
    int column;
    const char* typed;
    bool taken;
    const char* shown;
  } cases[] = {
      {0, "KİRİŞ101", true, "KİRİŞ"},  // cut after 5 characters, not inside one
      {1, "0", false, "25"},           // no member is 0 wide
      {1, "abc", false, "25"},
      {1, "", false, "25"},
      {1, "12.5", false, "25"},        // not a whole number
      {1, " 30", true, "30"},
      {2, "B", false, "A"},            // read-only
      {3, "-", true, "-"},
  };
  for (const Case& c : cases) {
    owner_.commands.clear();
    EXPECT_EQ(memory_->TypeCell(0, c.column, c.typed), c.taken) << c.typed;
    EXPECT_EQ(Table().GetCellText(0, c.column), c.shown) << c.typed;
    if (c.taken) {
      // The command carries the table's id and the kind of notice, not the cell, so the owner asks
      // ChangedRow and ChangedColumn for it.
      EXPECT_EQ(owner_.commands, (std::vector<std::pair<int, int>>{{kTableId, TEV_TABLE_CELL_CHANGED}})) << c.typed;
      EXPECT_EQ(Table().ChangedRow(), 0);
      EXPECT_EQ(Table().ChangedColumn(), c.column);
    } else {
      EXPECT_TRUE(owner_.commands.empty()) << c.typed;
    }
  }
  EXPECT_EQ(Table().GetCellBool(0, 3), 0) << "\"-\" is the flag cleared";
  EXPECT_EQ(TevCellValueOf(flag, "+"), 1);
}

}  // namespace
