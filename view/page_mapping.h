#pragma once
// The page mapping worked out before each printed page: from the printer's
// page (size in mm, pixels per inch), the print record's scale, origin and
// fit-to-paper switch, and the world rectangle to print, it fills the
// record's worked-out fields (the page of print_page.h), the print
// rectangle in device pixels and the printer's pixels per millimetre.
//
// The area's lower-left corner lands origin X mm right of and origin Y mm
// above the page's lower-left corner. Fitted to the paper, the area fills
// the paper less twice the widest pen, times 0.995, on the axis that fits
// first; the scale field then holds the fitted denominator.
#include <array>

#include "core/geometry2d.h"
#include "model/byte_block.h"
#include "platform/printer_service.h"
#include "platform/rect.h"

constexpr double TEV_INCHES_PER_MILLIMETRE = 0.03937007874015748;

struct TevPageMapping {
  // The print area on the page in whole device pixels, cut toward zero
  // (and held within the printer's reach).
  TevRect printRect;
  // The printer's pixels per millimetre across, for pen widths.
  double pixelsPerMillimetre = 0;
  // The print area on the paper in whole mm: left, bottom, right, top,
  // paper width, paper height.
  std::array<int, 6> paperArea{};
};

// widestPen is the widest pen of the pen table in mm (below 0 counts as 0).
// An area of no width fits the paper on its height alone, one of no height
// on its width, one of neither keeps the scale; a scale denominator of
// magnitude at most 1e-7 keeps the pixels per unit the record held.
TevPageMapping TevComputePageMapping(const TevPrinterCaps& caps, TevByteView print, const GeoBox& area,
                                     double widestPen);
