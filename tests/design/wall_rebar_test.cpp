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
    TevDesignPanelWallBars(TevSS(), stories, *panel);
    EXPECT_EQ(panel->rebar.spanBottomDiameter, c.webDiameter) << c.what;
    EXPECT_EQ(panel->rebar.spanBottomCount, c.webCount) << c.what;
    EXPECT_EQ(panel->rebar.bentBottom.diameter, c.endDiameter) << c.what;
    EXPECT_EQ(panel->rebar.bentBottom.count, c.endCount) << c.what;
    panel->subtype = TEV_BEAM_SUBTYPE_BEAM;  // out of the next case's stack
  }
}

// End-zone ties of walls stacked through the three 3 m stories: Hw = 9 m,
// so a 1 m wall is tall with Hcr = max(1, 9 / 6) = 1.5 m, which only the
// ground story's member starts below; a 5 m wall is not tall (9 < 10).
TEST_F(WallRebar, EndZoneTiesAlongTheStack) {
  struct Case {
    const char* what;
    bool column, alongY;
    double length, thickness;
    int story;  // 2 the ground
    int diameter;
    double spacing;
  };
  const Case cases[] = {
      {"panel 25 cm, ground", false, false, 1, 0.25, 2, 8, 10},       // min(10, 12.5)
      {"panel 25 cm, second story", false, false, 1, 0.25, 1, 8, 20}, // min(20, 25)
      {"panel 15 cm, ground", false, false, 1, 0.15, 2, 8, 7.5},      // min(10, 7.5)
      {"panel 15 cm, top story", false, false, 1, 0.15, 0, 8, 15},    // min(20, 15)
      {"panel not tall", false, false, 5, 0.25, 2, 0, 0},
      // A wall-like column drawn along y: its thickness is its x side, not
      // its YLENGTH of 1 m (which would give min(20, 100)).
      {"column 15 cm along y, ground", true, true, 1, 0.15, 2, 8, 7.5},
      {"column 15 cm along y, second story", true, true, 1, 0.15, 1, 8, 15},
      {"column along x, second story", true, false, 1, 0.25, 1, 8, 20},
      {"column not tall", true, false, 5, 0.25, 1, 0, 0},
  };
  const std::vector<TevStoryDrawing> stories{{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)},
                                             {&Story(2), &Drawing(2)}};
  double y = 0;
  for (const Case& c : cases) {
    y += 10;  // each case its own stack
    TEV_ENTITY* members[3];
    for (int i = 0; i < 3; ++i) {
      if (c.column) {
        members[i] = c.alongY ? Column(0, y, c.thickness, c.length, i) : Column(0, y, c.length, c.thickness, i);
      } else {
        TEV_BEAM_ENTITY* panel = Beam(0, y, c.length, y, i, TEV_BEAM_SUBTYPE_PANEL);
        panel->thickness = c.thickness, panel->delta = c.thickness / 2, panel->height = 3;
        panel->RebuildOutline();
        members[i] = panel;
      }
    }
    for (int i = 0; i < 3; ++i) Regenerate(i);
    int diameter = -1;
    double spacing = -1;
    TevWallEndZoneStirrups(TevSS(), stories, *members[c.story], &diameter, &spacing);
    EXPECT_EQ(diameter, c.diameter) << c.what;
    EXPECT_NEAR(spacing, c.spacing, 1e-9) << c.what;
  }
  // No thickness, no ties and no division by it.
  int diameter = -1;
  double spacing = -1;
  TevWallEndZoneStirrups(true, true, 0, &diameter, &spacing);
  EXPECT_EQ(diameter, 0);
  EXPECT_EQ(spacing, 0);
}

}  // namespace wall_rebar_test
