/*
 * Draws a dialog's button and reports its press and release to the handler given in Attach, which
 * must outlive the button's use.
 */
#include "controls/tev_button.h"

#include "core/control_drawing.h"
#include "platform/system_colors.h"

void CTevButton::Attach(TevDialogWindow& dialog, int id, TevDialogHandler& handler) {
  handler_ = &handler, id_ = id;
  // The text is read once, here; a later change of the item's text isn't drawn.
  text_ = dialog.ItemText(id);
  dialog.SetItemDrawer(id, this);
}

void CTevButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool) {
  TevDrawFrame3D(canvas, client, selected, true);
  TevCanvasFont font;
  font.face = "MS Sans Serif";
  font.height = -11;
  // A pressed button's text moves one pixel right and down with the frame.
  int shift = selected ? 1 : 0;
  canvas.DrawText((client.left + client.right) / 2 + shift, (client.top + client.bottom) / 2 + 6 + shift,
                  text_, font, TEV_COLOR_BLACK, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
}

void CTevButton::OnLButtonDown(TevDialogWindow& dialog, const TevMouse&) {
  if (handler_) handler_->OnCommand(dialog, id_, TEV_BN_PRESSED);
}

void CTevButton::OnLButtonUp(TevDialogWindow& dialog, const TevMouse&) {
  if (handler_) handler_->OnCommand(dialog, id_, TEV_BN_RELEASED);
}
