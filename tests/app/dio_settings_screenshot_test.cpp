// The door and window settings on the desktop: built from its template
// with real widgets, its three previews drawing a symbol of the WINDOW
// folder, the label settings opened from it, and both kept as pictures in
// the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <array>
#include <string>
#include <vector>

#include "elements/dio_dim_settings_dialog.h"
#include "elements/dio_settings_dialog.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/dio_pictures.h"
#include "platform/qt/qt_dialog_window.h"
#include "core/bitmap_button.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/shipped_symbols.h"
#include "tests/app/test_application.h"

namespace {

using DioShotSet = TevDioSettings;
// Each test runs a modal dialog whose actions are queued in steps_ beforehand, because RunModal
// does not return until a step has closed the dialog. The fixture gives the dialogs known input: a
// folder of symbols, the door and window settings and a drawing with its naming counter. The
// settings are global, so they are copied first and restored in TearDown.
class DioSettingsScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    saved_ = TevGS();
    // The symbols lie in the WINDOW folder of the steps' program directory.
    TevCopyShippedSymbols(dir_.Path());
    // These values come back as the texts and checks the tests expect: the width 1.2 is shown as "
    // 1.20", for example. The door test relies on them differing from the door's own width and
    // height.
    TevByteView s = TevGS().Dio();
    s.SetText(DioShotSet::SymbolFile, DioShotSet::SymbolFileSize, "pen2.dio");
    s.SetDouble(DioShotSet::Width, 1.2);
    s.SetDouble(DioShotSet::Thickness, 0.2);
    s.SetDouble(DioShotSet::Height, 1.4);
    s.SetDouble(DioShotSet::SillHeight, 0.9);
    s.SetDouble(DioShotSet::Distance, 0.5);
    s.SetInt(DioShotSet::DistanceBy, 2);
    s.SetInt(DioShotSet::Color, 5);
    s.SetByte(DioShotSet::LabelShown, 1);
    s.SetByte(DioShotSet::LabelDirection, 1);
    // The name field is filled from this counter of the drawing, so 3 here is the "3" the first
    // test reads.
    drawing_.SetNamingCounter(TEV_NAME_WINDOW, 3);
  }
  void TearDown() override {
    TevGS() = saved_;
    QtDialogSteps::TearDown();
  }
  TevGeneralSettings saved_;
  TevDrawing drawing_;
};

TEST_F(DioSettingsScreenshots, TheSettingsWithTheirPreviewsAndTheLabelSettings) {
  CTevWindowSettingsDialog dialog(nullptr, &drawing_, nullptr);
  // The steps run in the order they were queued, one for each dialog that opens: this one serves
  // the settings, and the next serves the label settings opened from inside it.
  steps_.push_back([](TevQtDialogWindow& d) {
    QApplication::processEvents();
    EXPECT_EQ(d.ItemText(TEV_IDC_DIO_NAME), "3");
    EXPECT_EQ(d.ItemText(TEV_IDC_DIO_TITLE), "Pencere, iki kanatlı");
    // The leading blank is part of the expected text, since the comparison is exact.
    EXPECT_EQ(d.ItemText(TEV_IDC_DIO_WIDTH), " 1.20");
    EXPECT_EQ(d.CheckState(TEV_IDC_DIO_BY_AXIS), TEV_BST_CHECKED);
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_DIO_BY_HIDDEN));
    EXPECT_GT(d.width(), 100);
    TevSaveScreenshot(d.grab().toImage(), "dio_settings_dialog.png");
    // The label settings run over it (the next step); then it is cancelled.
    d.ClickItem(TEV_IDC_DIO_LABEL_SETTINGS);
    // The click above comes back only after the label settings have closed, so this checks that
    // their owner accepts input again.
    EXPECT_TRUE(d.IsWindowEnabled());
    d.ClickItem(TEV_IDCANCEL);
  });
  steps_.push_back([](TevQtDialogWindow& d) {
    QApplication::processEvents();
    // The template number proves that this step got the label dialog and not the settings dialog
    // again.
    EXPECT_EQ(d.TemplateId(), TEV_DLG_DIO_LABEL_SETTINGS);
    EXPECT_EQ(d.CheckState(TEV_IDC_DIO_LABEL_FAR_SIDE), TEV_BST_CHECKED);
    TevSaveScreenshot(d.grab().toImage(), "dio_label_settings_dialog.png");
    d.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
}

TEST_F(DioSettingsScreenshots, AShippedDoorChosenShowsItsSizesAndItsPicture) {
  CTevWindowSettingsDialog dialog(nullptr, &drawing_, nullptr);
  steps_.push_back([](TevQtDialogWindow& d) {
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(d.ItemWidget(TEV_IDC_DIO_SYMBOL));
    ASSERT_NE(combo, nullptr);
    int door = combo->findText("kapi.dio");
    ASSERT_GE(door, 0) << "the shipped door is offered";
    combo->setCurrentIndex(door);
    // Qt emits activated only when a user picks an entry, not when code sets the index, so the
    // signal is sent by hand to make the dialog react to the choice.
    emit combo->activated(door);
    d.ClickItem(TEV_IDC_DIO_ELEVATION_BITMAP);
    QApplication::processEvents();
    // The title, width and height are now the door's: the width goes from 1.20 to 0.90 and the
    // height from 1.40 to 2.10. The thickness stays at the 0.20 set in SetUp.
    EXPECT_EQ(d.ItemText(TEV_IDC_DIO_TITLE), "Kapı, tek kanatlı");
    EXPECT_EQ(d.ItemText(TEV_IDC_DIO_WIDTH), " 0.90");
    EXPECT_EQ(d.ItemText(TEV_IDC_DIO_THICKNESS), " 0.20");
    EXPECT_EQ(d.ItemText(TEV_IDC_DIO_HEIGHT), " 2.10");
    QImage shot = d.grab().toImage();
    TevSaveScreenshot(shot, "dio_settings_dialog_door.png");
    // The picture's wood tint fills the elevation preview.
    QWidget* elevation = d.ItemWidget(TEV_IDC_DIO_ELEVATION_PREVIEW);
    // The preview's corner is mapped into the dialog's coordinates because the pixels are read
    // from a picture of the whole dialog. QRect's bottom and right are the last row and column
    // inside it, hence the <= in the loops.
    QRect preview(elevation->mapTo(&d, QPoint(0, 0)), elevation->size());
    int wood = 0;
    for (int y = preview.top(); y <= preview.bottom(); ++y)
      for (int x = preview.left(); x <= preview.right(); ++x)
        if (shot.pixel(x, y) == qRgb(222, 184, 135)) ++wood;
    EXPECT_GT(wood, 500) << "the door's picture shows in bitmap mode";
    d.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL);
}

TEST_F(DioSettingsScreenshots, ThePicturesFitTheirControls) {
  struct Case {
    int control, picture, width, height;
  };
  // Each row pairs a control with its picture and the size that picture must have.
  for (const Case& c : {Case{12093, TEV_PICTURE_DIO_DISTANCE, TEV_DIO_MEASURE_WIDTH, TEV_DIO_MEASURE_HEIGHT},
                        Case{12097, TEV_PICTURE_DIO_THICKNESS, TEV_DIO_MEASURE_WIDTH, TEV_DIO_MEASURE_HEIGHT},
                        Case{TEV_IDC_DIO_LABEL_PICTURE, TEV_PICTURE_DIO_LABEL, TEV_DIO_LABEL_WIDTH,
                             TEV_DIO_LABEL_HEIGHT},
                        Case{TEV_IDC_DIO_LABEL_SIDE_PICTURE, TEV_PICTURE_DIO_LABEL_SIDES, TEV_DIO_LABEL_SIDES_WIDTH,
                             TEV_DIO_LABEL_SIDES_HEIGHT}}) {
    SCOPED_TRACE(c.control);
    TevImage picture = TevDioPicture(c.picture);
    // An invalid picture ends the test here, before its sizes are compared; the trace names the
    // control concerned.
    ASSERT_TRUE(picture.Valid());
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    // The control must also lead to the same picture number, so the button shows the picture
    // measured above.
    EXPECT_EQ(TevBorBtnPictureNumber(c.control), c.picture);
  }
}

}  // namespace
