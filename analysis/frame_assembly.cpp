// The frame's sections, member stiffness, assembly into the band and its
// solution (TEV_FRAME_ANALYZER).
#include <cmath>

#include "analysis/frame_analyzer.h"
#include "analysis/frame_member_stiffness.h"
#include "core/angles.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_axes.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

namespace {

bool Setting(TevSubRecord sub, size_t offset) { return TevStructSubView(TevSS(), sub).Flag(offset); }
bool ShearDeformation() { return Setting(TevStructSub::kMaterials, TevMaterials::kAnalysisFlag265); }
bool BeamTorsion() { return Setting(TevStructSub::kBeam, TevBeamDesign::kFlag76); }

double ChainLength(TEV_ENTITY& beam) {
  GeoSegment2 axis;
  if (!TevChainAxis(beam, &axis)) return 0;
  return std::hypot(axis.p2.x - axis.p1.x, axis.p2.y - axis.p1.y);
}

}  // namespace

bool TevBeamFramesIntoWall(TEV_BEAM_ENTITY& beam, const TevFrameSections& sections) {
  if (beam.optionFlags & (TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE)) return false;
  const double h = beam.height;
  const double lc = ChainLength(beam);
  if (3 * h - 1e-7 * (1 + 3 * h) > lc) return true;
  const double tolerance = 1e-7 * (1 + std::fabs(beam.planAngle));
  for (int end = 0; end < 2; ++end) {
    TEV_NODE* node = beam.GetNode(end);
    if (!node || !node->drawing) continue;
    for (int32_t handle : node->HandlesCopy(TEV_NODE_BEAMS)) {
      auto* panel = dynamic_cast<TEV_BEAM_ENTITY*>(node->drawing->GetEntityById(handle));
      if (!panel || !panel->IsPanel() || TevPanelIsColumnLike(*panel, TevChainAxisLength(*panel))) continue;
      if (std::fabs(panel->planAngle - beam.planAngle) <= tolerance) return true;
    }
    for (int32_t handle : node->HandlesCopy(TEV_NODE_COLUMNS)) {
      auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(node->drawing->GetEntityById(handle));
      if (!column) continue;
      if (TevColumnIsWallLike(*column) && sections.columnPrincipalAngle) {
        double angle = sections.columnPrincipalAngle(*column) + 90;
        TevFoldAngle(&angle);
        if (std::fabs(angle - beam.planAngle) <= tolerance) return true;
      }
      break;  // the first column only
    }
  }
  return false;
}

void TEV_FRAME_ANALYZER::PrepareBeamSections() {
  const TevFrameSections& sections = sections_;
  const bool torsion = BeamTorsion();
  for (auto& member : members) {
    if (!member->IsBeam()) continue;
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(member->entity);
    TevFrameNode* ni = GetNode(member->nodeI);
    TevFrameNode* nj = GetNode(member->nodeJ);
    if (!beam || !ni || !nj) continue;
    const GeoPoint2 a = ni->Analysis(), b = nj->Analysis();
    member->length = std::hypot(b.x + member->endJ[0] - a.x - member->endI[0], b.y + member->endJ[1] - a.y - member->endI[1]);
    const double width = beam->IsPanel() ? beam->thickness / 2 : beam->thickness;
    const double h = beam->height;
    member->i2 = 0;
    if (sections.beam) sections.beam(*beam, width, member->length, h, &member->i1, &member->area);
    if (torsion) member->torsion = 0.141 * member->area * member->area;
    if (TevBeamFramesIntoWall(*beam, sections)) {
      const double lc = ChainLength(*beam);
      member->i1 = 0.2 * member->i1 / (1 + 3 * (h / lc) * (h / lc));
    }
  }
}

std::unique_ptr<TEV_MATRIX> TEV_FRAME_ANALYZER::MemberStiffness(const TevFrameMember& member) const {
  const TevFrameSections& sections = sections_;
  const std::function<double()>& strength = member.IsBeam()                             ? sections.beamFck
                                            : member.subkind == TEV_FRAME_PANEL_COLUMN ? sections.panelFck
                                                                                       : sections.columnFck;
  TevFrameStiffnessInput in;
  in.beam = member.IsBeam();
  in.e = TevConcreteModulus(strength ? strength() : 0);
  in.area = member.area, in.length = member.length, in.torsion = member.torsion;
  in.i1 = member.i1, in.i2 = member.i2;
  if (in.beam) {
    if (auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(member.entity)) in.gammaI = beam->gammaI, in.gammaJ = beam->gammaJ;
  } else {
    in.centroidX = member.endI[0], in.centroidY = member.endI[1];
  }
  in.cosine = member.cosine, in.sine = member.sine;
  in.shear = ShearDeformation();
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

bool TEV_FRAME_ANALYZER::CondenseStoryStiffness(const std::vector<TevStoryDrawing>& stories, int32_t n,
                                                std::unique_ptr<TEV_MATRIX>* kx, std::unique_ptr<TEV_MATRIX>* ky) {
  if (n < 1 || !BuildModel(stories)) return false;
  PrepareBeamSections();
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
