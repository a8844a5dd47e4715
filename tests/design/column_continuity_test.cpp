// Story shear areas of a two-story fixture against hand sums of the member
// areas, the weak-story flags and R multiplier they give, and the columns
// that stand on a beam of the story below.
#include "design/column_continuity.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include "design/design_flags.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace column_continuity_test {

class ColumnContinuity : public StoryFixture {
 protected:
  ColumnContinuity() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    Materials().SetByte(TevMaterials::kAnalysisFlag264, 0);  // walls stand as walls
  }
  ~ColumnContinuity() override { TevSS() = settings_; }
  TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
  std::vector<TevStoryDrawing> Stories() { return {{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}}; }
  double RMultiplier() { return Materials().Double(TevMaterials::kQuake192); }
  bool Weak(int story) { return Story(story).flagBytes[TevStoryFlag::kWeakStory] != 0; }

  TevStructSettings settings_;
};

TEST_F(ColumnContinuity, HandSumsOfTwoStories) {
  // Top: two 0.4 x 0.4 columns (0.32 m²) and a 5 m wall 0.2 thick along X
  // (infill 1.0 m² in X): ΣAe X = 0.32 + 0.15 = 0.47, Y = 0.32.
  // Below: four 0.4 x 0.4 columns (0.64) and a 4 m wall along Y (0.8):
  // X = 0.64, Y = 0.64 + 0.12 = 0.76; ratios 1.3617 and 2.375.
  Column(0, 0, 0.4, 0.4, 0), Column(5, 0, 0.4, 0.4, 0);
  Wall(0, 0, 5, 0, 0);
  for (double x : {0.0, 5.0, 10.0, 15.0}) Column(x, 0, 0.4, 0.4, 1);
  Wall(0, 0, 0, 4, 1);
  TevStoryShearAreas report;
  report.story = 1;
  Story(1).flagBytes[TevStoryFlag::kWeakStory] = 1;  // cleared by the pass
  TevComputeStoryShearAreas(TevSS(), Stories(), &report);
  TevExpectRelative(report.columns[0], 0.64, "columns X");
  TevExpectRelative(report.columns[1], 0.64, "columns Y");
  TevExpectRelative(report.infill[0], 0, "infill X");
  TevExpectRelative(report.infill[1], 0.8, "infill Y");
  TevExpectRelative(report.effective[0], 0.64, "ΣAe X");
  TevExpectRelative(report.effective[1], 0.76, "ΣAe Y");
  TevExpectRelative(report.ratio[0], 0.64 / 0.47, "η X");
  TevExpectRelative(report.ratio[1], 0.76 / 0.32, "η Y");
  EXPECT_FALSE(Weak(0));
  EXPECT_FALSE(Weak(1));
  TevExpectRelative(RMultiplier(), 1.0, "no reduction");

  report.story = 0;
  TevComputeStoryShearAreas(TevSS(), Stories(), &report);
  TevExpectRelative(report.effective[0], 0.47, "top ΣAe X");
  TevExpectRelative(report.effective[1], 0.32, "top ΣAe Y");
  EXPECT_EQ(report.ratio[0], 0) << "the top story forms no ratio";
}

// Top: two 0.5 x 0.4 columns, 0.40 m². Below: two columns 0.40 wide.
TEST_F(ColumnContinuity, SeventyPercentReducesR) {
  Column(0, 0, 0.5, 0.4, 0), Column(5, 0, 0.5, 0.4, 0);
  Column(0, 0, 0.4, 0.35, 1), Column(5, 0, 0.4, 0.35, 1);  // 0.28 m², η = 0.7
  TevComputeStoryShearAreas(TevSS(), Stories());
  EXPECT_FALSE(Weak(0)) << "never the top story";
  EXPECT_TRUE(Weak(1)) << "0.7 < 0.8";
  TevExpectRelative(RMultiplier(), 0.875, "1.25 x 0.7");
}

TEST_F(ColumnContinuity, FiftyPercentKeepsR) {
  Column(0, 0, 0.5, 0.4, 0), Column(5, 0, 0.5, 0.4, 0);
  Column(0, 0, 0.4, 0.25, 1), Column(5, 0, 0.4, 0.25, 1);  // 0.20 m², η = 0.5
  Materials().SetDouble(TevMaterials::kQuake192, 0.9);     // from an earlier run
  TevComputeStoryShearAreas(TevSS(), Stories());
  EXPECT_FALSE(Weak(0));
  EXPECT_TRUE(Weak(1));
  TevExpectRelative(RMultiplier(), 1.0, "below 0.6: no reduction");
}

TEST_F(ColumnContinuity, EightyPercentIsNotWeak) {
  Column(0, 0, 0.5, 0.4, 0), Column(5, 0, 0.5, 0.4, 0);
  Column(0, 0, 0.4, 0.4, 1), Column(5, 0, 0.4, 0.4, 1);  // 0.32 m², η = 0.8
  TevComputeStoryShearAreas(TevSS(), Stories());
  EXPECT_FALSE(Weak(1)) << "0.8 x 0.40 is not above 0.32";
  TevExpectRelative(RMultiplier(), 1.0, "1.25 x 0.8");
}

TEST_F(ColumnContinuity, WallLikeColumnsAndEmptyTopStory) {
  // A 2.0 x 0.25 column (8 : 1) is wall-like: its 0.5 m² goes to the
  // wall-like sums by its angle, |sin φ| + |cos φ| = 1 at 0 or 90 degrees.
  Column(0, 0, 2.0, 0.25, 1);
  TevStoryShearAreas report;
  report.story = 1;
  TevComputeStoryShearAreas(TevSS(), Stories(), &report);
  EXPECT_EQ(report.columns[0], 0);
  TevExpectRelative(report.wallLike[0] + report.wallLike[1], 0.5, "wall-like X + Y");
  // The empty top story forms no ratio for the story below it.
  EXPECT_EQ(report.ratio[0], 0);
  EXPECT_EQ(report.ratio[1], 0);
  EXPECT_FALSE(Weak(1));
  TevExpectRelative(RMultiplier(), 1.0, "no ratio, no reduction");
}

TEST_F(ColumnContinuity, ColumnsStandingOnBeams) {
  // Below: a column at (0, 0), beams (0, 0)-(5, 0)-(10, 0), and a panel
  // from (10, 0) to (10, 3). Above: columns at (0, 0), (5, 0) and (10, 0).
  Column(0, 0, 0.4, 0.4, 1);
  TEV_BEAM_ENTITY* left = Beam(0, 0, 5, 0, 1);
  TEV_BEAM_ENTITY* right = Beam(5, 0, 10, 0, 1);
  Beam(10, 0, 10, 3, 1, TEV_BEAM_SUBTYPE_PANEL);
  Regenerate(1);
  TEV_COLUMN_ENTITY* onColumn = Column(0, 0, 0.4, 0.4, 0);
  TEV_COLUMN_ENTITY* onBeam = Column(5, 0, 0.4, 0.4, 0);
  TEV_COLUMN_ENTITY* onPanel = Column(10, 0, 0.4, 0.4, 0);
  Regenerate(0);
  onColumn->stateFlags |= TEV_STATE_ON_BEAM;  // cleared by the pass

  TevMarkContinuousColumns(Stories());
  auto marked = [](const TEV_ENTITY* e) { return (e->stateFlags & TEV_STATE_ON_BEAM) != 0; };
  EXPECT_FALSE(marked(onColumn)) << "a column above a column";
  EXPECT_TRUE(marked(onBeam));
  EXPECT_FALSE(marked(onPanel)) << "a node below with a panel";
  EXPECT_TRUE(marked(left));
  EXPECT_TRUE(marked(right));
  EXPECT_EQ(Story(0).flagBytes[TevStoryFlag::kColumnOnBeam], 1);

  // Marks and the story flag come from the pass alone: run again, the same.
  TevMarkContinuousColumns(Stories());
  EXPECT_TRUE(marked(onBeam));
  EXPECT_FALSE(marked(onColumn));
  EXPECT_EQ(Story(0).flagBytes[TevStoryFlag::kColumnOnBeam], 1);
}

}  // namespace column_continuity_test
