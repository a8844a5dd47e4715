#include "platform/qt/qt_cursors.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <map>

namespace {

enum : int {
  kSmallCross = 24010,
  kPlainCross = 24020,
  kZoom = 24030,
  kPan = 24050,
  kWall = 24150,
  kAxisFree = 24190,
  kAxisHorizontal = 24200,
  kAxisVertical = 24210,
  kCapture = 24260,
  kLocalOrigin = 24390,
  kSelect = 24450,
  kNodeSelect = 24460,
};

constexpr int kSize = 32;
constexpr int kHot = 15;

// Every stroke twice: a white halo under a black line, so the cursor shows
// on the black drawing background and on white alike.
class CursorPainter {
 public:
  CursorPainter() : pixmap_(kSize, kSize) {
    pixmap_.fill(Qt::transparent);
    painter_.begin(&pixmap_);
  }
  template <typename Draw>
  void Stroke(Draw draw) {
    for (int pass = 0; pass < 2; ++pass) {
      painter_.setPen(QPen(pass == 0 ? Qt::white : Qt::black, pass == 0 ? 3 : 1, Qt::SolidLine, Qt::SquareCap));
      painter_.setBrush(Qt::NoBrush);
      draw(painter_);
    }
  }
  void Cross(int arm) {
    Stroke([arm](QPainter& p) {
      p.drawLine(kHot - arm, kHot, kHot + arm, kHot);
      p.drawLine(kHot, kHot - arm, kHot, kHot + arm);
    });
  }
  QCursor Done(int hotX = kHot, int hotY = kHot) {
    painter_.end();
    return QCursor(pixmap_, hotX, hotY);
  }

 private:
  QPixmap pixmap_;
  QPainter painter_;
};

QCursor Wall() {
  CursorPainter c;
  c.Cross(10);
  // A short wall in plan below and right of the point: two faces and
  // their hatch.
  c.Stroke([](QPainter& p) {
    p.drawRect(19, 21, 11, 5);
    for (int x = 21; x < 30; x += 3) p.drawLine(x, 26, x + 2, 21);
  });
  return c.Done();
}

// An axis beside the point, its label circle at its end: slanting for
// the free way of drawing, level or upright for the one-click ways.
QCursor Axis(int resource) {
  CursorPainter c;
  c.Cross(10);
  c.Stroke([resource](QPainter& p) {
    if (resource == kAxisHorizontal) {
      p.drawLine(18, 25, 26, 25);
      p.drawEllipse(QPoint(28, 25), 2, 2);
    } else if (resource == kAxisVertical) {
      p.drawLine(24, 30, 24, 22);
      p.drawEllipse(QPoint(24, 20), 2, 2);
    } else {
      p.drawLine(18, 30, 25, 23);
      p.drawEllipse(QPoint(27, 21), 2, 2);
    }
  });
  return c.Done();
}

QCursor Capture() {
  CursorPainter c;
  c.Cross(12);
  c.Stroke([](QPainter& p) { p.drawRect(kHot - 4, kHot - 4, 8, 8); });
  return c.Done();
}

QCursor NodeSelect() {
  CursorPainter c;
  c.Cross(12);
  c.Stroke([](QPainter& p) { p.drawEllipse(QPoint(kHot, kHot), 5, 5); });
  return c.Done();
}

QCursor LocalOrigin() {
  CursorPainter c;
  c.Cross(10);
  c.Stroke([](QPainter& p) {
    p.drawLine(20, 28, 30, 28);
    p.drawLine(20, 28, 20, 18);
  });
  return c.Done();
}

QCursor Select() {
  CursorPainter c;
  c.Stroke([](QPainter& p) { p.drawRect(kHot - 4, kHot - 4, 8, 8); });
  return c.Done();
}

// A short cross open in the middle, for areas that draw their own long
// cross-hair through the point.
QCursor SmallCross() {
  CursorPainter c;
  c.Stroke([](QPainter& p) {
    p.drawLine(kHot - 7, kHot, kHot - 3, kHot);
    p.drawLine(kHot + 3, kHot, kHot + 7, kHot);
    p.drawLine(kHot, kHot - 7, kHot, kHot - 3);
    p.drawLine(kHot, kHot + 3, kHot, kHot + 7);
  });
  return c.Done();
}

QCursor Zoom() {
  CursorPainter c;
  c.Stroke([](QPainter& p) {
    p.drawEllipse(QPoint(12, 12), 8, 8);
    p.drawLine(18, 18, 28, 28);
    p.drawLine(8, 12, 16, 12);
    p.drawLine(12, 8, 12, 16);
  });
  return c.Done(12, 12);
}

QCursor Make(int resource) {
  switch (resource) {
    case kPan: return QCursor(Qt::OpenHandCursor);
    case kZoom: return Zoom();
    case kSmallCross: return SmallCross();
    case kWall: return Wall();
    case kAxisFree:
    case kAxisHorizontal:
    case kAxisVertical: return Axis(resource);
    case kCapture: return Capture();
    case kLocalOrigin: return LocalOrigin();
    case kSelect: return Select();
    case kNodeSelect: return NodeSelect();
    case kPlainCross:
    default: return QCursor(Qt::CrossCursor);
  }
}

// The cursors made so far, kept by the application and gone with it: a
// cursor must not outlive the application it was made for.
class CursorCache final : public QObject {
 public:
  using QObject::QObject;
  std::map<int, QCursor> made;
};

}  // namespace

QCursor TevQtCursor(int resource) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return Make(resource);
  static QPointer<CursorCache> cache;  // null again once its application went
  if (!cache) cache = new CursorCache(app);
  auto found = cache->made.find(resource);
  if (found == cache->made.end()) found = cache->made.emplace(resource, Make(resource)).first;
  return found->second;
}
