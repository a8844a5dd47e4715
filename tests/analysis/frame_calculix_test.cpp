// The frame stage against CalculiX on a two-story frame of two by two bays
// (5 m in x, 4 m in y, 3 m stories, 40 x 40 columns, 30 x 60 beams):
// floor sways and the foot and top moments of the ground story's columns
// under the story forces in x and under a wall on the x or the y beams of
// one bay (G), and the first two periods along x with 100 t on each floor.
// CalculiX has the same frame as quadratic shear-deformable beams, 24 per
// member, the beams' ends at the column faces through stiff pieces, the
// floors rigid in plane through linear equations. The program leaves torsion out; so that CalculiX has next to
// none, every beam is drawn 20 times narrower with a modulus 20 times
// higher: its bending, shear and axial stiffness stay and its torsion
// falls 400 times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/dynamic_analyzer.h"
#include "analysis/frame_analyzer.h"
#include "analysis/matrix.h"
#include "design/frame_sections.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/structural_settings.h"
#include "structure/column_entity.h"
#include "tests/analysis/calculix_frame_settings.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/calculix.h"

namespace frame_calculix_test {

namespace P = TevStoryParameter;

constexpr double kSpanX = 5, kSpanY = 4, kHeight = 3;
constexpr double kColumn = 0.4, kBeamWidth = 0.3, kBeamHeight = 0.6;
constexpr double kForces[2] = {10, 20};  // story forces in x, t, ground and top
constexpr int kPieces = 24;              // elements per member
constexpr double kNarrow = 20;           // the beams' width divided, their modulus multiplied

double Modulus() { return 10 * (10270 * std::sqrt(200.0) + 140000); }  // C20

// The CalculiX deck of the frame and what the test reads of it.
class FrameDeck {
 public:
  // With floorMass > 0 the deck asks for the frame's first two periods
  // along x instead: that mass at each floor's middle joint, the floors
  // held across, the members next to massless. With beamLoad > 0 the
  // static step is the dead load instead of the story forces: that load
  // (t/m, down) on every beam of the first bay along x (axis 0) or along
  // y (axis 1), as the frame model puts it on the column faces.
  explicit FrameDeck(double floorMass = 0, double beamLoad = 0, int axis = 0) : beamLoad_(beamLoad), axis_(axis) {
    const double e = Modulus();
    for (int level = 0; level <= 2; ++level)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Joint(i * kSpanX, j * kSpanY, level * kHeight);
    // Columns, ground story first.
    for (int level = 0; level < 2; ++level)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          const double x = i * kSpanX, y = j * kSpanY;
          Member({x, y, level * kHeight}, {x, y, (level + 1) * kHeight}, kPieces, "ECOL",
                 level == 0 ? &columnLine_[{i, j}] : nullptr);
        }
    // Beams at both floors: a stiff piece in the column, the span, a stiff piece.
    const double zone = kColumn / 2;
    for (int level = 1; level <= 2; ++level) {
      const double z = level * kHeight;
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) Beam({i * kSpanX, j * kSpanY, z}, {(i + 1) * kSpanX, j * kSpanY, z}, zone);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) Beam({i * kSpanX, j * kSpanY, z}, {i * kSpanX, (j + 1) * kSpanY, z}, zone);
    }
    const std::string density = floorMass > 0 ? "*DENSITY\n1e-12\n" : "";
    deck_ << "*MATERIAL, NAME=COLUMNS\n*ELASTIC\n" << e << ", 0.2\n" << density
          << "*MATERIAL, NAME=BEAMS\n*ELASTIC\n" << e * kNarrow << ", 0.2\n" << density
          << "*MATERIAL, NAME=STIFF\n*ELASTIC\n" << e * kNarrow * 1000 << ", 0.2\n" << density;
    // RECT: the first side along the direction given (up for the beams).
    deck_ << "*BEAM SECTION, ELSET=ECOL, MATERIAL=COLUMNS, SECTION=RECT\n"
          << kColumn << ", " << kColumn << "\n1, 0, 0\n";
    for (const char* set : {"EBEAMX", "EBEAMY"})
      for (const char* part : {"", "STIFF"})
        deck_ << "*BEAM SECTION, ELSET=" << set << part << ", MATERIAL=" << (*part ? "STIFF" : "BEAMS")
              << ", SECTION=RECT\n"
              << kBeamHeight << ", " << kBeamWidth / kNarrow << "\n0, 0, 1\n";
    // Feet fixed; every joint of a floor moves in plane with the middle one.
    deck_ << "*BOUNDARY\n";
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) deck_ << joints_.at({i * kSpanX, j * kSpanY, 0.0}) << ", 1, 6\n";
    deck_ << "*EQUATION\n";
    for (int level = 1; level <= 2; ++level) {
      const int middle = Reference(level);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          const int joint = joints_.at({i * kSpanX, j * kSpanY, level * kHeight});
          if (joint == middle) continue;
          for (int dof = 1; dof <= 2; ++dof) deck_ << "2\n" << joint << ", " << dof << ", 1.0, " << middle << ", " << dof << ", -1.0\n";
        }
    }
    deck_ << "*NSET, NSET=NFLOORS\n" << Reference(1) << ", " << Reference(2) << "\n*NSET, NSET=NFEET\n";
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) deck_ << joints_.at({i * kSpanX, j * kSpanY, 0.0}) << "\n";
    deck_ << "*NSET, NSET=NCOLUMNS\n";
    for (const auto& [place, line] : columnLine_)
      for (int node : line) deck_ << node << "\n";
    if (floorMass > 0) {
      elements_ << "*ELEMENT, TYPE=MASS, ELSET=EMASS\n";
      for (int level = 1; level <= 2; ++level) elements_ << ++lastElement_ << ", " << Reference(level) << "\n";
      deck_ << "*MASS, ELSET=EMASS\n" << floorMass << "\n*STEP\n*FREQUENCY\n4\n*NODE PRINT, NSET=NFLOORS\nU\n*END STEP\n";
      return;
    }
    deck_ << "*STEP\n*STATIC\n*CLOAD\n";
    if (beamLoad > 0) {
      // The frame model takes a beam's load as the fixed-end values of the
      // whole span between the nodes, w L / 2 and w L² / 12, put at the
      // column faces; the deck puts the same forces there, down, and the
      // moments that bend each end of the span down into it: an x beam's
      // about +y at its face near x = 0 and about -y at the far one, a y
      // beam's about -x near y = 0 and about +x at the far face.
      const double span = axis == 0 ? kSpanX : kSpanY;
      const double force = beamLoad * span / 2, moment = beamLoad * span * span / 12 * (axis == 0 ? 1 : -1);
      const int turn = axis == 0 ? 5 : 4;
      for (const auto& [near, far] : loadedFaces_)
        deck_ << near << ", 3, " << -force << "\n" << near << ", " << turn << ", " << moment << "\n"
              << far << ", 3, " << -force << "\n" << far << ", " << turn << ", " << -moment << "\n";
    } else {
      deck_ << Reference(1) << ", 1, " << kForces[0] << "\n" << Reference(2) << ", 1, " << kForces[1] << "\n";
    }
    deck_ << "*NODE PRINT, NSET=NFLOORS\nU\n*NODE PRINT, NSET=NFEET\nRF\n*NODE PRINT, NSET=NCOLUMNS\nU\n*END STEP\n";
  }

  std::string Text() const { return nodes_.str() + elements_.str() + deck_.str(); }
  int Reference(int level) const { return joints_.at({kSpanX, kSpanY, level * kHeight}); }
  int Foot(int i, int j) const { return joints_.at({i * kSpanX, j * kSpanY, 0.0}); }
  // The joints along the ground story's column at grid place (i, j), foot
  // to top, evenly spaced.
  const std::vector<int>& ColumnLine(int i, int j) const { return columnLine_.at({i, j}); }

 private:
  using Point = std::tuple<double, double, double>;
  int Joint(double x, double y, double z) {
    const Point p{x, y, z};
    auto found = joints_.find(p);
    if (found != joints_.end()) return found->second;
    const int id = NewNode(x, y, z);
    joints_[p] = id;
    return id;
  }
  int NewNode(double x, double y, double z) {
    if (nodes_.tellp() == 0) nodes_ << "*NODE, NSET=NALL\n";
    nodes_ << ++lastNode_ << ", " << x << ", " << y << ", " << z << "\n";
    return lastNode_;
  }
  // Quadratic pieces from a to b (a and b are nodes already or made here);
  // `line` gets their joints in order.
  std::vector<int> Member(Point a, Point b, int count, const std::string& set, std::vector<int>* line = nullptr) {
    auto at = [&](double t) {
      return Point{std::get<0>(a) + t * (std::get<0>(b) - std::get<0>(a)), std::get<1>(a) + t * (std::get<1>(b) - std::get<1>(a)),
                   std::get<2>(a) + t * (std::get<2>(b) - std::get<2>(a))};
    };
    auto node = [&](const Point& p) {
      auto found = joints_.find(p);
      return found != joints_.end() ? found->second : NewNode(std::get<0>(p), std::get<1>(p), std::get<2>(p));
    };
    std::vector<int> pieces;
    int first = node(a);
    if (line) line->push_back(first);
    for (int k = 0; k < count; ++k) {
      const Point mid = at((k + 0.5) / count);
      const Point end = at((k + 1.0) / count);
      const int m = NewNode(std::get<0>(mid), std::get<1>(mid), std::get<2>(mid));
      const int last = k + 1 == count ? node(end) : NewNode(std::get<0>(end), std::get<1>(end), std::get<2>(end));
      elements_ << "*ELEMENT, TYPE=B32R, ELSET=" << set << "\n" << ++lastElement_ << ", " << first << ", " << m << ", " << last << "\n";
      pieces.push_back(lastElement_);
      if (line) line->insert(line->end(), {m, last});
      first = last;
    }
    return pieces;
  }
  void Beam(Point a, Point b, double zone) {
    const bool alongX = std::get<0>(b) != std::get<0>(a);
    const std::string set = alongX ? "EBEAMX" : "EBEAMY";
    const double length = alongX ? std::get<0>(b) - std::get<0>(a) : std::get<1>(b) - std::get<1>(a);
    auto along = [&](double d) {
      return Point{alongX ? std::get<0>(a) + d : std::get<0>(a), alongX ? std::get<1>(a) : std::get<1>(a) + d, std::get<2>(a)};
    };
    const Point faceA = along(zone), faceB = along(length - zone);
    joints_[faceA] = NewNode(std::get<0>(faceA), std::get<1>(faceA), std::get<2>(faceA));
    joints_[faceB] = NewNode(std::get<0>(faceB), std::get<1>(faceB), std::get<2>(faceB));
    Member(a, faceA, 2, set + "STIFF");
    Member(faceA, faceB, kPieces, set);
    const bool firstBay = alongX ? std::get<0>(a) == 0 : std::get<1>(a) == 0;
    if (beamLoad_ > 0 && alongX == (axis_ == 0) && firstBay) loadedFaces_.push_back({joints_.at(faceA), joints_.at(faceB)});
    Member(faceB, b, 2, set + "STIFF");
  }

  std::ostringstream nodes_, elements_, deck_;
  std::map<Point, int> joints_;
  std::map<std::pair<int, int>, std::vector<int>> columnLine_;
  std::vector<std::pair<int, int>> loadedFaces_;  // the two face joints of each loaded beam
  double beamLoad_ = 0;
  int axis_ = 0;  // of the loaded beams
  int lastNode_ = 0, lastElement_ = 0;
};

// The bending moments at the foot and the top of a column, EI times the
// curvature of its sway along the member (component 0 in x, 1 in y).
std::pair<double, double> ColumnEndMoments(const std::vector<int>& line,
                                           const std::map<int, std::vector<double>>& sways, int component) {
  const double ei = Modulus() * std::pow(kColumn, 4) / 12;
  const auto [foot, top] = TevCalculixEndCurvatures(line, sways, component, kHeight);
  return {ei * foot, ei * top};
}

class FrameCalculix : public StoryFixture {
 protected:
  FrameCalculix() : savedSettings_(TevSS()) { TevSetFrameAsCalculixHasIt(project_, kHeight); }
  ~FrameCalculix() override { TevSS() = savedSettings_; }

  // Stories 0 (top) and 1 (ground) of the project; the ground story's
  // columns by grid place. The beams of the first bay along x (axis 0) or
  // along y (axis 1) carry the wall load given (t/m).
  void BuildFrame(TEV_COLUMN_ENTITY* ground[3][3], double firstBayLoad = 0, int axis = 0) {
    for (int story : {0, 1}) {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          TEV_COLUMN_ENTITY* column = Column(i * kSpanX, j * kSpanY, kColumn, kColumn, story);
          if (story == 1) ground[i][j] = column;
        }
      auto beam = [&](double x0, double y0, double x1, double y1) {
        TEV_BEAM_ENTITY* b = Beam(x0, y0, x1, y1, story);
        b->thickness = kBeamWidth, b->delta = kBeamWidth / 2, b->height = kBeamHeight;
        b->gammaI = b->gammaJ = 1;
        const bool loaded = axis == 0 ? x0 == 0 && x1 == kSpanX : y0 == 0 && y1 == kSpanY;
        b->wallLoad = loaded ? 1000 * firstBayLoad : 0;  // no wall on the others
        b->RebuildOutline();
      };
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) beam(i * kSpanX, j * kSpanY, (i + 1) * kSpanX, j * kSpanY);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) beam(i * kSpanX, j * kSpanY, i * kSpanX, (j + 1) * kSpanY);
      Regenerate(story);
      // The forces at the middle of the plan, no eccentricity (no extents).
      double* p = Story(story).parameters;
      p[P::kQuakeForceX] = kForces[story == 1 ? 0 : 1];
      p[P::kCentreX] = kSpanX, p[P::kCentreY] = kSpanY;
    }
  }

  // The floor sways along x (axis 0) or y (axis 1) and the shears and end
  // moments of the ground story's corner, edge and middle columns that go
  // with them in load column `column`, against the deck's static step. The
  // columns stand square to the plan: axis 1 of their sections is x, so a
  // sway along x is their shear along axis 1 and their moment about axis
  // 3, one along y the shear along axis 3 and the moment about axis 1.
  void ExpectCalculixSwaysAndMoments(const FrameDeck& deck, TEV_COLUMN_ENTITY* ground[3][3], int column, int axis = 0) {
    struct Rows {
      int shear, foot, top;
    };
    const Rows rows = axis == 0 ? Rows{0, 5, 11} : Rows{2, 3, 9};
    const TevCalculixRun run = TevRunCalculix(deck.Text());
    ASSERT_TRUE(run.ran) << run.message;
    const auto sways = TevCalculixTable(run.dat, "displacements");
    ASSERT_EQ(sways.size(), 2u);
    // Floor sways, ground then top.
    for (int level = 1; level <= 2; ++level) {
      const double expected = sways.at(deck.Reference(level)).at(axis);
      const double sway = Story(level == 1 ? 1 : 0).loadCaseValues[axis][column];
      EXPECT_NEAR(sway, expected, 0.03 * std::fabs(expected)) << "floor " << level;
    }
    // Shears and end moments of a corner, an edge and the middle column.
    // The shear is the foot's reaction, the moments EI times the curvature
    // of the column's line; the moments' slope is that shear, or the
    // reading is not sound.
    const auto reactions = TevCalculixTable(run.dat, "forces");
    const auto lines = TevCalculixTable(run.dat, "displacements (vx,vy,vz) for set NCOLUMNS");
    const std::pair<int, int> edge = axis == 0 ? std::pair{1, 0} : std::pair{0, 1};
    for (auto [i, j] : {std::pair{0, 0}, edge, std::pair{1, 1}}) {
      const double reaction = reactions.at(deck.Foot(i, j)).at(axis), shear = std::fabs(reaction);
      EXPECT_NEAR(std::fabs(ground[i][j]->GetResult(rows.shear, column)), shear, 0.03 * shear) << "shear of " << i << ", " << j;
      const auto [footMoment, topMoment] = ColumnEndMoments(deck.ColumnLine(i, j), lines, axis);
      EXPECT_NEAR((topMoment - footMoment) / kHeight, reaction, 0.01 * shear) << "CalculiX's shear of " << i << ", " << j;
      const double foot = std::fabs(footMoment), top = std::fabs(topMoment);
      EXPECT_NEAR(std::fabs(ground[i][j]->GetResult(rows.foot, column)), foot, 0.03 * foot) << "foot of " << i << ", " << j;
      EXPECT_NEAR(std::fabs(ground[i][j]->GetResult(rows.top, column)), top, 0.03 * top) << "top of " << i << ", " << j;
    }
  }

  TevStructSettings savedSettings_;
  TevFixedAnswers answers_;
};

}  // namespace frame_calculix_test

using namespace frame_calculix_test;

TEST_F(FrameCalculix, TwoStoriesOfTwoByTwoBaysSwayAndBendAsCalculixHasThem) {
  TEV_COLUMN_ENTITY* ground[3][3] = {};
  BuildFrame(ground);
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  ASSERT_TRUE(TEV_FRAME_ANALYZER(0, TevDesignFrameSections(TevSS()))
                  .Analyze(context, {{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}}));

  ExpectCalculixSwaysAndMoments(FrameDeck(), ground, 0);
}

// The deck takes the program's nodal loads (the fixed-end values over the
// length between the nodes, at the column faces), so that rule is no part
// of what is compared. With the x beams loaded the corner column's moment
// changes sign 0.87 m above its foot (-0.81 and 1.97 t·m at its ends), low
// enough to catch a reading that takes an end's moment from points on both
// sides of that place. The y beams load the corner column about its other
// axis, through beams that turn the other way.
class FrameCalculixDeadLoad : public FrameCalculix, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(BeamsAlongXThenY, FrameCalculixDeadLoad, testing::Values(0, 1));

TEST_P(FrameCalculixDeadLoad, TheDeadLoadOfOneBaySwaysAndBendsTheFrameAsCalculixHasIt) {
  // 3 t/m of wall on the beams of the first bay along one axis, the members
  // weightless: the frame leans away from the loaded bay.
  const int axis = GetParam();
  const double load = 3;
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetDouble(TevMaterials::kConcreteUnitWeight, 0);
  materials.SetByte(TevMaterials::kAnalysisFlag264, 1);  // wall loads given on the beams
  TEV_COLUMN_ENTITY* ground[3][3] = {};
  BuildFrame(ground, load, axis);
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  const std::vector<TevStoryDrawing> stories = {{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}};
  TEV_FRAME_ANALYZER(0, TevDesignFrameSections(TevSS()))
      .ComputeBeamFixedEndForces(stories);  // as the load stage leaves them
  ASSERT_TRUE(TEV_FRAME_ANALYZER(0, TevDesignFrameSections(TevSS())).Analyze(context, stories));

  ExpectCalculixSwaysAndMoments(FrameDeck(0, load, axis), ground, 4, axis);
}

namespace frame_calculix_test {

// The eigenvalue table of a *FREQUENCY step: for each mode its eigenvalue,
// circular frequency, frequency and imaginary part.
std::vector<std::vector<double>> Eigenvalues(const std::string& dat) {
  std::vector<std::vector<double>> modes;
  const size_t start = dat.find("E I G E N V A L U E   O U T P U T");
  if (start == std::string::npos) return modes;
  std::istringstream in(dat.substr(start));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream numbers(line);
    int mode = 0;
    std::vector<double> row;
    if (!(numbers >> mode)) {
      if (!modes.empty()) break;  // the table is over
      continue;                   // its headings
    }
    for (double v; numbers >> v;) row.push_back(v);
    if (row.size() >= 3) modes.push_back(row);
  }
  return modes;
}

}  // namespace frame_calculix_test

TEST_F(FrameCalculix, TheFirstTwoPeriodsAlongXAreCalculixsFrequencies) {
  // 100 t on each floor; the third story of the project carries nothing.
  TEV_COLUMN_ENTITY* ground[3][3] = {};
  BuildFrame(ground);
  const double weight = 100;
  for (int story : {0, 1}) Story(story).parameters[P::kDeadWeight] = weight;
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetInt(TevMaterials::kModeCount, 2);
  materials.SetInt(TevMaterials::kEquivalentLoadStoryLimit, 0);  // the empty lowest story a basement
  TevSilentProgress progress;
  TevOpenStoryDrawings drawings;
  TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
  // The condensed floor stiffness of the three stories (the lowest one
  // empty) and the search on it, as the earthquake stage runs them.
  std::unique_ptr<TEV_MATRIX> kx, ky;
  ASSERT_TRUE(TEV_FRAME_ANALYZER(1, TevDesignFrameSections(TevSS()))
                  .CondenseStoryStiffness({{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}, {&Story(2), nullptr}}, 3,
                                          &kx, &ky));
  TEV_DYNAMIC_ANALYZER analyzer(context, false, std::move(kx), std::move(ky));
  analyzer.tolerance = 1e-4;
  ASSERT_TRUE(analyzer.Analyze(0));
  ASSERT_EQ(analyzer.ModesFound(), 2);

  const FrameDeck deck(weight / 9.81);
  const TevCalculixRun run = TevRunCalculix(deck.Text());
  ASSERT_TRUE(run.ran) << run.message.substr(run.message.size() > 3000 ? run.message.size() - 3000 : 0);
  const std::vector<std::vector<double>> modes = Eigenvalues(run.dat);
  ASSERT_EQ(modes.size(), 4u) << run.dat.substr(0, 2000);
  // CalculiX's floor masses move both ways: its mode list holds the y modes
  // too. Its shapes, printed mode by mode, tell the x modes (the floors
  // moving along x more than across).
  std::vector<double> xPeriods;
  size_t at = 0;
  for (size_t mode = 0; mode < modes.size(); ++mode) {
    at = run.dat.find("displacements (vx,vy,vz) for set NFLOORS", at);
    ASSERT_NE(at, std::string::npos) << "the shape of mode " << mode + 1;
    std::istringstream shape(run.dat.substr(at));
    std::string heading;
    std::getline(shape, heading);
    int node = 0;
    double vx = 0, vy = 0;
    while (shape >> node >> vx >> vy) {
      if (node == deck.Reference(2)) break;
      std::getline(shape, heading);
    }
    if (std::fabs(vx) > std::fabs(vy)) xPeriods.push_back(1 / modes[mode][2]);
    ++at;
  }
  ASSERT_EQ(xPeriods.size(), 2u);
  for (int k = 0; k < 2; ++k)
    EXPECT_NEAR(project_.modalX.period[k], xPeriods[k], 0.01 * xPeriods[k]) << "mode " << k + 1;
}
