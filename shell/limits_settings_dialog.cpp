/*
 * Fills four number boxes from the limits in the drawing document's header and, on OK, hands the
 * corners typed there to the window's viewport as a zoom. DoDataExchange only loads; reading back
 * and checking happen in OnOK.
 */
#include "shell/limits_settings_dialog.h"

#include "core/dxf_document.h"
#include "core/messages.h"
#include "model/drawing.h"
#include "view/graph_window.h"

CTevLimitsSettingsDialog::CTevLimitsSettingsDialog(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDialog(parent, TEV_DLG_LIMITS), graph_(window) {}

void CTevLimitsSettingsDialog::DoDataExchange(bool save) {
  if (save) return;
  const DxfHeader& h = *graph_.Drawing().Document()->header;
  SetItemDouble(TEV_IDC_LIMITS_X1, h.limitsMin.x);
  SetItemDouble(TEV_IDC_LIMITS_Y1, h.limitsMin.y);
  SetItemDouble(TEV_IDC_LIMITS_X2, h.limitsMax.x);
  SetItemDouble(TEV_IDC_LIMITS_Y2, h.limitsMax.y);
}

void CTevLimitsSettingsDialog::OnOK(TevDialogWindow& window) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!GetItemDouble(TEV_IDC_LIMITS_X1, &x1, false) || !GetItemDouble(TEV_IDC_LIMITS_Y1, &y1, false) ||
      !GetItemDouble(TEV_IDC_LIMITS_X2, &x2, false) || !GetItemDouble(TEV_IDC_LIMITS_Y2, &y2, false))
    return;
  // Limits of no width or height (or turned over) leave nothing to show
  // and no scale to zoom by.
  if (!(x1 < x2) || !(y1 < y2)) {
    TevMessageBoxIdEx(window.Handle(), TEV_STR_LIMITS_ORDER, TEV_MB_OK | TEV_MB_ICONINFORMATION);
    // The negated tests also catch a NaN, which compares false with everything. With x from 5 to 5
    // the focus goes to the X1 box even if y is wrong too.
    window.FocusItem(!(x1 < x2) ? TEV_IDC_LIMITS_X1 : TEV_IDC_LIMITS_Y1);
    return;
  }
  window.EndDialog(TEV_IDOK);
  graph_.Viewport().PushZoom(x1, y1, x2, y2);
}
