// The object edit of a wall: the dialog shows the wall's own values, OK
// gives the wall the edited ones in one undo step that gives the old wall
// back, Cancel changes nothing, and the defaults of new walls stay.
#include <gtest/gtest.h>

#include "core/view_mapping.h"
#include "elements/element_kinds.h"
#include "elements/wall_settings_dialog.h"
#include "model/undo_list.h"
#include "tests/elements/wall_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/graph_window.h"
#include "view/object_edit.h"
#include "view/object_edit_mode.h"
#include "model/keep_alignment.h"

namespace {

using F = TevWallSettings;

class WallObjectEdit : public WallFixture {
 protected:
  void SetUp() override {
    WallFixture::SetUp();
    TevRegisterElementKinds();
    DxfSetLimits(drawing_.Document(), {0, 0}, {20, 10});
    window_ = std::make_unique<CTevGraphWindow>(drawing_, nullptr);
    window_->Viewport().Resize(200, 100);
    window_->Viewport().StartAtLimits();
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
  EXPECT_TRUE(window_->Drawing().UndoList().CanUndo());

  window_->Document().Undo();
  ASSERT_NE(Live(), nullptr);
  EXPECT_DOUBLE_EQ(Live()->height, 2.6);
  EXPECT_DOUBLE_EQ(Live()->thickness, 0.2);
  EXPECT_FALSE(window_->Drawing().UndoList().CanUndo());
  window_->Document().Redo();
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
  EXPECT_FALSE(window_->Drawing().UndoList().CanUndo());
  EXPECT_TRUE(TevGS() == defaults);
}

// Three selected walls, two centred and one on its reference face, made
// 0.3 thick through the first one's dialog: each keeps its own alignment,
// unless the first one is also moved to another, when every wall takes the
// offset of the dialog. One undo step gives all three back.
TEST_F(WallObjectEdit, ASelectionKeepsEachWallsAlignmentWhenTheFirstKeepsItsOwn) {
  for (bool moveFirst : {false, true}) {
    SCOPED_TRACE(moveFirst);
    TevDrawing drawing;
    CTevGraphWindow window(drawing, nullptr);
    std::vector<int32_t> handles;
    for (double y : {0.0, 3.0, 6.0}) {
      auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
      wall->SetPointXY(0, 0, y);
      wall->SetPointXY(1, 5, y);
      wall->NormalizeDirection();
      wall->AssignHandle();
      wall->AddToDrawing(&drawing);
      wall->thickness = 0.2;
      wall->delta = y < 5 ? 0.1 : 0;
      wall->SetStateFlags(TEV_STATE_SELECTED, true);
      handles.push_back(wall->handle);
    }
    ui_.ExpectDialog(TEV_DLG_WALL_SETTINGS, [&](TevMemoryDialogWindow& w) {
      w.TypeText(TEV_IDC_WALL_THICKNESS, "0.3");
      if (moveFirst) w.ClickItem(TEV_IDC_WALL_REF_UPPER);
      w.ClickItem(TEV_IDOK);
    });
    TEV_OBJECT_EDIT_MODE mode(&window, "OBJEDIT");
    mode.Begin();
    EXPECT_TRUE(mode.finished);
    EXPECT_FALSE(TevKeepAlignment());
    const double expected[2][3] = {{0.15, 0.15, 0}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
      auto* live = static_cast<TEV_WALL_ENTITY*>(drawing.GetEntityById(handles[i]));
      EXPECT_DOUBLE_EQ(live->thickness, 0.3) << i;
      EXPECT_NEAR(live->delta, expected[moveFirst][i], 1e-12) << i;
      EXPECT_FALSE(live->Selected());
    }
    window.Document().Undo();
    for (int i = 0; i < 3; ++i) {
      auto* live = static_cast<TEV_WALL_ENTITY*>(drawing.GetEntityById(handles[i]));
      EXPECT_DOUBLE_EQ(live->thickness, 0.2) << i;
    }
  }
}

// The fixture's settings put walls on their middle; a slab edge, of the
// wall's class, keeps no alignment through an edit.
TEST_F(WallObjectEdit, OnlyWallsKeepTheirAlignmentThroughTheEdit) {
  TEV_WALL_ENTITY edge(&drawing_, TEV_TYPE_WALL_SLAB_EDGE);
  EXPECT_EQ(TevSettingsAlignment(*wall_, TevGS()), 2);
  EXPECT_EQ(TevSettingsAlignment(edge, TevGS()), 0);
}
