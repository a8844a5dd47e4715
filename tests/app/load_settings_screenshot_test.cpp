// The load settings dialog on the desktop: built from its template with
// real widgets, filled from the settings, and kept as a picture.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "structure/load_entity.h"
#include "structure/load_settings_dialog.h"
#include "tests/app/qt_dialog_steps.h"

namespace {

// Writes known load values into the program's settings, opens the load settings dialog on them
// through the inherited Shoot, and checks in its callback that each value's text and the listed
// controls appear, before putting the earlier settings back.
class LoadSettingsScreenshot : public QtDialogSteps {};

}  // namespace

TEST_F(LoadSettingsScreenshot, TheDialogShowsTheFourValuesBesideTheColour) {
  // A full copy, because the values written below go into settings that outlive this test.
  const TevGeneralSettings saved = TevGS();
  TevByteView s = TevLoadSettingsView();
  s.SetDouble(TevLoadSettings::PointG, 1500);
  // Zero is one of the four on purpose: the field has to read "0", not stay blank.
  s.SetDouble(TevLoadSettings::PointQ, 250.5);
  s.SetDouble(TevLoadSettings::LineG, 0);
  s.SetDouble(TevLoadSettings::LineQ, 300);
  s.SetInt(TevLoadSettings::Color, 3);
  CTevLoadSettingsDialog dialog(nullptr);
  Shoot(dialog, "load_settings_dialog.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_LOAD_POINT_G), "1500");
    EXPECT_EQ(d.ItemText(TEV_IDC_LOAD_POINT_Q), "250.5");
    EXPECT_EQ(d.ItemText(TEV_IDC_LOAD_LINE_G), "0");
    EXPECT_EQ(d.ItemText(TEV_IDC_LOAD_LINE_Q), "300");
    for (int id : std::initializer_list<int>{TEV_IDC_LOAD_COLOR, TEV_IDC_LOAD_POINT_G, TEV_IDC_LOAD_LINE_Q, TEV_IDOK, TEV_IDCANCEL})
      EXPECT_TRUE(d.IsItemVisible(id)) << id;
  });
  // Comes after Shoot, since the dialog needs the test values while it is up.
  TevGS() = saved;
}
