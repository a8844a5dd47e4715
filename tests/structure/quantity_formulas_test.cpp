// The quantities of one element against values worked out by hand: plan
// areas of point lists, wall volumes with sloped tops and bottoms and a
// door, a column at its story's height, beams, panels and tie beams, a
// slab, a continuous foundation's stem and projections, and a single
// footing's sloped part, also where the column covers the whole footing.
// Slabs weigh their area measured afresh times G and, ribbed or waffle,
// their rib axes as bars of the rib's width and height.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/geometry2d.h"
#include "elements/dio_entity.h"
#include "elements/slab_entity.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "structure/member_quantities.h"
#include "structure/singular_foundation_entity.h"
#include "tests/structure/story_fixture.h"

namespace quantity_formulas_test {

struct AreaCase {
  std::vector<GeoPoint2> points;
  double area;
};

TEST(QuantityFormulas, PolygonAreaOfPointLists) {
  const AreaCase cases[] = {
      {{}, 0},
      {{{1, 1}}, 0},
      {{{0, 0}, {4, 0}}, 0},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {{{0, 0}, {0, 3}, {4, 0}}, 6},                     // clockwise: still positive
      {{{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}}, 8},     // notched: 12 less the notch of 4
  };
  for (const AreaCase& c : cases)
    EXPECT_NEAR(TevPolygonArea(c.points.data(), c.points.size()), c.area, 1e-12) << c.points.size() << " points";
  EXPECT_DOUBLE_EQ(TevWedgeVolume(0.4, -0.4, 3), 0);
  EXPECT_DOUBLE_EQ(TevWedgeVolume(0.2, 0.4, 3), 0.9);
}

class QuantityVolumes : public StoryFixture {
 protected:
  TEV_DIO_ENTITY* Door(TEV_WALL_ENTITY* wall, double x0, double x1, double height) {
    auto* door = new TEV_DIO_ENTITY(&Drawing());
    door->AssignHandle();
    door->AddParent(wall, true);
    Drawing().AddEntity(door);
    while (door->PointCount() < 2) door->AddPoints(1);
    door->SetPointXY(0, x0, 0);
    door->SetPointXY(1, x1, 0);
    door->height = height;
    return door;
  }
};

// A lone wall 5 m long, 0.2 thick, 2.3 high: its body is 5 x 0.2 = 1 m².
TEST_F(QuantityVolumes, WallBodyTimesMeanHeightLessOpenings) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 5, 0);
  EXPECT_NEAR(TevEntityVolume(*wall), 2.3, 1e-9);
  // Opposite offsets of the top cancel; raised tops add their mean.
  wall->leftElev2 = 0.4;
  wall->rightElev2 = -0.4;
  EXPECT_NEAR(TevEntityVolume(*wall), 2.3, 1e-9);
  wall->leftElev2 = 0.2;
  wall->rightElev2 = 0.4;
  EXPECT_NEAR(TevEntityVolume(*wall), 2.6, 1e-9);
  wall->leftElev1 = 0.1;
  wall->rightElev1 = 0.1;
  EXPECT_NEAR(TevEntityVolume(*wall), 2.5, 1e-9);
  // A door of span 0.9 (its WIDTH says otherwise), 2.1 high: 0.9 x 2.1 x 0.2.
  TEV_DIO_ENTITY* door = Door(wall, 2, 2.9, 2.1);
  door->width = 1.5;
  EXPECT_NEAR(TevEntityVolume(*wall), 2.5 - 0.378, 1e-9);
  EXPECT_NEAR(TevWallVolume(*wall), 2.5 - 0.378, 1e-9);
}

// A wall weighs its volume (its mean height, openings out) times its unit
// weight: 5 x 0.2 x 2.8 m at 1300 kg/m³ is 3.64 t level.
TEST_F(QuantityVolumes, AWallWeighsItsVolumeWithItsEndOffsets) {
  struct Case {
    const char* what;
    double left1, right1, left2, right2;
    double tonnes;
  };
  const Case cases[] = {
      {"level", 0, 0, 0, 0, 3.64},
      {"tops raised 0.4", 0, 0, 0.4, 0.4, 4.16},        // 5 x 0.2 x 3.2 x 1.3
      {"bottoms raised 0.2", 0.2, 0.2, 0, 0, 3.38},     // 5 x 0.2 x 2.6 x 1.3
      {"a gable, +1 at both tops", 0, 0, 1, 1, 4.94},   // 5 x 0.2 x 3.8 x 1.3
  };
  double y = 0;
  for (const Case& c : cases) {
    TEV_WALL_ENTITY* wall = Wall(0, y, 5, y);  // each apart from the others
    y += 3;
    wall->height = 2.8;
    wall->weight = 1300;
    wall->leftElev1 = c.left1;
    wall->rightElev1 = c.right1;
    wall->leftElev2 = c.left2;
    wall->rightElev2 = c.right2;
    EXPECT_NEAR(TevEntityWeight(TevSS(), *wall), c.tonnes, 1e-9) << c.what;
  }
  // A door 0.9 wide and 2.1 high takes 0.378 m³ out: 0.4914 t.
  TEV_WALL_ENTITY* wall = Wall(0, y, 5, y);
  wall->height = 2.8;
  wall->weight = 1300;
  Door(wall, 2, 2.9, 2.1);
  EXPECT_NEAR(TevEntityWeight(TevSS(), *wall), 3.64 - 0.4914, 1e-9);
}

TEST_F(QuantityVolumes, ColumnsBeamsPanelsAndTieBeams) {
  // 0.3 x 0.5 under the story's 2.8 m.
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.3, 0.5);
  EXPECT_NEAR(TevEntityVolume(*column), 0.42, 1e-12);
  TEV_BEAM_ENTITY* beam = Beam(10, 0, 15, 0);
  EXPECT_NEAR(TevEntityVolume(*beam), 5 * 0.25 * 0.5, 1e-12);
  TEV_BEAM_ENTITY* panel = Beam(10, 5, 14, 5, 1, TEV_BEAM_SUBTYPE_PANEL);
  EXPECT_NEAR(TevEntityVolume(*panel), 4 * 0.25 * 0.5, 1e-12);
  auto* tie = new TEV_BEAM_ENTITY(&Drawing(), TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
  tie->SetPointXY(0, 20, 0);
  tie->SetPointXY(1, 25, 0);
  tie->thickness = 0.25;
  tie->height = 0.5;
  tie->AssignHandle();
  tie->AddToDrawing(&Drawing());
  EXPECT_EQ(TevEntityVolume(*tie), 0);
}

TEST_F(QuantityVolumes, SlabsTheirStoredAreaTimesThickness) {
  auto* slab = new TEV_SLAB_ENTITY(&Drawing(), TEV_SLAB_FLOOR);
  slab->AssignHandle();
  Drawing().AddEntity(slab);
  slab->area = 20;
  slab->thickness = 0.12;
  EXPECT_NEAR(TevEntityVolume(*slab), 2.4, 1e-12);
}

// Stem 0.3 x 0.8 over 4 m, upper projection 0.5 wide from 0.1 to 0.2 high,
// lower 1.0 wide from 0.2 to 0.3: 4 x (0.24 + 0.075 + 0.25) = 2.26.
TEST_F(QuantityVolumes, ContinuousFoundationStemAndProjections) {
  auto* foundation = new TEV_FOUNDATION_ENTITY(&Drawing(), TEV_TYPE_FOUNDATION);
  foundation->SetPointXY(0, 0, 0);
  foundation->SetPointXY(1, 4, 0);
  foundation->thickness = 0.3;
  foundation->height = 0.8;
  foundation->upperH1 = 0.1;
  foundation->upperH2 = 0.2;
  foundation->upperThickness = 0.5;
  foundation->underH1 = 0.2;
  foundation->underH2 = 0.3;
  foundation->underThickness = 1.0;
  foundation->AssignHandle();
  foundation->AddToDrawing(&Drawing());
  EXPECT_NEAR(TevEntityVolume(*foundation), 2.26, 1e-12);
}

// A 2 x 2 footing, 0.3 deep at its edge and 0.6 at a 0.4 x 0.4 column:
// the box 1.2 and the frustum 0.3 / 3 x (4 + 0.16 + 0.8) = 0.496.
TEST_F(QuantityVolumes, SingleFootingBoxAndFrustum) {
  auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing());
  footing->AssignHandle();
  Drawing().AddEntity(footing);
  footing->width = 2;
  footing->height = 2;
  footing->heightAtSide = 0.3;
  footing->heightAtColumn = 0.6;
  double box[4] = {-0.2, -0.2, 0.2, 0.2};
  std::copy(box, box + 4, footing->columnBox);
  EXPECT_NEAR(TevEntityVolume(*footing), 1.696, 1e-12);
  EXPECT_EQ(TevEntityWeight(TevSS(), *footing), 0);
  // A column as large as the footing: the sloped part stands straight,
  // 4 x 0.3 more, where the frustum's apex would be at infinity.
  double whole[4] = {-1, -1, 1, 1};
  std::copy(whole, whole + 4, footing->columnBox);
  EXPECT_NEAR(TevEntityVolume(*footing), 2.4, 1e-12);
  // Without a column the sloped part is a whole pyramid: 4 x 0.3 / 3.
  double none[4] = {0, 0, 0, 0};
  std::copy(none, none + 4, footing->columnBox);
  EXPECT_NEAR(TevEntityVolume(*footing), 1.6, 1e-12);
}

// Slabs on a 5 x 4 m outline (or the triangle of the legs 4 and 4) at G
// 300 kg/m², the concrete at 2.5 t/m³, ribs along x measured from y = 0
// and, for the waffle's second family, along y from x = 0.
class SlabWeights : public StoryFixture {
 protected:
  SlabWeights() : savedStruct_(TevSS()) {
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetDouble(TevMaterials::kConcreteUnitWeight, 2.5);
  }
  ~SlabWeights() override { TevSS() = savedStruct_; }

  TEV_SLAB_ENTITY* Slab(const std::vector<GeoPoint2>& outline, int construction, int workType = 1) {
    auto* slab = new TEV_SLAB_ENTITY(&Drawing(), TEV_SLAB_FLOOR);
    slab->AssignHandle();
    Drawing().AddEntity(slab);
    slab->AddPoints(static_cast<int>(outline.size()));
    for (size_t i = 0; i < outline.size(); ++i) slab->SetPointXY(static_cast<int>(i), outline[i].x, outline[i].y);
    slab->ComputeExtents();
    slab->plasterDeduction = false;
    slab->workType = workType;
    slab->constructionType = construction;
    slab->deadLoad = 300;
    slab->liveLoad = 200;
    slab->referenceLines[0] = {0, 1, 0};
    slab->referenceLines[1] = {1, 0, 0};
    auto& r = slab->ribDoubles;
    // Ribbed: 0.1 wide, 0.25 deep, every 0.5 m: axes at y = 0.25, 0.75, ...
    r[TEV_RIB_D1] = 0.2, r[TEV_RIB_D2] = 0.4, r[TEV_RIB_W] = 0.1, r[TEV_RIB_H] = 0.25;
    // Waffle: the same ribs along x; along y 0.2 wide at x = 0.25, 0.75, ...
    r[TEV_WAFFLE_D1A] = 0.2, r[TEV_WAFFLE_D2A] = 0.4, r[TEV_WAFFLE_WA] = 0.1;
    r[TEV_WAFFLE_D1B] = 0.15, r[TEV_WAFFLE_D2B] = 0.3, r[TEV_WAFFLE_WB] = 0.2;
    r[TEV_WAFFLE_H] = 0.25;
    slab->ComputeArea();
    return slab;
  }
  static std::vector<GeoPoint2> Rectangle() { return {{0, 0}, {5, 0}, {5, 4}, {0, 4}}; }

  TevStructSettings savedStruct_;
};

TEST_F(SlabWeights, AnAnalysedSlabWeighsItsAreaTimesGPlusItsRibs) {
  struct Case {
    const char* what;
    std::vector<GeoPoint2> outline;
    int construction, workType;
    double tonnes;
  };
  // G x area: 0.3 x 20 = 6 on the rectangle, 0.3 x 8 = 2.4 on the triangle.
  const std::vector<GeoPoint2> triangle{{0, 0}, {4, 0}, {0, 4}};
  const Case cases[] = {
      {"plain", Rectangle(), TEV_SLAB_PLAIN, 1, 6},
      // Eight axes y = 0.25 ... 3.75, each 5 long: 0.1 x 0.25 x 40 x 2.5.
      {"ribbed", Rectangle(), TEV_SLAB_RIBBED, 1, 6 + 0.1 * 0.25 * 40 * 2.5},
      // Plus ten axes x = 0.25 ... 4.75, each 4 long: 0.2 x 0.25 x 40 x 2.5.
      {"waffle", Rectangle(), TEV_SLAB_WAFFLE, 1, 6 + 0.1 * 0.25 * 40 * 2.5 + 0.2 * 0.25 * 40 * 2.5},
      // Axes at y = 0.25 ... 3.75 cut at x = 4 - y: 8 x 4 - 16 = 16 m.
      {"ribbed triangle", triangle, TEV_SLAB_RIBBED, 1, 2.4 + 0.1 * 0.25 * 16 * 2.5},
      {"architectural ribbed", Rectangle(), TEV_SLAB_RIBBED, 0, 0},
  };
  for (const Case& c : cases) {
    TEV_SLAB_ENTITY* slab = Slab(c.outline, c.construction, c.workType);
    EXPECT_NEAR(TevEntityWeight(TevSS(), *slab), c.tonnes, 1e-9) << c.what;
  }
}

// An outline changed since the area was stored: the weight and the live
// load take the area of the outline as it stands, and store it.
TEST_F(SlabWeights, AStaleStoredAreaIsMeasuredAgain) {
  TEV_SLAB_ENTITY* slab = Slab(Rectangle(), TEV_SLAB_PLAIN);
  slab->area = 12;
  EXPECT_NEAR(TevEntityWeight(TevSS(), *slab), 0.3 * 20, 1e-9);
  EXPECT_NEAR(slab->area, 20, 1e-9);
  slab->area = 12;
  EXPECT_NEAR(TevEntityLiveLoadTotal(*slab), 0.2 * 20, 1e-9);
  EXPECT_NEAR(slab->area, 20, 1e-9);
  // An architectural slab carries nothing, whatever its area.
  slab->workType = 0;
  EXPECT_EQ(TevEntityWeight(TevSS(), *slab), 0);
  EXPECT_EQ(TevEntityLiveLoadTotal(*slab), 0);
}

}  // namespace quantity_formulas_test
