// The foundations under a frame's feet against CalculiX. A portal of two
// columns 5 m apart along x, 3 m high, with a 30 x 60 beam, under its dead
// load G (3 t/m of wall on the beam, nothing else weighing) and the
// earthquakes along x (E1) and along y (E3), 10 t at the floor's middle;
// the columns 40 x 40, or 50 x 30 (whose section's axis 1 the frame lays
// along y). Column A stands where two continuous foundations cross (4 m
// along x and 4 m along y, the fixture's section), column B on a single
// footing whose column faces fall on its mesh's node lines (3.2 x 2.0 x 0.6
// m, or 2.0 x 1.5 x 0.5 m). The program runs its frame, its foundation grid
// and the footing's plate as the foundation stage does; CalculiX runs the
// frame with its feet fixed, and the forces its columns put on their feet
// (the axial force from their shortening, the moments EI times the
// curvature of the column lines) load the same foundations on springs. Each
// load case is compared with its sign: the soil pressures at the far ends
// of the strips and around the footing, the strips' moments at the column
// faces, the footing's governing face moments. A box of walls on strips
// under G and E1 holds the couple a wall's moment puts on its strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/column_foot_forces.h"
#include "analysis/load_combinations.h"
#include "analysis/singular_foundation_analyzer.h"
#include "design/footing_design.h"
#include "design/frame_sections.h"
#include "design/materials.h"
#include "design/section_properties.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "stages/analysis_driver.h"
#include "stages/design_stages.h"
#include "stages/foundation_stage.h"
#include "stages/frame_builder.h"
#include "structure/point_loads.h"
#include "tests/analysis/calculix_frame_settings.h"
#include "tests/design/footing_shell_deck.h"
#include "tests/analysis/foundation_grid_fixture.h"
#include "tests/support/calculix.h"

namespace foundation_loads_calculix_test {

namespace P = TevStoryParameter;

constexpr double kSpan = 5, kHeight = 3, kBeamWidth = 0.3, kBeamHeight = 0.6;
constexpr double kWall = 3, kForce = 10;
constexpr int kPieces = 24;       // quadratic elements per frame member
constexpr double kNarrow = 20;    // the beam's width divided, its modulus multiplied
constexpr double kArm = 2;        // each strip's length on either side of column A
constexpr double kStep = 0.1;     // the strips' node spacing in CalculiX

// The columns' sides and the footing's sizes (x, y, depth).
struct Shape {
  const char* name;
  double columnX, columnY;
  double footingX, footingY, footingDepth;
};
const Shape kShapes[] = {{"SquareColumns", 0.4, 0.4, 3.2, 2.0, 0.6}, {"ColumnsLongerAlongX", 0.5, 0.3, 2.0, 1.5, 0.5}};

// The cases compared: the program's load column and CalculiX's step.
struct LoadCase {
  const char* name;
  int column;
};
constexpr LoadCase kCases[] = {{"G", TevLoadCase::kG}, {"E1", TevLoadCase::kE1}, {"E3", TevLoadCase::kE1 + 2}};
constexpr int kCaseCount = 3;

double Modulus(double fck) { return 10 * (10270 * std::sqrt(fck) + 140000); }

// What a column puts on its foundation, as CalculiX has it.
using FootForces = TevColumnFootForces;

// The portal as CalculiX sees it: quadratic shear-deformable beams, the
// beam's ends at the column faces through stiff pieces, the floor rigid in
// plane through linear equations, the feet fixed. The program leaves the
// beam's torsion out; so that CalculiX has next to none, the beam is drawn
// 20 times narrower with a modulus 20 times higher. One step per case: G
// as the frame model loads the column faces (the fixed-end values of the
// whole span between the nodes, w L / 2 down and w L² / 12 bending the
// span's ends down into it), E1 along x at column A's top, E3 along y
// half at each top.
class PortalDeck {
 public:
  explicit PortalDeck(const Shape& shape) : x_(shape.columnX), y_(shape.columnY) {
    for (double x : {0.0, kSpan}) lines_.push_back(Member({x, 0, 0}, {x, 0, kHeight}, kPieces, "ECOL"));
    const int topA = Joint({0, 0, kHeight}), topB = Joint({kSpan, 0, kHeight});
    const double zone = x_ / 2;
    const int faceA = Joint({zone, 0, kHeight}), faceB = Joint({kSpan - zone, 0, kHeight});
    Member({0, 0, kHeight}, {zone, 0, kHeight}, 2, "ESTIFF");
    Member({zone, 0, kHeight}, {kSpan - zone, 0, kHeight}, kPieces, "EBEAM");
    Member({kSpan - zone, 0, kHeight}, {kSpan, 0, kHeight}, 2, "ESTIFF");
    const double column = Modulus(TevColumnConcreteFck(TevSS())), beam = Modulus(TevBeamConcreteFck(TevSS())) * kNarrow;
    deck_ << "*MATERIAL, NAME=COLUMNS\n*ELASTIC\n" << TevCalculixNumber(column) << ", 0.2\n"
          << "*MATERIAL, NAME=BEAM\n*ELASTIC\n" << TevCalculixNumber(beam) << ", 0.2\n"
          << "*MATERIAL, NAME=STIFF\n*ELASTIC\n" << TevCalculixNumber(beam * 1000) << ", 0.2\n"
          << "*BEAM SECTION, ELSET=ECOL, MATERIAL=COLUMNS, SECTION=RECT\n"
          << x_ << ", " << y_ << "\n1, 0, 0\n";
    // RECT: the first side along the direction given, x for the columns,
    // up for the beam.
    for (const char* set : {"EBEAM", "ESTIFF"})
      deck_ << "*BEAM SECTION, ELSET=" << set << ", MATERIAL=" << (set[1] == 'B' ? "BEAM" : "STIFF")
            << ", SECTION=RECT\n"
            << kBeamHeight << ", " << TevCalculixNumber(kBeamWidth / kNarrow) << "\n0, 0, 1\n";
    deck_ << "*BOUNDARY\n" << Foot(0) << ", 1, 6\n" << Foot(1) << ", 1, 6\n*EQUATION\n";
    for (int dof = 1; dof <= 2; ++dof) deck_ << "2\n" << topB << ", " << dof << ", 1.0, " << topA << ", " << dof << ", -1.0\n";
    for (int c = 0; c < 2; ++c) {
      deck_ << "*NSET, NSET=NCOL" << c << "\n";
      for (int node : lines_[c]) deck_ << node << "\n";
    }
    const double force = kWall * kSpan / 2, moment = kWall * kSpan * kSpan / 12;
    const std::string loads[kCaseCount] = {
        std::to_string(faceA) + ", 3, " + TevCalculixNumber(-force) + "\n" + std::to_string(faceA) + ", 5, " + TevCalculixNumber(moment) +
            "\n" + std::to_string(faceB) + ", 3, " + TevCalculixNumber(-force) + "\n" + std::to_string(faceB) + ", 5, " +
            TevCalculixNumber(-moment) + "\n",
        std::to_string(topA) + ", 1, " + TevCalculixNumber(kForce) + "\n",
        std::to_string(topA) + ", 2, " + TevCalculixNumber(kForce / 2) + "\n" + std::to_string(topB) + ", 2, " +
            TevCalculixNumber(kForce / 2) + "\n"};
    for (const std::string& load : loads)
      deck_ << "*STEP\n*STATIC\n*CLOAD, OP=NEW\n" << load << "*NODE PRINT, NSET=NCOL0\nU\n*NODE PRINT, NSET=NCOL1\nU\n*END STEP\n";
  }

  std::string Text() const { return nodes_.str() + elements_.str() + deck_.str(); }

  // What column c (0 A, 1 B) puts on its foot in step `step` (from 0) of
  // the solved deck: the force from the column's shortening, EA times it
  // over the height (the reactions CalculiX prints at a beam's fixed node
  // are no sound reading: they missed the dead load's 15 t by 1.25 t and
  // gave the sway along y 6 t on each foot); a sway u along x bends the
  // foot about +y by EI u'', one along y about -x.
  FootForces Forces(const std::string& dat, int step, int c) const {
    const auto line = TevCalculixTable(dat, "displacements (vx,vy,vz) for set NCOL" + std::to_string(c), step);
    const double e = Modulus(TevColumnConcreteFck(TevSS()));
    FootForces f;
    f.down = -e * x_ * y_ * (line.at(lines_[c].back()).at(2) - line.at(Foot(c)).at(2)) / kHeight;
    f.aboutY = e * y_ * x_ * x_ * x_ / 12 * TevCalculixEndCurvatures(lines_[c], line, 0, kHeight).first;
    f.aboutX = -e * x_ * y_ * y_ * y_ / 12 * TevCalculixEndCurvatures(lines_[c], line, 1, kHeight).first;
    return f;
  }

 private:
  using Point = std::tuple<double, double, double>;
  int Foot(int c) const { return lines_[c].front(); }
  int Joint(const Point& p) {
    auto found = joints_.find(p);
    if (found != joints_.end()) return found->second;
    if (nodes_.tellp() == 0) nodes_ << "*NODE, NSET=NALL\n";
    nodes_ << ++lastNode_ << ", " << std::get<0>(p) << ", " << std::get<1>(p) << ", " << std::get<2>(p) << "\n";
    joints_[p] = lastNode_;
    return lastNode_;
  }
  // Quadratic pieces from a to b; their joints in order.
  std::vector<int> Member(const Point& a, const Point& b, int count, const char* set) {
    auto at = [&](double t) {
      return Point{std::get<0>(a) + t * (std::get<0>(b) - std::get<0>(a)), std::get<1>(a) + t * (std::get<1>(b) - std::get<1>(a)),
                   std::get<2>(a) + t * (std::get<2>(b) - std::get<2>(a))};
    };
    std::vector<int> line{Joint(a)};
    for (int k = 0; k < count; ++k) {
      const int middle = Joint(at((k + 0.5) / count)), end = Joint(at((k + 1.0) / count));
      elements_ << "*ELEMENT, TYPE=B32R, ELSET=" << set << "\n"
                << ++lastElement_ << ", " << line.back() << ", " << middle << ", " << end << "\n";
      line.insert(line.end(), {middle, end});
    }
    return line;
  }

  std::ostringstream nodes_, elements_, deck_;
  std::map<Point, int> joints_;
  std::vector<std::vector<int>> lines_;  // the columns' joints, foot to top
  double x_ = 0, y_ = 0;                 // the columns' sides
  int lastNode_ = 0, lastElement_ = 0;
};

// Continuous foundations as CalculiX sees them: beams along their axes, a
// node every 0.1 m (shared where they meet), on springs for the soil (ks B
// per metre, B the footprint). The soil also holds a strip against
// twisting (ks B³ / 12 per metre): each node's spring is halved onto two
// nodes B / √12 to either side, joined to it by stiff arms. A strip is two
// beams on the same nodes, so that its bending and twisting stiffness are
// its own (E b h³ / 12 and E / 2.3 times the rectangle's torsion constant)
// and shear strain stays out of its bending, as the program's beam on
// elastic soil has none. CalculiX twists its expanded beams as if a
// square's torsion constant were its polar moment, a⁴ / 6 (its runner test
// holds this): a square of 0.1 m with no lateral contraction carries the
// twist, bending as much as it twists; a blade 0.1 m deep and 2.5 mm wide,
// twisting next to nothing, the rest of the bending.
class SoilBeamsDeck {
 public:
  // A force and moments (t, t·m: down, about +x, about +y) at a node.
  struct Load {
    double x, y;
    FootForces forces;
  };

  SoilBeamsDeck(double e, double ks, double footprint, double width, double height)
      : ks_(ks), footprint_(footprint) {
    const double ei = e * width * height * height * height / 12, gj = e / 2.3 * TorsionConstant(width, height);
    const double twist = 12 * gj / std::pow(kSide, 4), bend = (ei - gj) / (kBlade * std::pow(kSide, 3) / 12);
    materials_ << "*MATERIAL, NAME=TWIST\n*ELASTIC\n" << TevCalculixNumber(twist) << ", 0\n"
               << "*MATERIAL, NAME=BEND\n*ELASTIC\n" << TevCalculixNumber(bend) << ", 0.2\n"
               << "*MATERIAL, NAME=ARM\n*ELASTIC\n" << TevCalculixNumber(100 * std::max(twist, bend)) << ", 0.2\n"
               << "*BEAM SECTION, ELSET=ETWIST, MATERIAL=TWIST, SECTION=RECT\n" << kSide << ", " << kSide
               << "\n0, 0, 1\n*BEAM SECTION, ELSET=EBEND, MATERIAL=BEND, SECTION=RECT\n" << kSide << ", "
               << TevCalculixNumber(kBlade) << "\n0, 0, 1\n*BEAM SECTION, ELSET=EARM, MATERIAL=ARM, SECTION=RECT\n" << kSide
               << ", " << kSide << "\n0, 0, 1\n";
  }

  // A strip from a to b, its nodes kept in order (strip(s)).
  void AddStrip(double ax, double ay, double bx, double by) {
    const double length = std::hypot(bx - ax, by - ay);
    const int n = static_cast<int>(std::lround(length / kStep));
    const double ux = (bx - ax) / length, uy = (by - ay) / length, side = footprint_ / std::sqrt(12.0);
    std::vector<int> line;
    for (int i = 0; i <= n; ++i) {
      const double x = ax + (bx - ax) * i / n, y = ay + (by - ay) * i / n;
      const int node = AxisNode(x, y);
      if (!line.empty()) {
        twists_ << ++element_ << ", " << line.back() << ", " << node << "\n";
        blades_ << ++element_ << ", " << line.back() << ", " << node << "\n";
      }
      line.push_back(node);
      for (double sign : {-1.0, 1.0}) {
        const int spring = NewNode(x - sign * uy * side, y + sign * ux * side);
        arms_ << ++element_ << ", " << node << ", " << spring << "\n";
        (i == 0 || i == n ? ends_ : inner_) << ++element_ << ", " << spring << "\n";
      }
    }
    lines_.push_back(line);
  }

  // One static step per list of loads, each printing the axis nodes'
  // displacements.
  std::string Text(const std::vector<std::vector<Load>>& steps) const {
    std::ostringstream deck;
    const double k = ks_ * footprint_ * kStep / 2;  // each of a node's two springs
    deck << "*NODE, NSET=NALL\n" << nodes_.str() << "*ELEMENT, TYPE=B31, ELSET=ETWIST\n" << twists_.str()
         << "*ELEMENT, TYPE=B31, ELSET=EBEND\n" << blades_.str() << "*ELEMENT, TYPE=B31, ELSET=EARM\n" << arms_.str() << "*ELEMENT, TYPE=SPRING1, ELSET=EINNER\n"
         << inner_.str() << "*ELEMENT, TYPE=SPRING1, ELSET=EENDS\n" << ends_.str() << "*SPRING, ELSET=EINNER\n3\n"
         << TevCalculixNumber(k) << "\n*SPRING, ELSET=EENDS\n3\n" << TevCalculixNumber(k / 2) << "\n"
         << materials_.str() << "*BOUNDARY\nNALL, 1, 2\n*NSET, NSET=NAXIS\n";
    for (const auto& [place, node] : axis_) deck << node << "\n";
    for (const std::vector<Load>& loads : steps) {
      deck << "*STEP\n*STATIC\n*CLOAD, OP=NEW\n";
      for (const Load& load : loads) {
        const int node = axis_.at(Key(load.x, load.y));
        deck << node << ", 3, " << TevCalculixNumber(-load.forces.down) << "\n" << node << ", 4, " << TevCalculixNumber(load.forces.aboutX)
             << "\n" << node << ", 5, " << TevCalculixNumber(load.forces.aboutY) << "\n";
      }
      deck << "*NODE PRINT, NSET=NAXIS\nU\n*END STEP\n";
    }
    return deck.str();
  }

  // The settlements (down positive) along strip s in a step's displacements.
  std::vector<double> Settlements(const std::map<int, std::vector<double>>& u, int s) const {
    std::vector<double> w;
    for (int node : lines_[s]) w.push_back(-u.at(node).at(2));
    return w;
  }
  double Pressure(double w) const { return ks_ * w; }
  // The moment of a straight strip whose far ends carry nothing else at
  // `at` (m from its middle), sagging positive, from the soil's push up on
  // the part beyond it.
  double MomentAt(const std::vector<double>& w, double at) const {
    double m = 0;
    const int n = static_cast<int>(w.size());
    for (int i = 0; i < n; ++i) {
      const double x = (i - (n - 1) / 2.0) * kStep, lever = at < 0 ? at - x : x - at;
      if (lever <= 1e-9) continue;
      m += (i == 0 || i == n - 1 ? 0.5 : 1.0) * ks_ * footprint_ * kStep * w[i] * lever;
    }
    return m;
  }

 private:
  static constexpr double kSide = 0.1, kBlade = 0.0025;
  // Of a rectangle b x h (the series of its closed form).
  static double TorsionConstant(double b, double h) {
    const double s = std::min(b, h), l = std::max(b, h), pi = std::acos(-1.0);
    double sum = 0;
    for (int k = 1; k < 60; k += 2) sum += std::tanh(k * pi * l / (2 * s)) / std::pow(k, 5);
    return l * s * s * s / 3 * (1 - 192 / std::pow(pi, 5) * s / l * sum);
  }
  static std::pair<long, long> Key(double x, double y) { return {std::lround(x / kStep * 10), std::lround(y / kStep * 10)}; }
  int NewNode(double x, double y) {
    nodes_ << ++node_ << ", " << TevCalculixNumber(x) << ", " << TevCalculixNumber(y) << ", 0\n";
    return node_;
  }
  int AxisNode(double x, double y) {
    auto found = axis_.find(Key(x, y));
    if (found != axis_.end()) return found->second;
    return axis_[Key(x, y)] = NewNode(x, y);
  }

  double ks_, footprint_;
  std::ostringstream nodes_, twists_, blades_, arms_, inner_, ends_, materials_;
  std::map<std::pair<long, long>, int> axis_;
  std::vector<std::vector<int>> lines_;
  int node_ = 0, element_ = 0;
};

// The frame as CalculiX has it, where nothing weighs but what is put on the
// members.
class WeightlessFrame : public FoundationGridFixture {
 protected:
  WeightlessFrame() {
    TevSetFrameAsCalculixHasIt(project_, kHeight);
    TevByteView materials = Materials();
    materials.SetByte(TevMaterials::kAnalysisFlag264, 1);  // wall loads given on the beams
    materials.SetDouble(TevMaterials::kConcreteUnitWeight, 0);
    materials.SetDouble(TevMaterials::kMaterial160, 0);  // no fill either
  }

  // The frame of story 1 under its story forces at (x, y) (no extents: no
  // eccentricity), then its foundation grid, as the stages run them.
  void AnalyseStory(double forceX, double forceY, double x, double y) {
    double* p = Story(1).parameters;
    p[P::kQuakeForceX] = forceX, p[P::kQuakeForceY] = forceY;
    p[P::kCentreX] = x, p[P::kCentreY] = y;
    TevSilentProgress progress;
    TevOpenStoryDrawings drawings;
    TevAnalysisContext context{project_, answers_, progress, drawings, TevSS()};
    const std::vector<TevStoryDrawing> stories = {{&Story(1), &Drawing(1)}};
    TevComputeBeamFixedEndForces(stories, TevDesignFrameSections(TevSS()), TevSS());
    ASSERT_TRUE(TevAnalyzeFrame(context, stories, TevDesignFrameSections(TevSS())));
    TevRunFoundationGrid(context, stories[0]);
  }

  static double SoilModulus() { return Materials().Double(TevMaterials::kAnalysis240); }

  TevFixedAnswers answers_;
};

class FoundationLoads : public WeightlessFrame, public testing::WithParamInterface<Shape> {
 protected:
  // The portal with its foundations on story 1, analysed as the stages do.
  void Run() {
    const Shape& shape = GetParam();
    columns_[0] = Column(0, 0, shape.columnX, shape.columnY);
    columns_[1] = Column(kSpan, 0, shape.columnX, shape.columnY);
    TEV_BEAM_ENTITY* beam = Beam(0, 0, kSpan, 0);
    beam->thickness = kBeamWidth, beam->delta = kBeamWidth / 2, beam->height = kBeamHeight;
    beam->gammaI = beam->gammaJ = 1;
    beam->wallLoad = 1000 * kWall;
    beam->RebuildOutline();
    strips_[0] = Strip(-kArm, 0, 0, 0), strips_[1] = Strip(0, 0, kArm, 0);
    strips_[2] = Strip(0, -kArm, 0, 0), strips_[3] = Strip(0, 0, 0, kArm);
    footing_ = PlaceFooting(columns_[1], shape.footingX, shape.footingY, shape.footingDepth);
    Regenerate();
    AnalyseStory(kForce, kForce, kSpan / 2, 0);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TevAnalyzeSingleFooting(TevSS(), *footing_, TevFindLateralLoads(project_)));
    // CalculiX's frame: what each column puts on its foot in each case.
    const PortalDeck portal(shape);
    const TevCalculixRun frame = TevRunCalculix(portal.Text());
    ASSERT_TRUE(frame.ran) << frame.message;
    for (int c = 0; c < 2; ++c)
      for (int step = 0; step < kCaseCount; ++step) feet_[c].push_back(portal.Forces(frame.dat, step, c));
  }

  TEV_COLUMN_ENTITY* columns_[2] = {};     // A, B
  TEV_FOUNDATION_ENTITY* strips_[4] = {};  // along x left and right of A, along y below and above
  TEV_SINGULAR_FOUNDATION_ENTITY* footing_ = nullptr;
  std::vector<FootForces> feet_[2];  // by column, then case
};

class PanelFoundations : public WeightlessFrame {};

double Largest(const std::vector<double>& values) {
  double largest = 0;
  for (double v : values) largest = std::max(largest, std::fabs(v));
  return largest;
}

}  // namespace foundation_loads_calculix_test

using namespace foundation_loads_calculix_test;

INSTANTIATE_TEST_SUITE_P(Columns, FoundationLoads, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST_P(FoundationLoads, ColumnTablesHoldWhatTheColumnsPutOnTheirFeet) {
  // The conventions the foundations read: row 1 tension positive, rows 3
  // and 5 the moments about the section's axes 1 and 3, which the frame
  // lays at the section's principal angle (axis 3 a right angle on): for
  // the 40 x 40 columns row 3 is the moment about x and row 5 about y. With
  // those columns G presses both 7.5 t and bends their feet outwards by
  // 2.0 t·m; E1 lifts A by 2.75 t and bends both feet about +y by 8.1 t·m;
  // E3 bends both about -x by 15 t·m.
  Run();
  if (HasFatalFailure()) return;
  for (int step = 0; step < kCaseCount; ++step) {
    const LoadCase& c = kCases[step];
    std::vector<double> all;
    for (int k = 0; k < 2; ++k) all.insert(all.end(), {feet_[k][step].down, feet_[k][step].aboutX, feet_[k][step].aboutY});
    const double tolerance = 0.03 * Largest(all);
    for (int k = 0; k < 2; ++k) {
      const FootForces& f = feet_[k][step];
      const double a = TevColumnPrincipalAngle(*columns_[k]) * std::acos(-1.0) / 180;
      EXPECT_NEAR(-columns_[k]->GetResult(1, c.column), f.down, tolerance) << c.name << " column " << k;
      EXPECT_NEAR(columns_[k]->GetResult(3, c.column), f.aboutX * std::cos(a) + f.aboutY * std::sin(a), tolerance)
          << c.name << " column " << k;
      EXPECT_NEAR(columns_[k]->GetResult(5, c.column), f.aboutY * std::cos(a) - f.aboutX * std::sin(a), tolerance)
          << c.name << " column " << k;
    }
  }
}

TEST_P(FoundationLoads, CrossingStripsUnderAColumnSettleAndBendAsCalculixHasThem) {
  // Soil pressures at the four far ends and moments at the four column
  // faces. Under G the x strip presses 1.33 t/m² at -2 m and next to
  // nothing at +2 m (the foot's moment lifts the end towards B); E1 turns
  // it the other way (-2.9 and 2.4), E3 the y strip (-4.9 and 4.9).
  Run();
  if (HasFatalFailure()) return;
  const double ks = SoilModulus();
  SoilBeamsDeck deck(Modulus(TevFoundationConcreteFck(TevSS())), ks, 1.0, 0.5, 0.4);
  deck.AddStrip(-kArm, 0, kArm, 0);
  deck.AddStrip(0, -kArm, 0, kArm);
  std::vector<std::vector<SoilBeamsDeck::Load>> steps;
  for (const FootForces& f : feet_[0]) steps.push_back({{0, 0, f}});
  const TevCalculixRun run = TevRunCalculix(deck.Text(steps));
  ASSERT_TRUE(run.ran) << run.message;
  for (int step = 0; step < kCaseCount; ++step) {
    const LoadCase& c = kCases[step];
    const auto u = TevCalculixTable(run.dat, "displacements", step);
    std::vector<double> pressures, moments, programPressures, programMoments;
    for (int s = 0; s < 2; ++s) {
      const std::vector<double> w = deck.Settlements(u, s);
      pressures.insert(pressures.end(), {deck.Pressure(w.front()), deck.Pressure(w.back())});
      const double face = (s == 0 ? GetParam().columnX : GetParam().columnY) / 2;
      moments.insert(moments.end(), {deck.MomentAt(w, -face), deck.MomentAt(w, face)});
      // A strip runs left to right or upwards: the one before A starts at
      // its far end and ends at A's face, the one after it the other way.
      const TEV_FOUNDATION_ENTITY* before = strips_[2 * s];
      const TEV_FOUNDATION_ENTITY* after = strips_[2 * s + 1];
      const int last = after->resultArrays.Count() - 1;
      programPressures.insert(programPressures.end(), {ks * before->resultArrays.Array(4, c.column)[0],
                                                       ks * after->resultArrays.Array(4, c.column)[last]});
      programMoments.insert(programMoments.end(), {before->GetResult(4, c.column), after->GetResult(1, c.column)});
    }
    const char* places[4] = {"x strip's left", "x strip's right", "y strip's lower", "y strip's upper"};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(programPressures[k], pressures[k], 0.03 * Largest(pressures)) << c.name << ", " << places[k] << " end";
      EXPECT_NEAR(programMoments[k], moments[k], 0.03 * Largest(moments)) << c.name << ", " << places[k] << " face";
    }
  }
}

TEST_P(FoundationLoads, FootingUnderAColumnSettlesAndBendsAsCalculixHasIt) {
  // Soil pressures at the twelve result points around the plate, and the
  // face moments the design finds governing in each direction. Under G the
  // -x edge presses about 0.5 t/m² and the +x edge 2.6; E1 tilts the
  // footing along x, E3 along y.
  Run();
  if (HasFatalFailure()) return;
  const Shape& shape = GetParam();
  const double ks = SoilModulus();
  std::map<int, double> springs;
  constexpr int kNx = TEV_SINGULAR_FOUNDATION_ANALYZER::kNx, kNy = TEV_SINGULAR_FOUNDATION_ANALYZER::kNy;
  const TevCalculixRun run = TevRunCalculix(
      TevFootingShellDeck(shape.footingX, shape.footingY, shape.footingDepth, Modulus(TevFootingConcreteFck(TevSS())),
                          ks, shape.columnX, shape.columnY, feet_[1], kNx, kNy, &springs));
  ASSERT_TRUE(run.ran) << run.message;
  TEV_SINGULAR_FOUNDATION_ANALYZER geometry(TevSS(), footing_, TevFootingConcreteFck(TevSS()));
  ASSERT_TRUE(geometry.SetUpGeometry());
  std::vector<std::map<int, std::vector<double>>> u;
  for (int step = 0; step < kCaseCount; ++step) {
    const LoadCase& c = kCases[step];
    u.push_back(TevCalculixTable(run.dat, "displacements", step));
    std::vector<double> pressures, program;
    for (int row = 0; row < 12; ++row) {
      const GeoPoint2 at = TevFootingResultPoint(geometry, row);
      const int i = static_cast<int>(std::lround((at.x + shape.footingX / 2) / (shape.footingX / kNx)));
      const int j = static_cast<int>(std::lround((at.y + shape.footingY / 2) / (shape.footingY / kNy)));
      pressures.push_back(-ks * u.back().at(TevFootingShellNode(i, j, kNx))[2]);
      program.push_back(ks * footing_->GetResult(row, c.column));
    }
    for (int row = 0; row < 12; ++row)
      EXPECT_NEAR(program[row], pressures[row], 0.03 * Largest(pressures)) << c.name << ", point " << row;
  }

  // The faces lie on node lines of the mesh: beyond a face the
  // plate is held by the springs alone, whose moment about the face line
  // over the footing's side across is the face's moment per metre.
  struct Face {
    int number;  // as the design records it: 0 -x, 1 +x, 3 +y, 4 -y
    bool alongX;
    double sign;
  } faces[4] = {{0, true, -1}, {1, true, 1}, {3, false, 1}, {4, false, -1}};
  // Under combination n; E2 and E4 are E1 and E3 here (no eccentricity).
  auto faceMoment = [&](const Face& face, int n) {
    const TevCombinationFactors f = TevGetCombinationFactors(TevSS(), n);
    const int step = f.lateralCase < TevLoadCase::kE1 + 2 ? 1 : 2;
    double m = 0;
    for (const auto& [node, k] : springs) {
      double x = 0, y = 0;
      TevFootingShellNodePlace(node, shape.footingX, shape.footingY, kNx, kNy, &x, &y);
      const double lever = face.alongX ? face.sign * x - shape.columnX / 2 : face.sign * y - shape.columnY / 2;
      if (lever <= 1e-9) continue;
      m -= k * (f.g * u[0].at(node)[2] + f.lateral * u[step].at(node)[2]) * lever;
    }
    return m / (face.alongX ? shape.footingY : shape.footingX);
  };
  // The design's governing moment of each direction is CalculiX's largest
  // over the combinations and both faces, and CalculiX has it at the face
  // and under the combination the design names (under E3 the two y faces
  // tie, G bending the footing about y only).
  const TevFootingDesignResult design = TevDesignSingleFooting(TevSS(), *footing_);
  for (bool alongX : {true, false}) {
    double governing = 0;
    for (int n = 1; n <= 17; ++n)
      for (const Face& face : faces)
        if (face.alongX == alongX) governing = std::max(governing, std::fabs(faceMoment(face, n)));
    const TevFootingDirection& found = alongX ? design.second : design.first;
    const char* what = alongX ? "x faces" : "y faces";
    EXPECT_NEAR(std::fabs(found.moment), governing, 0.03 * governing) << what;
    const Face* named = nullptr;
    for (const Face& face : faces)
      if (face.number == found.face && face.alongX == alongX) named = &face;
    ASSERT_TRUE(named) << what;
    EXPECT_NEAR(found.moment, faceMoment(*named, found.loadCase), 0.03 * governing) << what;
  }
}

TEST_F(PanelFoundations, WallsOnStripsPressTheSideTheirMomentTurnsTo) {
  // A box of four walls 6 m long, 0.2 m thick and 3 m high round the plan
  // origin, each on a continuous foundation between its corners (the
  // fixture's section, taken three times as high under a wall), cut into
  // six pieces. G: 4 t on each wall along x, at its middle. E1: 10 t along
  // x at the origin, which the walls along x share, each bending its foot
  // about +y by 5 t x 3 m = 15 t·m and pressing its +x end. The grid spreads
  // a wall's force evenly over the seven nodes under it and its moment as a
  // couple, M / 12 on each node of either half; CalculiX's foundations take
  // the same nodal forces, the couple pressing the half the moment turns
  // to. The settlements along each strip, as soil pressures, agree.
  FoundationBeams().SetInt(TevFoundationBeamDesign::kDesign80, 6);
  const double half = 3, height = 3, load = 4, force = 10;
  auto wall = [&](double x0, double y0, double x1, double y1) {
    TEV_BEAM_ENTITY* p = Beam(x0, y0, x1, y1, 1, TEV_BEAM_SUBTYPE_PANEL);
    p->thickness = 0.2, p->delta = 0.1, p->height = height, p->elevation = 0;
    p->RebuildOutline();
    return p;
  };
  for (double y : {-half, half}) TevMergePointLoad(wall(-half, y, half, y)->pointLoads, half, load, 0, 0);
  for (double x : {-half, half}) wall(x, -half, x, half);
  TEV_FOUNDATION_ENTITY* strips[4] = {Strip(-half, -half, half, -half), Strip(-half, half, half, half),
                                      Strip(-half, -half, -half, half), Strip(half, -half, half, half)};
  Regenerate();
  AnalyseStory(force, 0, 0, 0);
  if (HasFatalFailure()) return;

  const double ks = SoilModulus();
  SoilBeamsDeck deck(Modulus(TevFoundationConcreteFck(TevSS())), ks, 1.0, 0.5, 3 * 0.4);
  deck.AddStrip(-half, -half, half, -half);
  deck.AddStrip(-half, half, half, half);
  deck.AddStrip(-half, -half, -half, half);
  deck.AddStrip(half, -half, half, half);
  // What each wall along x puts on its strip's seven nodes: G its load, E1
  // the couple of its moment about +y, the +x half down.
  const double moment = force / 2 * height;
  std::vector<std::vector<SoilBeamsDeck::Load>> steps(2);
  for (double y : {-half, half})
    for (int k = 0; k <= 6; ++k) {
      const double x = -half + k, couple = k < 3 ? -moment / 12 : k > 3 ? moment / 12 : 0;
      steps[0].push_back({x, y, {load / 7, 0, 0}});
      steps[1].push_back({x, y, {couple, 0, 0}});
    }
  const TevCalculixRun run = TevRunCalculix(deck.Text(steps));
  ASSERT_TRUE(run.ran) << run.message;
  const LoadCase cases[2] = {kCases[0], kCases[1]};
  for (int step = 0; step < 2; ++step) {
    const auto u = TevCalculixTable(run.dat, "displacements", step);
    std::vector<double> pressures, program;
    for (int s = 0; s < 4; ++s) {
      const std::vector<double> w = deck.Settlements(u, s);
      ASSERT_EQ(strips[s]->resultArrays.Count(), 7) << s;
      for (int k = 0; k <= 6; ++k) {
        pressures.push_back(deck.Pressure(w[10 * k]));
        program.push_back(ks * strips[s]->resultArrays.Array(4, cases[step].column)[k]);
      }
    }
    for (size_t i = 0; i < pressures.size(); ++i)
      EXPECT_NEAR(program[i], pressures[i], 0.03 * Largest(pressures))
          << cases[step].name << ", strip " << i / 7 << ", station " << i % 7;
  }
}
