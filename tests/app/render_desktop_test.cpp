// The building in 3D on the desktop as a user sees it: two stories with
// walls, a slab and a door drawn with the mouse, a camera placed in the
// ground plan; the OpenGL view and the perspective line view opened from
// the menu (both kept as pictures), the camera moved in the plan and both
// linked windows following it, the picture saved as BMP and opened again,
// and the close question of a picture not saved. And the same building
// ray-cast with shadows and a sky picture: one render stopped with Escape,
// one to the end, saved as BMP. And a walk-through: a camera path recorded
// by clicks and keys through the two stories, previewed, five frames
// ray-cast into BMP files, one opened, the story saved and opened again
// with the path. A path's recording preview and its animation preview,
// closed by the user before anything in them was saved, ask nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "controls/status_dialog.h"
#include "output/opengl_settings_dialog.h"
#include "output/render_settings_dialog.h"
#include "platform/qt/qt_child_window.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_drawing_surface.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_key_state.h"
#include "platform/qt/qt_pictures.h"
#include "scene/camera_path_define_mode.h"
#include "scene/camera_path_entity.h"
#include "scene/light_source_entity.h"
#include "scene/render_path_dialog.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/gl_leak_check.h"
#include "tests/app/shipped_symbols.h"
#include "tests/app/test_application.h"
#include "tests/support/bmp_builder.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace render_desktop_test {

constexpr int kWalls = 1043, kSlab = 1212, kDio = 1053, kRenderCamera = 1148, kMove = 1029;
constexpr int kOpenGlView = 1316, kLineView = 1120, kRayCast = 1119, kSavePicture = 1144, kOpenPicture = 1152;

class RenderDesktop : public TevDesktopTest {
 protected:
  // What a stop with Escape showed: the status box when Escape was
  // pressed, the question that followed (answered Yes).
  struct StopSeen {
    bool escaped = false;
    bool boxSeen = false;
    QImage status;
    QString asked;
    QImage question;
  };
  // Looks at every pass of the event loop, for ten seconds at most, until
  // when() holds; then presses Escape and answers the question Yes.
  static std::shared_ptr<StopSeen> EscapeWhen(std::function<bool()> when) {
    auto seen = std::make_shared<StopSeen>();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto look = std::make_shared<std::function<void()>>();
    // Only the pending timer holds the function, so it goes with the last.
    *look = [seen, clock, when, self = std::weak_ptr(look)] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box && seen->escaped && !seen->boxSeen) {
        // Answered once its own loop runs: a box shut before that would
        // wait for ever.
        seen->boxSeen = true;
        if (auto again = self.lock()) QTimer::singleShot(20, [again] { (*again)(); });
        return;
      }
      if (box && seen->boxSeen) {
        seen->asked = box->text();
        seen->question = box->grab().toImage();
        box->button(QMessageBox::Yes)->click();
        return;
      }
      if (!seen->escaped && when()) {
        if (TevQtDialogWindow* status = StatusBox()) seen->status = status->grab().toImage();
        QWidget* target = QApplication::activeWindow();
        if (!target) target = StatusBox();
        if (!target) target = QApplication::topLevelWidgets().value(0);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        seen->escaped = true;
      }
      if (clock->elapsed() > 10000) {
        ADD_FAILURE() << (seen->escaped ? "no question after Escape" : "never the moment for Escape");
        return;
      }
      if (auto again = self.lock()) QTimer::singleShot(0, [again] { (*again)(); });
    };
    QTimer::singleShot(0, [look] { (*look)(); });
    return seen;
  }
  // The progress box of a long task, while it shows.
  static TevQtDialogWindow* StatusBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<TevQtDialogWindow*>(w); d && d->isVisible() && d->TemplateId() == TEV_DLG_STATUS)
        return d;
    return nullptr;
  }
  void Activate(CTevGraphWindow& graph) {
    TevActivateDrawingWindow(graph);
  }
  // A closed room of walls from (x0, y0) to (x1, y1), drawn in one run.
  void DrawRoom(CTevGraphWindow& graph, double x0, double y0, double x1, double y1) {
    QWidget* area = TevDrawingArea(graph);
    ChooseFromMenu(kWalls);
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}) TevClickAt(area, graph, x, y);
    TevRightClickAt(area, graph, x0, y0);
    QApplication::processEvents();
    if (graph.Modes().Main() != graph.Modes().Default()) TevRightClickAt(area, graph, x0, y0);
  }
  // The camera moved in the plan with the move tool, by its symbol.
  void MoveCamera(CTevGraphWindow& graph, double fromX, double toX, double y) {
    QWidget* area = TevDrawingArea(graph);
    Activate(graph);
    ChooseFromMenu(kMove);
    TevClickAt(area, graph, fromX, y);
    TevRightClickAt(area, graph, 9, 5);
    TevClickAt(area, graph, fromX, y);
    TevMouseTo(area, graph, toX, y);
    TevClickAt(area, graph, toX, y);
    QApplication::processEvents();
    frame_->OnIdleWork();
  }
  // The two-story project of the tests: a room with a slab, a door and a
  // camera 8 m in front of it looking north on the ground story, a smaller
  // room on the story above. Returns the ground story's window and camera.
  void BuildTwoStories(CTevGraphWindow** groundOut, TEV_LIGHT_SOURCE_ENTITY** cameraOut) {
    TevCopyShippedSymbols(dir_.Path());
    TevInstallQtPictures();  // the dialogs' picture buttons, as the program has them
    CTevGraphWindow* ground = NewProjectWindow([] {
      TevSetShippedRoomSettings();
      TevGS().Camera().SetDouble(TevLightSettings::Height, 1.6);
      TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    });
    ASSERT_NE(ground, nullptr);
    *groundOut = ground;
    ground->Viewport().ZoomWindow(-3, -11, 10, 6);
    QWidget* area = TevDrawingArea(*ground);
    ASSERT_NE(area, nullptr);

    // The ground story: a room, its slab, a door in its front wall and a
    // camera 8 m in front of it looking north.
    DrawRoom(*ground, 0, 0, 6, 4);
    ChooseFromMenu(kSlab);
    TevClickAt(area, *ground, 3, 2);
    TevMouseTo(area, *ground, 4, 3);
    TevClickAt(area, *ground, 4, 3);
    TevPressKey(area, 0, "S");
    TevPressKey(area, Qt::Key_Return);
    ChooseFromMenu(kDio);
    TevClickAt(area, *ground, 2, 0);
    TevClickAt(area, *ground, 2, 1);
    ChooseFromMenu(kRenderCamera);
    TevClickAt(area, *ground, 3, -8);
    TevClickAt(area, *ground, 3, -6);
    QApplication::processEvents();
    std::vector<TEV_LIGHT_SOURCE_ENTITY*> cameras;
    for (auto* c : TevEntitiesOf<TEV_LIGHT_SOURCE_ENTITY>(ground->Drawing().Entities())) cameras.push_back(c);
    ASSERT_EQ(cameras.size(), 1u);
    ASSERT_TRUE(cameras[0]->IsCamera());
    *cameraOut = cameras[0];

    // The story above, with a smaller room.
    TevProject& project = *frame_->CurrentProject();
    TevStory* upper = project.InsertStory(0);
    upper->SetName("1. KAT");
    project.SetBaseStoryIndex(1);
    project.UpdateElevations();
    ASSERT_DOUBLE_EQ(project.GetStory(1)->Elevation(), 0);
    ASSERT_TRUE(upper->OpenWindow(false));
    CTevGraphWindow* second = app_->StoryWindows()->WindowOf(*upper);
    ASSERT_NE(second, nullptr);
    second->Aids().lockToNodes = 0;
    second->Aids().gridX = second->Aids().gridY = 1;
    Activate(*second);
    second->Viewport().ZoomWindow(-3, -11, 10, 6);
    DrawRoom(*second, 0, 0, 4, 4);
    ASSERT_GT(upper->Elevation(), 2);
  }
  static int Lit(const TevImage& image, uint32_t background) {
    int n = 0;
    for (uint32_t p : image.pixels) n += (p & 0xFFFFFF) != (background & 0xFFFFFF);
    return n;
  }
};

}  // namespace render_desktop_test

using namespace render_desktop_test;

TEST_F(RenderDesktop, TheBuildingInOpenGLAndLinesFollowsItsCameraAndIsSavedScreenshot) {
  TevSkipLeakCheckAfterOpenGl();
  CTevGraphWindow* ground = nullptr;
  TEV_LIGHT_SOURCE_ENTITY* camera = nullptr;
  BuildTwoStories(&ground, &camera);
  ASSERT_NE(camera, nullptr);
  std::vector<TEV_LIGHT_SOURCE_ENTITY*> cameras{camera};
  TevProject& project = *frame_->CurrentProject();

  // Escape while the building is collected for the OpenGL view: the
  // status box asks whether to stop, Yes closes the window unasked.
  {
    TevQtKeyState keys;  // Escape as the program sees it
    std::shared_ptr<StopSeen> seen;
    Activate(*ground);
    AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [&](TevQtDialogWindow& d) {
                      seen = EscapeWhen([] { return StatusBox() != nullptr; });
                      d.ClickItem(TEV_IDC_RS_SHOW);
                    }}});
    ChooseFromMenu(kOpenGlView);
    ui_.SetModalHook(nullptr);
    QApplication::processEvents();
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->escaped);
    EXPECT_EQ(seen->asked.toStdString(), "İşlemden Vazgeçilsin mi ?");
    EXPECT_TRUE(app_->DocumentWindows()->Renders().empty()) << "the stopped view is gone";
    EXPECT_EQ(StatusBox(), nullptr);
    if (!seen->status.isNull()) TevSaveScreenshot(seen->status, "render_collect_status.png");
    if (!seen->question.isNull()) TevSaveScreenshot(seen->question, "render_collect_stop_question.png");
    QApplication::processEvents();
    TevSaveScreenshot(window_->Screenshot(), "render_collect_stopped.png");
  }

  // The OpenGL view from the menu, through its render settings: the
  // camera listed, "Görüntüle" renders.
  Activate(*ground);
  AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [&project](TevQtDialogWindow& d) {
                    TevListBox* list = d.ListBox(TEV_IDC_RS_CAMERAS);
                    ASSERT_NE(list, nullptr);
                    ASSERT_EQ(list->GetCount(), 1);
                    EXPECT_EQ(list->GetText(0), "1 - " + project.GetStory(1)->Name());
                    EXPECT_EQ(d.ItemText(TEV_IDC_RS_CAMERA_Y), "-8.000");
                    EXPECT_TRUE(d.IsItemEnabled(TEV_IDC_RS_SUN_AZIMUTH));
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "render_settings_dialog.png");
                    d.ClickItem(TEV_IDC_RS_SHOW);
                  }}});
  ChooseFromMenu(kOpenGlView);
  ui_.SetModalHook(nullptr);
  const auto& renders = app_->DocumentWindows()->Renders();
  ASSERT_EQ(renders.size(), 1u);
  CTevRenderChild& gl = *renders[0];
  ASSERT_TRUE(gl.View().HasPicture());
  EXPECT_TRUE(gl.Linked());
  EXPECT_EQ(gl.View().Title(), "RENDER, KAMERA 1, " + project.GetStory(1)->Name());
  int glLit = Lit(gl.View().Picture(), 0);
  EXPECT_GT(glLit, gl.View().Width() * gl.View().Height() / 20) << "the building fills part of the picture";
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "render_opengl_view.png");

  // A right click opens the OpenGL settings of this window: wireframe
  // chosen, the window renders outlines; the program's settings stay.
  AnswerDialogs({{TEV_DLG_OPENGL_SETTINGS, [](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.CheckState(TEV_IDC_GL_SOLID), TEV_BST_CHECKED);
                    d.ClickItem(TEV_IDC_GL_WIREFRAME);
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "render_opengl_settings_dialog.png");
                    d.ClickItem(TEV_IDOK);
                  }}});
  gl.OnRButtonDown(0, 10, 10);
  ui_.SetModalHook(nullptr);
  EXPECT_EQ(gl.View().Settings().View().Int(TevSettings3D::GlDisplay), 0);
  EXPECT_EQ(TevGS().View3D().Int(TevSettings3D::GlDisplay), 2);
  EXPECT_LT(Lit(gl.View().Picture(), 0), glLit / 2) << "outlines only";

  // The camera moved 1 m east in the plan: the window follows.
  TevImage glBefore = gl.View().Picture();
  MoveCamera(*ground, 3, 4, -8);
  ASSERT_DOUBLE_EQ(cameras[0]->Position().x, 4);
  EXPECT_DOUBLE_EQ(gl.View().Settings().View().Double(TevSettings3D::Viewpoint), 4);
  EXPECT_NE(gl.View().Picture().pixels, glBefore.pixels);

  // The perspective line view from the menu takes the camera over: a
  // camera renders into one window.
  Activate(*ground);
  AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [](TevQtDialogWindow& d) {
                    EXPECT_FALSE(d.IsItemEnabled(TEV_IDC_RS_SUN_AZIMUTH)) << "the lines have no sun";
                    EXPECT_TRUE(d.IsItemEnabled(TEV_IDC_RS_WIDTH));
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "render_settings_dialog_lines.png");
                    d.ClickItem(TEV_IDC_RS_SHOW);
                  }}});
  ChooseFromMenu(kLineView);
  ui_.SetModalHook(nullptr);
  ASSERT_EQ(renders.size(), 2u);
  CTevRenderChild& lines = *renders[1];
  ASSERT_TRUE(lines.View().HasPicture());
  EXPECT_TRUE(lines.Linked());
  EXPECT_FALSE(gl.Linked());
  EXPECT_EQ(lines.View().Title(), "PERSPEKTİF, KAMERA 1, " + project.GetStory(1)->Name());
  int linesLit = Lit(lines.View().Picture(), lines.View().background);
  EXPECT_GT(linesLit, 200);
  EXPECT_LT(linesLit, glLit) << "outlines only";
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "render_line_view.png");

  // A right click offers the background colour of the lines: the desktop's
  // colour dialog opens on the present one; the colour chosen is drawn.
  uint32_t opened = 0;
  ui_.SetColorDialogHook([&](QColorDialog& dialog) {
    opened = dialog.currentColor().rgb() & 0xFFFFFF;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    QApplication::processEvents();
    TevSaveScreenshot(dialog.grab().toImage(), "render_line_view_colour_dialog.png");
    dialog.setCurrentColor(QColor(0, 0, 96));
    dialog.accept();
  });
  uint32_t oldBackground = lines.View().background;
  lines.OnRButtonDown(0, 10, 10);
  ui_.SetColorDialogHook(nullptr);
  EXPECT_EQ(opened, oldBackground & 0xFFFFFF);
  EXPECT_EQ(lines.View().background & 0xFFFFFF, 0x000060u);
  EXPECT_EQ(lines.View().Picture().pixels[0] & 0xFFFFFF, 0x000060u) << "the corner shows the new background";
  EXPECT_GT(Lit(lines.View().Picture(), lines.View().background), 200) << "the lines are still drawn";
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "render_line_view_blue.png");

  TevImage linesBefore = lines.View().Picture();
  glBefore = gl.View().Picture();
  MoveCamera(*ground, 4, 5, -8);
  EXPECT_DOUBLE_EQ(lines.View().Settings().View().Double(TevSettings3D::Viewpoint), 5);
  EXPECT_NE(lines.View().Picture().pixels, linesBefore.pixels);
  EXPECT_EQ(gl.View().Picture().pixels, glBefore.pixels) << "no longer linked";

  // Saved as BMP and opened again.
  gl.Window()->Activate();
  QApplication::processEvents();
  const std::filesystem::path picture = dir_.Path() / "BINA.bmp";
  ChooseFiles(picture);
  Trigger(kSavePicture);
  ui_.SetFileDialogHook(nullptr);
  ASSERT_TRUE(std::filesystem::exists(picture));
  EXPECT_TRUE(gl.View().Saved());
  EXPECT_EQ(std::filesystem::file_size(picture),
            54u + static_cast<uintmax_t>((gl.View().Width() * 3 + 3) / 4 * 4) * gl.View().Height());
  ChooseFiles(picture);
  Trigger(kOpenPicture);
  ui_.SetFileDialogHook(nullptr);
  EXPECT_EQ(app_->DocumentWindows()->PictureCount(), 1);

  // The line view was not saved: Cancel keeps it, No lets it go.
  int asked = 0;
  lines.SetCloseAnswer([&](const std::string&) { return ++asked, CTev3DWindow::Answer::Cancel; });
  lines.Window()->Close();
  QApplication::processEvents();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(renders.size(), 2u);
  lines.SetCloseAnswer([&](const std::string&) { return ++asked, CTev3DWindow::Answer::No; });
  lines.Window()->Close();
  QApplication::processEvents();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(renders.size(), 1u);
}

TEST_F(RenderDesktop, TheBuildingRayCastWithShadowsAndASkyPictureStoppedWithEscapeAndSavedScreenshot) {
  CTevGraphWindow* ground = nullptr;
  TEV_LIGHT_SOURCE_ENTITY* camera = nullptr;
  BuildTwoStories(&ground, &camera);
  ASSERT_NE(camera, nullptr);
  // A sky picture of two colours: the zenith half above, the horizon half
  // below (rows given top first).
  const QRgb zenith = qRgb(60, 90, 200), horizon = qRgb(230, 170, 120);
  const std::filesystem::path sky = dir_.Path() / "GOKYUZU.bmp";
  {
    TevBmpSpec spec;
    spec.width = 16, spec.height = 8;
    std::vector<uint32_t> rows;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) rows.push_back((y < 4 ? zenith : horizon) & 0xFFFFFF);
    spec.pixels = TevPackBmpRows(16, 8, 24, rows);
    TevWriteBytes(sky, TevBuildBmp(spec));
  }
  TevByteView settings = TevGS().View3D();
  settings.SetInt(TevSettings3D::ImageWidth, 320);
  settings.SetInt(TevSettings3D::ImageHeight, 240);
  TevQtKeyState keys;  // Escape as the program sees it

  // The render settings as the user sets them: shadows on, the sky picture
  // chosen through its file dialog; "Görüntüle" renders.
  auto renderSettings = [&](const char* screenshot, const std::function<void()>& beforeShow) {
    // The hook runs when the menu opens the dialog, after this call: it
    // keeps its own copy of what runs before "Görüntüle".
    AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [&, screenshot, beforeShow](TevQtDialogWindow& d) {
                      if (d.CheckState(TEV_IDC_RS_SHADOWS) != TEV_BST_CHECKED) d.ClickItem(TEV_IDC_RS_SHADOWS);
                      if (d.CheckState(TEV_IDC_RS_SKY_PICTURE) != TEV_BST_CHECKED) {
                        d.ClickItem(TEV_IDC_RS_SKY_PICTURE);
                        ChooseFiles(sky);
                        d.ClickItem(TEV_IDC_RS_SKY_CHOOSE);
                        ui_.SetFileDialogHook(nullptr);
                      }
                      QApplication::processEvents();
                      if (screenshot) TevSaveScreenshot(d.grab().toImage(), screenshot);
                      if (beforeShow) beforeShow();
                      d.ClickItem(TEV_IDC_RS_SHOW);
                    }}});
  };

  // The first render is stopped: Escape once it has begun, the question
  // answered Yes.
  Activate(*ground);
  // Escape once the first rows show (the scene collected and prepared).
  std::shared_ptr<StopSeen> seen;
  renderSettings("ray_cast_settings_dialog.png", [&] {
    seen = EscapeWhen([this] {
      const auto& windows = app_->DocumentWindows()->Renders();
      if (windows.empty() || !windows[0]->View().HasPicture()) return false;
      return windows[0]->View().Picture().Pixel(0, 0) != windows[0]->View().background;
    });
  });
  ChooseFromMenu(kRayCast);
  ui_.SetModalHook(nullptr);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->asked.toStdString(), "İşlemden Vazgeçilsin mi ?");
  if (!seen->question.isNull()) TevSaveScreenshot(seen->question, "ray_cast_stop_question.png");
  const auto& renders = app_->DocumentWindows()->Renders();
  ASSERT_EQ(renders.size(), 1u);
  CTevRenderChild& stopped = *renders[0];
  EXPECT_TRUE(stopped.View().Cancelled());
  ASSERT_TRUE(stopped.View().HasPicture());
  ASSERT_EQ(stopped.View().Picture().width, 320);
  ASSERT_EQ(stopped.View().Picture().height, 240);
  EXPECT_NE(stopped.View().Picture().Pixel(0, 0), stopped.View().background) << "the first rows are done";
  EXPECT_EQ(stopped.View().Picture().Pixel(0, 239), stopped.View().background) << "the rest was never cast";
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "ray_cast_stopped.png");

  // Rendered again to the end.
  Activate(*ground);
  renderSettings(nullptr, {});
  ChooseFromMenu(kRayCast);
  ui_.SetModalHook(nullptr);
  ASSERT_EQ(renders.size(), 2u);
  CTevRenderChild& ray = *renders[1];
  EXPECT_FALSE(ray.View().Cancelled());
  const TevImage& picture = ray.View().Picture();
  ASSERT_EQ(picture.width, 320);
  EXPECT_NE(picture.Pixel(0, 239), ray.View().background) << "every row was cast";
  // The sky picture in the upper corners, the building somewhere between.
  for (int x : {0, 319}) {
    QRgb corner = picture.Pixel(x, 0) | 0xFF000000u;
    EXPECT_TRUE(corner == zenith || corner == horizon) << std::hex << corner;
  }
  int skyPixels = 0, other = 0;
  for (uint32_t p : picture.pixels)
    ++((p == (zenith | 0xFF000000u) || p == (horizon | 0xFF000000u)) ? skyPixels : other);
  EXPECT_GT(other, picture.width * picture.height / 4) << "the building and the ground";
  EXPECT_GT(skyPixels, 0);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "ray_cast_view.png");
  TevSaveScreenshot(QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                           QImage::Format_ARGB32)
                        .copy(),
                    "ray_cast_picture.png");

  // Saved as BMP like every 3D window's; Qt's own reader reads it back.
  ray.Window()->Activate();
  QApplication::processEvents();
  const std::filesystem::path saved = dir_.Path() / "RENDER.bmp";
  ChooseFiles(saved);
  Trigger(kSavePicture);
  ui_.SetFileDialogHook(nullptr);
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_TRUE(ray.View().Saved());
  QImage read(QString::fromStdString(saved.string()));
  ASSERT_FALSE(read.isNull());
  ASSERT_EQ(read.width(), 320);
  ASSERT_EQ(read.height(), 240);
  for (auto [x, y] : {std::pair{0, 0}, {160, 120}, {319, 239}, {17, 200}})
    EXPECT_EQ(read.pixel(x, y) & 0xFFFFFF, picture.Pixel(x, y) & 0xFFFFFF) << x << ", " << y;
}

TEST_F(RenderDesktop, AWalkThroughIsRecordedPreviewedRenderedAndReopenedScreenshot) {
  TevSkipLeakCheckAfterOpenGl();  // the animation previews through OpenGL
  CTevGraphWindow* ground = nullptr;
  TEV_LIGHT_SOURCE_ENTITY* camera = nullptr;
  BuildTwoStories(&ground, &camera);
  TevByteView view3d = TevGS().View3D();
  view3d.SetInt(TevSettings3D::ImageWidth, 160);
  view3d.SetInt(TevSettings3D::ImageHeight, 120);
  const auto& renders = app_->DocumentWindows()->Renders();
  size_t rendersBefore = renders.size();
  Activate(*ground);
  QWidget* area = TevDrawingArea(*ground);

  // Recorded: five keys walking up to the door and turning, the camera
  // raised on the way; the preview window opens with the recording.
  ChooseFromMenu(TEV_CMD_DEFINE_CAMERA_PATH);
  EXPECT_EQ(frame_->PromptText(), "Kamera yolu için noktaları verin.(Bitirmek için ENTER)");
  ASSERT_EQ(renders.size(), rendersBefore + 1) << "the preview";
  Activate(*ground);
  area->setFocus();
  TevMouseTo(area, *ground, 3, -9);
  TevClickAt(area, *ground, 3, -9);
  TevPressKey(area, Qt::Key_PageUp);
  TevClickAt(area, *ground, 3, -7);
  TevClickAt(area, *ground, 3, -5);
  for (int i = 0; i < 5; ++i) TevPressKey(area, Qt::Key_Right);
  TevClickAt(area, *ground, 4, -3);

  // Keys pressed in the preview window steer the camera too: it looks up
  // by 4 degrees and turns back left by 2; Enter there ends the path.
  auto* previewSurface = dynamic_cast<TevQtDrawingSurface*>(renders.back()->Host());
  ASSERT_NE(previewSurface, nullptr);
  QWidget* preview = previewSurface->focusProxy() ? previewSurface->focusProxy() : previewSurface;
  preview->setFocus();
  QApplication::processEvents();
  TevPressKey(preview, Qt::Key_Up);
  TevPressKey(preview, Qt::Key_Up);
  TevPressKey(preview, Qt::Key_Left);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "camera_path_preview_keys.png");
  Activate(*ground);
  area->setFocus();
  TevClickAt(area, *ground, 5, -2);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "camera_path_recording.png");
  preview->setFocus();
  TevPressKey(preview, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(renders.size(), rendersBefore) << "the preview closed with the recording";
  std::vector<TEV_CAMERA_PATH_ENTITY*> paths;
  for (auto* p : TevEntitiesOf<TEV_CAMERA_PATH_ENTITY>(ground->Drawing().Entities())) paths.push_back(p);
  ASSERT_EQ(paths.size(), 1u);
  TEV_CAMERA_PATH_ENTITY* path = paths[0];
  ASSERT_EQ(path->Keys().size(), 5u);
  EXPECT_NEAR(path->Keys()[1].z, 2.0, 1e-9) << "raised 0.2 m over the start's 1.8";
  EXPECT_EQ(path->Keys()[3].direction, 80);
  EXPECT_EQ(path->Keys()[3].upward, 0);
  EXPECT_EQ(path->Keys()[4].direction, 82) << "turned left in the preview";
  EXPECT_EQ(path->Keys()[4].upward, 4) << "looked up in the preview";
  EXPECT_EQ(path->Points().size(), 25u);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "camera_path_plan.png");

  // Selected with a click on its curve (away from the camera standing on
  // its start); the animation's dialog previews it and renders five frames
  // beside the chosen file.
  const GeoPoint3 on = path->Points()[22];
  TevClickAt(area, *ground, on.x, on.y);
  ASSERT_TRUE(path->Selected());
  const std::filesystem::path folder = dir_.Path() / "anim";
  std::filesystem::create_directories(folder);
  int previewed = 0;
  AnswerDialogs({{TEV_DLG_RENDER_PATH, [&](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ItemText(TEV_IDC_PATH_FRAMES), "50");
                    EXPECT_EQ(d.ItemText(TEV_IDC_PATH_FPS), "30");
                    d.SetItemText(TEV_IDC_PATH_FRAMES, "20");
                    d.SetItemText(TEV_IDC_PATH_FPS, "60");
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "render_path_dialog.png");
                    d.ClickItem(TEV_IDC_PATH_PREVIEW);
                    QApplication::processEvents();
                    previewed = static_cast<int>(renders.size() - rendersBefore);
                    TevSaveScreenshot(window_->Screenshot(), "camera_path_preview.png");
                    d.SetItemText(TEV_IDC_PATH_FRAMES, "5");
                    ChooseFiles(folder / "WALK.BMP");
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(TEV_CMD_ANIMATION_RUN);
  ui_.SetModalHook(nullptr);
  ui_.SetFileDialogHook(nullptr);
  EXPECT_EQ(previewed, 1) << "the preview's window";
  for (int k = 0; k < 5; ++k) {
    std::filesystem::path frame = folder / ("WAL0000" + std::to_string(k) + ".bmp");
    ASSERT_TRUE(std::filesystem::exists(frame)) << frame;
    EXPECT_EQ(std::filesystem::file_size(frame), 54u + static_cast<uintmax_t>((160 * 3 + 3) / 4 * 4) * 120);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "WAL00005.bmp"));
  EXPECT_EQ(TevGS().View3D().Int(TevSettings3D::PathFrames), 5);
  ASSERT_EQ(renders.size(), rendersBefore + 1) << "the last frame's window stays";
  const TevImage& last = renders.back()->View().Picture();
  EXPECT_GT(Lit(last, renders.back()->View().background), 100);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "camera_path_frames.png");

  // A frame opened in a 3D window.
  ChooseFiles(folder / "WAL00002.bmp");
  Trigger(kOpenPicture);
  ui_.SetFileDialogHook(nullptr);
  EXPECT_EQ(app_->DocumentWindows()->PictureCount(), 1);

  // Saved and opened again: the same keys and curve.
  std::vector<TevCameraKey> keys = path->Keys();
  std::vector<GeoPoint3> points = path->Points();
  Activate(*ground);
  ChooseFiles(dir_.Path() / "walk.prj");
  Trigger(TEV_CMD_SAVE_PROJECT);
  ui_.SetFileDialogHook(nullptr);
  TevProject& project = *frame_->CurrentProject();
  TevStory* groundStory = nullptr;
  for (int i = 0; i < project.StoryCount(); ++i)
    if (app_->StoryWindows()->WindowOf(*project.GetStory(i)) == ground) groundStory = project.GetStory(i);
  ASSERT_NE(groundStory, nullptr);
  groundStory->DropDrawing();
  ASSERT_TRUE(groundStory->OpenWindow(true));
  CTevGraphWindow* reopened = app_->StoryWindows()->WindowOf(*groundStory);
  ASSERT_NE(reopened, nullptr);
  std::vector<TEV_CAMERA_PATH_ENTITY*> back;
  for (auto* p : TevEntitiesOf<TEV_CAMERA_PATH_ENTITY>(reopened->Drawing().Entities())) back.push_back(p);
  ASSERT_EQ(back.size(), 1u);
  ASSERT_EQ(back[0]->Keys().size(), keys.size());
  ASSERT_EQ(back[0]->Points().size(), points.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(back[0]->Keys()[i].x, keys[i].x);
    EXPECT_EQ(back[0]->Keys()[i].direction, keys[i].direction);
  }
  EXPECT_EQ(back[0]->Points()[7].y, points[7].y);
}

// The windows a path's recording and its animation look through close
// without a question: the recording's preview closed by the user while
// the path is recorded (the recording goes on without it), and the
// animation's preview closed from under its dialog. Each is unsaved, so
// a render's window would ask.
TEST_F(RenderDesktop, APathsPreviewAndAnimationWindowsCloseWithoutAskingScreenshot) {
  TevSkipLeakCheckAfterOpenGl();  // the animation previews through OpenGL
  CTevGraphWindow* ground = nullptr;
  TEV_LIGHT_SOURCE_ENTITY* camera = nullptr;
  BuildTwoStories(&ground, &camera);
  const auto& renders = app_->DocumentWindows()->Renders();
  const size_t rendersBefore = renders.size();
  // Closes the window as the user does; any question is answered Cancel,
  // which would keep the window. The questions asked.
  auto close = [](CTevRenderChild& child) {
    return TevRunAnsweringBoxes([&child] { child.Window()->Close(); }, QMessageBox::Cancel);
  };
  Activate(*ground);
  QWidget* area = TevDrawingArea(*ground);

  ChooseFromMenu(TEV_CMD_DEFINE_CAMERA_PATH);
  ASSERT_EQ(renders.size(), rendersBefore + 1) << "the recording's preview";
  ASSERT_FALSE(renders.back()->View().Saved());
  EXPECT_TRUE(close(*renders.back()).empty());
  EXPECT_EQ(renders.size(), rendersBefore) << "closed";
  // The path east of the room, away from the camera.
  Activate(*ground);
  area->setFocus();
  TevMouseTo(area, *ground, 8, -9);
  for (auto [x, y] : {std::pair{8.0, -9.0}, {8.0, -7.0}, {8.0, -5.0}, {9.0, -3.0}}) TevClickAt(area, *ground, x, y);
  TevPressKey(area, Qt::Key_Return, "\r");
  QApplication::processEvents();
  std::vector<TEV_CAMERA_PATH_ENTITY*> paths;
  for (auto* p : TevEntitiesOf<TEV_CAMERA_PATH_ENTITY>(ground->Drawing().Entities())) paths.push_back(p);
  ASSERT_EQ(paths.size(), 1u) << "recorded without its preview";
  ASSERT_EQ(paths[0]->Keys().size(), 4u);
  const GeoPoint3 on = paths[0]->Points()[paths[0]->Points().size() * 3 / 4];
  TevClickAt(area, *ground, on.x, on.y);
  ASSERT_TRUE(paths[0]->Selected());

  bool previewed = false;
  std::vector<QString> asked{"not closed"};
  AnswerDialogs({{TEV_DLG_RENDER_PATH, [&](TevQtDialogWindow& d) {
                    d.SetItemText(TEV_IDC_PATH_FRAMES, "5");
                    d.SetItemText(TEV_IDC_PATH_FPS, "60");
                    d.ClickItem(TEV_IDC_PATH_PREVIEW);
                    QApplication::processEvents();
                    previewed = renders.size() == rendersBefore + 1;
                    if (!previewed) return d.ClickItem(TEV_IDCANCEL);
                    EXPECT_FALSE(renders.back()->View().Saved());
                    TevSaveScreenshot(window_->Screenshot(), "camera_path_preview_before_close.png");
                    asked = close(*renders.back());
                    d.ClickItem(TEV_IDCANCEL);
                  }}});
  ChooseFromMenu(TEV_CMD_ANIMATION_RUN);
  ui_.SetModalHook(nullptr);
  ASSERT_TRUE(previewed) << "the animation's preview";
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(renders.size(), rendersBefore) << "closed";
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "camera_path_previews_closed.png");
}

// A 3D window opens beside maximised story windows as a window of its own:
// at its picture's size in the corner of the frame's area, not maximised,
// and the story windows stay maximised behind it (a window the area
// maximised to match them hid the plan it was opened from, and one that
// could not be, the ray-cast picture, put them all back to their own size).
// The preview of a camera path being recorded stays in front while the
// user clicks in the plan.
TEST_F(RenderDesktop, ThreeDWindowsOpenAtTheirPicturesSizeBesideMaximisedStoriesScreenshot) {
  TevSkipLeakCheckAfterOpenGl();
  CTevGraphWindow* ground = nullptr;
  TEV_LIGHT_SOURCE_ENTITY* camera = nullptr;
  BuildTwoStories(&ground, &camera);
  TevByteView view3d = TevGS().View3D();
  view3d.SetInt(TevSettings3D::ImageWidth, 320);
  view3d.SetInt(TevSettings3D::ImageHeight, 240);
  TevProject& project = *frame_->CurrentProject();
  std::vector<QMdiSubWindow*> stories;
  for (int i = 0; i < project.StoryCount(); ++i) {
    CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*project.GetStory(i));
    ASSERT_NE(graph, nullptr);
    QMdiSubWindow* sub = TevSubWindowOf(*graph);
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    stories.push_back(sub);
  }
  const auto& renders = app_->DocumentWindows()->Renders();
  struct Case {
    const char* name;
    int command;
  };
  const Case cases[] = {
      {"ray_cast", kRayCast}, {"opengl", kOpenGlView}, {"lines", kLineView}, {"path_preview", TEV_CMD_DEFINE_CAMERA_PATH}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Activate(*ground);
    TevSubWindowOf(*ground)->showMaximized();
    QApplication::processEvents();
    std::vector<bool> maximised;
    for (QMdiSubWindow* story : stories) maximised.push_back(story->isMaximized());
    ASSERT_TRUE(TevSubWindowOf(*ground)->isMaximized());
    const size_t before = renders.size();
    const bool path = c.command == TEV_CMD_DEFINE_CAMERA_PATH;
    if (!path)
      AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [](TevQtDialogWindow& d) { d.ClickItem(TEV_IDC_RS_SHOW); }}});
    ChooseFromMenu(c.command);
    ui_.SetModalHook(nullptr);
    QApplication::processEvents();
    ASSERT_EQ(renders.size(), before + 1);
    CTevRenderChild& shown = *renders.back();
    auto* window = dynamic_cast<TevQtChildWindow*>(shown.Window());
    ASSERT_NE(window, nullptr);
    QMdiSubWindow* sub = window->SubWindow();
    EXPECT_FALSE(sub->isMaximized()) << "opened at its own size";
    EXPECT_EQ(sub->pos(), QPoint(0, 0)) << "in the area's corner";
    ASSERT_NE(sub->widget(), nullptr);
    EXPECT_EQ(sub->widget()->size(), QSize(320, 240)) << "the picture's size";
    for (size_t i = 0; i < stories.size(); ++i)
      EXPECT_EQ(stories[i]->isMaximized(), maximised[i]) << "the story windows as they were";
    QApplication::processEvents();
    TevSaveScreenshot(window_->Screenshot(), std::string("render_window_beside_stories_") + c.name + ".png");
    if (!path) continue;
    // The plan clicked while the path is recorded: the preview stays
    // in front of it, still showing the building (lines on black).
    QWidget* area = TevDrawingArea(*ground);
    Activate(*ground);
    TevMouseTo(area, *ground, 3, -9);
    TevClickAt(area, *ground, 3, -9);
    QApplication::processEvents();
    QImage screen = window_->Screenshot();
    QPoint corner = sub->widget()->mapTo(window_, QPoint(0, 0));
    int black = 0, all = 0;
    for (int y = 20; y < 220; y += 4)
      for (int x = 20; x < 300; x += 4) {
        ++all;
        black += (screen.pixel(corner + QPoint(x, y)) & 0xFFFFFF) == 0;
      }
    EXPECT_GT(black, all / 2) << "the preview in front of the plan";
    TevSaveScreenshot(screen, "render_window_path_preview_in_front.png");
    TevRightClickAt(area, *ground, 3, -9);  // the recording given up
    QApplication::processEvents();
  }
}

// Two cameras, one on each story: the render settings show the place of
// the camera the user picks in their list, with the mouse or the arrow
// keys (a click showed the place of the camera chosen before it).
TEST_F(RenderDesktop, TheRenderSettingsShowThePlaceOfTheCameraPickedInTheListScreenshot) {
  CTevGraphWindow* ground = nullptr;
  TEV_LIGHT_SOURCE_ENTITY* camera = nullptr;
  BuildTwoStories(&ground, &camera);
  TevProject& project = *frame_->CurrentProject();
  CTevGraphWindow* upper = app_->StoryWindows()->WindowOf(*project.GetStory(0));
  ASSERT_NE(upper, nullptr);
  Activate(*upper);
  QWidget* area = TevDrawingArea(*upper);
  ChooseFromMenu(kRenderCamera);
  TevClickAt(area, *upper, 1, -5);
  TevClickAt(area, *upper, 1, -3);
  QApplication::processEvents();

  std::vector<TEV_LIGHT_SOURCE_ENTITY*> uppers;
  for (auto* c : TevEntitiesOf<TEV_LIGHT_SOURCE_ENTITY>(upper->Drawing().Entities())) uppers.push_back(c);
  ASSERT_EQ(uppers.size(), 1u);
  auto place = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return std::string(text);
  };
  // The upper story comes first in the project, so its camera is listed
  // first.
  const std::string upperX = place(uppers[0]->Position().x), upperY = place(uppers[0]->Position().y);
  ASSERT_NE(upperX, "3.000");
  struct Pick {
    bool mouse;  // a click on the line, or the arrow key from the line before
    int line;
    std::string x, y;
  };
  const Pick picks[] = {{true, 1, "3.000", "-8.000"}, {true, 0, upperX, upperY}, {false, 1, "3.000", "-8.000"}};
  Activate(*ground);
  AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [&](TevQtDialogWindow& d) {
                    auto* list = qobject_cast<QListWidget*>(d.ItemWidget(TEV_IDC_RS_CAMERAS));
                    ASSERT_NE(list, nullptr);
                    ASSERT_EQ(list->count(), 2);
                    for (const Pick& pick : picks) {
                      SCOPED_TRACE(pick.line);
                      if (pick.mouse) {
                        QPoint at = list->visualItemRect(list->item(pick.line)).center();
                        QWidget* port = list->viewport();
                        QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton,
                                          Qt::LeftButton, Qt::NoModifier);
                        QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton,
                                            Qt::NoButton, Qt::NoModifier);
                        QApplication::sendEvent(port, &press);
                        QApplication::sendEvent(port, &release);
                      } else {
                        list->setFocus();
                        TevPressKey(list, pick.line > list->currentRow() ? Qt::Key_Down : Qt::Key_Up);
                      }
                      QApplication::processEvents();
                      EXPECT_EQ(list->currentRow(), pick.line);
                      EXPECT_EQ(d.ItemText(TEV_IDC_RS_CAMERA_X), pick.x);
                      EXPECT_EQ(d.ItemText(TEV_IDC_RS_CAMERA_Y), pick.y);
                      EXPECT_EQ(d.ItemText(TEV_IDC_RS_CAMERA_Z), "1.600");
                    }
                    TevSaveScreenshot(d.grab().toImage(), "render_settings_camera_picked.png");
                    d.ClickItem(TEV_IDCANCEL);
                  }}});
  ChooseFromMenu(kLineView);
  ui_.SetModalHook(nullptr);
}

// The animation's preview played: every frame on the screen shows the
// building in front of the path as the OpenGL view shows it, its walls
// filled, not a black window crossed by a few lines.
TEST_F(RenderDesktop, EveryFrameOfAPathsAnimationPreviewShowsTheBuildingScreenshot) {
  TevSkipLeakCheckAfterOpenGl();
  CTevGraphWindow* ground = nullptr;
  TEV_LIGHT_SOURCE_ENTITY* camera = nullptr;
  BuildTwoStories(&ground, &camera);
  const auto& renders = app_->DocumentWindows()->Renders();
  const size_t rendersBefore = renders.size();
  Activate(*ground);
  QWidget* area = TevDrawingArea(*ground);
  // Walking up to the door, looking north at the building.
  ChooseFromMenu(TEV_CMD_DEFINE_CAMERA_PATH);
  Activate(*ground);
  area->setFocus();
  TevMouseTo(area, *ground, 3, -10);
  for (auto [x, y] : {std::pair{3.0, -10.0}, {3.0, -8.0}, {3.5, -6.0}, {3.0, -4.0}}) TevClickAt(area, *ground, x, y);
  TevPressKey(area, Qt::Key_Return, "\r");
  QApplication::processEvents();
  std::vector<TEV_CAMERA_PATH_ENTITY*> paths;
  for (auto* p : TevEntitiesOf<TEV_CAMERA_PATH_ENTITY>(ground->Drawing().Entities())) paths.push_back(p);
  ASSERT_EQ(paths.size(), 1u);
  const GeoPoint3 on = paths[0]->Points()[paths[0]->Points().size() * 3 / 4];
  TevClickAt(area, *ground, on.x, on.y);
  ASSERT_TRUE(paths[0]->Selected());

  // The screen as the X server has it, read while the preview plays.
  std::vector<QImage> seen;
  QRect place;
  QTimer look;
  look.setInterval(15);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (renders.size() != rendersBefore + 1) return;
    auto* window = dynamic_cast<TevQtChildWindow*>(renders.back()->Window());
    if (!window || !window->SubWindow()->widget()) return;
    QWidget* content = window->SubWindow()->widget();
    place = QRect(content->mapToGlobal(QPoint(0, 0)), content->size());
    seen.push_back(QGuiApplication::primaryScreen()->grabWindow(0).copy(place).toImage());
  });
  AnswerDialogs({{TEV_DLG_RENDER_PATH, [&](TevQtDialogWindow& d) {
                    d.SetItemText(TEV_IDC_PATH_FRAMES, "12");
                    d.SetItemText(TEV_IDC_PATH_FPS, "10");
                    look.start();
                    d.ClickItem(TEV_IDC_PATH_PREVIEW);
                    look.stop();
                    QApplication::processEvents();
                    TevSaveScreenshot(window_->Screenshot(), "camera_path_animation_preview_played.png");
                    d.ClickItem(TEV_IDCANCEL);
                  }}});
  ChooseFromMenu(TEV_CMD_ANIMATION_RUN);
  ui_.SetModalHook(nullptr);
  ASSERT_GT(seen.size(), 12u) << "the screen read while the frames showed";
  int dark = 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    int lit = 0;
    for (int y = 0; y < seen[i].height(); ++y)
      for (int x = 0; x < seen[i].width(); ++x) lit += (seen[i].pixel(x, y) & 0xFFFFFF) != 0;
    // The room's front wall and the one above fill much of each frame.
    if (lit < seen[i].width() * seen[i].height() / 5) {
      if (dark++ == 0) TevSaveScreenshot(seen[i], "camera_path_animation_dark_frame.png");
    }
  }
  EXPECT_EQ(dark, 0) << "of " << seen.size() << " looks at the preview";
  TevSaveScreenshot(seen[seen.size() / 2], "camera_path_animation_frame.png");
}
