// Ribbed and waffle slabs: the load stage's rib grid against hand sums and
// the simply supported rib, the joists of the slab stage against the
// closed forms of beams (simple span, two spans with shear deformation,
// cantilever), the waffle grid's typical ribs, and the rib bars.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/rib_geometry.h"
#include "analysis/rib_grid_analyzer.h"
#include "design/design_stages.h"
#include "design/materials.h"
#include "design/rib_slab_stage.h"
#include "elements/slab_analysis.h"
#include "elements/slab_entity.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "tests/structure/story_fixture.h"

namespace rib_slab_test {

constexpr int kRibDead = 500, kRibLive = 200;  // kg/m²
constexpr double kRibFlange = 0.07;

class RibSlab : public StoryFixture {
 protected:
  RibSlab() : savedSettings_(TevSS()), savedSlabs_(TevInstallSlabAnalyses({})) { TevInstallDesignStages(); }
  ~RibSlab() override {
    TevSS() = savedSettings_;
    TevInstallSlabAnalyses(savedSlabs_);
  }

  // A slab over the box with its outline as given, ribs along x (HREF0 on
  // y = y1) and, for a waffle slab, along y (HREF1 on x = x1).
  TEV_SLAB_ENTITY* Slab(int kind, double x1, double y1, double x2, double y2, const std::vector<TEV_ENTITY*>& supports) {
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(), x1, y1, x2, y2, supports);
    slab->workType = 1;
    slab->constructionType = kind;
    slab->thickness = kRibFlange;
    slab->deadLoad = kRibDead;
    slab->liveLoad = kRibLive;
    slab->plasterDeduction = false;
    slab->elevation = 0;
    slab->referenceLines[0] = {0, 1, -y1};
    slab->referenceLines[1] = {1, 0, -x1};
    auto& r = slab->ribDoubles;
    r[TEV_RIB_D1] = 0.2, r[TEV_RIB_D2] = 0.4, r[TEV_RIB_W] = 0.1, r[TEV_RIB_H] = 0.3;
    r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = 0.4, r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = 0.8;
    r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.2, r[TEV_WAFFLE_H] = 0.3;
    slab->ribInts[TEV_RIB_TYPICAL1] = 1, slab->ribInts[TEV_RIB_TYPICAL2] = 0;
    slab->ribInts[TEV_WAFFLE_TYPICAL_X] = slab->ribInts[TEV_WAFFLE_TYPICAL_Y] = 1;
    slab->ComputeExtents();
    slab->ComputeArea();
    return slab;
  }
  std::vector<TEV_ENTITY*> BeamBox(double x1, double y1, double x2, double y2) {
    return {Beam(x1, y1, x2, y1), Beam(x2, y1, x2, y2), Beam(x1, y2, x2, y2), Beam(x1, y1, x1, y2)};
  }
  // The slab's point loads on a member per case, downward positive.
  static double LoadOn(TEV_ENTITY* member, int32_t slab, int kind) {
    double sum = 0;
    for (const TevPointLoad& p : static_cast<TEV_BEAM_ENTITY*>(member)->pointLoads)
      if (p.source == slab && p.kind == kind) sum -= p.value;
    return sum;
  }
  static double Gamma() {
    return TevStructSubView(TevSS(), TevStructSub::kMaterials).Double(TevMaterials::kConcreteUnitWeight);
  }

  TevStructSettings savedSettings_;
  TevSlabAnalyses savedSlabs_;
};

}  // namespace rib_slab_test

using namespace rib_slab_test;

TEST_F(RibSlab, TheRibGridHandsTheSlabLoadAndTheRibWeightToTheBeamsAtTheRibEnds) {
  // 6 x 4 ribbed: ribs along x at y = 0.25, 0.75, ..., 3.75 (8 of 6 m).
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 4);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_RIBBED, 0, 0, 6, 4, beams);
  ASSERT_DOUBLE_EQ(slab->area, 24);
  EXPECT_EQ(slab->Analyse(), TEV_SLAB_ENTITY::AnalysisOutcome::RibGrid);
  const double ribLength = 8 * 6;
  const double ribWeight = ribLength * 0.1 * 0.3 * Gamma();
  const double dead = 0.001 * kRibDead * 24 + ribWeight, live = 0.001 * kRibLive * 24;
  double sum[2] = {0, 0};
  for (int kind = 0; kind < 2; ++kind)
    for (TEV_ENTITY* beam : beams) sum[kind] += LoadOn(beam, slab->handle, kind);
  // Floats on the beams.
  EXPECT_NEAR(sum[0], dead, 1e-6 * dead);
  EXPECT_NEAR(sum[1], live, 1e-6 * live);
  // Every rib is simply supported on the beams at x = 0 and 6: each end
  // takes q L / 2, q the slab's share per metre of rib plus the rib.
  const double q = 0.001 * kRibDead * 24 / ribLength + 0.1 * 0.3 * Gamma();
  for (TEV_ENTITY* end : {beams[1], beams[3]}) {
    const auto& loads = static_cast<TEV_BEAM_ENTITY*>(end)->pointLoads;
    int deadLoads = 0;
    for (const TevPointLoad& p : loads)
      if (p.kind == 0) {
        ++deadLoads;
        EXPECT_NEAR(-p.value, q * 3, 1e-6 * q * 3);
      }
    EXPECT_EQ(deadLoads, 8);
  }
  EXPECT_EQ(LoadOn(beams[0], slab->handle, 0), 0);
  EXPECT_EQ(LoadOn(beams[2], slab->handle, 0), 0);
}

TEST_F(RibSlab, TheWaffleGridKeepsEquilibriumWithCrossingsFree) {
  // 6 x 4 waffle, ribs 1 m apart from 0.5: 4 along x (6 m), 6 along y (4 m).
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 4);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_WAFFLE, 0, 0, 6, 4, beams);
  TEV_RIB_GRID_ANALYZER analyzer(*slab, TevCurrentRibMaterials());
  analyzer.Run();
  const double ribLength = 4 * 6 + 6 * 4;
  EXPECT_NEAR(analyzer.DeadPerLength(), 0.001 * kRibDead * 24 / ribLength, 1e-12);
  const double ribWeight = ribLength * 0.2 * 0.3 * Gamma();
  EXPECT_NEAR(analyzer.RibWeight(), ribWeight, 1e-9);
  // A line crossed by k ribs of the other family is k + 1 members.
  EXPECT_EQ(analyzer.Grid().ribs.size(), 4u * 7 + 6u * 5);
  const double dead = 0.001 * kRibDead * 24 + ribWeight, live = 0.001 * kRibLive * 24;
  EXPECT_NEAR(analyzer.Transferred(0), dead, 1e-9 * dead);
  EXPECT_NEAR(analyzer.Transferred(1), live, 1e-9 * live);
  // Symmetric about both middle lines: opposite beams take equal loads.
  EXPECT_NEAR(LoadOn(beams[0], slab->handle, 0), LoadOn(beams[2], slab->handle, 0), 1e-5);
  EXPECT_NEAR(LoadOn(beams[1], slab->handle, 0), LoadOn(beams[3], slab->handle, 0), 1e-5);
}

TEST_F(RibSlab, ASlabNarrowerThanItsFirstRibHasNoGridAndLoadsNothing) {
  std::vector<TEV_ENTITY*> beams = BeamBox(0, 0, 6, 0.2);
  TEV_SLAB_ENTITY* slab = Slab(TEV_SLAB_RIBBED, 0, 0, 6, 0.2, beams);
  TEV_RIB_GRID_ANALYZER analyzer(*slab, TevCurrentRibMaterials());
  analyzer.Run();
  EXPECT_TRUE(analyzer.Grid().ribs.empty());
  for (TEV_ENTITY* beam : beams) EXPECT_TRUE(static_cast<TEV_BEAM_ENTITY*>(beam)->pointLoads.empty());
}
