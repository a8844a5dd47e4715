#pragma once
// The printed plan printed to a PDF file through the print view on A4 at
// 600 dpi, 1:100, the print area's lower-left corner at origin X, Y mm, and
// read back by an outside rasteriser (pdftoppm, poppler-utils) at 200 dpi;
// the tests are skipped where it is not installed.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <string>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_page_render.h"
#include "shell/print_view.h"
#include "view/graph_window.h"
#include "tests/app/printed_plan.h"

// The drawing window printed through the print view, with the print
// settings as they stand, onto one page of the caps in the PDF file
// folder/name.pdf, and read back by the rasteriser at dpi into
// folder/name.png; a null picture when either step failed.
inline QImage TevPrintAndRasterise(CTevPrintView& view, CTevGraphWindow& window, const TevPrinterCaps& caps,
                                   const std::filesystem::path& folder, const std::string& name, int dpi,
                                   const std::string& rasteriser) {
  view.SetDrawingWindow(&window);
  const std::string pdf = (folder / (name + ".pdf")).string();
  if (!TevRenderPageToPdf(pdf, caps, [&view](TevCanvas& canvas, const TevPrinterCaps& c) { view.OnDraw(canvas, c); }))
    return {};
  const std::string prefix = (folder / name).string();
  if (QProcess::execute(QString::fromStdString(rasteriser), {"-r", QString::number(dpi), "-png", "-singlefile",
                                                             QString::fromStdString(pdf), QString::fromStdString(prefix)}) != 0)
    return {};
  return QImage(QString::fromStdString(prefix + ".png")).convertToFormat(QImage::Format_RGB32);
}

// Pixels of the page darker than near-white in any channel.
inline int TevInkPixels(const QImage& page) {
  int ink = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb c = page.pixel(x, y);
      if (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200) ++ink;
    }
  return ink;
}

inline constexpr TevPrinterCaps kA4At600{210, 297, 600, 600};
inline constexpr int kRasterDpi = 200;
inline constexpr double kRasterPerMm = kRasterDpi / 25.4;
inline constexpr double kOriginX = 10, kOriginY = 20;

class PdfRasterPlan : public PrintedPlan {
 protected:
  // Prints the story with the area kind into a PDF file named after name
  // and rasterises it; a null picture when the rasteriser failed.
  QImage PrintAndRasterise(int32_t kind, const std::string& name) {
    using P = TevPrintSettings;
    TevByteView print = TevGS().Print();
    print.SetInt(P::PrintArea, kind);
    print.SetDouble(P::ScaleDenominator, 100);
    print.SetFlag(P::ScaleToPaper, false);
    print.SetDouble(P::OriginX, kOriginX);
    print.SetDouble(P::OriginY, kOriginY);
    QImage page = TevPrintAndRasterise(app_.PrintView(), Window(), kA4At600, dir_.Path(), name, kRasterDpi, rasteriser_);
    EXPECT_FALSE(page.isNull());
    return page;
  }

  void SetUp() override {
    rasteriser_ = QStandardPaths::findExecutable("pdftoppm").toStdString();
    if (rasteriser_.empty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  }

  std::string rasteriser_;
};
