// The room settings dialog on the desktop, its three tabs built from the
// template with real widgets, filled from the slab settings and a room
// name, and kept as pictures in the build folder.
#include <gtest/gtest.h>

#include <string>

#include "elements/place_dialog.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"

namespace {

using PlaceShotF = TevSlabSettings;

// The general settings are shared by the whole program, so they are copied before being changed
// and put back after each test. The copy must be taken ahead of the first write.
class PlaceDialogScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    saved_ = TevGS();
    TevByteView s = TevGS().Slab();
    s.SetDouble(PlaceShotF::Thickness, 0.12);
    s.SetDouble(PlaceShotF::PlainElevation, -0.02);
    s.SetInt(PlaceShotF::PlainColor, 5);
    s.SetDouble(PlaceShotF::RoomTextGap, 0.05);
    s.SetDouble(PlaceShotF::RoomNameHeight, 0.2);
    s.SetDouble(PlaceShotF::RoomSizeHeight, 0.15);
    s.SetInt(PlaceShotF::RoomNameColor, 1);
    s.SetInt(PlaceShotF::RoomSizeColor, 3);
    s.SetFlag(PlaceShotF::CoveringShown, true);
    s.SetText(PlaceShotF::Covering, PlaceShotF::CoveringSize, "Meşe parke");
  }
  void TearDown() override {
    TevGS() = saved_;
    // The chosen tab outlives a dialog, so it goes back to the first for whatever test runs next.
    CTevPlaceDialog::SelectedTab() = 0;
    QtDialogSteps::TearDown();
  }
  TevGeneralSettings saved_;
};

TEST_F(PlaceDialogScreenshots, EveryTab) {
  struct Tab {
    int32_t index;
    const char* picture;
    int shown, hidden;
  };
  // Each tab is known by one item it shows and one it must hide. The hidden item is the one
  // another tab shows, so a tab that failed to switch is caught.
  for (const Tab& t : {Tab{0, "place_dialog.png", TEV_IDC_PLACE_THICKNESS, TEV_IDC_PLACE_LINE_GAP},
                       Tab{1, "place_dialog_texts.png", TEV_IDC_PLACE_LINE_GAP, TEV_IDC_PLACE_NAME_FONT},
                       Tab{2, "place_dialog_fonts.png", TEV_IDC_PLACE_NAME_FONT, TEV_IDC_PLACE_THICKNESS}}) {
    // Set before the dialog is made, so that it opens on this tab.
    CTevPlaceDialog::SelectedTab() = t.index;
    std::string name = "Yatak odası";
    CTevPlaceDialog dialog(nullptr, &name);
    Shoot(dialog, t.picture, [&](TevQtDialogWindow& d) {
      EXPECT_TRUE(d.IsItemVisible(t.shown)) << t.picture;
      EXPECT_FALSE(d.IsItemVisible(t.hidden)) << t.picture;
      // The name must read the same whichever tab is open.
      EXPECT_EQ(d.ItemText(TEV_IDC_PLACE_NAME), "Yatak odası");
    });
  }
}

}  // namespace
