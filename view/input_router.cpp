#include "view/input_router.h"

#include <cmath>
#include <numbers>

#include "core/angles.h"
#include "core/dxf_document.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "platform/key_state.h"
#include "view/base_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/mode_stack.h"

namespace {

constexpr int TEV_STR_ENTITY_NAMES = 10000;  // "BOŞ", then the kinds' names by type code
constexpr int kMovesBeforeForget = 10;

// An infinite line through a point along a direction.
struct Line {
  GeoPoint2 at, along;
};

bool Intersect(const Line& a, const Line& b, GeoPoint2* out) {
  double det = a.along.x * b.along.y - a.along.y * b.along.x;
  double scale = std::hypot(a.along.x, a.along.y) * std::hypot(b.along.x, b.along.y);
  if (std::fabs(det) <= 1e-12 * scale || scale == 0) return false;  // parallel
  double t = ((b.at.x - a.at.x) * b.along.y - (b.at.y - a.at.y) * b.along.x) / det;
  *out = {a.at.x + t * a.along.x, a.at.y + t * a.along.y};
  return true;
}

// The point where the line meets the circle nearer to near; false when it
// does not meet it. A negative radius, a length typed with a minus, takes
// the other point: the opposite way from the one a positive length goes.
bool MeetCircle(const Line& line, const GeoPoint2& centre, double radius, const GeoPoint2& near,
                GeoPoint2* out) {
  double dx = line.along.x, dy = line.along.y;
  double a = dx * dx + dy * dy;
  if (a == 0) return false;
  double fx = line.at.x - centre.x, fy = line.at.y - centre.y;
  double b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - radius * radius;
  double disc = b * b - 4 * a * c;
  if (disc < 0) return false;
  double root = std::sqrt(disc);
  GeoPoint2 p1{line.at.x + (-b - root) / (2 * a) * dx, line.at.y + (-b - root) / (2 * a) * dy};
  GeoPoint2 p2{line.at.x + (-b + root) / (2 * a) * dx, line.at.y + (-b + root) / (2 * a) * dy};
  // The nearer point is the one on near's side of the chord's middle: a
  // comparison of the two distances, tolerant in proportion to them, would
  // take the far point for a long length and draw it backwards.
  double along = (near.x - line.at.x) * dx + (near.y - line.at.y) * dy;
  bool second = along > -b / 2;
  *out = second == (radius >= 0) ? p2 : p1;
  return true;
}

std::string EntityInfoText(const TEV_ENTITY* entity) {
  if (entity && !entity->entityId.empty()) return entity->entityId;
  std::string text;
  TevLoadStringId(text, TEV_STR_ENTITY_NAMES + (entity ? entity->typeCode : 0));
  return text;
}

}  // namespace

TevInputRouter::TevInputRouter(CTevGraphWindow& window) : window_(window) {}

void TevInputRouter::SetHost(TevWindowHost* host) {
  host_ = host;
  if (!host_) return;
  host_->SetCursorShape(TEV_GRAPH_CURSOR);
  host_->StartTimer(TEV_GRAPH_TIMER_ID, TEV_GRAPH_TIMER_PERIOD);
}

void TevInputRouter::OnPaint(TevCanvas& canvas) { window_.Paint(canvas); }

void TevInputRouter::OnEraseBackground(TevCanvas& canvas) { window_.EraseBackground(canvas); }

void TevInputRouter::OnSize(int width, int height) { window_.Viewport().Resize(width, height); }

void TevInputRouter::OnHScroll(int code, int position) { window_.Viewport().Scroll(true, code, position); }

void TevInputRouter::OnVScroll(int code, int position) { window_.Viewport().Scroll(false, code, position); }

GeoPoint2 TevInputRouter::WorldPoint(int x, int y) const {
  GeoPoint2 p;
  window_.Viewport().Transform().ScreenToWorld(x, y, &p.x, &p.y);
  return p;
}

void TevInputRouter::OnMouseMove(int, int x, int y) {
  if (!window_.Painted()) return;
  TevModeStack::HandlerScope scope(window_.Modes());
  FollowModifierKeys();
  window_.Screen().BeginDraw();
  if (!locks_.locked[TEV_INPUT_A]) locks_.parallelReference = locks_.perpendicularReference = false;
  // A letter key sent the keyboard to a box of the bar; the user took up
  // the mouse instead. A move to the same pixel is none of the user's.
  bool moved = x != mousePixel_.x || y != mousePixel_.y;
  if (moved && inputBar_ && inputBar_->HasFocus()) inputBar_->ReturnKeyboard();
  mousePixel_ = {x, y};
  cursor_ = WorldPoint(x, y);
  TEV_BASE_MODE* mode = window_.Modes().Current();
  mode->current = cursor_;
  mode->SnapPoint(true);
  cursor_ = mode->current;
  TrackCursor(&cursor_);
  lastMoveTick_ = ticks_;
  if (++moves_ > kMovesBeforeForget) {
    mode->entityUnderCursor = nullptr;
    TevShowEntityInfo(EntityInfoText(nullptr));
  }
  window_.Screen().EndDraw();
}

void TevInputRouter::OnLButtonDown(int, int x, int y) {
  if (!window_.Painted()) return;
  TevModeStack::HandlerScope scope(window_.Modes());
  FollowModifierKeys();
  if (host_) host_->SetFocus();
  window_.Screen().BeginDraw();
  TEV_BASE_MODE* mode = window_.Modes().Current();
  bool mainMode = !window_.Modes().Transparent();
  mousePixel_ = {x, y};
  GeoPoint2 p = WorldPoint(x, y);
  mode->current = p;
  // The pointer follows the point where something may have moved it.
  bool jump = (window_.Snapper().AnyOn() || window_.Drawing().Document()->header->snapMode ||
               locks_.LockedCount() > 0) &&
              !mode->selecting && mode->objectSnapsAllowed;
  // One capture per click, of the point the grid, the locks and ortho
  // left: a node beside the grid line or the axis still takes the click.
  TrackCursor(&p);
  mode->current = p;
  mode->SnapPoint(true);
  p = mode->current;
  mode->OnLButton(&p);
  if (jump) window_.Screen().MoveCursorTo(p);
  cursor_ = p;
  if (mainMode) {
    reference_ = p;
    awaitingFirstPoint_ = false;
  }
  window_.Screen().EndDraw();
  window_.Modes().EndFinishedAfter(*mode);
}

void TevInputRouter::OnRButtonDown(int, int x, int y) {
  if (!window_.Painted()) return;
  TevModeStack::HandlerScope scope(window_.Modes());
  FollowModifierKeys();
  window_.Screen().BeginDraw();
  mousePixel_ = {x, y};
  GeoPoint2 p = WorldPoint(x, y);
  TrackCursor(&p);
  TEV_BASE_MODE* mode = window_.Modes().Current();
  mode->current = p;
  mode->SnapPoint(true);
  mode->OnRButton();
  window_.Screen().EndDraw();
  window_.Modes().EndFinishedAfter(*mode);
}

void TevInputRouter::OnChar(int ch) {
  TevModeStack::HandlerScope scope(window_.Modes());
  window_.Screen().BeginDraw();
  TEV_BASE_MODE* mode = window_.Modes().Current();
  mode->OnChar(ch);
  window_.Screen().EndDraw();
  window_.Modes().EndFinishedAfter(*mode);
}

void TevInputRouter::OnKeyDown(int virtualKey) {
  TevModeStack::HandlerScope scope(window_.Modes());
  window_.Screen().BeginDraw();
  TEV_BASE_MODE* mode = window_.Modes().Current();
  // A held key repeats its down without an up between.
  heldRepeats_ = virtualKey == heldKey_ ? heldRepeats_ + 1 : 1;
  heldKey_ = virtualKey;
  mode->keyRepeat = heldRepeats_;
  mode->OnKeyDown(virtualKey);
  if (virtualKey == TEV_VK_SHIFT) {
    window_.Drawing().Document()->header->orthoMode = 1;
    shiftHeld_ = true;
    // The box is inverted: drawn again it goes, drawn after the switch it
    // comes back in the crossing style. A held key repeats: once only.
    if (!crossing_) {
      mode->RedrawSelectionBox();
      crossing_ = true;
      mode->RedrawSelectionBox();
    }
  } else if (virtualKey == TEV_VK_CONTROL) {
    ctrlHeld_ = true;
    advancedCapture_ = true;
  }
  window_.Screen().EndDraw();
}

void TevInputRouter::OnKeyUp(int virtualKey) {
  if (virtualKey == heldKey_) heldKey_ = 0;
  TevModeStack::HandlerScope scope(window_.Modes());
  window_.Screen().BeginDraw();
  TEV_BASE_MODE* mode = window_.Modes().Current();
  if (virtualKey == TEV_VK_SHIFT) {
    // Ortho goes with the key, even when the drawing aids had it on.
    window_.Drawing().Document()->header->orthoMode = 0;
    shiftHeld_ = false;
    mode->horizontalLock = mode->verticalLock = true;
    if (crossing_) {
      mode->RedrawSelectionBox();
      crossing_ = false;
      mode->RedrawSelectionBox();
    }
  } else if (virtualKey == TEV_VK_CONTROL) {
    ctrlHeld_ = false;
    advancedCapture_ = false;
  }
  window_.Screen().EndDraw();
}

void TevInputRouter::FollowModifierKeys() {
  bool shift = TevKeyDown(TEV_VK_SHIFT), ctrl = TevKeyDown(TEV_VK_CONTROL);
  if (shift != shiftHeld_) shift ? OnKeyDown(TEV_VK_SHIFT) : OnKeyUp(TEV_VK_SHIFT);
  if (ctrl != ctrlHeld_) ctrl ? OnKeyDown(TEV_VK_CONTROL) : OnKeyUp(TEV_VK_CONTROL);
}

void TevInputRouter::OnTimer(int id) {
  if (id != TEV_GRAPH_TIMER_ID) return;
  ++ticks_;
  if (TevActiveGraphWindow() != &window_ || !window_.Modes().Current()) return;
  TevModeStack::HandlerScope scope(window_.Modes());
  FollowModifierKeys();
  window_.Modes().Current()->OnTimer();
  HoverPick();
}

void TevInputRouter::HoverPick() {
  if (ticks_ <= lastMoveTick_ + 1 || moves_ == 0) return;
  // No tick that arrives while the pick runs starts another.
  lastMoveTick_ = ticks_ + 10000;
  TEV_BASE_MODE* mode = window_.Modes().Current();
  mode->current = cursor_;
  TevShowEntityInfo(EntityInfoText(mode->PickEntityUnderCursor()));
  moves_ = 0;
  lastMoveTick_ = ticks_;
}

bool TevInputRouter::LockToNodes() const { return window_.Aids().lockToNodes != 0; }

bool TevInputRouter::OnCaptureCommand(int command) {
  // Each switch shows its new state: the first text on, the second off.
  auto flip = [](auto& on, int onText) {
    on = on ? 0 : 1;
    TevShowPrompt(on ? onText : onText + 10);
  };
  switch (command) {
    case TEV_CMD_LOCK_TO_NODES: flip(window_.Aids().lockToNodes, 24820); return true;
    case TEV_CMD_ORTHO: flip(window_.Drawing().Document()->header->orthoMode, 24780); return true;
    case TEV_CMD_ADVANCED_CAPTURE: {
      uint8_t on = advancedCapture_;
      flip(on, 24840);
      advancedCapture_ = on;
      return true;
    }
    case TEV_CMD_LOCAL_UNDO: {
      TEV_BASE_MODE* mode = window_.Modes().Current();
      if (mode->localUndoAvailable) {
        window_.Screen().BeginDraw();
        mode->LocalUndo();
        window_.Screen().EndDraw();
      }
      return true;
    }
    default: return false;
  }
}

bool TevInputRouter::CaptureCommandState(int command, bool* checked) const {
  switch (command) {
    case TEV_CMD_LOCK_TO_NODES: *checked = LockToNodes(); return true;
    case TEV_CMD_ADVANCED_CAPTURE: *checked = advancedCapture_; return true;
    case TEV_CMD_ORTHO: *checked = window_.Drawing().Document()->header->orthoMode != 0; return true;
    case TEV_CMD_LOCAL_UNDO: *checked = false; return true;
    default: return false;
  }
}

void TevInputRouter::SetCursorResource(int resource) {
  if (resource == cursorResource_) return;
  cursorResource_ = resource;
  if (host_) host_->SetCursorShape(resource);
}

void TevInputRouter::ResetInputLocks() {
  TevResetInputLocks(locks_, locks_.parallelReference || locks_.perpendicularReference);
  if (inputBar_) inputBar_->LocksReset();
}

void TevInputRouter::ApplyInputLocks() {
  if (window_.Painted()) {
    OnMouseMove(0, mousePixel_.x, mousePixel_.y);
  } else if (window_.Modes().Current()) {
    // Nothing shown yet: no mouse to follow, the point alone is bound.
    TevModeStack::HandlerScope scope(window_.Modes());
    window_.Screen().BeginDraw();
    GeoPoint2 p = cursor_;
    TrackCursor(&p);
    cursor_ = p;
    window_.Screen().EndDraw();
  }
  window_.Screen().MoveCursorTo(cursor_);
}

// -- cursor tracking

void TevInputRouter::TrackCursor(GeoPoint2* point) {
  TEV_BASE_MODE* mode = window_.Modes().Current();
  GeoPoint2 p = *point;
  if (!mode->selecting && mode->gridSnapApplies) window_.SnapToGrid(&p);
  if (locks_.locked[TEV_INPUT_X]) p.x = locks_.Metres(TEV_INPUT_X);
  if (locks_.locked[TEV_INPUT_Y]) p.y = locks_.Metres(TEV_INPUT_Y);
  const GeoPoint2& r = reference_;
  GeoPoint2 q = p;
  if (locks_.localX && locks_.locked[TEV_INPUT_X]) q.x = p.x + r.x;
  if (locks_.localY && locks_.locked[TEV_INPUT_Y]) q.y = p.y + r.y;

  // Which axis the point keeps to: the larger movement from the reference.
  double dx = std::fabs(q.x - r.x), dy = std::fabs(q.y - r.y);
  bool horizontal = dx > dy + GeoTol(dy);
  bool mayOrtho = mode->pointCount > 0 && mode->orthogonalAllowed;
  if (shiftHeld_ && mode->horizontalLock && mode->verticalLock && mayOrtho) {
    // Chosen once, by the first move, until Shift goes up.
    if (horizontal) mode->verticalLock = false;
    else mode->horizontalLock = false;
  }
  if (window_.Drawing().Document()->header->orthoMode) {
    if (mode->horizontalLock && !mode->verticalLock) q.y = r.y;
    else if (!mode->horizontalLock && mode->verticalLock) q.x = r.x;
    else if (mayOrtho && horizontal) q.y = r.y;
    else if (mayOrtho) q.x = r.x;
  }
  if (mode->inputConstrained && !awaitingFirstPoint_) ConstrainToInput(&q);

  *point = q;
  mode->OnMouseMove(q);
  ShowReadouts(p, q);
}

void TevInputRouter::ConstrainToInput(GeoPoint2* q) {
  const GeoPoint2& r = reference_;
  const bool* locked = locks_.locked;
  Line vertical{*q, {0, 1}}, horizontal{*q, {1, 0}};
  Line line1 = vertical, line2 = horizontal;
  if (locked[TEV_INPUT_A]) {
    double a = (locks_.value[TEV_INPUT_A] + localAngle_) * std::numbers::pi / 180;
    line1 = {r, {100 * std::cos(a), 100 * std::sin(a)}};
    if (locked[TEV_INPUT_X]) line2 = vertical;
    else if (locked[TEV_INPUT_Y]) line2 = horizontal;
    else line2 = {*q, {-line1.along.y, line1.along.x}};
  }
  if (locked[TEV_INPUT_L]) {
    Line line{r, {q->x - r.x, q->y - r.y}};
    if (locked[TEV_INPUT_Y]) line = line2;
    else if (locked[TEV_INPUT_X] || locked[TEV_INPUT_A]) line = line1;
    GeoPoint2 met;
    if (MeetCircle(line, r, locks_.Metres(TEV_INPUT_L), *q, &met)) *q = met;
    return;
  }
  GeoPoint2 crossing;
  if (Intersect(line1, line2, &crossing)) *q = crossing;
}

void TevInputRouter::ShowReadouts(const GeoPoint2& p, const GeoPoint2& q) {
  if (!inputBar_ || inputBar_->HasFocus()) return;
  const GeoPoint2& r = reference_;
  double k = locks_.centimetres ? 100 : 1;
  if (!locks_.locked[TEV_INPUT_X]) inputBar_->ShowReadout(TEV_INPUT_X, (locks_.localX ? q.x - r.x : q.x) * k);
  if (!locks_.locked[TEV_INPUT_Y]) inputBar_->ShowReadout(TEV_INPUT_Y, (locks_.localY ? q.y - r.y : q.y) * k);
  if (!locks_.locked[TEV_INPUT_L]) inputBar_->ShowReadout(TEV_INPUT_L, GeoDistance2(q, r) * k);
  if (!locks_.locked[TEV_INPUT_A])
    inputBar_->ShowReadout(TEV_INPUT_A, TevLineAngle(r.x, r.y, p.x, p.y));
}
