// The trim status mode (command 1324) on the view tests' window (a metre
// a pixel): a click switches the trim flag of the member end nearest it,
// as one undo step, and the story around the member is regenerated as a
// whole regeneration builds it.
#include "tools/trim_status_mode.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/dxf_document.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/regeneration.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/tool_registration.h"
#include "view/mode_factory.h"

namespace {

class TrimStatusModeTest : public ModeTest {
 protected:
  TrimStatusModeTest() {
    TevRegisterTools();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~TrimStatusModeTest() override { TevUnregisterModeClass("TEV_CHANGE_OBJECT_TRIM_STATUS"); }

  void Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_TRIM_STATUS, Window());
    ASSERT_NE(dynamic_cast<TEV_CHANGE_OBJECT_TRIM_STATUS*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
  }
  bool Running() { return dynamic_cast<TEV_CHANGE_OBJECT_TRIM_STATUS*>(Window().Modes().Main()) != nullptr; }
};

// Two walls meeting in an L at (10, 10), both starting there, and a third
// running on from the second's far end.
TEST_F(TrimStatusModeTest, AClickSwitchesTheNearerEndAsOneStepRegeneratedAsAWholeRegenerationBuildsIt) {
  TEV_WALL_ENTITY* along = TevPlaceWall(drawing_, 10, 10, 20, 10);
  TEV_WALL_ENTITY* up = TevPlaceWall(drawing_, 10, 10, 10, 18);
  TevPlaceWall(drawing_, 10, 18, 20, 18);
  TevRegenerateStory(drawing_);
  ASSERT_EQ(along->X[0], 10);
  ASSERT_EQ(up->Y[0], 10);
  const int32_t alongHandle = along->handle, upHandle = up->handle;
  const std::string joined = TevDrawingBytes(drawing_);
  const auto joinedOutlines = TevOutlines(drawing_);

  Start();
  EXPECT_EQ(LastPrompt(), "Trim algoritmasının değiştirileceği objeyi seçin.");
  frame_.drawingChanged = false;
  ClickAtPoint(12, 10.05);  // on the first wall, nearer its first end
  EXPECT_EQ(LastPrompt(), "Trim algoritması değiştirildi.");
  TEV_ENTITY* first = drawing_.GetEntityById(alongHandle);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->optionFlags & (TEV_OPT_LTRIM | TEV_OPT_RTRIM), TEV_OPT_LTRIM);
  EXPECT_EQ(drawing_.GetEntityById(upHandle)->optionFlags & (TEV_OPT_LTRIM | TEV_OPT_RTRIM), 0);
  EXPECT_TRUE(frame_.drawingChanged) << "the frame hears of the change: the close question asks";
  EXPECT_EQ(Steps(), 1) << "one step";
  const std::string trimmed = TevDrawingBytes(drawing_);
  const auto trimmedOutlines = TevOutlines(drawing_);
  EXPECT_NE(trimmedOutlines, joinedOutlines) << "the corner is no longer mitred";
  TevRegenerateStory(drawing_);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == trimmed) << "as a whole regeneration builds the story";
  EXPECT_EQ(TevOutlines(drawing_), trimmedOutlines);

  ClickAtPoint(19, 10.05);  // the same wall nearer its second end
  EXPECT_EQ(drawing_.GetEntityById(alongHandle)->optionFlags & (TEV_OPT_LTRIM | TEV_OPT_RTRIM),
            TEV_OPT_LTRIM | TEV_OPT_RTRIM);
  ClickAtPoint(12, 10.05);  // the first end again: switched back
  EXPECT_EQ(drawing_.GetEntityById(alongHandle)->optionFlags & (TEV_OPT_LTRIM | TEV_OPT_RTRIM), TEV_OPT_RTRIM);
  EXPECT_EQ(Steps(), 3);
  EXPECT_TRUE(Running()) << "the mode stays for more clicks";

  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Uç edit geri alındı.");
  Window().Document().Undo();
  Window().Document().Undo();
  EXPECT_TRUE(TevDrawingBytes(drawing_) == joined) << "the undo gives the joined corner back";
  EXPECT_EQ(TevOutlines(drawing_), joinedOutlines);
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Uç edit ileri alındı.");
  EXPECT_TRUE(TevDrawingBytes(drawing_) == trimmed);

  Play("r 50 25;");
  EXPECT_FALSE(Running()) << "a right click ends the mode";
}

// Lines are not members: their kind joins nowhere. Nothing under the
// click, or only a line, is refused with 24620 and changes nothing.
TEST_F(TrimStatusModeTest, NoMemberUnderTheClickIsRefused) {
  TevPlaceWall(drawing_, 10, 10, 20, 10);
  AddLine(50, 30, 70, 30);
  TevRegenerateStory(drawing_);
  const std::string before = TevDrawingBytes(drawing_);
  Start();
  for (GeoPoint2 p : {GeoPoint2{60, 30}, GeoPoint2{90, 45}}) {
    ClickAtPoint(p.x, p.y);
    EXPECT_EQ(LastPrompt(), "Hatalı obje veya obje bulunamadı !");
  }
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
  EXPECT_EQ(Steps(), 0);
}

}  // namespace
