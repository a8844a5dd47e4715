/*
 * Turns the stored print record into a page mapping, and keeps pen widths and line ends within
 * what a device can take. FromSettings copies the values unchecked, so Usable has to pass before
 * the mapping is relied on. The clip works on coordinates already in device pixels.
 */
#include "view/print_page.h"

#include <cmath>

#include "core/segment_clip.h"
#include "model/general_settings.h"

TevPrintPage TevPrintPage::FromSettings(TevByteView print, double printerPixelsPerMillimetre) {
  TevPrintPage page;
  page.deviceHeight = print.Int(TevPrintSettings::PageHeight);
  page.originX = print.Double(TevPrintSettings::OriginXPixels);
  page.originY = print.Double(TevPrintSettings::OriginYPixels);
  page.shiftX = print.Double(TevPrintSettings::ShiftX);
  page.shiftY = print.Double(TevPrintSettings::ShiftY);
  page.pixelsPerMetreX = print.Double(TevPrintSettings::PixelsPerMetreX);
  page.pixelsPerMetreY = print.Double(TevPrintSettings::PixelsPerMetreY);
  page.pixelsPerMillimetre = printerPixelsPerMillimetre;
  return page;
}

bool TevPrintPage::Usable() const {
  // DeviceToWorld divides by these scales, so zero must fail; isfinite is needed because infinity
  // would pass k > 0.
  auto scale = [](double k) { return std::isfinite(k) && k > 0; };
  return scale(pixelsPerMetreX) && scale(pixelsPerMetreY) && std::isfinite(originX) &&
         std::isfinite(originY) && std::isfinite(shiftX) && std::isfinite(shiftY) &&
         std::isfinite(pixelsPerMillimetre);
}

int TevPrintPage::PenWidth(double millimetres) const {
  double pixels = millimetres * pixelsPerMillimetre;
  // Pens beyond any page are no pen a printer has.
  if (!std::isfinite(pixels) || std::fabs(pixels) > 1e6) return 1;
  // At 12 pixels per millimetre, 0.25 mm gives 3 and 0.02 mm gives 0.
  return static_cast<int>(std::lround(pixels));
}

bool TevClipToPrinterRange(double* x1, double* y1, double* x2, double* y2) {
  // Comes first because the clip cannot work out a crossing from an infinite or NaN end.
  if (!(std::isfinite(*x1) && std::isfinite(*y1) && std::isfinite(*x2) && std::isfinite(*y2))) return false;
  constexpr double r = TEV_PRINTER_REACH;
  auto within = [](double v) { return std::fabs(v) <= r; };
  if (within(*x1) && within(*y1) && within(*x2) && within(*y2)) return true;
  GeoSegment2 segment{{*x1, *y1}, {*x2, *y2}};
  // The ends are written back only after success; a line from (0, 0) to (4e6, 2e6) becomes (0, 0)
  // to (1e6, 5e5).
  if (!TevClipSegmentToBox({-r, -r, r, r}, &segment)) return false;
  *x1 = segment.p1.x;
  *y1 = segment.p1.y;
  *x2 = segment.p2.x;
  *y2 = segment.p2.y;
  return true;
}
