#pragma once
// The printed plan printed to a PDF file through the print view on A4 at
// 600 dpi, 1:100, the print area's lower-left corner at origin X, Y mm, and
// read back by an outside rasteriser (pdftoppm, poppler-utils) at 200 dpi;
// the tests are skipped where it is not installed.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <string>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_page_render.h"
#include "shell/print_view.h"
#include "tests/app/printed_plan.h"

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
    CTevPrintView& view = app_.PrintView();
    view.SetDrawingWindow(&Window());
    std::string pdf = (dir_.Path() / (name + ".pdf")).string();
    EXPECT_TRUE(TevRenderPageToPdf(pdf, kA4At600, [&view](TevCanvas& canvas, const TevPrinterCaps& caps) {
      view.OnDraw(canvas, caps);
    }));
    std::string prefix = (dir_.Path() / name).string();
    int status = QProcess::execute(QString::fromStdString(rasteriser_),
                                   {"-r", QString::number(kRasterDpi), "-png", "-singlefile",
                                    QString::fromStdString(pdf), QString::fromStdString(prefix)});
    EXPECT_EQ(status, 0);
    return QImage(QString::fromStdString(prefix + ".png")).convertToFormat(QImage::Format_RGB32);
  }

  void SetUp() override {
    rasteriser_ = QStandardPaths::findExecutable("pdftoppm").toStdString();
    if (rasteriser_.empty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  }

  std::string rasteriser_;
};
