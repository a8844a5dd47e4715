// Wall bars against hand calculation with the default settings (ρmin
// 0.0025, end-zone ratio 0.001 doubled below the critical height, web
// ratio 0.0025, web spacing 10 to 25 cm): a 4 m panel in a 3 m story is
// not tall and takes everything in its web; a 1 m panel is tall (Hw 3 m >
// 2 lw) with 0.5 m end zones (2 t, on the ground, below its critical
// height) that leave no web between them.
#include "design/wall_rebar.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace wall_rebar_test {

class WallRebar : public StoryFixture {
 protected:
  WallRebar() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    for (int i = 0; i < 3; ++i) Story(i).SetHeight(3);
    project_.UpdateElevations();
  }
  ~WallRebar() override { TevSS() = settings_; }

  TEV_BEAM_ENTITY* Panel(double length) {
    TEV_BEAM_ENTITY* panel = Beam(0, 0, length, 0, 2, TEV_BEAM_SUBTYPE_PANEL);
    panel->thickness = 0.25, panel->delta = 0.125, panel->height = 3;
    panel->RebuildOutline();
    Regenerate(2);
    return panel;
  }

  TevStructSettings settings_;
};

TEST_F(WallRebar, PanelsTallAndNot) {
  struct Case {
    const char* what;
    double length;
    int webDiameter, webCount, endDiameter, endCount;
  };
  const Case cases[] = {
      // ρmin lw t = 25 cm² all in the web; no count of 10 to 18 mm bars
      // keeps 2 × 400 / (n − 2) within 25 cm: the smallest bar at 25 cm,
      // ⌊2 + 800 / 25⌋ + 1 = 35, made even.
      {"4 m, not tall", 4, 10, 36, 0, 0},
      // End zones 5 cm² each (0.002 × 2500): ⌊5 / 1.54 + 1⌋ = 4Ø14 on a
      // 1.35 m cage; the web has no length: the fallback's 3, made even.
      {"1 m, tall", 1, 10, 4, 14, 4},
  };
  for (const Case& c : cases) {
    TEV_BEAM_ENTITY* panel = Panel(c.length);
    panel->designExtremes[0].value = 0;
    const std::vector<TevStoryDrawing> stories{{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)},
                                               {&Story(2), &Drawing(2)}};
    TevDesignPanelWallBars(stories, *panel);
    EXPECT_EQ(panel->rebar.spanBottomDiameter, c.webDiameter) << c.what;
    EXPECT_EQ(panel->rebar.spanBottomCount, c.webCount) << c.what;
    EXPECT_EQ(panel->rebar.bentBottom.diameter, c.endDiameter) << c.what;
    EXPECT_EQ(panel->rebar.bentBottom.count, c.endCount) << c.what;
    panel->subtype = TEV_BEAM_SUBTYPE_BEAM;  // out of the next case's stack
  }
}

}  // namespace wall_rebar_test
