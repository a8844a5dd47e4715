/*
 * Turns world points, command numbers and keys into Qt events and sends them straight to the
 * widgets, without the system's real pointer or keyboard. Mouse helpers take the widget that
 * TevDrawingArea returns, so that call comes first; it also makes sure the surface has been
 * painted. Menu and key helpers run the waiting events before they return, while the mouse helpers
 * only deliver theirs. The rest counts pixels in pictures and answers message boxes from a timer,
 * because a modal box blocks the code that opened it.
 */
#include "tests/app/desktop_input.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include "platform/qt/qt_drawing_surface.h"
#include "view/graph_window.h"

namespace {

// The world point is converted with the window's present view, so the same point still hits after
// a zoom. The button is the one that changed and held is the state after the event, as Qt reports
// them: a press has the button in both, a release has nothing held.
void SendMouse(QWidget* area, CTevGraphWindow& graph, double x, double y, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons held) {
  double px, py;
  graph.Screen().WorldToScreen(x, y, &px, &py);
  QPointF at(px, py);
  QMouseEvent event(type, at, area->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(area, &event);
}

// The move comes first, so the window has seen the pointer at the point before the press, as with
// a real mouse.
void ClickWith(QWidget* area, CTevGraphWindow& graph, double x, double y, Qt::MouseButton button) {
  TevMouseTo(area, graph, x, y);
  SendMouse(area, graph, x, y, QEvent::MouseButtonPress, button, button);
  SendMouse(area, graph, x, y, QEvent::MouseButtonRelease, button, Qt::NoButton);
}

}  // namespace

// The first menu holding the command wins, and holder is written only on a find. An item without
// data reads as 0, so 0 is no use as a command to look for.
QAction* TevFindMenuAction(QMenuBar* bar, int command, QMenu** holder) {
  for (QMenu* menu : bar->findChildren<QMenu*>())
    for (QAction* action : menu->actions())
      if (action->data().toInt() == command) {
        *holder = menu;
        return action;
      }
  return nullptr;
}

// Waiting events run before the paint so that the surface has its final size and state. A window
// on another kind of host records a test failure and gives null.
QWidget* TevDrawingArea(CTevGraphWindow& graph) {
  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
  EXPECT_NE(surface, nullptr);
  if (!surface) return nullptr;
  QApplication::processEvents();
  surface->PaintIfNeeded();
  return surface->focusProxy();
}

QMdiSubWindow* TevSubWindowOf(CTevGraphWindow& graph) {
  // Climbs from the drawing widget through its parents until a sub-window or the top is reached.
  // The cast of a null pointer below gives null again.
  QWidget* w = TevDrawingArea(graph);
  while (w && !qobject_cast<QMdiSubWindow*>(w)) w = w->parentWidget();
  return qobject_cast<QMdiSubWindow*>(w);
}

void TevActivateDrawingWindow(CTevGraphWindow& graph) {
  QMdiSubWindow* sub = TevSubWindowOf(graph);
  ASSERT_NE(sub, nullptr);
  sub->mdiArea()->setActiveSubWindow(sub);
  QApplication::processEvents();
}

void TevMouseTo(QWidget* area, CTevGraphWindow& graph, double x, double y) {
  SendMouse(area, graph, x, y, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void TevClickAt(QWidget* area, CTevGraphWindow& graph, double x, double y) {
  ClickWith(area, graph, x, y, Qt::LeftButton);
}

void TevRightClickAt(QWidget* area, CTevGraphWindow& graph, double x, double y) {
  ClickWith(area, graph, x, y, Qt::RightButton);
}

// The loop takes its size from the second picture, so both must be equally large. Each comparison
// adds 1 or 0.
int TevChangedPixels(const QImage& before, const QImage& after) {
  int changed = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) changed += after.pixel(x, y) != before.pixel(x, y);
  return changed;
}

// The mask drops the top byte on both sides, so 0xFF102030 and 0x00102030 count as the same
// colour.
int TevCountColour(const QImage& image, unsigned colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

void TevChooseFromMenu(QMenuBar* bar, int command) {
  QMenu* menu = nullptr;
  QAction* item = TevFindMenuAction(bar, command, &menu);
  ASSERT_NE(item, nullptr) << command;
  // The menu is never really opened, so its signal is sent by hand. Whatever refreshes the items
  // on showing has then run before the enabled check.
  emit menu->aboutToShow();
  ASSERT_TRUE(item->isEnabled()) << command;
  item->trigger();
  QApplication::processEvents();
}

// Press and release are delivered at once, one after the other. For typed characters the text
// carries the meaning and the key may be 0.
void TevPressKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
  QApplication::processEvents();
}

int TevPaintedPixels(CTevGraphWindow& graph, int colour) {
  auto* surface = dynamic_cast<TevQtDrawingSurface*>(graph.Host());
  if (!surface) return -1;
  // Asks for a new paint first, so the count is of the present drawing and not of an older
  // picture.
  graph.Host()->Invalidate();
  QApplication::processEvents();
  surface->PaintIfNeeded();
  return TevCountColour(surface->Backing(), TevScreenOutput::ScreenColor(colour));
}

// The action may block inside a box, but the box runs its own event loop, in which this timer
// still fires every 50 ms and answers it. Boxes that follow one another are each taken by a later
// tick.
std::vector<QString> TevRunAnsweringBoxes(const std::function<void()>& action, int button, QImage* picture) {
  std::vector<QString> texts;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [button, &texts, picture] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    texts.push_back(box->text());
    if (picture) *picture = box->grab().toImage();
    // A box without the wanted button is rejected, so the action can go on in either case.
    if (QAbstractButton* answer = box->button(static_cast<QMessageBox::StandardButton>(button)))
      answer->click();
    else
      box->reject();
  });
  timer.start(50);
  action();
  QApplication::processEvents();
  timer.stop();
  return texts;
}

// Only connects the handler; the caller starts the timer and keeps text and picture alive as long
// as it runs. A later box overwrites the text of an earlier one.
void TevCatchMessageBoxes(QTimer& timer, QString* text, QImage* picture) {
  QObject::connect(&timer, &QTimer::timeout, [text, picture] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *text = box->text();
    if (picture) *picture = box->grab().toImage();
    box->buttons().front()->click();
  });
}
