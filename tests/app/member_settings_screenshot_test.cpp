// The beam and continuous foundation settings on the desktop: built from
// their templates with real widgets, the tabs the beam's and the panel's
// show, the foundation's section picture drawn, and each kept as a picture
// in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "core/bitmap_button.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/member_pictures.h"
#include "platform/qt/qt_dialog_window.h"
#include "structure/beam_settings_dialog.h"
#include "structure/foundation_settings_dialog.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"

namespace {

// Opens the beam, panel and foundation settings dialogs on chosen tabs and checks which controls
// show and what they hold. The fixture writes known sizes into the global settings and naming
// counters into its own drawing, and each dialog is then built on that drawing. A test picks the
// tab through the static SelectedTab before it constructs the dialog, then hands the dialog to
// Shoot with the checks as a callback. Tabs and settings outlive a dialog, so the tests set the
// tabs back to 0 and the fixture restores the settings.
class MemberSettingsScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    // Copied before the writes below, so TearDown can put back what was there.
    saved_ = TevGS();
    TevGS().Beam().SetDouble(TevBeamSettings::Width, 0.25);
    // Half the width (0.25 / 2 = 0.125), which is what the align-middle check in the beam test
    // relies on; the foundation's 0.3 of 0.6 does the same. Change a width and its offset
    // together.
    TevGS().Beam().SetDouble(TevBeamSettings::Offset, 0.125);
    TevGS().ContinuousFoundation().SetDouble(TevContinuousFoundationSettings::Width, 0.6);
    TevGS().ContinuousFoundation().SetDouble(TevContinuousFoundationSettings::Offset, 0.3);
    // The counters come back as the name fields' text: "4" for the beam, "3" for the foundation.
    drawing_.SetNamingCounter(TEV_NAME_BEAM, 4);
    drawing_.SetNamingCounter(TEV_NAME_FOUNDATION, 3);
  }
  void TearDown() override {
    TevGS() = saved_;
    QtDialogSteps::TearDown();
  }

  // Pixels of the picture control that are not the dialog's background.
  static int InkIn(TevQtDialogWindow& d, const QImage& shot, int id) {
    // A missing control counts as no ink, so the caller's minimum fails instead of a null pointer
    // being followed.
    QWidget* picture = d.ItemWidget(id);
    if (!picture) return 0;
    QRect area(picture->mapTo(&d, QPoint(0, 0)), picture->size());
    // The background is sampled two pixels left of and above the control, so the control must lie
    // at least that far inside the dialog, with plain background at that spot.
    QRgb background = shot.pixel(area.left() - 2, area.top() - 2);
    int ink = 0;
    // QRect's bottom and right are the last pixels inside, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (shot.pixel(x, y) != background) ++ink;
    return ink;
  }

  TevGeneralSettings saved_;
  TevDrawing drawing_;
};

TEST_F(MemberSettingsScreenshots, TheBeamSettingsOnTheirGeneralPage) {
  // SelectedTab hands back a reference kept per template, so the beam's and the panel's tabs are
  // set separately.
  CTevBeamSettingsDialog::SelectedTab(TEV_DLG_BEAM_SETTINGS) = 0;
  CTevBeamSettingsDialog dialog(nullptr, &drawing_, nullptr, TEV_DLG_BEAM_SETTINGS);
  Shoot(dialog, "beam_settings_dialog.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_BEAM_NAME_PREFIX), "K");
    EXPECT_EQ(d.ItemText(TEV_IDC_BEAM_NAME), "4");
    EXPECT_EQ(d.CheckState(TEV_IDC_BEAM_ALIGN_MIDDLE), TEV_BST_CHECKED);
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_BEAM_WIDTH));
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_BEAM_WALL_LOAD)) << "the static page is not the one shown";
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_BEAM_GAMMA_I));
    EXPECT_GT(d.width(), 100);
  });
}

TEST_F(MemberSettingsScreenshots, TheBeamsStaticPageAndThePanelsLabelPage) {
  CTevBeamSettingsDialog::SelectedTab(TEV_DLG_BEAM_SETTINGS) = 3;
  CTevBeamSettingsDialog beam(nullptr, &drawing_, nullptr, TEV_DLG_BEAM_SETTINGS);
  Shoot(beam, "beam_settings_static_page.png", [](TevQtDialogWindow& d) {
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_BEAM_WALL_LOAD));
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_BEAM_GAMMA_I));
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_BEAM_WIDTH));
  });
  // The same dialog class serves the panel; the template id passed to it decides which one is
  // built.
  CTevBeamSettingsDialog::SelectedTab(TEV_DLG_PANEL_SETTINGS) = 2;
  CTevBeamSettingsDialog panel(nullptr, &drawing_, nullptr, TEV_DLG_PANEL_SETTINGS);
  Shoot(panel, "panel_settings_fonts_page.png", [](TevQtDialogWindow& d) {
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_BEAM_NAME_FONT));
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_BEAM_WALL_LOAD));
  });
  CTevBeamSettingsDialog::SelectedTab(TEV_DLG_BEAM_SETTINGS) = 0;
  CTevBeamSettingsDialog::SelectedTab(TEV_DLG_PANEL_SETTINGS) = 0;
}

TEST_F(MemberSettingsScreenshots, TheFoundationSettingsAndTheirSectionPicture) {
  CTevFoundationSettingsDialog::SelectedTab() = 0;
  CTevFoundationSettingsDialog general(nullptr, &drawing_, nullptr);
  Shoot(general, "foundation_settings_dialog.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_FOUND_NAME_PREFIX), "TK");
    EXPECT_EQ(d.ItemText(TEV_IDC_FOUND_NAME), "3");
    EXPECT_EQ(d.CheckState(TEV_IDC_FOUND_ALIGN_MIDDLE), TEV_BST_CHECKED);
    // On tab 0 the section picture must stay hidden; tab 2 below shows it.
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_FOUND_SECTION_PICTURE));
  });
  CTevFoundationSettingsDialog::SelectedTab() = 2;
  CTevFoundationSettingsDialog section(nullptr, &drawing_, nullptr);
  Shoot(section, "foundation_settings_section.png", [](TevQtDialogWindow& d) {
    QApplication::processEvents();
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_FOUND_SECTION_PICTURE));
    // Being visible does not prove anything was painted, so the pixels that differ from the
    // background are counted too.
    EXPECT_GT(InkIn(d, d.grab().toImage(), TEV_IDC_FOUND_SECTION_PICTURE), 1500) << "the section is drawn";
  });
  CTevFoundationSettingsDialog::SelectedTab() = 1;
  CTevFoundationSettingsDialog labels(nullptr, &drawing_, nullptr);
  Shoot(labels, "foundation_settings_labels.png");
  CTevFoundationSettingsDialog::SelectedTab() = 0;
}

TEST_F(MemberSettingsScreenshots, TheSectionPictureFitsItsControl) {
  TevImage picture = TevMemberPicture(TEV_PICTURE_FOUNDATION_SECTION);
  ASSERT_TRUE(picture.Valid());
  EXPECT_EQ(picture.width, TEV_FOUNDATION_SECTION_WIDTH);
  EXPECT_EQ(picture.height, TEV_FOUNDATION_SECTION_HEIGHT);
  // Ties the control's id to the picture number whose size is checked above.
  EXPECT_EQ(TevBorBtnPictureNumber(TEV_IDC_FOUND_SECTION_PICTURE), TEV_PICTURE_FOUNDATION_SECTION);
}

}  // namespace
