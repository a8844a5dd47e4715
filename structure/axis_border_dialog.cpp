#include "structure/axis_border_dialog.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/undo_action.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"

namespace {

// The boxes in the order left, right, top, bottom, with their margins. A
// margin may be zero (the border on the contour) but never reaches inside.
constexpr int kAxisBorderBoxes[] = {TEV_IDC_AXIS_BORDER_LEFT, TEV_IDC_AXIS_BORDER_RIGHT, TEV_IDC_AXIS_BORDER_TOP,
                                    TEV_IDC_AXIS_BORDER_BOTTOM};

std::array<double*, 4> AxisBorderFields(TevBorderMargins& m) { return {&m.left, &m.right, &m.top, &m.bottom}; }

bool AxisBorderSame(const TevBorderMargins& a, const TevBorderMargins& b) {
  return GeoTolEqual(a.left, b.left) && GeoTolEqual(a.right, b.right) && GeoTolEqual(a.top, b.top) &&
         GeoTolEqual(a.bottom, b.bottom);
}

}  // namespace

CTevAxisBorderSettingsDialog::CTevAxisBorderSettingsDialog(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDialog(parent, TEV_DLG_AXIS_BORDER), graph_(window) {}

void CTevAxisBorderSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  std::array<double*, 4> fields = AxisBorderFields(graph_.Drawing().BorderMargins());
  for (size_t i = 0; i < fields.size(); ++i) {
    // The margins stand outside the contour: no minus sign.
    edits_[i].SubclassWithCharSet(window, kAxisBorderBoxes[i], TEV_CHARS_UNSIGNED);
    SetItemDouble(kAxisBorderBoxes[i], *fields[i]);
  }
}

void CTevAxisBorderSettingsDialog::OnOK(TevDialogWindow& window) {
  TevDrawing& drawing = graph_.Drawing();
  const TevBorderMargins old = drawing.BorderMargins();
  TevBorderMargins typed = old;
  std::array<double*, 4> fields = AxisBorderFields(typed);
  constexpr TevNumberRange kMargin = {0, TEV_DRAWING_RANGE};
  for (size_t i = 0; i < fields.size(); ++i) GetItemDouble(kAxisBorderBoxes[i], fields[i], false, kMargin);
  if (Refused()) return;
  TevEditTransaction edit(drawing, TEV_STR_UNDO_AXIS_BORDER);
  edit.ChangeDrawingState();
  drawing.BorderMargins() = typed;
  drawing.UpdateBorderRectangle();
  window.EndDialog(TEV_IDOK);
  if (AxisBorderSame(typed, old)) {
    edit.Abandon();
    return;
  }
  // The commit rebuilds the axes stretched to the border.
  edit.Commit();
}

void TevEditAxisBorder(CTevGraphWindow& window) {
  CTevAxisBorderSettingsDialog dialog(TevUI().MainWindow(), window);
  dialog.RunModal();
}
