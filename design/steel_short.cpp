/*
 * Tells whether the bars placed in a member provide less steel than its design asks for. Beams and
 * foundations compare six section and face areas with their design extremes, through one shared
 * loop, while columns and column-like panels compare a single total area. The design extremes must
 * be up to date, since nothing is designed here.
 */
#include "design/steel_short.h"

#include <algorithm>

#include "design/beam_supports.h"
#include "design/code_checks.h"
#include "design/design_helpers.h"
#include "design/foundation_supports.h"
#include "design/panel_column.h"
#include "model/member_chains.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/design_extremes.h"
#include "structure/foundation_entity.h"
#include "structure/member_classes.h"

namespace {

// Keeps rounding from raising a shortfall: 12.00 provided passes for 12.005 required but is short
// for 12.02.
constexpr double kShortfall = 0.01;

// The extreme record of each section and face, in the records' order.
struct SectionOfRecord {
  // The record number indexes the design extremes; section and face ask for the matching provided
  // area.
  int record, section, face;
};
constexpr SectionOfRecord kSections[] = {
    {TEV_EXTREME_TOP_END0, TEV_SECTION_SUPPORT0, TEV_FACE_TOP},
    {TEV_EXTREME_TOP_END1, TEV_SECTION_SUPPORT1, TEV_FACE_TOP},
    {TEV_EXTREME_TOP_SPAN, TEV_SECTION_SPAN, TEV_FACE_TOP},
    {TEV_EXTREME_BOTTOM_END0, TEV_SECTION_SUPPORT0, TEV_FACE_BOTTOM},
    {TEV_EXTREME_BOTTOM_END1, TEV_SECTION_SUPPORT1, TEV_FACE_BOTTOM},
    {TEV_EXTREME_BOTTOM_SPAN, TEV_SECTION_SPAN, TEV_FACE_BOTTOM},
};

// The caller supplies the area lookup, and the first short section ends the search.
template <class Provided>
bool AnySectionShort(const TevDesignExtremes& records, Provided provided) {
  for (const SectionOfRecord& s : kSections)
    if (provided(s.section, s.face) < records[static_cast<size_t>(s.record)].limited - kShortfall) return true;
  return false;
}

bool ColumnBarsShort(const TevStructSettings& settings, const TEV_COLUMN_ENTITY& column) {
  const TevColumnRebar& bars = column.rebar;
  // Eight bars of 2.01 cm² and four of 1.54 give 22.24 cm², which is short of a required 22.50.
  const double provided = bars.count1 * TevBarArea(bars.diameter1) + bars.count2 * TevBarArea(bars.diameter2);
  const double required = std::max(column.designExtreme.value, TevColumnMinSteel(settings, column));
  return required - kShortfall > provided;
}

}  // namespace

bool TevBeamSteelShort(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam) {
  // Only the first member answers for its chain; the others return false, so one shortage is not
  // reported repeatedly.
  if (!TevIsChainFirst(&beam)) return false;
  return AnySectionShort(beam.designExtremes, [&settings, &beam](int section, int face) {
    return TevBeamEndSteelArea(settings, beam, section, face);
  });
}

bool TevFoundationSteelShort(TEV_FOUNDATION_ENTITY& foundation) {
  if (!TevIsFoundationChainFirst(&foundation)) return false;
  return AnySectionShort(foundation.designExtremes, [&foundation](int section, int face) {
    return TevFoundationEndSteelArea(foundation, section, face);
  });
}

bool TevColumnSteelShort(const TevStructSettings& settings, const TEV_ENTITY& member) {
  if (auto* column = dynamic_cast<const TEV_COLUMN_ENTITY*>(&member)) {
    // Wall-like columns are not judged by their bar groups and count as not short.
    if (column->columnType == TEV_COLUMN_RECTANGULAR && TevColumnIsWallLike(settings, *column)) return false;
    return ColumnBarsShort(settings, *column);
  }
  auto* panel = dynamic_cast<const TEV_BEAM_ENTITY*>(&member);
  if (!panel || !panel->IsPanel() || !TevPanelIsColumnLike(settings, *panel, TevMemberSpanSize(*panel))) return false;
  // The story height moves the column's levels only, not its section.
  TEV_COLUMN_ENTITY column(panel->drawing);
  // The panel is copied into a temporary column so both kinds go through the same comparison; the
  // panel itself is not changed.
  TevPanelToColumn(*panel, &column, TevStory::kDefaultHeight);
  return ColumnBarsShort(settings, column);
}
