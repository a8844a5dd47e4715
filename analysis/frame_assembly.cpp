// The frame's member stiffness, assembly into the band, its solution and
// the condensation of its floor stiffness (TEV_FRAME_ANALYZER).
#include <cmath>

#include "analysis/frame_analyzer.h"
#include "analysis/frame_member_stiffness.h"

std::unique_ptr<TEV_MATRIX> TEV_FRAME_ANALYZER::MemberStiffness(const TevFrameMember& member) const {
  TevFrameStiffnessInput in;
  in.beam = member.IsBeam();
  in.e = member.modulus;
  in.area = member.area, in.length = member.length, in.torsion = member.torsion;
  in.i1 = member.i1, in.i2 = member.i2;
  if (in.beam) {
    in.gammaI = member.gammaI, in.gammaJ = member.gammaJ;
  } else {
    in.centroidX = member.endI[0] - floorOrigin.x, in.centroidY = member.endI[1] - floorOrigin.y;
  }
  in.cosine = member.cosine, in.sine = member.sine;
  in.shear = shearDeformation;
  auto k = std::make_unique<TEV_MATRIX>(12, 12);
  TevFrameMemberStiffness(in, *k);
  return k;
}

void TEV_FRAME_ANALYZER::ApplyRigidZones(TEV_MATRIX& k, const TevFrameMember& member) const {
  if (member.IsBeam()) TevApplyRigidZones(k, member.endI[0], member.endI[1], member.endJ[0], member.endJ[1]);
}

void TEV_FRAME_ANALYZER::AssembleMember(TEV_MATRIX& k, const TevFrameMember& member) {
  // A panel's piece taken as a beam between two beam nodes joins nothing
  // that carries load (the beams there end at the panel's top): alone it
  // floats, a mechanism the solve would refuse. Left out, its equations
  // stay empty and are passed over.
  if (member.subkind == TEV_FRAME_PANEL_BEAM && GetNode(member.nodeI)->kind == TEV_FRAME_NODE_BEAM &&
      GetNode(member.nodeJ)->kind == TEV_FRAME_NODE_BEAM)
    return;
  ApplyRigidZones(k, member);
  int32_t numbers[12];
  for (int s = 0; s < 6; ++s) numbers[s] = Equation(member.nodeI, s), numbers[6 + s] = Equation(member.nodeJ, s);
  if (member.IsBeam())
    for (int s : {0, 1, 5, 6, 7, 11}) numbers[s] = 0;
  for (int r = 0; r < 12; ++r) {
    const int32_t e = numbers[r];
    if (!e) continue;
    for (int q = 0; q < 12; ++q) {
      const int32_t f = numbers[q];
      if (f >= e) *bandMatrix->At(e, f - e + 1) += *k.At(r + 1, q + 1);
    }
  }
}

bool TEV_FRAME_ANALYZER::MakeMatrices() {
  ComputeBandWidth();
  if (halfBand < 0) halfBand = 0;
  ++halfBand;
  bandMatrix = std::make_unique<TEV_MATRIX>(equationCount, halfBand);
  loadMatrix = std::make_unique<TEV_MATRIX>(equationCount, loadColumns);
  return !bandMatrix->Failed() && !loadMatrix->Failed();
}

void TEV_FRAME_ANALYZER::AssembleAll() {
  for (auto& member : members) {
    std::unique_ptr<TEV_MATRIX> k = MemberStiffness(*member);
    AssembleMember(*k, *member);
  }
}

TevBandResult TEV_FRAME_ANALYZER::SolveBanded(TevBandProgress* progress) {
  TevBandPolicy policy;
  policy.findMechanism = true;
  policy.progress = progress;
  policy.threads = 0;  // the frame's band is the largest the program solves
  TevBandResult result = TevSolveBand(*bandMatrix, *loadMatrix, equationCount, halfBand, loadColumns, policy);
  bandMatrix.reset();
  return result;
}

bool TEV_FRAME_ANALYZER::ReduceForCondensation(int32_t storyCount, TevBandProgress* progress) {
  return TevReduceBandLeading(*bandMatrix, equationCount, halfBand, equationCount - 3 * storyCount, 24920, progress);
}

bool TEV_FRAME_ANALYZER::CondenseStoryStiffness(int32_t n, std::unique_ptr<TEV_MATRIX>* kx,
                                                std::unique_ptr<TEV_MATRIX>* ky) {
  if (n < 1 || nodes.empty()) return false;
  if (!MakeMatrices()) return false;
  AssembleAll();
  // The floors' equations come last, three a floor; a story with no floor
  // equations (nothing stands on it) has none there, and counting it would
  // leave three equations of the structure uncondensed, held as if fixed.
  int32_t floors = 0;
  for (int32_t level = 1; level <= n; ++level) {
    int32_t x, y, r;
    GetStoryDofs(level, &x, &y, &r);
    if (x && y && r) ++floors;
  }
  if (!ReduceForCondensation(floors)) return false;
  *kx = std::make_unique<TEV_MATRIX>(n, n);
  *ky = std::make_unique<TEV_MATRIX>(n, n);
  for (int32_t a = 1; a <= n; ++a) {
    const int32_t la = n - a + 1;
    int32_t xa, ya, ra;
    GetStoryDofs(la, &xa, &ya, &ra);
    if (!xa || !ya) continue;
    for (int32_t d = 1; d <= n - a + 1; ++d) {
      const int32_t lb = la - d + 1;
      int32_t xb, yb, rb;
      GetStoryDofs(lb, &xb, &yb, &rb);
      if (!xb || !yb || xb - xa + 1 > halfBand || yb - ya + 1 > halfBand) continue;
      *(*kx)->At(a, d) = *bandMatrix->At(xa, xb - xa + 1);
      *(*ky)->At(a, d) = *bandMatrix->At(ya, yb - ya + 1);
    }
  }
  bandMatrix.reset();
  return true;
}
