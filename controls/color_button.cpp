/*
 * Paints a colour index as a framed swatch and turns a press and release into an edit. The press
 * only sets a flag; the release consumes it, then runs the pen width editor or the modal palette,
 * whose result lands in the same stored colour that the painting reads.
 */
#include "controls/color_button.h"

#include "controls/color_select_dialog.h"
#include "controls/control_runs.h"
#include "controls/pen_width_edit.h"
#include "core/color_index.h"
#include "core/control_drawing.h"
#include "platform/system_colors.h"

TevColor TevIndexColor(int32_t colour) {
  uint8_t red = 0, green = 0, blue = 0;
  TevColorIndexToRgb(colour, &red, &green, &blue);
  return TevArgb(red, green, blue);
}

void TevFrameColorRect(TevCanvas& canvas, const TevRect& rect, TevColor frame, TevColor fill) {
  if (rect.Empty()) return;
  canvas.FillRect(rect, fill);
  // The right and bottom of a rectangle lie just outside it, so with left 2 and right 24 the frame
  // runs at x = 2 and x = 23.
  int right = rect.right - 1, bottom = rect.bottom - 1;
  canvas.DrawLine(rect.left, rect.top, right, rect.top, frame);
  canvas.DrawLine(rect.left, bottom, right, bottom, frame);
  canvas.DrawLine(rect.left, rect.top, rect.left, bottom, frame);
  canvas.DrawLine(right, rect.top, right, bottom, frame);
}

void CTevColorButton::AttachToDlgItem(TevDialogWindow& dialog, int id) {
  dialog_ = &dialog;
  id_ = id;
  dialog.SetItemDrawer(id, this);
}

void CTevColorButton::SetColor(int32_t colour) {
  colour_ = colour;
  // Before the button is attached there is no dialog to repaint, so the colour is only stored.
  if (dialog_) dialog_->RedrawItem(id_);
}

void CTevColorButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool) {
  TevClipToClient(canvas, client);
  TevDrawFrame3D(canvas, client, selected, true);
  int shift = selected ? 1 : 0;
  TevRect swatch{client.left + 3 + shift, client.top + 3 + shift, client.right - 3 + shift,
                 client.bottom - 3 + shift};
  TevFrameColorRect(canvas, swatch, TEV_COLOR_BLACK, TevIndexColor(colour_));
  canvas.ResetClip();
}

void CTevColorButton::OnLButtonDown(TevDialogWindow&, const TevMouse&) { pressed_ = true; }

void CTevColorButton::OnClick(TevDialogWindow& dialog, const TevMouse& mouse) {
  if (!pressed_) return;
  pressed_ = false;
  // Shift is read at the release and tested first, so the pen width can be edited even with the
  // palette switched off.
  if (mouse.shift) {
    TevEditPenWidth(colour_, dialog.Handle());
    return;
  }
  if (!TevPointInItem(dialog, id_, mouse) || !pickerEnabled_) return;
  CTevColorSelectDlg palette(dialog.Handle(), colour_);
  // Must come before the run, since the palette places itself from this rectangle while it opens.
  palette.SetParentRect(dialog.ItemRect(id_));
  if (TevRunOverDialog(dialog, palette) == TEV_IDOK) colour_ = palette.Color();
  dialog.RedrawItem(id_);
}
