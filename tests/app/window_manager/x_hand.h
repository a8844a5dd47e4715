#pragma once
// The user's hand as the X server sees it (XTest): the pointer and the keys
// go to the window under the pointer and to the window with the input
// focus, which the window manager decides, as a real user's do.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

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
  // The pointer along the straight way from where it is to the pixel, a
  // few pixels a step, the program answering between steps as it does for
  // a user's hand.
  void GlideTo(const QPoint& at);
  // The left button pressed and released where the pointer is, held down
  // for that long (the program answering meanwhile) as a user's finger
  // holds it. A hand that goes lets go first.
  void Click(int holdMilliseconds = 0);
  // Two clicks in a row, as the user double-clicks.
  void DoubleClick(int holdMilliseconds = 0);
  // The keys pressed together in the order given and released in the
  // other, by their X names ("Alt_L", "F4").
  void Chord(const std::vector<std::string>& keys);
  // Each key pressed and released: letters, digits, '-', ',', '.' and
  // '\n' for Enter, the program answering between strokes as it does for
  // a typist.
  void Type(const std::string& keys);
  // Where a pixel of a widget is on the screen, as the X server places the
  // widget's top-level window (Qt's own idea of it may lag behind the
  // manager's).
  QPoint OnScreen(const QWidget& widget, const QPoint& pixel) const;
  // Where the window manager's frame of a top-level widget's window is on
  // the screen, its title bar and borders included (empty when the window
  // has no frame of the manager's).
  QRect ManagerFrame(const QWidget& widget) const;

 private:
  void Release();

  _XDisplay* display_;
  bool pressed_ = false;
  QObject holding_;  // the pending release's timer goes with the hand
};
