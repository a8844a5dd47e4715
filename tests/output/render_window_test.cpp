// The 3D window without its frame: the close question, the render again
// with the window's own settings swapped in and always put back, the
// camera it follows, pictures that never render again, and saving.
#include "output/render_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/solid_entity.h"
#include "tests/output/settings_3d_fixture.h"
#include "tests/support/scripted_key_state.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace render_window_test {

// Drives the 3D window through the small frame interface it depends on: the window asks the frame
// for its size, project and linked camera, and reports back when the picture changed. Frame has no
// project and serves the tests of settings, camera and saving; ProjectFrame supplies a project of
// panes, so that a render has a scene to collect and can be disturbed halfway. Panes act through
// static hooks and a shared counter, which the watched tests set up before a render and read after
// it. SetFrame comes before any render, and the frame has to outlive its use by the window.
class Frame final : public TevRenderWindowFrame {
 public:
  bool Minimised() const override { return minimised; }
  void ClientSize(int* w, int* h) const override { *w = width, *h = height; }
  const TevProject* Project() const override { return nullptr; }
  // When no camera is linked the outputs are left unwritten, so the caller may use them only after
  // a true result.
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

// A wall face in front of the camera; the one made `escapeAt` taps Escape
// while it is collected.
class Pane final : public TEV_ENTITY, public TevSolidEntity {
 public:
  // The key state and the counter are kept by reference and pointer, so both must outlive the
  // drawing that holds the pane.
  Pane(TevDrawing* drawing, TevScriptedKeyState& keys, int index, int* made)
      : TEV_ENTITY(drawing, 0), keys_(keys), index_(index), made_(made) {
    InitType(TEV_TYPE_LINE);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  // The hooks run before the pane is counted and adds its face, so the pane that taps Escape is
  // still collected itself.
  void Render3D(TevRenderScene& scene) override {
    if (index_ == escapeAt) keys_.Tap(TEV_VK_ESCAPE);
    if (index_ == 5 && onSixth) onSixth();
    ++*made_;
    TevRenderNewGroup(scene);
    // A face 10 m wide and 3 m high, 20 m along +y, in view of a camera near the origin that looks
    // north.
    TevRenderAddQuad("", {-5, 20}, {5, 20}, 0, 3, scene, 1);
  }
  // Counted from zero, so 5 is the sixth pane. Being static, the value holds for the panes of
  // every frame and has to be put back after a test changes it.
  static inline int escapeAt = 5;
  static inline std::function<void()> onSixth;

 private:
  TevScriptedKeyState& keys_;
  int index_;
  int* made_;
};

// A one-story project of 70 panes the frame gives its window.
class ProjectFrame final : public TevRenderWindowFrame {
 public:
  // The drawing must be loaded before panes go in. Seventy is chosen to pass the 64 after which
  // the collection looks at the keys, leaving 6 panes that show whether it really stopped.
  ProjectFrame(TevScriptedKeyState& keys, int* made) {
    project.InsertStory(0);
    project.SetBaseStoryIndex(0);
    project.UpdateElevations();
    TevStory* story = project.GetStory(0);
    story->LoadDrawing();
    for (int i = 0; i < 70; ++i) story->Drawing()->AddEntity(new Pane(story->Drawing(), keys, i, made));
  }
  bool Minimised() const override { return false; }
  void ClientSize(int* w, int* h) const override { *w = width, *h = 24; }
  const TevProject* Project() const override { return &project; }
  bool LinkedCamera(TevCameraPose*, double*) const override { return false; }
  void PictureChanged() override { ++shown; }
  void Tell(int) override {}
  TevProject project{"EV"};
  int width = 32, shown = 0;
};

class WatchedRenderTest : public RenderWindowTest {
 protected:
  // The hooks are static and would leak into the next test. onSixth may also hold references to a
  // finished test's local variables.
  void TearDown() override {
    Pane::escapeAt = 5;
    Pane::onSixth = nullptr;
    RenderWindowTest::TearDown();
  }
  // A line view of the 70 panes, none of which presses Escape.
  std::unique_ptr<CTev3DWindow> QuietLineView() {
    // No pane has index -1, so Escape is not tapped.
    Pane::escapeAt = -1;
    // The window gets only a raw pointer, so the fixture owns the frame and keeps it alive longer
    // than the window a test holds.
    frame_ = std::make_unique<ProjectFrame>(keys_, &made_);
    auto window = std::make_unique<CTev3DWindow>(TEV_RENDER_PERSPECTIVE_LINES, "P");
    window->SetFrame(frame_.get());
    return window;
  }

  TevScriptedUserInterface ui_;
  // Declared before frame_ and so destroyed after it, because the panes hold a reference to it.
  TevScriptedKeyState keys_;
  std::unique_ptr<ProjectFrame> frame_;
  int made_ = 0;
};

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
    // A window made from a file counts as saved even if the file is missing, which gives the saved
    // case without rendering anything.
    std::unique_ptr<CTev3DWindow> window = c.saved ? CTev3DWindow::FromBmpFile(folder / "none.bmp")
                                                   : std::make_unique<CTev3DWindow>(TEV_RENDER_OPENGL, "RENDER, KAMERA 1, ZEMİN");
    window->askToSave = c.asks;
    std::string question;
    bool saved = false, cancelled = false;
    // The callback records the question and then returns the scripted answer; a question still
    // empty afterwards means none was asked. With No, for example, the window closes and nothing
    // is saved.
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
  // The folder "yok" does not exist, so the write fails, and the window must go on counting as
  // unsaved.
  EXPECT_FALSE(render.WriteBmp(folder / "yok/resim.bmp"));
  EXPECT_FALSE(render.Saved()) << "a failed write leaves the window unsaved";
  ASSERT_TRUE(render.WriteBmp(path));
  EXPECT_TRUE(render.Saved());
  std::unique_ptr<CTev3DWindow> opened = CTev3DWindow::FromBmpFile(path);
  ASSERT_TRUE(opened->HasPicture());
  EXPECT_EQ(opened->Picture().pixels, render.Picture().pixels);
  // A window from a file reports the ray-cast kind, the kind that Regenerate leaves alone.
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
  // The whole record is copied, so the comparisons below notice any byte the render leaves
  // changed, not just the viewpoint.
  std::memcpy(before.Data(), live.Data(), TevSettings3D::kSize);

  frame.linked = true;
  frame.pose = {4, 5, 1.5, 10, 180, 20};  // tilt 10, direction 180, upward 20
  frame.storyElevation = 3;
  // True asks the window to keep its engine and collected scene, so that a later camera move can
  // reuse them.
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
  // The window's own copy takes up the linked camera's x of 4, while the program's record keeps
  // its 99.
  EXPECT_DOUBLE_EQ(window.Settings().View().Double(TevSettings3D::Viewpoint), 4);

  // Resized and the camera moved: the kept engine moves its camera.
  frame.width = 80;
  frame.pose.x = 7;
  // False uses the kept engine one last time and then releases it, so the picture has the new
  // width of 80 but no engine remains.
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

TEST_F(WatchedRenderTest, EscapeWhileTheSceneIsCollectedAsksWhetherToStop) {
  TevByteView settings = TevGS().View3D();
  // The size and camera are set before a window is made, because the window copies the settings
  // when it is constructed.
  settings.SetInt(TevSettings3D::ImageWidth, 32);
  settings.SetInt(TevSettings3D::ImageHeight, 24);
  // The camera 1.5 m above the origin looking north at the panes.
  settings.SetDouble(TevSettings3D::Viewpoint, 0);
  settings.SetDouble(TevSettings3D::Viewpoint + 8, 0);
  settings.SetDouble(TevSettings3D::Viewpoint + 16, 1.5);
  // Escape is tapped at the sixth pane; the question comes when the
  // collection next looks, after 64 panes. Yes stops there, No collects
  // all 70 and renders.
  struct Case {
    int kind, answer;
    bool stopped;
    int made;
    bool picture;
  } cases[] = {
      {TEV_RENDER_PERSPECTIVE_LINES, TEV_IDYES, true, 64, false},
      {TEV_RENDER_PERSPECTIVE_LINES, TEV_IDNO, false, 70, true},
      {TEV_RENDER_RAY_CAST, TEV_IDYES, true, 64, true},
      {TEV_RENDER_RAY_CAST, TEV_IDNO, false, 70, true},
  };
  for (const Case& c : cases) {
    int made = 0;
    ProjectFrame frame(keys_, &made);
    CTev3DWindow window(c.kind, "RENDER");
    window.SetFrame(&frame);
    // The interface is shared by the cases and its list of boxes grows, so only the difference
    // from this count tells whether this case asked once.
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(c.answer);
    // The two calls report a stop differently: RenderWatched returns false and leaves no picture,
    // while RayCast still returns true with a picture of plain background. Cancelled tells of the
    // stop in both.
    bool rendered = c.kind == TEV_RENDER_RAY_CAST ? window.RayCast(2) : window.RenderWatched(true);
    EXPECT_EQ(rendered, c.kind == TEV_RENDER_RAY_CAST || !c.stopped) << c.kind << " " << c.answer;
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1) << "asked once";
    EXPECT_EQ(ui_.Boxes().back().text, "İşlemden Vazgeçilsin mi ?");
    EXPECT_EQ(window.Cancelled(), c.stopped);
    EXPECT_EQ(made, c.made) << c.kind << " " << c.answer;
    EXPECT_EQ(window.HasPicture(), c.picture);
    if (c.stopped) {
      EXPECT_EQ(window.Engine(), nullptr) << "no scene kept";
    }
    if (c.kind == TEV_RENDER_RAY_CAST && c.stopped) {
      // The picture stays the window's background: no row was traced.
      for (int y = 0; y < window.Picture().height; ++y)
        for (int x = 0; x < window.Picture().width; ++x) ASSERT_EQ(window.Picture().Pixel(x, y), window.background);
    }
    if (!c.stopped) {
      // At least one pixel must differ from the background, or an empty picture would pass as a
      // render.
      EXPECT_NE(std::count_if(window.Picture().pixels.begin(), window.Picture().pixels.end(),
                              [&](uint32_t p) { return p != window.background; }),
                0)
          << "drawn: " << c.kind;
    }
  }
}

TEST_F(WatchedRenderTest, AnEscapeFromBeforeTheRenderCountsForNothing) {
  std::unique_ptr<CTev3DWindow> window = QuietLineView();
  // Tapped before the render starts, so it must be discarded. No box is scripted, and a question
  // here would be a failure.
  keys_.Tap(TEV_VK_ESCAPE);
  EXPECT_TRUE(window->RenderWatched(false));
  EXPECT_TRUE(ui_.Boxes().empty());
  EXPECT_EQ(made_, 70);
  EXPECT_FALSE(window->Cancelled());
}

TEST_F(WatchedRenderTest, AWindowSizedWhileItsSceneIsCollectedRendersOnceAtTheNewSize) {
  // The desktop runs while the status box shows: the window is sized, and
  // the camera told to drop its kept scene, in the middle of the
  // collection.
  std::unique_ptr<CTev3DWindow> window = QuietLineView();
  // Runs inside the collection, at the sixth pane, after the render has started at the old width
  // of 32.
  Pane::onSixth = [&] {
    frame_->width = 40;
    // This nested call must not start a second collection, which would push the count past 70; the
    // running render picks up the new width of 40 when it draws.
    window->Regenerate(false);
    // The scene is still being built, so this must not take it away: RenderWatched(true) asked to
    // keep it, and the engine is there at the end.
    window->DropKeptScene();
  };
  EXPECT_TRUE(window->RenderWatched(true));
  EXPECT_EQ(made_, 70) << "collected once";
  EXPECT_EQ(frame_->shown, 1) << "drawn once";
  EXPECT_EQ(window->Picture().width, 40);
  EXPECT_EQ(window->Width(), 40);
  EXPECT_NE(window->Engine(), nullptr) << "kept as asked";
}
