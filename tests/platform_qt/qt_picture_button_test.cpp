// The picture button of OK and Cancel and the "BorBtn" picture control,
// drawn off screen.
#include "platform/qt/qt_picture_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_pictures.h"

namespace {

// Grabs the button and the picture control into images or reads their geometry, and checks the
// pressed look, a missing picture and the fitting of a picture to its control. The fitting depends
// on the application palette's button colour, so those tests call UseFace before they make the
// control. The palette is shared by the whole process, and TearDown puts back the one saved for
// each test.
class PictureControls : public testing::Test {
 protected:
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
  void TearDown() override { QApplication::setPalette(saved_); }
  void UseFace(QColor face) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
  }
  // Read while the fixture object is constructed, which is after SetUpTestSuite, so the
  // application exists, and before a test body can change the palette.
  QPalette saved_ = QApplication::palette();
};

TEST_F(PictureControls, ButtonFrameShowsWhetherItIsPressed) {
  QWidget parent;
  TevQtPictureButton button("TAMAM", &parent);
  button.resize(75, 29);
  button.SetPictures(12000, 12001);
  ASSERT_TRUE(button.HasPictures());
  EXPECT_FALSE(button.PicturesMissing());
  QImage released = button.grab().toImage();
  button.setDown(true);
  QImage pressed = button.grab().toImage();
  EXPECT_EQ(released.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(pressed.pixelColor(0, 0), QColor(Qt::black));
  // The last pixel of the 75 by 29 button, its bottom right corner.
  EXPECT_EQ(released.pixelColor(74, 28), QColor(Qt::black));
  EXPECT_NE(released, pressed);
}

TEST_F(PictureControls, ButtonWithoutItsPicturesDrawsNothing) {
  QWidget parent;
  parent.setAutoFillBackground(true);
  parent.resize(100, 40);
  TevQtPictureButton button("TAMAM", &parent);
  button.setGeometry(0, 0, 75, 29);
  // Taken before SetPictures, while the button still draws itself, to prove below that the grab
  // would show a button if one were drawn.
  QImage asButton = parent.grab().toImage();
  button.SetPictures(12000, 4711);  // the pressed picture does not exist
  EXPECT_TRUE(button.PicturesMissing());
  QImage empty = parent.grab().toImage();
  QImage background(empty.size(), empty.format());
  background.fill(parent.palette().color(QPalette::Window));
  EXPECT_EQ(empty, background) << "not even the text is drawn";
  EXPECT_NE(asButton, empty);
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  button.click();
  EXPECT_EQ(clicks, 1) << "it still works as a button";
}

TEST_F(PictureControls, PictureControlCentresOrStretchesOnTheClassicFace) {
  UseFace(QColor(192, 192, 192));
  QWidget parent;
  TevQtPictureControl control(12003, &parent);
  ASSERT_FALSE(control.Picture().isNull());
  QSize picture = control.Picture().size();
  EXPECT_FALSE(control.isEnabled());
  struct Case {
    int extraWidth;
    // A small difference in width keeps the picture's size and centres it: 2 extra pixels give a
    // left offset of 1, and 4 too few give -2, cutting both sides alike. At 10 extra the picture
    // is stretched over the whole control instead.
    QRect expected;
  } cases[] = {
      {2, QRect(QPoint(1, 0), picture)},
      {-4, QRect(QPoint(-2, 0), picture)},  // the middle of a larger picture shows
      {10, QRect(QPoint(0, 0), picture + QSize(10, 0))},
  };
  for (const Case& c : cases) {
    control.resize(picture + QSize(c.extraWidth, 0));
    control.FitPicture();
    EXPECT_EQ(control.size(), picture + QSize(c.extraWidth, 0)) << "kept on the classic face";
    EXPECT_EQ(control.PictureRect(), c.expected) << c.extraWidth;
  }
}

TEST_F(PictureControls, PictureControlTakesThePictureSizeOnAnotherFace) {
  UseFace(QColor(239, 235, 231));
  QWidget parent;
  TevQtPictureControl control(12003, &parent);
  // A size unlike the picture's, so that the equality below can only come from FitPicture resizing
  // the control.
  control.resize(200, 30);
  control.FitPicture();
  EXPECT_EQ(control.size(), control.Picture().size());
  TevQtPictureControl missing(4711, &parent);
  EXPECT_TRUE(missing.Picture().isNull());
  EXPECT_EQ(missing.PictureRect(), QRect());
}

}  // namespace
