// Required steel of beam and column sections against hand calculations:
// the stress-block equilibrium M = As fyd (d − a/2), a = As fyd / (0.85 fcd b),
// the closed-form design numbers worked by hand, and the capacity of the
// designed steel, which must carry the design moment.
#include "design/section_design.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include <cmath>

#include "design/moment_capacity.h"

namespace section_design_test {

constexpr double kFck20 = 200, kFyk420 = 4200;
constexpr double kFcd20 = 200 / 1.5, kFyd420 = 4200 / 1.15;

// As of a singly reinforced rectangle from the stress block: the smaller
// root of fyd² As² / (1.7 fcd b) − fyd d As + M = 0 (kgf, cm).
double StressBlockSteel(double momentKgfCm, double b, double d, double fcd, double fyd) {
  const double qa = fyd * fyd / (2 * 0.85 * fcd * b), qb = -fyd * d;
  return (-qb - std::sqrt(qb * qb - 4 * qa * momentKgfCm)) / (2 * qa);
}

TEST(SectionDesign, RectangleAgreesWithTheStressBlock) {
  // 30 x 50, d' = 3, d = 47, C20 / S420, M = 10 t·m = 1000 tf·cm.
  double as = -1, asPrime = -1;
  ASSERT_TRUE(TevRcRequiredSteel(1000, 3, 30, 47, 30, 0, kFyk420, kFck20, &as, &asPrime));
  EXPECT_NEAR(as, 6.30, 0.001 * 6.30) << "the design's closed form gives 6.30 cm²";
  EXPECT_EQ(asPrime, 0);
  const double block = StressBlockSteel(1e6, 30, 47, kFcd20, kFyd420);
  EXPECT_NEAR(block, 6.276, 0.001);
  EXPECT_NEAR(as, block, 0.005 * block) << "both methods within 0.5 %";

  // The sign of the moment does not change the steel.
  double as2 = 0, asPrime2 = 0;
  ASSERT_TRUE(TevRcRequiredSteel(-1000, 3, 30, 47, 30, 0, kFyk420, kFck20, &as2, &asPrime2));
  EXPECT_EQ(as2, as);
  ASSERT_TRUE(TevRcRequiredSteelCall(1000, 3, 30, 47, 30, 0, kFyk420, kFck20, &as2, &asPrime2));
  EXPECT_EQ(as2, as);

  ASSERT_TRUE(TevRcRequiredSteel(0, 3, 30, 47, 30, 0, kFyk420, kFck20, &as, &asPrime));
  EXPECT_EQ(as, 0);
  EXPECT_EQ(asPrime, 0);
}

TEST(SectionDesign, CompressionSteelStartsWhereTheSinglyReinforcedRatioReachesXi) {
  // β = 1 − 6/50 = 0.88; ξ = 0.646 x 1.88 / (0.000404 x 4200 + 3) = 0.258576;
  // the singly reinforced ω reaches ξ at m = 0.4348 ξ (1.88 − 1.6 ξ) =
  // 0.164853; with K = 0.002 x 30 x 50² = 150 that is M0 = 24.728 tf·m.
  const double xi = 0.646 * 1.88 / (0.000404 * 4200 + 3);
  const double a1 = 0.4348 * xi * (1.88 - 1.6 * xi);
  EXPECT_NEAR(a1, 0.164853, 1e-6);
  const double mBalanced = a1 * 150 * 100;  // tf·cm
  const double asBalanced = xi * 1e5 * 150 / 4200 / 50;
  double below = 0, belowPrime = -1, above = 0, abovePrime = -1;
  ASSERT_TRUE(TevRcRequiredSteel(mBalanced * 0.9999, 3, 30, 47, 30, 0, kFyk420, kFck20, &below, &belowPrime));
  ASSERT_TRUE(TevRcRequiredSteel(mBalanced * 1.02, 3, 30, 47, 30, 0, kFyk420, kFck20, &above, &abovePrime));
  EXPECT_EQ(belowPrime, 0);
  EXPECT_NEAR(below, asBalanced, 0.002 * asBalanced);
  EXPECT_GT(abovePrime, 0);
  EXPECT_GT(above, asBalanced);
  EXPECT_LT(above, 1.05 * asBalanced) << "no jump at the balance point";

  double lambda = 0, omega = 0;
  TevRcDoublyReinforced(xi, 1.88, 0.88, a1, &lambda, &omega);
  EXPECT_NEAR(lambda, 0, 1e-12);
  EXPECT_NEAR(omega, xi, 1e-12);
}

TEST(SectionDesign, TBeamUsesTheFlangeWhileTheBlockStaysInIt) {
  // bf = 100, hf = 12, bw = 30, h = 60, d' = 3. A small moment: the same
  // as a 100 cm rectangle.
  double t = 0, tPrime = 0, r = 0, rPrime = 0;
  ASSERT_TRUE(TevRcRequiredSteel(800, 3, 30, 57, 100, 12, kFyk420, kFck20, &t, &tPrime));
  ASSERT_TRUE(TevRcRequiredSteel(800, 3, 100, 57, 100, 0, kFyk420, kFck20, &r, &rPrime));
  EXPECT_EQ(t, r);
  EXPECT_EQ(tPrime, 0);
  // The stress block of 100 cm: a = As fyd / (0.85 fcd 100) lies in the
  // 12 cm flange.
  EXPECT_LT(t * kFyd420 / (0.85 * kFcd20 * 100), 12);
}

TEST(SectionDesign, DesignedSteelCarriesTheDesignMoment) {
  struct Case {
    double moment;  // tf·cm
    double bw, h, bf, hf;
    const char* what;
  } cases[] = {
      {500, 30, 50, 30, 0, "light rectangle"},
      {1000, 30, 50, 30, 0, "the 6.30 cm² case"},
      {2000, 30, 50, 30, 0, "heavy rectangle"},
      {3000, 30, 50, 30, 0, "with compression steel"},
      {800, 30, 60, 100, 12, "T-beam, block in the flange"},
      {4000, 25, 60, 80, 10, "T-beam, block in the web"},
  };
  for (const Case& c : cases) {
    double as = 0, asPrime = 0;
    ASSERT_TRUE(TevRcRequiredSteel(c.moment, 3, c.bw, c.h - 3, c.bf, c.hf, kFyk420, kFck20, &as, &asPrime));
    TevBeamSectionInput in;
    in.bw = c.bw, in.h = c.h, in.dPrime = 3, in.bf = c.bf, in.hf = c.hf;
    in.as = as, in.asPrime = asPrime;
    in.fcd = kFcd20, in.fyd = kFyd420, in.k1 = 0.85;
    const TevBeamSectionResult r = TevBeamSectionCapacity(in);
    EXPECT_GE(r.capacity, 0.995 * c.moment / 100) << c.what << ": As " << as << ", As' " << asPrime;
  }
}

TEST(SectionDesign, SectionsThatCannotBeDesignedGetNoSteel) {
  struct Case {
    double dPrime, bw, d, fyk, fck;
    const char* what;
  } cases[] = {
      {3, 0, 47, kFyk420, kFck20, "no width"},
      {3, 30, 0, kFyk420, kFck20, "no depth"},
      {3, 30, 47, 0, kFck20, "unknown steel class"},
      {3, 30, 47, kFyk420, 0, "unknown concrete class"},
      {30, 30, 20, kFyk420, kFck20, "cover past the middle"},
  };
  for (const Case& c : cases) {
    double as = -1, asPrime = -1;
    EXPECT_FALSE(TevRcRequiredSteel(1000, c.dPrime, c.bw, c.d, c.bw, 0, c.fyk, c.fck, &as, &asPrime)) << c.what;
    EXPECT_EQ(as, 0) << c.what;
    EXPECT_EQ(asPrime, 0) << c.what;
  }
}

TEST(ColumnCurveFit, AxialForceAlone) {
  // 40 x 40, C20 (0.2 tf/cm²), S420 (4.2), N = 200 t: n = 0.625, μ = 0,
  // ω = 0.62 n² + 0.254 n − 0.32 = 0.0809375, K = 1.1756060, F = 1:
  // As = K ω b h fck / fyk = 1.1756060 x 0.0809375 x 76.190476 = 7.249570 cm².
  EXPECT_NEAR(TevRcCurveFitSteel(0, 0, 200, 40, 40, 0.2, 4.2, 2.5), 7.249570068, 1e-8);
  EXPECT_NEAR(TevRcCurveFitSteel(0, 0, -200, 40, 40, 0.2, 4.2, 2.5), 7.249570068, 1e-8) << "tension the same";
  EXPECT_EQ(TevRcCurveFitSteel(0, 0, 0, 40, 40, 0.2, 4.2, 2.5), 0);
}

TEST(ColumnCurveFit, EachSteelClassAndAxialLevel) {
  // 40 x 60 (b x h), C20, cover 2.5, M1 = 25 t·m, M2 = 12 t·m; the fit's
  // six rows worked by hand: n = N / (b h fck), m1 = M1 / (b h² fck),
  // m2 = M2 / (h b² fck), γ = 55 / 60.
  struct Case {
    double fyk, n, steel;
  } cases[] = {
      {2.2, 50, 52.366671264819}, {2.2, 100, 48.692094023161}, {2.2, 150, 47.066244035477},
      {2.2, 400, 132.895295191461}, {4.2, 50, 28.260735981596}, {4.2, 100, 26.384743492398},
      {4.2, 150, 26.945991141607}, {4.2, 400, 76.606902461079},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TevRcCurveFitSteel(2500, 1200, c.n, 40, 60, 0.2, c.fyk, 2.5), c.steel, 1e-9)
        << "fyk " << c.fyk << ", N " << c.n;
}

TEST(ColumnCurveFit, BendingWithoutAxialForceTakesTheLimit) {
  // N = 0: F → 0.8 / γ, K(0) = 1.137, ω = 2.86 μ. 40 x 40, cover 4: γ =
  // 0.8, F = 1; M1 = 1000 tf·cm: m1 = 1000 / (40 x 1600 x 0.2) = 0.078125;
  // As = 1.137 x 2.86 x 0.078125 x 1600 x 0.2 / 4.2 = 19.3559 cm².
  bool refused = true;
  const double atZero = TevRcCurveFitSteel(1000, 0, 0, 40, 40, 0.2, 4.2, 4, &refused);
  EXPECT_FALSE(refused);
  EXPECT_NEAR(atZero, 1.137 * 2.86 * 0.078125 * 320 / 4.2, 1e-9);
  EXPECT_TRUE(std::isfinite(atZero));
  const double small = TevRcCurveFitSteel(1000, 0, 1e-4, 40, 40, 0.2, 4.2, 4);
  EXPECT_NEAR(small, atZero, 1e-4 * atZero) << "continuous with a small axial force";
}

TEST(ColumnCurveFit, SectionsThatCannotBeDesignedAreRefused) {
  struct Case {
    double b, h, fck, fyk, cover;
    const char* what;
  } cases[] = {
      {0, 40, 0.2, 4.2, 2.5, "no width"},
      {40, 0, 0.2, 4.2, 2.5, "no height"},
      {40, 40, 0, 4.2, 2.5, "unknown concrete class"},
      {40, 40, 0.2, 0, 2.5, "unknown steel class"},
      {40, 40, 0.2, 4.2, 20, "cover takes the whole section"},
  };
  for (const Case& c : cases) {
    bool refused = false;
    EXPECT_EQ(TevRcCurveFitSteel(1000, 500, 100, c.b, c.h, c.fck, c.fyk, c.cover, &refused), 0) << c.what;
    EXPECT_TRUE(refused) << c.what;
  }
}

}  // namespace section_design_test
