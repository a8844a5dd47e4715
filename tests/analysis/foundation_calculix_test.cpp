// The grid of continuous foundations against CalculiX: the same 24 m strip
// as beam elements on single-node springs (the soil, k times the length
// each node stands for), loaded at mid-length. Deflections come from its
// printed displacements; moments from statics on the spring reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "analysis/foundation_analyzer.h"
#include "model/program_settings.h"
#include "tests/analysis/foundation_grid_fixture.h"
#include "tests/support/calculix.h"

namespace foundation_calculix_test {

constexpr double kLength = 24, kStep = 0.1, kSoil = 2000 * 1.0;  // k = ks x B, t/m²
constexpr int kNodes = 241;

std::string SpringBeamDeck(double modulus, double load) {
  std::ostringstream deck;
  deck << "*NODE, NSET=NALL\n";
  for (int i = 0; i < kNodes; ++i) deck << i + 1 << ", " << TevCalculixNumber(i * kStep) << ", 0.0, 0.0\n";
  deck << "*ELEMENT, TYPE=B31, ELSET=EBEAM\n";
  for (int e = 1; e < kNodes; ++e) deck << e << ", " << e << ", " << e + 1 << "\n";
  deck << "*ELEMENT, TYPE=SPRING1, ELSET=EINNER\n";
  for (int i = 2; i < kNodes; ++i) deck << 1000 + i << ", " << i << "\n";
  deck << "*ELEMENT, TYPE=SPRING1, ELSET=EENDS\n" << 1001 << ", 1\n" << 1000 + kNodes << ", " << kNodes << "\n";
  deck << "*SPRING, ELSET=EINNER\n3\n" << TevCalculixNumber(kSoil * kStep) << "\n";
  deck << "*SPRING, ELSET=EENDS\n3\n" << TevCalculixNumber(kSoil * kStep / 2) << "\n";
  deck << "*MATERIAL, NAME=C16\n*ELASTIC\n" << TevCalculixNumber(modulus) << ", 0.2\n"
       << "*BEAM SECTION, ELSET=EBEAM, MATERIAL=C16, SECTION=RECT\n0.4, 0.5\n0.0, 0.0, 1.0\n"
       << "*BOUNDARY\nNALL, 2, 2\n1, 1, 1\n1, 4, 4\n"
       << "*STEP\n*STATIC\n*CLOAD\n" << (kNodes + 1) / 2 << ", 3, " << TevCalculixNumber(-load) << "\n"
       << "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
  return deck.str();
}

class FoundationCalculix : public FoundationGridFixture {};

TEST_F(FoundationCalculix, LongStripOnSpringsGivesTheSameDeflectionAndMomentLines) {
  const double e = (10270 * std::sqrt(160.0) + 140000) * 10;
  const double p = 10;
  const TevCalculixRun run = TevRunCalculix(SpringBeamDeck(e, p));
  ASSERT_TRUE(run.ran) << run.message;
  const auto u = TevCalculixTable(run.dat, "displacements");
  ASSERT_EQ(u.size(), static_cast<size_t>(kNodes));
  std::vector<double> w(kNodes);  // settlement, down positive
  for (int i = 0; i < kNodes; ++i) w[i] = -u.at(i + 1)[2];
  auto settlementAt = [&](double x) {
    const int i = std::min(kNodes - 2, static_cast<int>(x / kStep));
    const double t = x / kStep - i;
    return w[i] * (1 - t) + w[i + 1] * t;
  };
  // Moment at x from the spring reactions and the load to its left.
  auto momentAt = [&](double x) {
    double m = x > kLength / 2 ? -p * (x - kLength / 2) : 0;
    for (int i = 0; i < kNodes && i * kStep < x - 1e-9; ++i) {
      const double k = (i == 0 || i == kNodes - 1) ? kSoil * kStep / 2 : kSoil * kStep;
      m += k * w[i] * (x - i * kStep);
    }
    return m;
  };

  FoundationBeams().SetInt(TevFoundationBeamDesign::kDesign80, 12);
  TEV_FOUNDATION_ENTITY* left = Strip(0, 12);
  TEV_FOUNDATION_ENTITY* right = Strip(12, 24);
  TEV_COLUMN_ENTITY* column = Column(12, 0, 0.4, 0.4);
  Regenerate();
  column->SetResult(1, 5, -p);
  TEV_FOUNDATION_ANALYZER grid(TevSS(), &Drawing(), Hooks());
  grid.Run();

  const double wMax = *std::max_element(w.begin(), w.end());
  ASSERT_GT(wMax, 0);
  ASSERT_EQ(left->resultArrays.Count(), 13);
  ASSERT_EQ(right->resultArrays.Count(), 13);
  for (int k = 0; k <= 12; ++k) {
    const double xl = 11.8 * k / 12, xr = 12.2 + 11.8 * k / 12;
    EXPECT_NEAR(left->resultArrays.Array(4, 5)[k], settlementAt(xl), 0.02 * wMax) << xl;
    EXPECT_NEAR(right->resultArrays.Array(4, 5)[k], settlementAt(xr), 0.02 * wMax) << xr;
  }
  // Moments at the column faces and the far ends; the grid's end moment
  // of a strip is read against the direction of its own axis.
  const double mFace = momentAt(11.8);
  ASSERT_GT(std::fabs(mFace), 0.1);
  struct Place {
    const char* what;
    double grid, calculix;
  } places[] = {
      {"left face", std::fabs(left->GetResult(4, 5)), std::fabs(momentAt(11.8))},
      {"right face", std::fabs(right->GetResult(1, 5)), std::fabs(momentAt(12.2))},
      {"left end", std::fabs(left->GetResult(1, 5)), std::fabs(momentAt(0))},
      {"right end", std::fabs(right->GetResult(4, 5)), std::fabs(momentAt(24))},
  };
  for (const Place& place : places) EXPECT_NEAR(place.grid, place.calculix, 0.02 * std::fabs(mFace)) << place.what;
  // The same sign at both faces, the one of the sagging moment.
  EXPECT_GT(left->GetResult(4, 5) * right->GetResult(1, 5), 0);
}

}  // namespace foundation_calculix_test
