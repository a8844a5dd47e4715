// The single footing settings on the desktop: built from its template with
// real widgets, the general page shown with the picture buttons drawn, the
// eccentricity boxes of a footing under a rule greyed, the Qt timer of the
// dialog running, and the dialog kept as a picture in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "structure/singular_foundation_entity.h"
#include "structure/singular_foundation_settings_dialog.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"

namespace {

class FootingSettingsScreenshot : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    saved_ = TevGS();
    TevByteView s = TevGS().SingleFooting();
    s.SetDouble(TevSingleFootingSettings::SizeX, 1.2);
    s.SetDouble(TevSingleFootingSettings::SizeY, 1.0);
    s.SetDouble(TevSingleFootingSettings::OffsetX, 0.4);
    s.SetDouble(TevSingleFootingSettings::OffsetY, 0.3);
    drawing_.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, 7);
  }
  void TearDown() override {
    TevGS() = saved_;
    CTevSingularFoundationSettingsDialog::SelectedTab() = 0;
    QtDialogSteps::TearDown();
  }

  // Pixels of a control that are not the colour of its top-left corner.
  static int FootingInkIn(TevQtDialogWindow& d, const QImage& shot, int id) {
    QWidget* widget = d.ItemWidget(id);
    if (!widget) return 0;
    QRect area(widget->mapTo(&d, QPoint(0, 0)), widget->size());
    QRgb corner = shot.pixel(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (shot.pixel(x, y) != corner) ++ink;
    return ink;
  }

  TevGeneralSettings saved_;
  TevDrawing drawing_;
};

TEST_F(FootingSettingsScreenshot, TheGeneralPageOfACentredFooting) {
  CTevSingularFoundationSettingsDialog::SelectedTab() = 0;
  CTevSingularFoundationSettingsDialog dialog(nullptr, &drawing_, nullptr);
  dialog.SetPlacement(TEV_FOOTING_CENTRED, 0);
  dialog.SetColumnBox(0.4, 0.4);
  Shoot(dialog, "footing_settings_dialog.png", [](TevQtDialogWindow& d) {
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle().toStdString(), "Tekil Temel Ayarları");
    EXPECT_EQ(d.ItemText(TEV_IDC_SFOUND_NAME_PREFIX), "T");
    EXPECT_EQ(d.ItemText(TEV_IDC_SFOUND_NAME), "7");
    EXPECT_EQ(d.ItemText(TEV_IDC_SFOUND_WIDTH), "1.2");
    EXPECT_FALSE(d.IsItemEnabled(TEV_IDC_SFOUND_DELTA_X));
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SFOUND_COLOR));
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_SFOUND_NAME_FONT)) << "the label page is not the one shown";
    QImage shot = d.grab().toImage();
    EXPECT_GT(FootingInkIn(d, shot, TEV_IDOK), 200) << "the OK picture is drawn";
    EXPECT_GT(FootingInkIn(d, shot, TEV_IDCANCEL), 200) << "the Cancel picture is drawn";
    EXPECT_GT(FootingInkIn(d, shot, TEV_IDC_TAB_STRIP), 200) << "the tabs are drawn";
  });
}

TEST_F(FootingSettingsScreenshot, TheLabelPage) {
  CTevSingularFoundationSettingsDialog::SelectedTab() = 1;
  CTevSingularFoundationSettingsDialog dialog(nullptr, &drawing_, nullptr);
  Shoot(dialog, "footing_settings_labels.png", [](TevQtDialogWindow& d) {
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SFOUND_NAME_FONT));
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SFOUND_SIZE_Y));
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_SFOUND_WIDTH));
  });
}

}  // namespace
