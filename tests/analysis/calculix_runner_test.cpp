// The outside finite-element reader itself, checked on a case with a
// closed form before the analysis tests lean on it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "tests/support/calculix.h"

namespace calculix_runner_test {

// A slender cantilever of ten quadratic beam elements, fixed at x = 0,
// with a unit load down at its tip.
std::string CantileverDeck(double length, double side, double modulus) {
  std::ostringstream deck;
  deck << "*NODE, NSET=NALL\n";
  for (int i = 0; i <= 20; ++i) deck << i + 1 << ", " << length * i / 20 << ", 0, 0\n";
  deck << "*ELEMENT, TYPE=B32, ELSET=EALL\n";
  for (int e = 0; e < 10; ++e) deck << e + 1 << ", " << 2 * e + 1 << ", " << 2 * e + 2 << ", " << 2 * e + 3 << "\n";
  deck << "*MATERIAL, NAME=CONCRETE\n*ELASTIC\n" << modulus << ", 0.2\n"
       << "*BEAM SECTION, ELSET=EALL, MATERIAL=CONCRETE, SECTION=RECT\n"
       << side << ", " << side << "\n0, 0, 1\n"
       << "*BOUNDARY\n1, 1, 6\n*STEP\n*STATIC\n*CLOAD\n21, 3, -1.0\n"
       << "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
  return deck.str();
}

TEST(CalculixRunner, SolvesASlenderCantileverToItsClosedForm) {
  const double length = 10, side = 0.1, modulus = 2e7;
  const TevCalculixRun run = TevRunCalculix(CantileverDeck(length, side, modulus));
  ASSERT_TRUE(run.ran) << run.message;
  const auto displacements = TevCalculixTable(run.dat, "displacements");
  ASSERT_EQ(displacements.size(), 21u);
  ASSERT_EQ(displacements.at(21).size(), 3u);
  const double inertia = side * side * side * side / 12;
  const double expected = -length * length * length / (3 * modulus * inertia);  // P L^3 / 3 E I
  EXPECT_NEAR(displacements.at(21)[2], expected, 0.01 * std::abs(expected));
  EXPECT_NEAR(displacements.at(1)[2], 0.0, 1e-12);
}

TEST(CalculixRunner, ReportsADeckItCannotSolve) {
  const TevCalculixRun run = TevRunCalculix("*NODE\n1, 0, 0, 0\n*STEP\n*STATIC\n*END STEP\n");
  EXPECT_TRUE(TevCalculixTable(run.dat, "displacements").empty());
}

TEST(CalculixRunner, ReadsRepeatedRowsOfATableInOrderAndStopsAtItsEnd) {
  const std::string dat =
      " stresses (elem, integ.pnt.,sxx) for set EALL and time 1\n\n"
      "         1   1 -1.5E+01\n         1   2  2.5E+00\n         2   1  3.0E+00\n\n"
      " displacements (vx,vy,vz) for set NALL and time 1\n\n         7  1.0 2.0 3.0\n";
  const auto stresses = TevCalculixTable(dat, "stresses");
  ASSERT_EQ(stresses.size(), 2u);
  EXPECT_EQ(stresses.at(1), (std::vector<double>{1, -15, 2, 2.5}));
  EXPECT_EQ(stresses.at(2), (std::vector<double>{1, 3}));
  EXPECT_EQ(TevCalculixTable(dat, "displacements").at(7), (std::vector<double>{1, 2, 3}));
  EXPECT_TRUE(TevCalculixTable(dat, "forces").empty());
}

TEST(CalculixRunner, ReadsATableOfALaterStep) {
  const std::string dat =
      " displacements (vx,vy,vz) for set NALL and time 1\n\n         7  1.0 2.0 3.0\n\n"
      " displacements (vx,vy,vz) for set NALL and time 2\n\n         7  4.0 5.0 6.0\n";
  EXPECT_EQ(TevCalculixTable(dat, "displacements", 1).at(7), (std::vector<double>{4, 5, 6}));
  EXPECT_TRUE(TevCalculixTable(dat, "displacements", 2).empty());
}

// The curvatures of a cubic line u = s³ over s from 0 to 2 (6 s): 0 and 12.
TEST(CalculixRunner, EndCurvaturesOfACubicLine) {
  std::vector<int> line;
  std::map<int, std::vector<double>> u;
  for (int k = 0; k <= 8; ++k) {
    const double s = 0.25 * k;
    line.push_back(k + 1);
    u[k + 1] = {0, s * s * s, 0};
  }
  const auto [first, last] = TevCalculixEndCurvatures(line, u, 1, 2);
  EXPECT_NEAR(first, 0, 1e-9);
  EXPECT_NEAR(last, 12, 1e-9);
}

// A square beam twists in CalculiX as if its torsion constant were its
// polar moment a⁴ / 6, not a square's 0.141 a⁴: the foundation tests give
// their beams the twist they want through that. A cantilever of 4 m, side
// 0.1, torque 1 at its tip, its turn read from a stiff arm across.
TEST(CalculixRunner, SquareBeamTwistsWithItsPolarMoment) {
  const double length = 4, side = 0.1, modulus = 2.7e6, nu = 0.15, arm = 0.2;
  std::ostringstream deck;
  deck << "*NODE, NSET=NALL\n";
  for (int i = 0; i <= 20; ++i) deck << i + 1 << ", " << length * i / 20 << ", 0, 0\n";
  deck << "100, " << length << ", " << arm << ", 0\n*ELEMENT, TYPE=B31, ELSET=EBEAM\n";
  for (int e = 0; e < 20; ++e) deck << e + 1 << ", " << e + 1 << ", " << e + 2 << "\n";
  deck << "*ELEMENT, TYPE=B31, ELSET=EARM\n100, 21, 100\n"
       << "*MATERIAL, NAME=BEAM\n*ELASTIC\n" << modulus << ", " << nu << "\n"
       << "*MATERIAL, NAME=ARM\n*ELASTIC\n" << modulus * 1e4 << ", 0.2\n"
       << "*BEAM SECTION, ELSET=EBEAM, MATERIAL=BEAM, SECTION=RECT\n" << side << ", " << side << "\n0, 0, 1\n"
       << "*BEAM SECTION, ELSET=EARM, MATERIAL=ARM, SECTION=RECT\n" << side << ", " << side << "\n0, 0, 1\n"
       << "*BOUNDARY\n1, 1, 6\n*STEP\n*STATIC\n*CLOAD\n21, 4, 1.0\n*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
  const TevCalculixRun run = TevRunCalculix(deck.str());
  ASSERT_TRUE(run.ran) << run.message;
  const double g = modulus / (2 * (1 + nu)), polar = std::pow(side, 4) / 6;
  const double turn = length / (g * polar);
  EXPECT_NEAR(TevCalculixTable(run.dat, "displacements").at(100).at(2), turn * arm, 0.01 * turn * arm);
}

}  // namespace calculix_runner_test
