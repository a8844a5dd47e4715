/*
 * Combines the load-case results of footings and foundations with combination factors and checks
 * the outcome against soil and concrete limits. Results times the soil modulus are pressures, so
 * the elastic-soil analysis must have stored its results before any check runs. Each check clears
 * its state bit, walks the combinations while keeping the extremes, sets the bit again on failure
 * and then fills the outputs. The two pressure checks take the combinations the settings select,
 * while punching and shear go through all used ones from 1 to 41.
 */
#include "design/soil_pressure_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/design_flags.h"
#include "design/materials.h"
#include "model/entity_relations.h"
#include "model/structural_settings.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/singular_foundation_entity.h"

namespace soil_pressure_checks {

TevByteView Materials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

double SoilModulus(const TevStructSettings& settings) { return Materials(settings).Double(TevMaterials::kAnalysis240); }
double AllowableStress(const TevStructSettings& settings) {
  return Materials(settings).Double(TevMaterials::kAnalysis280);
}
// The checks use 0 to include combination 1, 1 to include the lateral combinations, 2 to forbid
// tension in the soil and 3 to judge a foundation by its mean pressure.
bool Switch(const TevStructSettings& settings, int which) {
  return Materials(settings).Byte(TevMaterials::kAnalysisFlags288 + which) != 0;
}

// The combinations the soil is checked under: G + Q always, then 1 and the
// lateral ones as the switches say.
std::vector<TevCombinationFactors> TakenCombinations(const TevStructSettings& settings,
                                                     const TevLateralPresence& presence) {
  std::vector<TevCombinationFactors> taken;
  // The lateral factor is 0, so the case named here only has to be a readable index and adds
  // nothing.
  taken.push_back({1, 1, 0, TevLoadCase::kE1});
  if (Switch(settings, 0) && TevIsCombinationUsed(presence, 1)) taken.push_back(TevGetCombinationFactors(settings, 1));
  if (Switch(settings, 1))
    for (int n = 2; n <= 41; ++n)
      if (TevIsCombinationUsed(presence, n)) taken.push_back(TevGetCombinationFactors(settings, n));
  return taken;
}

// Settlements of 0.004 (G) and 0.002 (Q) under factors 1, 1, 0 and a modulus of 2000 give 0.006 *
// 2000 = 12.
double Pressure(const TevCombinationFactors& f, double g, double q, double lateral, double ks) {
  return (f.g * g + f.q * q + f.lateral * lateral) * ks;
}

// Flags and extremes of one pressure.
struct Tally {
  // Both start beyond any real pressure so the first value replaces them; if they survive, nothing
  // was added.
  double smallest = 1.7e200, largest = -1.7e200;
  bool exceeded = false;
  void Add(double p, double allowable, bool noTension) {
    // A pressure equal to the allowable one passes, and a negative one fails only where tension is
    // forbidden.
    if (p > allowable || (p < 0 && noTension)) exceeded = true;
    smallest = std::min(smallest, p);
    largest = std::max(largest, p);
  }
};

double Cover(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kFooting).Double(TevFootingDesign::kDesign0);
}

}  // namespace soil_pressure_checks

namespace spc = soil_pressure_checks;

// One overstressed row in one combination is enough to set the bit, while the extremes span all
// rows and combinations.
void TevCheckFootingSoilPressure(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                                 const TevLateralPresence& presence, double* smallest, double* largest) {
  footing.SetStateFlags(TEV_STATE_SOIL_PRESSURE, false);
  const double ks = spc::SoilModulus(settings), allowable = spc::AllowableStress(settings);
  const bool noTension = spc::Switch(settings, 2);
  spc::Tally t;
  for (const TevCombinationFactors& f : spc::TakenCombinations(settings, presence))
    for (int row = 0; row < TEV_MEMBER_RESULT_ROWS; ++row)
      t.Add(spc::Pressure(f, footing.GetResult(row, TevLoadCase::kG), footing.GetResult(row, TevLoadCase::kQ),
                          footing.GetResult(row, f.lateralCase), ks),
            allowable, noTension);
  if (t.exceeded) footing.SetStateFlags(TEV_STATE_SOIL_PRESSURE, true);
  if (smallest) *smallest = t.smallest;
  if (largest) *largest = t.largest;
}

void TevCheckFoundationSoilPressure(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation,
                                    const TevLateralPresence& presence, double* smallest, double* largest,
                                    double* largestMean) {
  // Cleared before the slab test, so a foundation that has come under a raft slab loses an old
  // flag too.
  foundation.SetStateFlags(TEV_STATE_SOIL_PRESSURE, false);
  double low = 0, high = 0, mean = 0;
  if (TevCountSlabChildren(foundation) == 0) {
    const double ks = spc::SoilModulus(settings), allowable = spc::AllowableStress(settings);
    const bool noTension = spc::Switch(settings, 2);
    const TEV_RESULT_ARRAYS& arrays = foundation.resultArrays;
    const int n = arrays.Count();
    spc::Tally t;
    double meanHigh = -1.7e200;
    for (const TevCombinationFactors& f : spc::TakenCombinations(settings, presence))
      for (int row = 0; row < TEV_RESULT_ARRAY_ROWS; ++row) {
        const double* g = arrays.Array(row, TevLoadCase::kG);
        const double* q = arrays.Array(row, TevLoadCase::kQ);
        const double* l = arrays.Array(row, f.lateralCase);
        double sum = 0;
        for (int i = 0; i < n; ++i) {
          // The arrays hold one value per station, and each station is tallied on its own besides
          // entering the mean of its row.
          const double p = spc::Pressure(f, g[i], q[i], l[i], ks);
          t.Add(p, allowable, noTension);
          sum += p;
        }
        // The fifth array is the axis.
        if (row == TEV_RESULT_ARRAY_ROWS - 1 && n > 0) meanHigh = std::max(meanHigh, sum / n);
      }
    // Without stations the starting values are still in place and are reported as 0.
    low = t.smallest > 1e20 ? 0 : t.smallest;
    high = t.largest < -1e20 ? 0 : t.largest;
    mean = meanHigh < -1e20 ? 0 : meanHigh;
    bool exceeded = t.exceeded;
    // The mean replaces the verdict of the single points, tension included. Pressures of 10, 20
    // and 30 against 25 fail by point but pass by their mean of 20.
    if (spc::Switch(settings, 3)) exceeded = mean > allowable;
    if (exceeded) foundation.SetStateFlags(TEV_STATE_SOIL_PRESSURE, true);
  }
  if (smallest) *smallest = low;
  if (largest) *largest = high;
  if (largestMean) *largestMean = mean;
}

// Compares the column force, less the soil reaction under the punching area, with the concrete's
// resistance along the critical perimeter half an effective depth from the column.
void TevCheckFootingPunching(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                             const TevLateralPresence& presence, double record[6]) {
  // The cover is in cm and the height in m: 0.60 m with 5 cm cover leaves 0.55 m.
  const double d = footing.heightAtColumn - spc::Cover(settings) * 0.01;
  // Each comparison counts as 0 or 1, so the section widens by d / 2 only on sides with an
  // overhang. A 0.40 m column with d = 0.55 m becomes 0.95 m with two overhangs and 0.675 m with
  // one.
  const double ex = 0.5 * d * ((footing.GetOverhangXNeg() > 1e-7) + (footing.GetOverhangXPos() > 1e-7));
  const double ey = 0.5 * d * ((footing.GetOverhangYNeg() > 1e-7) + (footing.GetOverhangYPos() > 1e-7));
  TEV_COLUMN_ENTITY* column = footing.Column();
  double b = 0, h = 0;
  double box[4];
  // Without a column or a usable box the column size stays 0.
  if (column && TevColumnLocalBox(*column, box)) b = box[TEV_BOX_RIGHT] - box[TEV_BOX_LEFT], h = box[TEV_BOX_TOP] - box[TEV_BOX_BOTTOM];
  footing.SetStateFlags(TEV_STATE_PUNCHING, false);
  const double up = 2 * (b + h + ex + ey);
  const double ap = (b + ex) * (h + ey);
  // The 10 turns kgf/cm² into tf/m², matching a perimeter and depth in m.
  const double vpr = 10 * TevFootingConcreteFctd(settings) * up * d;
  const double ks = spc::SoilModulus(settings);
  // The third entry starts very low so that the first used combination is recorded even if its
  // stress is negative.
  double best[6] = {vpr, 0, -1.7e200, up, 0, 0};
  bool failed = false;
  for (int j = 1; j <= 41; ++j) {
    if (!TevIsCombinationUsed(presence, j)) continue;
    const TevCombinationFactors f = TevGetCombinationFactors(settings, j);
    // The frame stores tension positive: the punching force is the
    // column's compression.
    const double n = column ? -(f.g * column->GetResult(1, TevLoadCase::kG) +
                                f.q * column->GetResult(1, TevLoadCase::kQ) +
                                f.lateral * column->GetResult(1, f.lateralCase))
                            : 0;
    double sigma = -1.7e200;
    for (int row = 0; row < TEV_MEMBER_RESULT_ROWS; ++row)
      sigma = std::max(sigma, spc::Pressure(f, footing.GetResult(row, TevLoadCase::kG),
                                            footing.GetResult(row, TevLoadCase::kQ),
                                            footing.GetResult(row, f.lateralCase), ks));
    // A column force of 100 tf with 20 tf/m² under an area of 0.9 m² leaves 100 - 18 = 82 tf.
    const double vpd = n - sigma * ap;
    const double tau = up * d > 0 ? vpd / (up * d) : 0;
    if (vpd > vpr) failed = true;
    // Perimeter and depth are the same for all combinations, so the largest stress also marks the
    // largest force. The entries are replaced together to describe one combination.
    if (tau > best[2]) best[1] = vpd, best[2] = tau, best[4] = n, best[5] = sigma;
  }
  // No used combination leaves the starting value, which is reported as 0.
  if (best[2] < -1e20) best[2] = 0;
  if (failed) footing.SetStateFlags(TEV_STATE_PUNCHING, true);
  if (record) std::copy(best, best + 6, record);
}

void TevCheckFootingShear(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                          const TevLateralPresence& presence, double record[4]) {
  // Here the depth stays in cm, unlike in the punching check; the resistances below rely on that.
  const double d = footing.heightAtColumn * 100 - spc::Cover(settings);
  const double ks = spc::SoilModulus(settings);
  // All fourteen cases: the earth pressure combinations 34 to 41 read
  // cases 10 to 13.
  double table[TEV_MEMBER_RESULT_ROWS][TEV_LOAD_CASES];
  for (int row = 0; row < TEV_MEMBER_RESULT_ROWS; ++row)
    for (int c = 0; c < TEV_LOAD_CASES; ++c) table[row][c] = footing.GetResult(row, c) * ks;
  const double fctd = TevFootingConcreteFctd(settings);
  // footing.height is the plan size across X, not the thickness. With kgf/cm², cm and m the factor
  // 0.1 yields tf: 0.65 * 10 * 55 * 2 * 0.1 = 71.5.
  const double vrx = 0.65 * fctd * d * footing.height * 0.1;
  const double vry = 0.65 * fctd * d * footing.width * 0.1;
  footing.SetStateFlags(TEV_STATE_SHEAR_LIMIT, false);
  // Starting at 0 means a side with net uplift in every combination reports no shear.
  double largestX = 0, largestY = 0;
  bool failed = false;
  auto mean = [&](const double p[TEV_MEMBER_RESULT_ROWS], int a, int b, int c, int e) {
    return (p[a] + p[b] + p[c] + p[e]) / 4;
  };
  for (int j = 1; j <= 41; ++j) {
    if (!TevIsCombinationUsed(presence, j)) continue;
    const TevCombinationFactors f = TevGetCombinationFactors(settings, j);
    double p[TEV_MEMBER_RESULT_ROWS];
    for (int row = 0; row < TEV_MEMBER_RESULT_ROWS; ++row)
      p[row] = f.g * table[row][TevLoadCase::kG] + f.q * table[row][TevLoadCase::kQ] + f.lateral * table[row][f.lateralCase];
    // The shear of a side is the mean of four result rows times the overhang's area: 15 tf/m² on
    // 0.8 m by 2 m gives 24 tf. The row numbers depend on the order in which the footing stores
    // its results.
    const double xPos = mean(p, 5, 6, 9, 10) * footing.GetOverhangXPos() * footing.height;
    const double xNeg = mean(p, 0, 3, 4, 11) * footing.GetOverhangXNeg() * footing.height;
    const double yPos = mean(p, 0, 1, 8, 9) * footing.GetOverhangYPos() * footing.width;
    const double yNeg = mean(p, 2, 3, 6, 7) * footing.GetOverhangYNeg() * footing.width;
    const double vx = std::max(xPos, xNeg), vy = std::max(yPos, yNeg);
    largestX = std::max(largestX, vx);
    largestY = std::max(largestY, vy);
    // Either direction failing in any used combination sets the one shared bit.
    if (vx > vrx || vy > vry) failed = true;
  }
  if (failed) footing.SetStateFlags(TEV_STATE_SHEAR_LIMIT, true);
  if (record) record[0] = largestX, record[1] = largestY, record[2] = vrx, record[3] = vry;
}
