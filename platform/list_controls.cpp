/*
 * Searches, sorts and selects the strings of list and combo boxes without regard to ASCII case.
 * The finds need only a box's GetCount and GetText. The string list box keeps its selection on the
 * same item as others come and go; the string combo box builds on such a list and adds an edit
 * text, which GetWindowText returns only when editable.
 */
#include "platform/list_controls.h"

#include <algorithm>

namespace {

// Only A to Z fold; other bytes, such as those of accented UTF-8 letters, must match exactly.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Fold(text[i]) != Fold(prefix[i])) return false;
  return true;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Fold(x) < Fold(y); });
}

template <typename Match>
int Search(const TevListBox& box, int start, Match match) {
  int count = box.GetCount();
  if (count == 0) return TEV_LB_ERR;
  // The search begins after start and wraps, testing start itself last: with 4 items and start 2
  // the order is 3, 0, 1, 2.
  int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int n = 0; n < count; ++n) {
    int i = (first + n) % count;
    if (match(box.GetText(i))) return i;
  }
  return TEV_LB_ERR;
}

}  // namespace

int TevListBox::FindString(int start, const std::string& prefix) const {
  return Search(*this, start, [&](const std::string& t) { return StartsWithNoCase(t, prefix); });
}

int TevListBox::FindStringExact(int start, const std::string& text) const {
  return Search(*this, start, [&](const std::string& t) { return EqualNoCase(t, text); });
}

int TevComboBox::SelectString(int start, const std::string& prefix) {
  int index = FindString(start, prefix);
  if (index != TEV_LB_ERR) SetCurSel(index);
  return index;
}

int TevStringListBox::AddString(const std::string& text) {
  if (!sorted_) return InsertString(-1, text);
  // Needs items_ already in LessNoCase order; a text equal to existing ones goes after them.
  auto at = std::upper_bound(items_.begin(), items_.end(), text, LessNoCase);
  return InsertString(static_cast<int>(at - items_.begin()), text);
}

int TevStringListBox::InsertString(int index, const std::string& text) {
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, text);
  // An insertion at or before the selected item pushes it down: selection 2 becomes 3 for index 1
  // or 2.
  if (selection_ >= index) ++selection_;
  return index;
}

int TevStringListBox::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return TEV_LB_ERR;
  items_.erase(items_.begin() + index);
  if (selection_ == index) selection_ = TEV_LB_ERR;
  else if (selection_ > index) --selection_;
  return GetCount();
}

void TevStringListBox::ResetContent() {
  items_.clear();
  selection_ = TEV_LB_ERR;
}

std::string TevStringListBox::GetText(int index) const {
  return (index < 0 || index >= GetCount()) ? std::string() : items_[static_cast<size_t>(index)];
}

int TevStringListBox::SetCurSel(int index) {
  // -1 passes as a plain deselection; other indexes out of range also drop the selection.
  if (index < -1 || index >= GetCount()) {
    selection_ = TEV_LB_ERR;
    return TEV_LB_ERR;
  }
  selection_ = index;
  return index;
}

void TevStringComboBox::ResetContent() {
  list_.ResetContent();
  edit_.clear();
}

int TevStringComboBox::SetCurSel(int index) {
  int result = list_.SetCurSel(index);
  // Reads back the resulting selection, so a failed choice empties the edit text.
  edit_ = list_.GetText(list_.GetCurSel());
  return result;
}

std::string TevStringComboBox::GetWindowText() const {
  return editable_ ? edit_ : list_.GetText(list_.GetCurSel());
}

void TevStringComboBox::SetWindowText(const std::string& text) {
  if (editable_) {
    edit_ = text;
  } else {
    // A fixed list can only show its own items: text matching none clears the selection.
    list_.SetCurSel(list_.FindStringExact(-1, text));
  }
}
