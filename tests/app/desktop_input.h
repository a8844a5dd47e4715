#pragma once
// The user's hand on the desktop: menu items found by command, and mouse
// events sent to a drawing window's surface at world points, keys typed.
#include <QString>
#include <functional>
#include <vector>

class CTevGraphWindow;
class QAction;
class QImage;
class QMenu;
class QMdiSubWindow;
class QMenuBar;
class QTimer;
class QWidget;

// The menu holding a command's item, and the item; null when no menu has it.
QAction* TevFindMenuAction(QMenuBar* bar, int command, QMenu** holder);
// The widget of the window's drawing surface that takes the mouse, after
// the events waiting and the surface's first paint.
QWidget* TevDrawingArea(CTevGraphWindow& graph);
// The frame's sub-window holding the drawing's window (null when none).
QMdiSubWindow* TevSubWindowOf(CTevGraphWindow& graph);
// The window of the drawing brought to the front of the frame's area, as a
// click on it brings it.
void TevActivateDrawingWindow(CTevGraphWindow& graph);
// The mouse moved to a world point of the drawing window.
void TevMouseTo(QWidget* area, CTevGraphWindow& graph, double x, double y);
// A left click of the user at a world point of the drawing window.
void TevClickAt(QWidget* area, CTevGraphWindow& graph, double x, double y);
// A right click there.
void TevRightClickAt(QWidget* area, CTevGraphWindow& graph, double x, double y);
// The command picked from the menu bar's menu holding it, as the user does.
void TevChooseFromMenu(QMenuBar* bar, int command);
// How many pixels of the picture have the colour (alpha aside).
int TevCountColour(const QImage& image, unsigned colour);
// How many pixels of two pictures of one size differ.
int TevChangedPixels(const QImage& before, const QImage& after);
// A key pressed and released on the widget, with the text it types.
void TevPressKey(QWidget* widget, int key, const QString& text = {});
// How many pixels of the window's drawing surface, painted afresh, show
// the colour index; -1 when the window has no such surface.
int TevPaintedPixels(CTevGraphWindow& graph, int colour);

// While the timer runs, each message box that comes up is taken down by
// its first button; its text (and, when asked, its picture) kept.
void TevCatchMessageBoxes(QTimer& timer, QString* text, QImage* picture = nullptr);
// Runs the action, answering each message box that comes up meanwhile by
// the standard button given (a QMessageBox::StandardButton), then the
// events it left; the boxes' texts in order, the last one's picture when
// asked.
std::vector<QString> TevRunAnsweringBoxes(const std::function<void()>& action, int button,
                                          QImage* picture = nullptr);
