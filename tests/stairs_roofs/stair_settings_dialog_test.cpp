// The stair settings dialog driven by control id: the type by its radio,
// template sizes in metres whose zero keeps the size, the rule lengths in
// centimetres stored as metres, the ideal slope opening as the angle of
// the ideal riser over the ideal tread, Cancel storing nothing, and a box
// without a number refusing OK.
#include <gtest/gtest.h>

#include <cstring>

#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "stairs_roofs/stair_settings_dialog.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"

namespace stair_settings_dialog_test {

using Script = TevScriptedUserInterface::DialogScript;
using S = TevStairSettings;

class StairSettingsDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    saved_ = TevGS();
    TevByteView s = TevGS().Stair();
    s.SetInt(S::Type, 1);
    s.SetDouble(S::TypeDimensions, 1.2);
    s.SetDouble(S::TypeDimensions + 8, 4);
    s.SetDouble(S::LastStepSlabThickness, 0.12);
    s.SetDouble(S::IdealRiser, 0.17);
    s.SetDouble(S::IdealTread, 0.29);
    s.SetDouble(S::IdealSlope, 30);
    s.SetDouble(S::StepLengthRule, 0.63);
    s.SetDouble(S::StepNumberX, 0.1);
    s.SetFlag(S::StoryLanding, true);
    s.SetInt(S::NodeDependence, 0);
  }
  void TearDown() override { TevGS() = saved_; }

  bool Run(Script script) {
    ui_.ExpectDialog(TEV_DLG_STAIR_SETTINGS, std::move(script));
    return TevRunKindSettingsDialog(TEV_TYPE_STAIR, nullptr);
  }

  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_;
};

TEST_F(StairSettingsDialog, OKWithoutAChangeStoresOnlyTheSlopeOfTheIdealStep) {
  TevStairSettings before;
  std::memcpy(before.Data(), TevGS().Stair().Data(), S::kSize);
  EXPECT_TRUE(Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Merdiven Ayarları");
    EXPECT_EQ(w.CheckState(TEV_IDC_STAIR_TYPE1), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_STAIR_SPIRAL), TEV_BST_UNCHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_STAIR_SIMPLE), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_STAIR_STORY_LANDING), TEV_BST_CHECKED);
    EXPECT_EQ(w.ItemText(10160), "1.2");
    EXPECT_EQ(w.ItemText(TEV_IDC_STAIR_IDEAL_RISER), "17");
    EXPECT_EQ(w.ItemText(TEV_IDC_STAIR_IDEAL_TREAD), "29");
    EXPECT_EQ(w.ItemText(10620), "63");
    // atan(17 / 29) = 30.3791... degrees, in place of the stored 30.
    EXPECT_EQ(w.ItemText(TEV_IDC_STAIR_IDEAL_SLOPE).substr(0, 7), "30.3791");
    w.ClickItem(TEV_IDOK);
  }));
  TevByteView s = TevGS().Stair();
  EXPECT_NEAR(s.Double(S::IdealSlope), 30.379126, 1e-6);
  s.SetDouble(S::IdealSlope, 30);
  for (size_t offset = 0; offset < S::kSize; offset += 8)
    EXPECT_NEAR(s.Double(offset), before.View().Double(offset), 1e-12) << offset;
}

TEST_F(StairSettingsDialog, TypedValuesAreStoredInTheirUnits) {
  EXPECT_TRUE(Run([](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_STAIR_TYPE3);
    w.ClickItem(TEV_IDC_STAIR_ADVANCED);
    w.TypeText(10160, "0");      // a width of zero keeps the width
    w.TypeText(10000, "3,6");    // a decimal comma
    w.TypeText(10280, "0");      // a slab of zero is no slab
    w.TypeText(TEV_IDC_STAIR_IDEAL_RISER, "18");
    w.TypeText(10660, "0");      // zero allowed
    w.TypeText(10510, "0");      // the number's offset keeps its value
    w.SetCheck(TEV_IDC_STAIR_STORY_LANDING, TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDOK);
  }));
  TevByteView s = TevGS().Stair();
  EXPECT_EQ(s.Int(S::Type), 3);
  EXPECT_EQ(s.Int(S::NodeDependence), 1);
  EXPECT_DOUBLE_EQ(s.Double(S::TypeDimensions), 1.2);
  EXPECT_DOUBLE_EQ(s.Double(S::TypeDimensions + 8), 3.6);
  EXPECT_DOUBLE_EQ(s.Double(S::LastStepSlabThickness), 0);
  EXPECT_NEAR(s.Double(S::IdealRiser), 0.18, 1e-15);
  EXPECT_DOUBLE_EQ(s.Double(S::StepWidth), 0);
  EXPECT_DOUBLE_EQ(s.Double(S::StepNumberX), 0.1);
  EXPECT_FALSE(s.Flag(S::StoryLanding));
}

TEST_F(StairSettingsDialog, CancelAndRefusedBoxesStoreNothing) {
  TevStairSettings before;
  std::memcpy(before.Data(), TevGS().Stair().Data(), S::kSize);
  EXPECT_FALSE(Run([](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_STAIR_SPIRAL);
    w.TypeText(10000, "7");
    w.ClickItem(TEV_IDCANCEL);
  }));
  EXPECT_EQ(std::memcmp(before.Data(), TevGS().Stair().Data(), S::kSize), 0);
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(Run([](TevMemoryDialogWindow& w) {
    w.TypeText(10000, "7");
    w.TypeText(TEV_IDC_STAIR_IDEAL_TREAD, "-");
    w.ClickItem(TEV_IDOK);
    EXPECT_FALSE(w.Ended()) << "the box without a number keeps the dialog open";
    w.ClickItem(TEV_IDCANCEL);
  }));
  EXPECT_EQ(std::memcmp(before.Data(), TevGS().Stair().Data(), S::kSize), 0);
}

}  // namespace stair_settings_dialog_test
