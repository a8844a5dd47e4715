// The load settings driven by control id: the four values and the colour
// shown from the settings and stored on OK (zero a value), a box without a
// number refusing OK, Cancel storing nothing, and the object edit of a
// load opening the dialog through the kind and giving the load the values
// of its own type.
#include "structure/load_settings_dialog.h"

#include <gtest/gtest.h>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "structure/load_entity.h"
#include "tests/structure/story_fixture.h"
#include "view/object_edit.h"

namespace {

// Run opens the dialog on the settings the constructor filled, and each test reads them back
// through a fresh TevLoadSettingsView() to see what OK stored.
class LoadSettingsDialog : public StoryFixture {
 protected:
  LoadSettingsDialog() {
    TevByteView s = TevLoadSettingsView();
    // LineG is zero so that a shown "0" can be told from an empty box.
    s.SetDouble(TevLoadSettings::PointG, 1500);
    s.SetDouble(TevLoadSettings::PointQ, 250.5);
    s.SetDouble(TevLoadSettings::LineG, 0);
    s.SetDouble(TevLoadSettings::LineQ, 300);
    s.SetInt(TevLoadSettings::Color, 3);
  }
  int Run(TevScriptedUserInterface::DialogScript script) {
    // The script is queued before RunModal, which plays it and returns the id of the button that
    // ended the dialog.
    ui_.ExpectDialog(TEV_DLG_LOAD_SETTINGS, std::move(script));
    CTevLoadSettingsDialog dialog(nullptr);
    return dialog.RunModal();
  }
};

}  // namespace

TEST_F(LoadSettingsDialog, ShowsTheSettingsAndStoresTheTypedValuesOnOk) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
              EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_POINT_G), "1500");
              EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_POINT_Q), "250.5");
              EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_LINE_G), "0");
              EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_LINE_Q), "300");
              w.TypeText(TEV_IDC_LOAD_POINT_G, "0");
              w.TypeText(TEV_IDC_LOAD_POINT_Q, "12.75");
              w.TypeText(TEV_IDC_LOAD_LINE_G, "800");
              w.TypeText(TEV_IDC_LOAD_LINE_Q, "");
              w.ClickItem(TEV_IDOK);
            }),
            TEV_IDOK);
  TevByteView s = TevLoadSettingsView();
  EXPECT_EQ(s.Double(TevLoadSettings::PointG), 0) << "zero is a value";
  EXPECT_EQ(s.Double(TevLoadSettings::PointQ), 12.75);
  EXPECT_EQ(s.Double(TevLoadSettings::LineG), 800);
  EXPECT_EQ(s.Double(TevLoadSettings::LineQ), 0) << "an empty box reads as zero";
  // No script touches the colour, so OK has to store the 3 it was opened with.
  EXPECT_EQ(s.Int(TevLoadSettings::Color), 3);
}

TEST_F(LoadSettingsDialog, TypedKeysTakeTheDecimalCommaAndRefuseLetters) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
              w.TypeText(TEV_IDC_LOAD_POINT_Q, "");
              // TypeKeys sends one key at a time, so the box can drop a key: "8x0" loses its x and
              // reads 80. The comma stays in the text and is read as the decimal sign, 12,75
              // giving 12.75.
              w.TypeKeys(TEV_IDC_LOAD_POINT_Q, "12,75");
              w.TypeText(TEV_IDC_LOAD_LINE_G, "");
              w.TypeKeys(TEV_IDC_LOAD_LINE_G, "8x0");
              EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_POINT_Q), "12,75");
              EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_LINE_G), "80");
              w.ClickItem(TEV_IDOK);
            }),
            TEV_IDOK);
  TevByteView s = TevLoadSettingsView();
  EXPECT_EQ(s.Double(TevLoadSettings::PointQ), 12.75);
  EXPECT_EQ(s.Double(TevLoadSettings::LineG), 80);
}

TEST_F(LoadSettingsDialog, ABoxWithoutANumberRefusesOkAndCancelStoresNothing) {
  const TevGeneralSettings before = TevGS();
  // The refusal raises a message box while the script is still running, so its answer has to be
  // queued before Run.
  ui_.ExpectBox(TEV_IDOK);  // the box holds no number
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
              // A valid 7 goes in ahead of the bad box: a dialog that stored each value as it read
              // it would leave PointG at 7 instead of 1500, and the comparison at the end would
              // fail.
              w.TypeText(TEV_IDC_LOAD_POINT_G, "7");
              w.TypeText(TEV_IDC_LOAD_LINE_Q, "1.2.3");
              w.ClickItem(TEV_IDOK);
              EXPECT_FALSE(w.Ended()) << "refused";
              w.ClickItem(TEV_IDCANCEL);
            }),
            TEV_IDCANCEL);
  EXPECT_TRUE(TevGS() == before);
}

TEST_F(LoadSettingsDialog, TheObjectEditOfALineLoadOpensTheDialogAndTakesTheLineValues) {
  auto* load = new TEV_LOAD_ENTITY(&Drawing(), TEV_LOAD_LINE);
  load->SetPointXY(1, 4, 0);
  load->g = 10;
  load->q = 20;
  load->AssignHandle();
  Drawing().AddEntity(load);
  // The load is looked up again by its handle after the edit, so the checks do not depend on the
  // old pointer still being the entity in the drawing.
  const int32_t handle = load->handle;
  ui_.ExpectDialog(TEV_DLG_LOAD_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_LINE_G), "10") << "the load went into the settings first";
    EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_LINE_Q), "20");
    // A line load fills the line boxes only; the point box still shows the fixture's 1500.
    EXPECT_EQ(w.ItemText(TEV_IDC_LOAD_POINT_G), "1500");
    w.TypeText(TEV_IDC_LOAD_LINE_G, "45");
    // The 99 goes to the other type's box, so a load that took the wrong pair would end with g at
    // 99 instead of 45.
    w.TypeText(TEV_IDC_LOAD_POINT_G, "99");
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_TRUE(TevObjectEditEntity(Window(), *load, nullptr));
  auto* edited = dynamic_cast<TEV_LOAD_ENTITY*>(Drawing().GetEntityById(handle));
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(edited->g, 45);
  EXPECT_EQ(edited->q, 20);
  EXPECT_EQ(edited->PointCount(), 2);
}
