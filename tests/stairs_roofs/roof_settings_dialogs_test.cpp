// The roof and roof plane settings dialogs driven by control id: the values
// they open with, what OK stores (centimetre sizes whose zero changes
// nothing, levels and angles where zero is a value, the check boxes), a box
// that holds no number refusing OK with nothing stored, and the object
// edit reaching them through the kinds' records.
#include <gtest/gtest.h>

#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "stairs_roofs/roof_plane_settings_dialog.h"
#include "stairs_roofs/roof_settings_dialog.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"

namespace roof_settings_dialogs_test {

using Script = TevScriptedUserInterface::DialogScript;
using RoofF = TevRoofSettings;
using PlaneF = TevRoofPlaneSettings;

class RoofSettingsDialogs : public ::testing::Test {
 protected:
  // The resources are loaded once for all tests of the suite, before the first dialog is opened.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    // The settings are saved before any is changed, so TearDown can put back what other tests
    // expect. Each value a test sees in a box is set here, so no result depends on the program's
    // defaults.
    saved_ = TevGS();
    TevByteView r = TevGS().Roof();
    r.SetDouble(RoofF::Elevation, 2.8);
    r.SetDouble(RoofF::ThicknessCm, 12);
    r.SetDouble(RoofF::GutterHeight, 10);
    r.SetDouble(RoofF::GutterThickness, 15);
    r.SetDouble(RoofF::EaveOverhang, 0.4);
    // The tests type nothing for the colours; they are given known values so that a test can show
    // OK leaves them alone.
    r.SetInt(RoofF::Color, 3);
    r.SetInt(RoofF::GutterColor, 5);
    r.SetFlag(RoofF::HasGutter, true);
    TevByteView p = TevGS().RoofPlane();
    p.SetDouble(PlaneF::Elevation, 3);
    p.SetDouble(PlaneF::ThicknessCm, 10);
    p.SetDouble(PlaneF::SlopeAngle, 30);
    p.SetInt(PlaneF::Color, 2);
    p.SetFlag(PlaneF::ReferenceLineShown, true);
  }
  void TearDown() override { TevGS() = saved_; }

  // The dialog of the kind's record, as the modes and the object edit run it.
  bool Run(int dialog, int kind, Script script) {
    ui_.ExpectDialog(dialog, std::move(script));
    return TevRunKindSettingsDialog(kind, nullptr);
  }

  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_;
};

TEST_F(RoofSettingsDialogs, TheRoofDialogShowsAndStoresTheRoofSettings) {
  EXPECT_TRUE(Run(TEV_DLG_ROOF_SETTINGS, TEV_TYPE_ROOF, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Çatı Ayarları");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_ELEVATION), "2.8");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_THICKNESS), "12");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_GUTTER_DEPTH), "10");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_GUTTER_WIDTH), "15");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_OVERHANG), "0.4");
    EXPECT_EQ(w.CheckState(TEV_IDC_ROOF_HAS_GUTTER), TEV_BST_CHECKED);
    w.TypeText(TEV_IDC_ROOF_ELEVATION, "0");     // a level of zero is a level
    w.TypeText(TEV_IDC_ROOF_THICKNESS, "0");     // a thickness of zero changes nothing
    // A comma is read as a decimal sign, so this is stored as 8.5.
    w.TypeText(TEV_IDC_ROOF_GUTTER_DEPTH, "8,5");
    // Like the thickness, a width of zero is passed over: the setting stays at 15 and OK is not
    // refused.
    w.TypeText(TEV_IDC_ROOF_GUTTER_WIDTH, "0");
    // A negative overhang is a value and is stored with its sign.
    w.TypeText(TEV_IDC_ROOF_OVERHANG, "-0.25");
    w.SetCheck(TEV_IDC_ROOF_HAS_GUTTER, TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDOK);
  }));
  TevByteView r = TevGS().Roof();
  EXPECT_DOUBLE_EQ(r.Double(RoofF::Elevation), 0);
  EXPECT_DOUBLE_EQ(r.Double(RoofF::ThicknessCm), 12);
  EXPECT_DOUBLE_EQ(r.Double(RoofF::GutterHeight), 8.5);
  EXPECT_DOUBLE_EQ(r.Double(RoofF::GutterThickness), 15);
  EXPECT_DOUBLE_EQ(r.Double(RoofF::EaveOverhang), -0.25);
  EXPECT_FALSE(r.Flag(RoofF::HasGutter));
  EXPECT_EQ(r.Int(RoofF::Color), 3);
  EXPECT_EQ(r.Int(RoofF::GutterColor), 5);
}

TEST_F(RoofSettingsDialogs, TheRoofPlaneDialogShowsAndStoresThePlaneSettings) {
  EXPECT_TRUE(Run(TEV_DLG_ROOF_PLANE_SETTINGS, TEV_TYPE_ROOF_PLANE, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Çatı Yüzeyi Ayarları");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_PLANE_ELEVATION), "3");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_PLANE_THICKNESS), "10");
    EXPECT_EQ(w.ItemText(TEV_IDC_ROOF_PLANE_ANGLE), "30");
    EXPECT_EQ(w.CheckState(TEV_IDC_ROOF_PLANE_SHOW_REFERENCE), TEV_BST_CHECKED);
    w.TypeText(TEV_IDC_ROOF_PLANE_ELEVATION, "-1.5");
    // The one zero here that is passed over: the thickness stays at 10, while the zero typed for
    // the angle below replaces 30.
    w.TypeText(TEV_IDC_ROOF_PLANE_THICKNESS, "0");
    w.TypeText(TEV_IDC_ROOF_PLANE_ANGLE, "0");  // a flat plane is a plane
    w.SetCheck(TEV_IDC_ROOF_PLANE_SHOW_REFERENCE, TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDOK);
  }));
  TevByteView p = TevGS().RoofPlane();
  EXPECT_DOUBLE_EQ(p.Double(PlaneF::Elevation), -1.5);
  EXPECT_DOUBLE_EQ(p.Double(PlaneF::ThicknessCm), 10);
  EXPECT_DOUBLE_EQ(p.Double(PlaneF::SlopeAngle), 0);
  EXPECT_FALSE(p.Flag(PlaneF::ReferenceLineShown));
  EXPECT_EQ(p.Int(PlaneF::Color), 2);
}

TEST_F(RoofSettingsDialogs, ABoxThatHoldsNoNumberKeepsTheDialogOpenAndStoresNothing) {
  const struct Case {
    int dialog, kind, box, otherBox;
  } cases[] = {{TEV_DLG_ROOF_SETTINGS, TEV_TYPE_ROOF, TEV_IDC_ROOF_OVERHANG, TEV_IDC_ROOF_ELEVATION},
               {TEV_DLG_ROOF_PLANE_SETTINGS, TEV_TYPE_ROOF_PLANE, TEV_IDC_ROOF_PLANE_ANGLE,
                TEV_IDC_ROOF_PLANE_ELEVATION}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    // The copy is taken afresh for each case, just before its dialog runs.
    const TevGeneralSettings before = TevGS();
    // The refusal shows a message box, and this queues the answer to it. It must be queued before
    // the script presses OK.
    ui_.ExpectBox(TEV_IDOK);
    EXPECT_FALSE(Run(c.dialog, c.kind, [&](TevMemoryDialogWindow& w) {
      // A valid 7, which differs from the stored levels 2.8 and 3, goes into another box first. If
      // OK stored box by box until it met the bad one, this value would reach the settings and the
      // comparison below would fail.
      w.TypeText(c.otherBox, "7");
      // A lone minus sign may begin a number but is not one.
      w.TypeText(c.box, "-");
      w.ClickItem(TEV_IDOK);
      EXPECT_FALSE(w.Ended()) << "refused";
      // The dialog is still open after the refused OK, so the script has to end it; Cancel is what
      // makes Run return false.
      w.ClickItem(TEV_IDCANCEL);
    }));
    // The settings are compared as a whole, so a change to any of them counts, not just one to the
    // two boxes typed in.
    EXPECT_TRUE(TevGS() == before) << "nothing stored";
  }
}

}  // namespace roof_settings_dialogs_test
