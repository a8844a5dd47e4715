// The frame's loads and its members' end forces (TEV_FRAME_ANALYZER): the
// fixed-end values of beams and their end-fixity correction, the floors'
// lateral loads, the members' weights and beam loads in the 18 load
// columns, and the end forces of a member from the solution.
#include <cmath>
#include <memory>

#include "analysis/frame_analyzer.h"

namespace {

// The frame's z axis points up (z = x cross y); vertical loads are stored
// positive downwards, so a weight or a fixed-end reaction puts minus its
// value on a node's vertical equation.
constexpr double kDown = -1;

// The beam's 6 x 6 rotation (local = T global) of one end.
void BeamRotation(double c, double s, double t[6][6]) {
  for (int r = 0; r < 6; ++r)
    for (int q = 0; q < 6; ++q) t[r][q] = 0;
  t[0][0] = s, t[0][1] = -c;
  t[1][0] = c, t[1][1] = s;
  t[2][2] = 1;
  t[3][3] = s, t[3][4] = -c;
  t[4][3] = c, t[4][4] = s;
  t[5][5] = 1;
}

void ColumnRotation(double c, double s, double x0, double y0, double t[6][6]) {
  for (int r = 0; r < 6; ++r)
    for (int q = 0; q < 6; ++q) t[r][q] = 0;
  t[0][0] = c, t[0][1] = s, t[0][5] = x0 * s - y0 * c;
  t[1][2] = 1;
  t[2][0] = s, t[2][1] = -c, t[2][5] = -x0 * c - y0 * s;
  t[3][3] = c, t[3][4] = s;
  t[4][5] = 1;
  t[5][3] = s, t[5][4] = -c;
}

// The global nodal vector (12) of a beam's vertical-load set (Mi, Mj, Ri,
// Rj): turned from local axes and carried from the ends of the rigid zones
// to the nodes. The set holds the fixed-end reactions of a downward load
// (Ri up, Mi the support moment that holds end i); the nodes take them reversed,
// and the end forces, K d minus this vector, get them back.
void BeamLoadVector(const TevFrameMember& member, const double set[4], double out[12]) {
  double t[6][6];
  BeamRotation(member.cosine, member.sine, t);
  const double local[2][6] = {{0, 0, kDown * set[2], kDown * set[0], 0, 0},
                              {0, 0, kDown * set[3], kDown * set[1], 0, 0}};
  const double* zones[2] = {member.endI, member.endJ};
  for (int end = 0; end < 2; ++end) {
    double* g = out + 6 * end;
    for (int q = 0; q < 6; ++q) {
      g[q] = 0;
      for (int r = 0; r < 6; ++r) g[q] += t[r][q] * local[end][r];
    }
    g[3] += g[2] * zones[end][1];
    g[4] -= g[2] * zones[end][0];
  }
}

}  // namespace

void TevAddPointLoadFixedEnds(double p, double a, double length, double set[4]) {
  const double b = length - a;
  const double l2 = length * length;
  const double mi = p * a * b * b / l2;
  const double mj = -p * a * a * b / l2;
  set[0] += mi;
  set[1] += mj;
  set[2] += p * b / length + (mi + mj) / length;
  set[3] += p * a / length - (mi + mj) / length;
}

void TevAddUniformLoadFixedEnds(double w, double length, double set[4]) {
  const double total = w * length;
  set[0] += total * length / 12;
  set[1] -= total * length / 12;
  set[2] += total / 2;
  set[3] += total / 2;
}

void TevAdjustEndValuesForFixity(double gi, double gj, double length, double set[4]) {
  const double d = 1 / (4 - gi * gj);
  const double kii = 4 * 3 * gi * d / length;
  const double kjj = 4 * 3 * gj * d / length;
  const double kij = 2 * 3 * gi * gj * d / length;
  const double mi = set[0], mj = set[1];
  const double ti = (2 * mi - mj) * length / 6;
  const double tj = (2 * mj - mi) * length / 6;
  const double newMi = kii * ti + kij * tj;
  const double newMj = kij * ti + kjj * tj;
  set[2] = set[2] - (mi + mj) / length + (newMi + newMj) / length;
  set[3] = set[3] + (mi + mj) / length - (newMi + newMj) / length;
  set[0] = newMi;
  set[1] = newMj;
}

void TEV_FRAME_ANALYZER::AdjustForEndFixity(TevFrameMember& member) {
  if (!member.IsBeam() || member.subkind == TEV_FRAME_PANEL_BEAM) return;
  for (int i = 0; i < 8; ++i) member.endLoads[i] = member.fixedEnds[i];
  const double gi = member.gammaI, gj = member.gammaJ;
  if (std::fabs(gi - 1) <= 2e-7 && std::fabs(gj - 1) <= 2e-7) return;
  if (!(member.length > 0)) return;
  TevAdjustEndValuesForFixity(gi, gj, member.length, member.endLoads);
  TevAdjustEndValuesForFixity(gi, gj, member.length, member.endLoads + 4);
}

void TEV_FRAME_ANALYZER::PutFloorLoads() {
  for (const TevFrameFloorLoads& floor : floorLoads) {
    int32_t x, y, r;
    GetStoryDofs(floor.level, &x, &y, &r);
    if (!x || !y || !r) continue;
    for (int column = 1; column <= 18; ++column) {
      if (column == 5 || column == 6) continue;
      *loadMatrix->At(x, column) = floor.x[column - 1];
      *loadMatrix->At(y, column) = floor.y[column - 1];
      *loadMatrix->At(r, column) = floor.rotation[column - 1];
    }
  }
}

void TEV_FRAME_ANALYZER::AddMemberWeights(const TevFrameMember& member) {
  if (member.kind != 1) return;
  // A column split between floors is one member of its builder: its weight
  // goes once, at the top of its highest part.
  if (!member.wholeEndJ) return;
  const int32_t vertical = Equation(member.nodeJ, 2);
  if (!vertical) return;
  *loadMatrix->At(vertical, 5) += kDown * member.weight;
  if (member.subkind != TEV_FRAME_PANEL_COLUMN) return;
  *loadMatrix->At(vertical, 5) += kDown * member.topLoads[0];
  *loadMatrix->At(vertical, 6) += kDown * member.topLoads[1];
}

void TEV_FRAME_ANALYZER::AddBeamLoads(const TevFrameMember& member) {
  if (!member.IsBeam() || member.subkind == TEV_FRAME_PANEL_BEAM) return;
  for (int set = 0; set < 2; ++set) {
    double g[12];
    BeamLoadVector(member, member.endLoads + 4 * set, g);
    for (int end = 0; end < 2; ++end)
      for (int slot : {2, 3, 4}) {
        const int32_t e = Equation(end == 0 ? member.nodeI : member.nodeJ, slot);
        if (e) *loadMatrix->At(e, 5 + set) += g[6 * end + slot];
      }
  }
}

void TEV_FRAME_ANALYZER::SubtractBeamLoads(int32_t column, const TevFrameMember& member, double forces[12]) const {
  if (column != 5 && column != 6) return;
  double g[12];
  BeamLoadVector(member, member.endLoads + 4 * (column - 5), g);
  for (int i = 0; i < 12; ++i) forces[i] -= g[i];
}

void TEV_FRAME_ANALYZER::MemberEndForces(const TevFrameMember& member, int32_t column, double out[12],
                                         double factorX, double factorY) {
  std::unique_ptr<TEV_MATRIX> k = MemberStiffness(member);
  ApplyRigidZones(*k, member);
  MemberEndForces(member, *k, column, out, factorX, factorY);
}

void TEV_FRAME_ANALYZER::MemberEndForces(const TevFrameMember& member, TEV_MATRIX& stiffness, int32_t column,
                                         double out[12], double factorX, double factorY) {
  const double factor = column == 1 || column == 2 ? factorX : column == 3 || column == 4 ? factorY : 1;
  double d[12];
  for (int s = 0; s < 6; ++s) {
    const int32_t ei = Equation(member.nodeI, s), ej = Equation(member.nodeJ, s);
    d[s] = ei ? *loadMatrix->At(ei, column) : 0;
    d[6 + s] = ej ? *loadMatrix->At(ej, column) : 0;
  }
  if (member.IsBeam())
    for (int s : {0, 1, 5, 6, 7, 11}) d[s] = 0;
  double f[12];
  for (int r = 0; r < 12; ++r) {
    f[r] = 0;
    for (int q = 0; q < 12; ++q) f[r] += *stiffness.At(r + 1, q + 1) * d[q];
  }
  double t[6][6];
  double torsion[2] = {0, 0};
  if (member.IsBeam()) {
    SubtractBeamLoads(column, member, f);
    const double* zones[2] = {member.endI, member.endJ};
    for (int end = 0; end < 2; ++end) {
      double* g = f + 6 * end;
      g[3] -= g[2] * zones[end][1];
      g[4] += g[2] * zones[end][0];
    }
    BeamRotation(member.cosine, member.sine, t);
  } else {
    const double cx = member.endI[0] - floorOrigin.x, cy = member.endI[1] - floorOrigin.y;
    for (int end = 0; end < 2; ++end) {
      double* g = f + 6 * end;
      torsion[end] = g[5] - g[1] * cx + g[0] * cy;
      // The moment about the floor origin is no part of the section's
      // shears: T carries the floor's rotation to the centroid for the
      // displacements, and its inverse takes the forces back by the turn
      // alone. Left in, a member off the origin would add the moment times
      // its distance to its shears.
      g[5] = 0;
    }
    ColumnRotation(member.cosine, member.sine, cx, cy, t);
  }
  for (int end = 0; end < 2; ++end) {
    const double* g = f + 6 * end;
    for (int r = 0; r < 6; ++r) {
      double sum = 0;
      for (int q = 0; q < 6; ++q) sum += t[r][q] * g[q];
      out[6 * end + r] = sum;
    }
    if (!member.IsBeam()) out[6 * end + 4] = torsion[end];
  }
  out[1] = -out[1];
  out[3] = -out[3];
  out[9] = -out[9];
  for (int i = 0; i < 12; ++i) out[i] *= factor;
}
