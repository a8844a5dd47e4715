// Taking the current settings from a clicked entity (command 1171) on the
// view tests' window (a metre a pixel, pixel y = 50 - world y): the next
// entity of the kind takes the clicked one's values, the drawing stays as
// it was, and the one click ends the command, which is not repeated.
#include "tools/get_settings_mode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "annotation/text_entity.h"
#include "model/drawing.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/tool_registration.h"
#include "view/mode_factory.h"

namespace get_settings_mode_test {

class GetSettingsModeTest : public ModeTest {
 protected:
  GetSettingsModeTest() {
    TevRegisterTools();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~GetSettingsModeTest() override { TevUnregisterModeClass("TEV_GET_SETTINGS_FROM_ENTITY"); }

  void Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_GET_SETTINGS, Window());
    ASSERT_NE(dynamic_cast<TEV_GET_SETTINGS_FROM_ENTITY*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
    EXPECT_EQ(LastPrompt(), "Objeyi seçin.");
  }
  bool Running() { return dynamic_cast<TEV_GET_SETTINGS_FROM_ENTITY*>(Window().Modes().Main()) != nullptr; }
  static std::string Click(double x, double y) {
    const std::string at = std::to_string(int(x)) + " " + std::to_string(int(50 - y)) + ";";
    return "m " + at + "l " + at;
  }
  // The thickness a wall drawn next starts with.
  double NextWallThickness() {
    TEV_WALL_ENTITY next(&drawing_, TEV_TYPE_WALL);
    next.ApplyCurrentSettings();
    return next.thickness;
  }
  double NextTextHeight() {
    TEV_TEXT_ENTITY next(&drawing_);
    next.ApplyCurrentSettings();
    return next.Height();
  }
};

TEST_F(GetSettingsModeTest, AClickedWallGivesTheNextWallItsThickness) {
  TEV_WALL_ENTITY* wall = TevPlaceWall(drawing_, 10, 20, 40, 20);
  wall->thickness = 0.3;
  wall->delta = 0.15;
  Window().Document().Regenerate(drawing_);  // its outline and box
  ASSERT_NE(NextWallThickness(), 0.3);
  const std::string before = TevDrawingBytes(drawing_);
  Start();
  Play(Click(25, 20));
  EXPECT_DOUBLE_EQ(NextWallThickness(), 0.3);
  EXPECT_DOUBLE_EQ(wall->thickness, 0.3);
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
  EXPECT_EQ(Steps(), 0);
  EXPECT_FALSE(Running()) << "one click ends it";
  Play("m 70 40;r 70 40;");
  EXPECT_FALSE(Running()) << "a right click in the idle window does not start it again";
}

TEST_F(GetSettingsModeTest, AClickedTextGivesTheNextTextItsHeight) {
  auto* text = new TEV_TEXT_ENTITY(&drawing_);
  text->SetText("ABCD");
  text->SetHeight(3);
  text->SetPointXY(1, 1, 0);
  text->SetPointXY(0, 20, 20);
  text->AssignHandle();
  drawing_.AddEntity(text);
  text->ComputeExtents();
  ASSERT_NE(NextTextHeight(), 3);
  Start();
  Play(Click(21, 21));
  EXPECT_DOUBLE_EQ(NextTextHeight(), 3);
  EXPECT_FALSE(Running());
}

TEST_F(GetSettingsModeTest, EmptySpaceOrARightClickTakesNothing) {
  TEV_WALL_ENTITY* wall = TevPlaceWall(drawing_, 10, 20, 40, 20);
  wall->thickness = 0.3;
  Window().Document().Regenerate(drawing_);
  const double thickness = NextWallThickness();
  for (const char* script : {"m 70 10;l 70 10;", "m 25 30;r 25 30;"}) {
    Start();
    Play(script);
    EXPECT_DOUBLE_EQ(NextWallThickness(), thickness) << script;
    EXPECT_FALSE(Running()) << script;
  }
}

}  // namespace get_settings_mode_test
