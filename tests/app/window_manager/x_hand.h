#pragma once
// The user's hand as the X server sees it (XTest): the pointer and the keys
// go to the window under the pointer and to the window with the input
// focus, which the window manager decides, as a real user's do.
#include <QPoint>
#include <string>

class QWidget;
struct _XDisplay;

class TevXHand {
 public:
  TevXHand();
  ~TevXHand();
  TevXHand(const TevXHand&) = delete;
  TevXHand& operator=(const TevXHand&) = delete;
  // The display is open and offers XTest.
  bool Ready() const;
  // The pointer to a pixel of the screen.
  void MoveTo(const QPoint& at);
  // The left button pressed and released where the pointer is.
  void Click();
  // Each key pressed and released: letters, digits, '-', ',', '.' and
  // '\n' for Enter, the program answering between strokes as it does for
  // a typist.
  void Type(const std::string& keys);
  // Where a pixel of a widget is on the screen, as the X server places the
  // widget's top-level window (Qt's own idea of it may lag behind the
  // manager's).
  QPoint OnScreen(const QWidget& widget, const QPoint& pixel) const;

 private:
  _XDisplay* display_;
};
