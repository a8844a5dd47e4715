/*
 * Draws the shell's pictures in code instead of loading them from image files. Paint makes an
 * image, runs a drawing callback on it and gives it back; the mode bar, button, splash and logo
 * drawings go through it with fixed pixel coordinates. The public functions check the number or
 * size they are given and turn the QImage into a TevImage, the window icon alone staying with Qt's
 * own types. TevShellPicture is the way in by resource number and passes numbers it has no case
 * for to the other picture modules. No state is kept between calls, so a picture is drawn afresh
 * each time it is asked for.
 */
#include "platform/qt/shell_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "platform/qt/annotation_pictures.h"
#include "platform/qt/building_glyphs.h"
#include "platform/qt/element_pictures.h"
#include "platform/qt/icon_glyphs.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/tool_pictures.h"

using namespace TevIconColor;

namespace {

QImage Paint(int width, int height, const QColor& fill,
             const std::function<void(QPainter&)>& paint) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the fill is needed even for a transparent picture.
  image.fill(fill);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  paint(painter);
  // Ends painting before the image is handed back, so no painter is still active on it.
  painter.end();
  return image;
}

// The size is in pixels, not points, so the text keeps its place among the fixed coordinates
// whatever the screen's resolution.
QFont Font(int pixels, bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// ---- mode bar ----

void ArchitecturalPlan(TevIconGlyphs& g) {
  // The wall starts at x 17 on the lower side and goes round the long way to x 25, which leaves an
  // opening 8 pixels wide for the door.
  TevWallGlyph(g, {{17, 13.5}, {2, 13.5}, {2, 2}, {28, 2}, {28, 13.5}, {25, 13.5}}, 3);
  TevWallGlyph(g, {{12, 2}, {12, 8}}, 2);
  TevDoorGlyph(g, {25, 12}, {17, 12}, {25, 4.5});
}

void FormworkPlan(TevIconGlyphs& g) {
  const double xs[3] = {3.5, 15, 26.5}, ys[2] = {3.5, 12.5};
  for (double y : ys) TevBeamGlyph(g, {{xs[0], y}, {xs[2], y}}, 2.4);
  for (double x : xs) TevBeamGlyph(g, {{x, ys[0]}, {x, ys[1]}}, 2.4);
  // The columns come last to cover the crossings of the beams: squares of 5 pixels over bands of
  // 2.4.
  for (double y : ys)
    for (double x : xs) TevColumnGlyph(g, QRectF(x - 2.5, y - 2.5, 5, 5));
}

// ---- OK and Cancel ----

QImage ButtonFace(bool ok, bool pressed) {
  return Paint(TEV_BUTTON_PICTURE_WIDTH, TEV_BUTTON_PICTURE_HEIGHT, Qt::transparent,
               [&](QPainter& p) {
                 // A pressed face moves a pixel down and right and darkens, as the
                 // button sinks under the pointer.
                 if (pressed) p.translate(1, 1);
                 // A factor of 135 divides the colour's brightness by 1.35.
                 const auto tone = [&](const QColor& c) { return pressed ? c.darker(135) : c; };
                 // The mark and the word together, centred on the face.
                 const QString word = ok ? QString("TAMAM") : QString::fromUtf8("İptal");
                 const QFont font = Font(12, true);
                 const double wordWidth = QFontMetricsF(font).horizontalAdvance(word);
                 // The mark takes 13 pixels, the gap 5 and the word its measured width. A word 47
                 // pixels wide gives (75 - 65) / 2 = 5, so the mark is centred at 11.5 and the
                 // word starts at 23. The offsets 6.5 and 18 below follow from the 13 and the 5
                 // and must change with them.
                 const double left = (TEV_BUTTON_PICTURE_WIDTH - (13 + 5 + wordWidth)) / 2;
                 TevIconGlyphs g(p);
                 if (ok)
                   g.Check({left + 6.5, 14.5}, 5.5, tone(kGreen), 2.6);
                 else
                   g.Cross({left + 6.5, 14.5}, 4, tone(kRed), 2.6);
                 p.setFont(font);
                 p.setPen(tone(kInk));
                 p.drawText(QRectF(left + 18, 0, wordWidth + 2, TEV_BUTTON_PICTURE_HEIGHT),
                            Qt::AlignVCenter | Qt::AlignLeft, word);
               });
}

// ---- splash ----

void BlueprintGrid(QPainter& p, int width, int height) {
  for (int x = 0; x < width; x += 10) {
    // Every fifth line, where x is a multiple of 50, is stronger than the rest. The half pixel
    // below centres the line on a pixel column; on a whole number antialiasing would smear it over
    // two.
    p.setPen(QPen(QColor(255, 255, 255, x % 50 ? 12 : 28), 1));
    p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height));
  }
  for (int y = 0; y < height; y += 10) {
    p.setPen(QPen(QColor(255, 255, 255, y % 50 ? 12 : 28), 1));
    p.drawLine(QPointF(0, y + 0.5), QPointF(width, y + 0.5));
  }
}

void Title(QPainter& p) {
  const struct {
    QString text;
    QColor colour;
    bool bold;
  } parts[] = {{"tev", QColor(156, 195, 236), false},
               {"NORVA", Qt::white, true},
               {" OXL 98", kLightOrange, true}};
  double x = 28;
  for (const auto& part : parts) {
    const QFont font = Font(46, part.bold);
    p.setFont(font);
    p.setPen(part.colour);
    p.drawText(QPointF(x, 68), part.text);
    // The next part starts where this one ends. The width has to be measured with the font just
    // drawn, since bold and regular letters differ in width.
    x += QFontMetricsF(font).horizontalAdvance(part.text);
  }
  p.setFont(Font(16, false));
  p.setPen(QColor(200, 216, 234));
  p.drawText(QPointF(31, 94), QString::fromUtf8("Mimari ve statik proje sistemi"));
  p.setPen(QPen(kLightOrange, 2));
  p.drawLine(QPointF(28, 106), QPointF(452, 106));
}

void SplashPlan(QPainter& p) {
  const QColor line(225, 236, 248), axis(140, 185, 235);
  const double xs[3] = {60, 125, 190}, ys[3] = {150, 200, 250};
  QPen axisPen(axis, 1, Qt::DashDotLine);
  p.setFont(Font(10, true));
  const char* names[3] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    // Set again on each pass, because the circles below switch to a solid pen.
    p.setPen(axisPen);
    // The axes start where their circles end: 124 + 8 = 132 here and 34 + 8 = 42 on the next line.
    p.drawLine(QPointF(xs[i], 132), QPointF(xs[i], 262));
    p.drawLine(QPointF(42, ys[i]), QPointF(208, ys[i]));
    p.setPen(QPen(axis, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(xs[i], 124), 8, 8);
    p.drawEllipse(QPointF(34, ys[i]), 8, 8);
    p.drawText(QRectF(xs[i] - 8, 116, 16, 16), Qt::AlignCenter, QString::number(i + 1));
    p.drawText(QRectF(26, ys[i] - 8, 16, 16), Qt::AlignCenter, names[i]);
  }
  // Walls along the outer axes with a door in the lower wall and an inner
  // wall, drawn as outlines.
  const QPainterPath walls =
      TevBandOutline({{140, 250}, {60, 250}, {60, 150}, {190, 150}, {190, 250}, {170, 250}}, 7)
          .united(TevBandOutline({{125, 150}, {125, 200}, {155, 200}}, 7));
  // The two wall bands are united into one path, so no outline crosses the joint at (125, 150) and
  // the translucent fill is not laid on twice there.
  p.setBrush(QColor(255, 255, 255, 45));
  p.setPen(QPen(line, 1.2));
  p.drawPath(walls);
  p.setBrush(Qt::NoBrush);
  // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock. This quarter
  // circle round (170, 250) runs from (170, 220) to (140, 250), the far side of the 30 pixel
  // opening in the lower wall.
  p.drawArc(QRectF(140, 220, 60, 60), 90 * 16, 90 * 16);
  p.drawLine(QPointF(170, 246.5), QPointF(170, 216.5));
  for (double x : xs)
    for (double y : ys) p.fillRect(QRectF(x - 6, y - 6, 12, 12), QColor(245, 249, 253));
  // Overall dimension below the plan.
  p.setPen(QPen(axis, 1));
  p.drawLine(QPointF(52, 276), QPointF(198, 276));
  for (double x : {60.0, 125.0, 190.0}) {
    p.drawLine(QPointF(x, 268), QPointF(x, 280));
    p.drawLine(QPointF(x - 3, 279), QPointF(x + 3, 273));
  }
  p.setFont(Font(9, false));
  // Each text is centred over its bay of 65 pixels, so moving the axes means changing these boxes,
  // the ticks and the figures too.
  p.drawText(QRectF(60, 262, 65, 12), Qt::AlignCenter, "6.50");
  p.drawText(QRectF(125, 262, 65, 12), Qt::AlignCenter, "6.50");
}

void SplashElevation(QPainter& p) {
  const QColor line(225, 236, 248), glass(96, 140, 190);
  const double left = 262, right = 404, ground = 268, floor = 36;
  p.setPen(QPen(line, 1.3));
  p.setBrush(QColor(255, 255, 255, 30));
  p.drawRect(QRectF(left, ground - 3 * floor, right - left, 3 * floor));
  p.setBrush(QColor(233, 164, 118, 120));
  const QPointF roof[3] = {{left - 10, ground - 3 * floor},
                           {(left + right) / 2, ground - 3 * floor - 40},
                           {right + 10, ground - 3 * floor}};
  p.drawPolygon(roof, 3);
  p.setBrush(Qt::NoBrush);
  for (int storey = 0; storey < 3; ++storey) {
    const double base = ground - storey * floor;
    p.setPen(QPen(line, 0.8, Qt::DashLine));
    // The ground storey has no dashed line, as the ground line drawn later lies there.
    if (storey) p.drawLine(QPointF(left, base), QPointF(right, base));
    p.setPen(QPen(line, 1));
    for (int w = 0; w < 4; ++w) {
      const double x = left + 12 + w * 34;
      // The door spans x 322 to 344, and the windows at 308 and 342, each 18 wide, would run into
      // it.
      if (storey == 0 && (w == 1 || w == 2)) continue;
      p.fillRect(QRectF(x, base - 26, 18, 16), glass);
      p.drawRect(QRectF(x, base - 26, 18, 16));
    }
  }
  p.fillRect(QRectF((left + right) / 2 - 11, ground - 28, 22, 28), QColor(233, 164, 118, 160));
  p.drawRect(QRectF((left + right) / 2 - 11, ground - 28, 22, 28));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(QPointF(236, ground), QPointF(462, ground));
  // Storey levels on the right.
  p.setFont(Font(9, false));
  for (int storey = 0; storey < 4; ++storey) {
    const double y = ground - storey * floor;
    p.setPen(QPen(kLightOrange, 1));
    p.setBrush(kLightOrange);
    // A triangle standing on its tip, which touches the level line at x 418.
    const QPointF mark[3] = {{418, y}, {413, y - 6}, {423, y - 6}};
    p.drawPolygon(mark, 3);
    p.drawLine(QPointF(412, y), QPointF(466, y));
    // Three units to a storey: +0.00 at the ground, y 268, up to +9.00 at the eaves, y 160.
    p.drawText(QPointF(426, y - 3), QString("+%1.00").arg(storey * 3));
  }
}

QImage Splash() {
  return Paint(480, 300, QColor(11, 32, 58), [](QPainter& p) {
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(18, 52, 92));
    sky.setColorAt(1, QColor(8, 26, 48));
    // Covers the whole picture, so it has to come before the grid and the drawings.
    p.fillRect(QRect(0, 0, 480, 300), sky);
    BlueprintGrid(p, 480, 300);
    Title(p);
    SplashPlan(p);
    SplashElevation(p);
  });
}

// ---- logo ----

QImage Logo(int size) {
  return Paint(size, size, Qt::transparent, [size](QPainter& p) {
    // The logo is drawn in a square of 64 units and scaled, pen widths included. Size 16 gives a
    // factor of 0.25; a whole-number division would give 0 and draw nothing.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient face(0, 2, 0, 62);
    face.setColorAt(0, QColor(62, 120, 190));
    face.setColorAt(1, QColor(24, 58, 110));
    p.setPen(QPen(QColor(16, 40, 80), 1.5));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(2.5, 2.5, 59, 59), 12, 12);
    p.setPen(QPen(QColor(140, 185, 235, 150), 1.2, Qt::DashDotLine));
    for (double x : {14.0, 32.0, 50.0}) p.drawLine(QPointF(x, 8), QPointF(x, 56));
    // A gabled building: two storeys, a door, the ground in orange.
    QPen wall(Qt::white, 3.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(wall);
    p.setBrush(QColor(255, 255, 255, 40));
    const QPointF outline[5] = {{14, 50}, {14, 29}, {32, 15}, {50, 29}, {50, 50}};
    p.drawPolygon(outline, 5);
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(QPointF(14, 39.5), QPointF(50, 39.5));
    p.fillRect(QRectF(19, 30.5, 7, 6), Qt::white);
    p.fillRect(QRectF(38, 30.5, 7, 6), Qt::white);
    p.fillRect(QRectF(28.5, 42, 7, 8), kLightOrange);
    p.setPen(QPen(kLightOrange, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 52), QPointF(56, 52));
  });
}

}  // namespace

TevImage TevModeBarImage(int index) {
  if (index != 0 && index != 1) return TevImage();
  return TevImageFromQImage(
      Paint(TEV_MODE_BAR_IMAGE_WIDTH, TEV_MODE_BAR_IMAGE_HEIGHT, Qt::transparent, [&](QPainter& p) {
        TevIconGlyphs g(p);
        if (index == 0)
          ArchitecturalPlan(g);
        else
          FormworkPlan(g);
      }));
}

TevImage TevButtonPicture(int id) {
  // Without this check any number would get a face, since the next line only tells halves and odd
  // numbers apart. TevShellPicture relies on the empty result for numbers nobody knows.
  if (id < TEV_PICTURE_OK || id > TEV_PICTURE_CANCEL + 1) return TevImage();
  // For example, 12001 lies below 12002 and is odd from 12000, so it is OK pressed; 12002 is
  // Cancel released.
  return TevImageFromQImage(ButtonFace(id < TEV_PICTURE_CANCEL, (id - TEV_PICTURE_OK) % 2 == 1));
}

TevImage TevSplashImage() { return TevImageFromQImage(Splash()); }

// A size below 1 is turned away here, as no image can be made with it to paint on.
TevImage TevLogoImage(int size) { return size < 1 ? TevImage() : TevImageFromQImage(Logo(size)); }

TevImage TevAboutImage() { return TevLogoImage(64); }

// The logo is redrawn at each size, not shrunk from one picture. QPixmap needs the Qt application
// object, so call this only once that exists.
QIcon TevApplicationIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(Logo(size)));
  return icon;
}

TevImage TevShellPicture(int resource) {
  switch (resource) {
    case TEV_PICTURE_MODE_BAR: {
      // The toolbar bitmap holds the two images side by side.
      TevImage strip(2 * TEV_MODE_BAR_IMAGE_WIDTH, TEV_MODE_BAR_IMAGE_HEIGHT, 0);
      // Column 5 of the second image lands in column 30 + 5 = 35 of the strip.
      for (int index = 0; index < 2; ++index) {
        const TevImage image = TevModeBarImage(index);
        for (int y = 0; y < image.height; ++y)
          for (int x = 0; x < image.width; ++x)
            strip.SetPixel(index * TEV_MODE_BAR_IMAGE_WIDTH + x, y, image.Pixel(x, y));
      }
      return strip;
    }
    case TEV_PICTURE_ABOUT: return TevAboutImage();
    case TEV_PICTURE_SPLASH: return TevSplashImage();
    default: {
      // Each module answers with an invalid picture for a number it does not know, and the first
      // valid one wins. If two modules shared a number, the earlier in this order would hide the
      // later.
      if (TevImage element = TevElementPicture(resource); element.Valid()) return element;
      if (TevImage tool = TevToolPicture(resource); tool.Valid()) return tool;
      if (TevImage note = TevAnnotationPicture(resource); note.Valid()) return note;
      return TevButtonPicture(resource);
    }
  }
}
