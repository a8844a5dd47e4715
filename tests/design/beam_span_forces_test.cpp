// Span values of a 6 m beam of 0.25 x 0.5 (1.875 t of own weight, taken
// as 101 pieces) against the continuous beam formulas: within a piece's
// spacing (6 / 101 m) for positions and 0.1 % for moments.
#include "design/beam_span_forces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/program_settings.h"
#include "tests/design/expect_relative.h"
#include "structure/foundation_entity.h"
#include "tests/structure/story_fixture.h"

namespace {

class BeamSpanForces : public StoryFixture {
 protected:
  BeamSpanForces() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    beam_ = Beam(0, 0, 6, 0);
    beam_->wallLoad = 0;  // its weight alone
  }
  ~BeamSpanForces() override { TevSS() = settings_; }
  TevBeamSpanValues Values() { return TevBeamSpanForces(TevSS(), *beam_, {0, 0}, {6, 0}); }
  // End forces as the frame stores them: under gravity both supports push
  // the beam up (positive), and a hogging end moment reads negative at end i
  // (sagging positive) and positive at end j (turned over).
  void Ends(double vi, double mi, double vj, double mj) {
    beam_->results.SetResult(2, 4, vi), beam_->results.SetResult(3, 4, mi);
    beam_->results.SetResult(8, 4, vj), beam_->results.SetResult(9, 4, mj);
  }

  static constexpr double kWeight = 0.25 * 0.5 * 6 * 2.5;  // t
  static constexpr double kPiece = 6.0 / 101;
  TevStructSettings settings_;
  TEV_BEAM_ENTITY* beam_;
};

TEST_F(BeamSpanForces, ASimplySupportedBeamPeaksAtMidspan) {
  Ends(kWeight / 2, 0, kWeight / 2, 0);
  TevBeamSpanValues v = Values();
  // 1.4 w L² / 8 = 1.96875 tm sagging, positive as the section design reads it.
  EXPECT_NEAR(v.spanMoment, 1.4 * kWeight * 6 / 8, 1.96875e-3);
  EXPECT_NEAR(v.spanPosition, 3, kPiece);
  EXPECT_NEAR(v.zeroMomentI, 0, kPiece) << "no end moment: at once";
  EXPECT_NEAR(v.zeroMomentJ, 0, kPiece);
}

TEST_F(BeamSpanForces, TheWallLoadCountsWhenTheSettingsGiveItOnBeams) {
  beam_->wallLoad = 1250;  // kg/m: 7.5 t over the 6 m span
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  struct Case {
    uint8_t onBeams;
    double total;
  } cases[] = {{1, kWeight + 7.5}, {0, kWeight}};
  for (const Case& c : cases) {
    materials.SetByte(TevMaterials::kAnalysisFlag264, c.onBeams);
    Ends(c.total / 2, 0, c.total / 2, 0);
    TevBeamSpanValues v = Values();
    EXPECT_NEAR(v.spanMoment, 1.4 * c.total * 6 / 8, 1.4 * c.total * 6 / 8 * 1e-3) << int(c.onBeams);
    EXPECT_NEAR(v.spanPosition, 3, kPiece) << int(c.onBeams);
  }
}

TEST_F(BeamSpanForces, AFixedBeamPassesItsEndMomentAtTheZeroMomentPoint) {
  // Fixed ends: M = w L² / 12; the moment is zero at L (1/2 - 1/√12) from each end.
  const double w = kWeight / 6, endMoment = w * 36 / 12;
  Ends(kWeight / 2, -endMoment, kWeight / 2, endMoment);
  TevBeamSpanValues v = Values();
  const double zero = 6 * (0.5 - 1 / std::sqrt(12.0));  // 1.26795 m
  EXPECT_NEAR(v.zeroMomentI, zero, kPiece);
  EXPECT_NEAR(v.zeroMomentJ, zero, kPiece);
  // 1.4 (w L² / 8 - w L² / 12) = 1.4 w L² / 24 sagging.
  EXPECT_NEAR(v.spanMoment, 1.4 * kWeight * 6 / 8 - 1.4 * endMoment, 1e-3);
}

TEST_F(BeamSpanForces, AShearOfOneSignGivesAnEndMoment) {
  struct Case {
    double vi, mi, mj, moment, position;
  } cases[] = {
      // The stored end-i shear is the support's push on the beam: 50 is
      // more than all its load.
      // The moment of end i (hogging 3, stored -3), or of end j, whose
      // stored -4 is sagging there.
      {50, -3, -4, -1.4 * 3, 0},  // upward all along: end i, hogging
      {-1, -3, -4, 1.4 * 4, 6},   // downward all along: end j, sagging
      {-1, -3, -5e-6, 0, 6},      // below 1e-5: 0
  };
  for (const Case& c : cases) {
    Ends(c.vi, c.mi, 0, c.mj);
    TevBeamSpanValues v = Values();
    TevExpectRelative(v.spanMoment, c.moment, "moment for shear " + std::to_string(c.vi));
    TevExpectRelative(v.spanPosition, c.position, "position for shear " + std::to_string(c.vi));
  }
}

TEST_F(BeamSpanForces, ALivePointLoadCountsWithItsFactor) {
  // 10 t live at 2 m on a beam whose end i carries 8 t of live shear: the
  // factored shear 1.6 x 8 = 12.8 (plus the weight's) changes sign there.
  beam_->pointLoads.push_back({2.0f, -10.0f, 0, 1});
  beam_->results.SetResult(2, 5, 8);
  Ends(kWeight / 2, 0, kWeight / 2, 0);
  TevBeamSpanValues v = Values();
  EXPECT_NEAR(v.spanPosition, 2, 1e-6);
  // M = 2 x (12.8 + 1.4 x 0.9375) less the weight's pieces before 2 m.
  EXPECT_NEAR(v.spanMoment, 2 * (12.8 + 1.4 * kWeight / 2) - 1.4 * kWeight / 6 * 2 * 2 / 2, 0.02);
}

class FoundationSpan : public StoryFixture {
 protected:
  TEV_FOUNDATION_ENTITY* Foundation(double x0, double x1) {
    auto* f = new TEV_FOUNDATION_ENTITY(&Drawing(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, 0);
    f->SetPointXY(1, x1, 0);
    f->thickness = 0.6, f->delta = 0.3, f->height = 1.0;
    f->NormalizeDirection();
    f->AssignHandle();
    EXPECT_EQ(f->AddToDrawing(&Drawing()), f);
    f->RebuildOutline();
    return f;
  }
};

TEST_F(FoundationSpan, DeadAndLiveSpanMomentsFromTheirOwnLoads) {
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 6);
  // 10 t dead at 2 m, 4 t live at 4 m (downward negative).
  f->pointLoads.push_back({4.0f, -4.0f, 0, 1});
  f->pointLoads.push_back({2.0f, -10.0f, 0, 0});
  struct Case {
    const char* what;
    double shear[2], start[2], end[2];
    double moment[2];
  } cases[] = {
      // Dead: 2 x 6 - 1 = 11 where 6 - 10 turns; live: the dead load counts
      // for nothing, 4 x 3 + 0.5 = 12.5 where 3 - 4 turns.
      {"shears that turn", {6, 3}, {-1, 0.5}, {2, 1}, {11, 12.5}},
      // Shears that never turn: the start moment, or minus the end moment.
      {"shears of one sign", {-2, 20}, {-1, 0.5}, {2, 1}, {-2, 0.5}},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 2; ++k) {
      f->SetResult(0, 4 + k, c.shear[k]);
      f->SetResult(1, 4 + k, c.start[k]);
      f->SetResult(4, 4 + k, c.end[k]);
    }
    TevFoundationBeamSpanMoments(*f);
    TevExpectRelative(f->GetResult(6, 4), c.moment[0], std::string(c.what) + ": dead");
    TevExpectRelative(f->GetResult(6, 5), c.moment[1], std::string(c.what) + ": live");
  }
}

TEST_F(FoundationSpan, APanelChainBetweenItsNodesLeavesNoSpanMoment) {
  TEV_FOUNDATION_ENTITY* f = Foundation(0, 6);
  TEV_BEAM_ENTITY* a = Beam(0, 0, 3, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  TEV_BEAM_ENTITY* b = Beam(3, 0, 6, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  a->SetEntityId("P1"), b->SetEntityId("P1");
  Regenerate();
  f->pointLoads.push_back({2.0f, -10.0f, 0, 0});
  f->SetResult(0, 4, 6);
  f->SetResult(6, 4, 99), f->SetResult(6, 5, 98);
  TevFoundationBeamSpanMoments(*f);
  EXPECT_EQ(f->GetResult(6, 4), 0);
  EXPECT_EQ(f->GetResult(6, 5), 0);
  // Another name at the middle breaks the chain: the span moment is back.
  b->SetEntityId("P2");
  TevFoundationBeamSpanMoments(*f);
  TevExpectRelative(f->GetResult(6, 4), 12, "2 x 6 where 6 - 10 turns");
}

}  // namespace
