#include "core/tev_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/utf8_text.h"

namespace {

constexpr double kLargestShown = 9.999999999999999e49;

}  // namespace

std::string TevDialogDoubleText(double value, const char* pattern) {
  if (!(value >= -kLargestShown) || value > kLargestShown) return "inf";
  return TevFormatTrimmed(value, pattern);
}

CTevDialog::CTevDialog(TevWindowHandle parent, unsigned templateId)
    : templateId_(templateId), parent_(parent) {}

CTevDialog::~CTevDialog() = default;

int CTevDialog::RunModal() {
  int result = TevUI().RunDialog(static_cast<int>(templateId_ & 0xFFFF), parent_, *this);
  window_ = nullptr;
  TevUI().FocusActiveDrawing();
  return result;
}

bool CTevDialog::CreateModeless() {
  modeless_ = TevUI().CreateDialogWindow(static_cast<int>(templateId_ & 0xFFFF), parent_, *this);
  window_ = modeless_.get();
  return modeless_ != nullptr;
}

void CTevDialog::OnInitDialog(TevDialogWindow& window) {
  window_ = &window;
  DoDataExchange(false);

  TevRect rect = window.WindowRect();
  if (window.HasItem(TEV_DIALOG_CUT_MARKER)) {
    TevRect marker = window.ItemRect(TEV_DIALOG_CUT_MARKER);
    rect.bottom -= rect.bottom - marker.bottom;
    window.MoveWindow(rect);
  }
  TevRect screen = window.ScreenRect();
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
  window.EndDialog(TEV_IDOK);
}

void CTevDialog::SetItemDouble(int id, double value) { SetItemDoubleFormat(id, value, "%10.10f"); }

void CTevDialog::SetItemDoubleFormat(int id, double value, const char* pattern) {
  if (window_) window_->SetItemText(id, TevDialogDoubleText(value, pattern));
}

void CTevDialog::GetItemDouble(int id, double* value, bool refuseZero) {
  if (!window_) return;
  std::string text = TevUtf8Truncate(window_->ItemText(id), 127);
  double read = TevParseDouble(text);
  if (refuseZero && std::fabs(read) <= 1e-7) return;
  *value = read;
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
    default: return;
  }
  int minimum = 0, maximum = 0;
  window.ScrollRange(id, &minimum, &maximum);
  window.SetScrollPos(id, std::min(std::max(current, minimum), maximum));
}
