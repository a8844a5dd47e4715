// A panel seen as a column and back: names, section, levels, and the
// results, extremes and bars that must come back unchanged; floor slabs
// that the slab stage analyses.
#include "design/panel_column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "elements/slab_entity.h"
#include "tests/structure/story_fixture.h"

namespace {

using PanelColumn = StoryFixture;

TEST_F(PanelColumn, APanelBecomesATemporaryColumn) {
  TEV_BEAM_ENTITY* panel = Beam(1, 2, 5, 2, 1, TEV_BEAM_SUBTYPE_PANEL);
  // The letter alone is replaced and a lowercase one is taken too: p12 becomes S12, with its
  // number kept.
  panel->SetEntityId("p12");
  panel->height = 2.5, panel->elevation = 0.2;
  panel->results.SetResult(3, 0, 42);
  panel->stateFlags = 0x20000;
  panel->optionFlags = TEV_OPT_LCONSOLE;
  // Each of the 22 fields holds its index plus one, so a value read back from the column tells
  // which field it came from: diameter1 is 1 (field 0) and jointSpacing is 8 (field 7).
  std::array<int32_t, 22> bars;
  for (int i = 0; i < 22; ++i) bars[i] = i + 1;
  panel->rebar.SetFields(bars);
  panel->designExtremes[TEV_EXTREME_TOP_END1].index = 5;  // not an end: the column's becomes 2
  Regenerate();

  TEV_COLUMN_ENTITY column(&Drawing());
  TevPanelToColumn(*panel, &column, 2.8);
  EXPECT_EQ(column.entityId, "S12");
  EXPECT_EQ(column.columnType, TEV_COLUMN_RECTANGULAR);
  EXPECT_DOUBLE_EQ(column.xLength, 4);
  EXPECT_DOUBLE_EQ(column.yLength, 0.25);
  // The offsets are half of each side, 4 / 2 and 0.25 / 2.
  EXPECT_DOUBLE_EQ(column.deltaX, 2);
  EXPECT_DOUBLE_EQ(column.deltaY, 0.125);
  EXPECT_DOUBLE_EQ(column.upperElevation, 0.2);
  // The panel reaches 2.5 - 0.2 = 2.3 m below the story's top, so the column's foot lies at 2.8 -
  // 2.3 = 0.5. With the head raised by 0.2 the height is 2.8 + 0.2 - 0.5 = 2.5 again.
  EXPECT_DOUBLE_EQ(column.elevation, 2.8 - (2.5 - 0.2));
  EXPECT_DOUBLE_EQ(column.GetHeight(2.8), 2.5) << "as high as the panel";
  EXPECT_EQ(column.GetResult(3, 0), 42);
  EXPECT_EQ(column.designExtreme.end, 2);
  EXPECT_EQ(column.rebar.diameter1, 1);
  EXPECT_EQ(column.rebar.jointSpacing, 8);
  EXPECT_EQ(column.stateFlags, 0x20000);
  EXPECT_EQ(column.optionFlags, TEV_OPT_LCONSOLE);
  // The band of the panel's axis, 4 x 0.25.
  ASSERT_EQ(column.PointCount(), 4);
  // Only the bounds of the four corners are compared, so the test doesn't depend on the corner the
  // outline starts at or on its direction.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (int i = 0; i < 4; ++i) {
    minX = std::min(minX, column.X[i]), maxX = std::max(maxX, column.X[i]);
    minY = std::min(minY, column.Y[i]), maxY = std::max(maxY, column.Y[i]);
  }
  EXPECT_NEAR(minX, 1, 1e-12);
  EXPECT_NEAR(maxX, 5, 1e-12);
  EXPECT_NEAR(maxY - minY, 0.25, 1e-12);
}

TEST_F(PanelColumn, WhatTheColumnDesignWritesComesBackWhole) {
  TEV_BEAM_ENTITY* panel = Beam(0, 0, 3, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  panel->SetEntityId("P4");
  std::array<int32_t, 22> bars;
  // Values from 100 up can't be mistaken for the column's own bars below: field 7 changes from 107
  // to 10, field 8 has to stay 108.
  for (int i = 0; i < 22; ++i) bars[i] = 100 + i;
  panel->rebar.SetFields(bars);
  Regenerate();
  TEV_COLUMN_ENTITY column(&Drawing());
  TevPanelToColumn(*panel, &column, 2.8);
  column.designExtreme = {5.5, 1.25, -2.5, 30.75, 7, 1, 8.5, 9.5};
  column.rebar = {16, 4, 14, 2, 8, 15, 10, 10};
  column.results.SetResult(9, 4, -3);
  column.stateFlags = 0x200;
  // With true only results, flags, extremes and bars go back, and the panel keeps its name P4. The
  // last test of this direction passes false, which sets name and geometry as well.
  TevMakePanelFromColumn(column, panel, true);
  EXPECT_EQ(panel->entityId, "P4") << "results only";
  EXPECT_EQ(panel->results.GetResult(9, 4), -3);
  EXPECT_EQ(panel->stateFlags, 0x200);
  EXPECT_EQ(panel->rebar.Fields()[7], 10);
  EXPECT_EQ(panel->rebar.Fields()[8], 108) << "past the column's eight fields nothing changes";

  TEV_COLUMN_ENTITY again(&Drawing());
  // A second column is built from the panel, so the extremes are read back through the panel's own
  // storage and not from the column that wrote them.
  TevPanelToColumn(*panel, &again, 2.8);
  // 32 bytes from value on are compared bit for bit, so not even a rounding on the way through the
  // panel is let through.
  EXPECT_EQ(std::memcmp(&again.designExtreme.value, &column.designExtreme.value, 32), 0);
  EXPECT_EQ(again.designExtreme.end, 1);
  EXPECT_EQ(again.designExtreme.capacityShear, 8.5);
  EXPECT_EQ(again.designExtreme.secondShear, 9.5);
  EXPECT_EQ(again.rebar.confinementSpacing, 10);
  EXPECT_EQ(again.rebar.diameter2, 14);
}

TEST_F(PanelColumn, AColumnBecomesAPanel) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.3, 2.0);
  column->SetEntityId("s3");
  // The target starts as an ordinary beam, so IsPanel below shows that the conversion sets the
  // subtype itself.
  TEV_BEAM_ENTITY panel(&Drawing(), TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
  TevMakePanelFromColumn(*column, &panel, false);
  EXPECT_EQ(panel.entityId, "P3");
  EXPECT_TRUE(panel.IsPanel());
  // The 0.3 side becomes the thickness and the 2.0 side the length, laid along x from the column's
  // point, hence a plan angle of 0.
  EXPECT_DOUBLE_EQ(panel.thickness, 0.3);
  EXPECT_EQ(panel.X[0], 0);
  EXPECT_EQ(panel.X[1], 2.0);
  EXPECT_EQ(panel.Y[1], 0);
  EXPECT_EQ(panel.planAngle, 0);
}

TEST_F(PanelColumn, TheSupportAtAChainEnd) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 4, 0);
  TEV_COLUMN_ENTITY* crossed = Column(0, 0);
  // A column beside the axis at the other end: top 5 cm below it.
  TEV_COLUMN_ENTITY* beside = Column(4, 0);
  beside->deltaY = -0.05;
  // deltaY was set by hand, so the corners have to be built again before the search can see the
  // column in its new place.
  beside->BuildOutline();
  Regenerate();
  TevChainSupport start = TevChainEndSupport(*beam, 0);
  EXPECT_EQ(start.column, crossed);
  // A real column is handed out as it stands. The temporary is filled only when a panel has to
  // take a column's place.
  EXPECT_EQ(start.temporary, nullptr);
  EXPECT_EQ(TevChainEndSupport(*beam, 1).column, nullptr) << "the axis misses the column";
}

TEST_F(PanelColumn, APanelAtAChainEndStandsInAsATemporaryColumn) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 4, 0);
  // Two panels from the beam's end node: one turned 60 degrees, one 30;
  // the axis line y = 0 crosses both bands' end edges there.
  TEV_BEAM_ENTITY* steep = Beam(4, 0, 4 + 2 * std::cos(M_PI / 3), 2 * std::sin(M_PI / 3), 1, TEV_BEAM_SUBTYPE_PANEL);
  // The beam's plan angle is 0, so this panel is 30 degrees off and the other 60. It is added
  // second, which shows that the angle decides and not the order in the drawing.
  TEV_BEAM_ENTITY* flat = Beam(4, 0, 4 + 2 * std::cos(M_PI / 6), 2 * std::sin(M_PI / 6), 1, TEV_BEAM_SUBTYPE_PANEL);
  steep->SetEntityId("P1"), flat->SetEntityId("P2");
  Regenerate();
  TevChainSupport end = TevChainEndSupport(*beam, 1);
  ASSERT_NE(end.temporary, nullptr);
  // The support owns the column made from the panel, and column merely points to it. It must not
  // be used after the support is gone.
  EXPECT_EQ(end.column, end.temporary.get());
  EXPECT_EQ(end.panel, flat) << "the closer plan angle";
  EXPECT_EQ(end.column->entityId, "S2");
  EXPECT_EQ(TevChainEndSupport(*beam, 0).column, nullptr) << "nothing at the free end";

  // A member in line beyond end 1 and no column there: no support, the
  // panels are not looked at.
  TEV_BEAM_ENTITY* beyond = Beam(4, 0, 8, 0);
  beyond->SetEntityId("K99");
  Regenerate();
  TevChainSupport inLine = TevChainEndSupport(*beam, 1);
  EXPECT_EQ(inLine.column, nullptr);
  EXPECT_EQ(inLine.temporary, nullptr);
}

TEST_F(PanelColumn, AnalysedFloorSlabs) {
  struct Case {
    int32_t subtype, workType;
    // A floor slab counts only with work type 1: both 0 and 2 are refused, and a raft is refused
    // even with 1.
    bool analysed;
  } cases[] = {{TEV_SLAB_FLOOR, 1, true}, {TEV_SLAB_FLOOR, 0, false}, {TEV_SLAB_FLOOR, 2, false},
               {TEV_SLAB_RAFT, 1, false}};
  for (const Case& c : cases) {
    TEV_SLAB_ENTITY slab(&Drawing(), c.subtype);
    slab.workType = c.workType;
    EXPECT_EQ(TevIsAnalysedFloorSlab(slab), c.analysed) << c.subtype << " " << c.workType;
  }
  // The question may be put to an entity that is no slab at all, and the answer is then false.
  EXPECT_FALSE(TevIsAnalysedFloorSlab(*Column(0, 0)));
}

}  // namespace
