// The outside finite-element reader itself, checked on a case with a
// closed form before the analysis tests lean on it.
#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace calculix_runner_test
