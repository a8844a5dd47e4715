/*
 * Puts the program's index-based list box and combo box calls onto a QListWidget and a QComboBox.
 * Sorted adds find their place with a throwaway list and then go through InsertString like
 * unsorted ones. Calls that change a widget block its signals while they work, so the program's
 * own changes do not come back to it as if the user had made them. Text crosses between
 * std::string and QString at this border.
 */
#include "platform/qt/qt_list_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/qt/qt_text.h"

namespace {

// Where a sorted control puts a new entry: after every entry not above it,
// compared without regard to ASCII case as the list controls do.
template <typename Text>
int SortedPlace(int count, Text textAt, const std::string& text) {
  // The present entries go in at -1, which keeps them in the widget's order; the sorted AddString
  // then reports where the new text lands. The widget itself is not touched, and the cost grows
  // with the number of entries.
  TevStringListBox probe(true);
  for (int i = 0; i < count; ++i) probe.InsertString(-1, textAt(i));
  return probe.AddString(text);
}

}  // namespace

int TevQtListBox::AddString(const std::string& text) {
  if (!sorted_) return InsertString(-1, text);
  int place = SortedPlace(GetCount(), [this](int i) { return GetText(i); }, text);
  return InsertString(place, text);
}

int TevQtListBox::InsertString(int index, const std::string& text) {
  // An index outside the list means append: with 3 entries, -1 and 7 both become 3, and 3 is
  // returned.
  if (index < 0 || index > GetCount()) index = GetCount();
  QSignalBlocker quiet(widget_);
  widget_->insertItem(index, ToQt(text));
  return index;
}

int TevQtListBox::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return TEV_LB_ERR;
  QSignalBlocker quiet(widget_);
  // takeItem hands the item over to the caller, so without the delete it would leak.
  delete widget_->takeItem(index);
  // On success the result is the number of entries left, not the index.
  return GetCount();
}

void TevQtListBox::ResetContent() {
  QSignalBlocker quiet(widget_);
  widget_->clear();
}

int TevQtListBox::GetCount() const { return widget_->count(); }

std::string TevQtListBox::GetText(int index) const {
  QListWidgetItem* item = widget_->item(index);
  return item ? item->text().toStdString() : std::string();
}

int TevQtListBox::GetCurSel() const {
  int row = widget_->currentRow();
  // Qt's current row can exist without being selected, so both are checked before a row is
  // reported.
  return row >= 0 && widget_->item(row)->isSelected() ? row : TEV_LB_ERR;
}

int TevQtListBox::SetCurSel(int index) {
  QSignalBlocker quiet(widget_);
  if (index < 0 || index >= GetCount()) {
    widget_->setCurrentRow(-1);
    // Clears the highlight as well as the current row. A deliberate SetCurSel(-1) also returns
    // TEV_LB_ERR.
    widget_->clearSelection();
    return TEV_LB_ERR;
  }
  widget_->setCurrentRow(index);
  return index;
}

int TevQtComboBox::AddString(const std::string& text) {
  if (!sorted_) return InsertString(-1, text);
  int place = SortedPlace(GetCount(), [this](int i) { return GetText(i); }, text);
  return InsertString(place, text);
}

int TevQtComboBox::InsertString(int index, const std::string& text) {
  if (index < 0 || index > GetCount()) index = GetCount();
  QSignalBlocker quiet(widget_);
  // Moving the current index rewrites the edit field, so text the user has typed is saved here and
  // put back at the end.
  QString edit = widget_->isEditable() ? widget_->currentText() : QString();
  // Read before the insertion, because Qt selects the first entry put into an empty box. Inserting
  // at 1 with entry 2 current makes 3 current; with none current, -1 stays -1.
  int current = widget_->currentIndex();
  widget_->insertItem(index, ToQt(text));
  // Adding an entry never selects it, as in the program's other controls.
  widget_->setCurrentIndex(current >= index ? current + 1 : current);
  if (widget_->isEditable()) widget_->setEditText(edit);
  return index;
}

int TevQtComboBox::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return TEV_LB_ERR;
  QSignalBlocker quiet(widget_);
  widget_->removeItem(index);
  return GetCount();
}

void TevQtComboBox::ResetContent() {
  QSignalBlocker quiet(widget_);
  widget_->clear();
}

int TevQtComboBox::GetCount() const { return widget_->count(); }

std::string TevQtComboBox::GetText(int index) const {
  return index >= 0 && index < GetCount() ? widget_->itemText(index).toStdString() : std::string();
}

int TevQtComboBox::GetCurSel() const {
  int index = widget_->currentIndex();
  return index >= 0 ? index : TEV_LB_ERR;
}

int TevQtComboBox::SetCurSel(int index) {
  QSignalBlocker quiet(widget_);
  if (index < 0 || index >= GetCount()) {
    widget_->setCurrentIndex(-1);
    return TEV_LB_ERR;
  }
  widget_->setCurrentIndex(index);
  return index;
}

std::string TevQtComboBox::GetWindowText() const { return widget_->currentText().toStdString(); }

void TevQtComboBox::SetWindowText(const std::string& text) {
  QSignalBlocker quiet(widget_);
  if (widget_->isEditable()) widget_->setEditText(ToQt(text));
  else widget_->setCurrentIndex(FindStringExact(-1, text));
}
