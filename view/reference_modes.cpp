/*
 * Two input modes that change the window's shared input locks instead of drawing anything lasting.
 * The reference mode takes its angle from a picked entity's segment or, failing that, from two
 * points, and both ways end in ApplyReference. The local origin mode saves the locks and axis
 * angle in Begin, clears them while the point is given, and puts them back in FirstPoint or
 * Cancel. Begin must therefore have run before either of those.
 */
#include "view/reference_modes.h"

#include "core/angles.h"
#include "core/prompt_line.h"
#include "model/entity.h"
#include "view/graph_window.h"
#include "view/zoom_modes.h"

// Reference.

TEV_GET_REFERENCE::TEV_GET_REFERENCE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_SELECT_CURSOR;
  inputConstrained = true;
  nodeCaptureAllowed = false;
}

void TEV_GET_REFERENCE::Begin() {
  // Any word other than PERP means the parallel reference.
  perpendicular = TevModeWord(1, name) == "PERP";
  TevInputLocks& locks = View()->Input().InputLocks();
  // Bound to the two flags so that one piece of code serves both commands. With the parallel
  // reference on, PERP finds it in other, drops it with its locked angle, and goes on to ask for a
  // new pick.
  bool& same = perpendicular ? locks.perpendicularReference : locks.parallelReference;
  bool& other = perpendicular ? locks.parallelReference : locks.perpendicularReference;
  if (same) {
    // Given again, the command switches its reference off.
    same = false;
    locks.locked[TEV_INPUT_A] = false;
    finished = true;
  } else if (other) {
    other = false;
    locks.locked[TEV_INPUT_A] = false;
  }
  TevShowPrompt(TEV_STR_PICK_REFERENCE);
}

void TEV_GET_REFERENCE::FirstPoint() {
  // Started before the entity is looked at, so that if the pick yields no segment this point
  // already stands as the first of two.
  TevRubberBandFirst(*this);
  if (!entityUnderCursor) return;
  GeoSegment2 segment;
  if (!entityUnderCursor->GetSegment(&segment)) {
    TevShowPrompt(TEV_STR_REFERENCE_SECOND);
    return;
  }
  entityUnderCursor->Select();
  ApplyReference(segment);
  finished = true;
}

void TEV_GET_REFERENCE::Track() { TevRubberBandTrack(*this); }

void TEV_GET_REFERENCE::NextPoint() {
  // Two equal points have no direction to take an angle from; the mode stays open for another
  // second point.
  if (TevSamePoint(current, boxFirst, boxFirst)) {
    TevShowPrompt(TEV_STR_SAME_POINTS);
    return;
  }
  // The feedback is an inverted line, so drawing it again takes it off. This must come before
  // boxSecond changes, or a different line would be inverted and the old one left behind.
  DrawFeedbackIf(!feedbackHidden);
  boxSecond = current;
  ApplyReference({boxFirst, boxSecond});
  finished = true;
}

void TEV_GET_REFERENCE::Cancel() {
  TevInputLocks& locks = View()->Input().InputLocks();
  locks.parallelReference = locks.perpendicularReference = false;
  TevRubberBandCancel(*this);
}

void TEV_GET_REFERENCE::DrawFeedback() { DrawInvertedLine(boxFirst, boxSecond); }

void TEV_GET_REFERENCE::ApplyReference(const GeoSegment2& segment) {
  // Not brought back below 360: a perpendicular angle may reach 449.999.
  double angle = TevLineAngle(segment.p1.x, segment.p1.y, segment.p2.x, segment.p2.y);
  // A line at 350 degrees locks 440.
  if (perpendicular) angle += 90;
  TevInputLocks& locks = View()->Input().InputLocks();
  locks.locked[TEV_INPUT_A] = true;
  locks.value[TEV_INPUT_A] = angle;
  // The flags are set here and not in Begin, so Begin's switch-off test sees only a reference that
  // was really applied. Exactly one of the two is on afterwards.
  locks.perpendicularReference = perpendicular;
  locks.parallelReference = !perpendicular;
  if (TevInputBarLink* bar = View()->Input().InputBar()) bar->ShowReadout(TEV_INPUT_A, angle);
}

// Local point.

TEV_DEFINE_LOCAL_PNT::TEV_DEFINE_LOCAL_PNT(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_LOCAL_POINT_CURSOR;
  objectSnapsAllowed = true;
  nodeCaptureAllowed = true;
  familyCommand = TEV_CMD_LOCAL_POINT;
}

void TEV_DEFINE_LOCAL_PNT::Begin() {
  CTevGraphWindow& view = *View();
  // Copied before the locks are cleared below; RestoreInput has no other source for them.
  saved_ = view.Input().InputLocks();
  savedAxisAngle_ = view.Input().LocalAxisAngle();
  // The origin is given free of every lock; the unit stays.
  TevInputLocks cleared;
  cleared.centimetres = saved_.centimetres;
  view.Input().InputLocks() = cleared;
  view.Input().SetLocalAxisAngle(0);
  TevShowPrompt(TEV_STR_LOCAL_ORIGIN);
}

void TEV_DEFINE_LOCAL_PNT::FirstPoint() {
  finished = true;
  CTevGraphWindow& view = *View();
  view.Input().SetReferencePoint(current);
  // A cross of four pixels each way marks the origin.
  double px, py;
  TevScreenOutput& screen = view.Screen();
  screen.WorldToScreen(current.x, current.y, &px, &py);
  int x = static_cast<int>(px), y = static_cast<int>(py);
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting needs no colour of its own; the previous raster mode is put back before the bracket
  // closes.
  screen.SetRasterMode(TEV_ROP_INVERT);
  screen.DrawPixelLine(x - 4, y, x + 4, y);
  screen.DrawPixelLine(x, y - 4, x, y + 4);
  screen.SetRasterMode(previous);
  screen.EndDraw();
  RestoreInput();
  // Must follow RestoreInput, which overwrites the whole lock record and would undo these two
  // flags.
  view.Input().InputLocks().localX = view.Input().InputLocks().localY = true;
  view.Input().SetAwaitingFirstPoint(false);
}

void TEV_DEFINE_LOCAL_PNT::Cancel() {
  RestoreInput();
  // Turned off after the restore, so local coordinates end up off even if they were on when the
  // mode began.
  View()->Input().InputLocks().localX = View()->Input().InputLocks().localY = false;
  finished = true;
}

void TEV_DEFINE_LOCAL_PNT::RestoreInput() {
  TevInputLocks& locks = View()->Input().InputLocks();
  // The unit in force now outlives the restore: if the user switches to centimetres while giving
  // the origin, the command goes on in centimetres although the saved locks say otherwise.
  bool centimetres = locks.centimetres;
  locks = saved_;
  locks.centimetres = centimetres;
  View()->Input().SetLocalAxisAngle(savedAxisAngle_);
}
