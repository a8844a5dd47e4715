#include "platform/qt/annotation_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/dialog_units.h"
#include "platform/qt/icon_glyphs.h"
#include "platform/qt/member_pictures.h"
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

QImage Blank(TevPictureUnits units) {
  const TevRect size = TevDialogRect(0, 0, units.width, units.height);
  QImage image(size.Width(), size.Height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A level mark of that kind with its centre at c and circle radius s, as
// the mark draws itself (y up in the mark, down on the picture): kinds 1
// to 4 a circle, the cross through it; 1 and 2 the line on to the text,
// 2 to 4 the first and third quarters filled; 5 a leader up to the text.
void LevelMark(QPainter& p, QPointF c, double s, int kind, bool framed, const QColor& symbol, const QColor& text) {
  QFont font("Sans");
  font.setPixelSize(static_cast<int>(1.6 * s));
  p.setFont(font);
  const QString value = "+1.25";
  const double w = QFontMetricsF(font).horizontalAdvance(value), h = 1.6 * s;
  auto at = [&](double u, double v) { return QPointF(c.x() + u, c.y() - v); };
  p.setPen(QPen(symbol, 1.2));
  p.setBrush(Qt::NoBrush);
  if (kind <= 4) p.drawEllipse(c, s, s);
  p.drawLine(at(-2 * s, 0), at(2 * s, 0));
  p.drawLine(at(0, -2 * s), at(0, 2 * s));
  if (kind <= 2) p.drawLine(at(2 * s, 0), at(2 * s + w + 1, 0));
  if (kind >= 2 && kind <= 4) {
    p.setBrush(symbol);
    p.drawPie(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), 0, 90 * 16);
    p.drawPie(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), 180 * 16, 90 * 16);
    p.setBrush(Qt::NoBrush);
  }
  if (kind == 5) {
    p.drawLine(at(0, 0), at(s, 1.5 * s));
    p.drawLine(at(s, 1.5 * s), at(s + w + 1, 1.5 * s));
  }
  QPointF base;
  switch (kind) {
    case 3: base = at(2.2 * s, -h / 2); break;
    case 4: base = at(s, s); break;
    case 5: base = at(s, 2 * s); break;
    default: base = at(2 * s, 1); break;
  }
  p.setPen(text);
  p.drawText(QPointF(base.x(), base.y() - 2), value);
  if (framed) {
    p.setPen(QPen(symbol, 1));
    p.drawRect(QRectF(base.x() - 2, base.y() - h - 1, w + 4, h + 2));
  }
}

QImage LevelPicture(int resource) {
  QImage image = Blank(TevLevelPictureUnits(resource));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double s = 5;
  const QPointF centre(2.2 * s + 2, image.height() * 0.55);
  const int kind = resource - TEV_PICTURE_LEVEL_KIND_FIRST + 1;
  if (kind >= 1 && kind <= 5) {
    LevelMark(p, centre, s, kind, false, kInk, kInk);
  } else if (resource == TEV_PICTURE_LEVEL_FRAMED || resource == TEV_PICTURE_LEVEL_UNFRAMED) {
    LevelMark(p, centre, s, 1, resource == TEV_PICTURE_LEVEL_FRAMED, kInk, kInk);
  } else if (resource == TEV_PICTURE_LEVEL_TEXT_COLOUR || resource == TEV_PICTURE_LEVEL_SYMBOL_COLOUR) {
    const bool text = resource == TEV_PICTURE_LEVEL_TEXT_COLOUR;
    LevelMark(p, centre, s, 2, false, text ? kMidGrey : kRed, text ? kBlue : kMidGrey);
  } else if (resource == TEV_PICTURE_LEVEL_SIZE) {
    const QPointF c(image.width() / 2.0, image.height() / 2.0 + 2);
    const double r = image.height() / 2.0 - 4;
    p.setPen(QPen(kInk, 1.2));
    p.drawEllipse(c, r, r);
    TevPictureMeasure(p, c - QPointF(r, 0), c + QPointF(r, 0), "", {});
  } else if (resource == TEV_PICTURE_LEVEL_ANGLE) {
    // The cross turned from the plan's x axis, the turn marked.
    const QPointF c(6, image.height() - 5.0);
    const double r = image.width() - 10.0;
    p.setPen(QPen(kMidGrey, 1, Qt::DashLine));
    p.drawLine(c, c + QPointF(r, 0));
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(c, c + QPointF(r * 0.87, -r * 0.5));
    p.setPen(QPen(kRed, 1.1));
    p.drawArc(QRectF(c.x() - r * 0.6, c.y() - r * 0.6, 1.2 * r, 1.2 * r), 0, 30 * 16);
  } else if (resource == TEV_PICTURE_LEVEL_OFFSETS) {
    // The text at its place (grey) and moved by dx and dy (ink).
    QFont font("Sans");
    font.setPixelSize(10);
    p.setFont(font);
    const QPointF from(4, image.height() - 6.0), to(from + QPointF(22, -14));
    p.setPen(kMidGrey);
    p.drawText(from, "+1.25");
    p.setPen(kInk);
    p.drawText(to, "+1.25");
    TevPictureMeasure(p, from + QPointF(0, 3), QPointF(to.x(), from.y() + 3), "", {});
    TevPictureMeasure(p, QPointF(to.x() - 3, from.y()), to - QPointF(3, 0), "", {});
  }
  p.end();
  return image;
}

}  // namespace

TevPictureUnits TevLevelPictureUnits(int resource) {
  if (resource >= TEV_PICTURE_LEVEL_KIND_FIRST && resource < TEV_PICTURE_LEVEL_KIND_FIRST + 5) return {40, 24};
  switch (resource) {
    case TEV_PICTURE_LEVEL_FRAMED:
    case TEV_PICTURE_LEVEL_UNFRAMED: return {40, 24};
    case TEV_PICTURE_LEVEL_SIZE:
    case TEV_PICTURE_LEVEL_ANGLE: return {20, 14};
    case TEV_PICTURE_LEVEL_TEXT_COLOUR:
    case TEV_PICTURE_LEVEL_SYMBOL_COLOUR: return {40, 14};
    case TEV_PICTURE_LEVEL_OFFSETS: return {40, 26};
    default: return {0, 0};
  }
}

TevImage TevAnnotationPicture(int resource) {
  const int mark = resource - TEV_PICTURE_LABEL_MARK_FIRST + 1;
  if (mark >= 1 && mark <= 4) return TevImageFromQImage(LabelEndMark(mark));
  if (TevLevelPictureUnits(resource).width > 0) return TevImageFromQImage(LevelPicture(resource));
  return {};
}
