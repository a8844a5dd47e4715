// A section through a small building, cut, merged and hidden the way a
// section is made, drawn on the recording canvas and kept as a picture
// (section_core.png) for people to look at. The room: walls 0.2 thick and
// 2.8 high round 0..6 x 0..4, a door 1 wide and 2.1 high in the left wall,
// a slab 0.2 thick on top and a beam 0.3 x 0.5 under it across the room at
// x = 3; the cut runs along x at y = 2, through the door, looking at the
// back wall.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

#include "output/cut_outline.h"
#include "output/face_cutter.h"
#include "output/face_model.h"
#include "output/section_lines.h"
#include "platform/qt/qt_canvas.h"
#include "tests/app/test_application.h"
#include "tests/support/recording_canvas.h"

namespace section_picture_test {
namespace {

constexpr int32_t kCutColour = 1, kLineColour = 5;

struct Box {
  double x1, y1, x2, y2, z1, z2;
};

void AddBody(TEV_FACE_MODEL& model, int32_t hatch, int32_t join, const Box& b) {
  TevFaceModelObject* object = model.BeginObject();
  object->hatchClass = hatch, object->joinClass = join;
  model.AddPrism(b.z1, b.z2 - b.z1, {{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}});
}

class SectionPictureTest : public testing::Test {
 protected:
  static void TearDownTestSuite() { TevEndTestApplication(); }
  void SetUp() override {
    TevStartTestApplication();
    const int32_t wall = TEV_SECTION_CLASS_WALL, concrete = TEV_SECTION_CLASS_CONCRETE;
    const int32_t joined = TEV_SECTION_CLASS_CONCRETE, none = TEV_SECTION_CLASS_NONE;
    AddBody(model_, wall, joined, {0, 0, 0.2, 1.5, 0, 2.8});    // left wall before the door
    AddBody(model_, wall, joined, {0, 1.5, 0.2, 2.5, 2.1, 2.8});  // over the door
    AddBody(model_, wall, joined, {0, 2.5, 0.2, 4, 0, 2.8});    // left wall behind the door
    AddBody(model_, wall, joined, {5.8, 0, 6, 4, 0, 2.8});      // right wall
    AddBody(model_, wall, joined, {0.2, 0, 5.8, 0.2, 0, 2.8});  // front wall
    AddBody(model_, wall, joined, {0.2, 3.8, 5.8, 4, 0, 2.8});  // back wall
    AddBody(model_, concrete, none, {0, 0, 6, 4, 2.8, 3});      // slab
    AddBody(model_, concrete, joined, {2.85, 0, 3.15, 4, 2.3, 2.8});  // beam
  }

  // The section's steps in their order: planes, faces before the cut
  // dropped, edge-on faces marked, corner edges, cutting, projection, cut
  // outlines merged, then the three hidden-line phases.
  void Section() {
    TevSectionProfile profile = TevMakeSectionProfile({{-1e50, 2}, {1e50, 2}});
    for (const auto& object : model_.Objects())
      for (const auto& face : object->faces) {
        if (face->number == TEV_FACE_DISCARDED || !TevFaceModelSetPlane(*face)) continue;
        bool beyond = false;
        for (const GeoPoint3& v : face->vertices) beyond = beyond || TevPointOnOrAboveProfile(profile, v);
        if (!beyond) face->number = TEV_FACE_DISCARDED;
        face->edgeOn = std::fabs(face->plane.b) <= GEO_EPS;
      }
    TevAddCornerCutEdges(model_, profile);
    for (const auto& object : model_.Objects()) {
      size_t count = object->faces.size();
      for (size_t i = 0; i < count; ++i) TEV_FACE_CUTTER(model_, profile, *object->faces[i], *object).Run();
    }
    TevProjectSectionFaces(lines_, model_, kLineColour);
    for (const auto& object : model_.Objects()) {
      TEV_CUT_OUTLINE_BUILDER(*object).Run();
      for (const TevFaceModelCutPolygon& polygon : object->cutPolygons) TevAddCutPolygon(cuts_, polygon);
    }
    TevAddCutOutlineSegments(lines_, cuts_, kCutColour);
    ASSERT_TRUE(TevSplitSectionCrossings(lines_));
    ASSERT_TRUE(TevHideSectionSegments(lines_, model_));
    ASSERT_TRUE(TevHideInsideCutAreas(lines_, cuts_));
  }

  // 100 pixels a metre, the floor 350 pixels down.
  static TevPoint Pixel(double x, double z) {
    return {static_cast<int>(std::lround(50 + 100 * x)), static_cast<int>(std::lround(350 - 100 * z))};
  }
  void Paint(TevCanvas& canvas) const {
    canvas.FillRect({0, 0, 700, 400}, TevArgb(255, 255, 255));
    for (const TevFaceModelCutPolygon& cut : cuts_) {
      std::vector<TevPoint> points;
      for (const GeoPoint2& p : cut.points) points.push_back(Pixel(p.x, p.y));
      canvas.FillPolygon(points, cut.hatchClass == TEV_SECTION_CLASS_WALL ? TevArgb(230, 190, 150)
                                                                          : TevArgb(190, 190, 190));
    }
    for (const auto& s : lines_.segments) {
      if (!s->visible) continue;
      TevPoint a = Pixel(s->x1, s->z1), b = Pixel(s->x2, s->z2);
      canvas.DrawLine(a.x, a.y, b.x, b.y, s->colour == kCutColour ? TevArgb(200, 0, 0) : TevArgb(0, 0, 0));
    }
  }

  double VisibleLength(double depth, bool horizontal, double at) const {
    double length = 0;
    for (const auto& s : lines_.segments) {
      if (!s->visible || std::fabs(TevSectionSegmentDepth(*s, {s->x1, s->z1}) - depth) > 1e-9) continue;
      bool along = horizontal ? std::fabs(s->z1 - at) < 1e-9 && std::fabs(s->z2 - at) < 1e-9
                              : std::fabs(s->x1 - at) < 1e-9 && std::fabs(s->x2 - at) < 1e-9;
      if (along) length += std::hypot(s->x2 - s->x1, s->z2 - s->z1);
    }
    return length;
  }

  TEV_FACE_MODEL model_;
  TevSectionLines lines_;
  std::vector<TevFaceModelCutPolygon> cuts_;
};

double Area(const std::vector<GeoPoint2>& ring) {
  double a = 0;
  for (size_t i = 0; i < ring.size(); ++i)
    a += ring[i].x * ring[(i + 1) % ring.size()].y - ring[(i + 1) % ring.size()].x * ring[i].y;
  return std::fabs(a) / 2;
}

TEST_F(SectionPictureTest, ARoomCutThroughItsDoor) {
  Section();
  // The cut areas: the wall over the door (0.2 x 0.7), the right wall
  // (0.2 x 2.8), and the slab with the beam under it merged into one T
  // (6 x 0.2 + 0.3 x 0.5).
  ASSERT_EQ(cuts_.size(), 3u);
  std::vector<double> areas;
  for (const TevFaceModelCutPolygon& cut : cuts_) areas.push_back(Area(cut.points));
  std::sort(areas.begin(), areas.end());
  EXPECT_NEAR(areas[0], 0.14, 1e-9);
  EXPECT_NEAR(areas[1], 0.56, 1e-9);
  EXPECT_NEAR(areas[2], 1.35, 1e-9);
  for (const TevFaceModelCutPolygon& cut : cuts_) {
    if (std::fabs(Area(cut.points) - 1.35) < 1e-9) {
      EXPECT_EQ(cut.points.size(), 8u) << "the T's corners";
    }
  }

  // Nothing behind the back wall's face (depth 3.8) is drawn: the beam's
  // and the slab's far ends lie behind it or inside the cut.
  for (const auto& s : lines_.segments) {
    if (!s->visible || s->colour == kCutColour) continue;
    EXPECT_LE(std::max(s->edge.p1.y, s->edge.p2.y), 3.8 + 1e-9) << s->x1 << "," << s->z1 << " " << s->x2 << ","
                                                                 << s->z2;
  }
  // The back wall's foot shows between the side walls; through the door
  // the jamb behind it shows its foot and its two edges up to the head
  // (above it they run inside the cut over the door).
  EXPECT_NEAR(VisibleLength(3.8, true, 0), 5.6, 1e-9);
  EXPECT_NEAR(VisibleLength(2.5, true, 0), 0.2, 1e-9);
  EXPECT_NEAR(VisibleLength(2.5, false, 0), 2.1, 1e-9);
  EXPECT_NEAR(VisibleLength(2.5, false, 0.2), 2.1, 1e-9);

  TevRecordingCanvas recording;
  Paint(recording);
  size_t drawn = 0;
  for (const auto& s : lines_.segments) drawn += s->visible;
  size_t lines = 0;
  for (const TevRecordingCanvas::Shape& shape : recording.Shapes())
    lines += shape.kind == TevRecordingCanvas::ShapeKind::Line;
  EXPECT_EQ(lines, drawn);
  EXPECT_EQ(recording.Polygons().size(), cuts_.size());

  TevImage image = TevPaintOffscreen(700, 400, TevArgb(255, 255, 255), [&](TevCanvas& canvas) { Paint(canvas); });
  QImage picture(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) picture.setPixel(x, y, image.Pixel(x, y));
  TevSaveScreenshot(picture, "section_core.png");
}

}  // namespace
}  // namespace section_picture_test
