// Recording a camera path with scripted moves, clicks and keys on the view
// test's window (a metre a pixel, pixel y = 50 - world y): the camera
// follows the mouse and the keys, faster while a key is held; a click
// records a key; four keys at least before Enter or "Tamam" end it; the
// path is one undo step; the cancel character leaves nothing; the preview
// looks from the camera at each change and closes with the mode.
#include "scene/camera_path_define_mode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/entity_walk.h"
#include "platform/key_state.h"
#include "scene/scene_kinds.h"
#include "tests/scene/world_clicks.h"
#include "tests/view/mode_test_support.h"
#include "view/mode_factory.h"

namespace camera_path_define_mode_test {

// The preview: every pose it was asked to look from, and whether it is open.
struct Preview {
  std::vector<TevCameraPose> poses;
  std::string title;
  bool open = true;
  TevSurfaceHandler* keysTo = nullptr;  // where its keys go
};

class PreviewWindow final : public TevCameraView {
 public:
  explicit PreviewWindow(Preview& seen) : seen_(seen) {}
  void LookFrom(const TevCameraPose& pose, double, bool) override { seen_.poses.push_back(pose); }
  void SetTitle(const std::string&) override {}
  bool RayCast(bool*) override { return false; }
  bool WriteBmp(const std::string&, std::string*) override { return false; }
  bool Open() const override { return seen_.open; }
  void Close() override { seen_.open = false; }
  void ForwardKeys(TevSurfaceHandler* to) override { seen_.keysTo = to; }

 private:
  Preview& seen_;
};

class PathRecording : public ModeTest {
 protected:
  PathRecording() {
    TevRegisterSceneModes();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    TevSetCameraViewOpener([this](int, TevCameraViewUse use, const std::string& title) {
      preview_ = Preview{{}, title, true, nullptr};
      uses_.push_back(use);
      return std::make_unique<PreviewWindow>(preview_);
    });
  }
  ~PathRecording() override {
    TevSetCameraViewOpener(nullptr);
    TevUnregisterModeClass("TEV_DEFINE_CAMERA_PATH");
  }

  TEV_DEFINE_CAMERA_PATH& Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_DEFINE_CAMERA_PATH, Window());
    auto* typed = dynamic_cast<TEV_DEFINE_CAMERA_PATH*>(mode.get());
    EXPECT_NE(typed, nullptr);
    Window().Modes().Start(std::move(mode));
    return *typed;
  }
  bool Running() { return dynamic_cast<TEV_DEFINE_CAMERA_PATH*>(Window().Modes().Main()) != nullptr; }
  std::vector<TEV_CAMERA_PATH_ENTITY*> Paths() {
    std::vector<TEV_CAMERA_PATH_ENTITY*> all;
    for (TEV_CAMERA_PATH_ENTITY* e : TevEntitiesOf<TEV_CAMERA_PATH_ENTITY>(drawing_.Entities())) all.push_back(e);
    return all;
  }
  static std::string Keys(int virtualKey, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += "d " + std::to_string(virtualKey) + ";";
    return script + "u " + std::to_string(virtualKey) + ";";
  }

  Preview preview_;
  std::vector<TevCameraViewUse> uses_;  // of every window opened
};

}  // namespace camera_path_define_mode_test

using namespace camera_path_define_mode_test;

TEST(PathKeyFactor, GrowsWithTheRepeatsOfAHeldKey) {
  const struct {
    int repeats, factor;
  } cases[] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {12, 3}, {40, 3}};
  for (const auto& c : cases) EXPECT_EQ(TevPathKeyFactor(c.repeats), c.factor) << c.repeats;
}

TEST_F(PathRecording, TheCameraStartsAtItsPlaceAndThePreviewLooksFromIt) {
  TEV_DEFINE_CAMERA_PATH& mode = Start();
  EXPECT_EQ(mode.cursorId, 24100);
  EXPECT_EQ(LastPrompt(), "Kamera yolu için noktaları verin.(Bitirmek için ENTER)");
  EXPECT_EQ(preview_.title, "Kamera Yolu - Şu Anki Görünüş");
  EXPECT_EQ(uses_, std::vector<TevCameraViewUse>{TevCameraViewUse::Preview}) << "closes without asking";
  ASSERT_NE(mode.Camera(), nullptr);
  TevCameraPose pose = mode.Camera()->CameraPose();
  EXPECT_EQ(pose.x, 10);
  EXPECT_EQ(pose.y, -5);
  EXPECT_EQ(pose.height, 1.8);
  EXPECT_EQ(pose.direction, 90);
  EXPECT_EQ(pose.upward, 0);
  EXPECT_EQ(pose.tilt, 0);
  ASSERT_EQ(preview_.poses.size(), 1u);
  Play(TevSceneAt("m", 20, 20));  // the start lies below the window
  EXPECT_FALSE(InvertedLines().empty()) << "the camera's arrow";
  EXPECT_TRUE(Paths().empty()) << "the camera and the path are not in the plan";
}

// The mouse carries the camera; Page Up three times raises it 0.6 m, and
// each change shows in the preview.
TEST_F(PathRecording, TheMouseMovesTheCameraAndTheKeysRaiseAndTurnIt) {
  TEV_DEFINE_CAMERA_PATH& mode = Start();
  Play(TevSceneAt("m", 30, 20));
  EXPECT_EQ(mode.Camera()->CameraPose().x, 30);
  EXPECT_EQ(mode.Camera()->CameraPose().y, 20);
  Play(TevSceneAt("m", 35, 22));
  EXPECT_EQ(mode.Camera()->CameraPose().x, 35);
  size_t seen = preview_.poses.size();
  Play("d 33;u 33;d 33;u 33;d 33;u 33;");
  EXPECT_NEAR(mode.Camera()->CameraPose().height, 2.4, 1e-12);
  EXPECT_EQ(preview_.poses.size(), seen + 3);
  EXPECT_NEAR(preview_.poses.back().height, 2.4, 1e-12);

  const struct {
    int key;
    double TevCameraPose::*angle;
    double turned;
  } cases[] = {
      {TEV_VK_LEFT, &TevCameraPose::direction, 92},  {TEV_VK_RIGHT, &TevCameraPose::direction, 90},
      {TEV_VK_RIGHT, &TevCameraPose::direction, 88}, {TEV_VK_UP, &TevCameraPose::upward, 2},
      {TEV_VK_DOWN, &TevCameraPose::upward, 0},      {TEV_VK_DOWN, &TevCameraPose::upward, 358},
      {TEV_VK_HOME, &TevCameraPose::tilt, 2},        {TEV_VK_END, &TevCameraPose::tilt, 0},
      {TEV_VK_NEXT, &TevCameraPose::height, 2.2},
  };
  for (const auto& c : cases) {
    Play(Keys(c.key, 1));
    EXPECT_NEAR(mode.Camera()->CameraPose().*c.angle, c.turned, 1e-9) << c.key;
  }
}

// A held key repeats: the 12th down in a row turns by 3 x 2 degrees, so
// twelve downs turn by 5 x 2 + 5 x 4 + 2 x 6; a new press starts over.
TEST_F(PathRecording, AHeldKeyTurnsFasterTheLongerItIsHeld) {
  TEV_DEFINE_CAMERA_PATH& mode = Start();
  Play(Keys(TEV_VK_LEFT, 12));
  EXPECT_NEAR(mode.Camera()->CameraPose().direction, 90 + 10 + 20 + 12, 1e-9);
  Play(Keys(TEV_VK_LEFT, 1));
  EXPECT_NEAR(mode.Camera()->CameraPose().direction, 134, 1e-9);
}

// Clicks record keys with the camera's height and angles; Enter does
// nothing before the fourth; then the path is sampled with five points a
// key asked (19 for four) and added as one undo step.
TEST_F(PathRecording, FourClicksAndEnterMakeAPathThatIsOneUndoStep) {
  TEV_DEFINE_CAMERA_PATH& mode = Start();
  Play(TevSceneClick(10, 10) + Keys(TEV_VK_PRIOR, 1) + TevSceneClick(20, 10) + TevSceneClick(30, 20));
  ASSERT_NE(mode.Path(), nullptr);
  EXPECT_EQ(mode.Path()->Keys().size(), 3u);
  Play("c 13;");
  EXPECT_TRUE(Running()) << "three keys are too few";
  mode.OnCommand(TEV_CMD_OK);
  EXPECT_TRUE(Running());
  Play("c 65;");
  EXPECT_TRUE(Running()) << "letters are ignored before the fourth key";
  Play(Keys(TEV_VK_LEFT, 1) + TevSceneClick(40, 20));
  int stepsBefore = Steps();
  Play("c 13;");
  EXPECT_FALSE(Running());
  EXPECT_FALSE(preview_.open) << "the preview closes with the mode";
  ASSERT_EQ(Paths().size(), 1u);
  TEV_CAMERA_PATH_ENTITY* path = Paths()[0];
  ASSERT_EQ(path->Keys().size(), 4u);
  EXPECT_EQ(path->Keys()[0].x, 10);
  EXPECT_EQ(path->Keys()[0].z, 1.8);
  EXPECT_NEAR(path->Keys()[1].z, 2.0, 1e-12);
  EXPECT_EQ(path->Keys()[3].direction, 92);
  EXPECT_EQ(path->Keys()[3].y, 20);
  EXPECT_EQ(path->Points().size(), 19u);
  EXPECT_GT(path->handle, 0);
  EXPECT_EQ(Steps(), stepsBefore + 1);

  int32_t handle = path->handle;
  Window().Document().Undo();
  EXPECT_TRUE(Paths().empty());
  Window().Document().Redo();
  ASSERT_EQ(Paths().size(), 1u);
  EXPECT_EQ(Paths()[0]->handle, handle);
  EXPECT_EQ(Paths()[0]->Points().size(), 19u);
}

// Keys pressed while the preview has the focus steer the camera as in the
// drawing window, a held key counted there too; Enter typed there ends
// the path; the window stops handing keys on before it closes.
TEST_F(PathRecording, KeysPressedInThePreviewSteerTheCameraAndEnterEndsThePath) {
  TEV_DEFINE_CAMERA_PATH& mode = Start();
  ASSERT_EQ(preview_.keysTo, &Window().Input());
  TevSurfaceHandler& preview = *preview_.keysTo;
  for (int i = 0; i < 3; ++i) {
    preview.OnKeyDown(TEV_VK_PRIOR);
    preview.OnKeyUp(TEV_VK_PRIOR);
  }
  EXPECT_NEAR(mode.Camera()->CameraPose().height, 2.4, 1e-12);
  EXPECT_NEAR(preview_.poses.back().height, 2.4, 1e-12) << "the preview follows";
  for (int i = 0; i < 12; ++i) preview.OnKeyDown(TEV_VK_RIGHT);
  preview.OnKeyUp(TEV_VK_RIGHT);
  EXPECT_NEAR(mode.Camera()->CameraPose().direction, 90 - (10 + 20 + 12), 1e-9);
  Play(TevSceneClick(10, 10) + TevSceneClick(20, 10) + TevSceneClick(30, 20) + TevSceneClick(40, 30));
  preview.OnChar(13);
  EXPECT_FALSE(Running());
  EXPECT_EQ(preview_.keysTo, nullptr) << "no keys handed on after the mode";
  EXPECT_FALSE(preview_.open);
  ASSERT_EQ(Paths().size(), 1u);
  EXPECT_NEAR(Paths()[0]->Keys()[0].z, 2.4, 1e-12);
  EXPECT_NEAR(Paths()[0]->Keys()[0].direction, 48, 1e-9);
}

TEST_F(PathRecording, TamamEndsAPathOfFourKeys) {
  Start();
  Play(TevSceneClick(10, 10) + TevSceneClick(20, 10) + TevSceneClick(30, 20) + TevSceneClick(40, 30));
  TEV_BASE_MODE* mode = Window().Modes().Main();
  mode->OnCommand(TEV_CMD_OK);
  EXPECT_TRUE(mode->finished);
  EXPECT_EQ(Paths().size(), 1u);
}

// Cancelling after two clicks leaves no path, no undo step and no mark:
// every inverted line drawn was drawn again.
TEST_F(PathRecording, CancellingLeavesNoPathAndNoMark) {
  Start();
  int steps = Steps();
  Play(TevSceneClick(10, 10) + TevSceneClick(20, 10));
  Play("c 3;");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Paths().empty());
  EXPECT_EQ(Steps(), steps);
  EXPECT_FALSE(preview_.open);
  EXPECT_EQ(InvertedLines().size() % 2, 0u) << "each feedback line drawn twice";
}

// Without a frame to open it the recording runs without a preview.
TEST_F(PathRecording, WithoutAPreviewWindowTheRecordingStillRuns) {
  TevSetCameraViewOpener(nullptr);
  TEV_DEFINE_CAMERA_PATH& mode = Start();
  EXPECT_EQ(mode.Preview(), nullptr);
  Play(TevSceneClick(10, 10) + TevSceneClick(20, 10) + TevSceneClick(30, 20) + TevSceneClick(40, 30) + "c 13;");
  EXPECT_EQ(Paths().size(), 1u);
}
