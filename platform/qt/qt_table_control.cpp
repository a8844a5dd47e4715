/*
 * Keeps a QTableWidget in step with a list of column definitions, so the program can read and
 * write cells by row and column as text or as 32-bit values. A key goes to the program's key
 * handler first and to the widget only if the handler declines it. An edit runs through the cell
 * delegate, which picks the editor and checks numbers before the table item changes. The delegate
 * refers to the control's own column list, so SetColumns takes effect for both at once. Program
 * writes raise a shared flag that keeps them from the changed handler.
 */
#include "platform/qt/qt_table_control.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_virtual_keys.h"

// The widget hands its keys to the table's handler first.
class TevQtTableWidget final : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  TevTableControl::KeyHandler keys;
  QPointer<QWidget> openEditor;  // the cell editor open now, if any

  // Takes over the text of the cell being edited and closes its editor.
  void CommitEdit() {
    if (!openEditor) return;
    // A local copy is needed because closeEditor clears openEditor on the way. The commit comes
    // first: closing alone would drop the typed text.
    QWidget* editor = openEditor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    // Qt may destroy the editor only later, so the pointer is cleared here rather than left to
    // QPointer; otherwise a second CommitEdit could commit a closed editor.
    if (editor == openEditor) openEditor = nullptr;
    QTableWidget::closeEditor(editor, hint);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // A key without a code gives 0 and skips the handler. When the handler returns true the table
    // neither moves nor starts an edit on that key.
    int vk = TevVirtualKeyFromQt(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (keys && vk && keys(vk)) {
      event->accept();
      return;
    }
    QTableWidget::keyPressEvent(event);
  }
};

namespace {

std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

// The first chars characters: a character beyond the 16-bit range is kept
// or dropped whole, never cut in half.
QString FirstChars(const QString& text, int chars) {
  // i counts 16-bit units and n counts characters. For "a", a surrogate pair and "b" with chars 2,
  // i goes 0, 1, 3, and left(3) keeps the letter and the whole pair.
  qsizetype i = 0;
  for (int n = 0; i < text.size() && n < chars; ++n) i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
  return text.left(i);
}

// A check cell shown as two texts ("+", "-") rather than a box.
bool FlagTexts(const TevTableColumn& column) {
  // With any other number of texts the column falls back to a check box.
  return column.kind == TevCellKind::kCheck && column.flagTexts.size() == 2;
}

// Choice cells and check cells shown as texts are edited in a drop-down
// list; text and number cells keep to their length, and a number cell
// refuses what its minimum does not take.
class CellDelegate final : public QStyledItemDelegate {
 public:
  CellDelegate(const std::vector<TevTableColumn>& columns, QObject* parent)
      : QStyledItemDelegate(parent), columns_(columns) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    const TevTableColumn* column = Column(index);
    // A null editor tells the view to open none.
    if (column && column->readOnly) return nullptr;
    const std::vector<std::string>* items = nullptr;
    if (column && column->kind == TevCellKind::kChoice && !column->choices.empty()) items = &column->choices;
    if (column && FlagTexts(*column)) items = &column->flagTexts;
    if (items) {
      auto* combo = new QComboBox(parent);
      for (const std::string& choice : *items) combo->addItem(ToQt(choice));
      // The view has to know the drop-down list too, or CommitEdit would miss an edit in progress
      // there.
      Opened(parent, combo);
      return combo;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    Opened(parent, editor);
    // A maxChars of 0 or less sets no limit of the column's own.
    if (auto* line = qobject_cast<QLineEdit*>(editor);
        line && column && (column->kind == TevCellKind::kText || column->kind == TevCellKind::kNumber) &&
        column->maxChars > 0)
      line->setMaxLength(column->maxChars);
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      combo->setCurrentText(index.data().toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      // The chosen text is stored, not its index; CellValue later turns the text back into a
      // number.
      model->setData(index, combo->currentText());
      return;
    }
    const TevTableColumn* column = Column(index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!column || column->kind != TevCellKind::kNumber || !line) {
      QStyledItemDelegate::setModelData(editor, model, index);
      return;
    }
    // A number cell keeps the value its text holds, or its old value when
    // it refuses the text.
    const std::string typed = FromQt(line->text());
    if (!TevCellAccepts(*column, typed)) return;
    // The text goes to a value and back, so the cell holds the column's own form of the number and
    // not the keystrokes.
    model->setData(index, ToQt(TevCellTextOf(*column, TevCellValueOf(*column, typed))));
  }

 private:
  // Editors are children of the viewport, and the viewport's parent is the table. The cast is
  // dynamic_cast because the table class has no Q_OBJECT for qobject_cast to work with.
  static void Opened(QWidget* viewport, QWidget* editor) {
    if (auto* view = viewport ? dynamic_cast<TevQtTableWidget*>(viewport->parentWidget()) : nullptr)
      view->openEditor = editor;
  }
  const TevTableColumn* Column(const QModelIndex& index) const {
    // An invalid index has column -1, which becomes a huge size_t and fails the range test below.
    size_t c = static_cast<size_t>(index.column());
    return c < columns_.size() ? &columns_[c] : nullptr;
  }
  // Refers to the control's vector, so the control has to stay alive while the delegate is in use.
  const std::vector<TevTableColumn>& columns_;
};

}  // namespace

TevQtTableControl::TevQtTableControl(QWidget* parent, std::string layoutName)
    : table_(new TevQtTableWidget(parent)), layout_(std::move(layoutName)) {
  table_->setObjectName(ToQt(layout_));
  // Row height follows the font: a font 16 pixels high gives rows of 22.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // columns_ is still empty here; the delegate sees later definitions through its reference. The
  // view does not take ownership of a delegate, so the table is made its parent.
  table_->setItemDelegate(new CellDelegate(columns_, table_));
  // The window colour as the grid's background.
  table_->setAutoFillBackground(true);
  table_->setBackgroundRole(QPalette::Base);
  // The handler gets the cell being left, not the new one; both numbers are -1 when there was no
  // current cell.
  QObject::connect(table_, &QTableWidget::currentCellChanged, table_,
                   [this](int, int, int leftRow, int leftColumn) {
                     if (moved_) moved_(leftRow, leftColumn);
                   });
  // Only the user's changes: the program's writes hold writing_.
  QObject::connect(table_, &QTableWidget::itemChanged, table_, [this](QTableWidgetItem* item) {
    if (!writing_ && changed_) changed_(item->row(), item->column());
  });
}

QTableWidget* TevQtTableControl::Widget() const { return table_; }

void TevQtTableControl::SetColumns(const std::vector<TevTableColumn>& columns) {
  columns_ = columns;
  table_->setColumnCount(static_cast<int>(columns_.size()));
  QStringList titles;
  for (size_t c = 0; c < columns_.size(); ++c) {
    titles << ToQt(columns_[c].title);
    table_->setColumnWidth(static_cast<int>(c), columns_[c].width);
  }
  table_->setHorizontalHeaderLabels(titles);
  // Rows that already exist get items for new columns; cells that have an item keep it and its
  // content.
  for (int r = 0; r < table_->rowCount(); ++r) FillRow(r);
}

int TevQtTableControl::ColumnCount() const { return table_->columnCount(); }

int TevQtTableControl::RowCount() const { return table_->rowCount(); }

void TevQtTableControl::FillRow(int row) {
  // Putting an item into the table also signals a change, so the flag has to be up for the whole
  // loop.
  Writing writing(*this);
  for (size_t c = 0; c < columns_.size(); ++c) {
    int column = static_cast<int>(c);
    if (table_->item(row, column)) continue;
    auto* item = new QTableWidgetItem;
    if (FlagTexts(columns_[c])) {
      item->setText(ToQt(TevCellTextOf(columns_[c], 0)));
    } else if (columns_[c].kind == TevCellKind::kCheck) {
      // Without the editable flag a double click opens no text editor over the box.
      item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
      // Qt draws the box only once a check state has been set, even an unchecked one.
      item->setCheckState(Qt::Unchecked);
    } else if (columns_[c].kind != TevCellKind::kText) {
      item->setText(ToQt(TevCellTextOf(columns_[c], 0)));
    }
    // This comes after the branches above, because the check box branch has just added a flag that
    // a read-only cell must lose.
    if (columns_[c].readOnly) item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
    table_->setItem(row, column, item);
  }
}

void TevQtTableControl::InsertRow(int row) {
  // With 3 rows, -1 inserts at 0 and 99 appends at 3.
  row = std::clamp(row, 0, table_->rowCount());
  table_->insertRow(row);
  FillRow(row);
  // The first row put into an empty table makes its first cell current, so the user's keys have a
  // cell to work on.
  if (table_->currentRow() < 0 && !columns_.empty()) table_->setCurrentCell(0, 0);
}

void TevQtTableControl::DeleteRow(int row) {
  if (row >= 0 && row < table_->rowCount()) table_->removeRow(row);
}

int TevQtTableControl::CurrentRow() const { return table_->currentRow(); }

int TevQtTableControl::CurrentColumn() const { return table_->currentColumn(); }

void TevQtTableControl::SetCurrentCell(int row, int column) {
  // The edit is stored before the current cell moves, so the changed handler hears of it before
  // the moved handler runs. This happens even if the target cell does not exist.
  table_->CommitEdit();
  if (!Cell(row, column)) return;
  table_->setCurrentCell(row, column);
  table_->scrollToItem(table_->item(row, column));
}

QTableWidgetItem* TevQtTableControl::Cell(int row, int column) const {
  // Callers index columns_ with the same column once they have an item, hence the test against its
  // size. A row past the end gets null from item().
  if (row < 0 || column < 0 || column >= static_cast<int>(columns_.size())) return nullptr;
  return table_->item(row, column);
}

std::string TevQtTableControl::CellText(int row, int column) const {
  QTableWidgetItem* item = Cell(row, column);
  if (!item) return std::string();
  // A check box has its state in the item's check state, not in its text, and reads as "1" or "0".
  if (columns_[column].kind == TevCellKind::kCheck && !FlagTexts(columns_[column]))
    return item->checkState() == Qt::Checked ? "1" : "0";
  return FromQt(item->text());
}

void TevQtTableControl::SetCellText(int row, int column, const std::string& text) {
  QTableWidgetItem* item = Cell(row, column);
  if (!item) return;
  const TevTableColumn& def = columns_[column];
  if (def.kind == TevCellKind::kText) {
    Writing writing(*this);
    QString value = ToQt(text);
    // The limit in the editor does not cover texts written by the program, so they are cut here.
    if (def.maxChars > 0) value = FirstChars(value, def.maxChars);
    item->setText(value);
  } else {
    // Other kinds go through the value, so a text written here ends in the same form as a number
    // written directly.
    SetCellValue(row, column, TevCellValueOf(def, text));
  }
}

int32_t TevQtTableControl::CellValue(int row, int column) const {
  return Cell(row, column) ? TevCellValueOf(columns_[column], CellText(row, column)) : 0;
}

void TevQtTableControl::SetCellValue(int row, int column, int32_t value) {
  QTableWidgetItem* item = Cell(row, column);
  if (!item) return;
  // The guard restores the earlier flag when it ends, so this may run inside another write without
  // letting signals through too early.
  Writing writing(*this);
  if (columns_[column].kind == TevCellKind::kCheck && !FlagTexts(columns_[column])) item->setCheckState(value ? Qt::Checked : Qt::Unchecked);
  else item->setText(ToQt(TevCellTextOf(columns_[column], value)));
}

void TevQtTableControl::Redraw() { table_->viewport()->update(); }

void TevQtTableControl::ScrollPosition(int* horizontal, int* vertical) const {
  *horizontal = table_->horizontalScrollBar()->value();
  *vertical = table_->verticalScrollBar()->value();
}

void TevQtTableControl::SetScrollPosition(int horizontal, int vertical) {
  // Scroll bars limit a value to their current range, so a saved position can be restored only
  // after the rows and columns are in place.
  table_->horizontalScrollBar()->setValue(horizontal);
  table_->verticalScrollBar()->setValue(vertical);
}

// An empty handler is allowed: keys then go straight to the table.
void TevQtTableControl::SetKeyHandler(KeyHandler handler) { table_->keys = std::move(handler); }

void TevQtTableControl::SetCurrentCellHandler(CellHandler handler) { moved_ = std::move(handler); }

void TevQtTableControl::SetCellChangedHandler(CellHandler handler) { changed_ = std::move(handler); }
