// The object edit command on lines with a dialog of the test's own: a
// click edits the line under it in one undo step, a click on nothing does
// nothing; a selection is edited through one dialog whose changes reach
// every selected entity of the first one's type while each keeps its
// other values, all in one undo step; a cancelled dialog changes nothing.
#include "model/undo_list.h"
#include "view/object_edit_mode.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/entity_types.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "view/kind_settings_dialogs.h"

namespace {

using A = TevDrawingAidsSettings;

class ObjectEditMode : public ModeTest {
 protected:
  std::optional<TevScopedKind> dialog_;
  static TevByteView Aids() { return TevGS().DrawingAids(); }
  // A dialog that sets the colour and answers ok.
  void RegisterDialog(bool ok) {
    dialog_.emplace(TEV_TYPE_LINE, [=, this](TevKindRecord& line) { line.settingsDialog = [this, ok](TevWindowHandle, std::string*, TEV_ENTITY*, TevDrawing*) {
      ++runs_;
      Aids().SetInt(A::PrimitiveColor, 6);
      return ok;
    }; });
  }
  TEV_OBJECT_EDIT_MODE* Start() {
    auto mode = std::make_unique<TEV_OBJECT_EDIT_MODE>(&Ready(), "OBJEDIT");
    TEV_OBJECT_EDIT_MODE* started = mode.get();
    Ready().Modes().Start(std::move(mode));
    return started;
  }
  int runs_ = 0;
};

}  // namespace

TEST_F(ObjectEditMode, AClickEditsTheEntityUnderItInOneStep) {
  TEV_LINE_ENTITY* line = AddLine(10, 25, 90, 25);
  AddLine(10, 45, 90, 45)->color = 3;
  RegisterDialog(true);
  Aids().SetInt(A::PrimitiveColor, 1);
  Start();
  EXPECT_EQ(prompts_.back(), "Değiştireceğiniz objeyi seçin.");
  Play("l 50 40");  // nothing there
  EXPECT_EQ(runs_, 0);
  Play("l 50 25");
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(line->color, 6);
  EXPECT_EQ(Aids().Int(A::PrimitiveColor), 1) << "the defaults of new lines stay";
  EXPECT_FALSE(Ready().Modes().Main()->finished) << "it waits for the next pick";
  int32_t handle = line->handle;  // the undo puts a copy in its place
  Ready().Document().Undo();
  EXPECT_EQ(drawing_.GetEntityById(handle)->color, kLineColor);
}

TEST_F(ObjectEditMode, ASelectionTakesTheChangesOfOneDialogAndKeepsItsOtherValues) {
  TEV_LINE_ENTITY* a = AddLine(10, 10, 90, 10);
  TEV_LINE_ENTITY* b = AddLine(10, 20, 90, 20);
  TEV_LINE_ENTITY* c = AddLine(10, 30, 90, 30);
  b->color = 2;
  // c's line type differs from a's; the dialog changes only the colour.
  c->StoreAsCurrentSettings();
  Aids().SetText(A::PrimitiveLineType, A::PrimitiveLineTypeSize, "DASHED");
  c->ApplyCurrentSettings();
  std::string cType = Aids().Text(A::PrimitiveLineType, A::PrimitiveLineTypeSize);
  a->StoreAsCurrentSettings();
  std::string aType = Aids().Text(A::PrimitiveLineType, A::PrimitiveLineTypeSize);
  Aids().SetInt(A::PrimitiveColor, 1);
  const TevGeneralSettings defaults = TevGS();
  for (TEV_LINE_ENTITY* line : {a, b, c}) line->SetStateFlags(TEV_STATE_SELECTED, true);
  RegisterDialog(true);
  ASSERT_NE(cType, aType);
  Start();
  EXPECT_EQ(runs_, 1) << "one dialog for all";
  for (TEV_LINE_ENTITY* line : {a, b, c}) {
    TEV_ENTITY* live = drawing_.GetEntityById(line->handle);
    EXPECT_EQ(live->color, 6);
    EXPECT_FALSE(live->Selected());
    live->StoreAsCurrentSettings();
    EXPECT_EQ(Aids().Text(A::PrimitiveLineType, A::PrimitiveLineTypeSize), line == c ? cType : aType);
  }
  TevGS() = defaults;
  int32_t first = a->handle, second = b->handle;  // the undo puts copies in their place
  Ready().Document().Undo();
  EXPECT_EQ(drawing_.GetEntityById(first)->color, kLineColor);
  EXPECT_EQ(drawing_.GetEntityById(second)->color, 2);
  EXPECT_FALSE(Ready().Drawing().UndoList().CanUndo()) << "one step for the three";
}

TEST_F(ObjectEditMode, ACancelledSelectionEditChangesNothing) {
  TEV_LINE_ENTITY* a = AddLine(10, 10, 90, 10);
  TEV_LINE_ENTITY* b = AddLine(10, 20, 90, 20);
  for (TEV_LINE_ENTITY* line : {a, b}) line->SetStateFlags(TEV_STATE_SELECTED, true);
  Aids().SetInt(A::PrimitiveColor, 1);
  RegisterDialog(false);
  Start();
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(a->color, kLineColor);
  EXPECT_EQ(b->color, kLineColor);
  EXPECT_TRUE(b->Selected()) << "the edit ended at the first";
  EXPECT_EQ(Aids().Int(A::PrimitiveColor), 1);
  EXPECT_FALSE(Ready().Drawing().UndoList().CanUndo());
}
