// The walk-through along a camera path: the command needs a selected path;
// the dialog shows and keeps the frame count and rate; the preview holds
// each frame a period on the clock it is given and reuses its window; the
// render writes one numbered BMP a frame beside the chosen file, ends at a
// frame that cannot be written and names it, and writes a frame stopped
// with Escape under its own number; counts and rates below 1 are refused.
#include "scene/render_path_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/memory_dialog_window.h"
#include "scene/camera_path_animation.h"
#include "tests/support/number_box_refusal.h"
#include "tests/view/view_test_support.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/window_commands.h"

namespace render_path_dialog_test {

// What the windows were asked, shared by every window a run opens.
struct Seen {
  int opened = 0;
  int lastKind = -1;
  std::vector<TevCameraViewUse> uses;  // of every window opened
  std::vector<TevCameraPose> poses;
  std::vector<bool> keptScene;
  std::vector<std::string> titles;
  std::vector<std::string> written;
  int stopAtCast = -1;       // the cast (from 0) that Escape stops
  std::string failWriting;   // the file that cannot be written
  int casts = 0;
  bool open = false;
  std::function<void()> onCast;  // runs at each cast
};

class FakeView final : public TevCameraView {
 public:
  explicit FakeView(Seen& seen) : seen_(seen) { seen_.open = true; }
  void LookFrom(const TevCameraPose& pose, double, bool keepScene) override {
    seen_.poses.push_back(pose);
    seen_.keptScene.push_back(keepScene);
  }
  void SetTitle(const std::string& title) override { seen_.titles.push_back(title); }
  bool RayCast(bool* stopped) override {
    if (seen_.onCast) seen_.onCast();
    *stopped = seen_.casts++ == seen_.stopAtCast;
    return true;
  }
  bool WriteBmp(const std::string& path, std::string* error) override {
    if (path == seen_.failWriting) {
      *error = "disk full";
      return false;
    }
    seen_.written.push_back(path);
    return true;
  }
  bool Open() const override { return seen_.open; }
  void ForwardKeys(TevSurfaceHandler*) override {}
  void Close() override { seen_.open = false; }

 private:
  Seen& seen_;
};

class RenderPath : public ViewTest {
 protected:
  RenderPath() {
    TevSetCameraViewOpener([this](int kind, TevCameraViewUse use, const std::string&) {
      ++seen_.opened;
      seen_.lastKind = kind;
      seen_.uses.push_back(use);
      return std::make_unique<FakeView>(seen_);
    });
    path_ = std::make_unique<TEV_CAMERA_PATH_ENTITY>(&drawing_);
    for (double x : {0.0, 10.0, 20.0, 30.0}) path_->AddKey({0, 0, 90, x, 0, 1.8});
  }
  ~RenderPath() override { TevSetCameraViewOpener(nullptr); }

  // A clock that moves 7 ms each time it is read.
  TevTickCount Clock() {
    return [this] { return now_ += 7; };
  }

  Seen seen_;
  int64_t now_ = 0;
  std::unique_ptr<TEV_CAMERA_PATH_ENTITY> path_;
};

}  // namespace render_path_dialog_test

using namespace render_path_dialog_test;

TEST_F(RenderPath, TheAnimationNeedsASelectedCameraPath) {
  TevRegisterAnimationCommand();
  CTevGraphWindow& w = Window();
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_ANIMATION_RUN));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Animasyon İçin En Az Bir Kamera Yolu Seçmelisiniz.");
  EXPECT_EQ(ui_.Boxes()[0].style & TEV_MB_ICONMASK, unsigned(TEV_MB_ICONWARNING));
  EXPECT_TRUE(TevGraphCommandEnabled(w, TEV_CMD_ANIMATION_RUN));
  CTevGraphWindow general;
  EXPECT_FALSE(TevGraphCommandEnabled(general, TEV_CMD_ANIMATION_RUN)) << "a story's command";
  TevUnregisterWindowCommand(TEV_CMD_ANIMATION_RUN);
}

// 50 frames on four keys: 52 shown, each held at least 1000 / 10 ms on the
// clock; the scene kept from frame to frame; a second run reuses the window.
TEST_F(RenderPath, ThePreviewHoldsEachFrameForItsPeriodAndReusesItsWindow) {
  std::unique_ptr<TevCameraView> window;
  int64_t start = now_;
  EXPECT_EQ(TevPreviewAnimation(*path_, 0, 50, 10, window, Clock()), 52);
  EXPECT_GE(now_ - start, 52 * 100);
  EXPECT_LT(now_ - start, 52 * 100 + 52 * 2 * 7);
  EXPECT_EQ(seen_.opened, 1);
  EXPECT_EQ(seen_.lastKind, TEV_RENDER_OPENGL) << "filled and lit, as the OpenGL view draws";
  EXPECT_EQ(seen_.uses, std::vector<TevCameraViewUse>{TevCameraViewUse::Animation}) << "closes without asking";
  ASSERT_EQ(seen_.poses.size(), 52u);
  EXPECT_EQ(seen_.poses.front().x, 0);
  EXPECT_EQ(seen_.poses.back().x, 30);
  for (bool kept : seen_.keptScene) EXPECT_TRUE(kept);
  EXPECT_EQ(seen_.titles.front(), "Animasyon Ön Görüntü - 1/52");
  EXPECT_EQ(seen_.titles.back(), "Animasyon Ön Görüntü - 52/52");
  EXPECT_EQ(TevPreviewAnimation(*path_, 0, 50, 30, window, Clock()), 52);
  EXPECT_EQ(seen_.opened, 1);
}

// A key direction outside [0, 360) stops the short turn: the preview tells
// "Angle Error" in an information box as the leg begins and still plays
// every frame. A path whose legs' shares come out a hair short in floating
// point plays to its last frame without an "ERROR" box: no advance follows
// the last frame.
TEST_F(RenderPath, TheRunsTellAngleErrorAsAnInformationBoxAndNoErrorAtTheEnd) {
  std::unique_ptr<TevCameraView> window;
  TEV_CAMERA_PATH_ENTITY odd(&drawing_);
  for (double x : {0.0, 10.0, 20.0, 30.0}) odd.AddKey({0, 0, x < 25 ? 90.0 : 450.0, x, 0, 1.8});
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(TevPreviewAnimation(odd, 0, 20, 30, window, Clock()), 19);
  ASSERT_EQ(ui_.Boxes().size(), 1u) << "the last leg's direction";
  EXPECT_EQ(ui_.Boxes()[0].text, "Angle Error");
  EXPECT_EQ(ui_.Boxes()[0].style & TEV_MB_ICONMASK, unsigned(TEV_MB_ICONINFORMATION));

  TEV_CAMERA_PATH_ENTITY shortLegs(&drawing_);
  for (double x : {0.0, 1.9, 9.5}) shortLegs.AddKey({0, 0, 90 + x, x, 0, 1.8});
  EXPECT_EQ(TevPreviewAnimation(shortLegs, 0, 21, 30, window, Clock()), 21);
  EXPECT_EQ(TevRenderAnimation(shortLegs, 0, 21, "/out/SL.BMP", window).written, 21);
  EXPECT_EQ(ui_.Boxes().size(), 1u);
}

TEST_F(RenderPath, APreviewWithoutFramesOrRateStartsNothing) {
  std::unique_ptr<TevCameraView> window;
  const struct {
    int frames, fps;
  } cases[] = {{50, 0}, {50, -3}, {0, 30}};
  for (const auto& c : cases) EXPECT_EQ(TevPreviewAnimation(*path_, 0, c.frames, c.fps, window, Clock()), 0);
  EXPECT_EQ(seen_.opened, 0);
}

TEST_F(RenderPath, TheRenderWritesOneNumberedBmpAFrameBesideTheChosenFile) {
  std::unique_ptr<TevCameraView> window;
  TevAnimationRender done = TevRenderAnimation(*path_, 0, 4, "/out/WALKTHRU.BMP", window);
  EXPECT_EQ(seen_.lastKind, 0) << "ray cast";
  EXPECT_EQ(seen_.uses, std::vector<TevCameraViewUse>{TevCameraViewUse::Animation}) << "closes without asking";
  EXPECT_EQ(done.frames, 4);
  EXPECT_EQ(done.written, 4);
  EXPECT_FALSE(done.stopped);
  EXPECT_EQ(seen_.written, (std::vector<std::string>{"/out/WAL00000.bmp", "/out/WAL00001.bmp", "/out/WAL00002.bmp",
                                                     "/out/WAL00003.bmp"}));
  EXPECT_EQ(seen_.titles.back(), "RENDER - 4/4");
  EXPECT_TRUE(seen_.open) << "the last frame stays shown";
}

// Mended: a frame that cannot be written ends the run and is named (not
// skipped in silence); a frame stopped with Escape is written under its
// own number and is the last.
TEST_F(RenderPath, AFrameNotWrittenEndsTheRunAndAStoppedFrameKeepsItsNumber) {
  std::unique_ptr<TevCameraView> window;
  seen_.failWriting = "/out/AB000002.bmp";
  TevAnimationRender failed = TevRenderAnimation(*path_, 0, 8, "/out/AB.BMP", window);
  EXPECT_EQ(failed.written, 2);
  EXPECT_EQ(failed.failedFile, "/out/AB000002.bmp");
  EXPECT_EQ(failed.error, "disk full");

  seen_ = Seen{};
  seen_.stopAtCast = 3;
  TevAnimationRender stopped = TevRenderAnimation(*path_, 0, 8, "/out/.BMP", window);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.written, 4);
  EXPECT_EQ(seen_.written.back(), "/out/00000003.bmp");
}

// The dialog shows the settings' numbers, refuses a rate or a count below
// 1 in its box, keeps what OK read, and renders into the chosen file's
// folder.
TEST_F(RenderPath, TheDialogKeepsItsNumbersAndRefusesARateOfZero) {
  TevByteView s = TevGS().View3D();
  s.SetInt(TevSettings3D::PathFrames, 50);
  s.SetInt(TevSettings3D::PathFramesPerSecond, 30);
  std::string chosen = (folder_.Path() / "WALKTHRU.BMP").string();
  // The dialog is minimised and takes no input while the frames render,
  // and comes back before it closes.
  int castsAway = 0;
  bool backAtEnd = false;
  ui_.ExpectDialog(TEV_DLG_RENDER_PATH, [&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_PATH_FRAMES), "50");
    EXPECT_EQ(w.ItemText(TEV_IDC_PATH_FPS), "30");
    w.SetItemText(TEV_IDC_PATH_FPS, "0");
    w.ClickItem(TEV_IDC_PATH_PREVIEW);
    w.SetItemText(TEV_IDC_PATH_FPS, "12");
    w.SetItemText(TEV_IDC_PATH_FRAMES, "5");
    seen_.onCast = [&] { castsAway += w.IsWindowMinimized() && !w.IsWindowEnabled(); };
    w.ClickItem(TEV_IDOK);
    seen_.onCast = nullptr;
    backAtEnd = w.Ended() && !w.IsWindowMinimized() && w.IsWindowEnabled();
  });
  ui_.ExpectBox(TEV_IDOK);
  ui_.ExpectFile(chosen);
  CTevRenderPathDialog dialog(nullptr, *path_, 0);
  dialog.SetTicks(Clock());
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_EQ(dialog.LastPreviewFrames(), 0) << "a rate of 0 refused";
  EXPECT_EQ(s.Int(TevSettings3D::PathFrames), 5);
  EXPECT_EQ(s.Int(TevSettings3D::PathFramesPerSecond), 12);
  EXPECT_EQ(dialog.LastRender().written, 7) << "5 frames on 4 keys: raised to 8, two steps a span";
  EXPECT_EQ(castsAway, 7);
  EXPECT_TRUE(backAtEnd);
  ASSERT_FALSE(seen_.written.empty());
  EXPECT_EQ(seen_.written.front(), (folder_.Path() / "WAL00000.bmp").string());
}

// A frame count or rate is a count: below 1 or beyond the drawing's range
// it is refused with a message that says so, the settings as they were,
// whether the preview or OK reads it.
TEST_F(RenderPath, CountsAndRatesBelowOneOrTooLargeAreRefusedWithAMessage) {
  TevByteView s = TevGS().View3D();
  auto open = [this] {
    CTevRenderPathDialog dialog(nullptr, *path_, 0);
    dialog.SetTicks(Clock());
    dialog.RunModal();
  };
  auto whole = [s](size_t field) { return [s, field] { return double(s.Int(field)); }; };
  const TevDialogNumberBox frames{"frames", TEV_DLG_RENDER_PATH, open, TEV_IDC_PATH_FRAMES,
                                  whole(TevSettings3D::PathFrames)},
      rate{"rate", TEV_DLG_RENDER_PATH, open, TEV_IDC_PATH_FPS, whole(TevSettings3D::PathFramesPerSecond)};
  struct Case {
    TevBoxTyping typing;
    int button;
  } cases[] = {
      {{&frames, "20", nullptr, 20}, TEV_IDC_PATH_PREVIEW},
      {{&frames, "0", kTevCountRefused, 50}, TEV_IDC_PATH_PREVIEW},
      {{&frames, "-3", kTevCountRefused, 50}, TEV_IDC_PATH_PREVIEW},
      {{&frames, "10000001", kTevCountRefused, 50}, TEV_IDC_PATH_PREVIEW},
      {{&frames, "1e12", kTevCountRefused, 50}, TEV_IDC_PATH_PREVIEW},
      {{&frames, "-3", kTevCountRefused, 50}, TEV_IDOK},
      {{&rate, "12", nullptr, 12}, TEV_IDC_PATH_PREVIEW},
      {{&rate, "0", kTevCountRefused, 30}, TEV_IDC_PATH_PREVIEW},
      {{&rate, "-3", kTevCountRefused, 30}, TEV_IDOK},
  };
  for (const Case& c : cases) {
    s.SetInt(TevSettings3D::PathFrames, 50);
    s.SetInt(TevSettings3D::PathFramesPerSecond, 30);
    TevCheckBoxTyping(ui_, c.typing, c.button);
  }
}
