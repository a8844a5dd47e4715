/*
 * Copies pictures between QImage and TevImage pixel by pixel, and saves a TevImage as PNG by way
 * of a QImage.
 */
#include "platform/qt/qt_image.h"

#include <QImage>
#include <QString>
#include <algorithm>

TevImage TevImageFromQImage(const QImage& image) {
  if (image.isNull()) return TevImage();
  // TevImage's 0xAARRGGBB words are QImage's ARGB32 layout.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  TevImage out(argb.width(), argb.height());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(argb.constScanLine(y));
    // Rows are packed without gaps: at a width of 100, row 2 starts at word 200.
    std::copy(row, row + argb.width(),
              out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb.width());
  }
  return out;
}

QImage TevImageToQImage(const TevImage& image) {
  if (!image.Valid()) return QImage();
  // This constructor only borrows the pixels, so copy() gives the result its own memory and lets
  // it outlive the TevImage.
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                static_cast<qsizetype>(image.width) * 4, QImage::Format_ARGB32)
      .copy();
}

bool TevSaveImagePng(const TevImage& image, const std::string& path) {
  if (!image.Valid()) return false;
  return TevImageToQImage(image).save(QString::fromStdString(path), "PNG");
}
