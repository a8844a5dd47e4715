// The object edit of a wall: the dialog shows the wall's own values, OK
// gives the wall the edited ones in one undo step that gives the old wall
// back, Cancel changes nothing, and the defaults of new walls stay.
#include <gtest/gtest.h>

#include "core/view_mapping.h"
#include "elements/element_kinds.h"
#include "elements/wall_settings_dialog.h"
#include "tests/elements/wall_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/graph_window.h"
#include "view/object_edit.h"

namespace {

using F = TevWallSettings;

class WallObjectEdit : public WallFixture {
 protected:
  void SetUp() override {
    WallFixture::SetUp();
    TevRegisterElementKinds();
    DxfSetLimits(drawing_.Document(), {0, 0}, {20, 10});
    window_ = std::make_unique<CTevGraphWindow>(drawing_, nullptr);
    window_->OnSize(200, 100);
    window_->CreateView();
    wall_ = Wall(0, 0, 5, 0);
    wall_->height = 2.6;
    wall_->entityId = "D7";
    handle_ = wall_->handle;
  }
  void TearDown() override {
    window_.reset();
    WallFixture::TearDown();
  }
  TEV_WALL_ENTITY* Live() { return static_cast<TEV_WALL_ENTITY*>(drawing_.GetEntityById(handle_)); }

  TevScriptedUserInterface ui_;
  std::unique_ptr<CTevGraphWindow> window_;
  TEV_WALL_ENTITY* wall_ = nullptr;
  int32_t handle_ = 0;
};

}  // namespace

TEST_F(WallObjectEdit, OkAppliesTheEditAndUndoGivesTheOldWallBack) {
  TevGS().Wall().SetDouble(F::Height, 2.85);
  const TevGeneralSettings defaults = TevGS();
  ui_.ExpectDialog(TEV_DLG_WALL_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_HEIGHT), "2.6");  // the wall's, not the defaults'
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_THICKNESS), "0.2");
    w.TypeText(TEV_IDC_WALL_THICKNESS, "0.3");
    w.TypeText(TEV_IDC_WALL_HEIGHT, "3.5");
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_TRUE(TevObjectEditEntity(*window_, *wall_, nullptr));
  ASSERT_NE(Live(), nullptr);
  EXPECT_DOUBLE_EQ(Live()->height, 3.5);
  EXPECT_DOUBLE_EQ(Live()->thickness, 0.3);
  EXPECT_DOUBLE_EQ(Live()->delta, 0.15);  // still on its middle
  EXPECT_EQ(Live()->entityId, "D7");
  EXPECT_TRUE(TevGS() == defaults) << "the defaults of new walls changed";
  EXPECT_TRUE(window_->CanUndo());

  window_->Undo();
  ASSERT_NE(Live(), nullptr);
  EXPECT_DOUBLE_EQ(Live()->height, 2.6);
  EXPECT_DOUBLE_EQ(Live()->thickness, 0.2);
  EXPECT_FALSE(window_->CanUndo());
  window_->Redo();
  EXPECT_DOUBLE_EQ(Live()->height, 3.5);
  EXPECT_DOUBLE_EQ(Live()->thickness, 0.3);
  EXPECT_EQ(ListCount(drawing_.Entities()), 1);
}

TEST_F(WallObjectEdit, CancelChangesNothing) {
  const TevGeneralSettings defaults = TevGS();
  ui_.ExpectDialog(TEV_DLG_WALL_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_WALL_HEIGHT, "9");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_FALSE(TevObjectEditEntity(*window_, *wall_, nullptr));
  EXPECT_EQ(Live(), wall_);
  EXPECT_DOUBLE_EQ(wall_->height, 2.6);
  EXPECT_FALSE(window_->CanUndo());
  EXPECT_TRUE(TevGS() == defaults);
}
