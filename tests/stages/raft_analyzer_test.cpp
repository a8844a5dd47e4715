// Raft foundations: the soil-pressure summary's loads (shares of the end
// shears, halves rounded away from zero, raft slab edges adding nothing),
// the point loads' fixed-end values, the beam grid's numbering and its end
// forces against the statics of a span with an overhang, the full run with
// its scaled and restored slab loads, the design of beams and slabs, what
// survives a save, and a raft slab that stands on nothing.
#include "stages/raft_analyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/slab_analyzer.h"
#include "core/prompt_line.h"
#include "design/design_flags.h"
#include "design/materials.h"
#include "elements/slab_entity.h"
#include "elements/slab_trace.h"
#include "model/analysis_abort.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "stages/analysis_driver.h"
#include "stages/foundation_stage.h"
#include "tests/analysis/foundation_grid_fixture.h"
#include "tests/support/calculix.h"
#include "tests/support/temp_folder.h"

namespace raft_analyzer_test {

// What a stage shows on the prompt line through its progress.
class PromptProgress : public TevSilentProgress {
 public:
  void Prompt(const std::string& text) override { prompts.push_back(text); }
  std::vector<std::string> prompts;
};

class Raft : public FoundationGridFixture {
 protected:
  Raft() {
    TevSetAnalysisAbort(false);
    previous_ = TevSetPromptSink([this](const std::string& text) { prompts_.push_back(text); });
  }
  ~Raft() override {
    TevSetPromptSink(previous_);
    TevSetAnalysisAbort(false);
  }

  // A continuous foundation (or raft slab edge) of the fixture's section
  // from (x0, y0) to (x1, y1).
  TEV_FOUNDATION_ENTITY* Member(double x0, double y0, double x1, double y1, int type = TEV_TYPE_FOUNDATION) {
    auto* f = new TEV_FOUNDATION_ENTITY(&Drawing(), type);
    if (type == TEV_TYPE_FOUNDATION) {
      f->thickness = 0.5, f->delta = 0.25, f->height = 0.6;
      f->upperThickness = f->underThickness = 0;
      f->upperH1 = f->underH1 = f->upperH2 = f->underH2 = 0;
    }
    return Place(f, x0, y0, x1, y1);
  }
  // A raft slab on the box, a child of each bounding member.
  TEV_SLAB_ENTITY* RaftSlab(double x1, double y1, double x2, double y2, const std::vector<TEV_ENTITY*>& parents,
                            double thickness = 0.3) {
    auto* slab = new TEV_SLAB_ENTITY(&Drawing(), TEV_SLAB_RAFT);
    slab->AssignHandle();
    Drawing().AddEntity(slab);
    slab->AddPoints(4);
    slab->SetPointXY(0, x1, y1);
    slab->SetPointXY(1, x2, y1);
    slab->SetPointXY(2, x2, y2);
    slab->SetPointXY(3, x1, y2);
    for (TEV_ENTITY* p : parents) slab->AddParent(p, true);
    slab->thickness = thickness;
    // The outline follows the first member's face on the slab's side.
    if (!parents.empty()) {
      slab->refSide = TevSlabSideOfMember(*parents[0], {(x1 + x2) / 2, (y1 + y2) / 2});
      slab->refNode = parents[0]->nodeIds[0];
    }
    slab->constructionType = TEV_SLAB_PLAIN;
    slab->finiteElementSize = 0.5;
    slab->plasterDeduction = false;
    slab->elevation = 0;
    slab->ComputeExtents();
    return slab;
  }
  // The four members round the square as a slab's chain runs: bottom,
  // left, top, right.
  std::vector<TEV_ENTITY*> Square(double x, double y, double side) {
    return {Member(x, y, x + side, y), Member(x, y, x, y + side), Member(x, y + side, x + side, y + side),
            Member(x + side, y, x + side, y + side)};
  }
  // A design strip along x at y from x1 to x2.
  static TevSlabRebarLine StripAlongX(double y, double x1, double x2) {
    TevSlabRebarLine strip;
    strip.SetLine({0, 1, -y});
    strip.SetSegment({{x1, y}, {x2, y}});
    strip.SetKind(1);
    strip.SetWorkingType(1);
    return strip;
  }
  static void SetShears(TEV_ENTITY* member, double dead, double live) {
    auto* f = static_cast<TEV_FOUNDATION_ENTITY*>(member);
    // Opposite signs at the two ends: the summary takes their sizes.
    f->SetResult(0, 4, -dead / 2), f->SetResult(3, 4, dead / 2);
    f->SetResult(0, 5, live / 2), f->SetResult(3, 5, -live / 2);
  }
  TevAnalysisContext& Context() { return context_; }

  TevPromptSink previous_;
  std::vector<std::string> prompts_;
  TevFixedAnswers answers_;
  TevSilentProgress progress_;
  TevOpenStoryDrawings drawings_;
  TevAnalysisContext context_{project_, answers_, progress_, drawings_, TevSS()};
};

TEST_F(Raft, SummarySharesTheEndShearsAndLeavesRaftEdgesOut) {
  // Two 6 x 6 slabs side by side; the middle foundation carries both, the
  // right side of the second is a raft slab edge.
  std::vector<TEV_ENTITY*> left = Square(0, 0, 6);
  TEV_ENTITY* bottom = Member(6, 0, 12, 0);
  TEV_ENTITY* top = Member(6, 6, 12, 6);
  TEV_ENTITY* edge = Member(12, 0, 12, 6, TEV_TYPE_RAFT_EDGE);
  TEV_SLAB_ENTITY* first = RaftSlab(0, 0, 6, 6, left);
  TEV_SLAB_ENTITY* second = RaftSlab(6, 0, 12, 6, {bottom, left[3], top, edge});
  for (TEV_ENTITY* m : left) SetShears(m, 20, 8);
  SetShears(bottom, 20, 8), SetShears(top, 20, 8);
  SetShears(edge, 500, 500);  // never read
  TEV_RAFT_ANALYZER(TevSS(), &Drawing()).Run(true);
  // First: three foundations of its own and half the middle one, over the
  // 36 m² between the axes; 2.5 t/m³ x 0.3 m of its own weight.
  struct Case {
    TEV_SLAB_ENTITY* slab;
    double sumG, sumQ;
  } cases[] = {{first, 3 * 20 + 10, 3 * 8 + 4}, {second, 2 * 20 + 10, 2 * 8 + 4}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.slab->area, 36);
    EXPECT_EQ(c.slab->deadLoad, std::lround(1000 * (2.5 * 0.3 + c.sumG / 36))) << c.slab->handle;
    EXPECT_EQ(c.slab->liveLoad, std::lround(1000 * c.sumQ / 36)) << c.slab->handle;
    EXPECT_EQ(c.slab->deadLoadText, "G=" + std::to_string(c.slab->deadLoad));
  }
}

TEST_F(Raft, SummaryRoundsHalvesAwayFromZero) {
  // Between raft slab edges alone the slab's own weight is all: G =
  // 1000 x 2.5 x t.
  struct Case {
    double thickness;
    int32_t g;
  } cases[] = {{0.001, 3}, {-0.001, -3}, {0.0011, 3}, {-0.0009, -2}, {0.25, 625}};
  // The halves are halves before the rounding.
  ASSERT_EQ(1000 * (2.5 * 0.001), 2.5);
  ASSERT_EQ(1000 * (2.5 * -0.001), -2.5);
  for (const Case& c : cases) {
    const double x = 20 * (&c - cases);
    TEV_SLAB_ENTITY* slab =
        RaftSlab(x, 0, x + 4, 4,
                 {Member(x, 0, x + 4, 0, TEV_TYPE_RAFT_EDGE), Member(x, 0, x, 4, TEV_TYPE_RAFT_EDGE),
                  Member(x, 4, x + 4, 4, TEV_TYPE_RAFT_EDGE), Member(x + 4, 0, x + 4, 4, TEV_TYPE_RAFT_EDGE)},
                 c.thickness);
    TEV_RAFT_ANALYZER(TevSS(), &Drawing()).Run(true);
    EXPECT_EQ(slab->deadLoad, c.g) << c.thickness;
    EXPECT_EQ(slab->liveLoad, 0) << c.thickness;
    EXPECT_DOUBLE_EQ(slab->area, 16);
  }
}

TEST_F(Raft, PointLoadsGiveTheFixedEndValuesOfTheirSpan) {
  // L = 6, P = -9: start moment P a b² / L², end moment -P a² b / L²,
  // shears P b / L ± (sum of the moments) / L.
  const double L = 6, P = -9;
  struct Case {
    double position;
    uint8_t kind;
    double ms, me, vs, ve;
  } cases[] = {
      {-1e-7, 0, 0, 0, P, 0},           // just before the start: taken
      {L + 1e-7, 1, 0, 0, 0, P},        // just after the end: taken
      {1.01 * L, 0, 0, 0, 0, 0},        // beyond it: left out
      {L / 3, 0, 4 * P * L / 27, -2 * P * L / 27, 20 * P / 27, 7 * P / 27},
      {L / 2, 1, P * L / 8, -P * L / 8, P / 2, P / 2},
  };
  for (const Case& c : cases) {
    TEV_FOUNDATION_ENTITY* f = Member(0, 10 * (&c - cases), L, 10 * (&c - cases));
    f->pointLoads.push_back({static_cast<float>(c.position), static_cast<float>(P), 0, c.kind, {0, 0, 0}});
    TEV_RAFT_ANALYZER raft(TevSS(), &Drawing());
    raft.AddElement(*f);
    ASSERT_EQ(raft.elementList.size(), 1u);
    const TevRaftElement& e = *raft.elementList[0];
    EXPECT_NEAR(e.length, L, 1e-12);
    const double* set = c.kind == 0 ? e.dead : e.live;
    const double* other = c.kind == 0 ? e.live : e.dead;
    const double expected[4] = {c.ms, c.me, c.vs, c.ve};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(set[i], expected[i], 1e-5) << c.position << " value " << i;
      EXPECT_EQ(other[i], 0);
    }
  }
}

TEST_F(Raft, SpanWithAnOverhangGivesTheEndForcesOfItsStatics) {
  // A span A-B on columns and an overhang B-C with P at its tip: the
  // statics fix the end forces whatever the stiffness. For a downward
  // value V = -P: at A V/3 down, over B the moment 2 V (hogging), the
  // overhang's root shear -V.
  TEV_FOUNDATION_ENTITY* span = Member(0, 0, 6, 0);
  TEV_FOUNDATION_ENTITY* overhang = Member(6, 0, 8, 0);
  Column(0, 0), Column(6, 0);
  Regenerate();
  const double V = -12, W = -5;
  overhang->pointLoads.push_back({2.0f, static_cast<float>(V), 0, 0, {0, 0, 0}});
  overhang->pointLoads.push_back({2.0f, static_cast<float>(W), 0, 1, {0, 0, 0}});
  for (int c = 0; c < 14; ++c)
    for (int row = 0; row < 7; ++row) span->SetResult(row, c, 99), overhang->SetResult(row, c, 99);
  TEV_RAFT_ANALYZER raft(TevSS(), &Drawing());
  raft.AddElement(*span);
  raft.AddElement(*overhang);
  ASSERT_TRUE(raft.AnalyzeBeamGrid());
  // Nodes A and B stand on columns: rotations only; C keeps its settlement,
  // numbered after its two rotations; all share 1 to 3.
  ASSERT_EQ(raft.nodeList.size(), 3u);
  const int32_t expected[3][6] = {{1, 2, 0, 4, 5, 3}, {1, 2, 0, 6, 7, 3}, {1, 2, 10, 8, 9, 3}};
  for (int n = 0; n < 3; ++n)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(raft.nodeList[n]->equations[i], expected[n][i]) << n << " " << i;
  EXPECT_EQ(raft.equationCounter, 10);
  EXPECT_EQ(raft.halfBand, 10);
  // The in-plan equations take no load: the solver's skip leaves them 0.
  for (int c = 1; c <= 14; ++c)
    for (int q = 1; q <= 3; ++q) EXPECT_EQ(*raft.loads->At(q, c), 0) << c << " " << q;
  raft.StoreResults();
  struct Row {
    TEV_FOUNDATION_ENTITY* f;
    int row;
    double perLoad;  // times the case's tip value
  } rows[] = {{span, 0, 1.0 / 3},   {span, 1, 0},     {span, 2, 0}, {span, 3, 1.0 / 3}, {span, 4, 2},
              {span, 5, 0},         {overhang, 0, -1}, {overhang, 1, 2}, {overhang, 2, 0}, {overhang, 3, 0},
              {overhang, 4, 0},     {overhang, 5, 0}};
  for (int c = 0; c < 14; ++c) {
    const double tip = c == 4 ? V : c == 5 ? W : 0;
    for (const Row& r : rows)
      EXPECT_NEAR(r.f->GetResult(r.row, c), r.perLoad * tip, 1e-6)
          << (r.f == span ? "span" : "overhang") << " row " << r.row << " case " << c + 1;
  }
  // Row 6 is the design's.
  EXPECT_EQ(span->GetResult(6, 4), 99);
}

TEST_F(Raft, OverhangTipSettlesAsCalculixBeamsHaveIt) {
  // The same span and overhang, 0.5 x 0.6 m of the foundation concrete, as
  // 80 beam elements of CalculiX (shear deformation included, G = E / 2.3,
  // so ν = 0.15), pinned at x = 0 and 6, P at x = 8.
  TEV_FOUNDATION_ENTITY* span = Member(0, 0, 6, 0);
  TEV_FOUNDATION_ENTITY* overhang = Member(6, 0, 8, 0);
  Column(0, 0), Column(6, 0);
  Regenerate();
  const double P = 20;
  overhang->pointLoads.push_back({2.0f, static_cast<float>(-P), 0, 0, {0, 0, 0}});
  TEV_RAFT_ANALYZER raft(TevSS(), &Drawing());
  raft.AddElement(*span);
  raft.AddElement(*overhang);
  ASSERT_TRUE(raft.AnalyzeBeamGrid());
  const double tip = *raft.loads->At(raft.nodeList[2]->equations[2], 5);
  // Node B's rotation about the global y axis (a turn of the section).
  const double atB = *raft.loads->At(raft.nodeList[1]->equations[4], 5);

  const double e = (10270 * std::sqrt(TevFoundationConcreteFck(TevSS())) + 140000) * 10;
  std::ostringstream deck;
  deck.setf(std::ios::fixed);
  deck.precision(6);
  deck << "*NODE, NSET=NALL\n";
  for (int i = 0; i <= 80; ++i) deck << i + 1 << ", " << 0.1 * i << ", 0.0, 0.0\n";
  deck << "*ELEMENT, TYPE=B31, ELSET=EBEAM\n";
  for (int i = 1; i <= 80; ++i) deck << i << ", " << i << ", " << i + 1 << "\n";
  deck << "*MATERIAL, NAME=C\n*ELASTIC\n" << e << ", 0.15\n"
       << "*BEAM SECTION, ELSET=EBEAM, MATERIAL=C, SECTION=RECT\n0.6, 0.5\n0.0, 0.0, 1.0\n"
       << "*BOUNDARY\nNALL, 2, 2\n1, 1, 1\n1, 4, 4\n1, 3, 3\n61, 3, 3\n"
       << "*STEP\n*STATIC\n*CLOAD\n81, 3, " << -P << "\n"
       << "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
  const TevCalculixRun run = TevRunCalculix(deck.str());
  ASSERT_TRUE(run.ran) << run.message;
  const auto u = TevCalculixTable(run.dat, "displacements");
  ASSERT_EQ(u.size(), 81u);
  const double expected = u.at(81)[2];
  ASSERT_LT(expected, 0);
  // -0.008964 against -0.008931 m.
  EXPECT_NEAR(tip, expected, 0.01 * std::fabs(expected));
  // The slope over B from the settlements beside it: down towards the tip.
  const double slope = (u.at(62)[2] - u.at(60)[2]) / 0.2;
  EXPECT_NEAR(-atB, slope, 0.01 * std::fabs(slope));
}

TEST_F(Raft, UnderAPanelTheBendingRowsStayZero) {
  TEV_FOUNDATION_ENTITY* span = Member(0, 0, 6, 0);
  Beam(0, 0, 6, 0, 1, TEV_BEAM_SUBTYPE_PANEL);
  Column(0, 0), Column(6, 0);
  Regenerate();
  span->pointLoads.push_back({2.0f, -10.0f, 0, 0, {0, 0, 0}});
  TEV_RAFT_ANALYZER raft(TevSS(), &Drawing());
  raft.AddElement(*span);
  ASSERT_EQ(raft.elementList[0]->underPanel, 1);
  ASSERT_TRUE(raft.AnalyzeBeamGrid());
  raft.StoreResults();
  EXPECT_EQ(span->GetResult(1, 4), 0);
  EXPECT_EQ(span->GetResult(4, 4), 0);
  // The shears still balance the load: the start holds 10 x 4 / 6 of it up.
  EXPECT_NEAR(span->GetResult(0, 4), 10.0 * 4 / 6, 1e-6);
}

class RaftRun : public Raft {
 protected:
  // One 6 x 6 raft slab in four foundations on corner columns loaded in
  // cases 5 and 6, a strip across it.
  RaftRun() {
    members_ = Square(0, 0, 6);
    for (double x : {0.0, 6.0})
      for (double y : {0.0, 6.0}) columns_.push_back(Column(x, y, 0.5, 0.5));
    slab_ = RaftSlab(0, 0, 6, 6, members_);
    slab_->rebarLines = {StripAlongX(3, 0, 6)};
    Regenerate();
    for (TEV_COLUMN_ENTITY* c : columns_) c->SetResult(1, 4, -40), c->SetResult(1, 5, -16);
  }
  TEV_FOUNDATION_ENTITY* F(int i) { return static_cast<TEV_FOUNDATION_ENTITY*>(members_[static_cast<size_t>(i)]); }
  void RunStages() {
    const TevStoryDrawing story{&Story(1), &Drawing()};
    TevRunFoundationGrid(Context(), story);
    TevRunRaftAnalysis(Context(), story, true);
    summaryG_ = slab_->deadLoad, summaryQ_ = slab_->liveLoad;
    // What the raft stage does not write keeps a mark.
    for (int i = 0; i < 4; ++i)
      for (int c = 0; c < 14; ++c) F(i)->SetResult(6, c, 99);
    TevRunRaftAnalysis(Context(), story, false);
  }

  std::vector<TEV_ENTITY*> members_;
  std::vector<TEV_COLUMN_ENTITY*> columns_;
  TEV_SLAB_ENTITY* slab_ = nullptr;
  int32_t summaryG_ = 0, summaryQ_ = 0;
};

TEST_F(RaftRun, SlabLoadsAreScaledForTheTransferAndPutBack) {
  RunStages();
  ASSERT_GT(summaryG_, 0);
  ASSERT_GT(summaryQ_, 0);
  EXPECT_EQ(slab_->deadLoad, summaryG_);
  EXPECT_EQ(slab_->liveLoad, summaryQ_);
  // The slab's own area lies inside the stems' faces: 5.5 x 5.5.
  slab_->ComputeArea();
  const double own = slab_->area;
  ASSERT_NEAR(own, 5.5 * 5.5, 1e-9);
  // The transfer hands the whole load of the scaled slab to the
  // foundations: trunc(G x 36 / own) over the own area.
  double dead = 0, live = 0;
  for (int i = 0; i < 4; ++i)
    for (const TevPointLoad& p : F(i)->pointLoads) (p.kind == 0 ? dead : live) += p.value;
  const double scaledG = std::trunc(summaryG_ * 36 / own), scaledQ = std::trunc(summaryQ_ * 36 / own);
  EXPECT_NEAR(-dead, 0.001 * scaledG * own, 1e-3 * 0.001 * scaledG * own);
  EXPECT_NEAR(-live, 0.001 * scaledQ * own, 1e-3 * 0.001 * scaledQ * own);
}

TEST_F(RaftRun, BeamsAndSlabAreDesignedAndKeptThroughASave) {
  F(2)->stateFlags |= TEV_STATE_REBAR_LOCKED;
  F(2)->rebar.beam.stirrupDiameter = 14;
  RunStages();
  // Each foundation carries a quarter of the slab as point loads on a
  // span between columns: the end forces hold them up (row 0 the start's
  // upward force, row 3 the end's turned over), alike at both ends.
  for (int i = 0; i < 4; ++i) {
    double dead = 0;
    for (const TevPointLoad& p : F(i)->pointLoads)
      if (p.kind == 0) dead += p.value;
    ASSERT_LT(dead, 0) << i;
    EXPECT_NEAR(F(i)->GetResult(0, 4) - F(i)->GetResult(3, 4), -dead, 1e-6 * std::fabs(dead)) << i;
    EXPECT_NEAR(F(i)->GetResult(0, 4), -F(i)->GetResult(3, 4), 1e-2 * std::fabs(dead)) << i;
    EXPECT_EQ(F(i)->GetResult(0, 0), 0) << "no earthquake case is loaded";
    // The first design pass fills the span moments of cases 5 and 6.
    EXPECT_NE(F(i)->GetResult(6, 4), 99) << i;
    EXPECT_NE(F(i)->GetResult(6, 5), 99) << i;
    EXPECT_EQ(F(i)->GetResult(6, 6), 99) << i;
    if (i != 2) {
      EXPECT_GT(F(i)->rebar.beam.stirrupDiameter, 0) << i;
    }
  }
  EXPECT_EQ(F(2)->rebar.beam.stirrupDiameter, 14) << "locked bars stay";
  const TevSlabRebarLine& strip = slab_->rebarLines[0];
  EXPECT_FALSE(strip.triples.empty());
  EXPECT_GT(strip.Bars(TevStripBarSet::Span).diameter, 0);

  TevTempFolder folder;
  ASSERT_TRUE(project_.Save((folder.Path() / "RADYE.PRJ").string(), true, answers_));
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load((folder.Path() / "RADYE.PRJ").string(), answers_));
  ASSERT_TRUE(loaded.GetStory(1)->LoadDrawing());
  TevDrawing* drawing = loaded.GetStory(1)->Drawing();
  ASSERT_NE(drawing, nullptr);
  auto* slab = dynamic_cast<TEV_SLAB_ENTITY*>(drawing->GetEntityById(slab_->handle));
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(slab->deadLoad, slab_->deadLoad);
  EXPECT_EQ(slab->liveLoad, slab_->liveLoad);
  ASSERT_EQ(slab->rebarLines.size(), 1u);
  EXPECT_EQ(slab->rebarLines[0].Bars(TevStripBarSet::Span), strip.Bars(TevStripBarSet::Span));
  for (int i = 0; i < 4; ++i) {
    auto* f = dynamic_cast<TEV_FOUNDATION_ENTITY*>(drawing->GetEntityById(F(i)->handle));
    ASSERT_NE(f, nullptr);
    for (int row = 0; row < 7; ++row)
      for (int c = 0; c < 14; ++c) EXPECT_EQ(f->GetResult(row, c), F(i)->GetResult(row, c));
    EXPECT_EQ(f->pointLoads.size(), F(i)->pointLoads.size());
    EXPECT_EQ(f->rebar.beam.stirrupDiameter, F(i)->rebar.beam.stirrupDiameter);
  }
}

TEST_F(RaftRun, TheDriverRunsTheSummaryAndTheRaftStage) {
  ASSERT_EQ(TevRunFoundationStage(Context(), false), TevStageResult::Done);
  EXPECT_GT(slab_->deadLoad, 750) << "own weight and the shears";
  ASSERT_EQ(TevRunRaftStage(Context(), false), TevStageResult::Done);
  EXPECT_FALSE(F(0)->pointLoads.empty());
  EXPECT_GT(F(0)->rebar.beam.stirrupDiameter, 0);
}

TEST_F(RaftRun, ARaftSlabThatCannotBeMeshedStopsTheRaftStage) {
  // Elements of 10 m on the 5.5 m slab: no element, so the slab's load
  // transfer cannot be made. The stage tells it through the context, asks
  // the run to stop and keeps what the foundations held (a former run's
  // point load and tables, marked), the slab's loads its own and its strip
  // undesigned.
  slab_->finiteElementSize = 10;
  ASSERT_EQ(TevRunFoundationStage(Context(), false), TevStageResult::Done);
  const int32_t g = slab_->deadLoad, q = slab_->liveLoad;
  for (int i = 0; i < 4; ++i) {
    F(i)->pointLoads = {TevPointLoad{1.5f, -2.0f, 0, 0}};
    for (int row = 0; row < 6; ++row) F(i)->SetResult(row, 4, 90 + row);
    F(i)->rebar.beam.stirrupDiameter = 6;
  }
  const size_t boxes = ui_.Boxes().size();
  EXPECT_EQ(TevRunRaftStage(Context(), false), TevStageResult::Aborted);
  EXPECT_FALSE(TevAnalysisAborted()) << "the stage that stopped clears the flag";
  EXPECT_EQ(ui_.Boxes().size(), boxes) << "a box of its own beside the context";
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, TEV_STR_SLAB_MESH_FAILED);
  EXPECT_NE(answers_.Notices()[0].text.find("döşemesi için mesh oluşturulamadı"), std::string::npos);
  EXPECT_NE(answers_.Notices()[0].text.find(slab_->entityId.c_str()), std::string::npos);
  EXPECT_TRUE(slab_->Selected());
  EXPECT_EQ(slab_->deadLoad, g);
  EXPECT_EQ(slab_->liveLoad, q);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(F(i)->pointLoads.size(), 1u) << i;
    EXPECT_EQ(F(i)->pointLoads[0].value, -2.0f) << i;
    for (int row = 0; row < 6; ++row) EXPECT_EQ(F(i)->GetResult(row, 4), 90 + row) << i << " " << row;
    EXPECT_EQ(F(i)->rebar.beam.stirrupDiameter, 6) << i;
  }
  EXPECT_TRUE(slab_->rebarLines[0].triples.empty());
}

TEST_F(Raft, ARaftSlabOnRaftSlabEdgesAloneIsLeftOutAndNamed) {
  TEV_SLAB_ENTITY* slab =
      RaftSlab(0, 0, 4, 4,
               {Member(0, 0, 4, 0, TEV_TYPE_RAFT_EDGE), Member(0, 0, 0, 4, TEV_TYPE_RAFT_EDGE),
                Member(0, 4, 4, 4, TEV_TYPE_RAFT_EDGE), Member(4, 0, 4, 4, TEV_TYPE_RAFT_EDGE)});
  slab->rebarLines = {StripAlongX(2, 0, 4)};
  Regenerate();
  PromptProgress progress;
  TEV_RAFT_ANALYZER(TevSS(), &Drawing(), &project_, &progress, "1. KAT").Run(true);
  EXPECT_EQ(slab->deadLoad, 750);
  EXPECT_EQ(slab->liveLoad, 0);
  TEV_RAFT_ANALYZER raft(TevSS(), &Drawing(), &project_, &progress, "1. KAT");
  raft.Run(false);
  EXPECT_TRUE(raft.elementList.empty());
  EXPECT_EQ(slab->deadLoad, 750) << "its loads are its own again";
  EXPECT_TRUE(slab->rebarLines[0].triples.empty()) << "a floating plate is not analysed";
  // Named on the prompt line the context's progress shows, and only there.
  EXPECT_TRUE(prompts_.empty());
  ASSERT_EQ(progress.prompts.size(), 1u);
  EXPECT_NE(progress.prompts[0].find("1. KAT"), std::string::npos);
  EXPECT_NE(progress.prompts[0].find(slab->entityId.c_str()), std::string::npos);
}

}  // namespace raft_analyzer_test
