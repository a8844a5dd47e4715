#include "platform/qt/element_pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "platform/qt/axis_pictures.h"
#include "platform/qt/dio_pictures.h"
#include "platform/qt/icon_glyphs.h"
#include "platform/qt/member_pictures.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/stair_roof_pictures.h"

using namespace TevIconColor;

namespace {

// An arrow from a to b with its head at b.
void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& colour) {
  p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  QPointF d = b - a;
  double length = std::hypot(d.x(), d.y());
  if (length < 1) return;
  QPointF u = d / length, n(-u.y(), u.x());
  QPolygonF head{b, b - 6 * u + 3 * n, b - 6 * u - 3 * n};
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  p.drawPolygon(head);
}

// A wall in elevation between its nominal bottom and top (dashed), each
// corner moved by its offset, with an arrow from the nominal line to the
// corner, pointing at the box that edits it.
QImage WallOffsets() {
  QImage image(TEV_WALL_OFFSETS_WIDTH, TEV_WALL_OFFSETS_HEIGHT, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double left = 34, right = 152, top = 34, bottom = 100;
  // The corners: lower left up, upper left up, lower right down, upper right down.
  const QPointF lowerLeft(left, bottom - 12), upperLeft(left, top - 18);
  const QPointF lowerRight(right, bottom + 10), upperRight(right, top + 12);

  // The ground and the nominal top and bottom.
  p.setPen(QPen(kMidGrey, 1, Qt::DashLine));
  p.drawLine(QPointF(8, top), QPointF(178, top));
  p.drawLine(QPointF(8, bottom), QPointF(178, bottom));

  // The wall's face, hatched as walls are in section.
  QPainterPath face;
  face.moveTo(lowerLeft);
  face.lineTo(upperLeft);
  face.lineTo(upperRight);
  face.lineTo(lowerRight);
  face.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kWall);
  p.drawPath(face);
  p.save();
  p.setClipPath(face);
  p.setPen(QPen(kWallInk, 0.8));
  for (double x = left - 120; x < right; x += 9) p.drawLine(QPointF(x, bottom + 20), QPointF(x + 120, top - 40));
  p.restore();
  p.setPen(QPen(kWallInk, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(face);

  // The offsets, each from the nominal line to its corner.
  Arrow(p, QPointF(left - 14, bottom), QPointF(left - 14, lowerLeft.y()), kRed);
  Arrow(p, QPointF(left - 14, top), QPointF(left - 14, upperLeft.y()), kBlue);
  Arrow(p, QPointF(right + 14, bottom), QPointF(right + 14, lowerRight.y()), kRed);
  Arrow(p, QPointF(right + 14, top), QPointF(right + 14, upperRight.y()), kBlue);
  p.setPen(QPen(kInk, 1, Qt::DotLine));
  for (QPointF corner : {lowerLeft, upperLeft})
    p.drawLine(corner, QPointF(left - 18, corner.y()));
  for (QPointF corner : {lowerRight, upperRight})
    p.drawLine(corner, QPointF(right + 18, corner.y()));
  // Corner marks.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (QPointF corner : {lowerLeft, upperLeft, lowerRight, upperRight}) p.drawEllipse(corner, 2.2, 2.2);
  p.end();
  return image;
}

// A slab's label on a piece of the slab: the name in its circle, the
// diameter measured across the circle, the thickness and loads beside it.
QImage SlabLabel() {
  QImage image(TEV_SLAB_LABEL_WIDTH, TEV_SLAB_LABEL_HEIGHT, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // The slab's corner, hatched lightly.
  const QRectF slab(6, 6, 174, 105);
  p.fillRect(slab, kConcreteLight);
  p.setPen(QPen(kConcreteInk, 1.6));
  p.drawRect(slab);

  const QPointF centre(58, 50);
  const double radius = 26;
  p.setPen(QPen(kRed, 1.6));
  p.setBrush(kPaper);
  p.drawEllipse(centre, radius, radius);
  QFont name("Sans", 13, QFont::Bold);
  p.setFont(name);
  p.setPen(kBlue);
  p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, "D1");

  // The diameter, below the circle between two extension lines.
  const double y = centre.y() + radius + 12, left = centre.x() - radius, right = centre.x() + radius;
  p.setPen(QPen(kMidGrey, 1, Qt::DotLine));
  p.drawLine(QPointF(left, centre.y()), QPointF(left, y + 4));
  p.drawLine(QPointF(right, centre.y()), QPointF(right, y + 4));
  Arrow(p, QPointF(centre.x(), y), QPointF(left, y), kRed);
  Arrow(p, QPointF(centre.x(), y), QPointF(right, y), kRed);

  QFont parameters("Sans", 9);
  p.setFont(parameters);
  p.setPen(kGreen.darker(130));
  const double x = centre.x() + radius + 14;
  p.drawText(QPointF(x, centre.y() - 12), "d=15");
  p.drawText(QPointF(x, centre.y() + 4), "G=525");
  p.drawText(QPointF(x, centre.y() + 20), "Q=200");
  p.end();
  return image;
}

// A column's hatched section on its node's axes, with an arrow from each
// face outwards: towards the check box beside it that lets it grow there.
QImage ColumnGrowth() {
  QImage image(TEV_COLUMN_GROWTH_WIDTH, TEV_COLUMN_GROWTH_HEIGHT, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre(TEV_COLUMN_GROWTH_WIDTH / 2.0, TEV_COLUMN_GROWTH_HEIGHT / 2.0);
  const QRectF section(centre.x() - 16, centre.y() - 16, 32, 32);
  p.setPen(QPen(kMidGrey, 1, Qt::DashDotLine));
  p.drawLine(QPointF(centre.x(), 2), QPointF(centre.x(), TEV_COLUMN_GROWTH_HEIGHT - 2));
  p.drawLine(QPointF(2, centre.y()), QPointF(TEV_COLUMN_GROWTH_WIDTH - 2, centre.y()));
  p.fillRect(section, kConcreteLight);
  p.save();
  p.setClipRect(section);
  p.setPen(QPen(kConcreteInk, 0.8));
  for (double x = section.left() - 32; x < section.right(); x += 6)
    p.drawLine(QPointF(x, section.bottom()), QPointF(x + 32, section.top()));
  p.restore();
  p.setPen(QPen(kConcreteInk, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(section);
  const double reach = 15;
  Arrow(p, QPointF(centre.x(), section.top() - 2), QPointF(centre.x(), section.top() - reach), kRed);
  Arrow(p, QPointF(centre.x(), section.bottom() + 2), QPointF(centre.x(), section.bottom() + reach), kRed);
  Arrow(p, QPointF(section.left() - 2, centre.y()), QPointF(section.left() - reach, centre.y()), kRed);
  Arrow(p, QPointF(section.right() + 2, centre.y()), QPointF(section.right() + reach, centre.y()), kRed);
  p.end();
  return image;
}

}  // namespace

TevImage TevElementPicture(int resource) {
  if (resource == TEV_PICTURE_COLUMN_GROWTH) return TevImageFromQImage(ColumnGrowth());
  if (resource == TEV_PICTURE_WALL_OFFSETS) return TevImageFromQImage(WallOffsets());
  if (resource == TEV_PICTURE_SLAB_LABEL) return TevImageFromQImage(SlabLabel());
  if (TevImage member = TevMemberPicture(resource); member.Valid()) return member;
  if (TevImage axis = TevAxisPicture(resource); axis.Valid()) return axis;
  if (TevImage stair = TevStairRoofPicture(resource); stair.Valid()) return stair;
  return TevDioPicture(resource);
}
