#pragma once
// Where a printed page puts the drawing: the values the print page mapping
// works out before each page and keeps in the print record of the general
// settings block, and the printer's resolution for pen widths. The drawing
// window maps world metres to device pixels with them while it prints.
//
// world to device: px = Ox + Fx + Kx x;   py = D - Oy + Fy - Ky y   (y down)
// device to world: x = (px - Ox - Fx) / Kx;  y = (D - Oy + Fy - py) / Ky
// with D the page height, (Ox, Oy) the page origin and (Fx, Fy) the shift
// in device pixels, Kx, Ky the device pixels per metre. The two directions
// are exact inverses, so the area's lower-left corner, which the mapping
// shifts to the origin, lands Ox pixels right of and Oy pixels above the
// page's lower-left corner. No rounding: the line output rounds.
#include <cstdint>

#include "model/byte_block.h"

struct TevPrintPage {
  int32_t deviceHeight = 0;
  double originX = 0, originY = 0;
  double shiftX = 0, shiftY = 0;
  double pixelsPerMetreX = 1, pixelsPerMetreY = 1;
  double pixelsPerMillimetre = 0;  // the printer's, for pen widths

  // The page of the print record (its worked-out fields) and the printer's
  // pixels per millimetre.
  static TevPrintPage FromSettings(TevByteView print, double printerPixelsPerMillimetre);
  // A page can be drawn on only with a positive, finite scale on both axes.
  bool Usable() const;

  void WorldToDevice(double x, double y, double* px, double* py) const {
    *px = originX + shiftX + pixelsPerMetreX * x;
    *py = deviceHeight - originY + shiftY - pixelsPerMetreY * y;
  }
  void DeviceToWorld(double px, double py, double* x, double* y) const {
    *x = (px - originX - shiftX) / pixelsPerMetreX;
    *y = (deviceHeight - originY + shiftY - py) / pixelsPerMetreY;
  }
  // A pen of that many millimetres in device pixels, rounded half away
  // from zero.
  int PenWidth(double millimetres) const;
};

// Device pixels a printed line may reach: beyond any page, and well
// inside what an int holds. A line is cut to this square (exactly, along
// its own direction); false when nothing of it is left or an end is not a
// number.
constexpr double TEV_PRINTER_REACH = 1e6;
bool TevClipToPrinterRange(double* x1, double* y1, double* x2, double* y2);
