/*
 * Runs a dialog modally or modeless, sizes and centres its window, and moves numbers between its
 * controls and the fields of a derived class. The DoDataExchange hook fills the controls on
 * opening and reads them back on OK. The number reads share refused_: the first bad box shows its
 * message and sets the flag, later reads return false quietly, and OnOK then leaves the dialog
 * open. Helpers that work through window_ do nothing, or return false, while it is null.
 */
#include "core/tev_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/typed_number.h"
#include "core/utf8_text.h"

namespace {

constexpr double kLargestShown = 9.999999999999999e49;

}  // namespace

std::string TevDialogDoubleText(double value, const char* pattern) {
  // The negated comparison catches a NaN, for which each comparison is false; written as value <
  // -kLargestShown it would let the NaN through to the formatter.
  if (!(value >= -kLargestShown) || value > kLargestShown) return "inf";
  return TevFormatTrimmed(value, pattern);
}

std::string TevRangeMessage(const TevNumberRange& range) {
  std::string text;
  // A range above 0 gets the message that names just the maximum, while a range from 1 gets the
  // one that names both ends.
  if (range.aboveMinimum && range.minimum >= 0 && range.minimum <= 1e-7)  // above zero, as a length is
    TevFormatStringId(text, TEV_STR_NUMBER_NOT_POSITIVE, TevDialogDoubleText(range.maximum).c_str());
  else
    TevFormatStringId(text, TEV_STR_NUMBER_OUT_OF_RANGE, TevDialogDoubleText(range.minimum).c_str(),
                      TevDialogDoubleText(range.maximum).c_str());
  return text;
}

CTevDialog::CTevDialog(TevWindowHandle parent, unsigned templateId)
    : templateId_(templateId), parent_(parent) {}

CTevDialog::~CTevDialog() {
  // The window is handed to the UI layer for disposal instead of simply being destroyed with the
  // member. After modal runs alone the pointer is null.
  if (modeless_) TevUI().DisposeDialogWindow(std::move(modeless_));
}

int CTevDialog::RunModal() {
  int result = TevUI().RunDialog(static_cast<int>(templateId_ & 0xFFFF), parent_, *this);
  // OnInitDialog stored the window of this run; clearing it makes later helper calls find no
  // window.
  window_ = nullptr;
  TevUI().FocusActiveDrawing();
  return result;
}

bool CTevDialog::CreateModeless() {
  modeless_ = TevUI().CreateDialogWindow(static_cast<int>(templateId_ & 0xFFFF), parent_, *this);
  // When creation fails this also resets window_ to null, whatever OnInitDialog may have stored.
  window_ = modeless_.get();
  return modeless_ != nullptr;
}

void CTevDialog::OnInitDialog(TevDialogWindow& window) {
  // Must come before the exchange: SetItemDouble and the other helpers do nothing while window_ is
  // null.
  window_ = &window;
  refused_ = false;  // a dialog object may be run again after a refused OK
  DoDataExchange(false);

  TevRect rect = window.WindowRect();
  if (window.HasItem(TEV_DIALOG_CUT_MARKER)) {
    TevRect marker = window.ItemRect(TEV_DIALOG_CUT_MARKER);
    // Comes to rect.bottom = marker.bottom: with 500 and 380, 500 - 120 = 380.
    rect.bottom -= rect.bottom - marker.bottom;
    window.MoveWindow(rect);
  }
  TevRect screen = window.ScreenRect();
  // Taken after the cut, so the shown height is what gets centred. On a 1920 x 1080 screen a 400 x
  // 300 dialog lands at (760, 390).
  int width = std::abs(rect.Width()), height = std::abs(rect.Height());
  int x = (screen.Width() - width) / 2, y = (screen.Height() - height) / 2;
  window.MoveWindow({x, y, x + width, y + height});

  if (window.HasItem(TEV_IDOK))
    okButton_.AttachToDlgItem(window, TEV_IDOK, TEV_PICTURE_OK_UP, TEV_PICTURE_OK_DOWN);
  if (window.HasItem(TEV_IDCANCEL))
    cancelButton_.AttachToDlgItem(window, TEV_IDCANCEL, TEV_PICTURE_CANCEL_UP, TEV_PICTURE_CANCEL_DOWN);
}

void CTevDialog::OnOK(TevDialogWindow& window) {
  DoDataExchange(true);
  if (!refused_) window.EndDialog(TEV_IDOK);
}

void CTevDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  // Cleared before the base class handles the click, so a refusal from an earlier OK does not
  // silence the reads of this one.
  if (id == TEV_IDOK && notification == TEV_BN_CLICKED) refused_ = false;
  TevDialogHandler::OnCommand(window, id, notification);
}

void CTevDialog::SetItemDouble(int id, double value) { SetItemDoubleFormat(id, value, "%10.10f"); }

void CTevDialog::SetItemDoubleFormat(int id, double value, const char* pattern) {
  if (window_) window_->SetItemText(id, TevDialogDoubleText(value, pattern));
}

bool CTevDialog::GetItemDouble(int id, double* value, bool refuseZero) {
  return ReadDouble(id, value, refuseZero, refuseZero, TevNumberRange{});
}

bool CTevDialog::GetItemDouble(int id, double* value, bool refuseZero, const TevNumberRange& range) {
  return ReadDouble(id, value, refuseZero, refuseZero, range);
}

bool CTevDialog::GetItemDoubleGiven(int id, double* value) {
  return ReadDouble(id, value, false, true, TevNumberRange{});
}

bool CTevDialog::GetItemDoubleGiven(int id, double* value, const TevNumberRange& range) {
  return ReadDouble(id, value, false, true, range);
}

bool CTevDialog::ReadDouble(int id, double* value, bool refuseZero, bool refuseEmpty,
                            const TevNumberRange& range) {
  if (!window_ || refused_) return false;
  TevTypedNumber read = TevReadTypedNumber(TevUtf8Truncate(window_->ItemText(id), 127));
  // An empty box is refused just on request; any other text is refused when it is no number.
  if (read.IsEmpty() ? refuseEmpty : !read.IsNumber()) return Refuse(id);
  // Comes before the range test, so a typed 0 keeps the old value without a message even where the
  // range starts above zero. The result is still true.
  if (refuseZero && std::fabs(read.value) <= 1e-7) return true;
  if (!range.Holds(read.value)) return RefuseRange(id, range);
  *value = read.value;
  return true;
}

bool CTevDialog::GetItemInt(int id, int32_t* value) { return GetItemInt(id, value, TevNumberRange{}); }

bool CTevDialog::GetItemInt(int id, int32_t* value, const TevNumberRange& range) {
  if (!window_ || refused_) return false;
  TevTypedNumber read = TevReadTypedWholeNumber(TevUtf8Truncate(window_->ItemText(id), 127));
  if (!read.IsNumber() && !read.IsEmpty()) return Refuse(id);
  // An empty box arrives here as 0, so a range that starts at 1 refuses it with the range message.
  if (!range.Holds(read.value)) return RefuseRange(id, range);
  *value = static_cast<int32_t>(read.value);
  return true;
}

// RefuseItem by itself leaves refused_ alone and so does not keep OnOK from ending the dialog;
// setting the flag here does.
bool CTevDialog::Refuse(int id) {
  refused_ = true;
  return RefuseItem(id);
}

bool CTevDialog::RefuseRange(int id, const TevNumberRange& range) {
  refused_ = true;
  return RefuseItemRange(id, range);
}

bool CTevDialog::RefuseItemRange(int id, const TevNumberRange& range) {
  if (!window_) return false;
  TevMessageBoxTextEx(window_->Handle(), TevRangeMessage(range), TEV_MB_OK | TEV_MB_ICONERROR);
  window_->FocusItem(id);
  return false;
}

bool CTevDialog::RefuseItem(int id) {
  if (!window_) return false;
  TevMessageBoxIdEx(window_->Handle(), TEV_STR_NOT_A_NUMBER, TEV_MB_OK | TEV_MB_ICONERROR);
  window_->FocusItem(id);
  return false;
}

void CTevDialog::DdxCheckByte(bool save, int id, uint8_t* flag) {
  if (!window_) return;
  if (save) *flag = static_cast<uint8_t>(window_->CheckState(id));
  else window_->SetCheck(id, *flag);
}

void CTevDialog::FocusItem(int id) {
  if (window_) window_->FocusItem(id);
}

void CTevDialog::OnVScroll(TevDialogWindow& window, int code, int pos, int id) {
  Scroll(window, code, pos, id);
}

void CTevDialog::OnHScroll(TevDialogWindow& window, int code, int pos, int id) {
  Scroll(window, code, pos, id);
}

void CTevDialog::Scroll(TevDialogWindow& window, int code, int pos, int id) {
  int current = window.ScrollPos(id);
  switch (code) {
    case TEV_SB_LINEUP: current -= 1; break;
    case TEV_SB_LINEDOWN: current += 1; break;
    case TEV_SB_PAGEUP: current -= 10; break;
    case TEV_SB_PAGEDOWN: current += 10; break;
    case TEV_SB_THUMBTRACK: current = pos; break;
    // Other scroll codes leave the thumb where it is.
    default: return;
  }
  int minimum = 0, maximum = 0;
  window.ScrollRange(id, &minimum, &maximum);
  // Held inside the control's range: at 95 of 0 to 100, a page down asks for 105 and gets 100.
  window.SetScrollPos(id, std::min(std::max(current, minimum), maximum));
}
