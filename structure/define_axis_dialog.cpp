/*
 * Proposes values in the first row of a grid, follows the moves between its cells, and on OK turns
 * the row into one axis of the drawing. CreateAxis chooses the way: a name matching an existing
 * axis leads to OffsetPoints, anything else to TypedPoints, and either hands two points to
 * MakeAxis, the one step that changes the drawing. ready_ mutes the cell-move notifications while
 * the code itself moves the current cell. MakeAxis also stores the name and line from which the
 * next dialog draws its proposals.
 */
#include "structure/define_axis_dialog.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/undo_action.h"
#include "model/unique_entity.h"
#include "structure/axis_entity.h"
#include "view/axis_naming.h"
#include "view/graph_window.h"

namespace {

constexpr double kDefAxisPi = 3.14159265358979323846;
constexpr size_t kDefAxisSuffixBefore = 3;  // the index goes after names shorter than this

// The next automatic name, as the axis mode proposes it.
std::string DefAxisNextName(const TevDrawingAids& aids) {
  std::string name = aids.axesLettered ? aids.axisLetters : std::to_string(aids.nextAxisNumber);
  // Number 12 with a suffix "x" becomes "12x", while 100 already has three characters and stays as
  // it is.
  if (aids.appendSuffix && TevUtf8Length(name) < kDefAxisSuffixBefore) name += aids.axisSuffix;
  return name;
}

// The type of the table that a last axis of this angle (degrees) proposes.
int DefAxisTypeOfAngle(double a) {
  // An angle of 45 gives 3 and 315 gives 4. Angles such as 135 or 180 lie in none of the ranges
  // and fall through to 1.
  if (std::fabs(a) <= 1e-7) return 1;
  if (std::fabs(a - 90) <= 9.1e-6) return 2;
  if (a > 1e-7 && a < 89.9999909) return 3;
  if (a > 270.0000271 && a < 359.9999639) return 4;
  return 1;
}

std::string DefAxisUpper(std::string text) {
  TevUpperCase(text);
  return text;
}

}  // namespace

CTevDefineAxisDialog::CTevDefineAxisDialog(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDialog(parent, TEV_DLG_DEFINE_AXIS), graph_(window) {}

void CTevDefineAxisDialog::OnInitDialog(TevDialogWindow& window) {
  // Cell moves made while the row is filled must not reach OnTableNotify, which could send the
  // focus to OK before anything was typed.
  ready_ = false;
  CTevDialog::OnInitDialog(window);
  table_.Attach(window, *this, TEV_IDC_DEFINE_AXIS_TABLE);
  table_.notifyCellMoves = true;
  window.FocusItem(TEV_IDC_DEFINE_AXIS_TABLE);
  if (table_.RowCount() == 0) table_.AppendRow();
  table_.SetCellText(0, TEV_DEFAXIS_OFFSET_FROM, graph_.LastAxisName());
  const GeoSegment2& last = graph_.Aids().lastAxisLine;
  table_.SetCellInt(0, TEV_DEFAXIS_TYPE, DefAxisTypeOfAngle(TevLineAngle(last.p1.x, last.p1.y, last.p2.x, last.p2.y)));
  table_.SetCellText(0, TEV_DEFAXIS_NAME, DefAxisNextName(graph_.Aids()));
  table_.SetCurrentCell(0, TEV_DEFAXIS_DELTA);
  ready_ = true;
}

void CTevDefineAxisDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_DEFINE_AXIS_TABLE && notification == TEV_TABLE_CELL_MOVED) {
    if (ready_) OnTableNotify(window);
    // The table's notification ends here even while ready_ is false, so the base class does not
    // see it.
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}

void CTevDefineAxisDialog::OnTableNotify(TevDialogWindow& window) {
  const int c = table_.LeftColumn();
  const int type = table_.GetCellInt(0, TEV_DEFAXIS_TYPE);
  const bool offset = !table_.GetCellText(0, TEV_DEFAXIS_OFFSET_FROM).empty();
  // An offset needs no more than DELTA, type 1 ends with Y1 and type 2 with X1, while types 3 and
  // 4 run on to Y2. Leaving X1 with type 1 therefore does nothing yet.
  if ((offset && c == TEV_DEFAXIS_DELTA) || (type == 1 && c == TEV_DEFAXIS_Y1) || (type == 2 && c == TEV_DEFAXIS_X1) ||
      c == TEV_DEFAXIS_Y2)
    window.FocusItem(TEV_IDOK);
}

void CTevDefineAxisDialog::OnOK(TevDialogWindow& window) {
  // Moving off the row takes a cell still being edited.
  ready_ = false;
  table_.SetCurrentCell(0, 0);
  table_.SetCurrentCell(1, 0);
  ready_ = true;
  if (CreateAxis()) {
    window.EndDialog(TEV_IDOK);
    // Reached only after an axis was made, so a refused entry does not use up an automatic name.
    TevNextAutoNumber(graph_.Aids());
    return;
  }
  window.EnableWindow(false);
  TevMessageBoxId(TEV_STR_BAD_ENTRY, TEV_MB_OK | TEV_MB_ICONINFORMATION);
  window.EnableWindow(true);
  window.FocusWindow();
}

bool CTevDefineAxisDialog::CreateAxis() {
  // Both names are compared in upper case. A name that matches no axis is not refused but falls
  // through to the typed points; a match with an unusable DELTA is refused without trying them.
  const std::string from = DefAxisUpper(table_.GetCellText(0, TEV_DEFAXIS_OFFSET_FROM));
  GeoPoint2 p0, p1;
  if (!from.empty()) {
    for (TEV_AXIS_ENTITY* axis : TevEntitiesOf<TEV_AXIS_ENTITY>(graph_.Drawing().Entities()))
      if (DefAxisUpper(axis->entityId.str()) == from) return OffsetPoints(*axis, &p0, &p1) && MakeAxis(p0, p1);
  }
  return TypedPoints(&p0, &p1) && MakeAxis(p0, p1);
}

bool CTevDefineAxisDialog::OffsetPoints(const TEV_AXIS_ENTITY& reference, GeoPoint2* p0, GeoPoint2* p1) const {
  double d = table_.GetCellDouble(0, TEV_DEFAXIS_DELTA);
  // A zero distance would put the new axis on top of its reference.
  if (std::fabs(d) <= 1e-7) return false;
  double a = TevLineAngle(reference.X[0], reference.Y[0], reference.X[1], reference.Y[1]);
  // Measured from the reference as if it ran left to right, or upwards.
  if (a > 90.0000091 && a <= 270.0000271) a = std::fmod(a + 180, 360);
  // The normal of a vertical reference points left, so the sign is turned to make a positive
  // distance go right. With the reference at x = 5 and d = 3, the normal is 180 degrees and the
  // shift is -3 * cos(180) = 3, giving x = 8.
  if (std::fabs(a - 90) <= 9.1e-6) d = -d;
  const double normal = (a + 90) * kDefAxisPi / 180;
  const GeoPoint2 shift{d * std::cos(normal), d * std::sin(normal)};
  *p0 = {reference.X[0] + shift.x, reference.Y[0] + shift.y};
  *p1 = {reference.X[1] + shift.x, reference.Y[1] + shift.y};
  return true;
}

bool CTevDefineAxisDialog::TypedPoints(GeoPoint2* p0, GeoPoint2* p1) const {
  const double x1 = table_.GetCellDouble(0, TEV_DEFAXIS_X1), y1 = table_.GetCellDouble(0, TEV_DEFAXIS_Y1);
  switch (table_.GetCellInt(0, TEV_DEFAXIS_TYPE)) {
    // One coordinate fixes these two types, and the span of 10 only gives the line its direction:
    // Y1 = 4 runs from (0, 4) to (10, 4).
    case 1: *p0 = {0, y1}, *p1 = {10, y1}; break;
    case 2: *p0 = {x1, 0}, *p1 = {x1, 10}; break;
    case 3:
    case 4:
      *p0 = {x1, y1};
      *p1 = {table_.GetCellDouble(0, TEV_DEFAXIS_X2), table_.GetCellDouble(0, TEV_DEFAXIS_Y2)};
      break;
    default: return false;
  }
  // Points are refused only when both coordinates agree within the tolerance; a difference in one
  // is enough for a line.
  return !(GeoTolEqual(p0->x, p1->x) && GeoTolEqual(p0->y, p1->y));
}

bool CTevDefineAxisDialog::MakeAxis(const GeoPoint2& p0, const GeoPoint2& p1) {
  TevDrawing& drawing = graph_.Drawing();
  auto axis = std::make_unique<TEV_AXIS_ENTITY>(&drawing);
  axis->SetPointXY(0, p0.x, p0.y);
  axis->SetPointXY(1, p1.x, p1.y);
  axis->SetEntityId(table_.GetCellText(0, TEV_DEFAXIS_NAME));
  // The check comes before the window's last axis or the drawing is touched. On a refusal the
  // unique_ptr frees the axis.
  if (TevFindDuplicateEntity(*axis, drawing)) return false;
  axis->AssignHandle();
  graph_.SetLastAxisName(axis->entityId.str());
  graph_.Aids().lastAxisLine = {p0, p1};
  TevEditTransaction edit(drawing, TEV_STR_UNDO_CREATE);
  // Every axis's crossing nodes change with the relink.
  std::vector<TEV_ENTITY*> axes;
  for (TEV_AXIS_ENTITY* other : TevEntitiesOf<TEV_AXIS_ENTITY>(drawing.Entities())) axes.push_back(other);
  // The existing axes are recorded before TevRelinkAxes alters them, so that undo can bring their
  // old state back. The new axis is not among them; it enters through Add, which must also precede
  // the relink.
  edit.Change(axes);
  edit.Add(axis.release());
  TevRelinkAxes(drawing);
  edit.Commit();
  graph_.Document().Regenerate(drawing);
  return true;
}

void TevDefineAxisByTable(CTevGraphWindow& window) {
  CTevDefineAxisDialog dialog(TevUI().MainWindow(), window);
  dialog.RunModal();
}
