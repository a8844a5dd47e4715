/*
 * Keeps the lines as data and paints them on demand: the setters store the text and ask for a
 * repaint, and DrawItem paints what is stored at that moment. OnInitDialog sizes and centres the
 * window for the line count fixed at construction and registers the object as the drawer of its
 * one control. The destructor takes that registration back.
 */
#include "controls/message_dialog.h"

#include <algorithm>

#include "core/log_font.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "platform/system_colors.h"
#include "platform/user_interface.h"

namespace {

constexpr TevColor kShadow = TevArgb(128, 128, 128);

}  // namespace

CTevMessageDialog::CTevMessageDialog(TevWindowHandle parent, int lineCount)
    : CTevDialog(parent, TEV_DLG_MESSAGE), lineCount_(std::clamp(lineCount, 1, kMaxLines)) {}

CTevMessageDialog::~CTevMessageDialog() {
  // The window may still exist here, and it must not keep a pointer to a drawer that is going
  // away.
  if (TevDialogWindow* window = Window()) window->SetItemDrawer(TEV_IDC_MESSAGE_AREA, nullptr);
}

TevRect CTevMessageDialog::LineRect(int line) {
  int top = kLineHeight * line + 1;
  return {1, top, kWidth + 1, top + kLineHeight};
}

void CTevMessageDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // The template's client area starts where its control does.
  TevRect client = window.ItemRect(TEV_IDC_MESSAGE_AREA);
  TevRect frame = window.WindowRect();
  // Three lines add 63 pixels to the template's height, for the window and the control alike.
  int grow = lineCount_ * kLineHeight;
  TevRect screen = window.ScreenRect();
  int width = kWidth, height = frame.Height() + grow;
  int left = screen.left + (screen.Width() - width) / 2, top = screen.top + (screen.Height() - height) / 2;
  window.MoveWindow({left, top, left + width, top + height});
  // Both rectangles were read before the move, so their difference still gives the control's place
  // within the frame.
  int dx = client.left - frame.left, dy = client.top - frame.top;
  window.MoveItem(TEV_IDC_MESSAGE_AREA, {left + dx, top + dy, left + width, top + dy + client.Height() + grow});
  window.SetItemDrawer(TEV_IDC_MESSAGE_AREA, this);
}

void CTevMessageDialog::SetLine(int line, const std::string& text) {
  if (line < 0 || line >= kMaxLines) return;
  lines_[line] = TevUtf8Truncate(text, kLineChars);
  // Without a window the text is only stored, and the first drawing picks it up.
  if (TevDialogWindow* window = Window()) window->RedrawItem(TEV_IDC_MESSAGE_AREA);
  // Pending events get a turn here, so that the box can repaint while the computation goes on.
  TevUI().ProcessTaskEvents();
}

void CTevMessageDialog::SetLineId(int line, int stringId) {
  std::string text;
  SetLine(line, TevLoadStringId(text, stringId));
}

void CTevMessageDialog::SetTitleId(int stringId) {
  std::string title;
  // Unlike a line, a title set before the window exists is not kept.
  if (TevDialogWindow* window = Window()) window->SetTitle(TevLoadStringId(title, stringId));
}

void CTevMessageDialog::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  canvas.FillRect(client, TEV_COLOR_BUTTON_FACE);
  TevLogFont font;
  TevInitLogFont(&font);
  TevCanvasFont canvasFont = TevCanvasFontOf(font);
  canvasFont.height = 15;
  for (int line = 0; line < lineCount_; ++line) {
    TevRect r = LineRect(line);
    // The grey copy, one pixel right and down, must come first so that the black text lies over
    // it.
    canvas.DrawText(2, r.top + 1, lines_[line], canvasFont, kShadow, TEV_TEXT_LEFT | TEV_TEXT_TOP);
    canvas.DrawText(1, r.top, lines_[line], canvasFont, TEV_COLOR_BLACK, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  }
}
