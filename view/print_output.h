#pragma once
// A printed page as an output: world metres to device pixels through the
// page of the print record (TevPrintPage), colours from the print palette,
// pens as wide as the pen table says at the printer's resolution, lines
// cut only to the printer's reach (the print view clips to the print
// area). Texts go as their glyph outlines unless the settings ask for
// filled texts. The window makes one for each page and lends it the
// printer's canvas (DrawOn); the screen's selections and pens are never
// the page's, nor the page's the screen's.
#include "view/canvas_output.h"
#include "view/print_page.h"

class CTevGraphWindow;

class TevPrintOutput final : public TevCanvasOutput {
 public:
  TevPrintOutput(TevDrawing& drawing, const TevPrintPage& page);

  const TevPrintPage& Page() const { return page_; }
  // The print palette: the colour index's own colour, where the screen
  // may show another.
  TevColor ColorOf(int colorIndex) const override;
  void WorldToScreen(double x, double y, double* sx, double* sy) const override {
    page_.WorldToDevice(x, y, sx, sy);
  }
  void ScreenToWorld(double px, double py, double* x, double* y) const override {
    page_.DeviceToWorld(px, py, x, y);
  }
  int WorldLengthToPixels(double length) const override;
  // A printed page shows the whole drawing; the page's own clip keeps it
  // to the print area.
  GeoBox VisibleRect() const override;
  bool Printing() const override { return true; }

 protected:
  int PenWidth(int colorIndex) const override;
  bool ClipPixelSegment(double* x1, double* y1, double* x2, double* y2) const override {
    return TevClipToPrinterRange(x1, y1, x2, y2);
  }
  // Fills reach as far as lines do: the page clips to the print area.
  GeoBox HatchReach() const override {
    return {-TEV_PRINTER_REACH, -TEV_PRINTER_REACH, TEV_PRINTER_REACH, TEV_PRINTER_REACH};
  }

 private:
  TevPrintPage page_;
};

// Draws the window's drawing on a printer's page: the page of the general
// settings' print record (worked out for the page about to be drawn), the
// drawing in its own bracket on the canvas, without the grid, the border,
// the contour or the nodes. False, nothing drawn, when the record holds no
// usable scale.
bool TevPrintDrawing(CTevGraphWindow& window, TevCanvas& canvas, double printerPixelsPerMillimetre);
