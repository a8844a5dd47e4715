#include "platform/qt/annotation_pictures.h"

#include <algorithm>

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

// The text at its place (grey) and moved by dx and dy (ink), the two
// moves measured.
void MovedText(QPainter& p, const QImage& image, const QString& text) {
  QFont font("Sans");
  font.setPixelSize(10);
  p.setFont(font);
  const QPointF from(4, image.height() - 6.0), to(from + QPointF(22, -14));
  p.setPen(kMidGrey);
  p.drawText(from, text);
  p.setPen(kInk);
  p.drawText(to, text);
  TevPictureMeasure(p, from + QPointF(0, 3), QPointF(to.x(), from.y() + 3), "", {});
  TevPictureMeasure(p, QPointF(to.x() - 3, from.y()), to - QPointF(3, 0), "", {});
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
    MovedText(p, image, "+1.25");
  }
  p.end();
  return image;
}

// A section level mark as the mark draws itself, its tip at `tip` on the
// level line (y up in the mark, down on the picture): the triangle of
// proportion m and direction d (+1 opening up from the tip), filled or
// not; the text placed by kind; kind 4's leader under the text, kind 5's
// half triangle with its line to the text's end and its flag pole; the
// level line from `lineFrom` to `lineTo`.
struct SectionLook {
  int kind = 1, m = 1, d = 1;
  bool filled = true;
  QColor text = kInk, line = kInk, symbol = kInk;
};

void SectionMark(QPainter& p, QPointF tip, double a, double lineFrom, double lineTo, const SectionLook& look) {
  QFont font("Sans");
  font.setPixelSize(9);
  p.setFont(font);
  const QString value = "3.45";
  const double w = QFontMetricsF(font).horizontalAdvance(value), h = 7;
  const double m = look.m, d = look.d, k = look.d > 0 ? 0 : -1;
  auto at = [&](double u, double v) { return QPointF(tip.x() + u, tip.y() - v); };
  const QPointF t0 = at(0, 0), t1 = at(-m * m * a / 2, d * m * a);
  const QPointF t2 = look.kind == 5 ? at(0, d * m * a) : at(m * m * a / 2, d * m * a);
  double tx = 0, ty = 0;  // the text's lower left corner, in mark units
  switch (look.kind) {
    case 2: tx = -w / 2, ty = d * m * a + k * h; break;
    case 3: tx = m * m * a / 2, ty = d * m * a / 2; break;
    case 4: tx = m * m * a, ty = 2 * d * m * a + k * h; break;
    case 5: tx = 0, ty = d * m * a + k * h; break;
    default: tx = m * m * a / 2, ty = d * m * a + k * h; break;
  }
  if (look.kind == 2) ty += d * 1.5;  // clear of the triangle's side
  p.setPen(QPen(look.line, 1.1));
  p.drawLine(QPointF(tip.x() + lineFrom, tip.y()), QPointF(tip.x() + lineTo, tip.y()));
  if (look.kind == 4) {
    const double under = look.d > 0 ? 0 : 1;
    p.drawLine(t2, at(tx, ty + under * h));
    p.drawLine(at(tx, ty + under * h), at(tx + w, ty + under * h));
  } else if (look.kind == 5) {
    p.drawLine(t2, at(tx + w, d * m * a));
    p.drawLine(t2, at(0, 2 * d * m * a));
  }
  p.setPen(QPen(look.symbol, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.setBrush(look.filled ? QBrush(look.symbol) : QBrush(Qt::NoBrush));
  p.drawPolygon(QPolygonF{t0, t1, t2});
  p.setBrush(Qt::NoBrush);
  p.setPen(look.text);
  p.drawText(at(tx + 1, ty + 1), value);
}

QImage SectionPicture(int resource) {
  QImage image = Blank(TevSectionPictureUnits(resource));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double W = image.width(), H = image.height();
  const int kind = resource - TEV_PICTURE_SECTION_KIND_FIRST + 1;
  SectionLook look;
  if (kind >= 1 && kind <= 5) {
    look.kind = kind;
    const double a = 10;
    const double x = kind == 2 ? W * 0.45 : kind == 5 ? W * 0.3 : W * 0.22;
    SectionMark(p, QPointF(x, H - (kind == 5 ? 5.0 : 6.0)), a, -x + 2, W - x - 2, look);
  } else if (resource == TEV_PICTURE_SECTION_PROPORTION_1 || resource == TEV_PICTURE_SECTION_PROPORTION_2 ||
             resource == TEV_PICTURE_SECTION_PROPORTION_3) {
    // The triangle alone, m times as high and m * m times as wide.
    look.m = resource == TEV_PICTURE_SECTION_PROPORTION_1 ? 1 : resource == TEV_PICTURE_SECTION_PROPORTION_2 ? 2 : 3;
    const double a = std::min((H - 6) / 3, (W - 4) / 9);  // the widest fits
    const QPointF tip(W / 2, H - 3);
    p.setPen(QPen(kInk, 1.1));
    p.drawLine(QPointF(2, tip.y()), QPointF(W - 2, tip.y()));
    p.setBrush(kInk);
    const double m = look.m;
    p.drawPolygon(QPolygonF{tip, tip + QPointF(-m * m * a / 2, -m * a), tip + QPointF(m * m * a / 2, -m * a)});
  } else if (resource == TEV_PICTURE_SECTION_OPENS_UP || resource == TEV_PICTURE_SECTION_OPENS_DOWN) {
    look.d = resource == TEV_PICTURE_SECTION_OPENS_UP ? 1 : -1;
    SectionMark(p, QPointF(W * 0.25, H / 2), 7, -W * 0.25 + 2, W * 0.75 - 2, look);
  } else if (resource == TEV_PICTURE_SECTION_OUTLINE) {
    // The filled style's 2:1 triangle (13037) in outline.
    const double a = std::min((H - 6) / 3, (W - 4) / 9);
    const QPointF tip(W / 2, H - 3);
    p.setPen(QPen(kInk, 1.1));
    p.drawLine(QPointF(2, tip.y()), QPointF(W - 2, tip.y()));
    p.drawPolygon(QPolygonF{tip, tip + QPointF(-2 * a, -2 * a), tip + QPointF(2 * a, -2 * a)});
  } else if (resource == TEV_PICTURE_SECTION_TEXT_COLOUR || resource == TEV_PICTURE_SECTION_LINE_COLOUR ||
             resource == TEV_PICTURE_SECTION_SYMBOL_COLOUR) {
    // The part the colour is for in colour, the rest in grey.
    look.text = resource == TEV_PICTURE_SECTION_TEXT_COLOUR ? kBlue : kMidGrey;
    look.line = resource == TEV_PICTURE_SECTION_LINE_COLOUR ? kRed : kMidGrey;
    look.symbol = resource == TEV_PICTURE_SECTION_SYMBOL_COLOUR ? kRed : kMidGrey;
    SectionMark(p, QPointF(W * 0.2, H - 3), 5, -W * 0.2 + 1, W * 0.8 - 1, look);
  } else if (resource == TEV_PICTURE_SECTION_TEXT_HEIGHT) {
    QFont font("Sans");
    font.setPixelSize(static_cast<int>(H - 2));
    p.setFont(font);
    p.setPen(kInk);
    const QFontMetricsF metrics(font);
    const double base = H - 2, top = base - metrics.capHeight();
    p.drawText(QPointF(2, base), "3.4");
    TevPictureMeasure(p, QPointF(W - 4, base), QPointF(W - 4, top), "", {});
  } else if (resource == TEV_PICTURE_SECTION_SYMBOL_SIZE) {
    // The triangle's height a measured beside it.
    const double a = H - 5;
    const QPointF tip(W * 0.4, H - 2);
    p.setPen(QPen(kInk, 1.1));
    p.drawLine(QPointF(2, tip.y()), QPointF(W - 2, tip.y()));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF{tip, tip + QPointF(-a / 2, -a), tip + QPointF(a / 2, -a)});
    TevPictureMeasure(p, QPointF(W - 5, tip.y()), QPointF(W - 5, tip.y() - a), "", {});
  } else if (resource == TEV_PICTURE_SECTION_DISTANCE || resource == TEV_PICTURE_SECTION_EXTENSION) {
    // The level line from the point P (a dot) through the mark to its end:
    // e1 from P to the mark's tip, e2 from the tip on.
    const double y = H - 4, p0 = 3, x0 = W * 0.62, x1 = W - 3, a = H - 7;
    p.setPen(QPen(kInk, 1.1));
    p.drawLine(QPointF(p0, y), QPointF(x1, y));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(p0, y), 1.6, 1.6);
    p.drawPolygon(QPolygonF{QPointF(x0, y), QPointF(x0 - a / 2, y - a), QPointF(x0 + a / 2, y - a)});
    p.setBrush(Qt::NoBrush);
    if (resource == TEV_PICTURE_SECTION_DISTANCE)
      TevPictureMeasure(p, QPointF(p0, y - 4), QPointF(x0, y - 4), "", {});
    else
      TevPictureMeasure(p, QPointF(x0, y + 2.5), QPointF(x1, y + 2.5), "", {});
  } else if (resource == TEV_PICTURE_SECTION_OFFSETS) {
    MovedText(p, image, "3.45");
  }
  p.end();
  return image;
}

}  // namespace

TevPictureUnits TevSectionPictureUnits(int resource) {
  if (resource >= TEV_PICTURE_SECTION_KIND_FIRST && resource < TEV_PICTURE_SECTION_KIND_FIRST + 5) return {40, 24};
  switch (resource) {
    case TEV_PICTURE_SECTION_PROPORTION_1:
    case TEV_PICTURE_SECTION_PROPORTION_2:
    case TEV_PICTURE_SECTION_PROPORTION_3:
    case TEV_PICTURE_SECTION_OUTLINE: return {30, 24};
    case TEV_PICTURE_SECTION_OPENS_UP:
    case TEV_PICTURE_SECTION_OPENS_DOWN: return {40, 24};
    case TEV_PICTURE_SECTION_TEXT_COLOUR:
    case TEV_PICTURE_SECTION_LINE_COLOUR:
    case TEV_PICTURE_SECTION_SYMBOL_COLOUR: return {40, 14};
    case TEV_PICTURE_SECTION_TEXT_HEIGHT:
    case TEV_PICTURE_SECTION_SYMBOL_SIZE:
    case TEV_PICTURE_SECTION_DISTANCE:
    case TEV_PICTURE_SECTION_EXTENSION: return {28, 14};
    case TEV_PICTURE_SECTION_OFFSETS: return {40, 26};
    default: return {0, 0};
  }
}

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
  if (TevSectionPictureUnits(resource).width > 0) return TevImageFromQImage(SectionPicture(resource));
  return {};
}
