// The render engine: the scene collected from a project's stories (which
// stories count, one object each, the base elevation each entity starts
// from and gets back), the sun, textures by render kind and the camera
// taken from the 3D settings.
#include "output/render_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/program_directory.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/solid_entity.h"
#include "output/texture_cache.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/temp_folder.h"

namespace render_engine_test {

// A body that adds one wall face from its own height above the base it is
// given and leaves the base raised, as the kinds do.
class Slab final : public TEV_ENTITY, public TevSolidEntity {
 public:
  // The entity is typed as a line although it draws a wall. raise is how far Render3D lifts the
  // scene's base before drawing, and it is never taken back here.
  Slab(TevDrawing* drawing, double raise) : TEV_ENTITY(drawing, 0), raise_(raise) { InitType(TEV_TYPE_LINE); }
  TEV_ENTITY* Clone() const override { return nullptr; }
  // What the slab was given is noted before anything is changed. Noted later, seenBase would
  // include the raise and seenGroup would find the slab's own new group.
  void Render3D(TevRenderScene& scene) override {
    seenBase = scene.baseElevation;
    seenGroup = scene.CurrentGroup() != nullptr;
    scene.baseElevation += raise_;
    TevRenderNewGroup(scene);
    // The quad runs from 0 to 1 above the base as just raised: with a base of 0 and a raise of 0.5
    // it stands from 0.5 to 1.5.
    TevRenderAddQuad("", {0, 0}, {1, 0}, 0, 1, scene, 1);
  }
  // Both fields start at values a proper run does not leave behind. A base still at -99 means
  // Render3D was not called, and seenGroup turns false only when it ran and found no current
  // group.
  double seenBase = -99;
  bool seenGroup = true;

 private:
  double raise_;
};

// Three stories from the top: index 0 on top, a ground story, a basement
// whose top is level 0.
class Building {
 public:
  // The order matters: the stories must exist before index 1 can be the base, the elevations are
  // worked out from that base, and the drawings are loaded last so that Add has something to put
  // its slabs into.
  Building() {
    for (int i = 0; i < 3; ++i) project.InsertStory(0);
    project.SetBaseStoryIndex(1);
    project.UpdateElevations();
    for (int i = 0; i < 3; ++i) project.GetStory(i)->LoadDrawing();
  }
  // The story is counted from the top, and its drawing must be loaded, as the pointer is used
  // unchecked. The slab is handed to the drawing; the pointer returned is for reading what the
  // slab saw, and the tests do not delete it.
  Slab* Add(int story, double raise) {
    TevDrawing* drawing = project.GetStory(story)->Drawing();
    auto* slab = new Slab(drawing, raise);
    drawing->AddEntity(slab);
    return slab;
  }
  TevProject project{"EV"};
};

// The 3D settings are global to the program, and the tests write the sun, the image size and the
// camera angles into them. Setting the defaults both before and after keeps one test's values out
// of the next.
class Settings3DTest : public ::testing::Test {
 protected:
  void SetUp() override { TevSettings3DViewDefaults(TevGS().View3D()); }
  void TearDown() override { TevSettings3DViewDefaults(TevGS().View3D()); }
};

}  // namespace render_engine_test

using namespace render_engine_test;

using RenderEngineTest = Settings3DTest;

TEST_F(RenderEngineTest, CollectsTheOpenStoriesAboveLevelZeroEachFromItsElevation) {
  Building building;
  TevStory* top = building.project.GetStory(0);
  TevStory* ground = building.project.GetStory(1);
  TevStory* basement = building.project.GetStory(2);
  ASSERT_DOUBLE_EQ(ground->Elevation(), 0);
  ASSERT_DOUBLE_EQ(basement->Elevation() + basement->Height(), 0) << "a basement whose top is level 0";
  ASSERT_GT(top->Elevation(), 0);

  // Two slabs on one story with different raises: if the base were not restored between them, the
  // second would see 0.5 instead of 0.
  Slab* first = building.Add(1, 0.5);
  Slab* second = building.Add(1, 0.25);
  Slab* upper = building.Add(0, 0);
  Slab* below = building.Add(2, 0);

  TEV_RENDER_ENGINE engine(TEV_RENDER_PERSPECTIVE_LINES);
  engine.CollectScene(building.project);
  const auto& objects = engine.Scene().Objects();
  ASSERT_EQ(objects.size(), 2u) << "the basement is left out even with its window open";
  EXPECT_EQ(objects[0]->groups.size(), 1u) << "the top story comes first, in story order";
  EXPECT_EQ(objects[1]->groups.size(), 2u);
  EXPECT_DOUBLE_EQ(below->seenBase, -99) << "never asked";
  EXPECT_DOUBLE_EQ(first->seenBase, 0);
  EXPECT_DOUBLE_EQ(second->seenBase, 0) << "the base the first raised was restored";
  EXPECT_DOUBLE_EQ(upper->seenBase, top->Elevation());
  EXPECT_FALSE(first->seenGroup) << "each entity starts without a current group";
  EXPECT_FALSE(second->seenGroup);
  // Object 1 is the ground story and its first group is the first slab's: base 0, raise 0.5 and
  // the quad's height 1 put the upper corner at 1.5.
  const TevRenderFace& raised = *objects[1]->groups[0]->faces[0];
  EXPECT_DOUBLE_EQ(raised.vertices[2].z, 1.5);
  // Faces are numbered across the scene in the order added.
  EXPECT_EQ(objects[0]->groups[0]->faces[0]->number, 1);
  // The top story's face takes 1, so the two ground slabs get 2 and 3: the count does not start
  // again with a new object.
  EXPECT_EQ(objects[1]->groups[1]->faces[0]->number, 3);
}

TEST_F(RenderEngineTest, AClosedStoryContributesNothing) {
  Building building;
  building.Add(0, 0);
  Slab* ground = building.Add(1, 0);
  // The top story has a slab when its drawing is dropped, so it is missing from the scene because
  // it is closed and not because there was nothing to draw.
  building.project.GetStory(0)->DropDrawing();
  TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
  engine.CollectScene(building.project);
  ASSERT_EQ(engine.Scene().Objects().size(), 1u);
  EXPECT_DOUBLE_EQ(ground->seenBase, 0);
}

TEST_F(RenderEngineTest, TheCollectionIsWatchedStoryByStoryAndStopsWhenAsked) {
  // The top story with one body, the ground story with five, the basement
  // (never collected) with one; the watch looks every second entity.
  struct Case {
    // Asks are counted through the whole collection, not per story. Ask 3 falls on entity 2 of the
    // ground story, before it is rendered, so entities 0 and 1 have left their two groups.
    int stopAt;  // the stop answers true at this ask (0: never)
    bool complete;
    std::vector<std::array<int, 3>> steps;  // story, entity, entities
    // Compared only when the ground story has an object; with a stop at the first ask the
    // collection ends before reaching it.
    size_t groundGroups;
  } cases[] = {
      {0, true, {{0, 0, 1}, {1, 0, 5}, {1, 2, 5}, {1, 4, 5}}, 5},
      {3, false, {{0, 0, 1}, {1, 0, 5}, {1, 2, 5}}, 2},
      {1, false, {{0, 0, 1}}, 0},
  };
  for (const Case& c : cases) {
    Building building;
    building.Add(0, 0);
    for (int i = 0; i < 5; ++i) building.Add(1, 0);
    building.Add(2, 0);
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    std::vector<std::array<int, 3>> steps;
    int asks = 0;
    TevCollectProgress progress;
    progress.every = 2;
    // With every at 2, a story of five entities is reported at 0, 2 and 4, and a story of one at
    // 0.
    progress.step = [&](int story, int entity, int entities) { steps.push_back({story, entity, entities}); };
    // The count goes up before it is compared, so a stopAt of 0 never matches. True is answered
    // once, so a collector that went on to the next story would ask again and upset the counts
    // below.
    progress.stop = [&] { return ++asks == c.stopAt; };
    // Two of the three stories: the basement is not counted although it is open and holds a slab.
    EXPECT_EQ(TevRenderedStoryCount(building.project), 2);
    EXPECT_EQ(engine.CollectScene(building.project, progress), c.complete) << "stop at " << c.stopAt;
    EXPECT_EQ(steps, c.steps) << "stop at " << c.stopAt;
    EXPECT_EQ(asks, static_cast<int>(c.steps.size())) << "asked as often as told";
    const auto& objects = engine.Scene().Objects();
    // The top story's object already exists at the first ask, so stopping there leaves one object
    // without groups rather than an empty scene.
    ASSERT_EQ(objects.size(), c.stopAt == 1 ? 1u : 2u);
    EXPECT_EQ(objects[0]->groups.size(), c.stopAt == 1 ? 0u : 1u);
    if (objects.size() > 1) {
      EXPECT_EQ(objects[1]->groups.size(), c.groundGroups) << "stop at " << c.stopAt;
    }
  }
}

TEST_F(RenderEngineTest, TheSunComesFirstExceptAtNight) {
  TevByteView settings = TevGS().View3D();
  // Azimuth 90 puts the sun along +y, so x is 0. At elevation 30 and a distance of 10000, y is
  // 10000 * cos 30, about 8660, and z is 10000 * sin 30 = 5000.
  settings.SetDouble(TevSettings3D::SunAzimuth, 90);
  settings.SetDouble(TevSettings3D::SunElevation, 30);
  TEV_RENDER_ENGINE rays(TEV_RENDER_RAY_CAST);
  ASSERT_EQ(rays.Lights().size(), 1u);
  const TevRenderLight& sun = rays.Lights()[0];
  EXPECT_NEAR(sun.position.x, 0, 1e-6);
  EXPECT_NEAR(sun.position.y, 10000 * std::cos(M_PI / 6), 1e-4);
  EXPECT_NEAR(sun.position.z, 5000, 1e-4);
  EXPECT_DOUBLE_EQ(sun.intensity, 1e10);
  EXPECT_DOUBLE_EQ(sun.red, 0.9);
  TEV_RENDER_ENGINE gl(TEV_RENDER_OPENGL);
  EXPECT_NEAR(gl.Lights()[0].position.z, 100, 1e-6) << "OpenGL: 200 m away, above the ground all the same";
  settings.SetFlag(TevSettings3D::Night, true);
  TEV_RENDER_ENGINE night(TEV_RENDER_OPENGL);
  EXPECT_TRUE(night.Lights().empty());
}

TEST_F(RenderEngineTest, TexturesByKindAndTheCacheOfTheOpenGLViews) {
  TevTempFolder folder;
  std::string saved = TevProgramDirectory();
  TevSetProgramDirectory(folder.Path().string());
  TevBmpSpec spec;
  spec.pixels = TevPackBmpRows(2, 2, 24, {0, 0, 0, 0});
  std::vector<uint8_t> bytes = TevBuildBmp(spec);
  folder.Write("TEXTURES/tugla.bmp", std::string(bytes.begin(), bytes.end()));
  folder.Write("WINDOW/D1.bmp", std::string(bytes.begin(), bytes.end()));
  TevTextureCache cache;
  // The cache is declared ahead of the engines and so is destroyed after them. The one set before
  // is kept, like the program directory, and put back at the end because both are shared by the
  // whole program.
  TevTextureCache* previous = TevSetTextureCache(&cache);

  TEV_RENDER_ENGINE lines(TEV_RENDER_PERSPECTIVE_LINES);
  EXPECT_EQ(lines.GetTexture("tugla.bmp"), nullptr) << "line views draw no textures";

  TEV_RENDER_ENGINE rays(TEV_RENDER_RAY_CAST);
  const TevTexture* own = rays.GetTexture("tugla.bmp");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(rays.GetTexture("tugla.bmp"), own);
  EXPECT_EQ(rays.GetTexture(""), nullptr);
  EXPECT_EQ(rays.GetTexture("yok.bmp"), nullptr);
  EXPECT_EQ(cache.Count(), 0u) << "the ray caster keeps its own";

  {
    // The inner block ends this engine's life before the cache is counted again, which is what
    // shows that the textures do not go with it.
    TEV_RENDER_ENGINE gl(TEV_RENDER_OPENGL);
    const TevTexture* cached = gl.GetTexture("tugla.bmp");
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cache.Holds(cached));
    EXPECT_NE(gl.LoadBitmapTexture("D1.DIO"), nullptr) << "D1.DIO shows D1.bmp of the WINDOW folder";
    EXPECT_EQ(gl.LoadBitmapTexture("D1"), nullptr) << "a symbol name without a dot loads nothing";
    EXPECT_EQ(cache.Count(), 2u);
    gl.textureFilter = 0;
    EXPECT_EQ(gl.GetTexture("other.bmp"), nullptr) << "no filter: colours only";
    // The filter is turned on again so that the display mode alone can explain the missing
    // texture; the name asked for is one already in the cache.
    gl.textureFilter = 2;
    gl.displayMode = 1;
    EXPECT_EQ(gl.GetTexture("tugla.bmp"), nullptr) << "hidden lines draw no textures";
  }
  EXPECT_EQ(cache.Count(), 2u) << "cached textures outlive their engine";
  // A second engine finds the picture the first one loaded, so the count stays at 2.
  TEV_RENDER_ENGINE again(TEV_RENDER_OPENGL);
  EXPECT_TRUE(cache.Holds(again.GetTexture("tugla.bmp")));
  EXPECT_EQ(cache.Count(), 2u);

  TevSetTextureCache(previous);
  TevSetProgramDirectory(saved);
}

TEST_F(RenderEngineTest, TheCameraOfTheSettings) {
  TevByteView settings = TevGS().View3D();
  struct Case {
    int width, height;
    // The expected sizes equal the larger of 0.4 / width and 0.3 / height. For 800 x 480 that is
    // 0.3 / 480 = 0.000625, as 0.4 / 800 is smaller; for 640 x 600 the width decides.
    double pixelSize;
  } cases[] = {{640, 480, 0.000625}, {800, 480, 0.000625}, {640, 600, 0.000625}, {400, 300, 0.001}};
  for (const Case& c : cases) {
    settings.SetInt(TevSettings3D::ImageWidth, c.width);
    settings.SetInt(TevSettings3D::ImageHeight, c.height);
    TEV_RENDER_ENGINE engine(TEV_RENDER_OPENGL);
    EXPECT_NEAR(engine.Camera().pixelSize, c.pixelSize, 1e-12) << c.width << " x " << c.height;
  }
  settings.SetInt(TevSettings3D::ImageWidth, -5);
  TEV_RENDER_ENGINE negative(TEV_RENDER_OPENGL);
  EXPECT_EQ(negative.Camera().width, 10) << "a negative side becomes 10";

  // All angles 0: the camera looks along +y; heading 90 turns it to -x;
  // pitch 90 raises it to +z.
  settings.SetInt(TevSettings3D::ImageWidth, 640);
  // The angles have not been written yet, so this view rests on the defaults from SetUp.
  TEV_RENDER_ENGINE ahead(TEV_RENDER_OPENGL);
  EXPECT_NEAR(ahead.Camera().central.y, 1, 1e-12);
  EXPECT_NEAR(ahead.Camera().up.z, 1, 1e-12);
  settings.SetDouble(TevSettings3D::Target + 16, 90);
  TEV_RENDER_ENGINE turned(TEV_RENDER_OPENGL);
  EXPECT_NEAR(turned.Camera().central.x, -1, 1e-12);
  // The heading goes back to 0 so that the pitch is tried alone.
  settings.SetDouble(TevSettings3D::Target + 16, 0);
  settings.SetDouble(TevSettings3D::Target + 8, 90);
  TEV_RENDER_ENGINE raised(TEV_RENDER_OPENGL);
  EXPECT_NEAR(raised.Camera().central.z, 1, 1e-12);
}
