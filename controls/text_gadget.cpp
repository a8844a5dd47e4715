/*
 * Holds a short text and paints it as a sunken label, asking for a repaint through the callback
 * when the kept text changes.
 */
#include "controls/text_gadget.h"

#include "core/messages.h"
#include "core/utf8_text.h"
#include "platform/system_colors.h"

void CTevTextGadget::SetText(const std::string& text) {
  // The cut text is compared, not the given one, so a change beyond the byte limit causes no
  // repaint.
  std::string kept = text.substr(0, TevUtf8PrefixBytes(text, TEV_TEXT_GADGET_BYTES));
  if (kept == text_) return;
  text_ = std::move(kept);
  if (repaint_) repaint_();
}

void CTevTextGadget::SetTextId(int stringId) {
  std::string text;
  TevLoadStringId(text, stringId);
  SetText(text);
}

void CTevTextGadget::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  TevRect inner{client.left, client.top, client.right - 1, client.bottom - 1};
  canvas.FillRect(inner, TEV_COLOR_BUTTON_FACE);
  TevCanvasFont font{"MS Sans Serif", client.Height() - 6, 400};
  canvas.SetClipRect(inner);
  canvas.DrawText(client.left + 3, client.top + 4, text_, font, TEV_COLOR_BLACK, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  // The clip is lifted before the frame, whose right and bottom lines lie just outside it.
  canvas.ResetClip();
  int l = client.left, t = client.top, r = client.right - 1, b = client.bottom - 1;
  canvas.DrawLine(l, b, r, b, TEV_COLOR_WHITE);
  canvas.DrawLine(r, t, r, b + 1, TEV_COLOR_WHITE);
  canvas.DrawLine(l, t, r, t, TEV_COLOR_BLACK);
  canvas.DrawLine(l, t, l, b, TEV_COLOR_BLACK);
}
