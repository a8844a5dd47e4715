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
#include "analysis/singular_foundation_analyzer.h"
#include "design/drift_checks.h"
#include "design/footing_design.h"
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
#include "structure/singular_foundation_entity.h"
#include "tests/structure/placed_members.h"
#include "view/story_windows.h"

namespace far_building_test {

// What a run stores, each quantity in a list of its own.
struct Stored {
  std::vector<double> weights, periods, storyForces, endForces, corners, foundationForces, slabMoments;
  std::vector<double> footings;                   // settlements and steel of the single footings
  std::vector<double> raftLoads, raftMoments;     // the raft's loads on its foundations, its strips
  std::vector<double> ribForces, ribSpans;        // the ribs' end forces, and where they start and span
};

// What stands on the grid besides the columns and beams.
struct Figure {
  double column = 0.5, bay = 4;  // column side, bay
  bool foundations = false;      // continuous ones under the lowest story's beams
  bool slabs = false;            // an analysed floor slab in each bay, strips across it
  int slabKind = TEV_SLAB_PLAIN;  // those slabs plain, ribbed or waffle
  bool footings = false;         // single footings under the lowest story's columns
  bool raft = false;             // a raft slab in each bay between the continuous foundations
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
      TEV_COLUMN_ENTITY* columns[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) columns[i][j] = TevPlaceColumn(d, x0 + bay * i, y0 + bay * j, column, column);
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
        // stripX[i][j] along x from column (i, j), stripY[i][j] along y.
        TEV_FOUNDATION_ENTITY* stripX[2][3];
        TEV_FOUNDATION_ENTITY* stripY[3][2];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) {
            if (i < 2)
              stripX[i][j] =
                  TevPlaceStripFoundation(d, x0 + bay * i, y0 + bay * j, x0 + bay * (i + 1), y0 + bay * j, 0.8);
            if (j < 2)
              stripY[i][j] =
                  TevPlaceStripFoundation(d, x0 + bay * i, y0 + bay * j, x0 + bay * i, y0 + bay * (j + 1), 0.8);
          }
        for (int i = 0; figure.raft && i < 2; ++i)
          for (int j = 0; j < 2; ++j)
            PlaceRaftSlab(d, x0 + bay * i, y0 + bay * j, bay, {stripX[i][j], stripY[i][j], stripX[i][j + 1], stripY[i + 1][j]});
      }
      if (figure.footings && s == 1)
        for (auto& line : columns)
          for (TEV_COLUMN_ENTITY* c : line) {
            auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&d);
            footing->width = footing->height = 2;
            // The flat top 0.125 beyond the column: its edges fall on no
            // point halfway between two of the plate's nodes, where the
            // nearer one is a matter of the last bit.
            footing->innerOffset = 0.125;
            ASSERT_TRUE(footing->PlaceUnder(c));
            footing->AssignHandle();
            d.AddEntity(footing);
            footing->OnAdded();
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
          slab->constructionType = figure.slabKind;
          slab->finiteElementSize = 0.5;
          if (figure.slabKind != TEV_SLAB_PLAIN) {
            Ribs(*slab, left, bottom);
            continue;
          }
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

  // Ribs along x from the slab's lower edge (and along y from its left
  // edge for a waffle slab) on a 7 cm topping, spaced by sums of powers of
  // two so that their lines are the same far away.
  static void Ribs(TEV_SLAB_ENTITY& slab, double left, double bottom) {
    slab.thickness = 0.07;
    slab.deadLoad = 500;
    slab.liveLoad = 200;
    slab.referenceLines[0] = {0, 1, -bottom};
    slab.referenceLines[1] = {1, 0, -left};
    auto& r = slab.ribDoubles;
    r[TEV_RIB_D1] = 0.625, r[TEV_RIB_D2] = 0.5, r[TEV_RIB_W] = 0.125, r[TEV_RIB_H] = 0.3;
    r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = 0.5625, r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = 0.375;
    r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.25, r[TEV_WAFFLE_H] = 0.3;
    slab.ribInts[TEV_RIB_TYPICAL1] = 2;
    slab.ribInts[TEV_WAFFLE_TYPICAL_X] = slab.ribInts[TEV_WAFFLE_TYPICAL_Y] = 2;
  }

  // A raft slab 0.3 thick on the bay's axes at (x, y), a child of its four
  // foundations in the order its chain runs (bottom, left, top, right), a
  // strip along x through its middle.
  static void PlaceRaftSlab(TevDrawing& d, double x, double y, double bay, const std::vector<TEV_ENTITY*>& parents) {
    auto* slab = new TEV_SLAB_ENTITY(&d, TEV_SLAB_RAFT);
    slab->AssignHandle();
    d.AddEntity(slab);
    slab->AddPoints(4);
    slab->SetPointXY(0, x, y);
    slab->SetPointXY(1, x + bay, y);
    slab->SetPointXY(2, x + bay, y + bay);
    slab->SetPointXY(3, x, y + bay);
    for (TEV_ENTITY* p : parents) slab->AddParent(p, true);
    slab->thickness = 0.3;
    slab->refSide = TevSlabSideOfMember(*parents[0], {x + bay / 2, y + bay / 2});
    slab->refNode = parents[0]->nodeIds[0];
    slab->constructionType = TEV_SLAB_PLAIN;
    slab->finiteElementSize = 0.5;
    slab->plasterDeduction = false;
    slab->elevation = 0;
    slab->rebarLines = {Strip({x + 0.25, y + bay / 2}, {x + bay - 0.25, y + bay / 2})};
    slab->ComputeExtents();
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
        if (auto* foundation = dynamic_cast<TEV_FOUNDATION_ENTITY*>(e)) {
          for (int row = 0; row < TEV_FOUNDATION_RESULT_ROWS; ++row)
            for (int c = 0; c < TEV_RESULT_COLUMNS; ++c)
              stored.foundationForces.push_back(foundation->results.GetResult(row, c));
          for (const TevPointLoad& p : foundation->pointLoads) stored.raftLoads.push_back(p.value);
        }
        if (auto* footing = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(e)) {
          for (int row = 0; row < 12; ++row)
            for (int c = 0; c < TEV_FOOTING_CASES; ++c) stored.footings.push_back(footing->GetResult(row, c));
          const TevFootingBars bars = TevReadFootingBars(footing->rebar);
          stored.footings.insert(stored.footings.end(), {bars.firstSteel, bars.secondSteel});
        }
        if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(e); slab && slab->IsRaft()) {
          stored.raftLoads.insert(stored.raftLoads.end(), {1.0 * slab->deadLoad, 1.0 * slab->liveLoad});
          for (const TevSlabRebarLine& strip : slab->rebarLines) {
            for (TevStripValue v : {TevStripValue::MomentStart, TevStripValue::MomentEnd, TevStripValue::MomentSpan})
              stored.raftMoments.push_back(strip.Value(v));
            for (const TevTriple& sample : strip.triples) stored.raftMoments.push_back(sample.x);
          }
        }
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
      for (TEV_ENTITY* e : TevEntities(project.GetStory(s)->Drawing()->Entities()))
        if (auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(e))
          for (const TEV_RIB_RESULT& rib : slab->ribResults) {
            for (TevRibForce f : {TevRibForce::VStart, TevRibForce::MStart, TevRibForce::VEnd, TevRibForce::MEnd,
                                  TevRibForce::SpanMoment})
              for (int loadCase = 0; loadCase < 2; ++loadCase) stored.ribForces.push_back(rib.Force(f, loadCase));
            stored.ribSpans.insert(stored.ribSpans.end(), {rib.StartOffset(), rib.Span()});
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

// The foundations and slabs the run above leaves out, each on the 0.5
// columns and 4 m bays whose drawing is the same far away: single footings
// of 2 x 2 under the lowest story's columns in place of continuous
// foundations, a raft slab in each bay between the continuous ones, and
// ribbed and waffle floor slabs. Each gives far away what it gives at the
// origin, and so does the frame under it.
TEST_F(FarBuilding, FootingsRaftsAndRibsGiveWhatTheyGiveAtTheOrigin) {
  Figure footings, raft, ribbed, waffle;
  footings.footings = true;
  raft.foundations = raft.raft = true;
  // Columns as wide as the beams: the slabs' outlines run straight along
  // the beams' faces, with no step round a column that the drawing's
  // tolerance would take for none far away.
  ribbed.column = waffle.column = 0.25;
  ribbed.slabs = waffle.slabs = true;
  ribbed.slabKind = TEV_SLAB_RIBBED;
  waffle.slabKind = TEV_SLAB_WAFFLE;
  // Out to the edge of the range the check takes, where the drawing's
  // tolerance (1 m) would take a rib end 0.69 m past a column's side for
  // one on it, or two rib crossings 0.6 m apart for one place.
  const std::vector<GeoPoint2> places = {{131072, 131072}, {100000.3, 100000.7}, {500000.1, 4500000.1},
                                         {-9999989.9, 9999989.3}};
  const struct {
    const char* name;
    const Figure* figure;
    std::vector<double> Stored::*results;
    bool storedAsFloat;
  } cases[] = {
      {"single footings", &footings, &Stored::footings, true},
      {"raft loads", &raft, &Stored::raftLoads, true},
      {"raft strips", &raft, &Stored::raftMoments, false},
      {"ribbed slab ribs", &ribbed, &Stored::ribForces, false},
      {"ribbed slab rib spans", &ribbed, &Stored::ribSpans, false},
      {"waffle slab ribs", &waffle, &Stored::ribForces, false},
      {"waffle slab rib spans", &waffle, &Stored::ribSpans, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Stored origin = Run(0, 0, *c.figure);
    ASSERT_FALSE((origin.*c.results).empty());
    for (const GeoPoint2& place : places) {
      SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
      const Stored far = Run(place.x, place.y, *c.figure);
      ExpectSame(far.*c.results, origin.*c.results, c.name, c.storedAsFloat);
      ExpectSame(far.endForces, origin.endForces, "end forces", true);
      if (!origin.foundationForces.empty())
        ExpectSame(far.foundationForces, origin.foundationForces, "foundation forces", true);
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
