#include "view/kind_settings_dialogs.h"

#include <gtest/gtest.h>

namespace {

constexpr int kType = 9001;

TEST(KindSettingsDialogs, RunsTheRegisteredDialogOfTheTypeAndPassesItsAnswerBack) {
  std::string seen;
  TevRegisterKindSettingsDialog(kType, [&seen](TevWindowHandle, std::string* name) {
    seen = name ? *name : "(none)";
    if (name) *name = "P12";
    return true;
  });
  std::string name = "P1";
  EXPECT_TRUE(TevHasKindSettingsDialog(kType));
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr, &name));
  EXPECT_EQ(seen, "P1");
  EXPECT_EQ(name, "P12");
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr));
  EXPECT_EQ(seen, "(none)");
  TevUnregisterKindSettingsDialog(kType);
}

TEST(KindSettingsDialogs, ATypeWithoutADialogAnswersCancel) {
  EXPECT_FALSE(TevHasKindSettingsDialog(kType + 1));
  EXPECT_FALSE(TevRunKindSettingsDialog(kType + 1, nullptr));
  TevRegisterKindSettingsDialog(kType + 1, nullptr);
  EXPECT_FALSE(TevHasKindSettingsDialog(kType + 1));
}

TEST(KindSettingsDialogs, ADialogMayReplaceItsOwnRegistrationWhileItRuns) {
  TevRegisterKindSettingsDialog(kType, [](TevWindowHandle, std::string*) {
    TevRegisterKindSettingsDialog(kType, [](TevWindowHandle, std::string*) { return false; });
    return true;
  });
  EXPECT_TRUE(TevRunKindSettingsDialog(kType, nullptr));
  EXPECT_FALSE(TevRunKindSettingsDialog(kType, nullptr));
  TevUnregisterKindSettingsDialog(kType);
}

}  // namespace
