// Roofs on the desktop: a story holding a hip roof and an L-shaped roof is
// opened and shown in plan, the hip roof moved with the move tool and the
// move undone, and the story saved and opened again with both roofs
// generated from their eaves; the two roofs over walls seen in the OpenGL
// view from a camera above the street; and a hip roof over an L plan on the
// story above, at the program's own settings, seen from a camera the user
// places with the camera settings, its faces in shades of their own in the
// OpenGL view (quick drawing on and off) and in the ray-cast picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/render_settings_dialog.h"
#include "output/render_window.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "scene/light_source_entity.h"
#include "scene/light_source_settings_dialog.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"
#include "stairs_roofs/roof_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/app/gl_leak_check.h"
#include "tools/move_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace roof_desktop_test {

constexpr int kWalls = 1043, kCamera = 1148, kCameraSettings = 1150, kOpenGlView = 1316, kRayCast = 1119;

std::vector<TEV_ROOF_ENTITY*> Roofs(CTevGraphWindow& graph) {
  std::vector<TEV_ROOF_ENTITY*> roofs;
  for (TEV_ROOF_ENTITY* roof : TevEntitiesOf<TEV_ROOF_ENTITY>(graph.Drawing().Entities())) roofs.push_back(roof);
  return roofs;
}

// The roof over these eaves, as the roof mode closes one: edges from
// corner to corner, all at 30 degrees.
void PlaceRoof(CTevGraphWindow& graph, const std::vector<GeoPoint2>& corners) {
  TevEditTransaction edit(graph.Drawing());
  auto* roof = new TEV_ROOF_ENTITY(&graph.Drawing());
  for (size_t i = 0; i < corners.size(); ++i) {
    const GeoPoint2& a = corners[i];
    const GeoPoint2& b = corners[(i + 1) % corners.size()];
    roof->AddEdge(a.x, a.y, b.x, b.y, 30);
  }
  roof->AssignHandle();
  edit.Add(roof);
  roof->Generate();
  edit.Commit();
}

TEV_ROOF_ENTITY* RoofOfEdges(CTevGraphWindow& graph, size_t edges) {
  for (TEV_ROOF_ENTITY* roof : Roofs(graph))
    if (roof->Edges().size() == edges) return roof;
  return nullptr;
}

// Whether a visible face line of the roof runs between the two plan points.
bool Shows(const TEV_ROOF_ENTITY& roof, GeoPoint2 a, GeoPoint2 b) {
  auto at = [](const GeoPoint3& p, GeoPoint2 q) { return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9; };
  for (const TevRoofEdge& e : roof.Edges())
    for (const TevRoofLine& l : e.lines)
      if (l.visible && ((at(l.start, a) && at(l.end, b)) || (at(l.start, b) && at(l.end, a)))) return true;
  return false;
}

// Walls drawn with the wall tool in one run around the corners.
void DrawWallsAround(CTevGraphWindow& graph, const std::vector<GeoPoint2>& corners,
                     const std::function<void(int)>& choose) {
  QWidget* area = TevDrawingArea(graph);
  choose(kWalls);
  for (const GeoPoint2& c : corners) TevClickAt(area, graph, c.x, c.y);
  TevClickAt(area, graph, corners[0].x, corners[0].y);
  TevRightClickAt(area, graph, corners[0].x, corners[0].y);
  QApplication::processEvents();
  if (graph.Modes().Main() != graph.Modes().Default()) TevRightClickAt(area, graph, corners[0].x, corners[0].y);
}

// Where the picture's pixels of one kind lie.
struct Pixels {
  int count = 0;
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Pixels PixelsWhere(const TevImage& image, const std::function<bool(int r, int g, int b)>& kind) {
  Pixels found;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.Pixel(x, y);
      if (!kind(static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)))
        continue;
      ++found.count;
      found.left = std::min(found.left, x), found.right = std::max(found.right, x);
      found.top = std::min(found.top, y), found.bottom = std::max(found.bottom, y);
    }
  return found;
}
// A lit red roof stays red and a blue gutter blue whatever the shading;
// walls are grey.
bool Red(int r, int g, int b) { return r > 60 && r > std::max(g, b) + 50; }
bool Blue(int r, int g, int b) { return b > 60 && b > std::max(r, g) + 50; }
bool Grey(int r, int g, int b) { return r > 40 && r == g && g == b; }

using RoofDesktop = TevDesktopTest;

TEST_F(RoofDesktop, AHipRoofAndAnLShapedRoofAreOpenedMovedUndoneAndSavedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  PlaceRoof(*graph, {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  PlaceRoof(*graph, {{14, 0}, {24, 0}, {24, 4}, {18, 4}, {18, 10}, {14, 10}});
  // Opened from the story's file, as a user finds them: the faces are
  // generated again from the eaves on reading.
  graph = SaveAndReopenFirstStory("catilar");
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-2, -2, 26, 12);
  QApplication::processEvents();
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(Roofs(*graph).size(), 2u);
  TEV_ROOF_ENTITY* hip = RoofOfEdges(*graph, 4);
  TEV_ROOF_ENTITY* ell = RoofOfEdges(*graph, 6);
  ASSERT_NE(hip, nullptr);
  ASSERT_NE(ell, nullptr);
  EXPECT_TRUE(Shows(*hip, {3, 3}, {7, 3})) << "the hip roof's ridge";
  EXPECT_TRUE(Shows(*hip, {0, 0}, {3, 3})) << "a hip";
  EXPECT_TRUE(Shows(*ell, {18, 4}, {16, 2})) << "the L's valley";
  EXPECT_TRUE(Shows(*ell, {16, 2}, {22, 2}));
  EXPECT_TRUE(Shows(*ell, {16, 2}, {16, 8}));
  EXPECT_GT(TevPaintedPixels(*graph, hip->color), 300) << "eaves, hips, ridges and valley drawn";
  TevSaveScreenshot(window_->Screenshot(), "roofs_hip_and_l_in_plan.png");

  // The hip roof picked by its front eave and moved two metres up.
  TevClickAt(area, *graph, 5, 0);
  ASSERT_EQ(graph->SelectedEntities().size(), 1u);
  ChooseFromMenu(TEV_CMD_MOVE);
  TevRightClickAt(area, *graph, 12, 11);
  TevClickAt(area, *graph, 0, 0);
  TevMouseTo(area, *graph, 0, 1);
  TevClickAt(area, *graph, 0, 2);
  QApplication::processEvents();
  hip = RoofOfEdges(*graph, 4);
  ASSERT_NE(hip, nullptr);
  EXPECT_NEAR(hip->Edges()[0].eave.start.y, 2, 1e-9);
  EXPECT_TRUE(Shows(*hip, {3, 5}, {7, 5})) << "the ridge came along";
  TevSaveScreenshot(window_->Screenshot(), "roofs_hip_moved.png");

  Trigger(TEV_CMD_UNDO);
  QApplication::processEvents();
  hip = RoofOfEdges(*graph, 4);
  ASSERT_NE(hip, nullptr);
  EXPECT_NEAR(hip->Edges()[0].eave.start.y, 0, 1e-9);
  EXPECT_TRUE(Shows(*hip, {3, 3}, {7, 3}));

  // Saved and opened again: both roofs, their faces rebuilt once.
  graph = SaveAndReopenFirstStory("catilar");
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-2, -2, 26, 12);
  QApplication::processEvents();
  ASSERT_EQ(Roofs(*graph).size(), 2u);
  hip = RoofOfEdges(*graph, 4);
  ell = RoofOfEdges(*graph, 6);
  ASSERT_NE(hip, nullptr);
  ASSERT_NE(ell, nullptr);
  EXPECT_NEAR(hip->Edges()[0].eave.start.y, 0, 1e-9);
  EXPECT_EQ(hip->Edges()[0].lines.size(), 4u) << "eave, two hips and the ridge, once";
  EXPECT_TRUE(Shows(*ell, {16, 2}, {22, 2}));
  TevSaveScreenshot(window_->Screenshot(), "roofs_after_undo_reopened.png");
}

TEST_F(RoofDesktop, TheHipAndLShapedRoofsOverWallsInTheOpenGLViewScreenshot) {
  TevSkipLeakCheckAfterOpenGl();
  CTevGraphWindow* graph = NewProjectWindow([] {
    TevByteView wall = TevGS().Wall();
    wall.SetDouble(TevWallSettings::Height, 2.8);
    TevByteView roof = TevGS().Roof();
    roof.SetDouble(TevRoofSettings::Elevation, 2.8);
    roof.SetDouble(TevRoofSettings::ThicknessCm, 15);
    roof.SetDouble(TevRoofSettings::EaveOverhang, 0.5);
    roof.SetInt(TevRoofSettings::Color, 12);  // a deep red the light shades
    roof.SetFlag(TevRoofSettings::HasGutter, true);
    roof.SetDouble(TevRoofSettings::GutterHeight, 15);
    roof.SetDouble(TevRoofSettings::GutterThickness, 20);
    roof.SetInt(TevRoofSettings::GutterColor, 5);
    TevByteView camera = TevGS().Camera();
    camera.SetDouble(TevLightSettings::Height, 14);
    camera.SetDouble(TevLightSettings::UpwardAngle, -30);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
  });
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-2, -20, 26, 12);
  QApplication::processEvents();
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  auto choose = [this](int command) { ChooseFromMenu(command); };
  const std::vector<GeoPoint2> house{{0, 0}, {10, 0}, {10, 6}, {0, 6}};
  const std::vector<GeoPoint2> ell{{14, 0}, {24, 0}, {24, 4}, {18, 4}, {18, 10}, {14, 10}};
  DrawWallsAround(*graph, house, choose);
  DrawWallsAround(*graph, ell, choose);
  int walls = 0;
  for ([[maybe_unused]] TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(graph->Drawing().Entities())) ++walls;
  EXPECT_EQ(walls, 10);
  PlaceRoof(*graph, house);
  PlaceRoof(*graph, ell);
  ASSERT_EQ(Roofs(*graph).size(), 2u);
  ASSERT_TRUE(Roofs(*graph)[0]->HasGutter());

  // A camera in the street, 14 m up, looking north and down at both.
  choose(kCamera);
  TevClickAt(area, *graph, 12, -16);
  TevClickAt(area, *graph, 12, -14);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "roofs_over_walls_in_plan.png");

  AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [](TevQtDialogWindow& d) { d.ClickItem(TEV_IDC_RS_SHOW); }}});
  ChooseFromMenu(kOpenGlView);
  ui_.SetModalHook(nullptr);
  const auto& renders = app_->DocumentWindows()->Renders();
  ASSERT_EQ(renders.size(), 1u);
  CTevRenderChild& gl = *renders[0];
  ASSERT_TRUE(gl.View().HasPicture());
  const TevImage& picture = gl.View().Picture();
  const int area3d = gl.View().Width() * gl.View().Height();
  Pixels red = PixelsWhere(picture, Red);
  EXPECT_GT(red.count, area3d / 30) << "the roof faces fill part of the picture";
  // The hip roof stands left of the camera, the L right of it: red on both
  // sides of the middle.
  EXPECT_LT(red.left, gl.View().Width() * 2 / 5);
  EXPECT_GT(red.right, gl.View().Width() * 3 / 5);
  Pixels blue = PixelsWhere(picture, Blue);
  EXPECT_GT(blue.count, 50) << "the gutters along the eaves";
  EXPECT_GE(blue.bottom, red.bottom) << "the gutter runs under the front eaves, the roofs' lowest edge";
  EXPECT_LE(blue.left, red.left) << "outside the eaves";
  Pixels grey = PixelsWhere(picture, Grey);
  EXPECT_GT(grey.count, area3d / 30) << "the front walls";
  EXPECT_GT(grey.top, red.top) << "the walls stand under the roofs, which sit on their tops";
  EXPECT_GT(grey.bottom, red.bottom);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "roofs_in_opengl_view.png");
}

// The shades a picture's roof pixels come in: each colour that red rules,
// with the share of the roof's pixels it covers; flat faces under one sun
// give one colour each way they turn.
struct Shade {
  int red = 0, green = 0, blue = 0;
  double share = 0;
};
std::vector<Shade> RoofShades(const TevImage& image, double leastShare) {
  std::map<uint32_t, int> counts;
  int roof = 0;
  for (uint32_t p : image.pixels) {
    int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF), b = static_cast<int>(p & 0xFF);
    if (!Red(r, g, b)) continue;
    ++roof;
    ++counts[p & 0xFFFFFF];
  }
  std::vector<Shade> shades;
  for (auto [colour, count] : counts) {
    double share = roof ? static_cast<double>(count) / roof : 0;
    if (share < leastShare) continue;
    shades.push_back({static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                      static_cast<int>(colour & 0xFF), share});
  }
  return shades;
}

QImage ToQImage(const TevImage& image) {
  QImage picture(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) picture.setPixel(x, y, image.Pixel(x, y) | 0xFF000000u);
  return picture;
}

// A hip roof over an L plan on the story above the ground, at the settings
// the program starts with: the roof's own colour (a pure red), quick
// drawing, the sun and the OpenGL options as they come. A camera placed
// south of it through the camera settings (looking north from 14 m, 15
// degrees down) is rendered from: each face of the roof turns its own way
// to the sun, so the picture shows the roof in several shades, as the ray
// caster shows it, however quick drawing is set.
TEST_F(RoofDesktop, AnLShapedHipRoofAtTheDefaultSettingsIsShadedFaceByFaceScreenshot) {
  TevSkipLeakCheckAfterOpenGl();
  struct Case {
    const char* name;
    int command;
    bool quickDrawing;
  };
  const Case cases[] = {
      {"opengl_quick", kOpenGlView, true},
      {"opengl_slow", kOpenGlView, false},
      {"ray_cast", kRayCast, true},
  };
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *frame_->CurrentProject();
  TevStory* upper = project.InsertStory(0);
  upper->SetName("1. KAT");
  project.SetBaseStoryIndex(1);
  project.UpdateElevations();
  ASSERT_TRUE(upper->OpenWindow(false));
  CTevGraphWindow* graph = app_->StoryWindows()->WindowOf(*upper);
  ASSERT_NE(graph, nullptr);
  ASSERT_GT(upper->Elevation(), 2);
  graph->Aids().lockToNodes = 0;
  graph->Aids().gridX = graph->Aids().gridY = 1;
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);
  graph->Viewport().ZoomWindow(-4, -22, 26, 14);
  QApplication::processEvents();
  const std::vector<GeoPoint2> ell{{0, 0}, {14, 0}, {14, 6}, {6, 6}, {6, 12}, {0, 12}};
  PlaceRoof(*graph, ell);
  ASSERT_EQ(Roofs(*graph).size(), 1u);
  EXPECT_EQ(Roofs(*graph)[0]->color, 1) << "the program's own roof colour";

  // The camera through its settings dialog, then placed and aimed north.
  AnswerDialogs({{TEV_DLG_CAMERA_SETTINGS, [](TevQtDialogWindow& d) {
                    d.SetItemText(TEV_IDC_LIGHT_DIRECTION, "90");
                    d.SetItemText(TEV_IDC_LIGHT_HEIGHT, "14");
                    d.SetItemText(TEV_IDC_LIGHT_UPWARD, "-15");
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(kCameraSettings);
  ui_.SetModalHook(nullptr);
  TevClickAt(area, *graph, 7, -18);
  TevClickAt(area, *graph, 7, -16);
  QApplication::processEvents();
  std::vector<TEV_LIGHT_SOURCE_ENTITY*> cameras;
  for (auto* c : TevEntitiesOf<TEV_LIGHT_SOURCE_ENTITY>(graph->Drawing().Entities())) cameras.push_back(c);
  ASSERT_EQ(cameras.size(), 1u);
  EXPECT_NEAR(cameras[0]->CameraPose().height, 14, 1e-9);
  EXPECT_NEAR(cameras[0]->CameraPose().upward, -15, 1e-9);
  EXPECT_NEAR(cameras[0]->CameraPose().direction, 90, 1e-9);
  TevSaveScreenshot(window_->Screenshot(), "roof_default_settings_plan.png");

  const auto& renders = app_->DocumentWindows()->Renders();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, c.quickDrawing);
    const size_t before = renders.size();
    TevActivateDrawingWindow(*graph);
    AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [](TevQtDialogWindow& d) { d.ClickItem(TEV_IDC_RS_SHOW); }}});
    ChooseFromMenu(c.command);
    ui_.SetModalHook(nullptr);
    ASSERT_EQ(renders.size(), before + 1);
    CTevRenderChild& view = *renders.back();
    ASSERT_TRUE(view.View().HasPicture());
    const TevImage& picture = view.View().Picture();
    QApplication::processEvents();
    TevSaveScreenshot(ToQImage(picture), std::string("roof_default_settings_") + c.name + ".png");
    Pixels roof = PixelsWhere(picture, Red);
    EXPECT_GT(roof.count, picture.width * picture.height / 40) << "the roof fills part of the picture";
    // Shades that cover a good part of the roof: a face each way it turns.
    std::vector<Shade> shades = RoofShades(picture, 0.04);
    EXPECT_GE(shades.size(), 2u) << "the roof in one flat colour";
    if (shades.empty()) continue;
    auto [darkest, brightest] = std::minmax_element(
        shades.begin(), shades.end(), [](const Shade& a, const Shade& b) { return a.red < b.red; });
    EXPECT_GE(brightest->red - darkest->red, 40)
        << "faces turned from the sun darker: " << darkest->red << " against " << brightest->red;
  }
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "roof_default_settings_views.png");
}

}  // namespace roof_desktop_test
