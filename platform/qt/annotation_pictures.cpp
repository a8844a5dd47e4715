#include "platform/qt/annotation_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include "platform/dialog_units.h"
#include "platform/qt/icon_glyphs.h"
#include "platform/qt/qt_image.h"

using namespace TevIconColor;

namespace {

// A leader coming in from the right to its end at the left, with the end
// mark of that number (1 cross, 2 open, 3 filled, 4 closed arrow).
QImage LabelEndMark(int mark) {
  const TevRect size = TevDialogRect(0, 0, TEV_LABEL_MARK_PICTURE_WIDTH_UNITS, TEV_LABEL_MARK_PICTURE_HEIGHT_UNITS);
  QImage image(size.Width(), size.Height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double y = image.height() / 2.0, tip = 8, length = 14, half = 5;
  p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.drawLine(QPointF(tip, y), QPointF(image.width() - 3, y));
  if (mark == 1) {
    p.drawLine(QPointF(tip - 6, y), QPointF(tip + 6, y));
    p.drawLine(QPointF(tip, y - 6), QPointF(tip, y + 6));
  } else {
    const QPointF a(tip, y), b(tip + length, y - half), c(tip + length, y + half);
    if (mark == 2) {
      p.drawLine(a, b);
      p.drawLine(a, c);
    } else {
      p.setBrush(mark == 3 ? QBrush(kInk) : QBrush(Qt::NoBrush));
      p.drawPolygon(QPolygonF{a, b, c});
    }
  }
  p.end();
  return image;
}

}  // namespace

TevImage TevAnnotationPicture(int resource) {
  const int mark = resource - TEV_PICTURE_LABEL_MARK_FIRST + 1;
  if (mark >= 1 && mark <= 4) return TevImageFromQImage(LabelEndMark(mark));
  return {};
}
