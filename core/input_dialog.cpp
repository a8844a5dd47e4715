/*
 * Runs a one-line edit box over a string that the caller owns. Opening the dialog fills the box
 * from that string. OK checks the typed text and writes it back, so the string changes only when
 * OK accepts.
 */
#include "core/input_dialog.h"

#include "core/messages.h"
#include "core/typed_number.h"
#include "core/utf8_text.h"

CInputDialog::CInputDialog(int promptId, std::string& buffer, size_t size, TevWindowHandle parent,
                           TevInputAccepts accepts)
    : CTevDialog(parent, TEV_DLG_INPUT), buffer_(buffer), size_(size), accepts_(accepts) {
  TevLoadStringId(prompt_, promptId);
}

void CInputDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // One place of size is kept back: 256 allows 255, and a size of 0 gives 0 instead of wrapping
  // round.
  size_t limit = size_ > 0 ? size_ - 1 : 0;
  window.LimitText(TEV_IDC_INPUT_EDIT, static_cast<int>(limit));
  window.SetItemText(TEV_IDC_INPUT_EDIT, TevUtf8Truncate(buffer_, limit));
  window.SetItemText(TEV_IDC_INPUT_PROMPT, prompt_);
  window.FocusItem(TEV_IDC_INPUT_EDIT);
}

void CInputDialog::OnOK(TevDialogWindow& window) {
  size_t limit = size_ > 0 ? size_ - 1 : 0;
  std::string text = TevUtf8Truncate(window.ItemText(TEV_IDC_INPUT_EDIT), limit);
  if (accepts_ != TevInputAccepts::kText) {
    bool whole = accepts_ == TevInputAccepts::kWholeNumber;
    TevTypedNumber read = whole ? TevReadTypedWholeNumber(text) : TevReadTypedNumber(text);
    bool refused = read.IsEmpty() ? accepts_ != TevInputAccepts::kNumberOrEmpty : !read.IsNumber();
    // A refusal returns before EndDialog, so the dialog stays open with buffer_ and number_ as
    // they were.
    if (refused) {
      RefuseItem(TEV_IDC_INPUT_EDIT);
      return;
    }
    number_ = read.value;
  }
  buffer_ = text;
  window.EndDialog(TEV_IDOK);
}
