// The frame's loads and its members' end forces (TEV_FRAME_ANALYZER): the
// equivalent static earthquake forces of the stories, the fixed-end values
// of beams and their end-fixity correction, the 18 load columns, the floor
// displacements and the result tables of beams, columns and panels.
#include <cmath>
#include <memory>

#include "analysis/frame_analyzer.h"
#include "analysis/seismic_parameters.h"
#include "analysis/story_loads.h"
#include "model/entity.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/seismic.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/member_axes.h"
#include "structure/member_classes.h"
#include "structure/member_quantities.h"

namespace {

TevByteView LoadMaterials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
double ImportanceFactor() { return LoadMaterials().Double(TevMaterials::kQuake176); }
int32_t BasementLimit() { return LoadMaterials().Int(TevMaterials::kEquivalentLoadStoryLimit); }
double UnitWeight() { return LoadMaterials().Double(TevMaterials::kConcreteUnitWeight); }

double Sign(double v) { return v < 0 ? -1 : 1; }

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

namespace {

// The story forces of one direction (1 X, 0 Y) with the period, spectrum
// and base shear, in the project's order; nothing is stored.
TevEquivalentStatic ReckonEquivalentStatic(const TevProject& project, int direction) {
  namespace P = TevStoryParameter;
  TevEquivalentStatic result;
  const int count = project.StoryCount();
  double height = 0, extent = -1.7e200, weights = 0, moments = 0;
  for (int i = 0; i < count; ++i) {
    const TevStory* story = project.GetStory(i);
    height += story->Height();
    const double d = direction == 1 ? story->parameters[P::kLargestX] - story->parameters[P::kSmallestX]
                                    : story->parameters[P::kLargestY] - story->parameters[P::kSmallestY];
    extent = std::max(extent, d);
    weights += story->Weight();
    moments += story->Weight() * story->HeightAboveBase(false);
  }
  // A building without plan extent (all members on one line) has no
  // finite period: no spectrum and no force, tested before the cap so no
  // root of a negative number or division by zero is taken.
  if (extent > 0) {
    double t = 0.09 * height / std::sqrt(extent);
    if (t - 1e-7 * (1 + std::fabs(t)) > 0.09 * count) t = 0.09 * count;
    result.period = t;
    const double t0 = LoadMaterials().Double(TevMaterials::kMaterial112);
    const double s = std::fabs(1 / (t + 0.8 - t0));
    result.spectrum = std::isfinite(s) && s < 1 ? s : 1;
  }
  const double k = LoadMaterials().Double(direction == 1 ? TevMaterials::kMaterial96 : TevMaterials::kMaterial104);
  result.baseShear = TevZoneBaseShearCoefficient() * k * result.spectrum * ImportanceFactor() * weights;
  result.weightless = std::fabs(weights) <= 1e-7;
  // A weight or level that is not a number spoils the base shear, even
  // where it leaves no moment to share it by.
  result.finite = std::isfinite(result.baseShear) && std::isfinite(moments);
  const bool share = std::fabs(moments) > 1e-7 && !result.weightless;
  for (int i = 0; i < count; ++i) {
    const TevStory* story = project.GetStory(i);
    const double force = share ? result.baseShear * story->Weight() * story->HeightAboveBase(false) / moments : 0;
    result.forces.push_back(force);
    result.finite = result.finite && std::isfinite(force);
  }
  return result;
}

void StoreEquivalentStatic(TevProject& project, int direction, const TevEquivalentStatic& result) {
  namespace P = TevStoryParameter;
  for (int i = 0; i < project.StoryCount() && i < static_cast<int>(result.forces.size()); ++i)
    project.GetStory(i)->parameters[direction == 1 ? P::kQuakeForceX : P::kQuakeForceY] = result.forces[i];
}

}  // namespace

TevEquivalentStatic TEV_FRAME_ANALYZER::EquivalentStaticForces(TevProject& project, int direction) {
  const TevEquivalentStatic result = ReckonEquivalentStatic(project, direction);
  if (result.finite) StoreEquivalentStatic(project, direction, result);
  return result;
}

bool TEV_FRAME_ANALYZER::AnalyzeEarthquakeStatic(TevProject& project, TevEquivalentStatic results[2]) {
  // Both directions are reckoned before either is stored: a force that is
  // not a number stores neither.
  const TevEquivalentStatic x = ReckonEquivalentStatic(project, 1);
  const TevEquivalentStatic y = ReckonEquivalentStatic(project, 0);
  if (results) results[0] = x, results[1] = y;
  if (!x.finite || !y.finite) return false;
  StoreEquivalentStatic(project, 1, x);
  StoreEquivalentStatic(project, 0, y);
  return true;
}

void TEV_FRAME_ANALYZER::ComputeBeamFixedEndForces(const std::vector<TevStoryDrawing>& stories) {
  if (!BuildModel(stories)) return;
  PrepareBeamSections();
  const bool wallLoads = TevWallLoadsGivenOnBeams();
  for (auto& member : members) {
    if (member->kind != 0 || member->subkind != TEV_FRAME_ORDINARY) continue;
    auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(member->entity);
    GeoSegment2 axis;
    if (!beam || !beam->GetSegment(&axis)) continue;
    const double length = std::hypot(axis.p2.x - axis.p1.x, axis.p2.y - axis.p1.y);
    for (int i = 0; i < 8; ++i) beam->fixedEnd[i] = 0;
    if (length <= 0) continue;
    for (const TevPointLoad& load : beam->pointLoads) {
      const double a = load.position;
      if (a < -1e-7 || length - a < -1e-7) continue;
      // The list keeps a downward load with its sign turned.
      TevAddPointLoadFixedEnds(-load.value, a, length, beam->fixedEnd.data() + (load.kind == 0 ? 0 : 4));
    }
    double w = TevEntityWeight(*beam) / length;
    if (wallLoads) w += beam->wallLoad * 0.001;
    TevAddUniformLoadFixedEnds(w, length, beam->fixedEnd.data());
  }
}

void TEV_FRAME_ANALYZER::AdjustForEndFixity(TevFrameMember& member) {
  auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(member.entity);
  if (!member.IsBeam() || !beam || beam->IsPanel()) return;
  for (int i = 0; i < 8; ++i) member.endLoads[i] = beam->fixedEnd[i];
  const double gi = beam->gammaI, gj = beam->gammaJ;
  if (std::fabs(gi - 1) <= 2e-7 && std::fabs(gj - 1) <= 2e-7) return;
  if (!(member.length > 0)) return;
  TevAdjustEndValuesForFixity(gi, gj, member.length, member.endLoads);
  TevAdjustEndValuesForFixity(gi, gj, member.length, member.endLoads + 4);
}

void TEV_FRAME_ANALYZER::FillStoryLoads() {
  namespace P = TevStoryParameter;
  const int32_t count = static_cast<int32_t>(storyDrawings.size());
  const double ao = TevSeismicZoneCoefficient(LoadMaterials().Int(TevMaterials::kSeismicZone));
  const int32_t limit = BasementLimit();
  for (int32_t index = 0; index < count; ++index) {
    const TevStory* story = storyDrawings[index].story;
    if (!story) continue;
    int32_t x, y, r;
    GetStoryDofs(count - index, &x, &y, &r);
    if (!x || !y || !r) continue;
    const double* p = story->parameters;
    const double ex = 0.05 * (p[P::kLargestX] - p[P::kSmallestX]);
    const double ey = 0.05 * (p[P::kLargestY] - p[P::kSmallestY]);
    const double xc = p[P::kCentreX], yc = p[P::kCentreY];
    const double fx = story->EarthquakeForceX(), fy = story->EarthquakeForceY();
    const double b = story->Number() > limit ? 0 : ao * ImportanceFactor() * story->Weight() * 2.0 / 3.0;
    auto put = [&](int column, double vx, double vy, double vr) {
      *loadMatrix->At(x, column) = vx;
      *loadMatrix->At(y, column) = vy;
      *loadMatrix->At(r, column) = vr;
    };
    // X cases: the floor moment of a force along x at y = yc ± ey; Y cases
    // at x = xc ± ex.
    auto along = [&](int column, double f, bool inX, double arm) {
      if (inX) put(column, f, 0, -arm * f);
      else put(column, 0, f, arm * f);
    };
    along(1, fx, true, yc + ey), along(2, fx, true, yc - ey);
    along(3, fy, false, xc + ex), along(4, fy, false, xc - ex);
    along(7, p[P::kWindX], true, yc + ey), along(8, p[P::kWindX], true, yc - ey);
    along(9, p[P::kWindY], false, xc + ex), along(10, p[P::kWindY], false, xc - ex);
    for (int k = 0; k < 4; ++k)
      along(11 + k, p[P::kEarthPressure + k], k < 2, p[P::kEarthPressureArm + k]);
    along(15, b, true, yc + ey), along(16, b, true, yc - ey);
    along(17, b, false, xc + ex), along(18, b, false, xc - ex);
  }
}

void TEV_FRAME_ANALYZER::AddMemberWeights(const TevFrameMember& member) {
  if (member.kind != 1) return;
  // A column split between floors is one entity: its weight goes once, at
  // the top of its highest part.
  if (!member.wholeEndJ) return;
  const int32_t vertical = Equation(member.nodeJ, 2);
  if (!vertical) return;
  if (member.subkind == TEV_FRAME_ORDINARY) {
    if (member.entity) *loadMatrix->At(vertical, 5) += kDown * TevEntityNetArea(*member.entity) * UnitWeight();
    return;
  }
  auto* panel = dynamic_cast<TEV_BEAM_ENTITY*>(member.entity);
  if (member.subkind != TEV_FRAME_PANEL_COLUMN || !panel) return;
  const double chain = TevChainAxisLength(*panel);
  *loadMatrix->At(vertical, 5) += kDown * chain * panel->thickness * panel->height * UnitWeight();
  if (!TevPanelIsColumnLike(*panel, chain)) {
    *loadMatrix->At(vertical, 5) += kDown * (std::fabs(panel->fixedEnd[2]) + std::fabs(panel->fixedEnd[3]));
    *loadMatrix->At(vertical, 6) += kDown * (std::fabs(panel->fixedEnd[6]) + std::fabs(panel->fixedEnd[7]));
  }
}

void TEV_FRAME_ANALYZER::AddBeamLoads(const TevFrameMember& member) {
  auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(member.entity);
  if (!member.IsBeam() || !beam || beam->IsPanel()) return;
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

void TEV_FRAME_ANALYZER::StoreStoryDisplacements() {
  const int32_t count = static_cast<int32_t>(storyDrawings.size());
  for (int32_t index = 0; index < count; ++index) {
    TevStory* story = storyDrawings[index].story;
    if (!story) continue;
    int32_t x, y, r;
    GetStoryDofs(count - index, &x, &y, &r);
    if (!x || !y || !r) continue;
    for (int c = 1; c <= TEV_STORY_LOAD_CASES; ++c) {
      story->loadCaseValues[0][c - 1] = *loadMatrix->At(x, c);
      story->loadCaseValues[1][c - 1] = *loadMatrix->At(y, c);
      story->loadCaseValues[2][c - 1] = *loadMatrix->At(r, c);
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
    const double cx = member.endI[0], cy = member.endI[1];
    for (int end = 0; end < 2; ++end) {
      double* g = f + 6 * end;
      torsion[end] = g[5] - g[1] * cx + g[0] * cy;
      // The moment about the plan origin is no part of the section's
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

void TEV_FRAME_ANALYZER::StoreMemberResults() {
  TevProject* project = nullptr;
  for (const TevStoryDrawing& s : storyDrawings)
    if (s.story && s.story->Project()) project = s.story->Project();
  double factorX = 1, factorY = 1;
  // The project's second earthquake switch.
  const bool basementCombination = project && project->designSettings[1] == 1;
  if (basementCombination && project->analysisMethod == 1) {
    double statics[2], modal[2];
    TevStoryModalTotals(*project, statics, modal);
    const double beta = TevMinimumBaseShearRatio(*project);
    // A direction without modal forces has nothing to scale up.
    if (modal[0] > 0 && beta * statics[0] > modal[0]) factorX = beta * statics[0] / modal[0];
    if (modal[1] > 0 && beta * statics[1] > modal[1]) factorY = beta * statics[1] / modal[1];
  }
  const int32_t limit = BasementLimit();
  // Each member's stiffness is made once for all its load columns: the
  // same values as one per column, at a fourteenth of the cost.
  for (auto& member : members) {
    if (member->subkind == TEV_FRAME_PANEL_BEAM || !member->entity) continue;
    TevMemberResultTable* table = nullptr;
    int first = 0, last = 12;
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(member->entity)) {
      if ((member->kind == 0 && member->subkind == TEV_FRAME_ORDINARY) || member->subkind == TEV_FRAME_PANEL_COLUMN)
        table = &beam->results;
    } else if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(member->entity)) {
      if (member->kind == 1 && member->subkind == TEV_FRAME_ORDINARY) {
        table = &column->results;
        first = member->wholeEndI ? 0 : 6;
        last = member->wholeEndJ ? 12 : 6;
      }
    }
    if (!table) continue;
    const TevStory* story = member->storyIndex >= 0 && member->storyIndex < static_cast<int32_t>(storyDrawings.size())
                                ? storyDrawings[member->storyIndex].story
                                : nullptr;
    std::unique_ptr<TEV_MATRIX> k = MemberStiffness(*member);
    ApplyRigidZones(*k, *member);
    for (int32_t c = 1; c <= TEV_STORY_LOAD_CASES; ++c) {
      double v[12];
      MemberEndForces(*member, *k, c, v, factorX, factorY);
      if (basementCombination && c <= 4 && story && story->Number() <= limit) {
        double w[12];
        MemberEndForces(*member, *k, c + 14, w, factorX, factorY);
        for (int i = 0; i < 12; ++i) v[i] = Sign(v[i]) * std::sqrt(v[i] * v[i] + w[i] * w[i]);
      }
      for (int row = first; row < last; ++row) table->SetResult(row, c - 1, v[row]);
    }
  }
}
