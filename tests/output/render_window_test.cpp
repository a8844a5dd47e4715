// The 3D window without its frame: the close question, the render again
// with the window's own settings swapped in and always put back, the
// camera it follows, pictures that never render again, and saving.
#include "output/render_window.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/output/settings_3d_fixture.h"
#include "tests/support/temp_folder.h"

namespace render_window_test {

class Frame final : public TevRenderWindowFrame {
 public:
  bool Minimised() const override { return minimised; }
  void ClientSize(int* w, int* h) const override { *w = width, *h = height; }
  const TevProject* Project() const override { return nullptr; }
  bool LinkedCamera(TevCameraPose* p, double* elevation) const override {
    if (!linked) return false;
    *p = pose, *elevation = storyElevation;
    return true;
  }
  void PictureChanged() override { ++shown; }
  void Tell(int textId) override { told = textId; }

  bool minimised = false, linked = false;
  int width = 64, height = 48;
  TevCameraPose pose;
  double storyElevation = 0;
  int shown = 0, told = 0;
};

class RenderWindowTest : public Settings3DFixture {};

}  // namespace render_window_test

using namespace render_window_test;

TEST_F(RenderWindowTest, TheCloseQuestion) {
  using A = CTev3DWindow::Answer;
  struct Case {
    bool saved, asks;
    A answer;
    bool asked, closes, saves, cancelled;
  } cases[] = {
      {false, true, A::Yes, true, true, true, false},    {false, true, A::No, true, true, false, false},
      {false, true, A::Cancel, true, false, false, true}, {true, true, A::Cancel, false, true, false, false},
      {false, false, A::Cancel, false, true, false, false},
  };
  TevTempFolder folder;
  for (const Case& c : cases) {
    std::unique_ptr<CTev3DWindow> window = c.saved ? CTev3DWindow::FromBmpFile(folder / "none.bmp")
                                                   : std::make_unique<CTev3DWindow>(TEV_RENDER_OPENGL, "RENDER, KAMERA 1, ZEMİN");
    window->askToSave = c.asks;
    std::string question;
    bool saved = false, cancelled = false;
    bool closes = window->QueryClose([&](const std::string& q) { return question = q, c.answer; },
                                     [&] { saved = true; }, &cancelled);
    EXPECT_EQ(!question.empty(), c.asked);
    if (c.asked) {
      EXPECT_EQ(question, "RENDER, KAMERA 1, ZEMİN \n Kaydedilsin mi?");
    }
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(saved, c.saves);
    EXPECT_EQ(cancelled, c.cancelled);
  }
}

TEST_F(RenderWindowTest, ABmpFileIsShownAndCountsAsSaved) {
  TevTempFolder folder;
  std::unique_ptr<CTev3DWindow> missing = CTev3DWindow::FromBmpFile(folder / "yok.bmp");
  EXPECT_EQ(missing->Width(), 10);
  EXPECT_EQ(missing->Height(), 10);
  EXPECT_FALSE(missing->HasPicture());
  EXPECT_TRUE(missing->Saved());

  TevImage image(3, 2, TevArgb(1, 2, 3));
  CTev3DWindow render(TEV_RENDER_PERSPECTIVE_LINES, "P");
  Frame frame;
  frame.width = 3, frame.height = 2;
  render.SetFrame(&frame);
  render.Regenerate(false);
  ASSERT_TRUE(render.HasPicture());
  std::string path = folder / "resim.bmp";
  EXPECT_FALSE(render.WriteBmp(folder / "yok/resim.bmp"));
  EXPECT_FALSE(render.Saved()) << "a failed write leaves the window unsaved";
  ASSERT_TRUE(render.WriteBmp(path));
  EXPECT_TRUE(render.Saved());
  std::unique_ptr<CTev3DWindow> opened = CTev3DWindow::FromBmpFile(path);
  ASSERT_TRUE(opened->HasPicture());
  EXPECT_EQ(opened->Picture().pixels, render.Picture().pixels);
  EXPECT_EQ(opened->Kind(), TEV_RENDER_RAY_CAST);
  Frame other;
  opened->SetFrame(&other);
  opened->Regenerate(false);
  EXPECT_EQ(other.shown, 0) << "a picture from a file never renders again";
}

TEST_F(RenderWindowTest, RendersWithItsOwnSettingsAndPutsTheProgramsBack) {
  TevByteView live = TevGS().View3D();
  CTev3DWindow window(TEV_RENDER_PERSPECTIVE_LINES, "P");
  Frame frame;
  window.SetFrame(&frame);
  live.SetDouble(TevSettings3D::Viewpoint, 99);  // changed after the window took its copy
  TevSettings3D before;
  std::memcpy(before.Data(), live.Data(), TevSettings3D::kSize);

  frame.linked = true;
  frame.pose = {4, 5, 1.5, 10, 180, 20};  // tilt 10, direction 180, upward 20
  frame.storyElevation = 3;
  window.Regenerate(true);
  EXPECT_EQ(std::memcmp(before.Data(), live.Data(), TevSettings3D::kSize), 0) << "the program's record is back";
  EXPECT_EQ(frame.shown, 1);
  EXPECT_EQ(window.Picture().width, 64);
  ASSERT_NE(window.Engine(), nullptr) << "kept for the next camera move";
  const TevRenderCamera& camera = window.Engine()->Camera();
  EXPECT_DOUBLE_EQ(camera.position.x, 4);
  EXPECT_DOUBLE_EQ(camera.position.z, 4.5) << "height + the story's elevation";
  EXPECT_DOUBLE_EQ(camera.roll, 10);
  EXPECT_DOUBLE_EQ(camera.pitch, 20);
  EXPECT_DOUBLE_EQ(camera.heading, 90) << "plan direction - 90";
  EXPECT_DOUBLE_EQ(window.Settings().View().Double(TevSettings3D::Viewpoint), 4);

  // Resized and the camera moved: the kept engine moves its camera.
  frame.width = 80;
  frame.pose.x = 7;
  window.Regenerate(false);
  EXPECT_EQ(window.Picture().width, 80);
  EXPECT_EQ(window.Engine(), nullptr) << "dropped after a full render";
  EXPECT_EQ(std::memcmp(before.Data(), live.Data(), TevSettings3D::kSize), 0);

  frame.minimised = true;
  window.Regenerate(false);
  EXPECT_EQ(frame.shown, 2) << "a minimised window is not rendered";
  CTev3DWindow rays(TEV_RENDER_RAY_CAST, "R");
  Frame rayFrame;
  rays.SetFrame(&rayFrame);
  rays.Regenerate(false);
  EXPECT_EQ(rayFrame.shown, 0) << "ray-cast pictures never render again";
}
