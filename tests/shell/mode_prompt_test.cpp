// The prompt line follows the running mode: a mode's prompt while it runs,
// the default mode's (none) once it ended or was replaced, the main mode's
// again after a transparent one, nothing once the project or the last
// drawing window closed; a text the ending step showed stays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/prompt_line.h"
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/main_frame.h"
#include "shell/story_window_shell.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/input_script.h"
#include "tests/support/recording_canvas.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"
#include "view/transparent_modes.h"

namespace {

constexpr const char* kSecondPoint = "Duvarın ikinci noktasını belirleyin.";

class ModePromptTest : public FrameShellTest {
 protected:
  void SetUp() override {
    FrameShellTest::SetUp();
    TevRegisterWallEntity();
    TevRegisterWallDrawMode();
    TevRegisterTransparentModes();
    TevRegisterSmallModes();
    OpenProject();
    stories_ = std::make_unique<TevProject>("Ev");
    TevStory& ground = *stories_->GetStory(0);
    ASSERT_TRUE(ground.OpenWindow(false));
    window_ = app_->StoryWindows()->WindowOf(ground);
    ASSERT_NE(window_, nullptr);
    Play("p");
  }
  void TearDown() override {
    TevUnregisterModeClass("TEV_DRAW_WALL");
    stories_.reset();
    FrameShellTest::TearDown();
  }
  void Play(const std::string& script) { TevPlayInput(window_->Input(), script, canvas_); }
  bool Idle() const { return window_->Modes().Main() == window_->Modes().Default() && !window_->Modes().Transparent(); }

  std::unique_ptr<TevProject> stories_;
  CTevGraphWindow* window_ = nullptr;
  TevRecordingCanvas canvas_;
};

}  // namespace

TEST_F(ModePromptTest, AWallModeThatEndsLeavesTheLineEmpty) {
  const struct {
    const char* how;
    int command;
    const char* steps;   // the mode still waits after them
    const char* ending;  // the step that ends it
  } cases[] = {
      {"a single wall drawn", 1044, "m 10 10; l 10 10; m 60 10", "l 60 10"},
      {"a chain ended by the right click", 1043, "l 10 10; l 60 10", "r 60 30"},
      {"a pending wall cancelled with Ctrl+C", 1044, "l 10 10; m 40 10", "c 3"},
      {"a rectangle drawn", 1042, "l 10 10; l 60 10", "l 60 30"},
      {"the wall mode left before its first point", 1044, "m 30 30", "r 30 30"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(frame_->OnCommand(c.command)) << c.how;
    Play(c.steps);
    ASSERT_FALSE(Idle()) << c.how;
    EXPECT_NE(frame_->PromptText(), "") << c.how;
    Play(c.ending);
    EXPECT_TRUE(Idle()) << c.how;
    EXPECT_EQ(frame_->PromptText(), "") << c.how;
  }
}

// Escape is no cancel key in a drawing window: the wall goes on waiting,
// and so does its prompt.
TEST_F(ModePromptTest, EscapeLeavesTheWallAndItsPrompt) {
  frame_->OnCommand(1044);
  Play("l 10 10; c 27");
  EXPECT_FALSE(Idle());
  EXPECT_EQ(frame_->PromptText(), kSecondPoint);
}

TEST_F(ModePromptTest, AModeReplacedByOneWithoutAPromptTakesItsPromptAlong) {
  frame_->OnCommand(1044);
  Play("l 10 10");
  frame_->OnCommand(1062);  // the regeneration asks nothing and ends at once
  EXPECT_TRUE(Idle());
  EXPECT_EQ(frame_->PromptText(), "");
}

TEST_F(ModePromptTest, TheZoomOverAWallShowsItsOwnLineAndGivesTheWallsPromptBack) {
  frame_->OnCommand(1044);
  Play("l 10 10");
  frame_->OnCommand(1007);
  ASSERT_NE(window_->Modes().Transparent(), nullptr);
  EXPECT_EQ(frame_->PromptText(), "") << "the zoom window asks for nothing";
  frame_->OnCommand(1010);  // zoom all ends the zoom window and itself
  EXPECT_EQ(window_->Modes().Transparent(), nullptr);
  EXPECT_FALSE(Idle());
  EXPECT_EQ(frame_->PromptText(), kSecondPoint);

  // The zoom's own refusal shows while it runs; the right click that
  // drops it says nothing, so the wall's prompt comes back.
  frame_->OnCommand(1007);
  Play("l 30 30; l 30 30");
  EXPECT_EQ(frame_->PromptText(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  Play("r 30 30");
  EXPECT_EQ(window_->Modes().Transparent(), nullptr);
  EXPECT_FALSE(Idle());
  EXPECT_EQ(frame_->PromptText(), kSecondPoint);
}

TEST_F(ModePromptTest, ATextTheEndingStepShowedStays) {
  frame_->OnCommand(1044);
  Play("l 10 10");
  frame_->OnCommand(TEV_CMD_UNDO);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(frame_->PromptText(), "Geri Alınacak Birşey Yok.");
}

TEST_F(ModePromptTest, ClosingTheLastDrawingWindowOrTheProjectEmptiesTheLine) {
  frame_->OnCommand(1044);
  Play("l 10 10");
  ASSERT_EQ(frame_->PromptText(), kSecondPoint);
  frame_->OnCommand(TEV_CMD_CLOSE_ALL);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 0);
  EXPECT_EQ(frame_->PromptText(), "");

  TevShowPromptText(kSecondPoint);
  frame_->OnCommand(TEV_CMD_CLOSE_PROJECT);
  EXPECT_EQ(app_->Project(), nullptr);
  EXPECT_EQ(frame_->PromptText(), "");
}
