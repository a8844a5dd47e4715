/*
 * Turns the printer's page, the print record and a world rectangle into the numbers a page is
 * drawn with. The scale is settled first, from the denominator or by fitting to the paper; then
 * the shift is measured with a page that has none; last, the finished page maps the area's corners
 * to the print rectangle. Results go back into the record as they are found, and later steps read
 * them from there, so the order matters.
 */
#include "view/page_mapping.h"

#include <algorithm>
#include <cmath>

#include "model/general_settings.h"
#include "view/print_page.h"

namespace {

using P = TevPrintSettings;

// The tolerance grows with the coordinate: near 1000 a span of up to about 0.0001 counts as none.
bool NoExtent(double low, double high) { return std::fabs(high - low) <= 1e-7 + 1e-7 * std::fabs(high); }

// Paper mm per world unit that fits the area on the paper; 0 when the area
// spans nothing to fit.
double FitFactor(const TevPrinterCaps& caps, const GeoBox& area, double widestPen) {
  double w = std::max(widestPen, 0.0);
  bool noWidth = NoExtent(area.x1, area.x2), noHeight = NoExtent(area.y1, area.y2);
  if (noWidth && noHeight) return 0;
  double sx = std::fabs((caps.widthMm - 2 * w) / (area.x2 - area.x1));
  double sy = std::fabs((caps.heightMm - 2 * w) / (area.y2 - area.y1));
  double f;
  // An axis without extent would divide by almost nothing, so only the other one counts. Otherwise
  // the smaller factor wins: 200 by 300 mm of paper and an area of 10 by 10 give 20 and 30, so 20,
  // then 19.9 after the margin.
  if (noWidth) f = sy;
  else if (noHeight) f = sx;
  else f = sy - (1e-7 + 1e-7 * std::fabs(sy)) <= sx ? sy : sx;
  f *= 0.995;
  return std::isfinite(f) && f > 0 ? f : 0;
}

// Whole pixels or millimetres, cut toward zero, within the printer's reach.
int Whole(double value) {
  // NaN passes through a clamp unchanged and has no defined conversion to int, so it is caught
  // first.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -TEV_PRINTER_REACH, TEV_PRINTER_REACH));
}

}  // namespace

TevPageMapping TevComputePageMapping(const TevPrinterCaps& caps, TevByteView print, const GeoBox& area,
                                     double widestPen) {
  TevPageMapping mapping;
  double mx = caps.dpiX * TEV_INCHES_PER_MILLIMETRE;
  double my = caps.dpiY * TEV_INCHES_PER_MILLIMETRE;
  mapping.pixelsPerMillimetre = mx;

  double scale = print.Double(P::ScaleDenominator);
  // World units count as metres: at 1:100 and 10 pixels per mm, a metre takes 10 * 1000 / 100 =
  // 100 pixels.
  if (std::fabs(scale) > 1e-7) {
    print.SetDouble(P::PixelsPerMetreX, mx * 1000 / scale);
    print.SetDouble(P::PixelsPerMetreY, my * 1000 / scale);
  }
  print.SetInt(P::PageHeight, static_cast<int32_t>(std::lround(caps.heightMm * my)));
  print.SetDouble(P::OriginXPixels, print.Double(P::OriginX) * mx);
  print.SetDouble(P::OriginYPixels, print.Double(P::OriginY) * my);

  // Replaces the scale set above. A factor of 19.9 mm per metre gives a denominator of about
  // 50.25; a factor of 0 leaves the scale alone.
  if (print.Flag(P::ScaleToPaper)) {
    if (double f = FitFactor(caps, area, widestPen); f > 0) {
      print.SetDouble(P::PixelsPerMetreX, mx * f);
      print.SetDouble(P::PixelsPerMetreY, my * f);
      print.SetDouble(P::ScaleDenominator, 1000 / f);
    }
  }

  // The shift that puts the area's lower-left corner on the origin.
  print.SetDouble(P::ShiftX, 0);
  print.SetDouble(P::ShiftY, 0);
  TevPrintPage unshifted = TevPrintPage::FromSettings(print, mx);
  double cornerX, cornerY, zeroX, zeroY;
  unshifted.WorldToDevice(area.x1, area.y1, &cornerX, &cornerY);
  unshifted.WorldToDevice(0, 0, &zeroX, &zeroY);
  // Subtracting the image of the world's zero point removes the constant part of the mapping and
  // leaves the corner's own distance in pixels, which the shift then cancels.
  print.SetDouble(P::ShiftX, -(cornerX - zeroX));
  print.SetDouble(P::ShiftY, -(cornerY - zeroY));

  // Read from the record again, now that the shifts are in it.
  TevPrintPage page = TevPrintPage::FromSettings(print, mx);
  double left, bottom, right, top;
  page.WorldToDevice(area.x1, area.y1, &left, &bottom);
  page.WorldToDevice(area.x2, area.y2, &right, &top);
  mapping.printRect = {Whole(left), Whole(top), Whole(right), Whole(bottom)};

  // Left and bottom come straight from the origin in mm. Top is turned round, because device
  // pixels count down from the page's upper edge: 297 mm of paper with the top at 47 mm gives 250.
  mapping.paperArea = {Whole(print.Double(P::OriginX)),
                       Whole(print.Double(P::OriginY)),
                       Whole(mapping.printRect.right / mx),
                       Whole(caps.heightMm - mapping.printRect.top / my),
                       caps.widthMm,
                       caps.heightMm};
  return mapping;
}
