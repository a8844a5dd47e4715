// A page drawn without a printer: into a picture at the page's resolution
// and into a one-page PDF file of the page's size, the drawing handed the
// page's capabilities.
#include "platform/qt/qt_page_render.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "platform/canvas.h"
#include "platform/qt/qt_application.h"
#include "tests/support/temp_folder.h"

namespace {

// Draws one page through a callback, first into an image and then into a PDF file, and checks the
// result of each. The callbacks copy the capabilities they are handed into a local, which the
// tests compare with those passed in. A path in a missing folder must give false.
class QtPageRender : public testing::Test {
 protected:
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
};

}  // namespace

TEST_F(QtPageRender, APictureHasThePagesPixelsAndTheDrawing) {
  TevPrinterCaps caps{100, 50, 254, 127};  // 10 and 5 pixels a mm
  TevPrinterCaps seen{};
  TevImage image = TevRenderPageToImage(caps, [&](TevCanvas& canvas, const TevPrinterCaps& given) {
    seen = given;
    canvas.FillRect({100, 20, 110, 30}, 0x000000);
  });
  EXPECT_EQ(seen, caps);
  // 100 mm at 254 dots an inch is 100 * 254 / 25.4 = 1000 pixels; 50 mm at 127 is 250.
  ASSERT_EQ(image.width, 1000);
  ASSERT_EQ(image.height, 250);
  EXPECT_EQ(image.Pixel(105, 25) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(image.Pixel(99, 25) & 0xFFFFFF, 0xFFFFFFu) << "white paper around it";
  // The right edge is exclusive: columns 100 to 109 are filled, 110 is paper again.
  EXPECT_EQ(image.Pixel(110, 25) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(QtPageRender, APdfFileHoldsOnePageOfThePagesSize) {
  TevTempFolder dir;
  std::string path = (dir.Path() / "page.pdf").string();
  TevPrinterCaps seen{};
  ASSERT_TRUE(TevRenderPageToPdf(path, {210, 297, 600, 600}, [&](TevCanvas& canvas, const TevPrinterCaps& given) {
    seen = given;
    canvas.DrawLine(0, 0, 4000, 4000, 0);
  }));
  EXPECT_EQ(seen.widthMm, 210);
  EXPECT_EQ(seen.heightMm, 297);
  EXPECT_EQ(seen.dpiX, 600);
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // Each pattern includes the character after the word, so the page tree's "/Type /Pages" is not
  // counted.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
      << "one page";
  // A4 in points: 595.28 by 841.89.
  EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595.") || bytes.contains("/MediaBox [ 0 0 595."));
}

TEST_F(QtPageRender, APdfFileThatCannotBeWrittenFails) {
  EXPECT_FALSE(TevRenderPageToPdf("/nonexistent-folder/page.pdf", {210, 297, 600, 600}, {}));
}
