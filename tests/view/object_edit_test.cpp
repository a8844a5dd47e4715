// The object edit through a kind's registered dialog, on a line: the
// entity's values reach the dialog through the settings, OK brings the
// edited ones and the edited name back, Cancel and kinds without a dialog
// change nothing, and the restore puts the defaults and naming counters
// back.
#include "model/undo_list.h"
#include "view/object_edit.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/entity_types.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/view_test_support.h"
#include "view/kind_settings_dialogs.h"

namespace {

using A = TevDrawingAidsSettings;

class ObjectEdit : public ViewTest {
 protected:
  std::optional<TevScopedKind> dialog_;
  static TevByteView Aids() { return TevGS().DrawingAids(); }

  // A dialog that sees the settings, sets the colour, renames and raises
  // a naming counter as dialogs that name members do; answers ok.
  void RegisterDialog(bool ok) {
    dialog_.emplace(TEV_TYPE_LINE, [=, this](TevKindRecord& line) { line.settingsDialog = [this, ok](TevWindowHandle, std::string* name, TEV_ENTITY*, TevDrawing*) {
      seenColour_ = Aids().Int(A::PrimitiveColor);
      seenName_ = name ? *name : "(none)";
      Aids().SetInt(A::PrimitiveColor, 6);
      if (name) *name = "YENİ";
      drawing_.SetNamingCounter(TEV_NAME_COLUMN, 42);
      return ok;
    }; });
  }

  int32_t seenColour_ = -1;
  std::string seenName_;
};

}  // namespace

TEST_F(ObjectEdit, OkGivesTheEntityTheEditedSettingsAndName) {
  TEV_LINE_ENTITY* line = AddLine(0, 0, 10, 0);
  line->color = 3;
  line->entityId = "L1";
  Aids().SetInt(A::PrimitiveColor, 1);
  drawing_.SetNamingCounter(TEV_NAME_COLUMN, 5);
  RegisterDialog(true);
  for (bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    line->color = 3;
    line->entityId = "L1";
    ASSERT_TRUE(TevEditEntitySettings(*line, nullptr, restore));
    EXPECT_EQ(seenColour_, 3);
    EXPECT_EQ(seenName_, "L1");
    EXPECT_EQ(line->color, 6);
    EXPECT_EQ(line->entityId, "YENİ");
    EXPECT_EQ(Aids().Int(A::PrimitiveColor), restore ? 1 : 6);
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), restore ? 5 : 42);
  }
}

TEST_F(ObjectEdit, CancelAndKindsWithoutADialogChangeNothing) {
  TEV_LINE_ENTITY* line = AddLine(0, 0, 10, 0);
  line->color = 3;
  line->entityId = "L1";
  Aids().SetInt(A::PrimitiveColor, 1);
  EXPECT_FALSE(TevEditEntitySettings(*line, nullptr, true));
  EXPECT_EQ(Aids().Int(A::PrimitiveColor), 1) << "no dialog: the settings were not even filled";

  RegisterDialog(false);
  EXPECT_FALSE(TevObjectEditEntity(Window(), *line, nullptr));
  EXPECT_EQ(line->color, 3);
  EXPECT_EQ(line->entityId, "L1");
  EXPECT_EQ(Aids().Int(A::PrimitiveColor), 1);
  EXPECT_FALSE(Window().Drawing().UndoList().CanUndo());
}

TEST_F(ObjectEdit, AKindsOwnEditHookRunsInsteadOfTheDialogAndIsOneUndoStep) {
  TEV_LINE_ENTITY* line = AddLine(0, 0, 10, 0);
  line->color = 3;
  int32_t handle = line->handle;
  Aids().SetInt(A::PrimitiveColor, 1);
  RegisterDialog(true);
  TevScopedKind hook(TEV_TYPE_LINE, [](TevKindRecord& record) {
    record.objectEdit = [](TEV_ENTITY& entity, TevWindowHandle) {
      entity.color = 8;
      Aids().SetInt(A::PrimitiveColor, 7);  // what it changed on the way is put back
      return true;
    };
  });
  ASSERT_TRUE(TevObjectEditEntity(Window(), *line, nullptr));
  EXPECT_EQ(seenName_, "") << "the settings dialog is not run";
  EXPECT_EQ(line->color, 8);
  EXPECT_EQ(Aids().Int(A::PrimitiveColor), 1);
  Window().Document().Undo();
  EXPECT_EQ(drawing_.GetEntityById(handle)->color, 3);
  EXPECT_FALSE(Window().Drawing().UndoList().CanUndo());
}

TEST_F(ObjectEdit, OneUndoStepSwapsTheOldEntityBackAndForth) {
  TEV_LINE_ENTITY* line = AddLine(0, 0, 10, 0);
  line->color = 3;
  int32_t handle = line->handle;
  RegisterDialog(true);
  ASSERT_TRUE(TevObjectEditEntity(Window(), *line, nullptr));
  EXPECT_EQ(drawing_.GetEntityById(handle)->color, 6);
  Window().Document().Undo();
  EXPECT_EQ(drawing_.GetEntityById(handle)->color, 3);
  EXPECT_EQ(drawing_.GetEntityById(handle)->entityId, "");
  EXPECT_FALSE(Window().Drawing().UndoList().CanUndo());
  Window().Document().Redo();
  EXPECT_EQ(drawing_.GetEntityById(handle)->color, 6);
  EXPECT_EQ(drawing_.GetEntityById(handle)->entityId, "YENİ");
}
