// The drawing surface's cursors: the shapes Qt has where they fit, our own
// pictures elsewhere, each distinct and holding its hot spot.
#include "platform/qt/qt_cursors.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>
#include <QPixmap>

#include "platform/qt/qt_application.h"

namespace {

class QtCursors : public testing::Test {
 protected:
  // Cursors and pixmaps need a running Qt application. One for the whole suite is enough, so it is
  // set up before the first test.
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
};

TEST_F(QtCursors, DrawnCursorsAreDistinctPicturesAroundTheirHotSpot) {
  const struct {
    int resource;
    QPoint hot;
  } drawn[] = {{24150, {15, 15}}, {24260, {15, 15}}, {24450, {15, 15}},
               {24460, {15, 15}}, {24390, {15, 15}}, {24030, {12, 12}}};
  std::vector<QImage> seen;
  for (const auto& d : drawn) {
    QCursor cursor = TevQtCursor(d.resource);
    // Only a bitmap cursor carries a pixmap, so there is no use going on without one.
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << d.resource;
    EXPECT_EQ(cursor.hotSpot(), d.hot) << d.resource;
    QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(32, 32)) << d.resource;
    int black = 0, white = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        QRgb p = image.pixel(x, y);
        // Only fully opaque pixels are counted, so blended edge pixels count neither as black nor
        // as white.
        if (qAlpha(p) < 255) continue;
        black += p == qRgb(0, 0, 0);
        white += p == qRgb(255, 255, 255);
      }
    EXPECT_GT(black, 10) << d.resource;
    EXPECT_GT(white, black) << d.resource << ": a halo shows it on black";
    // Each picture is compared with those before it, which covers every pair once.
    for (const QImage& other : seen) EXPECT_NE(image, other) << d.resource;
    seen.push_back(image);
  }
}

TEST_F(QtCursors, QtShapesWhereTheyFitAndTheCrossForTheRest) {
  EXPECT_EQ(TevQtCursor(24020).shape(), Qt::CrossCursor);
  EXPECT_EQ(TevQtCursor(24050).shape(), Qt::OpenHandCursor);
  // A number with no cursor of its own falls back to the cross.
  EXPECT_EQ(TevQtCursor(12345).shape(), Qt::CrossCursor);
}

}  // namespace
