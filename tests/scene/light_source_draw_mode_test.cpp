// Placing lights and cameras with scripted clicks and keys on the view
// test's window (a metre a pixel, pixel y = 50 - world y): each placing is
// one undo step, the numbers of lights and of cameras run apart, Enter lets
// the mouse turn the light, and the settings commands go on placing
// whatever their dialog's answer.
#include "scene/light_source_draw_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/undo_list.h"
#include "scene/light_source_entity.h"
#include "scene/light_source_settings_dialog.h"
#include "scene/scene_kinds.h"
#include "tests/scene/world_clicks.h"
#include "tests/view/mode_test_support.h"
#include "view/mode_factory.h"

namespace {

class LightPlacing : public ModeTest {
 protected:
  LightPlacing() {
    TevRegisterSceneModes();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~LightPlacing() override { TevUnregisterModeClass("TEV_DRAW_LIGHT_SOURCE"); }

  TEV_DRAW_LIGHT_SOURCE& Start(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    auto* typed = dynamic_cast<TEV_DRAW_LIGHT_SOURCE*>(mode.get());
    EXPECT_NE(typed, nullptr) << command;
    Window().Modes().Start(std::move(mode));
    return *typed;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_LIGHT_SOURCE*>(Window().Modes().Main()) != nullptr; }
  std::vector<TEV_LIGHT_SOURCE_ENTITY*> Lights() {
    std::vector<TEV_LIGHT_SOURCE_ENTITY*> all;
    for (TEV_LIGHT_SOURCE_ENTITY* e : TevEntitiesOf<TEV_LIGHT_SOURCE_ENTITY>(drawing_.Entities())) all.push_back(e);
    return all;
  }
};

}  // namespace

TEST_F(LightPlacing, OneClickPlacesAPointLightAsOneUndoStep) {
  TEV_DRAW_LIGHT_SOURCE& mode = Start(TEV_CMD_LIGHT_POINT);
  EXPECT_EQ(mode.cursorId, 24100);
  EXPECT_EQ(LastPrompt(), "Işık kaynağının yerini belirleyin.");
  std::vector<int> buttons;
  for (const TevModeButton& b : mode.modeButtons) buttons.push_back(b.image);
  EXPECT_EQ(buttons, (std::vector<int>{218, 146, 147, 148, 149}));
  canvas_.Clear();
  Play(TevSceneClick(20, 30));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(InvertedLines().empty()) << "no feedback for a point light";
  ASSERT_EQ(Lights().size(), 1u);
  TEV_LIGHT_SOURCE_ENTITY* light = Lights()[0];
  EXPECT_EQ(light->Kind(), TEV_LIGHT_POINT);
  EXPECT_EQ(light->Position().x, 20);
  EXPECT_EQ(light->Position().y, 30);
  EXPECT_EQ(light->Height(), 2.5);
  EXPECT_EQ(light->Number(), 1);
  EXPECT_GT(light->handle, 0);
  EXPECT_EQ(TevGS().Light().Int(TevLightSettings::NextNumber), 2);
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(frame_.drawingChanged);

  int32_t handle = light->handle;
  Window().Document().Undo();
  EXPECT_TRUE(Lights().empty());
  Window().Document().Redo();
  ASSERT_EQ(Lights().size(), 1u);
  EXPECT_EQ(Lights()[0]->handle, handle);
  EXPECT_EQ(Lights()[0]->Position().x, 20);
}

// Lights and cameras count apart: a camera placed between two lights
// leaves the lights' numbers running on.
TEST_F(LightPlacing, LightsAndCamerasAreNumberedApart) {
  Start(TEV_CMD_LIGHT_POINT);
  Play(TevSceneClick(10, 10));
  Start(TEV_CMD_CAMERA);
  EXPECT_EQ(LastPrompt(), "Kameranın yerini belirleyin.");
  Play(TevSceneClick(20, 10));
  EXPECT_EQ(LastPrompt(), "Kamerayı son haline getirin.");
  Play(TevSceneClick(30, 10));
  Start(TEV_CMD_LIGHT_SPOT);
  Play(TevSceneClick(40, 10));
  EXPECT_EQ(LastPrompt(), "Işık kaynağını son haline getirin.");
  Play(TevSceneClick(45, 10));
  ASSERT_EQ(Lights().size(), 3u);
  EXPECT_EQ(Lights()[0]->Number(), 1);
  EXPECT_EQ(Lights()[1]->Kind(), TEV_LIGHT_CAMERA);
  EXPECT_EQ(Lights()[1]->Number(), 1);
  EXPECT_EQ(Lights()[2]->Kind(), TEV_LIGHT_SPOT);
  EXPECT_EQ(Lights()[2]->Number(), 2);
  EXPECT_EQ(Steps(), 3);
  // Each placing is its own step: undone one by one, and the last undone
  // given again.
  for (size_t left : {2u, 1u, 0u}) {
    Window().Document().Undo();
    EXPECT_EQ(Lights().size(), left);
  }
  Window().Document().Redo();
  ASSERT_EQ(Lights().size(), 1u);
  EXPECT_EQ(Lights()[0]->Kind(), TEV_LIGHT_POINT);
  EXPECT_EQ(Lights()[0]->Position().x, 10);
}

// Without Enter a directed light keeps the direction of its record
// wherever the second click is; with Enter the mouse turns it, and Enter
// again holds it.
TEST_F(LightPlacing, EnterLetsTheMouseTurnTheLight) {
  Start(TEV_CMD_LIGHT_DIRECTED);
  Play(TevSceneClick(20, 20) + TevSceneAt("m", 20, 10) + TevSceneClick(20, 10));
  ASSERT_EQ(Lights().size(), 1u);
  EXPECT_EQ(Lights()[0]->planAngle, 90);

  TEV_DRAW_LIGHT_SOURCE& spot = Start(TEV_CMD_LIGHT_SPOT);
  Play(TevSceneClick(50, 20));
  EXPECT_FALSE(spot.TrackingDirection());
  canvas_.Clear();
  Play("c 13;" + TevSceneAt("m", 40, 20));
  EXPECT_TRUE(spot.TrackingDirection());
  EXPECT_NEAR(spot.Pending()->planAngle, 180, 1e-9);
  EXPECT_FALSE(InvertedLines().empty()) << "the symbol follows, inverted";
  Play("c 13;" + TevSceneAt("m", 50, 30));
  EXPECT_NEAR(spot.Pending()->planAngle, 180, 1e-9) << "held again";
  Play(TevSceneClick(60, 20));
  ASSERT_EQ(Lights().size(), 2u);
  EXPECT_NEAR(Lights()[1]->planAngle, 180, 1e-9);
  EXPECT_EQ(Lights()[1]->Position().x, 50);
}

// A cancel after the first click takes the symbol off and places nothing;
// the number is not used up.
TEST_F(LightPlacing, ACancelPlacesNothing) {
  Start(TEV_CMD_CAMERA);
  Play(TevSceneClick(20, 20));
  canvas_.Clear();
  Play("c 3;");
  EXPECT_FALSE(Running());
  EXPECT_FALSE(InvertedLines().empty()) << "the feedback erased";
  EXPECT_TRUE(Lights().empty());
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(TevGS().Camera().Int(TevLightSettings::NextNumber), 1);
}

// The settings commands run their dialog, then place whatever its answer,
// and repeat as the placing.
TEST_F(LightPlacing, TheSettingsCommandsGoOnPlacing) {
  const struct {
    int command, templateId, repeats;
    bool ok;
    int32_t kind;
  } cases[] = {
      {TEV_CMD_LIGHT_SETTINGS, TEV_DLG_LIGHT_SETTINGS, TEV_CMD_LIGHT_POINT, false, TEV_LIGHT_POINT},
      {TEV_CMD_LIGHT_SETTINGS, TEV_DLG_LIGHT_SETTINGS, TEV_CMD_LIGHT_POINT, true, TEV_LIGHT_POINT},
      {TEV_CMD_CAMERA_SETTINGS, TEV_DLG_CAMERA_SETTINGS, TEV_CMD_CAMERA, true, TEV_LIGHT_CAMERA},
  };
  double x = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ui_.ExpectDialog(c.templateId, [&c](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_LIGHT_HEIGHT, "3,5");
      w.ClickItem(c.ok ? TEV_IDOK : TEV_IDCANCEL);
    });
    TEV_DRAW_LIGHT_SOURCE& mode = Start(c.command);
    EXPECT_EQ(mode.Kind(), c.kind);
    EXPECT_EQ(mode.commandId, c.repeats);
    EXPECT_EQ(Window().Modes().LastCommand(), c.repeats);
    Play(TevSceneClick(x, 20));
    if (c.kind == TEV_LIGHT_CAMERA) Play(TevSceneClick(x + 5, 20));
    ASSERT_FALSE(Lights().empty());
    EXPECT_EQ(Lights().back()->Kind(), c.kind);
    EXPECT_EQ(Lights().back()->Height(), c.ok ? 3.5 : 2.5);
    x += 20;
  }
}
