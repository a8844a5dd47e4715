/*
 * Searches the even diameters 8 to 22 mm by brute force for bars that reach a required area and
 * fit the width with the least excess. Each diameter is tried with the caller's minimum count and
 * the whole counts on either side of the exact need; the two-group search does this for pairs of
 * diameters and also limits the first group's share of the area. Both searches write their outputs
 * only on success. The fallback helpers at the end test neither width nor spacing.
 */
#include "design/bar_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/design_helpers.h"

namespace {

constexpr double kNothing = 1.7e200;
constexpr double kAccepted = 100000;  // a best excess above it means no choice

bool Allowed(const TevDiameterSet& set, int d) { return set[static_cast<size_t>(d)] != 0; }

// The clear spacing of n bars of total width used over the width; one bar
// stands alone and fits when the width holds it.
bool SpacingFits(int n, double used, double width, double spacing) {
  if (n <= 0) return false;
  if (n == 1) return width - used > 0;
  return (width - used) / (n - 1) > spacing;
}

}  // namespace

TevDiameterSet TevDiameterSetAt(const TevByteView& view, size_t offset) {
  TevDiameterSet set{};
  for (size_t d = 0; d < set.size(); ++d) set[d] = view.Byte(offset + d);
  return set;
}

bool TevBarsFit(int count, int diameter, double width, double spacing) {
  return SpacingFits(count, count * diameter * 0.001, width, spacing);
}

bool TevTwoBarGroupsFit(int c1, int d1, int c2, int d2, double width, double spacing) {
  return SpacingFits(c1 + c2, c1 * d1 * 0.001 + c2 * d2 * 0.001, width, spacing);
}

void TevRaiseClearSpacing(double a, double b, double* spacing) {
  *spacing = std::max({*spacing, 0.02, a, b});
}

bool TevChooseBars(double width, double area, double spacing, int nmin, int nmax, const TevDiameterSet& set,
                   int* count, int* diameter) {
  double best = kNothing;
  int bestCount = 0, bestDiameter = 0;
  for (int d = 8; d <= 22; d += 2) {
    if (!Allowed(set, d)) continue;
    const double a = TevBarArea(d);
    const double s = std::max({spacing, 0.02, d * 0.001});
    // Truncation gives the count just below the need, so c1 + 1 usually wins: 10 cm² of 16 mm bars
    // at 2.01 cm² each gives c1 = 4, which falls short, and 5 bars with an excess of 0.05.
    const int c1 = static_cast<int>(area / a);
    const int candidates[] = {nmin, c1, c1 + 1};
    for (int i = 0; i < 3; ++i) {
      const int n = candidates[i];
      const bool inRange = i == 0 || (n >= nmin && n <= nmax);
      if (!inRange || !TevBarsFit(n, d, width, s) || n * a < area) continue;
      const double excess = n * a - area;
      // Strictly less, so on equal excess the smaller diameter, met first, stays.
      if (excess < best) best = excess, bestCount = n, bestDiameter = d;
    }
  }
  if (best > kAccepted) return false;
  *count = bestCount;
  *diameter = bestDiameter;
  return true;
}

bool TevChooseBars2(double width, double area, double spacing, double rmin, double rmax, int k, int c1min, int c2min,
                    const TevDiameterSet& set1, const TevDiameterSet& set2, TevTwoBarChoice* choice) {
  constexpr double eps = 1e-7;
  // The middle share only places the trial counts: a range of 0.5 to 0.7 of 10 cm² aims at 6 and 4
  // cm². The range itself is tested below on the bars obtained.
  const double r = (rmin + rmax) / 2;
  const double area1 = r * area, area2 = (1 - r) * area;
  double best = kNothing;
  TevTwoBarChoice bestChoice;
  for (int d1 = 8; d1 <= 22; d1 += 2) {
    if (!Allowed(set1, d1)) continue;
    for (int d2 = 8; d2 <= 22; d2 += 2) {
      // Integer division counts the steps of 2 mm: 12 and 16 mm are 2 steps apart and are skipped
      // when k is 1.
      if (!Allowed(set2, d2) || std::abs(d1 - d2) / 2 > k) continue;
      const double a1 = TevBarArea(d1), a2 = TevBarArea(d2);
      const double s = std::max({spacing, 0.02, d1 * 0.001, d2 * 0.001});
      const int p = static_cast<int>(area1 / a1), q = static_cast<int>(area2 / a2);
      const int candidates[5][2] = {{c1min, c2min}, {p, q}, {p, q + 1}, {p + 1, q}, {p + 1, q + 1}};
      for (int i = 0; i < 5; ++i) {
        const int c1 = candidates[i][0], c2 = candidates[i][1];
        if (i > 0 && (c1 < c1min || c2 < c2min)) continue;
        if (!TevTwoBarGroupsFit(c1, d1, c2, d2, width, s)) continue;
        const double total = c1 * a1 + c2 * a2;
        if (total < area || total <= 0) continue;
        const double share = c1 * a1 / total;
        // The tolerance keeps a share equal to a limit from being lost to rounding.
        if (share < rmin - eps * (1 + std::fabs(rmin)) || share > rmax + eps * (1 + std::fabs(rmax))) continue;
        const double excess = total - area;
        if (excess < best) best = excess, bestChoice = {c1, d1, c2, d2};
      }
    }
  }
  if (best > kAccepted) return false;
  *choice = bestChoice;
  return true;
}

bool TevChooseLargestBar(double area, const TevDiameterSet& set, int* count, int* diameter) {
  *count = *diameter = 0;
  for (int d = 22; d >= 8; d -= 2) {
    if (!Allowed(set, d)) continue;
    *diameter = d;
    *count = static_cast<int>(std::ceil(area / TevBarArea(d)));
    return true;
  }
  return false;
}

int TevSmallestAllowedDiameter(const TevDiameterSet& set) {
  for (int d = 8; d <= TEV_MAX_BAR_DIAMETER; d += 2)
    if (set[static_cast<size_t>(d)]) return d;
  return 0;
}
