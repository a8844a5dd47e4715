// The object edit of slabs: a structural slab or raft opens the slab
// dialog on its own values and name and takes them back after OK in one
// undo step, leaving the defaults and the slab counter; an architectural
// slab is edited as its room through the room label kind's dialog, and its
// last room label takes the new name, in the same undo step. From a mode
// the slab kind opens the slab dialog on the next slab's number.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/view_mapping.h"
#include "elements/element_kinds.h"
#include "elements/place_dialog.h"
#include "elements/room_label_entity.h"
#include "elements/slab_settings_dialog.h"
#include "model/undo_list.h"
#include "tests/elements/slab_fixture.h"
#include "tests/support/scoped_kind.h"
#include "tests/support/scripted_user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/object_edit.h"

namespace {

using SlabEditSet = TevSlabSettings;

// A room label as the slab sees it: a child of kind 29 with a room name,
// noting when its settings are stored and applied (the room label kind's
// record reaches them while a test holds labelKind_).
class SlabEditRoomLabel final : public TEV_ENTITY {
 public:
  SlabEditRoomLabel(TevDrawing* drawing, std::vector<std::string>* log) : TEV_ENTITY(drawing, 1), log_(log) {
    InitType(TEV_TYPE_ROOM_LABEL);
  }
  TEV_ENTITY* Clone() const override {
    auto* copy = new SlabEditRoomLabel(drawing, log_);
    CopyCommonTo(copy);
    copy->roomName = roomName;
    return copy;
  }
  void StoreAsCurrentSettings() {
    log_->push_back("label stored");
    // A slab stored after it writes its own colour over this.
    TevGS().Slab().SetInt(SlabEditSet::PlainColor, 99);
  }
  void ApplyCurrentSettings() { log_->push_back("label applied " + roomName); }

  std::string roomName;

 private:
  std::vector<std::string>* log_;
};

class SlabObjectEdit : public SlabFixture {
 protected:
  void SetUp() override {
    SlabFixture::SetUp();
    TevRegisterElementKinds();
    DxfSetLimits(drawing_.Document(), {0, 0}, {20, 10});
    window_ = std::make_unique<CTevGraphWindow>(drawing_, nullptr);
    window_->Viewport().Resize(200, 100);
    window_->Viewport().StartAtLimits();
    slab_ = Slab(Room(6, 4).Inner(), 0);
    slab_->thickness = 0.15;
    slab_->color = 3;
    slab_->entityId = "D2";
    handle_ = slab_->handle;
    drawing_.SetNamingCounter(TEV_NAME_SLAB, 9);
  }
  void TearDown() override {
    window_.reset();
    SlabFixture::TearDown();
  }
  TEV_SLAB_ENTITY* Live() { return static_cast<TEV_SLAB_ENTITY*>(drawing_.GetEntityById(handle_)); }
  SlabEditRoomLabel* Label(int32_t handle) { return static_cast<SlabEditRoomLabel*>(drawing_.GetEntityById(handle)); }

  SlabEditRoomLabel* AddLabel(const std::string& name) {
    // Before any RoomDialog, so that the scoped records nest.
    if (!labelKind_) labelKind_.emplace(TEV_TYPE_ROOM_LABEL, TevMoveSettingsThrough<SlabEditRoomLabel>);
    auto* label = new SlabEditRoomLabel(&drawing_, &log_);
    label->roomName = name;
    label->AssignHandle();
    drawing_.AddEntity(label);
    label->AddParent(slab_, true);
    return label;
  }
  // The room label kind's dialog: notes what it is given, changes the
  // room's colour and names the room.
  void RoomDialog(bool ok) {
    room_.emplace(TEV_TYPE_ROOM_LABEL, [this, ok](TevKindRecord& record) {
      record.settingsDialog = [this, ok](TevWindowHandle, std::string* name, TEV_ENTITY* entity, TevDrawing*) {
        log_.push_back("dialog " + (name ? *name : "(none)") + " colour " +
                       std::to_string(TevGS().Slab().Int(SlabEditSet::PlainColor)));
        EXPECT_EQ(entity, slab_);
        TevGS().Slab().SetInt(SlabEditSet::PlainColor, 6);
        if (name) *name = "SALON";
        return ok;
      };
      record.setRoomName = [](TEV_ENTITY& label, const std::string& name) {
        static_cast<SlabEditRoomLabel&>(label).roomName = name;
      };
    });
  }

  TevScriptedUserInterface ui_;
  std::unique_ptr<CTevGraphWindow> window_;
  std::optional<TevScopedKind> labelKind_;
  std::optional<TevScopedKind> room_;
  std::vector<std::string> log_;
  TEV_SLAB_ENTITY* slab_ = nullptr;
  int32_t handle_ = 0;
};

}  // namespace

TEST_F(SlabObjectEdit, AStructuralSlabOrRaftOpensTheSlabDialogAndTakesItBackInOneStep) {
  struct Case {
    int32_t subtype, workType;
  };
  for (const Case& c : {Case{TEV_SLAB_FLOOR, 1}, Case{TEV_SLAB_RAFT, 0}, Case{TEV_SLAB_RAFT, 1}}) {
    SCOPED_TRACE(std::to_string(c.subtype) + " in plan " + std::to_string(c.workType));
    Live()->subtype = c.subtype;
    Live()->workType = c.workType;
    const TevGeneralSettings defaults = TevGS();
    ui_.ExpectDialog(TEV_DLG_SLAB_SETTINGS, [](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME_PREFIX), "");
      EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME), "D2");
      EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_THICKNESS), "0.15");  // the slab's, not the defaults'
      w.TypeText(TEV_IDC_SLAB_NAME, "d5");
      w.TypeText(TEV_IDC_SLAB_THICKNESS, "0.2");
      w.ClickItem(TEV_IDOK);
    });
    ASSERT_TRUE(TevObjectEditEntity(*window_, *Live(), nullptr));
    EXPECT_EQ(Live()->entityId, "D5");
    EXPECT_DOUBLE_EQ(Live()->thickness, 0.2);
    EXPECT_TRUE(TevGS() == defaults) << "the defaults of new slabs changed";
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 9);

    window_->Document().Undo();
    EXPECT_EQ(Live()->entityId, "D2");
    EXPECT_DOUBLE_EQ(Live()->thickness, 0.15);
    EXPECT_FALSE(window_->Drawing().UndoList().CanUndo());
  }
}

TEST_F(SlabObjectEdit, CancellingTheSlabDialogChangesNothing) {
  Live()->workType = 1;
  const TevGeneralSettings defaults = TevGS();
  ui_.ExpectDialog(TEV_DLG_SLAB_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_SLAB_NAME, "X");
    w.TypeText(TEV_IDC_SLAB_THICKNESS, "0.4");
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_FALSE(TevObjectEditEntity(*window_, *Live(), nullptr));
  EXPECT_EQ(Live(), slab_) << "the same object";
  EXPECT_EQ(slab_->entityId, "D2");
  EXPECT_DOUBLE_EQ(slab_->thickness, 0.15);
  EXPECT_TRUE(TevGS() == defaults);
  EXPECT_FALSE(window_->Drawing().UndoList().CanUndo());
}

TEST_F(SlabObjectEdit, AnArchitecturalSlabIsEditedAsItsRoomAndItsLastLabelTakesTheName) {
  int32_t first = AddLabel("ODA")->handle;
  int32_t last = AddLabel("ODA")->handle;
  RoomDialog(true);
  const TevGeneralSettings defaults = TevGS();
  ASSERT_TRUE(TevObjectEditEntity(*window_, *Live(), nullptr));
  // The label is stored first, so the dialog sees the slab's own colour.
  EXPECT_EQ(log_, (std::vector<std::string>{"label stored", "dialog D2 colour 3", "label applied SALON"}));
  EXPECT_EQ(Live()->entityId, "SALON");
  EXPECT_EQ(Live()->color, 6);
  EXPECT_EQ(Label(last)->roomName, "SALON");
  EXPECT_EQ(Label(first)->roomName, "ODA");
  EXPECT_TRUE(TevGS() == defaults);

  // One step gives both the old slab and the old label back.
  window_->Document().Undo();
  EXPECT_EQ(Live()->entityId, "D2");
  EXPECT_EQ(Live()->color, 3);
  EXPECT_EQ(Label(last)->roomName, "ODA");
  EXPECT_FALSE(window_->Drawing().UndoList().CanUndo());
  window_->Document().Redo();
  EXPECT_EQ(Live()->entityId, "SALON");
  EXPECT_EQ(Label(last)->roomName, "SALON");
}

TEST_F(SlabObjectEdit, AnArchitecturalSlabWithoutALabelIsStillRenamed) {
  RoomDialog(true);
  ASSERT_TRUE(TevObjectEditEntity(*window_, *Live(), nullptr));
  EXPECT_EQ(log_, (std::vector<std::string>{"dialog D2 colour 3"}));
  EXPECT_EQ(Live()->entityId, "SALON");
  EXPECT_EQ(Live()->color, 6);
}

TEST_F(SlabObjectEdit, ARoomCancelledInTheRoomDialogChangesNothing) {
  int32_t label = AddLabel("ODA")->handle;
  for (bool standIn : {false, true}) {
    SCOPED_TRACE(standIn);
    // The room label kind's own dialog, then a stand-in that declines.
    if (standIn) RoomDialog(false);
    else ui_.ExpectDialog(10310, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); });
    const TevGeneralSettings defaults = TevGS();
    EXPECT_FALSE(TevObjectEditEntity(*window_, *Live(), nullptr));
    EXPECT_EQ(Live(), slab_);
    EXPECT_EQ(slab_->entityId, "D2");
    EXPECT_EQ(slab_->color, 3);
    EXPECT_EQ(Label(label)->roomName, "ODA");
    EXPECT_TRUE(TevGS() == defaults);
    EXPECT_FALSE(window_->Drawing().UndoList().CanUndo());
  }
}

TEST_F(SlabObjectEdit, FromAModeTheSlabKindOpensTheSlabDialogOnTheNextNumber) {
  for (int kind : {TEV_TYPE_SLAB, TEV_TYPE_RAFT}) {
    SCOPED_TRACE(kind);
    drawing_.SetNamingCounter(TEV_NAME_SLAB, 9);
    ui_.ExpectDialog(TEV_DLG_SLAB_SETTINGS, [](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME_PREFIX), "D");
      EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME), "9");
      w.TypeText(TEV_IDC_SLAB_NAME, "12");
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_TRUE(TevRunKindSettingsDialog(kind, nullptr, nullptr, nullptr, &drawing_));
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 12);
  }
}

// A real room label: editing it names its slab, and the other way round,
// and one undo puts both names back.
TEST_F(SlabObjectEdit, EditingARoomLabelRenamesItsSlabInOneUndoStep) {
  auto* label = new TEV_SARCHI_TEXT_ENTITY(&drawing_);
  label->AttachToSlab(slab_);
  label->SetRoomName("ODA");
  drawing_.AddEntity(label);
  const int32_t labelHandle = label->handle;
  auto live = [&] { return static_cast<TEV_SARCHI_TEXT_ENTITY*>(drawing_.GetEntityById(labelHandle)); };
  ui_.ExpectDialog(TEV_DLG_PLACE_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_PLACE_NAME), "ODA");
    w.TypeText(TEV_IDC_PLACE_NAME, "ÇALIŞMA ODASI VE KÜTÜPHANE");
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_TRUE(TevObjectEditEntity(*window_, *live(), nullptr));
  EXPECT_EQ(live()->roomName, "ÇALIŞMA ODASI VE KÜTÜPHANE");
  EXPECT_EQ(Live()->entityId.str(), "ÇALIŞMA ODASI VE KÜ") << "an identifier holds 19 characters";

  window_->Document().Undo();
  EXPECT_EQ(live()->roomName, "ODA");
  EXPECT_EQ(Live()->entityId.str(), "D2");
}
