#pragma once
// The print view: prints a drawing window through the printer service's
// preview. For every page asked of it, it works out the page mapping of the
// print record for the printer's page, lends the page's canvas to the
// drawing window and lets it draw the whole drawing as on the screen,
// clipped to the print area unless the area is the drawing's extents. When
// the preview closes the plot command starts again in the active drawing
// window, so the plotter settings reappear.
//
// The application owns it; it is never shown in a frame of its own.
#include <cstdint>

#include "core/geometry2d.h"
#include "platform/printer_service.h"
#include "platform/rect.h"

class CTevGraphWindow;
class CTevNorvaApp;
class TevCanvas;

constexpr int TEV_CMD_PLOT = 1023;

// What the print record's area kind prints.
enum : int32_t {
  TEV_PRINT_AREA_SCREEN = 0,   // the window's visible area
  TEV_PRINT_AREA_EXTENTS = 1,  // the drawing's extents, not clipped
  TEV_PRINT_AREA_LIMITS = 2,
  TEV_PRINT_AREA_WINDOW = 3,   // the picked window
};

class CTevPrintView {
 public:
  explicit CTevPrintView(CTevNorvaApp& app);

  // The window to print; set before each preview.
  void SetDrawingWindow(CTevGraphWindow* window) { window_ = window; }
  CTevGraphWindow* DrawingWindow() const { return window_; }
  bool PreviewActive() const { return previewActive_ != 0; }
  // The print area on the last page drawn, device pixels.
  const TevRect& PrintRect() const { return printRect_; }

  // The world rectangle the record's area kind prints of the window.
  static GeoBox PrintArea(const CTevGraphWindow& window, int32_t kind);
  // Fills the record's worked-out fields for the page, the print
  // rectangle, the application's printer resolution and the frame's
  // record of the last print area.
  void ComputePageMapping(const TevPrinterCaps& caps);
  // Draws one page of the drawing window on the page's canvas.
  void OnDraw(TevCanvas& canvas, const TevPrinterCaps& caps);

  // Runs the modal preview of the drawing window (with the PDF printer
  // when pdf is set), then OnEndPrintPreview.
  void DoPrintPreview(bool pdf);
  // The file a print to a file is offered: the window's title as a PDF
  // file in the project's folder, or in the current folder while the
  // project has none.
  std::string PrintFileName() const;
  void OnEndPrintPreview();

 private:
  CTevNorvaApp& app_;
  CTevGraphWindow* window_ = nullptr;
  uint8_t previewActive_ = 0;
  TevRect printRect_;
};

// The widest pen of the pen table, mm.
double TevWidestPen();
