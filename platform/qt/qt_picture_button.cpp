/*
 * Paints the dialogs' picture button and passive picture control. The button leaves painting to
 * its base class until pictures are set, then paints through its bitmap button. The control adapts
 * its picture's colours once, when made, and works out at each paint whether to centre or stretch
 * it.
 */
#include "platform/qt/qt_picture_button.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_pictures.h"

namespace {

// qRgb sets full alpha, so a translucent pixel of this grey does not match.
constexpr QRgb kClassicGrey = qRgb(192, 192, 192);
constexpr int kLastRecoloured = 12300;
// A picture this much smaller or larger than its control is stretched.
constexpr int kStretchSlack = 6;

// The picture centred in the area, its middle shown when it is larger.
QPoint Centred(const QSize& area, const QSize& picture) {
  // A larger picture gets a negative offset: 26 pixels in an area of 20 start at -3, losing 3 at
  // either side.
  return QPoint((area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2);
}

}  // namespace

void TevQtPictureButton::SetPictures(int released, int pressed) {
  button_.LoadPictures(released, pressed);
  // From here on a drawer set on the base class no longer paints, though it still gets the mouse.
  picturesSet_ = true;
  update();
}

void TevQtPictureButton::paintEvent(QPaintEvent* event) {
  if (!picturesSet_) {
    TevQtOwnerDrawButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  TevQtCanvas canvas(painter);
  button_.DrawItem(canvas, {0, 0, width(), height()}, isDown(), hasFocus());
}

TevQtPictureControl::TevQtPictureControl(int id, QWidget* parent)
    : QWidget(parent), id_(id), picture_(TevQtPicture(id + 1000)) {
  setEnabled(false);
  setFocusPolicy(Qt::NoFocus);
  if (!Recoloured()) return;
  QRgb face = palette().color(QPalette::Button).rgb();
  // ARGB32 makes a pixel one QRgb, which the row cast below relies on.
  QImage image = picture_.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == kClassicGrey) row[x] = face;
  }
  picture_ = QPixmap::fromImage(image);
}

bool TevQtPictureControl::Recoloured() const {
  // Reads the palette anew at each call, so the constructor and FitPicture agree as long as the
  // button colour stays the same.
  return id_ <= kLastRecoloured && !picture_.isNull() &&
         palette().color(QPalette::Button).rgb() != kClassicGrey;
}

void TevQtPictureControl::FitPicture() {
  if (Recoloured()) resize(picture_.size());
}

QRect TevQtPictureControl::PictureRect() const {
  if (picture_.isNull()) return QRect();
  // A difference of 6 pixels is still centred; 7 in either direction stretches the picture over
  // the whole control, without regard to its proportions.
  bool stretch = std::abs(width() - picture_.width()) > kStretchSlack ||
                 std::abs(height() - picture_.height()) > kStretchSlack;
  if (stretch) return rect();
  return QRect(Centred(size(), picture_.size()), picture_.size());
}

void TevQtPictureControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  if (!picture_.isNull()) painter.drawPixmap(PictureRect(), picture_);
}
