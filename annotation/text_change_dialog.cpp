/*
 * Lets the user step through a list of drawing texts and edit the string and height of each.
 * MoveTo picks a position and Show fills the fields; a move or OK first calls Store, which writes
 * the fields back into the entity and redraws it. A refused height keeps the dialog on the same
 * text, though its string has been stored by then.
 */
#include "annotation/text_change_dialog.h"

#include <utility>

#include "annotation/text_entity.h"

// The stored text breaks lines with a lone CR, the edit field with CR LF: "A\rB" becomes "A\r\nB".
std::string TevTextToEditLines(const std::string& text) {
  std::string edit;
  for (char c : text) {
    if (c == '\r') edit += "\r\n";
    else edit += c;
  }
  return edit;
}

// A CR is dropped only when an LF follows; a lone LF turns into a CR and a lone CR stays.
std::string TevTextFromEditLines(const std::string& edit) {
  std::string text;
  for (size_t i = 0; i < edit.size(); ++i) {
    char c = edit[i];
    if (c == '\r' && i + 1 < edit.size() && edit[i + 1] == '\n') continue;  // the LF makes the break
    text += c == '\n' ? '\r' : c;
  }
  return text;
}

CTevChangeTextDialog::CTevChangeTextDialog(TevWindowHandle parent, std::vector<TEV_TEXT_ENTITY*> texts,
                                           TevDrawingView& out)
    : CTevDialog(parent, TEV_DLG_TEXT_CHANGE), texts_(std::move(texts)), out_(out) {}

void CTevChangeTextDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  MoveTo(window, 1);
}

void CTevChangeTextDialog::MoveTo(TevDialogWindow& window, int position) {
  int last = static_cast<int>(texts_.size());
  // Positions count from 1 and are clamped, so callers may pass one too low or too high. An empty
  // list disables all four buttons.
  position_ = position < 1 ? 1 : (position > last ? last : position);
  window.EnableItem(TEV_IDC_TEXT_CHANGE_FIRST, position_ > 1);
  window.EnableItem(TEV_IDC_TEXT_CHANGE_PREVIOUS, position_ > 1);
  window.EnableItem(TEV_IDC_TEXT_CHANGE_NEXT, position_ < last);
  window.EnableItem(TEV_IDC_TEXT_CHANGE_LAST, position_ < last);
  Show(window);
}

void CTevChangeTextDialog::Show(TevDialogWindow& window) {
  if (texts_.empty()) return;
  TEV_TEXT_ENTITY& text = *texts_[position_ - 1];
  window.SetItemText(TEV_IDC_TEXT_CHANGE_STRING, TevTextToEditLines(text.Text()));
  SetItemDouble(TEV_IDC_TEXT_CHANGE_HEIGHT, text.Height());
}

void CTevChangeTextDialog::Store(TevDialogWindow& window) {
  if (texts_.empty()) return;
  TEV_TEXT_ENTITY& text = *texts_[position_ - 1];
  // Erased before the change, while the entity still has the shape that is on the screen.
  text.Erase(out_);
  // No fixed line buffer: every line is kept whole.
  text.SetText(TevTextFromEditLines(window.ItemText(TEV_IDC_TEXT_CHANGE_STRING)));
  // Starts as the old height; a refused entry leaves the entity's height alone.
  double height = text.Height();
  // Zero is taken (a text of no height); a negative is no height.
  if (GetItemDouble(TEV_IDC_TEXT_CHANGE_HEIGHT, &height, false, TevSizeOrZeroRange())) text.SetHeight(height);
  // The extents depend on the new string and height, so they come after both.
  text.ComputeExtents();
  text.Draw(out_);
}

void CTevChangeTextDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  CTevDialog::OnCommand(window, id, notification);
  int target = 0;
  if (id == TEV_IDC_TEXT_CHANGE_FIRST) target = 1;
  else if (id == TEV_IDC_TEXT_CHANGE_PREVIOUS) target = position_ - 1;
  else if (id == TEV_IDC_TEXT_CHANGE_NEXT) target = position_ + 1;
  else if (id == TEV_IDC_TEXT_CHANGE_LAST) target = static_cast<int>(texts_.size());
  else return;
  // The target was worked out from the old position; Store must run before MoveTo, which refills
  // the fields.
  BeginReading();
  Store(window);
  if (Refused()) return;  // the user mends the height before moving on
  MoveTo(window, target);
}

void CTevChangeTextDialog::OnOK(TevDialogWindow& window) {
  Store(window);
  if (Refused()) return;  // a height that is no number or no size: the dialog stays
  window.EndDialog(TEV_IDOK);
}
