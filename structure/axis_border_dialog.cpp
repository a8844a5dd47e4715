#include "structure/axis_border_dialog.h"

#include <cmath>
#include <memory>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/drawing_actions.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"

namespace {

// The boxes in the order left, right, top, bottom, with their margins.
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
  for (size_t i = 0; i < fields.size(); ++i) GetItemDouble(kAxisBorderBoxes[i], fields[i], false);
  if (Refused()) return;
  drawing.BorderMargins() = typed;
  drawing.UpdateBorderRectangle();
  window.EndDialog(TEV_IDOK);
  if (AxisBorderSame(typed, old)) return;
  TevUndoList& undo = drawing.UndoList();
  undo.DiscardRedo();
  undo.Push(std::make_unique<TEV_SET_AXISBORDER_ACTION>(&drawing, old));
  undo.Group(1);
  graph_.Regenerate(drawing);
}

void TevEditAxisBorder(CTevGraphWindow& window) {
  CTevAxisBorderSettingsDialog dialog(TevUI().MainWindow(), window);
  dialog.RunModal();
}
