/*
 * Paints the sample on white, deriving the font height from the control at each draw.
 */
#include "controls/font_preview_button.h"

#include "core/control_drawing.h"
#include "platform/system_colors.h"

void CTevFontPreviewButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  TevClipToClient(canvas, client);
  canvas.FillRect(client, TEV_COLOR_WHITE);
  font_.height = client.Height() / 3;
  font_.width = 0;
  font_.escapement = 0;
  // In a control 90 high the text is 30 high with its bottom at 60, which leaves 30 above and
  // below.
  canvas.DrawText(client.left + client.Width() / 2, client.top + client.Height() * 2 / 3, sample_,
                  TevCanvasFontOf(font_), TEV_COLOR_BLACK, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  canvas.ResetClip();
}
