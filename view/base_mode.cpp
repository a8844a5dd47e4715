/*
 * Turns a window's clicks, moves and keys into the steps of a mode. A left click goes to
 * FirstPoint while pointCount is 0 and to Track and NextPoint after that; a right click drops a
 * pending point or reaches RightButton. While selecting is set, clicks and moves serve the
 * selection box instead. Feedback is drawn inverted, so drawing the same shape again removes it,
 * and feedbackHidden, pointCount and boxState tell whether there is something to remove. Code that
 * changes these must erase first.
 */
#include "view/base_mode.h"

#include <cctype>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_kind_group.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/canvas.h"
#include "view/graph_window.h"

namespace {

constexpr size_t kNameChars = 31;

}  // namespace

void TevStorePrintWindow(const GeoPoint2& a, const GeoPoint2& b) {
  auto ordered = [](double first, double current, double* lo, double* hi) {
    // A first value within the tolerance of the second counts as the higher one. Picking 10 and
    // then 4 gives lo 4 and hi 10.
    bool firstHigher = first >= current - GeoTol(first);
    *lo = firstHigher ? current : first;
    *hi = firstHigher ? first : current;
  };
  double x1, x2, y1, y2;
  ordered(a.x, b.x, &x1, &x2);
  ordered(a.y, b.y, &y1, &y2);
  TevByteView print = TevGS().Print();
  // The settings hold the four doubles 8 bytes apart, in the order left, bottom, right, top in
  // world coordinates.
  print.SetDouble(TevPrintSettings::PickedWindow, x1);
  print.SetDouble(TevPrintSettings::PickedWindow + 8, y1);
  print.SetDouble(TevPrintSettings::PickedWindow + 16, x2);
  print.SetDouble(TevPrintSettings::PickedWindow + 24, y2);
}

TEV_BASE_MODE::TEV_BASE_MODE(CTevGraphWindow* view, const std::string& keyword)
    : name(keyword.substr(0, kNameChars)), view_(view) {}

TEV_BASE_MODE::~TEV_BASE_MODE() = default;

bool TEV_BASE_MODE::IsDefaultMode() const { return view_ && view_->Modes().Default() == this; }

// -- the operations a mode may give its own

void TEV_BASE_MODE::SetCursor() {
  if (view_) view_->Input().SetCursorResource(cursorId);
}

void TEV_BASE_MODE::NextPoint() {
  // This second drawing erases the feedback, and must come before pointCount is cleared because
  // the condition reads it.
  DrawFeedbackIf(!feedbackHidden && pointCount > 0);
  pointCount = 0;
  if (view_->Modes().PickingPrintWindow()) TevStorePrintWindow(boxFirst, current);
}

void TEV_BASE_MODE::RightButton() {
  if (!IsDefaultMode()) {
    Cancel();
    return;
  }
  // Nothing is repeated when there is no last command, when it is this mode's own, or while a
  // transparent mode runs.
  int last = view_->Modes().LastCommand();
  if (last != 0 && last != commandId && !view_->Modes().Transparent() && view_->Modes().Frame())
    view_->Modes().Frame()->StartCommand(last);
}

void TEV_BASE_MODE::OnChar(int ch) {
  switch (ch) {
    case 3:
      Cancel();
      // The idle mode is cancelled but not finished, as it has to go on hearing the window.
      if (!IsDefaultMode()) finished = true;
      break;
    case 13:
      if (IsDefaultMode()) RightButton();
      break;
    default: OnLetterKey(ch); break;
  }
}

void TEV_BASE_MODE::Cancel() {
  view_->Screen().BeginDraw();
  // Erases what is on the screen while the counters still say that something is there; clearing
  // them first would leave the old lines standing.
  DrawFeedbackIf(!feedbackHidden && (pointCount > 0 || boxState > 0));
  view_->Screen().EndDraw();
  pointCount = 0;
  boxState = 0;
  if (IsDefaultMode() && view_->Modes().PickingPrintWindow()) {
    // The print window's pick is given up: the idle window selects again.
    view_->Modes().SetPickingPrintWindow(false);
    TevShowPromptText("");
  }
}

void TEV_BASE_MODE::Refresh() {
  SetCursor();
  ShowModeToolbar();
}

void TEV_BASE_MODE::DrawFeedback() {
  TevScreenOutput& screen = view_->Screen();
  screen.BeginDraw();
  if (view_->Input().Crossing() && selecting) {
    // A dotted rectangle in pixels: the crossing box.
    double x1, y1, x2, y2;
    screen.WorldToScreen(boxFirst.x, boxFirst.y, &x1, &y1);
    screen.WorldToScreen(boxSecond.x, boxSecond.y, &x2, &y2);
    if (TevCanvas* canvas = screen.Canvas()) {
      int previous = canvas->RasterOp();
      canvas->SetRasterOp(TEV_ROP_INVERT);
      canvas->SetPen({TEV_PEN_DOT, 1, 0});
      canvas->SetBrush({true, 0});
      int l = static_cast<int>(x1), t = static_cast<int>(y1), r = static_cast<int>(x2), b = static_cast<int>(y2);
      // The box may be dragged towards any corner, so the sides are put in order before the
      // rectangle is made.
      canvas->Rectangle({std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)});
      canvas->SetRasterOp(previous);
    }
  } else {
    // The two given corners are opposite ones: from (0,0) to (4,3) the others are b at (4,0) and d
    // at (0,3).
    GeoPoint2 a = boxFirst, c = boxSecond, b{c.x, a.y}, d{a.x, c.y};
    DrawInvertedLine(a, b);
    DrawInvertedLine(b, c);
    DrawInvertedLine(c, d);
    DrawInvertedLine(d, a);
  }
  screen.EndDraw();
}

void TEV_BASE_MODE::EraseFeedback() {
  // Without this test a second call would invert the lines once more and bring them back.
  if (feedbackHidden) return;
  DrawFeedback();
  feedbackHidden = true;
}

void TEV_BASE_MODE::ShowFeedback() {
  if (!feedbackHidden) return;
  DrawFeedback();
  feedbackHidden = false;
}

void TEV_BASE_MODE::DrawInvertedLine(const GeoPoint2& a, const GeoPoint2& b) {
  TevScreenOutput& screen = view_->Screen();
  screen.BeginDraw();
  // The old raster mode is put back afterwards, so that later drawing on the same output is not
  // inverted.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  screen.DrawWorldLine(a.x, a.y, b.x, b.y);
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_BASE_MODE::RedrawFeedback() {
  if (selecting) RedrawSelectionBox();
  else DrawFeedbackIf(!feedbackHidden && pointCount > 0);
}

void TEV_BASE_MODE::ShowModeToolbar() {
  if (view_ && view_->Modes().Frame()) view_->Modes().Frame()->ShowModeButtons(modeButtons);
}

void TEV_BASE_MODE::OnCommand(int command) {
  // Every mode offers the primitive object settings; other commands are
  // the modes' own.
  if (command == TEV_CMD_PRIMITIVE_SETTINGS && view_ && view_->Modes().Frame())
    view_->Modes().Frame()->RunPrimitiveObjectSettings();
}

bool TEV_BASE_MODE::AcceptsEntity(const TEV_ENTITY& entity) const {
  return typeFilter == 0 || TevEntityKind(entity) == typeFilter;
}

TEV_ENTITY* TEV_BASE_MODE::PickEntityUnderCursor() {
  entityUnderCursor = view_->PickEntityAt(current);
  return entityUnderCursor;
}

// -- the protocols

void TEV_BASE_MODE::End() {
  if (hasSettingsBar && view_->Modes().Frame()) view_->Modes().Frame()->HideSettingsBar();
  view_->Screen().BeginDraw();
  // An unfinished mode ends as if the right button had been pressed.
  if (!finished && !selecting) OnRButton();
  view_->Input().ResetInputLocks();
  view_->Drawing().UpdateExtents();
  view_->Input().SetLocalAxisAngle(0);
  view_->Input().SetCursorResource(TEV_MODE_CURSOR);
  view_->Screen().EndDraw();
  selecting = false;
}

// The protocol of a left click. Nothing in it raises pointCount, so a mode that wants Track and
// NextPoint must raise it in its own FirstPoint. A click that serves a selection returns early and
// leaves the caller's point as it was.
void TEV_BASE_MODE::OnLButton(GeoPoint2* point) {
  current = *point;
  if (selecting) {
    WindowSelect();
    return;
  }
  // The entity is picked at the point as clicked, before an object snap can move current.
  PickEntityUnderCursor();
  if (objectSnapsAllowed && !capturedToColumnCorner) ApplyObjectSnap();
  if (pointCount > 0) {
    // Brings the feedback to the snapped point before NextPoint uses or erases it.
    Track();
    NextPoint();
  } else {
    FirstPoint();
  }
  view_->Input().ResetInputLocks();
  *point = current;
}

void TEV_BASE_MODE::OnMouseMove(const GeoPoint2& point) {
  current = point;
  if (selecting) UpdateSelectionBox();
  else if (pointCount > 0) Track();
}

void TEV_BASE_MODE::OnRButton() {
  HideSelectionBox();
  if (selecting && !IsDefaultMode()) {
    EndSelect();
    ClearSelection();
    // The types are kept until ClearSelection has used them, and dropped before OnSelectionDone so
    // that a selection begun there keeps its own.
    acceptedTypes.clear();
    OnSelectionDone();
    return;
  }
  view_->Input().ResetInputLocks();
  // With a point pending the first right click only drops it; the next one reaches RightButton.
  if (pointCount > 0) Cancel();
  else RightButton();
}

void TEV_BASE_MODE::OnLetterKey(int ch) {
  if (ch < 0 || ch > 127) return;
  TevInputLocks& locks = view_->Input().InputLocks();
  TevInputBarLink* bar = view_->Input().InputBar();
  // A box is refused while two others are locked: the point is fixed.
  auto focus = [&](int box, bool blank) {
    // With L and A locked, X and Y are refused, but L and A can still be entered and changed.
    if (locks.LockedCount() >= 2 && !locks.locked[box]) return;
    if (bar) bar->FocusBox(box, blank);
  };
  switch (std::toupper(ch)) {
    case 'X': focus(TEV_INPUT_X, true); break;
    case 'Y': focus(TEV_INPUT_Y, true); break;
    // A locked length or angle keeps its text for editing; an unlocked one starts blank.
    case 'L': focus(TEV_INPUT_L, !locks.locked[TEV_INPUT_L]); break;
    case 'A': focus(TEV_INPUT_A, !locks.locked[TEV_INPUT_A]); break;
    case 'G':
      locks.localX = !locks.localX;
      // Both axes follow the new state of localX, so they agree after G even if they differed
      // before.
      locks.localY = locks.localX;
      break;
    default: break;
  }
}

std::string TevModeWord(int n, const std::string& text) {
  if (n < 0) return {};
  size_t start = 0;
  for (int blanks = 0; blanks < n; ++blanks) {
    size_t blank = text.find(' ', start);
    if (blank == std::string::npos) return {};
    start = blank + 1;
  }
  size_t end = text.find(' ', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
