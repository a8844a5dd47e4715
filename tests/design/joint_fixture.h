#pragma once
// A joint of the earthquake-code checks: a 40 x 40 column in the middle
// story (1) under the same column in the story above (0), and two 30 x 60
// beams in line along X meeting at its top, each with 3Φ16 on top and
// 2Φ16 at the bottom; every story 3 m high. The beams' capacities by the
// rectangular stress block are the outside reference.
#include <vector>

#include "design/design_helpers.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

class TevJointFixture : public StoryFixture {
 protected:
  TevJointFixture() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    for (int i = 0; i < 3; ++i) Story(i).SetHeight(3);
    lower_ = Column(0, 0, 0.4, 0.4, 1);
    upper_ = Column(0, 0, 0.4, 0.4, 0);
    for (double x : {-5.0, 0.0}) {
      TEV_BEAM_ENTITY* beam = Beam(x, 0, x + 5, 0, 1);
      beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.6;
      beam->RebuildOutline();
      beam->rebar.spanTop = {16, 3, 1};
      beam->rebar.spanBottomDiameter = 16, beam->rebar.spanBottomCount = 2;
      beams_.push_back(beam);
    }
    Regenerate(1);
    Regenerate(0);
    both_ = {{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}};
    alone_ = {{&Story(1), &Drawing(1)}};
  }
  ~TevJointFixture() override { TevSS() = settings_; }

  // As fyd (d - a / 2) with a = As fyd / (0.85 fcd bw), tf·m; sizes in cm.
  static double BlockCapacity(double as, double bw, double h) {
    const double cover = TevStructSubView(TevSS(), TevStructSub::kBeam).Double(TevBeamDesign::kDesign0);
    const double fcd = TevBeamConcreteFcd(TevSS()), fyd = TevBeamSteelFyd(TevSS());
    const double a = as * fyd / (0.85 * fcd * bw);
    return as * fyd * (h - cover - a / 2) * 1e-5;
  }
  static double TopCapacity() { return BlockCapacity(3 * TevBarArea(16), 30, 60); }
  static double BottomCapacity() { return BlockCapacity(2 * TevBarArea(16), 30, 60); }

  TevStructSettings settings_;
  TEV_COLUMN_ENTITY* lower_ = nullptr;
  TEV_COLUMN_ENTITY* upper_ = nullptr;
  std::vector<TEV_BEAM_ENTITY*> beams_;
  std::vector<TevStoryDrawing> both_, alone_;
};
