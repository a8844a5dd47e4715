/*
 * Maps the drawing onto a printer page and runs one page's print. TevPrintDrawing builds the page
 * from the print settings, gives up if it is unusable, flushes the screen output, then lets a
 * drawing painter send the drawing through a TevPrintOutput on the lent canvas. While that runs,
 * the painter's colours, lengths and pen widths come from the overrides here, which lean on the
 * page's own mapping.
 */
#include "view/print_output.h"

#include <cmath>
#include <cstdint>

#include "core/color_index.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "view/drawing_painter.h"
#include "view/graph_window.h"

TevPrintOutput::TevPrintOutput(TevDrawing& drawing, const TevPrintPage& page)
    : TevCanvasOutput(drawing), page_(page) {}

TevColor TevPrintOutput::ColorOf(int colorIndex) const {
  uint8_t r, g, b;
  TevColorIndexToRgb(colorIndex, &r, &g, &b);
  return TevArgb(r, g, b);
}

int TevPrintOutput::WorldLengthToPixels(double length) const {
  if (std::fabs(length) <= 1e-7) return 0;
  double x0, x1, y;
  page_.WorldToDevice(0, 0, &x0, &y);
  page_.WorldToDevice(length, 0, &x1, &y);
  // The origin and shift cancel in the difference, leaving the horizontal scale: 0.25 m at 4000
  // pixels per metre gives 1000.
  double pixels = x1 - x0;
  // Far beyond any page: as far as an int reaches.
  if (!(std::fabs(pixels) < 2e9)) return pixels < 0 ? -2000000000 : 2000000000;
  return static_cast<int>(pixels);
}

GeoBox TevPrintOutput::VisibleRect() const {
  constexpr double kEverywhere = 1.7e200;
  return {-kEverywhere, -kEverywhere, kEverywhere, kEverywhere};
}

int TevPrintOutput::PenWidth(int colorIndex) const { return page_.PenWidth(TevPens().Width(colorIndex)); }

bool TevPrintDrawing(CTevGraphWindow& window, TevCanvas& canvas, double printerPixelsPerMillimetre) {
  TevPrintPage page = TevPrintPage::FromSettings(TevGS().Print(), printerPixelsPerMillimetre);
  // Tested before the flush, so a refused page leaves the screen output untouched.
  if (!page.Usable()) return false;
  TevScreenOutput& screen = window.Screen();
  screen.FlushDrawing();  // what waits was placed on the screen
  TevPrintOutput printer(window.Drawing(), page);
  printer.Follow(screen);
  printer.DrawOn(canvas, [&] { TevDrawingPainter(window, printer).DrawDrawing(); });
  return true;
}
