// One sound building run through the whole analysis at the plan origin and
// moved far from it (national grid coordinates): its two stories of 3 x 3
// columns on a square grid, the beams between them, those along x
// carrying walls, the modal earthquake analysis; in the fuller figure also
// continuous foundations, analysed slabs with strips and a point load, and
// the slab stage. Moved anywhere within the range the check takes it is
// the same building: the same weights, periods, earthquake forces, end
// forces, foundation forces, slab moments and displacements at its
// corners, to 1e-9 of each quantity's largest value. Moved so far that the
// drawing's own node tolerance (1e-7 of the coordinate) takes a short
// beam's two ends for one node, the check names that beam before any
// analysis runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "design/drift_checks.h"
#include "design/model_check.h"
#include "core/geometry2d.h"
#include "elements/slab_entity.h"
#include "elements/slab_rebar_line.h"
#include "elements/slab_trace.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"
#include "stages/analysis_driver.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/load_entity.h"
#include "structure/member_results.h"
#include "tests/structure/placed_members.h"
#include "view/story_windows.h"

namespace far_building_test {

// What a run stores, each quantity in a list of its own.
struct Stored {
  std::vector<double> weights, periods, storyForces, endForces, corners, foundationForces, slabMoments;
};

// What stands on the grid besides the columns and beams.
struct Figure {
  double column = 0.5, bay = 4;  // column side, bay
  bool foundations = false;      // continuous ones under the lowest story's beams
  bool slabs = false;            // an analysed floor slab in each bay, strips across it
};

class FarBuilding : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  FarBuilding() : saved_(TevSS()) {
    TevBuildStructSettings(TevSS());
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kRunFlag308, 0);  // no question
  }
  ~FarBuilding() override { TevSS() = saved_; }

  // The two stories with the building's lower left column at (x0, y0).
  void Build(TevProject& project, double x0, double y0, const Figure& figure) {
    const double column = figure.column, bay = figure.bay;
    project.SetFormworkMode();
    project.analysisMethod = TEV_ANALYSIS_MODAL;
    project.InsertStory(0)->SetName("1. KAT");
    for (int s = 0; s < 2; ++s) project.GetStory(s)->SetHeight(3);
    project.UpdateElevations();
    for (int s = 0; s < 2; ++s) {
      TevStory& story = *project.GetStory(s);
      ASSERT_TRUE(story.LoadDrawing());
      TevDrawing& d = *story.Drawing();
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) TevPlaceColumn(d, x0 + bay * i, y0 + bay * j, column, column);
      // alongX[i][j]: the beam along x from column (i, j), carrying a wall.
      TEV_BEAM_ENTITY* alongX[2][3];
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
          alongX[i][j] = TevPlaceBeam(d, x0 + bay * i, y0 + bay * j, x0 + bay * (i + 1), y0 + bay * j);
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) alongX[i][j]->wallLoad = 1500;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) TevPlaceBeam(d, x0 + bay * i, y0 + bay * j, x0 + bay * i, y0 + bay * (j + 1));
      if (figure.foundations && s == 1) {
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) {
            if (i < 2) TevPlaceStripFoundation(d, x0 + bay * i, y0 + bay * j, x0 + bay * (i + 1), y0 + bay * j, 0.8);
            if (j < 2) TevPlaceStripFoundation(d, x0 + bay * i, y0 + bay * j, x0 + bay * i, y0 + bay * (j + 1), 0.8);
          }
      }
      TevRegenerateStory(d);
      if (!figure.slabs) continue;
      // Each slab found round the middle of its bay as a click there finds
      // it: its outline then runs along the beams' inner faces (beams of
      // 0.25 as placed) and round the columns.
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
          const double left = x0 + bay * i + 0.125, right = x0 + bay * (i + 1) - 0.125;
          const double bottom = y0 + bay * j + 0.125, top = y0 + bay * (j + 1) - 0.125;
          TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(d, left, bottom, right, top);
          const double midX = x0 + bay * i + bay / 2, midY = y0 + bay * j + bay / 2;
          TevSlabTrace trace(d, TevSlabBoundsFor(false, TEV_MODE_FORMWORK), slab->elevation);
          const int side = TevSlabSideOfMember(*alongX[i][j], {midX, midY});
          ASSERT_TRUE(trace.Run(alongX[i][j], side));
          slab->refSide = side;
          slab->refNode = alongX[i][j]->nodeIds[0];
          for (TEV_ENTITY* member : trace.Chain()) slab->AddParent(member, true), member->AddChild(slab);
          slab->AttachToNodes();
          slab->workType = 1;  // analysed as a plate
          slab->constructionType = TEV_SLAB_PLAIN;
          slab->finiteElementSize = 0.5;
          // A strip across the slab each way through its middle.
          slab->rebarLines = {Strip({left, midY}, {right, midY}), Strip({midX, bottom}, {midX, top})};
        }
      // A point load 5 mm short of a line of the first slab's lattice each
      // way: it loads the element before the lines. (The outline spans
      // 0.125 to 4.875 each way; 4.75 on 0.5 lays the lattice 0.125 in,
      // at 0.25 + 0.5 i.)
      auto* load = new TEV_LOAD_ENTITY(&d, TEV_LOAD_POINT);
      load->SetPointXY(0, x0 + 2.25 - 0.005, y0 + 2.25 - 0.005);
      load->g = 2000;
      load->q = 500;
      load->AssignHandle();
      d.AddEntity(load);
      TevRegenerateStory(d);
    }
  }

  // A reinforcement strip of a floor slab from a to b.
  static TevSlabRebarLine Strip(const GeoPoint2& a, const GeoPoint2& b) {
    GeoLine2 line;
    EXPECT_EQ(GeoLineThroughPoints(a, b, &line), GEO_OK);
    EXPECT_EQ(GeoNormalizeLine(&line), GEO_OK);
    TevSlabRebarLine strip;
    strip.SetLine(line);
    strip.SetSegment({a, b});
    strip.SetKind(1);
    strip.SetWorkingType(1);
    return strip;
  }

  Stored Run(double x0, double y0, const Figure& figure = {}) {
    TevProject project("Ev");
    Build(project, x0, y0, figure);
    TevFixedAnswers policy;
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{project, policy, progress, drawings, TevSS()};
    EXPECT_EQ(TevRunAnalysis(context), TevStageResult::Done)
        << (policy.Notices().empty() ? "" : policy.Notices().front().text);
    Stored stored;
    for (const TEV_MODAL_SUMMARY* summary : {&project.modalX, &project.modalY})
      stored.periods.insert(stored.periods.end(), summary->period.begin(), summary->period.end());
    for (int s = 0; s < project.StoryCount(); ++s) {
      TevStory& story = *project.GetStory(s);
      stored.weights.push_back(story.Weight());
      for (const TEV_STORY_MODAL_RESULTS* record : {&story.modalX, &story.modalY}) {
        stored.storyForces.push_back(record->combinedModalForce);
        stored.storyForces.push_back(record->equivalentStaticForce);
      }
      // The corners of the story's members, moved by each load case.
      for (int loadCase = 0; loadCase < TEV_STORY_LOAD_CASES; ++loadCase) {
        GeoPoint2 corners[4];
        TevStoryCornerDisplacements(loadCase, &story, corners);
        for (const GeoPoint2& c : corners) stored.corners.push_back(c.x), stored.corners.push_back(c.y);
      }
      for (TEV_ENTITY* e : TevEntities(story.Drawing()->Entities())) {
        const TevMemberResultTable* table = nullptr;
        if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e)) table = &column->results;
        if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(e)) table = &beam->results;
        if (table) {
          for (int row = 0; row < 12; ++row)
            for (int c = 0; c < 14; ++c) stored.endForces.push_back(table->GetResult(row, c));
        }
        if (auto* foundation = dynamic_cast<TEV_FOUNDATION_ENTITY*>(e))
          for (int row = 0; row < TEV_FOUNDATION_RESULT_ROWS; ++row)
            for (int c = 0; c < TEV_RESULT_COLUMNS; ++c)
              stored.foundationForces.push_back(foundation->results.GetResult(row, c));
      }
    }
    // Last, as it regenerates the stories and with them their results: the
    // slab stage of each story, the strips' moments and the moments
    // sampled along them.
    for (int s = 0; figure.slabs && s < project.StoryCount(); ++s) {
      EXPECT_EQ(TevRunSlabStage(context, *project.GetStory(s)), TevStageResult::Done)
          << (policy.Notices().empty() ? "" : policy.Notices().back().text);
      for (TEV_ENTITY* e : TevEntities(project.GetStory(s)->Drawing()->Entities()))
        if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(e))
          for (const TevSlabRebarLine& strip : slab->rebarLines) {
            for (TevStripValue v : {TevStripValue::MomentStart, TevStripValue::MomentEnd, TevStripValue::MomentSpan})
              stored.slabMoments.push_back(strip.Value(v));
            for (const TevTriple& sample : strip.triples) stored.slabMoments.push_back(sample.x);
          }
    }
    return stored;
  }

  TevStructSettings saved_;
  TevStoryWindows windows_;  // the story files' format; no window is shown
};

// Each value within 1e-9 of the largest of its list. The member tables
// store floats: there a value may also fall one float step apart, as two
// doubles a hair apart round to neighbouring floats.
void ExpectSame(const std::vector<double>& far, const std::vector<double>& near, const char* what,
                bool storedAsFloat = false) {
  ASSERT_EQ(far.size(), near.size()) << what;
  ASSERT_FALSE(near.empty()) << what;
  double largest = 0;
  for (double v : near) largest = std::max(largest, std::fabs(v));
  ASSERT_GT(largest, 0) << what;
  for (size_t i = 0; i < near.size(); ++i) {
    const float f = static_cast<float>(std::fabs(near[i]));
    const double floatStep = storedAsFloat ? std::nextafter(f, INFINITY) - f : 0.0;
    EXPECT_NEAR(far[i], near[i], 1e-9 * largest + floatStep) << what << " " << i;
  }
}

TEST_F(FarBuilding, GivesWhatItGivesAtTheOrigin) {
  const Stored origin = Run(0, 0);
  // The earthquake loads something: two modes a direction at least.
  ASSERT_GE(origin.periods.size(), 4u);
  EXPECT_GT(origin.periods[0], 0.1);
  const struct {
    double x, y;
  } places[] = {{131072, 131072}, {524288, 4194304}, {-2097152, 8388608}};
  for (const auto& place : places) {
    SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
    const Stored far = Run(place.x, place.y);
    ExpectSame(far.weights, origin.weights, "story weights");
    ExpectSame(far.periods, origin.periods, "periods");
    ExpectSame(far.storyForces, origin.storyForces, "story forces");
    ExpectSame(far.endForces, origin.endForces, "end forces", true);
    ExpectSame(far.corners, origin.corners, "corner displacements");
  }
}

// Moved by amounts that are no sums of powers of two, the drawing's own
// crossings keep their digits too, and so do the slabs' plate meshes.
// Near a national grid's origin (to 2e5 m) the figure has 0.4 columns on
// 5 m bays, continuous foundations and analysed slabs whose outlines step
// 7.5 cm round the columns; the drawing's own tolerance (1e-7 of a
// coordinate) stays finer than that step there, so the outlines are the
// same. Out to the edge of the range the check takes, where that tolerance
// reaches a metre and would take such a step for one point, the figure is
// the frame and its foundations; its columns are of 0.5, whose corners are
// stored exactly (a corner 0.2 from a whole metre is stored only to
// 5e-10 m at 4.5e6 m, which alone moves a 0.4 column's second moment by
// 1e-8), so the figure moved is the same figure.
TEST_F(FarBuilding, GivesWhatItGivesAtTheOriginMovedByAnyAmount) {
  const Figure near{0.4, 5, true, true}, far{0.5, 5, true, false};
  const struct {
    const Figure* figure;
    std::vector<GeoPoint2> places;
  } cases[] = {
      {&near, {{100000, 100000}, {100000.3, 100000.7}, {-123456.789, 187654.321}}},
      {&far, {{500000, 4500000}, {500000.1, 4500000.1}, {3e6 + 0.37, -3e6 - 0.11}, {-9999989.9, 9999989.3}}},
  };
  for (const auto& c : cases) {
    const Stored origin = Run(0, 0, *c.figure);
    ASSERT_GE(origin.periods.size(), 4u);
    ASSERT_EQ(origin.slabMoments.empty(), !c.figure->slabs);
    for (const GeoPoint2& place : c.places) {
      SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
      const Stored far = Run(place.x, place.y, *c.figure);
      ExpectSame(far.weights, origin.weights, "story weights");
      ExpectSame(far.periods, origin.periods, "periods");
      ExpectSame(far.storyForces, origin.storyForces, "story forces");
      ExpectSame(far.endForces, origin.endForces, "end forces", true);
      ExpectSame(far.corners, origin.corners, "corner displacements");
      ExpectSame(far.foundationForces, origin.foundationForces, "foundation forces", true);
      if (c.figure->slabs) ExpectSame(far.slabMoments, origin.slabMoments, "slab moments");
    }
  }
}

TEST_F(FarBuilding, AShortBeamWhoseEndsTheDrawingTakesForOneNodeIsNamed) {
  // At y = 4.2e6 m the node tolerance is 0.42 m along y: a beam of 0.25 m
  // along y from a column of the first story has both its ends on one
  // node.
  TevProject project("Ev");
  Build(project, 524288, 4194304, {});
  TevDrawing& d = *project.GetStory(0)->Drawing();
  TEV_BEAM_ENTITY* shortBeam = TevPlaceBeam(d, 524288 + 8, 4194304 + 8, 524288 + 8, 4194304 + 8.25);
  shortBeam->SetEntityId("K99");
  TevRegenerateStory(d);
  ASSERT_EQ(shortBeam->GetNode(0), shortBeam->GetNode(1));
  TevFixedAnswers policy;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project, policy, progress, drawings, TevSS()};
  EXPECT_EQ(TevRunAnalysis(context), TevStageResult::Refused);
  ASSERT_FALSE(policy.Notices().empty());
  EXPECT_EQ(policy.Notices().front().textId, TEV_STR_BEAM_ENDS_ON_ONE_NODE);
  EXPECT_NE(policy.Notices().front().text.find("K99"), std::string::npos) << policy.Notices().front().text;
  EXPECT_EQ(project.analysisFlags, (std::array<uint8_t, 3>{0, 0, 0}));
}

}  // namespace far_building_test
