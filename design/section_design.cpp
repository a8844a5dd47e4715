/*
 * Finds the steel area of concrete sections in bending by closed-form formulas, and of columns by
 * a curve fit. The bending path makes the moment dimensionless, tries a rectangle as wide as the
 * flange, and goes on to the flanged or the doubly reinforced formula when that does not hold.
 * Each ratio ω refers to the width and full height used in its k, and fck b h / fyk turns it into
 * cm².
 */
#include "design/section_design.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTol = 1e-7;

// 0.3125 ((1 + β) − √((1 + β)² − 14.7194 m)); the root is kept real at
// the limit moment, where rounding can take it a hair below zero.
double SinglyOmega(double onePlusBeta, double m) {
  return 0.3125 * (onePlusBeta - std::sqrt(std::max(0.0, onePlusBeta * onePlusBeta - 14.7194 * m)));
}

bool Designable(double dPrime, double bw, double d, double fyk, double fck) {
  return bw > 0 && d > 0 && dPrime >= 0 && fyk > 0 && fck > 0;
}

}  // namespace

TevRcLimits TevRcSectionLimits(double beta, double fyk) {
  const double onePlusBeta = 1 + beta;
  TevRcLimits limits;
  limits.xi = 0.646 * onePlusBeta / (0.000404 * fyk + 3);
  limits.muLim = 0.0679375 * onePlusBeta * onePlusBeta;
  limits.a1 = 0.4348 * limits.xi * (onePlusBeta - 1.6 * limits.xi);
  return limits;
}

// Keeps ω − λω equal to ξ, so both steels grow by the same 1.15 (m − a1) / β. With β = 0.8, ξ =
// 0.248 and a1 = 0.151, m = 0.2 adds about 0.070 and gives ω ≈ 0.318. Expects m above a1; below it
// λ turns negative.
void TevRcDoublyReinforced(double xi, double onePlusBeta, double beta, double m, double* lambda, double* omega) {
  const double a1 = 0.4348 * xi * (onePlusBeta - 1.6 * xi);
  *lambda = (m - a1) / (xi * beta / 1.15 + m - a1);
  *omega = xi / (1 - *lambda);
}

void TevRcFlangedSteel(double m0, double beta, double xi, double bw, double bf, double hf, double h, double fyk,
                       double fck, double* as, double* asPrime) {
  const double onePlusBeta = 1 + beta;
  const double muLim = 0.0679375 * onePlusBeta * onePlusBeta;
  const double phi = hf / h;
  const double r = bf / bw;
  const double t1 = 1.108 * (r - 1) * phi / onePlusBeta;
  // The flange overhangs take the relative moment mf with the steel t2, and the web is designed
  // for the rest. With bf = bw both are 0 and the rectangular formulas remain.
  const double mf = 0.255 * (r - 1) * phi * (onePlusBeta - phi);
  const double t2 = 2.3 * mf / (onePlusBeta - phi);
  const double xiF = xi + t1;
  const double y = xiF - t2;
  const double mLim = 0.4348 * y * (onePlusBeta - 1.6 * y);
  const double kw = fck * 1e-5 * bw * h * h;
  const double mr = m0 / kw - mf;
  double omega = 0, lambda = 0;
  bool singly = false;
  if (mr <= muLim) {
    omega = t2 + SinglyOmega(onePlusBeta, mr);
    singly = omega <= xiF;
  }
  if (!singly) {
    const double dOmega = 1.15 * (mr - mLim) / beta;
    omega = xiF + dOmega;
    lambda = dOmega / omega;
  }
  *as = omega * 1e5 * kw / fyk / h;
  *asPrime = lambda * *as;
}

bool TevRcRequiredSteel(double moment, double dPrime, double bw, double d, double bf, double hf, double fyk,
                        double fck, double* as, double* asPrime) {
  *as = *asPrime = 0;
  const bool flanged = std::fabs(hf) > kTol;
  if (!Designable(dPrime, bw, d, fyk, fck) || (flanged && (bf <= 0 || hf < 0))) return false;
  const double h = d + dPrime;
  const double beta = 1 - 2 * dPrime / h;
  if (beta <= 0) return false;  // the cover leaves no lever arm
  const double onePlusBeta = 1 + beta;
  const TevRcLimits limits = TevRcSectionLimits(beta, fyk);
  const double m0 = std::fabs(moment) * 0.01;
  const double k = fck * 1e-5 * (flanged ? bf : bw) * h * h;
  const double m = m0 / k;
  double omega = 0;
  if (m <= limits.muLim) omega = SinglyOmega(onePlusBeta, m);
  // ω is still 0 when m exceeds muLim, so the moment must be tested too, or that 0 would pass as a
  // zone inside the flange. For hf = 7 and h = 30 the flange rectangle holds up to ω ≈ 0.118.
  if (flanged && !(m <= limits.muLim && omega <= 0.5063 * hf / h)) {
    TevRcFlangedSteel(m0, beta, limits.xi, bw, bf, hf, h, fyk, fck, as, asPrime);
    return true;
  }
  if (m <= limits.muLim && omega <= limits.xi) {
    *as = omega * 1e5 * k / fyk / h;
    return true;
  }
  double lambda = 0;
  TevRcDoublyReinforced(limits.xi, onePlusBeta, beta, m, &lambda, &omega);
  *as = omega * 1e5 * k / fyk / h;
  *asPrime = lambda * *as;
  return true;
}

bool TevRcRequiredSteelCall(double moment, double dPrime, double bw, double d, double bf, double hf, double fyk,
                            double fck, double* as, double* asPrime) {
  return TevRcRequiredSteel(moment, dPrime, bw, d, bf, hf, fyk, fck, as, asPrime);
}

double TevRcCurveFitSteel(double m1In, double m2In, double nIn, double b, double h, double fck, double fyk,
                          double cover, bool* refused) {
  if (refused) *refused = false;
  // Tested before the sizes, so an unloaded section returns 0 without being refused, whatever its
  // dimensions.
  if (std::fabs(m1In) <= kTol && std::fabs(m2In) <= kTol && std::fabs(nIn) <= kTol) return 0;
  const double gamma = h > 0 ? (h - 2 * cover) / h : 0;
  if (b <= 0 || h <= 0 || fck <= 0 || fyk <= 0 || gamma <= 0) {
    if (refused) *refused = true;
    return 0;
  }
  const double n = std::fabs(nIn) / (b * h * fck);
  const double m1 = std::fabs(m1In) / (b * h * h * fck);
  const double m2 = std::fabs(m2In) / (h * b * b * fck);
  // μ = m1 + m2 (m2 (a0 + a1 n) + b0 + b1 n); ω = w μ + w2 n² + w1 n + w0;
  // by steel class (fyk below 4 tf/cm² or not) and axial level.
  struct Fit {
    double a0, a1, b0, b1, w, w2, w1, w0;
  };
  static constexpr Fit kFits[2][3] = {
      {{3, -6.65, 0.1, 2.65, 2.86, 2.92, -1.48, 0},
       {-1.33, 15, 0.91, -1.4, 2.92, 0, 0, -0.192},
       {3.67, -1.67, 0.85, -1.2, 2.92, 0.62, 0.254, -0.33}},
      {{2, -6.65, 0.2, 2.65, 2.86, 2.92, -1.48, 0},
       {-4.33, 25, 1.14, -2.05, 2.92, 0, 0, -0.192},
       {3.67, -1.67, 0.75, -0.75, 2.92, 0.62, 0.254, -0.32}},
  };
  // Both ends of the middle band belong to it: n = 0.2 and n = 0.3 use the second fit, and fyk =
  // 4.0 already falls in the second row.
  const Fit& fit = kFits[fyk < 4.0 ? 0 : 1][n < 0.2 ? 0 : (n <= 0.3 ? 1 : 2)];
  const double mu = m1 + m2 * (m2 * (fit.a0 + fit.a1 * n) + fit.b0 + fit.b1 * n);
  const double omega = fit.w * mu + fit.w2 * n * n + fit.w1 * n + fit.w0;
  // The polynomial comes to 1.128 at n = 1, close to the constant that takes over from there.
  const double k = n < 1 ? 1.137 + 1.223 * n - 3.445 * n * n + 3.083 * n * n * n - 0.87 * n * n * n * n : 1.12;
  // F = (0.8 μ / (γ n) + 0.2) / (μ / n + 0.2) is written over n so that
  // N = 0 takes its limit 0.8 / γ instead of dividing by zero.
  const double fDen = mu + 0.2 * n;
  const double f = fDen > 0 ? (0.8 * mu / gamma + 0.2 * n) / fDen : 1.0;
  return f * k * omega * b * h * fck / fyk;
}
