#include "tests/app/window_manager/x_hand.h"

#include <QWidget>

#include "tests/app/window_manager/window_manager.h"

// After every other header: Xlib's macros (None, Success, ...) would clash
// with the names of ours.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

TevXHand::TevXHand() : display_(XOpenDisplay(nullptr)) {}

TevXHand::~TevXHand() {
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

void TevXHand::Click() {
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

void TevXHand::Type(const std::string& keys) {
  for (char key : keys) {
    KeySym symbol = key == '\n'  ? XK_Return
                    : key == '-' ? XK_minus
                    : key == ',' ? XK_comma
                    : key == '.' ? XK_period
                                 : XStringToKeysym(std::string(1, key).c_str());
    KeyCode code = XKeysymToKeycode(display_, symbol);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
    TevSettle(150);
  }
}

QPoint TevXHand::OnScreen(const QWidget& widget, const QPoint& pixel) const {
  const QWidget* top = widget.window();
  QPoint inTop = widget.mapTo(top, pixel);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display_, static_cast<Window>(top->internalWinId()), DefaultRootWindow(display_), inTop.x(),
                        inTop.y(), &x, &y, &child);
  return {x, y};
}
