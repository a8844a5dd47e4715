/*
 * Prints a drawing window through the modal preview. DoPrintPreview hands the printer service a
 * callback to OnDraw, which recomputes the page mapping and then draws; when the preview returns,
 * OnEndPrintPreview starts the plot command again. The mapping is shared through printRect_ here,
 * the application's resolution and the frame's page geometry.
 */
#include "shell/print_view.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/dxf_document.h"
#include "core/native_path.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "platform/canvas.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/shell_project.h"
#include "view/graph_window.h"
#include "view/print_output.h"
#include "view/page_mapping.h"

CTevPrintView::CTevPrintView(CTevNorvaApp& app) : app_(app) {}

double TevWidestPen() {
  double widest = 0;
  for (int colour = 0; colour < TevPenTable::kCount; ++colour) widest = std::max(widest, TevPens().Width(colour));
  return widest;
}

GeoBox CTevPrintView::PrintArea(const CTevGraphWindow& window, int32_t kind) {
  const DxfHeader& header = *window.Drawing().Document()->header;
  switch (kind) {
    case TEV_PRINT_AREA_SCREEN: return window.Screen().VisibleRect();
    case TEV_PRINT_AREA_EXTENTS:
      return {header.extentsMin.x, header.extentsMin.y, header.extentsMax.x, header.extentsMax.y};
    case TEV_PRINT_AREA_WINDOW: {
      TevByteView print = TevGS().Print();
      size_t w = TevPrintSettings::PickedWindow;
      // The corners go out in the order they are stored, without sorting here.
      return {print.Double(w), print.Double(w + 8), print.Double(w + 16), print.Double(w + 24)};
    }
    // Takes the limits and also any unknown kind.
    default: return {header.limitsMin.x, header.limitsMin.y, header.limitsMax.x, header.limitsMax.y};
  }
}

void CTevPrintView::ComputePageMapping(const TevPrinterCaps& caps) {
  if (!window_) return;
  TevByteView print = TevGS().Print();
  GeoBox area = PrintArea(*window_, print.Int(TevPrintSettings::PrintArea));
  TevPageMapping mapping = TevComputePageMapping(caps, print, area, TevWidestPen());
  printRect_ = mapping.printRect;
  app_.printerResolution = mapping.pixelsPerMillimetre;
  if (CTevMainFrame* frame = app_.MainFrame()) {
    // Copies as many values as paperArea has; the frame's geometry must have room for them.
    std::copy(mapping.paperArea.begin(), mapping.paperArea.end(), frame->PageGeometry().begin());
  }
}

void CTevPrintView::OnDraw(TevCanvas& canvas, const TevPrinterCaps& caps) {
  if (!window_) return;
  app_.printing = true;
  // Must precede the clip and the drawing, which use the rectangle and resolution it sets for this
  // printer's page.
  ComputePageMapping(caps);
  bool clipped = TevGS().Print().Int(TevPrintSettings::PrintArea) != TEV_PRINT_AREA_EXTENTS;
  if (clipped) canvas.SetClipRect(printRect_);
  TevPrintDrawing(*window_, canvas, app_.printerResolution);
  if (clipped) canvas.ResetClip();
  app_.printing = false;
}

std::string CTevPrintView::PrintFileName() const {
  std::error_code ec;
  // The error_code overloads report a file system failure without throwing.
  std::filesystem::path folder = std::filesystem::current_path(ec);
  if (const TevShellProject* project = app_.Project(); project && !project->Path().empty())
    folder = std::filesystem::absolute(std::filesystem::path(TevNativePath(project->Path())).parent_path(), ec);
  std::string name = window_ ? window_->Title() : std::string();
  // A title names no folder.
  for (char& c : name)
    if (c == '/' || c == '\\') c = '-';
  if (name.empty()) name = "plan";
  // The extension is appended, not replaced: the title kat/1.2 with project folder /work gives
  // /work/kat-1.2.pdf.
  return (folder / (name + ".pdf")).string();
}

void CTevPrintView::DoPrintPreview(bool pdf) {
  previewActive_ = 1;
  TevPrinters().RunPreview(
      TevUI().MainWindow(), [this](TevCanvas& canvas, const TevPrinterCaps& caps) { OnDraw(canvas, caps); },
      pdf, PrintFileName());
  OnEndPrintPreview();
}

void CTevPrintView::OnEndPrintPreview() {
  // Cleared first, because StartCommand can open the plotter settings again, and from there
  // another preview.
  previewActive_ = 0;
  CTevMainFrame* frame = app_.MainFrame();
  // With no drawing window active, nothing is restarted.
  if (frame && frame->ActiveGraphWindow()) frame->StartCommand(TEV_CMD_PLOT);
}
