/*
 * Decides by proportions whether a column counts as a wall or a panel as a column. The ratio is
 * read from the settings on each call, so a changed setting takes effect at once. Comparisons
 * carry a tolerance, so a side exactly at the limit counts as having reached it.
 */
#include "structure/member_classes.h"

#include <cmath>

#include "model/entity_types.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

double Ratio(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kColumnPanel).Int(TevColumnPanelDesign::kWallLikeRatio);
}

// a is below b by more than the tolerance 1e-7 (1 + |b|).
bool ClearlyBelow(double a, double b) { return a < b - 1e-7 * (1 + std::fabs(b)); }

}  // namespace

bool TevColumnIsWallLike(const TevStructSettings& settings, const TEV_COLUMN_ENTITY& column) {
  if (column.columnType != TEV_COLUMN_RECTANGULAR) return false;
  double k = Ratio(settings);
  // With k = 7, a section of 210 by 30 is wall-like, as 210 reaches 7 * 30; 200 by 30 is not.
  // Either side may be the long one.
  if (!ClearlyBelow(column.xLength, k * column.yLength)) return true;
  return !ClearlyBelow(column.yLength, k * column.xLength);
}

bool TevPanelIsColumnLike(const TevStructSettings& settings, const TEV_BEAM_ENTITY& panel, double chainLength) {
  double k = Ratio(settings), t = panel.thickness;
  // With k = 7 and a thickness of 20, a chain of 100 is column-like and one of 140 is not.
  return ClearlyBelow(chainLength, k * t) && ClearlyBelow(t, k * chainLength);
}

double TevMemberTopOffset(const TEV_BEAM_ENTITY& member, double storyHeight) {
  if (!member.IsPanel()) return member.elevation;
  // Elevation 0, height 250 and story height 300 give -50.
  return member.elevation + member.height - storyHeight;
}

int TevColumnStructuralKind(const TevStructSettings& settings, const TEV_ENTITY& e) {
  auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&e);
  return column && TevColumnIsWallLike(settings, *column) ? TEV_TYPE_PANEL : TEV_TYPE_COLUMN;
}

int TevBeamStructuralKind(const TevStructSettings& settings, const TEV_ENTITY& e) {
  auto* beam = dynamic_cast<const TEV_BEAM_ENTITY*>(&e);
  if (!beam || !beam->IsPanel()) return TEV_TYPE_BEAM;
  return TevPanelIsColumnLike(settings, *beam, TevChainLength(e)) ? TEV_TYPE_COLUMN : TEV_TYPE_PANEL;
}
