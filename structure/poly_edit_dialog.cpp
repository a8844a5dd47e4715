/*
 * Runs a dialog around the drawing area area_, which holds the points, grid, angle and modified
 * flag, while the boxes and the list only feed it. Commands change area_ directly; ReadPolFile and
 * WritePolFile carry a whole definition between it and a file. A change of selection goes through
 * OnSelectionChanged, which offers to save the old definition before loading the next and keeps
 * currentPath_ in step. quiet_ must be set around each change the code itself makes to the boxes
 * or the list, after which the handler is called by hand where one is wanted.
 */
#include "structure/poly_edit_dialog.h"

#include <cmath>
#include <cstdlib>

#include "controls/number_edit.h"
#include "core/file_search.h"
#include "core/geo_tolerance.h"
#include "core/input_dialog.h"
#include "core/messages.h"
#include "core/typed_number.h"
#include "model/general_settings.h"
#include "structure/column_entity.h"
#include "structure/polygon_column_file.h"
#include "view/message_box_policy.h"

namespace {

// The characters the cursor boxes take: the comma is a decimal point too.
constexpr const char* kPolyCursorChars = TEV_CHARS_SIGNED;

// A box read while it is typed into: a text that is no number yet gives
// false, without a word.
bool PolyEditNumber(const std::string& text, double* value) {
  TevTypedNumber typed = TevReadTypedNumber(text);
  // The target is left untouched on failure, so the caller's starting value stands: ReadAngle and
  // ReadGrid start from 0, while OnInitDialog starts from the area's own angle.
  if (!typed.IsNumber()) return false;
  *value = typed.value;
  return true;
}

// A typed definition name stays a bare file name of the KOLON folder: no
// separator, drive, ".." nor control character.
bool PolyEditBareName(const std::string& name) {
  // The character is taken as unsigned so that letters from 0x80 up are not negative, which would
  // put them below 0x20 and refuse them.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return !TevPolygonColumnPath(name).empty();
}

// The comparison is case-sensitive, so OnNew and OnSave upper-case the typed name before they ask
// here.
int PolyEditFindExact(const TevListBox& list, const std::string& name) {
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetText(i) == name) return i;
  return TEV_LB_ERR;
}

// The ring a new definition starts with: 0.8 m a side, centred on the origin, clockwise with y
// upwards, the first corner not repeated at the end.
const std::vector<GeoPoint2> kPolyEditNewSquare = {{-0.4, 0.4}, {0.4, 0.4}, {0.4, -0.4}, {-0.4, -0.4}};

}  // namespace

CTevPolyEditDialog::CTevPolyEditDialog(TevWindowHandle parent, TEV_COLUMN_ENTITY* column)
    : CTevDialog(parent, TEV_DLG_POLY_EDIT), column_(column) {}

TevListBox& CTevPolyEditDialog::List() const { return *Window()->ListBox(TEV_IDC_POLY_LIST); }

std::string CTevPolyEditDialog::SelectedName() const {
  const int selected = List().GetCurSel();
  // An empty string stands for no selection; OnSelectionChanged and OnOK both test for it before
  // they build a path.
  return selected < 0 ? std::string() : List().GetText(selected);
}

void CTevPolyEditDialog::OnInitDialog(TevDialogWindow& window) {
  // Filling the boxes below would otherwise send change notices into ReadAngle and ReadGrid while
  // the area is only half set up.
  quiet_ = true;
  CTevDialog::OnInitDialog(window);
  area_.Attach(window);
  window.SetItemDrawer(TEV_IDC_POLY_AREA, &area_);
  xEdit_.SubclassWithCharSet(window, TEV_IDC_POLY_X, kPolyCursorChars);
  yEdit_.SubclassWithCharSet(window, TEV_IDC_POLY_Y, kPolyCursorChars);
  window.SetItemText(TEV_IDC_POLY_X, "3");
  window.SetItemText(TEV_IDC_POLY_Y, "3");
  window.SetItemText(TEV_IDC_POLY_ANGLE, "45");
  window.SetItemText(TEV_IDC_POLY_GRID_X, "0.2");
  window.SetItemText(TEV_IDC_POLY_GRID_Y, "0.2");
  // One less than the room in the file, which counts the closing NUL: 99 characters for a room of
  // 100.
  window.LimitText(TEV_IDC_POLY_NAME, static_cast<int>(TEV_POLYGON_NAME_ROOM) - 1);
  for (int bar : {TEV_IDC_POLY_VSCROLL, TEV_IDC_POLY_HSCROLL}) {
    // Both bars run from 0 to 100 and start at 50, so the view can be panned equally far either
    // way.
    window.SetScrollRange(bar, 0, 100);
    window.SetScrollPos(bar, 50);
  }
  window.SetCheck(TEV_IDC_POLY_GRID_SHOWN, TEV_BST_CHECKED);
  area_.ResetView();
  double angle = area_.Angle();
  if (PolyEditNumber(window.ItemText(TEV_IDC_POLY_ANGLE), &angle)) area_.SetAngle(angle);
  FillList();
  const std::string wanted = TevColumnSettingsView().Text(TevColumnSettings::PolygonFile, TevColumnSettings::PolygonFileSize);
  List().SetCurSel(List().FindString(-1, wanted));
  quiet_ = false;
  // The selection was made while quiet, so its handler is run by hand. firstOpening_ is still true
  // here, which rules out the question about saving changes.
  OnSelectionChanged();
  firstOpening_ = false;
  OnSelectionChanged();
  quiet_ = true;
  // The box is set while quiet and then read once through ReadAngle, so the area takes the angle a
  // single time, from the same text the user sees.
  window.SetItemText(TEV_IDC_POLY_ANGLE, TevDialogDoubleText(openingAngle_));
  quiet_ = false;
  ReadAngle();
  if (column_) {
    // With a column given, the list and the New button are shut off, since the points on show
    // belong to the column. TakeColumnPoints must follow ReadAngle because it turns the points by
    // the area's current angle.
    window.EnableItem(TEV_IDC_POLY_LIST, false);
    window.EnableItem(TEV_IDC_POLY_NEW, false);
    TakeColumnPoints();
  }
  area_.Redraw();
}

void CTevPolyEditDialog::FillList() {
  TevFillFileList(List(), "\\KOLON\\*.POL", true);
}

void CTevPolyEditDialog::TakeColumnPoints() {
  // Turned back into the stored frame, so OK without an edit gives the
  // column its own points again.
  std::vector<GeoPoint2> points = column_->polygon;
  if (area_.MinorAxis())
    for (GeoPoint2& p : points) p = TevPolyEditTurn(p, -area_.Angle());
  area_.SetPoints(points);
  area_.ResetView();
}

void CTevPolyEditDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  // Only change and selection notices are dropped while quiet; button clicks still get through.
  if (quiet_ && (notification == TEV_EN_CHANGE || notification == TEV_LBN_SELCHANGE)) return;
  switch (id) {
    case TEV_IDC_POLY_ZOOM_IN: area_.ZoomIn(); return;
    case TEV_IDC_POLY_ZOOM_OUT: area_.ZoomOut(); return;
    case TEV_IDC_POLY_FIT: area_.Fit(); return;
    // The state is flipped, not read from the check box, so box and area have to agree beforehand.
    // ReadPolFile sets both for that reason.
    case TEV_IDC_POLY_MINOR_AXIS: area_.ToggleMinorAxis(); return;
    case TEV_IDC_POLY_GRID_LOCK: area_.SetGridLock(window.CheckState(id) == TEV_BST_CHECKED); return;
    case TEV_IDC_POLY_GRID_SHOWN: area_.SetGridShown(window.CheckState(id) == TEV_BST_CHECKED); return;
    case TEV_IDC_POLY_APPLY: {
      double x = 0, y = 0;
      BeginReading();
      // The second box is read only when the first gave a number, and nothing is applied unless
      // both did.
      if (GetItemDouble(TEV_IDC_POLY_X, &x, false) && GetItemDouble(TEV_IDC_POLY_Y, &y, false)) area_.Apply(x, y);
      return;
    }
    case TEV_IDC_POLY_ORIGIN: area_.StartOriginPick(); return;
    case TEV_IDC_POLY_NEW: OnNew(); return;
    case TEV_IDC_POLY_SAVE: OnSave(); return;
    case TEV_IDC_POLY_DELETE: OnDelete(); return;
    case TEV_IDC_POLY_ANGLE:
      if (notification == TEV_EN_CHANGE) ReadAngle();
      return;
    case TEV_IDC_POLY_GRID_X:
    case TEV_IDC_POLY_GRID_Y:
      if (notification == TEV_EN_CHANGE) ReadGrid();
      return;
    case TEV_IDC_POLY_LIST:
      if (notification == TEV_LBN_SELCHANGE) OnSelectionChanged();
      return;
    default: CTevDialog::OnCommand(window, id, notification);
  }
}

void CTevPolyEditDialog::ReadAngle() {
  // Empty or half-typed text counts as 0 degrees, so the drawing follows the box at each
  // keystroke.
  double angle = 0;
  PolyEditNumber(Window()->ItemText(TEV_IDC_POLY_ANGLE), &angle);
  area_.ChangeAngle(angle);
}

void CTevPolyEditDialog::ReadGrid() {
  // A box that holds no number gives a spacing of 0 on its axis; both are passed together even
  // when only one has changed.
  double x = 0, y = 0;
  PolyEditNumber(Window()->ItemText(TEV_IDC_POLY_GRID_X), &x);
  PolyEditNumber(Window()->ItemText(TEV_IDC_POLY_GRID_Y), &y);
  area_.SetGridSpacing(x, y);
}

void CTevPolyEditDialog::OnVScroll(TevDialogWindow& window, int code, int pos, int id) {
  CTevDialog::OnVScroll(window, code, pos, id);
  // The position is read back from the window after the base class has handled the scroll, and pos
  // itself is not used here.
  if (id == TEV_IDC_POLY_VSCROLL) area_.Pan(true, window.ScrollPos(id));
}

void CTevPolyEditDialog::OnHScroll(TevDialogWindow& window, int code, int pos, int id) {
  CTevDialog::OnHScroll(window, code, pos, id);
  if (id == TEV_IDC_POLY_HSCROLL) area_.Pan(false, window.ScrollPos(id));
}

// -- Definitions.

bool CTevPolyEditDialog::ReadPolFile(const std::string& path) {
  // Read into a local definition first, so a failed read leaves the boxes and the area alone. The
  // caller looks after currentPath_ and the modified flag.
  TevPolygonColumnDefinition d;
  if (path.empty() || !TevReadPolygonColumnFile(path, d, &TevMessageBoxes())) return false;
  TevDialogWindow& w = *Window();
  // The two grid boxes are filled one after the other; a notice in between would give the area the
  // new X spacing with the old Y.
  quiet_ = true;
  w.SetItemText(TEV_IDC_POLY_NAME, d.displayName);
  w.SetCheck(TEV_IDC_POLY_MINOR_AXIS, d.minorAxisFrame ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  w.SetCheck(TEV_IDC_POLY_GRID_LOCK, d.gridLock ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  w.SetCheck(TEV_IDC_POLY_GRID_SHOWN, d.gridShown ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  w.SetItemText(TEV_IDC_POLY_GRID_X, TevDialogDoubleText(d.gridX));
  w.SetItemText(TEV_IDC_POLY_GRID_Y, TevDialogDoubleText(d.gridY));
  w.SetItemText(TEV_IDC_POLY_ANGLE, TevDialogDoubleText(d.minorAxisAngle));
  quiet_ = false;
  // The area gets the numbers of the file directly, not by way of the box texts, so formatting
  // them for display costs no precision.
  area_.SetMinorAxis(d.minorAxisFrame);
  area_.SetAngle(d.minorAxisAngle);
  area_.SetGridLock(d.gridLock);
  area_.SetGridShown(d.gridShown);
  area_.SetGridSpacing(d.gridX, d.gridY);
  area_.SetPoints(d.points);
  area_.ResetView();
  area_.Redraw();
  return true;
}

bool CTevPolyEditDialog::WritePolFile(const std::string& path) {
  if (path.empty()) return false;
  TevPolygonColumnDefinition d;
  // Only the name comes from a box. The rest is taken from the area, so half-typed text in a grid
  // or angle box is not read again here.
  d.displayName = Window()->ItemText(TEV_IDC_POLY_NAME);
  // Cut to 99 bytes so that the name and its NUL fit the room the reader allows.
  if (d.displayName.size() >= TEV_POLYGON_NAME_ROOM) d.displayName.resize(TEV_POLYGON_NAME_ROOM - 1);
  d.minorAxisFrame = area_.MinorAxis();
  d.gridLock = area_.GridLock();
  d.gridShown = area_.GridShown();
  d.gridX = area_.GridX();
  d.gridY = area_.GridY();
  d.minorAxisAngle = area_.Angle();
  d.points = area_.Points();
  return TevWritePolygonColumnFile(path, d);
}

void CTevPolyEditDialog::OnSelectionChanged() {
  const std::string name = SelectedName();
  if (name.empty()) return;
  const std::string path = TevPolygonColumnPath(name);
  if (path.empty()) return;
  // The question has to come before ReadPolFile, while the area and the name box still hold the
  // old definition, and the answer Yes writes to the old path.
  if (!firstOpening_ && area_.Modified() && path != currentPath_ && !currentPath_.empty() &&
      TevMessageBoxIdEx(Window()->Handle(), TEV_STR_POLY_SAVE_CHANGED, TEV_MB_YESNO | TEV_MB_ICONQUESTION) ==
          TEV_IDYES)
    WritePolFile(currentPath_);
  // Selecting the current definition again does not reload it, so edits in progress are kept.
  if (path == currentPath_) return;
  ReadPolFile(path);
  area_.SetModified(false);
  // The path moves on even when the read fails. OnNew depends on this: its file does not exist
  // yet, and it writes to currentPath_ right afterwards.
  currentPath_ = path;
}

bool CTevPolyEditDialog::AskName(std::string& name) {
  name.clear();
  CInputDialog input(TEV_STR_POLY_FILE_NAME, name, TEV_POLY_NAME_CHARS + 1, Window()->Handle());
  return input.RunModal() == TEV_IDOK;
}

void CTevPolyEditDialog::OnNew() {
  std::string name;
  if (!AskName(name)) return;
  // Anything from the first dot on is dropped, so "A1.POL" becomes "A1"; without a dot, find gives
  // npos and the whole name stays.
  name = name.substr(0, name.find('.'));
  TevUpperCase(name);
  if (!PolyEditBareName(name)) {
    TevUI().Beep(TEV_MB_ICONERROR);
    return;
  }
  if (PolyEditFindExact(List(), name) != TEV_LB_ERR) {
    TevMessageBoxIdEx(Window()->Handle(), TEV_STR_POLY_NAME_TAKEN, TEV_MB_OK | TEV_MB_ICONERROR);
    return;
  }
  quiet_ = true;
  List().SetCurSel(List().AddString(name));
  quiet_ = false;
  // Called before the square is put in, so that unsaved changes to the previous shape can still be
  // written to their own file. Grid and angle carry over from what was shown before.
  OnSelectionChanged();
  area_.SetPoints(kPolyEditNewSquare);
  WritePolFile(currentPath_);
  area_.Redraw();
}

void CTevPolyEditDialog::OnSave() {
  std::string name;
  if (!AskName(name)) return;
  TevUpperCase(name);
  if (!PolyEditBareName(name)) {
    TevUI().Beep(TEV_MB_ICONERROR);
  } else if (PolyEditFindExact(List(), name) == TEV_LB_ERR) {
    // The name enters the list only once its file has been written.
    if (WritePolFile(TevPolygonColumnPath(name))) {
      quiet_ = true;
      List().AddString(name);
      quiet_ = false;
    }
  } else if (TevMessageBoxIdEx(Window()->Handle(), TEV_STR_POLY_OVERWRITE, TEV_MB_YESNO | TEV_MB_ICONQUESTION) ==
             TEV_IDYES) {
    WritePolFile(TevPolygonColumnPath(name));
  }
  area_.SetModified(false);
  Window()->FocusWindow();
}

void CTevPolyEditDialog::OnDelete() {
  const int selected = List().GetCurSel();
  if (selected < 0) return;
  if (TevMessageBoxIdEx(Window()->Handle(), TEV_STR_POLY_DELETE, TEV_MB_YESNO | TEV_MB_ICONQUESTION) == TEV_IDYES) {
    TevDeletePolygonColumnFile(TevPolygonColumnPath(List().GetText(selected)));
    quiet_ = true;
    List().DeleteString(selected);
    // The first remaining entry is selected, or none when the list is now empty.
    List().SetCurSel(List().GetCount() > 0 ? 0 : -1);
    quiet_ = false;
    // Cleared before the selection handler runs; otherwise it could offer to save the edits and
    // write the deleted file anew.
    area_.SetModified(false);
    OnSelectionChanged();
  }
  Window()->FocusWindow();
}

void CTevPolyEditDialog::OnOK(TevDialogWindow& window) {
  if (column_) {
    std::vector<GeoPoint2> points = area_.Points();
    // The reverse of the turn in TakeColumnPoints: the column stores its points in the plan frame,
    // whatever frame they were edited in.
    if (area_.MinorAxis())
      for (GeoPoint2& p : points) p = TevPolyEditTurn(p, area_.Angle());
    column_->polygon = std::move(points);
    column_->BuildOutline();
  } else {
    const std::string name = SelectedName();
    if (!name.empty()) {
      // The choice is stored even when the user declines to save the changes; that answer affects
      // the file alone.
      TevColumnSettingsView().SetText(TevColumnSettings::PolygonFile, TevColumnSettings::PolygonFileSize, name);
      if (area_.Modified() &&
          TevMessageBoxIdEx(window.Handle(), TEV_STR_POLY_SAVE_CHANGED, TEV_MB_YESNO | TEV_MB_ICONQUESTION) ==
              TEV_IDYES)
        WritePolFile(TevPolygonColumnPath(name));
    }
  }
  window.EndDialog(TEV_IDOK);
}

int TevRunPolyEditDialog(TevWindowHandle parent, TEV_COLUMN_ENTITY* column) {
  CTevPolyEditDialog dialog(parent, column);
  // Any result other than OK is reported as Cancel, so callers have two values to handle.
  return dialog.RunModal() == TEV_IDOK ? TEV_IDOK : TEV_IDCANCEL;
}
