// The number boxes of the section settings, typed into and confirmed: the
// text height, the end marks and the far distance are sizes, kept on zero
// without a word and refused with a message below zero or beyond the
// drawing's range, the settings as they were; the label's level takes any
// number in the drawing's range.
#include <gtest/gtest.h>

#include <string>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "scene/section_dialog.h"
#include "tests/support/number_box_refusal.h"
#include "tests/support/program_resources.h"

namespace scene_settings_limits_test {

using F = TevSectionSettings;

class SceneSettingsLimits : public ::testing::Test {
 protected:
  SceneSettingsLimits() : saved_(TevGS()) {}
  ~SceneSettingsLimits() override { TevGS() = saved_; }

  TevTestProgramResources resources_;
  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_;
};

TEST_F(SceneSettingsLimits, EachSectionBoxTakesWhatItsSettingCanHoldAndRefusesTheRestWithAMessage) {
  ASSERT_TRUE(resources_.loaded);
  auto open = [] { TevRunSectionDialog(nullptr); };
  auto field = [](size_t offset) { return [offset] { return TevGS().Section().Double(offset); }; };
  const TevDialogNumberBox text{"text height", TEV_DLG_SECTION, open, TEV_IDC_SECTION_TEXT_HEIGHT,
                                field(F::TextHeight)},
      marker{"end mark", TEV_DLG_SECTION, open, TEV_IDC_SECTION_MARKER_SIZE, field(F::MarkerHeight)},
      far{"far distance", TEV_DLG_SECTION, open, TEV_IDC_SECTION_FAR_DISTANCE, field(F::FarDistance)},
      level{"label level", TEV_DLG_SECTION, open, TEV_IDC_SECTION_TEXT_LEVEL, field(F::TextLevel)};
  const char* size = kTevDrawingSizeRefused;
  const TevBoxTyping typings[] = {
      {&text, "0,2", nullptr, 0.2},
      {&text, "0", nullptr, 0.1},
      {&text, "-3", size, 0.1},
      {&text, "10000000,5", size, 0.1},
      {&text, "1e12", size, 0.1},
      {&marker, "-3", size, 0.1},
      {&marker, "1e12", size, 0.1},
      {&far, "25", nullptr, 25},
      {&far, "0", nullptr, 10},
      {&far, "-3", size, 10},
      {&far, "10000000,5", size, 10},
      {&far, "1e12", size, 10},
      {&level, "-0,5", nullptr, -0.5},
      {&level, "1e12", kTevBeyondDrawingRefused, 0.05},
  };
  for (const TevBoxTyping& typing : typings) {
    TevSettingsSectionDefaults(TevGS().Section());
    TevCheckBoxTyping(ui_, typing);
  }
}

}  // namespace scene_settings_limits_test
