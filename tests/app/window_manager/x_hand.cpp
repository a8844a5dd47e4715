/*
 * Feeds pointer and key events to the X server over a connection of its own, apart from Qt's, so
 * they reach the program as input from outside. Actions end in XSync: the server has taken the
 * events by then, but the program handles them only once its event loop runs, as in TevSettle.
 * Ready must hold before the other calls, which use display_ unchecked.
 */
#include "tests/app/window_manager/x_hand.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "tests/app/window_manager/window_manager.h"

// After every other header: Xlib's macros (None, Success, ...) would clash
// with the names of ours.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

TevXHand::TevXHand() : display_(XOpenDisplay(nullptr)) {}

TevXHand::~TevXHand() {
  if (pressed_) Release();
  if (display_) XCloseDisplay(display_);
}

bool TevXHand::Ready() const {
  int event, error, major, minor;
  return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
}

void TevXHand::MoveTo(const QPoint& at) {
  XTestFakeMotionEvent(display_, -1, at.x(), at.y(), CurrentTime);
  XSync(display_, False);
}

void TevXHand::GlideTo(const QPoint& at) {
  Window root, child;
  int x = 0, y = 0, childX, childY;
  unsigned mask;
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &childX, &childY, &mask);
  const QPoint from(x, y);
  // About one step per 8 pixels, and at least one: 80 right and 40 down give 120 / 8 = 15 steps.
  // Each point is reckoned from the start, so rounding does not add up and the last step lands on
  // the target.
  const int steps = std::max(1, (at - from).manhattanLength() / 8);
  for (int i = 1; i <= steps; ++i) {
    MoveTo(from + (at - from) * i / steps);
    TevSettle(4);
  }
}

void TevXHand::Click(int holdMilliseconds) {
  if (pressed_) Release();
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XSync(display_, False);
  // Lets the destructor or another Click end a hold whose timer has not fired yet.
  pressed_ = true;
  // Let go from whichever event loop runs by then: the press may have
  // started one of its own (a modal window) that a wait here would sit under.
  if (holdMilliseconds > 0) QTimer::singleShot(holdMilliseconds, &holding_, [this] { if (pressed_) Release(); });
  else Release();
}

void TevXHand::Release() {
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
  pressed_ = false;
}

// Only the second press is held; the first is let go at once.
void TevXHand::DoubleClick(int holdMilliseconds) {
  Click();
  TevSettle(60);
  Click(holdMilliseconds);
}

// For "Alt_L", "F4": Alt down, F4 down, F4 up, Alt up, so the modifier is held around the key.
void TevXHand::Chord(const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(key.c_str())), True, CurrentTime);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key)
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(key->c_str())), False, CurrentTime);
  XSync(display_, False);
}

void TevXHand::Type(const std::string& keys) {
  for (char key : keys) {
    // Xlib looks keysyms up by name: a letter or digit is its own name, while the signs and Enter
    // need their constants.
    KeySym symbol = key == '\n'  ? XK_Return
                    : key == '-' ? XK_minus
                    : key == ',' ? XK_comma
                    : key == '.' ? XK_period
                                 : XStringToKeysym(std::string(1, key).c_str());
    // A keycode stands for a key, not a character, and no Shift is pressed: 'A' strikes the same
    // key as 'a'.
    KeyCode code = XKeysymToKeycode(display_, symbol);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
    TevSettle(150);
  }
}

QPoint TevXHand::OnScreen(const QWidget& widget, const QPoint& pixel) const {
  const QWidget* top = widget.window();
  // Qt gives only the offset inside the top-level window, the server adds the window's place:
  // offset (25, 35) in a window at (100, 200) is (125, 235).
  QPoint inTop = widget.mapTo(top, pixel);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display_, static_cast<Window>(top->internalWinId()), DefaultRootWindow(display_), inTop.x(),
                        inTop.y(), &x, &y, &child);
  return {x, y};
}

QRect TevXHand::ManagerFrame(const QWidget& widget) const {
  Window window = static_cast<Window>(widget.window()->internalWinId());
  if (!window) return {};
  // The manager's frame is the root's child that holds the window.
  const Window root = DefaultRootWindow(display_);
  for (;;) {
    Window rootReturn, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &rootReturn, &parent, &children, &count)) return {};
    // The list is not used, but Xlib allocates it and the caller has to free it.
    if (children) XFree(children);
    if (parent == root) break;
    window = parent;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return {};
  // X leaves the border out of the width and height: 400 wide with a border of 1 covers 402
  // pixels.
  return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
          attributes.height + 2 * attributes.border_width};
}
