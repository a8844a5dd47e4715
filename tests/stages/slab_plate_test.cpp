// Plain slabs bent as plates, against outside references: the simply
// supported square (closed form and the double sine series), the middle
// slab of 3 x 3 equal slabs clamped by its level neighbours, the load
// transfer whose reactions hold the slab's whole load, the element load
// of a mesh that covers less than the slab, a point load on a shared
// element edge, a slab with nothing under it, a slab too small to mesh,
// the moments sampled onto a strip, and the square as CalculiX shells
// (which bend about 3 % more at the centre: 0.4 % is their transverse
// shear, the rest their own finite size); the slab stage on all cores
// against one, and the meshes left on the story window.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/band_solver.h"
#include "analysis/slab_analyzer.h"
#include "analysis/slab_force_view.h"
#include "analysis/slab_mesh.h"
#include "analysis/story_loads.h"
#include "design/materials.h"
#include "elements/slab_entity.h"
#include "model/analysis_abort.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "stages/slab_analysis.h"
#include "stages/slab_plate_stage.h"
#include "structure/load_entity.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/calculix.h"
#include "view/graph_window.h"

namespace slab_plate_test {

constexpr double kNu = 0.2;
constexpr double kThickness = 0.15;
constexpr int kDead = 500, kLive = 200;  // kg/m²

// The factored load of the design run, t/m².
double FactoredLoad() { return 0.001 * (1.4 * kDead + 1.6 * kLive); }

double PlateRigidity() {
  const double e = (10270 * std::sqrt(TevSlabConcreteFck(TevSS())) + 140000) * 10;
  return e * kThickness * kThickness * kThickness / (12 * (1 - kNu * kNu));
}

// Navier's double sine series at the centre of a simply supported square
// plate of side a under q: deflection and Mx.
struct Navier {
  double w = 0, mx = 0;
};
Navier NavierCentre(double q, double a, double d) {
  Navier r;
  const double pi = std::numbers::pi;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      const double sign = ((m + n) / 2) % 2 == 1 ? 1 : -1;  // sin(mπ/2) sin(nπ/2)
      const double s = (m * m + n * n) / (a * a);
      r.w += sign / (m * n * s * s);
      r.mx += sign * (m * m + kNu * n * n) / (a * a) / (m * n * s * s);
    }
  r.w *= 16 * q / (std::pow(pi, 6) * d);
  r.mx *= 16 * q / std::pow(pi, 4);
  return r;
}

class SlabPlate : public StoryFixture {
 protected:
  SlabPlate() : savedSettings_(TevSS()) { TevSetAnalysisAbort(false); }
  ~SlabPlate() override {
    TevSS() = savedSettings_;
    TevSetAnalysisAbort(false);
  }

  // A slab on the box, its outline as given (not regenerated).
  TEV_SLAB_ENTITY* Slab(double x1, double y1, double x2, double y2, const std::vector<TEV_ENTITY*>& supports,
                        double a = 0.25) {
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(Drawing(), x1, y1, x2, y2, supports);
    slab->workType = 1;
    slab->constructionType = TEV_SLAB_PLAIN;
    slab->thickness = kThickness;
    slab->deadLoad = kDead;
    slab->liveLoad = kLive;
    slab->plasterDeduction = false;
    slab->finiteElementSize = a;
    slab->elevation = 0;
    slab->ComputeExtents();
    return slab;
  }
  // A square of beams around (x, y) to (x + side, y + side).
  std::vector<TEV_ENTITY*> BeamSquare(double x, double y, double side) {
    return {Beam(x, y, x + side, y), Beam(x + side, y, x + side, y + side), Beam(x, y + side, x + side, y + side),
            Beam(x, y, x, y + side)};
  }
  TEV_LOAD_ENTITY* PointLoad(double x, double y, double g) {
    auto* load = new TEV_LOAD_ENTITY(&Drawing(), TEV_LOAD_POINT);
    load->SetPointXY(0, x, y);
    load->g = g;
    load->q = 0;
    load->AssignHandle();
    Drawing().AddEntity(load);
    return load;
  }
  // The mean of a corner moment (1 Mx, 2 My) over the elements meeting at
  // the point.
  static double MomentAt(const TEV_SLAB_ANALYZER& analyzer, double x, double y, int which) {
    double sum = 0;
    int count = 0;
    for (const TevSlabElementMoments& m : analyzer.Moments()) {
      const GeoPoint2 corners[4] = {{m.x1, m.y1}, {m.x2, m.y1}, {m.x2, m.y2}, {m.x1, m.y2}};
      for (int c = 0; c < 4; ++c)
        if (std::fabs(corners[c].x - x) < 1e-6 && std::fabs(corners[c].y - y) < 1e-6) {
          sum += m.corners[c][which];
          ++count;
        }
    }
    return count ? sum / count : 0;
  }
  static double FactoredDeflection(const TEV_SLAB_ANALYZER& analyzer, const TEV_SLAB_MESH& mesh, double x, double y) {
    const int32_t node = mesh.FindNode(x, y);
    EXPECT_GE(node, 0);
    return 1.4 * analyzer.Deflection(node, 1) + 1.6 * analyzer.Deflection(node, 2);
  }
  // Sums of the point loads the slab put on the members, dead and live.
  static void SlabLoadsOn(const std::vector<TEV_ENTITY*>& members, int32_t slab, double* dead, double* live) {
    *dead = *live = 0;
    for (TEV_ENTITY* member : members)
      for (const TevPointLoad& p : static_cast<TEV_BEAM_ENTITY*>(member)->pointLoads)
        if (p.source == slab) (p.kind == 0 ? *dead : *live) += p.value;
  }

  TevStructSettings savedSettings_;
  TevFixedAnswers policy_;
};

}  // namespace slab_plate_test

using namespace slab_plate_test;

TEST_F(SlabPlate, SquareSlabsAgainstClosedFormsAndTheSeries) {
  // Two cases: a single slab on four beams (pinned edges) and the middle
  // of 3 x 3 equal slabs on a beam grid (every edge clamped by a level
  // neighbour). Side 5 m, elements of 0.25 m.
  const double a = 5, q = FactoredLoad(), d = PlateRigidity();
  struct Case {
    const char* name;
    bool grid;
    // × q a², of Mx at the centre; the clamped plate's 0.0231 holds for
    // ν = 0.3 and its centre moment goes with (1 + ν): 0.0231 × 1.2 / 1.3.
    double centreMoment;
    double centreTolerance;
    double edgeMoment;  // × q a², My at the middle of the lower edge
    double edgeTolerance;
    double deflection;  // × q a⁴ / D
    double deflectionTolerance;
  };
  const Case cases[] = {
      {"simply supported", false, 0.0442, 0.03, 0, 0, 0.00406, 0.02},
      {"clamped", true, 0.0231 * 1.2 / 1.3, 0.03, -0.0513, 0.04, 0.00126, 0.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TEV_ENTITY*> ignored;
    TEV_SLAB_ENTITY* slab = nullptr;
    double x0 = 0;
    if (!c.grid) {
      slab = Slab(0, 0, a, a, BeamSquare(0, 0, a));
    } else {
      // Beams split at every grid node, slabs in rows from the bottom.
      x0 = 20;
      TEV_ENTITY* horizontal[4][3];
      TEV_ENTITY* vertical[4][3];
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
          horizontal[i][j] = Beam(x0 + j * a, i * a, x0 + (j + 1) * a, i * a);
          vertical[i][j] = Beam(x0 + i * a, j * a, x0 + i * a, (j + 1) * a);
        }
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
          TEV_SLAB_ENTITY* s =
              Slab(x0 + col * a, row * a, x0 + (col + 1) * a, (row + 1) * a,
                   {horizontal[row][col], vertical[col + 1][row], horizontal[row + 1][col], vertical[col][row]});
          if (row == 1 && col == 1) slab = s;
        }
      x0 += a;
    }
    const double y0 = c.grid ? a : 0;
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
    ASSERT_TRUE(analyzer.Run());
    EXPECT_EQ(analyzer.UnsupportedNodes(), 0);
    const double mx = MomentAt(analyzer, x0 + a / 2, y0 + a / 2, 1);
    const double my = MomentAt(analyzer, x0 + a / 2, y0 + a / 2, 2);
    EXPECT_NEAR(mx / (q * a * a), c.centreMoment, c.centreTolerance * c.centreMoment);
    EXPECT_NEAR(my, mx, 1e-6 * std::fabs(mx)) << "a square is symmetric";
    const double w = FactoredDeflection(analyzer, mesh, x0 + a / 2, y0 + a / 2);
    EXPECT_NEAR(w * d / (q * a * a * a * a), c.deflection, c.deflectionTolerance * c.deflection);
    if (c.edgeMoment != 0) {
      const double edge = MomentAt(analyzer, x0 + a / 2, y0, 2);
      EXPECT_NEAR(edge / (q * a * a), c.edgeMoment, c.edgeTolerance * std::fabs(c.edgeMoment));
    } else {
      const Navier series = NavierCentre(q, a, d);
      EXPECT_NEAR(w, series.w, 0.02 * series.w);
      EXPECT_NEAR(mx, series.mx, 0.03 * series.mx);
    }
  }
}

TEST_F(SlabPlate, TheLoadTransferHandsTheWholeLoadToTheBeams) {
  // 6 x 4 on four beams, a = 0.5; through the load stage's own pass.
  std::vector<TEV_ENTITY*> beams = {Beam(0, 0, 6, 0), Beam(6, 0, 6, 4), Beam(0, 4, 6, 4), Beam(0, 0, 0, 4)};
  TEV_SLAB_ENTITY* slab = Slab(0, 0, 6, 4, beams, 0.5);
  {
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, true, TevSlabConcreteFck(TevSS()));
    ASSERT_TRUE(analyzer.RunForRaft());
    EXPECT_NEAR(analyzer.TransferredLoad(1), 0.001 * kDead * 24, 1e-9 * 0.001 * kDead * 24);
    EXPECT_NEAR(analyzer.TransferredLoad(2), 0.001 * kLive * 24, 1e-9 * 0.001 * kLive * 24);
  }
  TevPrepareStoryLoads(TevSS(), Drawing(), nullptr, {},
                       [this](TEV_SLAB_ENTITY& slab) { TevAnalyseSlab(TevSS(), policy_, slab); });
  EXPECT_FALSE(TevAnalysisAborted());
  double dead = 0, live = 0;
  SlabLoadsOn(beams, slab->handle, &dead, &live);
  // Downward loads are negative on a beam; the beam keeps them as floats.
  EXPECT_NEAR(dead, -0.001 * kDead * 24, 1e-6 * 0.001 * kDead * 24);
  EXPECT_NEAR(live, -0.001 * kLive * 24, 1e-6 * 0.001 * kLive * 24);
  // By symmetry the long beams take equal shares, and more than the short.
  double first = 0, third = 0, second = 0;
  for (const TevPointLoad& p : static_cast<TEV_BEAM_ENTITY*>(beams[0])->pointLoads) first += p.value;
  for (const TevPointLoad& p : static_cast<TEV_BEAM_ENTITY*>(beams[2])->pointLoads) third += p.value;
  for (const TevPointLoad& p : static_cast<TEV_BEAM_ENTITY*>(beams[1])->pointLoads) second += p.value;
  EXPECT_NEAR(first, third, 1e-6 * std::fabs(first));
  EXPECT_LT(first, second);
}

TEST_F(SlabPlate, TheMeshedAreaCarriesTheWholeSlabLoad) {
  // 9.6 x 20/9.6 = 20 m² with a = 0.5: 19 x 4 = 76 elements covering 19 m².
  TEV_SLAB_ENTITY* slab = Slab(0, 0, 9.6, 20 / 9.6, BeamSquare(0, 0, 1), 0.5);
  TEV_SLAB_MESH mesh;
  mesh.Init(slab);
  mesh.Build();
  EXPECT_EQ(mesh.ElementOrigins().size(), 76u);
  TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
  ASSERT_TRUE(analyzer.Run());
  EXPECT_NEAR(analyzer.ElementDeadLoad(), 0.001 * 500 * 20 / 76, 1e-12);
  EXPECT_NEAR(analyzer.ElementLiveLoad(), 0.001 * 200 * 20 / 76, 1e-12);
}

TEST_F(SlabPlate, APointLoadOnASharedEdgeGoesToTheElementRightOfIt) {
  TEV_SLAB_ENTITY* slab = Slab(0, 0, 5, 5, BeamSquare(0, 0, 5), 0.5);
  slab->deadLoad = 0;
  slab->liveLoad = 0;
  auto deflections = [&](double x, double y) {
    TEV_LOAD_ENTITY* load = PointLoad(x, y, 1000);
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
    EXPECT_TRUE(analyzer.Run());
    std::vector<double> w;
    for (int32_t k = 0; k < static_cast<int32_t>(mesh.nodes.size()); ++k) w.push_back(analyzer.Deflection(k, 1));
    Drawing().RemoveEntity(load);
    delete load;
    return w;
  };
  // x = 2.5 is the edge between the elements from 2.0 and from 2.5.
  const std::vector<double> onEdge = deflections(2.5, 1.2);
  const std::vector<double> right = deflections(2.75, 1.2);
  const std::vector<double> left = deflections(2.25, 1.2);
  ASSERT_EQ(onEdge.size(), right.size());
  double offRight = 0, offLeft = 0;
  for (size_t i = 0; i < onEdge.size(); ++i) {
    offRight = std::fmax(offRight, std::fabs(onEdge[i] - right[i]));
    offLeft = std::fmax(offLeft, std::fabs(onEdge[i] - left[i]));
  }
  EXPECT_LT(offRight, 1e-15) << "counted in the element right of the edge";
  EXPECT_GT(offLeft, 1e-9) << "and not in the one left of it";
}

TEST_F(SlabPlate, ASlabWithNothingUnderItStandsPinnedOnItsEdge) {
  // No parents and no holes: every edge node is taken as pinned and noted,
  // which is the simply supported plate again.
  TEV_SLAB_ENTITY* loose = Slab(0, 0, 5, 5, {});
  TEV_SLAB_ENTITY* onBeams = Slab(10, 0, 15, 5, BeamSquare(10, 0, 5));
  double centre[2];
  int unsupported[2];
  TEV_SLAB_ENTITY* slabs[2] = {loose, onBeams};
  for (int i = 0; i < 2; ++i) {
    TEV_SLAB_MESH mesh;
    mesh.Init(slabs[i]);
    mesh.Build();
    TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
    ASSERT_TRUE(analyzer.Run());
    centre[i] = FactoredDeflection(analyzer, mesh, 10 * i + 2.5, 2.5);
    unsupported[i] = analyzer.UnsupportedNodes();
  }
  EXPECT_EQ(unsupported[0], 80);
  EXPECT_EQ(unsupported[1], 0);
  EXPECT_NEAR(centre[0], centre[1], 1e-9 * centre[1]);
}

TEST_F(SlabPlate, ASlabTooSmallToMeshIsToldOnceAndStopsTheLoadStage) {
  TEV_SLAB_ENTITY* small = Slab(0, 0, 0.3, 0.3, BeamSquare(0, 0, 0.3), 0.5);
  TevSlabAnalysisOutcome outcome = TevSlabAnalysisOutcome::Nothing;
  TevPrepareStoryLoads(TevSS(), Drawing(), nullptr, {},
                       [&](TEV_SLAB_ENTITY& slab) { outcome = TevAnalyseSlab(TevSS(), policy_, slab); });
  EXPECT_EQ(outcome, TevSlabAnalysisOutcome::Failed);
  // Told through the policy handed in, never in a box of its own.
  EXPECT_TRUE(ui_.Boxes().empty());
  ASSERT_EQ(policy_.Notices().size(), 1u);
  const TevNotice& told = policy_.Notices()[0];
  EXPECT_EQ(told.textId, TEV_STR_SLAB_MESH_FAILED);
  EXPECT_EQ(told.kind, TevNoticeKind::kInformation);
  EXPECT_NE(told.text.find("döşemesi için mesh oluşturulamadı"), std::string::npos) << told.text;
  EXPECT_NE(told.text.find(small->entityId.str()), std::string::npos);
  EXPECT_NE(told.text.find(Story(1).Name()), std::string::npos);
  EXPECT_TRUE(small->Selected());
  EXPECT_TRUE(TevAnalysisAborted());
}

TEST_F(SlabPlate, TheDesignRunSamplesMomentsOntoItsStrips) {
  TEV_SLAB_ENTITY* slab = Slab(0, 0, 5, 5, BeamSquare(0, 0, 5));
  TevSlabRebarLine along;
  along.SetLine({0, 1, -2.5});  // y = 2.5, a strip along x
  along.SetSegment({{0, 2.5}, {5, 2.5}});
  along.triples = {{9, 9, 9}};  // left from an earlier run
  slab->rebarLines = {along};
  TEV_SLAB_MESH mesh;
  mesh.Init(slab);
  mesh.Build();
  TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
  ASSERT_TRUE(analyzer.Run());
  const std::vector<TevTriple>& samples = slab->rebarLines[0].triples;
  // One sample per element column, from the elements nearest the axis.
  ASSERT_EQ(samples.size(), 20u);
  double largest = -1e300;
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_NEAR(samples[i].y, 0.125 + 0.25 * static_cast<double>(i), 1e-9);
    EXPECT_NEAR(samples[i].z, 0.125, 1e-9);
    largest = std::fmax(largest, samples[i].x);
  }
  // A strip along x takes Mx: near the centre, the closed form's 0.0442.
  const double q = FactoredLoad();
  EXPECT_NEAR(largest / (q * 25), 0.0442, 0.04 * 0.0442);
  EXPECT_NEAR(samples[0].x, samples[19].x, 1e-6 * largest) << "symmetric about the middle";
}

TEST_F(SlabPlate, TheSlabStageDesignsTheStripsOfTheStory) {
  // Two slabs side by side on three beams, a strip along x in each: the
  // stage of the story analyses both, then shares the bars over the
  // middle beam.
  TEV_BEAM_ENTITY* left = Beam(0, 0, 0, 4);
  TEV_BEAM_ENTITY* middle = Beam(5, 0, 5, 4);
  TEV_BEAM_ENTITY* right = Beam(10, 0, 10, 4);
  TEV_BEAM_ENTITY* bottom[2] = {Beam(0, 0, 5, 0), Beam(5, 0, 10, 0)};
  TEV_BEAM_ENTITY* top[2] = {Beam(0, 4, 5, 4), Beam(5, 4, 10, 4)};
  TEV_SLAB_ENTITY* first = Slab(0, 0, 5, 4, {bottom[0], middle, top[0], left});
  TEV_SLAB_ENTITY* second = Slab(5, 0, 10, 4, {bottom[1], right, top[1], middle});
  auto strip = [](double x1, double x2) {
    TevSlabRebarLine s;
    s.SetLine({0, 1, -2});
    s.SetSegment({{x1, 2}, {x2, 2}});
    s.SetKind(1);
    s.SetWorkingType(1);
    return s;
  };
  first->rebarLines = {strip(0, 5)};
  second->rebarLines = {strip(5, 10)};
  TevFixedAnswers policy;
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, policy, progress, drawings, TevSS()};
  // The stage regenerates the story: the outlines then follow the beams'
  // faces, which is what a user's slabs do.
  ASSERT_EQ(TevRunSlabStage(context, Story(1)), TevStageResult::Done);
  for (TEV_SLAB_ENTITY* slab : {first, second}) {
    const TevSlabRebarLine& s = slab->rebarLines[0];
    EXPECT_FALSE(s.triples.empty());
    EXPECT_GT(s.Value(TevStripValue::MomentSpan), 0) << "sagging in the span";
    EXPECT_GT(s.Bars(TevStripBarSet::Span).diameter, 0);
  }
  // Over the shared beam the moment hogs and both strips carry one bar set.
  EXPECT_LT(first->rebarLines[0].Value(TevStripValue::MomentEnd), 0);
  const TevStripBars over = first->rebarLines[0].Bars(TevStripBarSet::End);
  EXPECT_GT(over.diameter, 0);
  EXPECT_EQ(second->rebarLines[0].Bars(TevStripBarSet::Start), over);
}

namespace slab_plate_test {

// The simply supported square as CalculiX sees it: S8R shells of side h on
// a node grid of step h / 2 (element centres carry no node), the edges held
// in w and along themselves (which holds the plate in plane); a uniform
// pressure q. It prints
// the centre's displacement and the stresses of the four elements around
// the centre.
std::string SimplySupportedSquareDeck(double a, int elements, double t, double e, double q) {
  const int side = 2 * elements + 1;
  const double step = a / (2 * elements);
  auto id = [side](int i, int j) { return j * side + i + 1; };
  std::ostringstream deck;
  deck.precision(12);
  deck << "*NODE, NSET=NALL\n";
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i)
      if (i % 2 == 0 || j % 2 == 0) deck << id(i, j) << ", " << i * step << ", " << j * step << ", 0\n";
  deck << "*ELEMENT, TYPE=S8R, ELSET=EALL\n";
  std::vector<int> centre;
  for (int ej = 0; ej < elements; ++ej)
    for (int ei = 0; ei < elements; ++ei) {
      const int i = 2 * ei, j = 2 * ej, number = ej * elements + ei + 1;
      deck << number << ", " << id(i, j) << ", " << id(i + 2, j) << ", " << id(i + 2, j + 2) << ", " << id(i, j + 2)
           << ", " << id(i + 1, j) << ", " << id(i + 2, j + 1) << ", " << id(i + 1, j + 2) << ", " << id(i, j + 1)
           << "\n";
      if ((ei == elements / 2 || ei == elements / 2 - 1) && (ej == elements / 2 || ej == elements / 2 - 1))
        centre.push_back(number);
    }
  deck << "*ELSET, ELSET=ECENTRE\n";
  for (size_t k = 0; k < centre.size(); ++k) deck << centre[k] << (k + 1 < centre.size() ? ", " : "\n");
  deck << "*NSET, NSET=NALONGX\n";
  for (int k = 0; k < side; ++k) deck << id(k, 0) << ", " << id(k, side - 1) << "\n";
  deck << "*NSET, NSET=NALONGY\n";
  for (int k = 0; k < side; ++k) deck << id(0, k) << ", " << id(side - 1, k) << "\n";
  const int middle = side / 2;
  deck << "*NSET, NSET=NCENTRE\n" << id(middle, middle) << "\n"
       << "*MATERIAL, NAME=CONCRETE\n*ELASTIC\n" << e << ", " << kNu << "\n"
       << "*SHELL SECTION, ELSET=EALL, MATERIAL=CONCRETE\n" << t << "\n"
       << "*BOUNDARY\nNALONGX, 3, 3\nNALONGY, 3, 3\nNALONGX, 1, 1\nNALONGY, 2, 2\n"
       << "*STEP\n*STATIC\n*DLOAD\nEALL, P, " << q << "\n"
       << "*NODE PRINT, NSET=NCENTRE\nU\n*EL PRINT, ELSET=ECENTRE\nS\n*END STEP\n";
  return deck.str();
}

}  // namespace slab_plate_test

TEST_F(SlabPlate, TheSquareSlabAgainstCalculixShells) {
  // The simply supported 5 m square of 0.15 m under the factored load, as
  // 20 x 20 S8R shells: the centre's deflection, and its moment from the
  // bending stress of the integration points nearest the centre.
  const double a = 5, q = FactoredLoad();
  const double e = (10270 * std::sqrt(TevSlabConcreteFck(TevSS())) + 140000) * 10;
  const TevCalculixRun run = TevRunCalculix(SimplySupportedSquareDeck(a, 20, kThickness, e, q));
  ASSERT_TRUE(run.ran) << run.message;
  const auto displacements = TevCalculixTable(run.dat, "displacements");
  ASSERT_EQ(displacements.size(), 1u);
  const double wShell = std::fabs(displacements.begin()->second.at(2));
  const auto stresses = TevCalculixTable(run.dat, "stresses");
  ASSERT_EQ(stresses.size(), 4u);
  // Rows of (point, sxx, syy, szz, sxy, sxz, syz); the reduced points lie
  // t / (2√3) off the middle surface, where σ = M (t / 2√3) / (t³ / 12).
  double sum = 0;
  int points = 0;
  for (const auto& [element, row] : stresses) {
    ASSERT_EQ(row.size() % 7, 0u);
    for (size_t k = 0; k < row.size(); k += 7, ++points) sum += std::fabs(row[k + 1]);
  }
  ASSERT_EQ(points, 32);
  const double mShell = sum / points * kThickness * kThickness / (2 * std::sqrt(3.0));

  TEV_SLAB_ENTITY* slab = Slab(0, 0, a, a, BeamSquare(0, 0, a));
  TEV_SLAB_MESH mesh;
  mesh.Init(slab);
  mesh.Build();
  TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
  ASSERT_TRUE(analyzer.Run());
  const double w = FactoredDeflection(analyzer, mesh, a / 2, a / 2);
  const double mx = MomentAt(analyzer, a / 2, a / 2, 1);
  EXPECT_NEAR(w, wShell, 0.03 * wShell);
  EXPECT_NEAR(mx, mShell, 0.03 * mShell);
}

TEST_F(SlabPlate, TheSlabStageOnAllCoresGivesTheSerialRunsResults) {
  // Six slabs of different sizes on a grid of beams, a strip each way in
  // each, and one slab too small to mesh among them: run on one thread and
  // on eight, the strips hold the same bits and the failure is told once.
  const double xs[4] = {0, 5, 9, 15}, ys[3] = {0, 4, 10};
  std::vector<TEV_SLAB_ENTITY*> slabs;
  // Neighbouring slabs share the beam between them: each beam is placed once.
  std::map<std::array<double, 4>, TEV_BEAM_ENTITY*> beams;
  auto beam = [&](double ax, double ay, double bx, double by) {
    TEV_BEAM_ENTITY*& placed = beams[{ax, ay, bx, by}];
    if (!placed) placed = Beam(ax, ay, bx, by);
    return placed;
  };
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      const double x1 = xs[col], x2 = xs[col + 1], y1 = ys[row], y2 = ys[row + 1];
      TEV_SLAB_ENTITY* slab =
          Slab(x1, y1, x2, y2, {beam(x1, y1, x2, y1), beam(x2, y1, x2, y2), beam(x1, y2, x2, y2), beam(x1, y1, x1, y2)});
      TevSlabRebarLine along, across;
      along.SetLine({0, 1, -(y1 + y2) / 2});
      along.SetSegment({{x1, (y1 + y2) / 2}, {x2, (y1 + y2) / 2}});
      across.SetLine({1, 0, -(x1 + x2) / 2});
      across.SetSegment({{(x1 + x2) / 2, y1}, {(x1 + x2) / 2, y2}});
      for (TevSlabRebarLine* strip : {&along, &across}) strip->SetKind(1), strip->SetWorkingType(1);
      slab->rebarLines = {along, across};
      slabs.push_back(slab);
    }
  TEV_SLAB_ENTITY* small = Slab(30, 0, 30.3, 0.3, BeamSquare(30, 0, 0.3), 0.5);
  PointLoad(6, 2, 800);
  auto strips = [&] {
    std::vector<std::vector<TevSlabRebarLine>> all;
    for (TEV_SLAB_ENTITY* slab : slabs) all.push_back(slab->rebarLines);
    return all;
  };
  EXPECT_FALSE(TevRunSlabPlateStage(TevSS(), policy_, Drawing(), nullptr, 1)) << "the small slab";
  const std::vector<std::vector<TevSlabRebarLine>> serial = strips();
  EXPECT_FALSE(TevRunSlabPlateStage(TevSS(), policy_, Drawing(), nullptr, 8)) << "the small slab";
  const std::vector<std::vector<TevSlabRebarLine>> parallel = strips();
  EXPECT_TRUE(ui_.Boxes().empty()) << "told through the policy alone";
  ASSERT_EQ(policy_.Notices().size(), 2u) << "the small slab, once per run";
  EXPECT_EQ(policy_.Notices()[1].textId, TEV_STR_SLAB_MESH_FAILED);
  EXPECT_NE(policy_.Notices()[1].text.find(small->entityId.str()), std::string::npos);
  ASSERT_EQ(serial.size(), parallel.size());
  for (size_t i = 0; i < serial.size(); ++i) {
    ASSERT_EQ(serial[i].size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
      const TevSlabRebarLine& a = serial[i][k];
      const TevSlabRebarLine& b = parallel[i][k];
      EXPECT_FALSE(a.triples.empty()) << i;
      ASSERT_EQ(a.triples.size(), b.triples.size()) << i;
      EXPECT_EQ(std::memcmp(a.triples.data(), b.triples.data(), a.triples.size() * sizeof(TevTriple)), 0) << i;
      EXPECT_EQ(a.Value(TevStripValue::MomentSpan), b.Value(TevStripValue::MomentSpan)) << i;
      EXPECT_EQ(a.Bars(TevStripBarSet::Span), b.Bars(TevStripBarSet::Span)) << i;
    }
  }
}

TEST_F(SlabPlate, TheForceCommandShowsTheFirstSelectedSlabOrWarns) {
  // Nothing selected: warning 22380 and no view. Then the second of two
  // slabs selected: its view, with the moments of its own design run.
  Slab(0, 0, 5, 5, BeamSquare(0, 0, 5));
  TEV_SLAB_ENTITY* second = Slab(10, 0, 14, 5, BeamSquare(10, 0, 4));
  TevFixedAnswers policy;
  EXPECT_EQ(TevShowSelectedSlabForces(TevSS(), Drawing(), policy), nullptr);
  ASSERT_EQ(policy.Notices().size(), 1u);
  EXPECT_EQ(policy.Notices()[0].textId, TEV_STR_NO_SELECTED_SLAB);
  EXPECT_EQ(policy.Notices()[0].kind, TevNoticeKind::kWarning);
  second->SetEntityId("D2");
  second->Select();
  std::unique_ptr<TevSlabForceView> view = TevShowSelectedSlabForces(TevSS(), Drawing(), policy);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(policy.Notices().size(), 1u);
  EXPECT_EQ(view->SlabName(), "D2");
  TEV_SLAB_MESH mesh;
  mesh.Init(second);
  mesh.Build();
  TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
  ASSERT_TRUE(analyzer.Run());
  ASSERT_EQ(view->Moments().size(), analyzer.Moments().size());
  for (size_t i = 0; i < analyzer.Moments().size(); ++i) {
    EXPECT_EQ(view->Moments()[i].x1, analyzer.Moments()[i].x1);
    EXPECT_EQ(view->Moments()[i].MeanMx(), analyzer.Moments()[i].MeanMx());
  }
  // Its largest Mx is the sag near the middle of the 4 m span's strip.
  const double q = FactoredLoad();
  EXPECT_GT(view->Largest(), 0.04 * q * 16);
}

TEST_F(SlabPlate, TheSlabStageLeavesEachMeshOnTheWindowWhenTheSettingsAskForIt) {
  Slab(0, 0, 5, 4, BeamSquare(0, 0, 4));
  Slab(10, 0, 14, 4, BeamSquare(10, 0, 4));
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  for (bool on : {false, true}) {
    materials.SetByte(TevMaterials::kDrawSlabMesh, on ? 1 : 0);
    TevRunSlabPlateStage(TevSS(), policy_, Drawing());
    EXPECT_EQ(Window(1).AnalysisOverlayCount(), on ? 2u : 0u) << on;
  }
  Regenerate();
  EXPECT_EQ(Window(1).AnalysisOverlayCount(), 0u) << "a regeneration clears it";
}

namespace slab_plate_test {

// The phases an elimination shows: text, steps announced, steps taken.
struct RecordedPhases : TevBandProgress {
  void Begin(int textId, int64_t steps) override { log += std::to_string(textId) + " of " + std::to_string(steps); }
  void Step() override { ++taken; }
  void End() override {
    log += ", took " + std::to_string(taken) + "; ";
    taken = 0;
  }
  std::string log;
  int64_t taken = 0;
};

}  // namespace slab_plate_test

TEST_F(SlabPlate, TheEliminationShowsTwoPhasesOnlyWhenAskedAndChangesNoResult) {
  // 4 x 3 on beams, a = 0.5. The reduction has no text and one step per
  // equation but the last; the substitution of the two load columns has
  // "Deplasmanlar hesaplanıyor." and three steps per equation but the last.
  TEV_SLAB_ENTITY* slab = Slab(0, 0, 4, 3, BeamSquare(0, 0, 4), 0.5);
  PointLoad(1.2, 0.7, 1000);
  slab->SetEntityId("D1");
  enum class Runs { kDesign, kLoadTransfer, kForceCommand };
  struct Outcome {
    std::vector<TevSlabElementMoments> moments;
    std::vector<double> deflections;
    int32_t equations = 0;
  };
  auto run = [&](Runs which, TevBandProgress* progress) {
    Outcome out;
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    if (which == Runs::kForceCommand) {
      slab->Select();
      TevFixedAnswers policy;
      std::unique_ptr<TevSlabForceView> view = TevShowSelectedSlabForces(TevSS(), Drawing(), policy, progress);
      slab->Deselect(false);
      EXPECT_NE(view, nullptr);
      if (view) out.moments = view->Moments();
      progress = nullptr;  // the command's moments alone; the count from a quiet run
    }
    TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, which == Runs::kLoadTransfer, TevSlabConcreteFck(TevSS()), progress);
    EXPECT_TRUE(which == Runs::kLoadTransfer ? analyzer.RunForRaft() : analyzer.Run());
    if (which == Runs::kDesign) out.moments = analyzer.Moments();
    if (which != Runs::kForceCommand)
      for (int32_t node = 0; node < static_cast<int32_t>(mesh.nodes.size()); ++node)
        for (int c : {1, 2}) out.deflections.push_back(analyzer.Deflection(node, c));
    out.equations = analyzer.Equations();
    return out;
  };
  for (Runs which : {Runs::kDesign, Runs::kLoadTransfer, Runs::kForceCommand}) {
    SCOPED_TRACE(static_cast<int>(which));
    const Outcome quiet = run(which, nullptr);
    RecordedPhases phases;
    const Outcome shown = run(which, &phases);
    ASSERT_GT(quiet.equations, 2);
    const int32_t n = quiet.equations;
    const std::string phasesShown = "0 of " + std::to_string(n - 1) + ", took " + std::to_string(n - 1) + "; 22410 of " +
                       std::to_string(3 * (n - 1)) + ", took " + std::to_string(3 * (n - 1)) + "; ";
    EXPECT_EQ(phases.log, phasesShown);
    ASSERT_EQ(shown.moments.size(), quiet.moments.size());
    if (!quiet.moments.empty()) {
      EXPECT_EQ(std::memcmp(shown.moments.data(), quiet.moments.data(),
                            quiet.moments.size() * sizeof(TevSlabElementMoments)), 0);
    }
    EXPECT_EQ(shown.deflections, quiet.deflections);
  }
}
