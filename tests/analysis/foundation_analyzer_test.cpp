// The grid of continuous foundations on elastic soil against the closed
// forms of a beam on elastic (Winkler) soil: the infinite beam under one
// load (deflection P λ / 2k, moment P / 4λ e^-λx (cos λx - sin λx)) and
// the short stiff foundation that settles uniformly by P / kL.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/foundation_analyzer.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"
#include "tests/analysis/foundation_grid_fixture.h"

namespace {

class FoundationGrid : public FoundationGridFixture {};

TEST_F(FoundationGrid, InfiniteBeamUnderOneLoadFollowsTheClosedForm) {
  // 24 m of C16, stem 50 x 40, footprint 1.0 m, ks 2000: k = 2000 t/m².
  TEV_FOUNDATION_ENTITY* left = Strip(0, 12);
  TEV_FOUNDATION_ENTITY* right = Strip(12, 24);
  TEV_COLUMN_ENTITY* column = Column(12, 0, 0.4, 0.4);
  Regenerate();
  const double p = 10;
  column->SetResult(1, 5, -p);
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  grid.Run();
  ASSERT_TRUE(grid.loads);

  const double e = (10270 * std::sqrt(160.0) + 140000) * 10;
  const double ei = e * 0.5 * 0.4 * 0.4 * 0.4 / 12;
  const double k = 2000 * 1.0;
  const double lambda = std::pow(k / (4 * ei), 0.25);
  ASSERT_GT(lambda * 12, 5);  // long enough to count as infinite
  TevGridNode* load = grid.FindOrAddNode({12, 0}, false);
  ASSERT_TRUE(load);
  const double w0 = p * lambda / (2 * k);
  EXPECT_NEAR(*grid.loads->At(3 * load->id - 2, 6), w0, 0.02 * w0);
  // The other cases carry nothing.
  EXPECT_EQ(*grid.loads->At(3 * load->id - 2, 5), 0);

  // At the column faces, 0.2 m from the load.
  const double x = 0.2;
  const double face = p / (4 * lambda) * std::exp(-lambda * x) * (std::cos(lambda * x) - std::sin(lambda * x));
  EXPECT_NEAR(std::fabs(left->GetResult(4, 5)), face, 0.02 * face);
  EXPECT_NEAR(std::fabs(right->GetResult(1, 5)), face, 0.02 * face);
  // Sagging at the load: the two faces agree in sign.
  EXPECT_GT(left->GetResult(4, 5) * right->GetResult(1, 5), 0);
  // Shear P / 2 e^-λx cos λx.
  const double shear = p / 2 * std::exp(-lambda * x) * std::cos(lambda * x);
  EXPECT_NEAR(std::fabs(left->GetResult(3, 5)), shear, 0.02 * shear);

  // Settlements along the strip go to the station results times 2.5 h (1
  // at h = 0.4): the axis row at the column face.
  ASSERT_EQ(right->resultArrays.Count(), 7);
  const double wFace = p * lambda / (2 * k) * std::exp(-lambda * x) * (std::cos(lambda * x) + std::sin(lambda * x));
  EXPECT_NEAR(right->resultArrays.Array(4, 5)[0], wFace, 0.02 * wFace);
}

TEST_F(FoundationGrid, ASoilThatCarriesNothingStoresNothing) {
  // With ks 0 the closed form of each piece is 0 / 0 (λ = 0). The model
  // check refuses such a soil; run without it, the grid names the strip of
  // the first piece and stores nothing in either strip.
  Materials().SetDouble(TevMaterials::kAnalysis240, 0);
  TEV_FOUNDATION_ENTITY* left = Strip(0, 12);
  TEV_FOUNDATION_ENTITY* right = Strip(12, 24);
  TEV_COLUMN_ENTITY* column = Column(12, 0, 0.4, 0.4);
  Regenerate();
  column->SetResult(1, 5, -10);
  for (TEV_FOUNDATION_ENTITY* f : {left, right})
    for (int row = 0; row < 7; ++row) f->results.SetResult(row, 5, 7);
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  EXPECT_FALSE(grid.Run());
  EXPECT_TRUE(grid.refused);
  EXPECT_TRUE(grid.refusedMember == left || grid.refusedMember == right);
  for (TEV_FOUNDATION_ENTITY* f : {left, right}) {
    for (int row = 0; row < 7; ++row) EXPECT_EQ(f->GetResult(row, 5), 7) << row;
    EXPECT_EQ(f->resultArrays.Count(), 0);
  }
}

TEST_F(FoundationGrid, ShortStiffFoundationSettlesUniformly) {
  // ks 100 on 1.2 m: λ L = 0.29.
  Materials().SetDouble(TevMaterials::kAnalysis240, 100);
  TEV_FOUNDATION_ENTITY* left = Strip(0, 0.6);
  TEV_FOUNDATION_ENTITY* right = Strip(0.6, 1.2);
  TEV_COLUMN_ENTITY* column = Column(0.6, 0, 0.2, 0.2);
  Regenerate();
  const double p = 30;
  column->SetResult(1, 4, -p);
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  grid.Run();
  const double b = 1.0, length = 1.2, ks = 100;
  const double settlement = p / (ks * b * length);
  for (TEV_FOUNDATION_ENTITY* f : {left, right}) {
    ASSERT_EQ(f->resultArrays.Count(), 7);
    for (int station = 0; station < 7; ++station) {
      const double w = f->resultArrays.Array(4, 4)[station];
      EXPECT_NEAR(w, settlement, 0.01 * settlement) << station;
      // Soil pressure P / (B L).
      EXPECT_NEAR(w * ks, p / (b * length), 0.01 * p / (b * length)) << station;
    }
  }
}

TEST_F(FoundationGrid, PanelShareOverSixPieces) {
  TEV_BEAM_ENTITY* panel = Beam(0, 0, 6, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  panel->results.SetResult(1, 4, -70);  // N
  panel->results.SetResult(3, 4, 36);  // M
  const double a = 0.5;        // piece length: M / (12 a) = 6
  const double expected[7] = {10 - 6, 10 - 6, 10 - 6, 10, 10 + 6, 10 + 6, 10 + 6};
  for (int position = 1; position <= 7; ++position) {
    TevGridNode node;
    TevAddPanelLoadToNode(*panel, 6, &node, 14, position, a, true);
    EXPECT_TRUE(node.loaded);
    EXPECT_NEAR(node.vertical[4], expected[position - 1], 1e-12) << position;
    EXPECT_EQ(node.vertical[5], 0) << position;
  }
}

TEST_F(FoundationGrid, PanelMomentOverAnOddPieceCountLoadsNoNetForce) {
  // Five pieces, six nodes: three take -M / (10 a), three +M / (10 a); a
  // middle node without a moment share would leave M / (10 a) unbalanced.
  TEV_BEAM_ENTITY* panel = Beam(0, 0, 6, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  panel->results.SetResult(1, 4, -60);
  panel->results.SetResult(3, 4, 30);
  const double a = 1.0;
  double total = 0, couple = 0;
  for (int position = 1; position <= 6; ++position) {
    TevGridNode node;
    TevAddPanelLoadToNode(*panel, 5, &node, 14, position, a, true);
    const double share = node.vertical[4] - 10;
    EXPECT_NEAR(std::fabs(share), 3, 1e-12) << position;
    total += node.vertical[4];
    couple += share * (position - 1) * a;
  }
  EXPECT_NEAR(total, 60, 1e-12);
  // The three shares of 3 t, 3 pieces apart: a couple of 27 t.m.
  EXPECT_NEAR(couple, 27, 1e-12);
}

TEST_F(FoundationGrid, OnlyTheDeadLoadCaseCarriesTheSelfWeight) {
  // Almost no soil: each piece ends like a fixed-end beam under its own
  // weight q, shear q a / 2 and moment q a² / 12.
  Materials().SetDouble(TevMaterials::kAnalysis240, 1e-4);
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  TEV_COLUMN_ENTITY* column = Column(6, 0, 0.4, 0.4);
  Regenerate();
  column->SetResult(1, 5, -10);  // live load only: the dead case has no node load
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  grid.Run();
  // 0.5 x 0.4 stem, two 0.25 projections 0.2 and 0.3 thick: Ac = 0.325,
  // q = 2.5 x 0.325 + 2.1 x (1.0 x 0.4 - 0.325).
  const double q = 2.5 * 0.325 + 2.1 * 0.075;
  const double piece = 5.8 / 6;
  EXPECT_NEAR(std::fabs(f->GetResult(0, 4)), q * piece / 2, 1e-4);
  EXPECT_NEAR(std::fabs(f->GetResult(1, 4)), q * piece * piece / 12, 1e-4);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(f->GetResult(0, c), 0) << c;
}

TEST_F(FoundationGrid, NothingLoadedLeavesTheResultsAlone) {
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  Regenerate();
  f->SetResult(2, 3, 7.5);
  int tieBeams = 0;
  TevFoundationGridHooks hooks = Hooks();
  hooks.designTieBeam = [&](TEV_BEAM_ENTITY&) { ++tieBeams; };
  TevPlaceTieBeam(Drawing(), 0, 5, 6, 5);
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), hooks);
  grid.Run();
  EXPECT_EQ(grid.loadedNodeCount, 0);
  EXPECT_FALSE(grid.loads);
  EXPECT_EQ(f->GetResult(2, 3), 7.5);
  EXPECT_EQ(f->resultArrays.Count(), 0);
  EXPECT_EQ(tieBeams, 1);  // tie beams are designed all the same
}

TEST_F(FoundationGrid, ColumnFacesThatMeetKeepTheWholeAxis) {
  Strip(0, 0.4);
  Column(0, 0, 0.4, 0.4);
  Column(0.4, 0, 0.4, 0.4);
  Regenerate();
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  grid.BuildModel();
  ASSERT_EQ(grid.members.size(), 1u);
  const TevGridMember& member = *grid.members[0];
  EXPECT_EQ(member.pieces.size(), 6u);
  EXPECT_NEAR(member.pieceLength, 0.4 / 6, 1e-9);
}

TEST_F(FoundationGrid, OneColumnGivesOneEndPiece) {
  Strip(0, 6);
  Column(6, 0, 0.4, 0.4);
  Regenerate();
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  grid.BuildModel();
  int ends[2] = {0, 0};
  for (const auto& e : grid.elementList)
    if (e->piece < 0) ++ends[-e->piece - 1];
  EXPECT_EQ(ends[0], 0);
  EXPECT_EQ(ends[1], 1);
  EXPECT_NEAR(grid.members[0]->pieceLength, 5.8 / 6, 1e-9);
}

TEST_F(FoundationGrid, UnderARaftSlabTheStemAloneRestsOnTheSoil) {
  TEV_FOUNDATION_ENTITY* under = Strip(0, 6);
  Strip(0, 6, 10);
  TevPlaceRectSlab(Drawing(), 0, -3, 6, 3, {under});
  Regenerate();
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  grid.BuildModel();
  ASSERT_EQ(grid.members.size(), 2u);
  for (const auto& e : grid.elementList)
    EXPECT_EQ(e->soilWidth, e->member->entity == under ? 50 : 100) << e->piece;
}

TEST_F(FoundationGrid, EarthquakeOffLeavesItsCasesEmpty) {
  struct Case {
    uint8_t on;
    double expected;
  } cases[] = {{1, 5}, {0, 0}};
  double x = 20;
  for (const Case& c : cases) {
    x += 10;
    Materials().SetByte(TevMaterials::kRunFlag308, c.on);
    TevGridNode node;
    TEV_BEAM_ENTITY* panel = Beam(x, 5, x + 6, 5, 1, TEV_BEAM_SUBTYPE_PANEL);
    panel->results.SetResult(1, 0, -35);
    TevAddPanelLoadToNode(*panel, 6, &node, 14, 4, 1, c.on != 0);
    EXPECT_EQ(node.vertical[0], c.expected);

    TEV_FOUNDATION_ENTITY* f = Strip(x, x + 6);
    TEV_COLUMN_ENTITY* column = Column(x, 0, 0.4, 0.4);
    Regenerate();
    column->SetResult(1, 0, -10);
    column->SetResult(1, 4, -10);
    TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
    grid.Run();
    EXPECT_EQ(grid.EarthquakeIncluded(), c.on != 0);
    EXPECT_EQ(f->GetResult(0, 0) != 0, c.on != 0);
    EXPECT_NE(f->GetResult(0, 4), 0);
  }
}

}  // namespace
