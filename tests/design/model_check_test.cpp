// The model check on small projects of three stories: each refusal with
// its message in the order of the checks, the members it names selected,
// nothing else changed; and a project that passes. Its input check, which
// the stages run without the model check run on their own: stories,
// coordinates, sizes, heights, slab supports and the soil, of the whole
// project or of one story.
#include "design/model_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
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
    TevAnalysisContext context{project_, policy_, progress_, drawings_, TevSS()};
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
  // Columns everywhere, and in story 1 the beam K2 3 m along x from its
  // column, named S9.
  std::pair<TEV_BEAM_ENTITY*, TEV_COLUMN_ENTITY*> BeamFromColumn() {
    ColumnsEverywhere();
    TEV_BEAM_ENTITY* beam = JoinedBeam("K2", 1);
    auto* column = static_cast<TEV_COLUMN_ENTITY*>(Drawing(1).Columns().front());
    column->SetEntityId("S9");
    return {beam, column};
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
    auto [beam, column] = BeamFromColumn();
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

TEST_F(ModelCheck, WhatNoAnalysisCanUseIsNamedAfterTheSpans) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Story 1 holds a column S9 at the origin (0.3 x 0.5, as tall as its
  // story) and a beam K2 from it 3 m along x.
  struct Case {
    const char* what;
    std::function<void(TevDrawing&, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY&)> spoil;
    int textId;      // 0: passes
    const char* named;
    bool seen = true;  // the member named is seen in the formwork plan, and selected
  } cases[] = {
      {"as built", nullptr, 0, ""},
      {"a beam end at no number", [](TevDrawing&, TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) { b.X[1] = kNaN; },
       TEV_STR_BAD_COORDINATES, "K2-1. KAT"},
      // Not a zero section, which the area of its outline of no number
      // would make of it: its place is what is wrong.
      {"a column at x of no number",
       [](TevDrawing&, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY& c) {
         c.origin.x = kNaN;
         c.BuildOutline();
       },
       TEV_STR_BAD_COORDINATES, "S9-1. KAT"},
      {"a column 1e8 m out",
       [](TevDrawing&, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY& c) {
         c.origin.y = 1e8;
         c.BuildOutline();
       },
       TEV_STR_BAD_COORDINATES, "S9-1. KAT"},
      // A national grid's northing stays within the limit.
      {"a beam at 4 500 km north",
       [](TevDrawing&, TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) {
         b.SetPointXY(0, 500000, 4500000);
         b.SetPointXY(1, 500003, 4500000);
       },
       0, ""},
      {"a beam 2 km deep", [](TevDrawing&, TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) { b.height = 2000; },
       TEV_STR_BAD_SIZES, "K2-1. KAT"},
      {"a column side of infinity",
       [](TevDrawing&, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY& c) {
         c.yLength = std::numeric_limits<double>::infinity();
       },
       TEV_STR_BAD_SIZES, "S9-1. KAT"},
      {"a beam raised by no number", [](TevDrawing&, TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) { b.elevation = kNaN; },
       TEV_STR_BAD_SIZES, "K2-1. KAT"},
      // Its foot and its top both 0.2 m above its floor: no height at all.
      {"a column of no height",
       [](TevDrawing&, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY& c) {
         c.upperElevation = 0.2 - c.StoryHeight();
         c.elevation = 0.2;
       },
       TEV_STR_ZERO_HEIGHT, "S9-1. KAT"},
      {"a column 1 cm high",
       [](TevDrawing&, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY& c) { c.upperElevation = 0.01 - c.StoryHeight(); },
       0, ""},
      {"a tie beam of no length",
       [](TevDrawing& d, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY&) {
         TevPlaceTieBeam(d, 4, 4, 4, 4)->SetEntityId("B1");
       },
       TEV_STR_ZERO_CLEAR_SPAN, "B1-1. KAT", false},
      {"a tie beam of no width",
       [](TevDrawing& d, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY&) {
         TEV_BEAM_ENTITY* tie = TevPlaceTieBeam(d, 0, 4, 5, 4);
         tie->SetEntityId("B1");
         tie->thickness = 0;
       },
       TEV_STR_ZERO_SECTION, "B1-1. KAT", false},
      {"a floor slab on the beam",
       [](TevDrawing& d, TEV_BEAM_ENTITY& b, TEV_COLUMN_ENTITY&) {
         TevPlaceRectSlab(d, 0, 0, 3, 3, {&b})->workType = 1;
       },
       0, ""},
      {"a floor slab on no member",
       [](TevDrawing& d, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY&) {
         TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(d, 0, 0, 3, 3);
         slab->workType = 1;
         slab->SetEntityId("D4");
       },
       TEV_STR_UNSUPPORTED_SLAB, "D4-1. KAT"},
      // The architectural plan's slab carries nothing in the analyses.
      {"an architectural slab on no member",
       [](TevDrawing& d, TEV_BEAM_ENTITY&, TEV_COLUMN_ENTITY&) { TevPlaceRectSlab(d, 0, 0, 3, 3); }, 0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto [beam, column] = BeamFromColumn();
    if (c.spoil) c.spoil(Drawing(1), *beam, *column);
    TevFixedAnswers fresh;
    std::swap(policy_, fresh);
    EXPECT_EQ(Check(), c.textId == 0);
    if (c.textId == 0) {
      EXPECT_EQ(TextIds(), std::vector<int>{});
    } else {
      ASSERT_EQ(TextIds(), std::vector<int>{c.textId});
      EXPECT_NE(Texts()[0].find(c.named), std::string::npos) << Texts()[0];
      EXPECT_EQ(Drawing(1).Selection().Count(), c.seen ? 1 : 0);
    }
    for (int i = 0; i < 3; ++i) Drawing(i).Clear();
  }
}

TEST_F(ModelCheck, EveryStoryOfNoHeightIsNamed) {
  ColumnsEverywhere();
  Story(0).SetHeight(std::numeric_limits<double>::quiet_NaN());
  Story(2).SetHeight(0);
  EXPECT_FALSE(Check());
  EXPECT_EQ(TextIds(), (std::vector<int>{TEV_STR_BAD_STORY_HEIGHT, TEV_STR_BAD_STORY_HEIGHT}));
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[0], "Proje, analize uygun değil.\n2. KAT katının yüksekliği sıfır veya geçersiz !");
  EXPECT_NE(Texts()[1].find(Story(2).Name() + " katının"), std::string::npos);
}

TEST_F(ModelCheck, TheSoilIsNamedOnceByTheFirstMemberOnIt) {
  // Two footings in the ground story; a soil modulus that is not above 0
  // is one setting, told once.
  struct Case {
    double modulus;
    bool refused;
  } cases[] = {{2000, false}, {0, true}, {-1, true}, {std::numeric_limits<double>::quiet_NaN(), true}};
  TevStructSettings saved = TevSS();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modulus);
    ColumnsEverywhere();
    Column(4, 0, 0.3, 0.5, 2);
    int named = 0;
    for (TEV_COLUMN_ENTITY* column : {static_cast<TEV_COLUMN_ENTITY*>(Drawing(2).Columns().front()),
                                      static_cast<TEV_COLUMN_ENTITY*>(Drawing(2).Columns().back())}) {
      auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing(2));
      footing->width = footing->height = 2;
      footing->heightAtSide = footing->heightAtColumn = 0.5;
      ASSERT_TRUE(footing->PlaceUnder(column));
      footing->SetEntityId("T" + std::to_string(++named));
      footing->AssignHandle();
      Drawing(2).AddEntity(footing);
      footing->OnAdded();
    }
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetDouble(TevMaterials::kAnalysis240, c.modulus);
    TevFixedAnswers fresh;
    std::swap(policy_, fresh);
    EXPECT_EQ(Check(), !c.refused);
    if (c.refused) {
      ASSERT_EQ(TextIds(), std::vector<int>{TEV_STR_BAD_SOIL_MODULUS});
      EXPECT_NE(Texts()[0].find("T1-" + Story(2).Name()), std::string::npos) << Texts()[0];
    }
    for (int i = 0; i < 3; ++i) Drawing(i).Clear();
  }
  TevSS() = saved;
}

TEST_F(ModelCheck, TheInputCheckOfOneStoryLooksAtThatStoryAlone) {
  ColumnsEverywhere();
  TEV_BEAM_ENTITY* beam = JoinedBeam("K2", 0);
  beam->X[1] = std::numeric_limits<double>::quiet_NaN();
  TevAnalysisContext context{project_, policy_, progress_, drawings_, TevSS()};
  EXPECT_TRUE(TevCheckAnalysisInput(context, &Story(1)));
  EXPECT_TRUE(policy_.Notices().empty());
  EXPECT_FALSE(TevCheckAnalysisInput(context, &Story(0)));
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_BAD_COORDINATES});
  EXPECT_FALSE(TevCheckAnalysisInput(context));
}

TEST_F(ModelCheck, TheRunStopsAtTheModelCheck) {
  // The load stage's state byte tells whether its analyses ran.
  const int loads = TevAnalysisState::kVerticalLoads;
  Column(0, 0, 0.3, 0.5, 0);
  TevAnalysisContext context{project_, policy_, progress_, drawings_, TevSS()};
  ASSERT_EQ(project_.analysisFlags[loads], 0);
  EXPECT_EQ(TevRunLoadStage(context, true, true, false), TevStageResult::Refused);
  EXPECT_EQ(project_.analysisFlags[loads], 0);
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_NO_SUPPORTING_MEMBER});
  Column(0, 0, 0.3, 0.5, 1);
  Column(0, 0, 0.3, 0.5, 2);
  EXPECT_EQ(TevRunLoadStage(context, true, true, false), TevStageResult::Done);
  EXPECT_EQ(project_.analysisFlags[loads], 1);
}

}  // namespace
