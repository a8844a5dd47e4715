/*
 * Paints a control's one-pixel frame from back to front, since later steps cover the pixels of
 * earlier ones; the clip helper only hands its rectangle to the canvas.
 */
#include "core/control_drawing.h"

#include "platform/system_colors.h"

void TevDrawFrame3D(TevCanvas& canvas, const TevRect& rect, bool pressed, bool fill) {
  if (rect.Empty()) return;
  if (fill) canvas.FillRect(rect, TEV_COLOR_BUTTON_FACE);
  // The right and bottom bounds are exclusive: a rectangle from 0 to 10 has its last column at 9.
  const int right = rect.right - 1, bottom = rect.bottom - 1;
  const TevColor light = pressed ? TEV_COLOR_BLACK : TEV_COLOR_WHITE;
  canvas.DrawLine(rect.left, rect.top, right, rect.top, light);
  canvas.DrawLine(rect.left, rect.top, rect.left, bottom, light);
  // The dark edges come last so they own the corners they share.
  canvas.DrawLine(rect.left, bottom, right, bottom, TEV_COLOR_BLACK);
  canvas.DrawLine(right, rect.top, right, bottom, TEV_COLOR_BLACK);
}

void TevClipToClient(TevCanvas& canvas, const TevRect& client) { canvas.SetClipRect(client); }
