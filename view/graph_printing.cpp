// The drawing window on a printer's page: the page's mapping in place of
// the screen's, the print palette and the pens' printed widths.
#include <cstdint>

#include "core/color_index.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "view/graph_window.h"

bool CTevGraphWindow::BeginPrinting(double printerPixelsPerMillimetre) {
  TevPrintPage page = TevPrintPage::FromSettings(TevGS().Print(), printerPixelsPerMillimetre);
  if (!page.Usable()) return false;
  FlushDrawing();  // what waits was placed on the screen
  printPage_ = page;
  printing_ = true;
  ForgetSelections();
  return true;
}

void CTevGraphWindow::EndPrinting() {
  if (!printing_) return;
  FlushDrawing();
  printing_ = false;
  ForgetSelections();
}

void CTevGraphWindow::ForgetSelections() {
  // What was selected has the other device's colours and widths.
  penColor_ = brushColor_ = textColorIndex_ = -1;
  penStyle_ = TEV_PEN_NULL;
}

bool CTevGraphWindow::PrintDrawing(TevCanvas& canvas, double printerPixelsPerMillimetre) {
  if (!BeginPrinting(printerPixelsPerMillimetre)) return false;
  DrawOn(canvas, [&] { DrawDrawing(); });
  EndPrinting();
  return true;
}

TevColor CTevGraphWindow::ColorOf(int colorIndex) const {
  if (!printing_) return ScreenColor(colorIndex);
  uint8_t r, g, b;
  TevColorIndexToRgb(colorIndex, &r, &g, &b);
  return TevArgb(r, g, b);
}
