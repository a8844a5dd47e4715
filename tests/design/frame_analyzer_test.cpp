// The 3D frame built from drawn stories: equation numbering in both orders
// (one story of four columns and four beams, two stories, a free-topped
// column), the rigid end zone of a beam at a wide column, columns split by
// a beam between floors, and closed-form answers of the solved frame: a
// cantilever column with and without shear deformation, a one-bay portal
// with rigid zones and its condensed story stiffness.
#include "analysis/frame_analyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "design/design_stages.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace frame_analyzer_test {

constexpr double kFck = 200;  // C20, the default class of every member kind

double Modulus() { return 10 * (10270 * std::sqrt(kFck) + 140000); }

class FrameModel : public StoryFixture {
 protected:
  FrameModel() : savedSettings_(TevSS()) {
    TevInstallDesignStages();
    SetShear(false);
    for (int i = 0; i < 3; ++i) Story(i).SetHeight(3);
    project_.UpdateElevations();
  }
  ~FrameModel() override { TevSS() = savedSettings_; }

  static void SetShear(bool on) {
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kAnalysisFlag265, on ? 1 : 0);
  }
  // The stories from index first to last, in the project's order.
  std::vector<TevStoryDrawing> Stories(int first, int last) {
    std::vector<TevStoryDrawing> stories;
    for (int i = first; i <= last; ++i) stories.push_back({&Story(i), &Drawing(i)});
    return stories;
  }
  TEV_BEAM_ENTITY* Beam(double x0, double y0, double x1, double y1, double b, double h, int story = 1) {
    TEV_BEAM_ENTITY* beam = StoryFixture::Beam(x0, y0, x1, y1, story);
    beam->thickness = b;
    beam->delta = b / 2;
    beam->height = h;
    beam->gammaI = beam->gammaJ = 1;
    beam->RebuildOutline();
    return beam;
  }
  // Solves the frame with one load column: force on the floor's x
  // equation of the level; the floor's x displacement.
  double FloorSway(TEV_FRAME_ANALYZER& frame, int32_t level, double force) {
    frame.PrepareBeamSections();
    EXPECT_TRUE(frame.MakeMatrices());
    frame.AssembleAll();
    int32_t x, y, r;
    frame.GetStoryDofs(level, &x, &y, &r);
    EXPECT_GT(x, 0);
    *frame.loadMatrix->At(x, 1) = force;
    const TevBandResult result = frame.SolveBanded();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.mechanismEquation, 0);
    return *frame.loadMatrix->At(x, 1);
  }
  TevFrameNode* NodeAt(TEV_FRAME_ANALYZER& frame, double x, double y, double z) {
    for (auto& node : frame.nodes)
      if (std::fabs(node->x - x) < 1e-9 && std::fabs(node->y - y) < 1e-9 && std::fabs(node->z - z) < 1e-9)
        return node.get();
    return nullptr;
  }

  TevStructSettings savedSettings_;
};

}  // namespace frame_analyzer_test

using frame_analyzer_test::FrameModel;
using frame_analyzer_test::Modulus;

TEST_F(FrameModel, OneStoryOfFourColumnsAndBeamsHasFifteenEquations) {
  const double corners[4][2] = {{0, 0}, {6, 0}, {6, 5}, {0, 5}};
  for (auto& c : corners) Column(c[0], c[1]);
  for (int i = 0; i < 4; ++i) Beam(corners[i][0], corners[i][1], corners[(i + 1) % 4][0], corners[(i + 1) % 4][1], 0.25, 0.5);
  Regenerate();
  TEV_FRAME_ANALYZER frame(0);
  ASSERT_EQ(frame.BuildModel(Stories(1, 1)), 1);
  ASSERT_EQ(frame.nodes.size(), 8u);
  ASSERT_EQ(frame.members.size(), 8u);
  EXPECT_EQ(frame.equationCount, 15);
  std::set<int32_t> own;
  int bases = 0;
  for (auto& node : frame.nodes) {
    EXPECT_EQ(node->level, 1);
    if (node->kind == TEV_FRAME_NODE_BASE) {
      ++bases;
      for (int s = 0; s < 6; ++s) EXPECT_EQ(frame.Equation(node->id, s), 0);
      continue;
    }
    EXPECT_EQ(node->kind, TEV_FRAME_NODE_TOP);
    EXPECT_EQ(frame.Equation(node->id, 0), 1);
    EXPECT_EQ(frame.Equation(node->id, 1), 2);
    EXPECT_EQ(frame.Equation(node->id, 5), 3);
    for (int s : {2, 3, 4}) own.insert(frame.Equation(node->id, s));
  }
  EXPECT_EQ(bases, 4);
  EXPECT_EQ(own, (std::set<int32_t>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // The last column reaches from the story's equation 1 to its own 15.
  frame.ComputeBandWidth();
  EXPECT_EQ(frame.halfBand, 14);
}

TEST_F(FrameModel, TwoStoriesNumberTheTopLevelFirstInBothOrders) {
  // Two columns on each of two stories, aligned; the upper left one free
  // at its top in the second pass.
  for (int story : {0, 1}) {
    Column(0, 0, 0.4, 0.4, story);
    Column(5, 0, 0.4, 0.4, story);
  }
  struct Case {
    uint8_t order;
    bool freeTop;
    int32_t count;
    int32_t upperStory, lowerStory;  // u_x of each floor
    int32_t upperNodes, lowerNodes;  // rotation about x of the first node of each level
    int32_t freeLateral;             // u_x of the free top, 0 when not free
  };
  const Case cases[] = {
      {0, false, 18, 1, 10, 4, 13, 0},
      {1, false, 18, 13, 16, 1, 7, 0},
      {0, true, 21, 1, 10, 4, 13, 19},
      {1, true, 18, 13, 16, 1, 7, 0},
  };
  TEV_COLUMN_ENTITY* upperLeft = nullptr;
  for (TEV_ENTITY* e : Drawing(0).Columns())
    if (auto* c = dynamic_cast<TEV_COLUMN_ENTITY*>(e); c && c->origin.x == 0) upperLeft = c;
  ASSERT_TRUE(upperLeft);
  const double floor1 = Story(1).Top(), floor2 = Story(0).Top();
  ASSERT_NEAR(Story(0).Elevation(), floor1, 1e-12);
  for (const Case& c : cases) {
    upperLeft->SetOptionFlags(TEV_OPT_UPPER_NODE_FREE, c.freeTop);
    TEV_FRAME_ANALYZER frame(c.order);
    ASSERT_EQ(frame.BuildModel(Stories(0, 1)), 1);
    ASSERT_EQ(frame.nodes.size(), 6u);
    EXPECT_EQ(frame.equationCount, c.count) << int(c.order) << c.freeTop;
    TevFrameNode* upper = NodeAt(frame, 0, 0, floor2);
    TevFrameNode* upperRight = NodeAt(frame, 5, 0, floor2);
    TevFrameNode* lower = NodeAt(frame, 0, 0, floor1);
    ASSERT_TRUE(upper && lower && upperRight);
    EXPECT_EQ(upper->level, 2);
    EXPECT_EQ(lower->level, 1);
    EXPECT_EQ(lower->kind, TEV_FRAME_NODE_TOP);
    EXPECT_EQ(frame.Equation(upperRight->id, 0), c.upperStory) << int(c.order) << c.freeTop;
    EXPECT_EQ(frame.Equation(lower->id, 0), c.lowerStory);
    EXPECT_EQ(frame.Equation(upper->id, 3), c.upperNodes);
    EXPECT_EQ(frame.Equation(lower->id, 3), c.lowerNodes);
    int32_t x, y, r;
    frame.GetStoryDofs(2, &x, &y, &r);
    EXPECT_EQ(x, c.upperStory);
    if (c.freeLateral) {
      EXPECT_EQ(frame.Equation(upper->id, 0), c.freeLateral);
      EXPECT_EQ(frame.Equation(upper->id, 1), c.freeLateral + 1);
      EXPECT_EQ(frame.Equation(upper->id, 5), c.freeLateral + 2);
    } else {
      EXPECT_EQ(frame.Equation(upper->id, 0), c.upperStory);
    }
  }
}

TEST_F(FrameModel, BeamEndsAtTheColumnFaceThroughARigidZone) {
  // A column 0.5 wide along the beam, centred on the beam line: the zone is
  // 0.25 m; the 0.4 column at the other end gives 0.2 m.
  Column(0, 0, 0.5, 0.4);
  Column(5, 0, 0.4, 0.4);
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0, 0.3, 0.6);
  Regenerate();
  TEV_FRAME_ANALYZER frame(0);
  ASSERT_EQ(frame.BuildModel(Stories(1, 1)), 1);
  TevFrameMember* member = frame.FindOrAddMember(beam->handle);
  ASSERT_EQ(member->kind, 0);
  EXPECT_NEAR(member->endI[0], 0.25, 1e-9);
  EXPECT_NEAR(member->endI[1], 0, 1e-9);
  EXPECT_NEAR(member->endJ[0], -0.2, 1e-9);
  EXPECT_NEAR(member->endJ[1], 0, 1e-9);
  frame.PrepareBeamSections();
  EXPECT_NEAR(member->length, 4.55, 1e-9);
  EXPECT_NEAR(member->area, 0.18, 1e-9);
  EXPECT_NEAR(member->i1, 0.3 * 0.216 / 12, 1e-12);
}

TEST_F(FrameModel, BeamBetweenFloorsSplitsBothColumns) {
  Column(0, 0);
  Column(6, 0);
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 6, 0, 0.3, 0.6);
  beam->elevation = -1.2;
  Regenerate();
  TEV_FRAME_ANALYZER frame(0);
  ASSERT_EQ(frame.BuildModel(Stories(1, 1)), 1);
  const double z = Story(1).Top() - 1.2;
  ASSERT_EQ(frame.members.size(), 5u);
  int lower = 0, upper = 0;
  for (auto& member : frame.members) {
    if (member->IsBeam()) {
      EXPECT_NEAR(frame.GetNode(member->nodeI)->z, z, 1e-9);
      EXPECT_NEAR(frame.GetNode(member->nodeJ)->z, z, 1e-9);
      continue;
    }
    if (member->wholeEndI && !member->wholeEndJ) {
      ++lower;
      EXPECT_NEAR(member->length, 3 - 1.2, 1e-9);
      EXPECT_NEAR(frame.GetNode(member->nodeJ)->z, z, 1e-9);
      EXPECT_TRUE(frame.GetNode(member->nodeJ)->ownLateral);
    } else if (!member->wholeEndI && member->wholeEndJ) {
      ++upper;
      EXPECT_NEAR(member->length, 1.2, 1e-9);
    }
  }
  EXPECT_EQ(lower, 2);
  EXPECT_EQ(upper, 2);
  // Two split nodes with three lateral equations each after the 3 + 4 x 3.
  EXPECT_EQ(frame.equationCount, 15 + 6);
}

TEST_F(FrameModel, CantileverColumnSwaysAsTheClosedForm) {
  Column(0, 0);
  Regenerate();
  const double e = Modulus();
  const double a = 0.16, i = 0.4 * 0.4 * 0.4 * 0.4 / 12, l = 3, f = 10;
  for (bool shear : {false, true}) {
    SetShear(shear);
    TEV_FRAME_ANALYZER frame(0);
    ASSERT_EQ(frame.BuildModel(Stories(1, 1)), 1);
    double expected = f * l * l * l / (3 * e * i);
    if (shear) expected += f * l * 2.88 / (e * a);
    EXPECT_NEAR(FloorSway(frame, 1, f), expected, 1e-6 * expected) << shear;
  }
}

TEST_F(FrameModel, PortalWithRigidZonesMatchesSlopeDeflection) {
  Column(0, 0);
  Column(6, 0);
  Beam(0, 0, 6, 0, 0.3, 0.6);
  Regenerate();
  const double e = Modulus();
  const double ic = std::pow(0.4, 4) / 12, ib = 0.3 * std::pow(0.6, 3) / 12;
  const double h = 3, zone = 0.2, flexible = 6 - 2 * zone;
  const double rho = (ib / flexible) * std::pow(1 + 2 * zone / flexible, 2) / (ic / h);
  const double k = 24 * e * ic / (h * h * h) * (1 + 6 * rho) / (4 + 6 * rho);
  TEV_FRAME_ANALYZER frame(0);
  ASSERT_EQ(frame.BuildModel(Stories(1, 1)), 1);
  const double sway = FloorSway(frame, 1, 1.0);
  EXPECT_NEAR(1 / sway, k, 0.01 * k);

  TEV_FRAME_ANALYZER condensed(1);
  std::unique_ptr<TEV_MATRIX> kx, ky;
  ASSERT_TRUE(condensed.CondenseStoryStiffness(Stories(1, 1), 1, &kx, &ky));
  EXPECT_NEAR(*kx->At(1, 1), 1 / sway, 1e-9 * (1 / sway));
  // Across the frame both tops turn alike, so the beam does not twist and
  // holds them in nothing: two cantilevers, 2 x 3 E I / h³.
  EXPECT_NEAR(*ky->At(1, 1), 2 * 3 * e * ic / (h * h * h), 1e-9 * *ky->At(1, 1));
}
