// Column stirrups after the capacity shears with hand values (C25,
// S420 ties, φ8): the confinement spacing of a 40 x 40 column comes out
// 14.8 cm and is cut to 10; a 24 x 24 one to a third of its side, 8; a
// 100 x 100 column of C50 under a large axial force needs 3.6 cm, raised
// to 5. The joint zone of an unconfined joint stays at 10. The capacity
// shear enters only with the earthquake switches on; a shear above
// 0.22 fcd Ac sets bit 8. A panel's horizontal web bars.
#include "design/column_shear_design.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/capacity_shear.h"
#include "design/design_flags.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace column_shear_design_test {

class ColumnShearDesign : public StoryFixture {
 protected:
  ColumnShearDesign() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    Materials().SetInt(TevMaterials::kConcreteColumns + 4 * TEV_CONCRETE_COLUMNS, 25);
    Materials().SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_COLUMN_TIES, 420);
    TevByteView column = TevStructSubView(TevSS(), TevStructSub::kColumn);
    column.SetDouble(TevColumnDesign::kDesign0, 2.5);
    // Ties of 8 mm only.
    for (size_t d = 0; d < TEV_DIAMETER_SET_SIZE; ++d) column.SetByte(TevColumnDesign::kTransverseBars + d, d == 8);
  }
  ~ColumnShearDesign() override { TevSS() = settings_; }
  TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
  std::vector<TevStoryDrawing> Stories() { return {{&Story(1), &Drawing(1)}}; }

  TevStructSettings settings_;
};

TEST_F(ColumnShearDesign, ConfinementSpacingTable) {
  struct Case {
    double side;
    int concrete;
    double axial;
    int smallest;
    double ash;
    int confinement, joint;
  } cases[] = {
      // 2/3 x 0.075 x 34.2 x 250 / 4200; 3 legs of φ8: 14.8 cm.
      {0.40, 25, 0, 10, 2.0 / 3 * 0.075 * 34.2 * 250 / 4200, 10, 10},
      // 2/3 x 0.3 x 18.2 x (576 / 20.6² - 1) x 250 / 4200; 19.5 cm.
      {0.24, 25, 0, 10, 2.0 / 3 * 0.3 * 18.2 * (576 / (20.6 * 20.6) - 1) * 250 / 4200, 8, 10},
      // 0.075 x 94.2 x 500 / 4200; 6 legs: 3.6 cm.
      {1.00, 50, 1500, 0, 0.075 * 94.2 * 500 / 4200, 5, 8},
  };
  double x = 0;
  for (const Case& c : cases) {
    Materials().SetInt(TevMaterials::kConcreteColumns + 4 * TEV_CONCRETE_COLUMNS, c.concrete);
    TevStructSubView(TevSS(), TevStructSub::kColumn).SetInt(TevColumnDesign::kDesign24, c.smallest);
    TEV_COLUMN_ENTITY* column = Column(x, 0, c.side, c.side);
    x += 10;
    Regenerate();
    column->designExtreme.axialForce = c.axial;
    TevColumnShearReport report;
    TevDesignColumnShear({project_, Stories(), TevSS()}, *column, false, &report);
    EXPECT_EQ(column->rebar.stirrupDiameter, 8) << c.side;
    // Ash/s = max(0.3 bk (Ac/Ack - 1), 0.075 bk) fck / fywk, x 2/3 under a
    // small axial force; bk = side - 2 cover - φ.
    EXPECT_NEAR(report.ashPerS[0], c.ash, 1e-5) << c.side;
    EXPECT_EQ(column->rebar.confinementSpacing, c.confinement) << c.side;
    EXPECT_EQ(column->rebar.jointSpacing, c.joint) << c.side;
  }
}

TEST_F(ColumnShearDesign, CapacityShearOnlyWithTheSwitchesAndTheShearLimit) {
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  Regenerate();
  column->designExtreme.capacityShear = 50;
  TevColumnShearReport report;
  TevDesignColumnShear({project_, Stories(), TevSS()}, *column, false, &report);
  EXPECT_EQ(report.shear[0], 50);
  EXPECT_EQ(column->stateFlags & TEV_STATE_SHEAR_LIMIT, 0);  // 50 < 0.22 x 166.7 x 1600 kgf
  project_.designSettings = {0, 0};
  TevDesignColumnShear({project_, Stories(), TevSS()}, *column, false, &report);
  EXPECT_EQ(report.shear[0], 0);
  project_.designSettings = {1, 1};
  column->designExtreme.capacityShear = 0.22 * TevColumnConcreteFcd(TevSS()) * 1600 * 0.001 + 0.1;
  TevDesignColumnShear({project_, Stories(), TevSS()}, *column, false, &report);
  EXPECT_NE(column->stateFlags & TEV_STATE_SHEAR_LIMIT, 0);
}

TEST_F(ColumnShearDesign, PanelWebBars) {
  TEV_BEAM_ENTITY* panel = Beam(0, 0, 4, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  panel->thickness = 0.25, panel->delta = 0.125, panel->height = 3;
  panel->RebuildOutline();
  Regenerate();
  // Little shear: no diameter reaches the largest spacing, so the smallest
  // web diameter (10) at 25 cm.
  panel->fixedEnd[TEV_PANEL_DESIGN_SHEAR_SLOT] = 1;
  TevDesignPanelShear(TevSS(), *panel);
  EXPECT_EQ(panel->rebar.spanTop.diameter, 10);
  EXPECT_EQ(panel->rebar.spanTop.count, 25);
  EXPECT_EQ(panel->stateFlags & TEV_STATE_SHEAR_LIMIT, 0);
  panel->fixedEnd[TEV_PANEL_DESIGN_SHEAR_SLOT] = TevPanelShearCapacity(TevSS(), *panel) + 1;
  TevDesignPanelShear(TevSS(), *panel);
  EXPECT_NE(panel->stateFlags & TEV_STATE_SHEAR_LIMIT, 0);
}

}  // namespace column_shear_design_test
