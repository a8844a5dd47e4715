// The desktop half of what long tasks and tables need: the input held back
// while a task runs (keys still reach the key state), the table of cells
// on a Qt table widget, Enter in a dialog without a default button, and
// the file dialog's filters from the string table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QMessageBox>
#include <QWindow>
#include <memory>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTableWidget>

#include "platform/key_state.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_input_hold.h"
#include "platform/qt/qt_key_state.h"
#include "platform/qt/qt_table_control.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/resource_script.h"

namespace {

// A widget that counts the input it gets.
class Target final : public QWidget {
 public:
  int clicks = 0, keys = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++clicks; }
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class QtTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TevEnsureQtApplication();
    // Devices of the test's own, made once the application is there: the
    // desktop's would outlive the registry.
    keyboard_ = std::make_unique<QInputDevice>("test keyboard", 1, QInputDevice::DeviceType::Keyboard);
    mouse_ = std::make_unique<QPointingDevice>("test mouse", 2, QInputDevice::DeviceType::Mouse,
                                               QPointingDevice::PointerType::Generic,
                                               QInputDevice::Capability::Position, 1, 3);
  }

  // Keys sent to widgets make the toolkit's primary keyboard, a child of
  // the application object, which here outlives the device registry: it
  // goes while the registry is still there.
  void TearDown() override {
    for (QInputDevice* device : qApp->findChildren<QInputDevice*>(Qt::FindDirectChildrenOnly)) delete device;
  }

  void Click(QWidget* widget) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, mouse_.get());
    QApplication::sendEvent(widget, &event);
  }
  void Key(QWidget* widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, 0, 0, 0, QString(), false, 1, keyboard_.get());
    QApplication::sendEvent(widget, &event);
  }

  std::unique_ptr<QInputDevice> keyboard_;
  std::unique_ptr<QPointingDevice> mouse_;
};

TEST_F(QtTaskTest, AHeldTaskKeepsInputFromWidgetsButTheKeyStateSeesEscape) {
  TevQtKeyState keys;
  TevQtInputHold hold;
  Target target;
  Click(&target);
  Key(&target, Qt::Key_A);
  EXPECT_EQ(target.clicks, 1);
  EXPECT_EQ(target.keys, 1);

  hold.Hold(true);
  hold.Hold(true);  // nested
  hold.Hold(false);
  EXPECT_TRUE(hold.Holding());
  Click(&target);
  Key(&target, Qt::Key_Escape);
  EXPECT_EQ(target.clicks, 1) << "no click reaches a window while the task runs";
  EXPECT_EQ(target.keys, 1);
  EXPECT_TRUE(TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE)) << "but Escape is seen";

  hold.Hold(false);
  EXPECT_FALSE(hold.Holding());
  Click(&target);
  EXPECT_EQ(target.clicks, 2);
}

TEST_F(QtTaskTest, TheQuestionATaskAsksCanBeAnsweredWhileInputIsHeld) {
  TevQtKeyState keys;
  TevQtInputHold hold;
  hold.Hold(true);
  QMessageBox box(QMessageBox::Question, "tevNORVA", "?", QMessageBox::Yes | QMessageBox::No);
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeModalWidget(), &box);
  // Its window gets the close that answering it makes, before the box.
  QCloseEvent close;
  close.ignore();
  QApplication::sendEvent(box.windowHandle(), &close);
  EXPECT_TRUE(close.isAccepted()) << "the close reaches the box";
  box.show();
  QApplication::processEvents();
  box.button(QMessageBox::Yes)->click();
  EXPECT_FALSE(box.isVisible()) << "answered";
  EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Yes));
  // Another window's close is still held back.
  QWidget other;
  other.show();
  QApplication::processEvents();
  QCloseEvent held;
  held.ignore();
  QApplication::sendEvent(other.windowHandle(), &held);
  EXPECT_TRUE(other.isVisible());
  hold.Hold(false);
}

TEST_F(QtTaskTest, TheUserInterfaceHoldsInputBetweenHoldCalls) {
  TevQtUserInterface ui;
  Target target;
  ui.HoldInput(true);
  EXPECT_TRUE(ui.HoldingInput());
  Click(&target);
  ui.ProcessTaskEvents();
  EXPECT_EQ(target.clicks, 0);
  ui.HoldInput(false);
  EXPECT_FALSE(ui.HoldingInput());
}

TEST_F(QtTaskTest, TableCellsOnTheQtTable) {
  QWidget parent;
  TevQtTableControl table(&parent, "FASTCOPY");
  TevTableColumn check{"Kopyala", 60, 0, TevCellKind::kCheck, {}, {}, false, INT32_MIN};
  TevTableColumn choice{"TİPİ", 60, 0, TevCellKind::kChoice, {"A", "B"}, {}, false, INT32_MIN};
  table.SetColumns({{"Kat Adı", 120, 5, TevCellKind::kText, {}, {}, false, INT32_MIN}, check, choice});
  EXPECT_EQ(table.Widget()->horizontalHeaderItem(0)->text().toStdString(), "Kat Adı");
  EXPECT_EQ(table.Widget()->columnWidth(0), 120);
  for (int i = 0; i < 3; ++i) table.InsertRow(table.RowCount());
  EXPECT_EQ(table.RowCount(), 3);
  table.SetCellText(1, 0, "BODRUMKAT");
  EXPECT_EQ(table.CellText(1, 0), "BODRU") << "a text keeps to its length";
  table.SetCellValue(2, 1, 1);
  EXPECT_EQ(table.Widget()->item(2, 1)->checkState(), Qt::Checked);
  EXPECT_EQ(table.CellValue(2, 1), 1);
  EXPECT_EQ(table.CellValue(0, 1), 0);
  table.SetCellValue(0, 2, 1);
  EXPECT_EQ(table.CellText(0, 2), "B");
  EXPECT_EQ(table.CellValue(0, 2), 1);
  table.InsertRow(0);
  EXPECT_EQ(table.CellText(2, 0), "BODRU") << "rows below move down";
  table.DeleteRow(0);
  table.SetCurrentCell(2, 1);
  EXPECT_EQ(table.CurrentRow(), 2);
  EXPECT_EQ(table.CurrentColumn(), 1);
  table.SetCellText(9, 0, "none");  // outside: ignored
  EXPECT_EQ(table.CellText(9, 0), "");

  std::vector<int> seen;
  table.SetKeyHandler([&](int key) {
    seen.push_back(key);
    return key == TEV_VK_RETURN;
  });
  Key(table.Widget(), Qt::Key_Return);
  EXPECT_EQ(seen, std::vector<int>{TEV_VK_RETURN});
}

// The user's edits on the desktop's table: read-only cells open no
// editor, flag cells are chosen from their two texts, a size cell keeps its
// value when 0 is typed, only the user's changes are told, and moving the
// current cell takes over the text of a cell still being edited (with one
// row the move goes nowhere and still takes it).
TEST_F(QtTaskTest, UserEditsOnTheQtTableKeepToTheColumnsRules) {
  QWidget parent;
  TevQtTableControl table(&parent, "TURCBTAB");
  TevTableColumn size{"B", 60, 4, TevCellKind::kNumber, {}, {}, false, INT32_MIN};
  size.minimum = 1;
  TevTableColumn shown{"AKS", 60, 5, TevCellKind::kText, {}, {}, false, INT32_MIN};
  shown.readOnly = true;
  TevTableColumn flag{"SOL", 40, 1, TevCellKind::kCheck, {}, {}, false, INT32_MIN};
  flag.flagTexts = {"+", "-"};
  table.SetColumns({size, shown, flag});
  table.InsertRow(0);
  std::vector<std::pair<int, int>> changed;
  table.SetCellChangedHandler([&](int row, int column) { changed.emplace_back(row, column); });
  table.SetCellValue(0, 0, 25);
  table.SetCellText(0, 1, "A");
  table.SetCellValue(0, 2, 1);
  EXPECT_TRUE(changed.empty()) << "the program's writes are not told";
  EXPECT_EQ(table.CellText(0, 2), "+");
  EXPECT_FALSE(table.Widget()->item(0, 1)->flags() & Qt::ItemIsEditable);
  parent.show();
  QApplication::processEvents();

  QTableWidget& grid = *table.Widget();
  auto type = [&](int column, const QString& text) {
    grid.setCurrentCell(0, column);
    grid.editItem(grid.item(0, column));
    QApplication::processEvents();
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : grid.findChildren<QLineEdit*>())
      if (open->isVisible()) editor = open;
    if (!editor) return false;
    editor->setText(text);
    table.SetCurrentCell(0, column);  // the same cell: the edit is still taken
    QApplication::processEvents();
    return true;
  };
  ASSERT_TRUE(type(0, "0"));
  EXPECT_EQ(table.CellText(0, 0), "25") << "0 is refused";
  EXPECT_TRUE(changed.empty());
  ASSERT_TRUE(type(0, "40"));
  EXPECT_EQ(table.CellText(0, 0), "40");
  EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_FALSE(type(1, "B")) << "a read-only cell opens no editor";
  EXPECT_EQ(table.CellText(0, 1), "A");

  grid.setCurrentCell(0, 2);
  grid.editItem(grid.item(0, 2));
  QApplication::processEvents();
  QComboBox* combo = nullptr;
  for (QComboBox* open : grid.findChildren<QComboBox*>())
    if (open->isVisible()) combo = open;
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 2);
  combo->setCurrentText("-");
  table.SetCurrentCell(0, 0);
  EXPECT_EQ(table.CellValue(0, 2), 0);
  EXPECT_EQ(changed.back(), std::make_pair(0, 2));
}

const char kDialogs[] = R"(
600 DIALOG 0, 0, 100, 60
CAPTION "Enter"
BEGIN
  EDITTEXT 100, 4, 4, 60, 12
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW, 4, 30, 40, 18
END
601 DIALOG 0, 0, 100, 60
CAPTION "Varsayılan"
BEGIN
  DEFPUSHBUTTON "Uygula", 200, 4, 4, 40, 14
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW, 4, 30, 40, 18
END
)";

TEST_F(QtTaskTest, EnterIsOkUnlessAButtonIsTheDefault) {
  TevResources saved = TevRes();
  TevResources resources;
  std::string error;
  ASSERT_TRUE(resources.AddScript(kDialogs, "t.rc", &error)) << error;
  TevSetResources(resources);
  TevQtUserInterface ui;
  TevUserInterface* previous = TevSetUI(&ui);
  struct Case {
    int dialog;
    bool endsWithOk;
  } cases[] = {{600, true}, {601, false}};
  for (const Case& c : cases) {
    TevDialogHandler handler;
    int result = -5;
    ui.SetModalHook([&](TevDialogWindow& w) {
      auto* dialog = dynamic_cast<QWidget*>(&w);
      dialog->show();
      Key(dialog, Qt::Key_Return);
      result = w.Ended() ? w.Result() : 0;
      if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
    });
    ui.RunDialog(c.dialog, nullptr, handler);
    EXPECT_EQ(result == TEV_IDOK, c.endsWithOk) << c.dialog << " " << result;
  }
  ui.SetModalHook(nullptr);
  TevSetUI(previous);
  TevSetResources(saved);
}

TEST(QtNameFilters, StringTableFiltersInQtForm) {
  struct Case {
    const char* filter;
    QStringList qt;
  } cases[] = {
      {"Proje Dosyaları (*.prj)|*.prj|", {"Proje Dosyaları (*.prj *.PRJ)"}},
      {"GPD Dosyaları (*.gpd)|*.gpd|", {"GPD Dosyaları (*.gpd *.GPD)"}},
      {"Resimler (*.bmp;*.dib)|*.bmp;*.dib|Hepsi (*.*)|*.*|",
       {"Resimler (*.bmp *.BMP *.dib *.DIB)", "Hepsi (*.*)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TevQtNameFilters(c.filter), c.qt) << c.filter;
}

}  // namespace
