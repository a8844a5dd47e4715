/*
 * Converts panels to rectangular columns and back, and settles which column or panel supports a
 * beam chain's end, what transverse limit a tall wall gets and which slabs count as analysed
 * floors. TevPanelToColumn and TevMakePanelFromColumn carry results, extremes, bars and flags in
 * opposite directions, so their field orders must stay matched. TevChainEndSupport relies on the
 * first of them to test panels with the same crossing check as columns.
 */
#include "design/panel_column.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/angles.h"
#include "core/thick_line.h"
#include "design/critical_height.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/structural_kind.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

namespace {

// Upper case, the leading letter from made to.
std::string Renamed(std::string name, char from, char to) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Tested after the upper-casing, so from P to S both p12 and P12 become S12, while K7 keeps its
  // letter.
  if (!name.empty() && name[0] == from) name[0] = to;
  return name;
}

// The column's eight values travel in two panel records whose field names do not describe them.
// PanelExtremeFromColumn writes the same layout, so a change in one must be made in the other.
void ColumnExtremeFromPanel(const TevDesignExtremes& panel, TEV_COLUMN_DESIGN_EXTREME* column) {
  const TEV_DESIGN_EXTREME& a = panel[TEV_EXTREME_TOP_END0];
  const TEV_DESIGN_EXTREME& b = panel[TEV_EXTREME_TOP_END1];
  column->value = a.value;
  column->moment1 = a.limited;
  column->moment2 = a.force;
  column->combination = a.index;
  column->axialForce = b.value;
  column->capacityShear = b.limited;
  column->secondShear = b.force;
  // An end other than 1 or 2 is read as 2, so a record holding 0 still yields a usable end.
  column->end = b.index == 1 || b.index == 2 ? b.index : 2;
}

void PanelExtremeFromColumn(const TEV_COLUMN_DESIGN_EXTREME& column, TevDesignExtremes* panel) {
  (*panel)[TEV_EXTREME_TOP_END0] = {column.value, column.moment1, column.moment2, column.combination};
  (*panel)[TEV_EXTREME_TOP_END1] = {column.axialForce, column.capacityShear, column.secondShear, column.end};
}

}  // namespace

void TevPanelToColumn(const TEV_BEAM_ENTITY& panel, TEV_COLUMN_ENTITY* column, double storyHeight) {
  column->SetEntityId(Renamed(panel.entityId.str(), 'P', 'S'));
  column->columnType = TEV_COLUMN_RECTANGULAR;
  column->xLength = TevChainLength(panel);
  column->yLength = panel.thickness;
  column->deltaX = 0.5 * column->xLength;
  column->deltaY = 0.5 * panel.thickness;
  column->results = panel.results;

  TevChainEnds ends = TevMemberChainEnds(panel);
  double corners[8];
  TevThickLineOutline(ends.first->X[0], ends.first->Y[0], ends.last->X[1], ends.last->Y[1], panel.thickness,
                      panel.delta, corners);
  // The column passed in may already have points; it is brought to exactly four, one for each
  // corner of the outline.
  if (column->PointCount() < 4) column->AddPoints(4 - column->PointCount());
  if (column->PointCount() > 4) column->RemovePoints(column->PointCount() - 4);
  for (int i = 0; i < 4; ++i) column->SetPointXY(i, corners[2 * i], corners[2 * i + 1]);
  column->planAngle = panel.planAngle;

  column->upperElevation = panel.elevation;
  // Level of the panel's lower edge: a story height of 3.0 and a panel 2.8 high with elevation 0.1
  // give 3.0 − 2.7 = 0.3.
  column->elevation = storyHeight - (panel.height - panel.elevation);

  ColumnExtremeFromPanel(panel.designExtremes, &column->designExtreme);
  const std::array<int32_t, 22> bars = panel.rebar.Fields();
  column->rebar = {bars[0], bars[1], bars[2], bars[3], bars[4], bars[5], bars[6], bars[7]};
  column->stateFlags = panel.stateFlags;
  column->optionFlags = panel.optionFlags;
}

void TevMakePanelFromColumn(const TEV_COLUMN_ENTITY& column, TEV_BEAM_ENTITY* panel, bool resultsOnly) {
  if (!resultsOnly) {
    panel->SetEntityId(Renamed(column.entityId.str(), 'S', 'P'));
    panel->subtype = TEV_BEAM_SUBTYPE_PANEL;
    panel->thickness = std::min(column.xLength, column.yLength);
    // The panel is laid from the origin along x, so the column's plan position and direction are
    // not kept. Height and elevation stay as the caller left them.
    panel->SetPointXY(0, 0, 0);
    panel->SetPointXY(1, std::max(column.xLength, column.yLength), 0);
    panel->planAngle = 0;
  }
  panel->results = column.results;
  PanelExtremeFromColumn(column.designExtreme, &panel->designExtremes);
  // Starts from the panel's own 22 fields because the column supplies just the first eight; the
  // other fourteen must survive SetFields.
  std::array<int32_t, 22> bars = panel->rebar.Fields();
  const TevColumnRebar& c = column.rebar;
  const int32_t from[8] = {c.diameter1,       c.count1,         c.diameter2,          c.count2,
                           c.stirrupDiameter, c.stirrupSpacing, c.confinementSpacing, c.jointSpacing};
  std::copy(std::begin(from), std::end(from), bars.begin());
  panel->rebar.SetFields(bars);
  panel->stateFlags = column.stateFlags;
  panel->optionFlags = column.optionFlags;
}

TevChainSupport TevChainEndSupport(TEV_BEAM_ENTITY& beam, int end) {
  TevChainSupport support;
  TEV_ENTITY* column = TevChainEndColumn(&beam, end);
  // When a member continues beyond end 1, the column found, possibly null, is returned without the
  // crossing test, and panels are not searched.
  if (end == 1 && TevMemberBeyondChainEnd(1, &beam)) {
    support.column = column;
    return support;
  }
  if (column) {
    // A column that the beam's axis misses ends the search with no support; panels are tried just
    // when there is no column.
    if (TevAxisCrossesOutline(&beam, *column)) support.column = column;
    return support;
  }
  const TEV_NODE* node = beam.GetNode(end);
  if (!node || !beam.drawing) return support;
  TEV_BEAM_ENTITY* best = nullptr;
  double closest = 0;
  for (int32_t handle : node->HandlesCopy(TEV_NODE_BEAMS)) {
    auto* panel = dynamic_cast<TEV_BEAM_ENTITY*>(beam.drawing->GetEntityById(handle));
    if (!panel || panel == &beam || !panel->IsPanel()) continue;
    TEV_COLUMN_ENTITY trial(beam.drawing);
    TevPanelToColumn(*panel, &trial, trial.StoryHeight());
    if (!TevAxisCrossesOutline(&beam, trial)) continue;
    // Of the panels the axis crosses, the one nearest the beam's direction wins; on a tie the
    // first found stays.
    const double difference = TevAngleDifference(panel->planAngle, beam.planAngle);
    if (!best || difference < closest) best = panel, closest = difference;
  }
  if (!best) return support;
  // The trial columns died with their loop pass, so the chosen panel is converted again into one
  // that the result holds; support.column is valid no longer than that.
  support.temporary = std::make_unique<TEV_COLUMN_ENTITY>(beam.drawing);
  TevPanelToColumn(*best, support.temporary.get(), support.temporary->StoryHeight());
  support.column = support.temporary.get();
  support.panel = best;
  return support;
}

double TevColumnTransverseLimit(const TevStructSettings& settings, bool tallWall, bool belowCriticalHeight, double b,
                                double c) {
  if (!tallWall) return 0;
  // The settings integer K of the transverse limit (the column and panel
  // sub-record's int at 136).
  const int k = TevStructSubView(settings, TevStructSub::kColumnPanel).Int(TevColumnPanelDesign::kMinSlabThickness);
  // A zero c drops this term instead of dividing by it. With k = 400, b = 3 and c = 0.2, x is 0.2;
  // the result is 0.6 below the critical height and 0.3 above it.
  const double x = c != 0 ? k * 1e-4 / c : 0;
  if (belowCriticalHeight) return std::max({x, 0.2 * b, 2 * c});
  return std::max({x, 0.1 * b, c});
}

double TevColumnTransverseLimit(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                                const TEV_ENTITY& member, double b, double c) {
  if (!TevIsTallWall(settings, stories, member)) return 0;
  return TevColumnTransverseLimit(settings, true, TevMemberBelowCriticalHeight(settings, stories, member), b, c);
}

bool TevIsAnalysedFloorSlab(const TEV_ENTITY& entity) {
  auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&entity);
  return slab && slab->typeCode == TEV_TYPE_SLAB && slab->subtype == TEV_SLAB_FLOOR && slab->workType == 1;
}
