// The quantity take-off on the desktop: a story of two rooms with a door,
// the take-off chosen from the "Oluştur" menu, the command file written
// beside the program and the report program (a stand-in script here)
// started on it in its folder; then the report program's own work on that
// file: its print preview of the pages, kept as a picture, and the PDF it
// writes, read back by an outside reader (pdftotext) to find the titles
// and a cell where the layout puts them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <fstream>

#include "core/program_directory.h"
#include "core/report_writer.h"
#include "output/report_viewer.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_printer_service.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/two_rooms.h"
#include "tests/support/temp_folder.h"
#include "view/graph_window.h"
#include "view/viewport.h"
#include "view/window_document.h"

namespace quantity_report_desktop_test {

constexpr int kTakeoffCommand = 1233;

struct Word {
  double xMin, yMin, xMax, yMax;  // mm from the page's upper-left corner
};

// The words of the PDF's pages as pdftotext places them.
std::vector<std::pair<std::string, Word>> Words(const std::string& reader, const std::string& pdf,
                                                const std::string& html) {
  EXPECT_EQ(QProcess::execute(QString::fromStdString(reader),
                              {"-bbox", QString::fromStdString(pdf), QString::fromStdString(html)}),
            0);
  std::string text = TevTempFolder::Read(html);
  std::vector<std::pair<std::string, Word>> words;
  QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  constexpr double kMm = 25.4 / 72;
  for (auto it = word.globalMatch(QString::fromStdString(text)); it.hasNext();) {
    auto m = it.next();
    words.push_back({m.captured(5).toStdString(),
                     {m.captured(1).toDouble() * kMm, m.captured(2).toDouble() * kMm, m.captured(3).toDouble() * kMm,
                      m.captured(4).toDouble() * kMm}});
  }
  return words;
}

using QuantityReportDesktop = TevDesktopTest;

TEST_F(QuantityReportDesktop, TakeoffFromTheMenuShownAndWrittenToPdfScreenshot) {
  std::string reader = QStandardPaths::findExecutable("pdftotext").toStdString();
  if (reader.empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  TevDrawing& drawing = graph->Drawing();
  TevPlaceTwoRooms(drawing, [&] { graph->Document().Regenerate(drawing); });
  graph->Viewport().ZoomWindow(-1, -1, 8, 4);
  QApplication::processEvents();

  // The stand-in notes its arguments and its working folder.
  std::string program = dir_ / "tevrapor-stand-in";
  {
    std::ofstream script(program);
    script << "#!/bin/sh\nprintf '%s|' \"$@\" > called.tmp\npwd >> called.tmp\nmv called.tmp called.txt\n";
  }
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  std::string savedDirectory = TevProgramDirectory();
  TevSetProgramDirectory(dir_.Path().string());
  TevSetReportProgram(program);
  ChooseFromMenu(kTakeoffCommand);
  TevSetReportProgram("");
  TevSetProgramDirectory(savedDirectory);
  std::string commandFile = dir_ / "tevrpt.tmp";
  ASSERT_TRUE(TevTempFolder::WaitFor(dir_ / "called.txt"));
  EXPECT_EQ(TevTempFolder::Read(dir_ / "called.txt"), "tevrpt.tmp|" + dir_.Path().string() + "\n");
  EXPECT_EQ(TevTempFolder::Read(commandFile).rfind("TEV_CMD_INITIALIZE_REPORT\r\n", 0), 0u);
  TevSaveScreenshot(window_->Screenshot(), "quantity_report_story.png");

  // The report program's preview of the pages.
  TevQtPrinterService printers;
  TevPrinterService* previous = TevSetPrinters(&printers);
  QImage shot;
  QTimer::singleShot(200, [] {
    if (QWidget* preview = QApplication::activeModalWidget()) preview->resize(900, 1000);
  });
  QTimer::singleShot(1500, [&shot] {
    QWidget* preview = QApplication::activeModalWidget();
    ASSERT_NE(preview, nullptr);
    QApplication::processEvents();
    shot = preview->grab().toImage();
    preview->close();
  });
  EXPECT_TRUE(TevShowReportFile(commandFile));
  ASSERT_FALSE(shot.isNull());
  TevSaveScreenshot(shot, "quantity_report_preview.png");

  // Its PDF: three pages, one per report, each title centred on its page
  // below the page header; the first room's wall row ends with 34.84 set
  // right against the right margin, 195 mm from the paper's edge.
  std::string pdf = dir_ / "metraj.pdf";
  EXPECT_TRUE(TevWriteReportPdf(commandFile, pdf));
  TevSetPrinters(previous);
  auto words = Words(reader, pdf, dir_ / "metraj.html");
  auto find = [&](const std::string& text, size_t from = 0) {
    for (size_t i = from; i < words.size(); ++i)
      if (words[i].first == text) return i;
    return words.size();
  };
  size_t title = find("METRAJI");
  ASSERT_LT(title, words.size());
  const Word& t = words[title].second;
  EXPECT_NEAR(t.yMax, 28.0, 1.5) << "the title's baseline lies 28 mm down";
  size_t cell = find("34.84");
  ASSERT_LT(cell, words.size());
  const Word& c = words[cell].second;
  EXPECT_NEAR(c.xMax, 194, 1.0);
  EXPECT_NEAR(c.yMax, 47.9, 1.5);
  // Rasterised, the first page has ink where the title and that cell
  // stand, and none right of the cell's end.
  std::string rasteriser = QStandardPaths::findExecutable("pdftoppm").toStdString();
  if (!rasteriser.empty()) {
    constexpr int kDpi = 100;
    std::string prefix = dir_ / "metraj";
    EXPECT_EQ(QProcess::execute(QString::fromStdString(rasteriser),
                                {"-r", QString::number(kDpi), "-png", "-f", "1", "-l", "1", "-singlefile",
                                 QString::fromStdString(pdf), QString::fromStdString(prefix)}),
              0);
    QImage page(QString::fromStdString(prefix + ".png"));
    ASSERT_FALSE(page.isNull());
    auto inkIn = [&page](double left, double top, double right, double bottom) {
      int ink = 0;
      for (int y = static_cast<int>(top * kDpi / 25.4); y <= bottom * kDpi / 25.4; ++y)
        for (int x = static_cast<int>(left * kDpi / 25.4); x <= right * kDpi / 25.4; ++x)
          ink += qGray(page.pixel(x, y)) < 128;
      return ink;
    };
    EXPECT_GT(inkIn(95, 24, 115, 28), 20) << "the title, centred 28 mm down";
    EXPECT_GT(inkIn(186, 45.5, 194, 47.9), 10) << "34.84 against the right margin";
    EXPECT_EQ(inkIn(194.5, 40, 205, 60), 0) << "nothing beyond the right margin";
  }
  EXPECT_LT(find("TAVAN"), words.size());
  EXPECT_LT(find("DUVAR"), words.size());
  EXPECT_LT(find("58.44"), words.size());
}

}  // namespace quantity_report_desktop_test
