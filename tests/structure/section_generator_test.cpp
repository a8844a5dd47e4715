// Sections made of a small building on the ground story: a room of walls
// 0.2 thick and 2.3 high round (0, 0)-(6, 4) on their centre lines, a beam
// 0.25 wide and 0.5 deep across it along x = 3, and a column 0.4 square at
// (1, 3). The section line runs along x at y = 2 (θ 0), through the side
// walls and the beam; side 1 looks towards +y (the column and the back
// wall), side 0 towards -y (the front wall), the model then turned by 180.
// The frame's origin is the nearest vertex: x = -0.1 of the left wall's
// outer face on side 1, the right wall's on side 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "model/copy_buffer.h"
#include "model/entity_walk.h"
#include "output/render_engine.h"
#include "scene/camera_view.h"
#include "scene/section_generator.h"
#include "tests/structure/story_fixture.h"
#include "tests/view/mode_test_support.h"

namespace section_generator_test {
namespace {

constexpr int kGround = 2;  // the ground story's index (top first)

class SectionGeneratorTest : public StoryFixture {
 protected:
  SectionGeneratorTest() {
    TevDrawing& d = Drawing(kGround);
    Wall(0, 0, 6, 0, kGround);
    Wall(6, 0, 6, 4, kGround);
    Wall(6, 4, 0, 4, kGround);
    Wall(0, 4, 0, 0, kGround);
    Beam(3, 0, 3, 4, kGround);
    Column(1, 3, 0.4, 0.4, kGround);
    Regenerate(kGround);
    (void)d;
    Window(kGround).Modes().SetFrame(&frame_);
    TevSettingsSectionDefaults(definition_.settings.View());
    definition_.settings.View().SetText(TevSectionSettings::Name, TevSectionSettings::NameSize, "A");
    definition_.points = {{-1, 2}, {7, 2}};
  }
  ~SectionGeneratorTest() override { TevProgramCopyBuffer().Clear(); }

  void Side(int side) { definition_.settings.View().SetInt(TevSectionSettings::SideFlag, side); }

  std::unique_ptr<TEV_SECTION_GENERATOR> Run(int32_t kind, std::function<bool(TevSectionPhase)> stop = {}) {
    auto generator = std::make_unique<TEV_SECTION_GENERATOR>(definition_, &Window(kGround), kind);
    TEV_SECTION_GENERATOR* g = generator.get();
    generator->stopAsked = [g, stop] { return stop && stop(g->Phase()); };
    generator->Generate();
    return generator;
  }

  static std::vector<TEV_LINE_ENTITY*> Lines(const TevDrawing& drawing) {
    std::vector<TEV_LINE_ENTITY*> lines;
    for (TEV_LINE_ENTITY* l : TevEntitiesOf<TEV_LINE_ENTITY>(drawing.Entities())) lines.push_back(l);
    return lines;
  }
  static std::vector<TEV_HATCH_ENTITY*> Hatches(const TevDrawing& drawing) {
    std::vector<TEV_HATCH_ENTITY*> hatches;
    for (TEV_HATCH_ENTITY* h : TevEntitiesOf<TEV_HATCH_ENTITY>(drawing.Entities())) hatches.push_back(h);
    return hatches;
  }
  // The lines of the colour along the vertical x = at.
  static double VerticalLength(const TevDrawing& drawing, int colour, double at) {
    double length = 0;
    for (TEV_LINE_ENTITY* l : Lines(drawing))
      if (l->color == colour && std::fabs(l->X[0] - at) < 1e-9 && std::fabs(l->X[1] - at) < 1e-9)
        length += std::fabs(l->Y[1] - l->Y[0]);
    return length;
  }

  RecordingFrame frame_;
  TevSectionDefinition definition_;
};

struct Box {
  double x1, y1, x2, y2;
};

Box BoxOf(const std::vector<GeoPoint2>& points) {
  Box b{1e300, 1e300, -1e300, -1e300};
  for (const GeoPoint2& p : points)
    b = {std::min(b.x1, p.x), std::min(b.y1, p.y), std::max(b.x2, p.x), std::max(b.y2, p.y)};
  return b;
}

TEST_F(SectionGeneratorTest, EachSideIsDrawnIntoANewDrawingWithItsCutAreasHatchedByClass) {
  struct Case {
    int side;
    double rotation;
    double columnX;  // the column's near edges in the frame, none on side 0
  } cases[] = {{1, 0, 0.9}, {0, 180, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side));
    Side(c.side);
    size_t drawings = frame_.generals.size();
    auto g = Run(TEV_SECTION_OUTPUT_DRAWING);
    EXPECT_FALSE(g->Stopped());
    EXPECT_NEAR(g->RotationAngle(), c.rotation, 1e-9);
    ASSERT_EQ(frame_.generals.size(), drawings + 1);
    CTevGraphWindow& out = *frame_.generals.back();
    EXPECT_EQ(out.Title(), "KESİT - A");
    EXPECT_EQ(out.Aids().showNodes, 0);
    const TevDrawing& drawing = out.Drawing();
    EXPECT_NEAR(g->Extent(), 6.2, 1e-9);

    // The side walls and the beam are cut. Walls keep the default "no
    // hatch" pattern; the beam takes the concrete hatch.
    ASSERT_EQ(g->CutPolygons().size(), 3u);
    std::vector<TEV_HATCH_ENTITY*> hatches = Hatches(drawing);
    ASSERT_EQ(hatches.size(), 1u);
    TEV_HATCH_ENTITY& hatch = *hatches[0];
    EXPECT_EQ(hatch.hatchKind, TEV_HATCH_BITMAP);
    EXPECT_EQ(hatch.bitmapId, 25050);
    EXPECT_EQ(hatch.color, 500);
    Box beam = BoxOf(hatch.PlanPoints());
    EXPECT_NEAR(beam.x1, 2.975, 1e-9);
    EXPECT_NEAR(beam.x2, 3.225, 1e-9);
    EXPECT_NEAR(beam.y2 - beam.y1, 0.5, 1e-9);
    // The hatch comes before every line.
    EXPECT_EQ(*TevEntities(drawing.Entities()).begin(), &hatch);

    // The cut outlines in the cut colour: the walls' whole height, the
    // beam's depth on both its sides.
    EXPECT_NEAR(VerticalLength(drawing, 1, 0), 2.3, 1e-9);
    EXPECT_NEAR(VerticalLength(drawing, 1, 0.2), 2.3, 1e-9);
    EXPECT_NEAR(VerticalLength(drawing, 1, 6.0), 2.3, 1e-9);
    EXPECT_NEAR(VerticalLength(drawing, 1, 6.2), 2.3, 1e-9);
    EXPECT_NEAR(VerticalLength(drawing, 1, 2.975), 0.5, 1e-9);
    EXPECT_NEAR(VerticalLength(drawing, 1, 3.225), 0.5, 1e-9);

    // The column stands behind the cut on side 1 only, 0.8 from the frame's
    // origin, in the visible colour (nearer than the far distance).
    if (c.columnX > 0) {
      EXPECT_GT(VerticalLength(drawing, 500, c.columnX), 2.0);
      EXPECT_GT(VerticalLength(drawing, 500, c.columnX + 0.4), 2.0);
    }
    EXPECT_EQ(VerticalLength(drawing, 500, 6.2 - 0.9), 0) << "nothing of the column mirrored";
    if (c.columnX < 0) {
      EXPECT_EQ(VerticalLength(drawing, 500, 0.9), 0) << "the column lies before the cut";
    }

    // The ground line runs a third of the extent beyond each end; between
    // the walls the back wall's face covers it.
    double ground = 0;
    for (TEV_LINE_ENTITY* l : Lines(drawing))
      if (l->Y[0] == 0 && l->Y[1] == 0 && (std::max(l->X[0], l->X[1]) <= 1e-9 || std::min(l->X[0], l->X[1]) >= 6.2 - 1e-9)) {
        EXPECT_EQ(l->color, 500);
        ground += std::fabs(l->X[1] - l->X[0]);
      }
    EXPECT_NEAR(ground, 2 * 6.2 / 3, 1e-9);
    for (TEV_LINE_ENTITY* l : Lines(drawing)) EXPECT_GT(l->handle, 0);
  }
}

double Area(const std::vector<GeoPoint2>& ring) {
  double a = 0;
  for (size_t i = 0; i < ring.size(); ++i)
    a += ring[i].x * ring[(i + 1) % ring.size()].y - ring[(i + 1) % ring.size()].x * ring[i].y;
  return std::fabs(a) / 2;
}

// A line stepping inside the beam, from y = 1 (x < 3) back to y = 3: the
// beam is cut left of its axis at one depth and right of it at the other.
// Down each corner of the step the cut runs through the beam, so its two
// halves close and merge into the whole 0.25 x 0.5 section, as a straight
// cut gives, with no seam at the step (x = 3.1 in the frame). The left
// wall is cut at y = 1 and the right one at y = 3, each 0.2 x 2.3.
TEST_F(SectionGeneratorTest, ALineSteppingInsideABodyCutsItWholeWithNoSeam) {
  definition_.points = {{-1, 1}, {3, 1}, {3, 3}, {7, 3}};
  auto g = Run(TEV_SECTION_OUTPUT_DRAWING);
  EXPECT_FALSE(g->Stopped());
  ASSERT_EQ(frame_.generals.size(), 1u);
  const TevDrawing& drawing = frame_.generals.back()->Drawing();

  struct Expected {
    int32_t hatchClass;
    double x1, x2, height, area;
  } expected[] = {
      {TEV_SECTION_CLASS_WALL, 0, 0.2, 2.3, 0.2 * 2.3},
      {TEV_SECTION_CLASS_CONCRETE, 2.975, 3.225, 0.5, 0.25 * 0.5},
      {TEV_SECTION_CLASS_WALL, 6.0, 6.2, 2.3, 0.2 * 2.3},
  };
  ASSERT_EQ(g->CutPolygons().size(), 3u);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.x1);
    const TevFaceModelCutPolygon* found = nullptr;
    for (const TevFaceModelCutPolygon& p : g->CutPolygons())
      if (std::fabs(BoxOf(p.points).x1 - e.x1) < 1e-9) found = &p;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->hatchClass, e.hatchClass);
    Box b = BoxOf(found->points);
    EXPECT_NEAR(b.x2, e.x2, 1e-9);
    EXPECT_NEAR(b.y2 - b.y1, e.height, 1e-9);
    EXPECT_NEAR(Area(found->points), e.area, 1e-9);
  }
  ASSERT_EQ(Hatches(drawing).size(), 1u);
  EXPECT_NEAR(Area(Hatches(drawing)[0]->PlanPoints()), 0.125, 1e-9);
  EXPECT_NEAR(VerticalLength(drawing, 1, 2.975), 0.5, 1e-9);
  EXPECT_NEAR(VerticalLength(drawing, 1, 3.225), 0.5, 1e-9);
  for (int colour : {1, 500}) EXPECT_EQ(VerticalLength(drawing, colour, 3.1), 0) << "no seam at the step";
}

TEST_F(SectionGeneratorTest, AStructuralSectionIsOneBlockOfTheCutBeamLaidAlongTheLine) {
  TevProgramCopyBuffer().Clear();
  TevSectionTakeVariant(definition_, TEV_SECTION_OUTPUT_STRUCTURAL);
  auto g = Run(TEV_SECTION_OUTPUT_STRUCTURAL);
  EXPECT_FALSE(g->Stopped());
  EXPECT_TRUE(frame_.generals.empty()) << "no window for a block";
  const TevDrawing& buffer = TevProgramCopyBuffer().Drawing();
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (TEV_BLOCK_ENTITY* b : TevEntitiesOf<TEV_BLOCK_ENTITY>(buffer.Entities())) blocks.push_back(b);
  ASSERT_EQ(blocks.size(), 1u);
  size_t entities = 0;
  for (TEV_ENTITY* e : TevEntities(buffer.Entities())) entities += e != nullptr;
  EXPECT_EQ(entities, 1u) << "nothing but the block";
  TEV_BLOCK_ENTITY& block = *blocks[0];
  EXPECT_EQ(block.notAllowedWorkingMode, 0);
  // Only the beam's cut outline, in the cut colour: no projected line.
  ASSERT_EQ(block.Segments().size(), 4u);
  for (const TevBlockSegment& s : block.Segments()) EXPECT_EQ(s.color, 1);
  EXPECT_EQ(block.SubEntityCount(), 1) << "the beam's concrete hatch";
  // Moved to its lower left corner at the origin.
  block.ComputeExtents();
  EXPECT_NEAR(block.box.x1, 0, 1e-9);
  EXPECT_NEAR(block.box.y1, 0, 1e-9);
  EXPECT_NEAR(block.box.x2, 0.25, 1e-9);
  EXPECT_NEAR(block.box.y2, 0.5, 1e-9);
}

TEST_F(SectionGeneratorTest, AStopInAnyPhaseEndsTheRunKeepingWhatWasWritten) {
  struct Case {
    TevSectionPhase phase;
    bool window;  // the drawing was opened before the stop
  } cases[] = {
      {TevSectionPhase::Cut, false},   {TevSectionPhase::Project, false},  {TevSectionPhase::Crossings, false},
      {TevSectionPhase::Hide, false},  {TevSectionPhase::CutAreas, false}, {TevSectionPhase::Lines, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    size_t drawings = frame_.generals.size();
    auto g = Run(TEV_SECTION_OUTPUT_DRAWING, [&](TevSectionPhase now) { return now == c.phase; });
    EXPECT_TRUE(g->Stopped());
    EXPECT_EQ(g->Phase(), c.phase);
    ASSERT_EQ(frame_.generals.size(), drawings + (c.window ? 1 : 0));
    if (c.window) {
      // Stopped at the first line: the hatch written before stays, and no line.
      const TevDrawing& drawing = frame_.generals.back()->Drawing();
      EXPECT_EQ(Hatches(drawing).size(), 1u);
      EXPECT_TRUE(Lines(drawing).empty());
    }
  }
  // A stop is asked at every phase's first poll, so a run not stopped
  // passes every phase.
  auto g = Run(TEV_SECTION_OUTPUT_DRAWING);
  EXPECT_EQ(g->Phase(), TevSectionPhase::Lines);
}

TEST_F(SectionGeneratorTest, AStyleNameThatLeavesTheHatchFolderGivesNoHatch) {
  using F = TevSectionSettings;
  TevByteView s = definition_.settings.View();
  s.SetByte(F::ConcreteHatchKind, TEV_HATCH_STYLE);
  struct Case {
    const char* name;
    size_t hatches;
  } cases[] = {{"BK1.STY", 1}, {"../BK1.STY", 0}, {"/etc/passwd", 0}, {"..", 0}, {"A\\B.STY", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.SetText(F::ConcreteStyle, F::StyleSize, c.name);
    Run(TEV_SECTION_OUTPUT_DRAWING);
    EXPECT_EQ(Hatches(frame_.generals.back()->Drawing()).size(), c.hatches);
  }
}

// The perspective section: the cut model handed to a 3D window that looks
// from the camera. A camera 7 m in front of the line looking at it (side
// 1 from y = -5 along +y, side 0 from y = 9 along -y) stands, in the
// section frame, 4.9 in front of the frame's origin at x 3.1 and looks
// along +y, as the viewer of the section does: the frame's origin is the
// walls' outer corner (-0.1, -0.1) on side 1 and, the model turned by 180,
// (6.1, 4.1) on side 0.
struct SeenView {
  int opened = 0, kind = -1, casts = 0;
  TevCameraViewUse use = TevCameraViewUse::Preview;
  std::string title;
  TevCameraPose pose;
  double elevation = -1;
  std::function<void(TEV_RENDER_ENGINE&)> source;
};

class SectionViewFake final : public TevCameraView {
 public:
  explicit SectionViewFake(SeenView& seen) : seen_(seen) {}
  void UseScene(std::function<void(TEV_RENDER_ENGINE&)> source) override { seen_.source = std::move(source); }
  void LookFrom(const TevCameraPose& pose, double elevation, bool) override {
    seen_.pose = pose;
    seen_.elevation = elevation;
  }
  void SetTitle(const std::string&) override {}
  bool RayCast(bool* stopped) override {
    ++seen_.casts;
    *stopped = false;
    return true;
  }
  bool WriteBmp(const std::string&, std::string*) override { return false; }
  bool Open() const override { return true; }
  void Close() override {}
  void ForwardKeys(TevSurfaceHandler*) override {}

 private:
  SeenView& seen_;
};

TEST_F(SectionGeneratorTest, APerspectiveSectionLooksFromTheCameraTurnedWithTheModel) {
  SeenView seen;
  TevSetCameraViewOpener([&seen](int kind, TevCameraViewUse use, const std::string& title) {
    ++seen.opened;
    seen.kind = kind;
    seen.use = use;
    seen.title = title;
    return std::make_unique<SectionViewFake>(seen);
  });
  struct Case {
    int side;
    TevCameraPose camera;
    int mode;
  } cases[] = {
      {1, {3, -5, 1.6, 0, 90, 5}, 1},
      {0, {3, 9, 1.6, 0, 270, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side));
    Side(c.side);
    seen = SeenView{};
    TEV_SECTION_GENERATOR g(definition_, &Window(kGround), TEV_SECTION_OUTPUT_DRAWING);
    g.stopAsked = [] { return false; };
    ASSERT_TRUE(g.Render(c.camera, 3.0, c.mode));
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.kind, c.mode == 0 ? TEV_RENDER_RAY_CAST : TEV_RENDER_PERSPECTIVE_LINES);
    EXPECT_EQ(seen.use, TevCameraViewUse::Render) << "a render's picture, asked about when it closes";
    EXPECT_EQ(seen.casts, c.mode == 0 ? 1 : 0) << "only the picture is ray-cast";
    EXPECT_EQ(seen.title, "KESİT - A");
    EXPECT_NEAR(seen.pose.x, 3.1, 1e-9);
    EXPECT_NEAR(seen.pose.y, -4.9, 1e-9);
    EXPECT_NEAR(seen.pose.direction, 90, 1e-9) << "looking at the model, not away from it";
    EXPECT_EQ(seen.pose.height, 1.6);
    EXPECT_EQ(seen.pose.upward, 5);
    EXPECT_EQ(seen.elevation, 3.0);
    EXPECT_TRUE(frame_.generals.empty()) << "no drawing is made";

    // The window's scene is the cut model: nothing in front of the line
    // (y = 2.1 in the frame on either side), the back wall beyond it.
    ASSERT_TRUE(seen.source);
    TEV_RENDER_ENGINE engine(TEV_RENDER_PERSPECTIVE_LINES);
    seen.source(engine);
    size_t faces = 0;
    double farthest = 0;
    for (const auto& object : engine.Scene().Objects())
      for (const auto& group : object->groups)
        for (const auto& face : group->faces) {
          ++faces;
          for (const GeoPoint3& v : face->vertices) {
            EXPECT_GE(v.y, 2.1 - 1e-9);
            farthest = std::max(farthest, v.y);
          }
        }
    EXPECT_GT(faces, 10u);
    EXPECT_NEAR(farthest, 4.2, 1e-9) << "the far wall's outer face";
  }
  TevSetCameraViewOpener(nullptr);
}

TEST_F(SectionGeneratorTest, APerspectiveSectionStoppedInItsCutOpensNoWindow) {
  int opened = 0;
  TevSetCameraViewOpener([&opened](int, TevCameraViewUse, const std::string&) -> std::unique_ptr<TevCameraView> {
    ++opened;
    return nullptr;
  });
  TEV_SECTION_GENERATOR stopped(definition_, &Window(kGround), TEV_SECTION_OUTPUT_DRAWING);
  stopped.stopAsked = [] { return true; };
  EXPECT_FALSE(stopped.Render({3, -5, 1.6, 0, 90, 0}, 0, 1));
  EXPECT_EQ(stopped.Phase(), TevSectionPhase::Cut);
  EXPECT_EQ(opened, 0);
  TEV_SECTION_GENERATOR noWindow(definition_, &Window(kGround), TEV_SECTION_OUTPUT_DRAWING);
  noWindow.stopAsked = [] { return false; };
  EXPECT_FALSE(noWindow.Render({3, -5, 1.6, 0, 90, 0}, 0, 1)) << "nothing shown";
  EXPECT_EQ(opened, 1);
  TevSetCameraViewOpener(nullptr);
}

TEST(SectionCameraPose, ThePlanPlaceAndDirectionTurnIntoTheSectionFrame) {
  struct Case {
    double rotation, shiftX, shiftY;
    TevCameraPose camera;
    double x, y, direction;
  } cases[] = {
      {0, 0, 0, {2, 3, 1.5, 4, 60, 7}, 2, 3, 60},
      // Turned by -180: (5, 10) goes to (-5, -10); looking along -y now
      // looks along +y.
      {180, 0, 0, {5, 10, 1.5, 4, 270, 7}, -5, -10, 90},
      // Turned by -90 then shifted: (3, 4) -> (4, -3) -> (3, -5); a camera
      // looking along +x looks along -y.
      {90, 1, 2, {3, 4, 1.5, 4, 0, 7}, 3, -5, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    TevCameraPose pose = TevSectionCameraPose(c.camera, c.rotation, c.shiftX, c.shiftY);
    EXPECT_NEAR(pose.x, c.x, 1e-9);
    EXPECT_NEAR(pose.y, c.y, 1e-9);
    EXPECT_NEAR(pose.direction, c.direction, 1e-9);
    EXPECT_EQ(pose.height, c.camera.height);
    EXPECT_EQ(pose.tilt, c.camera.tilt);
    EXPECT_EQ(pose.upward, c.camera.upward);
  }
}

}  // namespace
}  // namespace section_generator_test
