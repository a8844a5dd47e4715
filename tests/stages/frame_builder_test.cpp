// The 3D frame built from drawn stories: equation numbering in both orders
// (one story of four columns and four beams, two stories, a free-topped
// column), the rigid end zone of a beam at a wide column, columns split by
// a beam between floors, and closed-form answers of the solved frame: a
// cantilever column with and without shear deformation, a one-bay portal
// with rigid zones and its condensed story stiffness, and a two-story frame
// of two by two bays against CalculiX.
#include "stages/frame_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "design/frame_sections.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/calculix.h"

namespace frame_builder_test {

constexpr double kFck = 200;  // C20, the default class of every member kind

double Modulus() { return 10 * (10270 * std::sqrt(kFck) + 140000); }

class FrameModel : public StoryFixture {
 protected:
  FrameModel() : savedSettings_(TevSS()) {
    SetShear(false);
    for (int i = 0; i < 3; ++i) Story(i).SetHeight(3);
    project_.UpdateElevations();
  }
  ~FrameModel() override { TevSS() = savedSettings_; }

  static void SetShear(bool on) {
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kAnalysisFlag265, on ? 1 : 0);
  }
  // The stories from index first to last, in the project's order.
  std::vector<TevStoryDrawing> Stories(int first, int last) {
    std::vector<TevStoryDrawing> stories;
    for (int i = first; i <= last; ++i) stories.push_back({&Story(i), &Drawing(i)});
    return stories;
  }
  TEV_BEAM_ENTITY* Beam(double x0, double y0, double x1, double y1, double b, double h, int story = 1) {
    TEV_BEAM_ENTITY* beam = StoryFixture::Beam(x0, y0, x1, y1, story);
    beam->thickness = b;
    beam->delta = b / 2;
    beam->height = h;
    beam->gammaI = beam->gammaJ = 1;
    beam->RebuildOutline();
    return beam;
  }
  // Solves the frame with one load column: force on the floor's x
  // equation of the level; the floor's x displacement.
  double FloorSway(TevStoryFrame& built, int32_t level, double force) {
    TEV_FRAME_ANALYZER& frame = built.model;
    TevPrepareBeamSections(built);
    EXPECT_TRUE(frame.MakeMatrices());
    frame.AssembleAll();
    int32_t x, y, r;
    frame.GetStoryDofs(level, &x, &y, &r);
    EXPECT_GT(x, 0);
    *frame.loadMatrix->At(x, 1) = force;
    const TevBandResult result = frame.SolveBanded();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.mechanismEquation, 0);
    return *frame.loadMatrix->At(x, 1);
  }
  TevFrameNode* NodeAt(TEV_FRAME_ANALYZER& frame, double x, double y, double z) {
    for (auto& node : frame.nodes)
      if (std::fabs(node->x - x) < 1e-9 && std::fabs(node->y - y) < 1e-9 && std::fabs(node->z - z) < 1e-9)
        return node.get();
    return nullptr;
  }

  TevStructSettings savedSettings_;
};

}  // namespace frame_builder_test

using frame_builder_test::FrameModel;
using frame_builder_test::Modulus;

TEST_F(FrameModel, OneStoryOfFourColumnsAndBeamsHasFifteenEquations) {
  const double corners[4][2] = {{0, 0}, {6, 0}, {6, 5}, {0, 5}};
  for (auto& c : corners) Column(c[0], c[1]);
  for (int i = 0; i < 4; ++i) Beam(corners[i][0], corners[i][1], corners[(i + 1) % 4][0], corners[(i + 1) % 4][1], 0.25, 0.5);
  Regenerate();
  TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
  TEV_FRAME_ANALYZER& frame = built.model;
  ASSERT_EQ(TevBuildFrameModel(built, Stories(1, 1)), 1);
  ASSERT_EQ(frame.nodes.size(), 8u);
  ASSERT_EQ(frame.members.size(), 8u);
  EXPECT_EQ(frame.equationCount, 15);
  std::set<int32_t> own;
  int bases = 0;
  for (auto& node : frame.nodes) {
    EXPECT_EQ(node->level, 1);
    if (node->kind == TEV_FRAME_NODE_BASE) {
      ++bases;
      for (int s = 0; s < 6; ++s) EXPECT_EQ(frame.Equation(node->id, s), 0);
      continue;
    }
    EXPECT_EQ(node->kind, TEV_FRAME_NODE_TOP);
    EXPECT_EQ(frame.Equation(node->id, 0), 1);
    EXPECT_EQ(frame.Equation(node->id, 1), 2);
    EXPECT_EQ(frame.Equation(node->id, 5), 3);
    for (int s : {2, 3, 4}) own.insert(frame.Equation(node->id, s));
  }
  EXPECT_EQ(bases, 4);
  EXPECT_EQ(own, (std::set<int32_t>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // The last column reaches from the story's equation 1 to its own 15.
  frame.ComputeBandWidth();
  EXPECT_EQ(frame.halfBand, 14);
}

TEST_F(FrameModel, TwoStoriesNumberTheTopLevelFirstInBothOrders) {
  // Two columns on each of two stories, aligned; the upper left one free
  // at its top in the second pass.
  for (int story : {0, 1}) {
    Column(0, 0, 0.4, 0.4, story);
    Column(5, 0, 0.4, 0.4, story);
  }
  struct Case {
    uint8_t order;
    bool freeTop;
    int32_t count;
    int32_t upperStory, lowerStory;  // u_x of each floor
    int32_t upperNodes, lowerNodes;  // rotation about x of the first node of each level
    int32_t freeLateral;             // u_x of the free top, 0 when not free
  };
  const Case cases[] = {
      {0, false, 18, 1, 10, 4, 13, 0},
      {1, false, 18, 13, 16, 1, 7, 0},
      {0, true, 21, 1, 10, 4, 13, 19},
      {1, true, 18, 13, 16, 1, 7, 0},
  };
  TEV_COLUMN_ENTITY* upperLeft = nullptr;
  for (TEV_ENTITY* e : Drawing(0).Columns())
    if (auto* c = dynamic_cast<TEV_COLUMN_ENTITY*>(e); c && c->origin.x == 0) upperLeft = c;
  ASSERT_TRUE(upperLeft);
  const double floor1 = Story(1).Top(), floor2 = Story(0).Top();
  ASSERT_NEAR(Story(0).Elevation(), floor1, 1e-12);
  for (const Case& c : cases) {
    upperLeft->SetOptionFlags(TEV_OPT_UPPER_NODE_FREE, c.freeTop);
    TevStoryFrame built(c.order, TevDesignFrameSections(TevSS()), TevSS());
    TEV_FRAME_ANALYZER& frame = built.model;
    ASSERT_EQ(TevBuildFrameModel(built, Stories(0, 1)), 1);
    ASSERT_EQ(frame.nodes.size(), 6u);
    EXPECT_EQ(frame.equationCount, c.count) << int(c.order) << c.freeTop;
    TevFrameNode* upper = NodeAt(frame, 0, 0, floor2);
    TevFrameNode* upperRight = NodeAt(frame, 5, 0, floor2);
    TevFrameNode* lower = NodeAt(frame, 0, 0, floor1);
    ASSERT_TRUE(upper && lower && upperRight);
    EXPECT_EQ(upper->level, 2);
    EXPECT_EQ(lower->level, 1);
    EXPECT_EQ(lower->kind, TEV_FRAME_NODE_TOP);
    EXPECT_EQ(frame.Equation(upperRight->id, 0), c.upperStory) << int(c.order) << c.freeTop;
    EXPECT_EQ(frame.Equation(lower->id, 0), c.lowerStory);
    EXPECT_EQ(frame.Equation(upper->id, 3), c.upperNodes);
    EXPECT_EQ(frame.Equation(lower->id, 3), c.lowerNodes);
    int32_t x, y, r;
    frame.GetStoryDofs(2, &x, &y, &r);
    EXPECT_EQ(x, c.upperStory);
    if (c.freeLateral) {
      EXPECT_EQ(frame.Equation(upper->id, 0), c.freeLateral);
      EXPECT_EQ(frame.Equation(upper->id, 1), c.freeLateral + 1);
      EXPECT_EQ(frame.Equation(upper->id, 5), c.freeLateral + 2);
    } else {
      EXPECT_EQ(frame.Equation(upper->id, 0), c.upperStory);
    }
  }
}

TEST_F(FrameModel, BeamEndsAtTheColumnFaceThroughARigidZone) {
  // A column 0.5 wide along the beam, centred on the beam line: the zone is
  // 0.25 m; the 0.4 column at the other end gives 0.2 m.
  Column(0, 0, 0.5, 0.4);
  Column(5, 0, 0.4, 0.4);
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0, 0.3, 0.6);
  Regenerate();
  TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
  TEV_FRAME_ANALYZER& frame = built.model;
  ASSERT_EQ(TevBuildFrameModel(built, Stories(1, 1)), 1);
  TevFrameMember* member = frame.FindOrAddMember(beam->handle);
  ASSERT_EQ(member->kind, 0);
  EXPECT_NEAR(member->endI[0], 0.25, 1e-9);
  EXPECT_NEAR(member->endI[1], 0, 1e-9);
  EXPECT_NEAR(member->endJ[0], -0.2, 1e-9);
  EXPECT_NEAR(member->endJ[1], 0, 1e-9);
  TevPrepareBeamSections(built);
  EXPECT_NEAR(member->length, 4.55, 1e-9);
  EXPECT_NEAR(member->area, 0.18, 1e-9);
  EXPECT_NEAR(member->i1, 0.3 * 0.216 / 12, 1e-12);
}

TEST_F(FrameModel, AColumnFarFromTheOriginStandsOnItsCentroid) {
  // A column centred on its node, on national grid coordinates: its
  // section's centroid is its node (hand: the middle of its rectangle), so
  // the node's analysis point is the node itself.
  const struct {
    double x, y;
  } places[] = {{100000.3, 100000.7}, {500000.1, 4500000.3}, {-3000000.7, 9000000.1}};
  for (const auto& place : places) {
    SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
    Drawing().Clear();
    TEV_COLUMN_ENTITY* column = Column(place.x, place.y, 0.4, 0.6);
    Regenerate();
    TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
    ASSERT_EQ(TevBuildFrameModel(built, Stories(1, 1)), 1);
    const TevFrameMember* member = built.model.FindOrAddMember(column->handle);
    EXPECT_NEAR(member->endI[0] - place.x, 0, 1e-8);
    EXPECT_NEAR(member->endI[1] - place.y, 0, 1e-8);
    for (auto& node : built.model.nodes) {
      EXPECT_NEAR(node->dx, 0, 1e-8);
      EXPECT_NEAR(node->dy, 0, 1e-8);
    }
    EXPECT_NEAR(member->area, 0.24, 1e-9);
  }
}

TEST_F(FrameModel, BeamBetweenFloorsSplitsBothColumns) {
  Column(0, 0);
  Column(6, 0);
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 6, 0, 0.3, 0.6);
  beam->elevation = -1.2;
  Regenerate();
  TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
  TEV_FRAME_ANALYZER& frame = built.model;
  ASSERT_EQ(TevBuildFrameModel(built, Stories(1, 1)), 1);
  const double z = Story(1).Top() - 1.2;
  ASSERT_EQ(frame.members.size(), 5u);
  int lower = 0, upper = 0;
  for (auto& member : frame.members) {
    if (member->IsBeam()) {
      EXPECT_NEAR(frame.GetNode(member->nodeI)->z, z, 1e-9);
      EXPECT_NEAR(frame.GetNode(member->nodeJ)->z, z, 1e-9);
      continue;
    }
    if (member->wholeEndI && !member->wholeEndJ) {
      ++lower;
      EXPECT_NEAR(member->length, 3 - 1.2, 1e-9);
      EXPECT_NEAR(frame.GetNode(member->nodeJ)->z, z, 1e-9);
      EXPECT_TRUE(frame.GetNode(member->nodeJ)->ownLateral);
    } else if (!member->wholeEndI && member->wholeEndJ) {
      ++upper;
      EXPECT_NEAR(member->length, 1.2, 1e-9);
    }
  }
  EXPECT_EQ(lower, 2);
  EXPECT_EQ(upper, 2);
  // Two split nodes with three lateral equations each after the 3 + 4 x 3.
  EXPECT_EQ(frame.equationCount, 15 + 6);
}

TEST_F(FrameModel, CantileverColumnSwaysAsTheClosedForm) {
  Column(0, 0);
  Regenerate();
  const double e = Modulus();
  const double a = 0.16, i = 0.4 * 0.4 * 0.4 * 0.4 / 12, l = 3, f = 10;
  for (bool shear : {false, true}) {
    SetShear(shear);
    TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
    ASSERT_EQ(TevBuildFrameModel(built, Stories(1, 1)), 1);
    double expected = f * l * l * l / (3 * e * i);
    if (shear) expected += f * l * 2.88 / (e * a);
    EXPECT_NEAR(FloorSway(built, 1, f), expected, 1e-6 * expected) << shear;
  }
}

TEST_F(FrameModel, PortalWithRigidZonesMatchesSlopeDeflection) {
  Column(0, 0);
  Column(6, 0);
  Beam(0, 0, 6, 0, 0.3, 0.6);
  Regenerate();
  const double e = Modulus();
  const double ic = std::pow(0.4, 4) / 12, ib = 0.3 * std::pow(0.6, 3) / 12;
  const double h = 3, zone = 0.2, flexible = 6 - 2 * zone;
  const double rho = (ib / flexible) * std::pow(1 + 2 * zone / flexible, 2) / (ic / h);
  const double k = 24 * e * ic / (h * h * h) * (1 + 6 * rho) / (4 + 6 * rho);
  TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
  ASSERT_EQ(TevBuildFrameModel(built, Stories(1, 1)), 1);
  const double sway = FloorSway(built, 1, 1.0);
  EXPECT_NEAR(1 / sway, k, 0.01 * k);

  std::unique_ptr<TEV_MATRIX> kx, ky;
  ASSERT_TRUE(TevCondenseStoryStiffness(Stories(1, 1), TevDesignFrameSections(TevSS()), TevSS(), 1, &kx, &ky));
  EXPECT_NEAR(*kx->At(1, 1), 1 / sway, 1e-9 * (1 / sway));
  // Across the frame both tops turn alike, so the beam does not twist and
  // holds them in nothing: two cantilevers, 2 x 3 E I / h³.
  EXPECT_NEAR(*ky->At(1, 1), 2 * 3 * e * ic / (h * h * h), 1e-9 * *ky->At(1, 1));
}

namespace frame_builder_test {

// A two-story frame of two by two bays (columns 0.4 x 0.4 on a 6 m grid,
// beams 0.3 x 0.6 both ways, stories 3 m) with rigid end zones and shear
// deformation, pushed along X by 10 t at the first floor and 20 t at the
// second, against CalculiX: quadratic beams (B32R, 24 per member, which
// converge to the shear-deformable answer from below), the beams' pieces
// inside the columns as stiff elements, and each floor rigid in its plane
// through equations tying the column tops' translations. Without torsion
// the beams across the load carry nothing (the three frame lines sway
// alike), so the deck leaves them out; the program's run keeps them.
class CalculixFrame : public FrameModel {
 protected:
  static constexpr double kGrid = 6, kColumn = 0.4, kBeamB = 0.3, kBeamH = 0.6, kHeight = 3;
  static constexpr int kPieces = 24;
  static constexpr double kForce[2] = {10, 20};  // first floor, second floor

  struct Deck {
    std::string text;
    std::map<std::pair<int, int>, int> master;  // (story 0 first, 0) -> master node of its floor
    // (line x index, story, end 0 base 1 top) -> the column element at that end
    std::map<std::tuple<int, int, int>, int> endElement;
  };

  static Deck MakeDeck() {
    std::ostringstream nodes, columns, beams, rigid, ties;
    Deck deck;
    int node = 0, element = 0;
    const auto addNode = [&](double x, double y, double z) {
      nodes << ++node << ", " << x << ", " << y << ", " << z << "\n";
      return node;
    };
    const auto line = [&](std::ostringstream& out, int from, double x0, double y0, double z0, double x1,
                          double y1, double z1, int pieces, int* last) {
      int previous = from;
      for (int p = 0; p < pieces; ++p) {
        const double t1 = (2.0 * p + 1) / (2 * pieces), t2 = (2.0 * p + 2) / (2 * pieces);
        const int middle = addNode(x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1, z0 + (z1 - z0) * t1);
        const int end = p + 1 == pieces && *last ? *last
                                                 : addNode(x0 + (x1 - x0) * t2, y0 + (y1 - y0) * t2, z0 + (z1 - z0) * t2);
        out << ++element << ", " << previous << ", " << middle << ", " << end << "\n";
        previous = end;
      }
      *last = previous;
      return element;
    };
    // Joints: base and both floors of every column on the three lines y = 0, 6, 12.
    int joint[3][3][3];  // [x][y][level 0 base, 1, 2]
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int level = 0; level < 3; ++level) joint[i][j][level] = addNode(i * kGrid, j * kGrid, level * kHeight);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int story = 0; story < 2; ++story) {
          int last = joint[i][j][story + 1];
          const int first = element + 1;
          line(columns, joint[i][j][story], i * kGrid, j * kGrid, story * kHeight, i * kGrid, j * kGrid,
               (story + 1) * kHeight, kPieces, &last);
          if (j == 0) {
            deck.endElement[{i, story, 0}] = first;
            deck.endElement[{i, story, 1}] = element;
          }
        }
    // Beams along X: a stiff piece from each joint to the column face.
    const double zone = kColumn / 2;
    for (int level = 1; level <= 2; ++level)
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) {
          const double x0 = i * kGrid, y = j * kGrid, z = level * kHeight;
          int faceI = 0, faceJ = 0;
          line(rigid, joint[i][j][level], x0, y, z, x0 + zone, y, z, 1, &faceI);
          int last = 0;
          line(beams, faceI, x0 + zone, y, z, x0 + kGrid - zone, y, z, kPieces, &last);
          faceJ = joint[i + 1][j][level];
          line(rigid, last, x0 + kGrid - zone, y, z, x0 + kGrid, y, z, 1, &faceJ);
        }
    // Each floor: the column tops move with the first one in plan.
    for (int level = 1; level <= 2; ++level) {
      const int master = joint[0][0][level];
      deck.master[{level - 1, 0}] = master;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          if (joint[i][j][level] == master) continue;
          for (int dof : {1, 2}) ties << "2\n" << joint[i][j][level] << ", " << dof << ", 1.0, " << master << ", " << dof << ", -1.0\n";
        }
    }
    std::ostringstream out;
    out.precision(12);
    out << "*NODE, NSET=NALL\n" << nodes.str() << "*ELEMENT, TYPE=B32R, ELSET=COLUMNS\n" << columns.str()
        << "*ELEMENT, TYPE=B32R, ELSET=BEAMS\n" << beams.str() << "*ELEMENT, TYPE=B32R, ELSET=RIGID\n"
        << rigid.str() << "*MATERIAL, NAME=CONCRETE\n*ELASTIC\n" << Modulus() << ", 0.2\n"
        << "*MATERIAL, NAME=STIFF\n*ELASTIC\n" << Modulus() * 1e4 << ", 0.2\n"
        << "*BEAM SECTION, ELSET=COLUMNS, MATERIAL=CONCRETE, SECTION=RECT\n" << kColumn << ", " << kColumn
        << "\n1, 0, 0\n*BEAM SECTION, ELSET=BEAMS, MATERIAL=CONCRETE, SECTION=RECT\n" << kBeamH << ", " << kBeamB
        << "\n0, 0, 1\n*BEAM SECTION, ELSET=RIGID, MATERIAL=STIFF, SECTION=RECT\n" << kBeamH << ", " << kBeamB
        << "\n0, 0, 1\n*EQUATION\n" << ties.str() << "*BOUNDARY\n";
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) out << joint[i][j][0] << ", 1, 6\n";
    out << "*NSET, NSET=MASTERS\n" << deck.master[{0, 0}] << ", " << deck.master[{1, 0}] << "\n";
    out << "*ELSET, ELSET=ENDS\n";
    for (const auto& [key, e] : deck.endElement) out << e << "\n";
    out << "*STEP\n*STATIC\n*CLOAD\n"
        << deck.master[{0, 0}] << ", 1, " << kForce[0] << "\n"
        << deck.master[{1, 0}] << ", 1, " << kForce[1] << "\n"
        << "*NODE PRINT, NSET=MASTERS\nU\n*EL PRINT, ELSET=ENDS\nS\n*END STEP\n";
    deck.text = out.str();
    return deck;
  }

  // The moment of a column at the end its end element touches, from the
  // axial stresses at the element's eight Gauss points: two stations at
  // c ∓ c / √3 from the end (c half the element), four points each at
  // ±(b / 2) / √3 across the section; the moment is linear along the
  // element, so the two stations give it at the end.
  static double EndMoment(const std::vector<double>& rows) {
    std::vector<double> axial;
    for (size_t k = 0; k + 6 < rows.size() && axial.size() < 8; k += 7) axial.push_back(rows[k + 3]);
    if (axial.size() < 8) return std::nan("");
    double mean = 0;
    for (double s : axial) mean += s / 8;
    std::vector<double> bending;
    for (double s : axial) bending.push_back(std::fabs(s - mean));
    std::sort(bending.begin(), bending.end());
    const double inertia = std::pow(kColumn, 4) / 12, lever = kColumn / 2 / std::sqrt(3.0);
    const double far = (bending[0] + bending[1] + bending[2] + bending[3]) / 4 * inertia / lever;
    const double near = (bending[4] + bending[5] + bending[6] + bending[7]) / 4 * inertia / lever;
    return (near + far) / 2 + (near - far) * std::sqrt(3.0) / 2;
  }
};

}  // namespace frame_builder_test

using frame_builder_test::CalculixFrame;

TEST_F(CalculixFrame, TwoStoriesOfTwoByTwoBaysSwayAndBendAsCalculix) {
  SetShear(true);
  TevStructSubView(TevSS(), TevStructSub::kBeam).SetByte(TevBeamDesign::kFlag76, 0);
  for (int story : {0, 1}) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) Column(i * kGrid, j * kGrid, kColumn, kColumn, story);
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 2; ++i) {
        Beam(i * kGrid, k * kGrid, (i + 1) * kGrid, k * kGrid, kBeamB, kBeamH, story);
        Beam(k * kGrid, i * kGrid, k * kGrid, (i + 1) * kGrid, kBeamB, kBeamH, story);
      }
    Regenerate(story);
  }
  TevStoryFrame built(0, TevDesignFrameSections(TevSS()), TevSS());
  TEV_FRAME_ANALYZER& frame = built.model;
  ASSERT_EQ(TevBuildFrameModel(built, Stories(0, 1)), 1);
  TevPrepareBeamSections(built);
  ASSERT_TRUE(frame.MakeMatrices());
  frame.AssembleAll();
  const double base = Story(1).Elevation();
  // The floors' equations are those of the plan origin: the force through
  // the middle of the plan (6, 6) is the force there and its moment -6 F.
  int32_t floorX[2];
  for (int level = 0; level < 2; ++level) {
    TevFrameNode* corner = NodeAt(frame, 0, 0, base + (level + 1) * kHeight);
    ASSERT_NE(corner, nullptr) << level;
    floorX[level] = frame.Equation(corner->id, 0);
    *frame.loadMatrix->At(floorX[level], 1) = kForce[level];
    *frame.loadMatrix->At(frame.Equation(corner->id, 5), 1) = -kGrid * kForce[level];
  }
  ASSERT_TRUE(frame.SolveBanded().ok);

  const Deck deck = MakeDeck();
  const TevCalculixRun run = TevRunCalculix(deck.text);
  ASSERT_TRUE(run.ran) << run.message;
  const auto sway = TevCalculixTable(run.dat, "displacements");
  const auto stresses = TevCalculixTable(run.dat, "stresses");
  for (int level = 0; level < 2; ++level) {
    const double expected = sway.at(deck.master.at({level, 0}))[0];
    EXPECT_NEAR(*frame.loadMatrix->At(floorX[level], 1), expected, 0.03 * expected) << "floor " << level + 1;
  }
  // Through the middle the floors do not turn: the origin sways as the middle.
  // The end moments about Y of the columns on the line y = 0.
  for (int i = 0; i < 3; ++i)
    for (int story = 0; story < 2; ++story) {
      const double bottom = base + story * kHeight;
      TevFrameMember* column = nullptr;
      for (auto& m : frame.members)
        if (!m->IsBeam() && std::fabs(frame.GetNode(m->nodeI)->x - i * kGrid) < 1e-9 &&
            std::fabs(frame.GetNode(m->nodeI)->y) < 1e-9 &&
            std::fabs(std::min(frame.GetNode(m->nodeI)->z, frame.GetNode(m->nodeJ)->z) - bottom) < 1e-9)
          column = m.get();
      ASSERT_NE(column, nullptr) << i << " " << story;
      std::unique_ptr<TEV_MATRIX> k = frame.MemberStiffness(*column);
      frame.ApplyRigidZones(*k, *column);
      double d[12], f[12];
      for (int s = 0; s < 6; ++s) {
        const int32_t ei = frame.Equation(column->nodeI, s), ej = frame.Equation(column->nodeJ, s);
        d[s] = ei ? *frame.loadMatrix->At(ei, 1) : 0;
        d[6 + s] = ej ? *frame.loadMatrix->At(ej, 1) : 0;
      }
      for (int r = 0; r < 12; ++r) {
        f[r] = 0;
        for (int q = 0; q < 12; ++q) f[r] += *k->At(r + 1, q + 1) * d[q];
      }
      const bool iBelow = frame.GetNode(column->nodeI)->z < frame.GetNode(column->nodeJ)->z;
      const double ours[2] = {std::fabs(iBelow ? f[4] : f[10]), std::fabs(iBelow ? f[10] : f[4])};
      for (int end = 0; end < 2; ++end) {
        const double theirs = EndMoment(stresses.at(deck.endElement.at({i, story, end})));
        EXPECT_NEAR(ours[end], theirs, 0.03 * theirs) << ours[end] << " against " << theirs
            << "column at x = " << i * kGrid << ", story " << story + 1 << (end ? ", top" : ", foot");
      }
    }
}
