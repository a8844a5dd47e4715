/*
 * Turns a member's scalars into its global stiffness: bending terms for two planes, then four
 * local 6 x 6 blocks, each turned and placed in k. Filling k overwrites its entries, so a beam's
 * rigid zones must be applied afterwards, and once only.
 */
#include "analysis/frame_member_stiffness.h"

#include <cmath>

#include "analysis/matrix.h"

namespace {

using Block = double[6][6];

// Bending of one plane: end rotations, their coupling, end shears.
struct Plane {
  double kii, kjj, kij, si, sj, s;
};

Plane Bending(double e, double inertia, double length, double shearFactor, double ci, double cj, double cij) {
  Plane p;
  const double flexural = e * inertia / length;
  // A shear factor of 1 gives the familiar 4EI/L and 2EI/L; at 0.5 they fall to 2.5EI/L and
  // 0.5EI/L, and below 1/3 the coupling term turns negative.
  p.kii = 4 * flexural * ci * (0.25 + 0.75 * shearFactor);
  p.kjj = 4 * flexural * cj * (0.25 + 0.75 * shearFactor);
  p.kij = 2 * flexural * cij * (1.5 * shearFactor - 0.5);
  // Shears follow from moment equilibrium, so they stay consistent with whatever fixity and shear
  // factors went into the rotations: 6EI/L² and 12EI/L³ for a fully fixed end pair without shear.
  p.si = (p.kii + p.kij) / length;
  p.sj = (p.kjj + p.kij) / length;
  p.s = (p.si + p.sj) / length;
  return p;
}

// result(6 x 6) = Tᵀ B T, placed at (row0, col0) of k.
void PlaceTurned(const Block& b, const Block& t, TEV_MATRIX& k, int row0, int col0) {
  double bt[6][6];
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      double sum = 0;
      for (int q = 0; q < 6; ++q) sum += b[r][q] * t[q][c];
      bt[r][c] = sum;
    }
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      double sum = 0;
      for (int q = 0; q < 6; ++q) sum += t[q][r] * bt[q][c];
      *k.At(row0 + r, col0 + c) = sum;
    }
}

}  // namespace

// The factor 10 takes kgf/cm² to t/m²: fck 400 gives 10 * (205400 + 140000) = 3454000.
double TevConcreteModulus(double fck) { return 10 * (10270 * std::sqrt(fck) + 140000); }

void TevFrameMemberStiffness(const TevFrameStiffnessInput& in, TEV_MATRIX& k) {
  const double e = in.e;
  const double g = e * 0.41666666666666663;
  const double l = in.length;
  double r1 = 1, r2 = 1;
  if (in.shear) {
    r1 = 1 / (1 + 34.56 * in.i1 / (in.area * l * l));
    r2 = 1 / (1 + 34.56 * in.i2 / (in.area * l * l));
  }
  const double f1 = in.beam ? r2 : r1;
  const double f2 = in.beam ? r1 : r2;
  const double gi = in.beam ? in.gammaI : 1, gj = in.beam ? in.gammaJ : 1;
  // Both ends fixed give d = 3 and factors of 1. With gi = 1 and gj = 0, d is 4, ci 0.75 and the
  // others 0, which leaves 3EI/L at end i.
  const double d = 4 - gi * gj;
  const double ci = 3 * gi / d, cj = 3 * gj / d, cij = 3 * gi * gj / d;
  const Plane p1 = Bending(e, in.i1, l, f1, ci, cj, cij);
  const Plane p2 = Bending(e, in.i2, l, f2, ci, cj, cij);
  const double a = e * in.area / l;
  const double t = g * in.torsion / l;

  // Local order 1..6 as indices 0..5.
  Block ii{}, ji{}, jj{}, ij{};
  // Local index 1 is axial and 4 is twist; plane 1 couples displacement 2 with rotation 3, plane 2
  // couples 0 with 5 under the opposite sign.
  ii[0][0] = p2.s, ii[1][1] = a, ii[2][2] = p1.s, ii[3][3] = p1.kii, ii[4][4] = t, ii[5][5] = p2.kii;
  ii[0][5] = ii[5][0] = -p2.si;
  ii[2][3] = ii[3][2] = p1.si;
  ji[0][0] = -p2.s, ji[1][1] = -a, ji[2][2] = -p1.s, ji[3][3] = p1.kij, ji[4][4] = -t, ji[5][5] = p2.kij;
  ji[0][5] = p2.si, ji[5][0] = -p2.sj, ji[2][3] = -p1.si, ji[3][2] = p1.sj;
  jj[0][0] = p2.s, jj[1][1] = a, jj[2][2] = p1.s, jj[3][3] = p1.kjj, jj[4][4] = t, jj[5][5] = p2.kjj;
  jj[0][5] = jj[5][0] = p2.sj;
  jj[2][3] = jj[3][2] = -p1.sj;
  // This must stay the transpose of ji: AssembleMember stores only one triangle, while
  // MemberEndForces multiplies by the whole matrix.
  ij[0][0] = -p2.s, ij[1][1] = -a, ij[2][2] = -p1.s, ij[3][3] = p1.kij, ij[4][4] = -t, ij[5][5] = p2.kij;
  ij[0][5] = -p2.sj, ij[5][0] = p2.si, ij[2][3] = p1.sj, ij[3][2] = -p1.si;

  const double c = in.cosine, s = in.sine;
  Block tr{};
  if (in.beam) {
    // BeamRotation and ColumnRotation in frame_loads.cpp hold the same matrices for the end
    // forces, so a change here has to be made there too.
    tr[0][0] = s, tr[0][1] = -c;
    tr[1][0] = c, tr[1][1] = s;
    tr[2][2] = 1;
    tr[3][3] = s, tr[3][4] = -c;
    tr[4][3] = c, tr[4][4] = s;
    tr[5][5] = 1;
  } else {
    const double x0 = in.centroidX, y0 = in.centroidY;
    // A floor turn moves the centroid by (-y0, x0) per radian. With c = 1, s = 0 and the centroid
    // at (3, 0), a turn of 0.001 gives -0.003 along local axis 2.
    tr[0][0] = c, tr[0][1] = s, tr[0][5] = x0 * s - y0 * c;
    tr[1][2] = 1;
    tr[2][0] = s, tr[2][1] = -c, tr[2][5] = -x0 * c - y0 * s;
    tr[3][3] = c, tr[3][4] = s;
    tr[4][5] = 1;
    tr[5][3] = s, tr[5][4] = -c;
  }
  PlaceTurned(ii, tr, k, 1, 1);
  PlaceTurned(ji, tr, k, 7, 1);
  PlaceTurned(jj, tr, k, 7, 7);
  PlaceTurned(ij, tr, k, 1, 7);
}

void TevApplyRigidZones(TEV_MATRIX& k, double dxi, double dyi, double dxj, double dyj) {
  double e[12][12] = {};
  for (int i = 0; i < 12; ++i) e[i][i] = 1;
  e[2][4] = -dxi, e[2][3] = dyi, e[8][10] = -dxj, e[8][9] = dyj;
  // The half product needs its own array, because k is both the source and the result.
  double ke[12][12];
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) {
      double sum = 0;
      for (int q = 0; q < 12; ++q) sum += *k.At(r + 1, q + 1) * e[q][c];
      ke[r][c] = sum;
    }
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) {
      double sum = 0;
      for (int q = 0; q < 12; ++q) sum += e[q][r] * ke[q][c];
      *k.At(r + 1, c + 1) = sum;
    }
}
