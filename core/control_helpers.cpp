/*
 * Fills, reads and rewrites the contents of dialog controls. The text helpers read a control's
 * text, change a copy and store it back; those that lengthen it count characters, so the cut never
 * splits a multi-byte letter.
 */
#include "core/control_helpers.h"

#include "core/line_types.h"
#include "core/utf8_text.h"

namespace {

void FillLineTypes(TevListBox& list) {
  for (const char* name : TEV_DIALOG_LINE_TYPES) list.AddString(name);
}

}  // namespace

void TevFillLineTypeCombo(TevComboBox& combo) { FillLineTypes(combo); }

void TevFillLineTypeList(TevListBox& list) { FillLineTypes(list); }

bool TevListBoxGetSelText(const TevListBox& list, std::string& text) {
  int selected = list.GetCurSel();
  if (selected < 0 || selected >= list.GetCount()) return false;
  text = list.GetText(selected);
  return true;
}

void TevListBoxClear(TevListBox& list) { list.ResetContent(); }

void TevEditAppendLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += '\n';
  text += line;
}

void TevEditAppendLine(TevDialogWindow& dialog, int editId, const std::string& line) {
  std::string text = TevUtf8Truncate(dialog.ItemText(editId), TEV_EDIT_TEXT_LIMIT);
  TevEditAppendLine(text, line);
  // The end of the new line is what gets cut: after 1020 characters and the line feed, only two
  // characters of it still fit.
  dialog.SetItemText(editId, TevUtf8Truncate(text, TEV_EDIT_TEXT_LIMIT));
}

void TevDlgItemTrimLeft(TevDialogWindow& dialog, int itemId) {
  // Trimming only shortens the text, so it is taken whole.
  std::string text = dialog.ItemText(itemId);
  size_t start = text.find_first_not_of(' ');
  if (start == 0) return;
  dialog.SetItemText(itemId, start == std::string::npos ? std::string() : text.substr(start));
}

void TevDlgItemPadLeft(TevDialogWindow& dialog, int itemId) {
  std::string text = TevUtf8Truncate(dialog.ItemText(itemId), TEV_ITEM_TEXT_LIMIT);
  if (!text.empty() && text[0] == ' ') return;
  // The blanks count toward the limit, so a text of up to 171 characters (255 - 84) survives
  // whole, and TevDlgItemTrimLeft can bring it back unchanged.
  text.insert(0, TEV_ITEM_PAD_BLANKS, ' ');
  dialog.SetItemText(itemId, TevUtf8Truncate(text, TEV_ITEM_TEXT_LIMIT));
}
