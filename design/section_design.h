#pragma once
// Required longitudinal steel of reinforced-concrete sections: rectangular
// and T-sections under a bending moment by the design's closed-form stress
// block, and column sections under an axial force and two moments by the
// curve-fitted formulas. Sizes in cm, moments in tf·cm, axial forces in tf,
// areas in cm². The beam formulas take strengths in kgf/cm², the column
// formula in tf/cm².
//
// A section that cannot be designed (a size not above zero, a strength not
// above zero, a cover that leaves no lever arm) gets no steel and reports
// it, so the caller can flag the member instead of dividing by zero.

// Steel of a section under |M|: rectangular when |hf| ≤ 1e-7, else a
// T-section of flange bf × hf on a web bw. As is the tension steel, As′
// the compression steel. False (and both 0) when it cannot be designed.
bool TevRcRequiredSteel(double moment, double dPrime, double bw, double d, double bf, double hf, double fyk,
                        double fck, double* as, double* asPrime);
// The same, arguments passed on unchanged (the callers outside the beams).
bool TevRcRequiredSteelCall(double moment, double dPrime, double bw, double d, double bf, double hf, double fyk,
                            double fck, double* as, double* asPrime);

// The T-section whose compression zone leaves the flange: M0 in tf·m, β =
// 1 − 2d′/h, ξ the balanced ratio of the steel; bw, bf, hf, h in cm.
void TevRcFlangedSteel(double m0, double beta, double xi, double bw, double bf, double hf, double h, double fyk,
                       double fck, double* as, double* asPrime);

// The doubly reinforced step: λ (As′ / As) and ω for the ratio ξ, 1 + β, β
// and the relative moment m.
void TevRcDoublyReinforced(double xi, double onePlusBeta, double beta, double m, double* lambda, double* omega);

// The balanced ratio ξ, the limit moment μlim and the moment A1 at which
// the singly reinforced section reaches ξ, for β and fyk (kgf/cm²).
struct TevRcLimits {
  double xi = 0;
  double muLim = 0;
  double a1 = 0;
};
TevRcLimits TevRcSectionLimits(double beta, double fyk);

// Total longitudinal steel of a b × h column section (b across the second
// moment) under M1, M2 (tf·cm) and N (tf); fck, fyk in tf/cm². 0 when all
// three forces are within 1e-7. With N = 0 the fit's value at its limit
// n → 0 is taken (pure bending), continuous with a small axial force.
// refused, when given, tells that the section could not be designed.
double TevRcCurveFitSteel(double m1, double m2, double n, double b, double h, double fck, double fyk, double cover,
                          bool* refused = nullptr);
