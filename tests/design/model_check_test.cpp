// The model check on small projects of three stories: each refusal with
// its message in the order of the checks, the members it names selected,
// nothing else changed; and a project that passes.
#include "design/model_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_driver.h"
#include "design/design_stages.h"
#include "model/fixed_answers.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "tests/structure/story_fixture.h"

namespace {

class ModelCheck : public StoryFixture {
 protected:
  ModelCheck() {
    project_.SetFormworkMode();  // where beams are seen and selected
    for (int i = 0; i < 3; ++i) Drawing(i);  // every story open
  }
  // One column (a supporting member) in every story.
  void ColumnsEverywhere() {
    for (int i = 0; i < 3; ++i) Column(0, 0, 0.3, 0.5, i);
  }
  bool Check() {
    for (int i = 0; i < 3; ++i) versions_[i] = Drawing(i).ContentVersion();
    TevAnalysisContext context{project_, policy_, progress_, drawings_};
    bool ok = TevCheckProjectAnalysable(context);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Drawing(i).ContentVersion(), versions_[i]) << "story " << i << " changed";
    return ok;
  }
  std::vector<int> TextIds() const {
    std::vector<int> ids;
    for (const TevNotice& n : policy_.Notices()) ids.push_back(n.textId);
    return ids;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TevNotice& n : policy_.Notices()) texts.push_back(n.text);
    return texts;
  }
  // A beam of the story whose nodes a file or a table left wrong.
  TEV_BEAM_ENTITY* JoinedBeam(const char* name, int story, double length = 3) {
    TEV_BEAM_ENTITY* beam = Beam(0, 0, length, 0, story);
    beam->SetEntityId(name);
    Regenerate(story);
    return beam;
  }

  TevFixedAnswers policy_;
  TevSilentProgress progress_;
  TevOpenStoryDrawings drawings_;
  uint64_t versions_[3] = {};
};

TEST_F(ModelCheck, EveryStoryNeedsAColumnWithATopOrAPanel) {
  struct Case {
    const char* what;
    int freeTops;      // stories 0..freeTops-1 have only a free-topped column
    bool panelInTop;   // the top story has a panel besides
    bool ok;
  } cases[] = {
      {"columns everywhere", 0, false, true},
      {"the top story's column is free-topped", 1, false, false},
      {"every column free-topped", 3, false, false},
      {"a panel beside the free-topped column", 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < 3; ++i) {
      TEV_COLUMN_ENTITY* column = Column(0, 0, 0.3, 0.5, i);
      if (i < c.freeTops) column->SetOptionFlags(TEV_OPT_UPPER_NODE_FREE, true);
    }
    if (c.panelInTop) Beam(2, 0, 6, 0, 0, TEV_BEAM_SUBTYPE_PANEL);
    TevFixedAnswers fresh;
    std::swap(policy_, fresh);
    EXPECT_EQ(Check(), c.ok);
    EXPECT_EQ(TextIds(), c.ok ? std::vector<int>{} : std::vector<int>{TEV_STR_NO_SUPPORTING_MEMBER});
    for (int i = 0; i < 3; ++i) Drawing(i).Clear();
  }
}

TEST_F(ModelCheck, AnEmptyStoryRefusesWithTheFirstMessageOnly) {
  Column(0, 0, 0.3, 0.5, 0);
  // Story 1 empty, the ground story with a beam on one node: the first
  // check stops before the others look.
  Column(0, 0, 0.3, 0.5, 2);
  TEV_BEAM_ENTITY* beam = JoinedBeam("K1", 2);
  beam->nodeIds[1] = beam->nodeIds[0];
  EXPECT_FALSE(Check());
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_NO_SUPPORTING_MEMBER});
  EXPECT_EQ(Drawing(2).Selection().Count(), 0);
}

TEST_F(ModelCheck, ColumnsAndPanelsMayNotReachIntoTheStoryAbove) {
  struct Case {
    const char* what;
    double reach;  // the middle story's column's UPPERELEV, or panel's top over the story
    bool panel;
    bool ok;
  } cases[] = {
      {"column flush", 0, false, true},
      {"column within the tolerance", 5e-8, false, true},
      {"column just beyond it", 1.5e-7, false, false},
      {"column 5 cm into the column above", 0.05, false, false},
      {"panel flush", 0, true, true},
      {"panel 5 cm into the panel above", 0.05, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnsEverywhere();
    Regenerate(1);
    if (c.panel) {
      TEV_BEAM_ENTITY* upper = Beam(2, 0, 6, 0, 0, TEV_BEAM_SUBTYPE_PANEL);
      TEV_BEAM_ENTITY* lower = Beam(2, 0, 6, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
      upper->elevation = 0;
      lower->elevation = 0;
      lower->height = Story(1).Height() + c.reach;
    } else {
      TEV_COLUMN_ENTITY* lower = static_cast<TEV_COLUMN_ENTITY*>(Drawing(1).Columns().front());
      lower->upperElevation = c.reach;
    }
    TevFixedAnswers fresh;
    std::swap(policy_, fresh);
    EXPECT_EQ(Check(), c.ok);
    int refusal = c.panel ? TEV_STR_OVERLAPPING_PANELS : TEV_STR_OVERLAPPING_COLUMNS;
    EXPECT_EQ(TextIds(), c.ok ? std::vector<int>{} : std::vector<int>{refusal});
    for (int i = 0; i < 3; ++i) Drawing(i).Clear();
  }
}

TEST_F(ModelCheck, BeamsOnOneNodeInTwoStoriesAreBothSelectedAndNamed) {
  ColumnsEverywhere();
  TEV_BEAM_ENTITY* top = JoinedBeam("K7", 0);
  TEV_BEAM_ENTITY* ground = JoinedBeam("K3", 2);
  TEV_BEAM_ENTITY* fine = JoinedBeam("K4", 1);
  top->nodeIds[1] = top->nodeIds[0];
  ground->nodeIds[0] = ground->nodeIds[1];
  // A zero span elsewhere is not looked at while beams on one node are found.
  fine->SetPointXY(1, fine->X[0], fine->Y[0]);
  EXPECT_FALSE(Check());
  const std::string head = "Proje, analize uygun değil.\n";
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         head + "K7-2. KAT kirişinin sol ve sağ düğüm noktaları aynı !\nBu obje seçildi.",
                         head + "K3-" + Story(2).Name() + " kirişinin sol ve sağ düğüm noktaları aynı !\nBu obje seçildi.",
                     }));
  EXPECT_EQ(TextIds(), (std::vector<int>{TEV_STR_BEAM_ENDS_ON_ONE_NODE, TEV_STR_BEAM_ENDS_ON_ONE_NODE}));
  EXPECT_TRUE(Drawing(0).Selection().Contains(top));
  EXPECT_TRUE(Drawing(2).Selection().Contains(ground));
  EXPECT_FALSE(Drawing(1).Selection().Contains(fine));
}

TEST_F(ModelCheck, ZeroSpansAndZeroSectionsAreNamedAfterTheNodeCheck) {
  struct Case {
    const char* what;
    void (*spoil)(TEV_BEAM_ENTITY& beam, TEV_COLUMN_ENTITY& column);
    int textId;
    bool beamNamed;
  } cases[] = {
      {"zero span", [](TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) { b.SetPointXY(1, b.X[0], b.Y[0]); },
       TEV_STR_ZERO_CLEAR_SPAN, true},
      {"span within 1e-7", [](TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) { b.SetPointXY(1, b.X[0] + 5e-8, b.Y[0]); },
       TEV_STR_ZERO_CLEAR_SPAN, true},
      {"zero width", [](TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) { b.thickness = 0; }, TEV_STR_ZERO_SECTION, true},
      {"negative height", [](TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) { b.height = -0.5; }, TEV_STR_ZERO_SECTION, true},
      {"column of no side", [](TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY& c) { c.yLength = 0; }, TEV_STR_ZERO_SECTION, false},
      {"a column side of NaN",
       [](TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY& c) { c.xLength = std::nan(""); }, TEV_STR_ZERO_SECTION, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnsEverywhere();
    TEV_BEAM_ENTITY* beam = JoinedBeam("K2", 1);
    auto* column = static_cast<TEV_COLUMN_ENTITY*>(Drawing(1).Columns().front());
    column->SetEntityId("S9");
    c.spoil(*beam, *column);
    TevFixedAnswers fresh;
    std::swap(policy_, fresh);
    EXPECT_FALSE(Check());
    ASSERT_EQ(TextIds(), std::vector<int>{c.textId});
    const std::string name = c.beamNamed ? "K2-1. KAT" : "S9-1. KAT";
    EXPECT_NE(Texts()[0].find(name), std::string::npos) << Texts()[0];
    EXPECT_EQ(Drawing(1).Selection().Contains(beam), c.beamNamed);
    EXPECT_EQ(Drawing(1).Selection().Contains(column), !c.beamNamed);
    for (int i = 0; i < 3; ++i) Drawing(i).Clear();
  }
}

TEST_F(ModelCheck, FootingsWithoutSizeOrDepthAreRefused) {
  // The footing is a plate of its plan sizes and mean depth: none of them
  // may be 0 (or not a number).
  struct Case {
    const char* what;
    double width, height, side, column;
    bool refused;
  } cases[] = {
      {"2 x 2, 0.5 deep", 2, 2, 0.5, 0.5, false},
      {"zero width", 0, 2, 0.5, 0.5, true},
      {"zero height", 2, 0, 0.5, 0.5, true},
      {"no depth", 2, 2, 0, 0, true},
      {"width of NaN", std::nan(""), 2, 0.5, 0.5, true},
      {"sloped to an edge of 0", 2, 2, 0, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnsEverywhere();
    auto* column = static_cast<TEV_COLUMN_ENTITY*>(Drawing(1).Columns().front());
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing(1));
    footing->width = footing->height = 2;
    ASSERT_TRUE(footing->PlaceUnder(column));
    footing->SetEntityId("T1");
    footing->AssignHandle();
    Drawing(1).AddEntity(footing);
    footing->OnAdded();
    footing->width = c.width, footing->height = c.height;
    footing->heightAtSide = c.side, footing->heightAtColumn = c.column;
    TevFixedAnswers fresh;
    std::swap(policy_, fresh);
    EXPECT_EQ(Check(), !c.refused);
    if (c.refused) {
      ASSERT_EQ(TextIds(), std::vector<int>{TEV_STR_ZERO_SECTION});
      EXPECT_NE(Texts()[0].find("T1-1. KAT"), std::string::npos) << Texts()[0];
    }
    for (int i = 0; i < 3; ++i) Drawing(i).Clear();
  }
}

TEST_F(ModelCheck, TheRunStopsAtTheInstalledCheck) {
  TevAnalysisStages saved = TevInstallAnalysisStages({});
  TevInstallDesignStages();
  bool loadsRan = false;
  {
    TevAnalysisStages stages = TevInstallAnalysisStages({});
    stages.shareLoads = [&](TevAnalysisContext&, const TevStoryDrawing&) { loadsRan = true; };
    TevInstallAnalysisStages(stages);
  }
  Column(0, 0, 0.3, 0.5, 0);
  TevAnalysisContext context{project_, policy_, progress_, drawings_};
  EXPECT_EQ(TevRunLoadStage(context, true, true, false), TevStageResult::Refused);
  EXPECT_FALSE(loadsRan);
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_NO_SUPPORTING_MEMBER});
  Column(0, 0, 0.3, 0.5, 1);
  Column(0, 0, 0.3, 0.5, 2);
  EXPECT_EQ(TevRunLoadStage(context, true, true, false), TevStageResult::Done);
  EXPECT_TRUE(loadsRan);
  TevInstallAnalysisStages(saved);
}

}  // namespace
