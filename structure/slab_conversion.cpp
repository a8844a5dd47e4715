/*
 * Converts a slab to ribbed or waffle: copies the kind's values out of the slab settings, counts
 * the ribs by laying out trial lines over the outline, then rebuilds the slab. TevConvertSlab
 * drives the steps; TevCountRibLines reads the values TakeSettings has just stored in the slab, so
 * that order matters. Check TevSlabConvertible first, as the conversion does not test the slab
 * itself.
 */
#include "structure/slab_conversion.h"

#include <vector>

#include "core/entity_outline.h"
#include "core/segment_record.h"
#include "core/list.h"
#include "core/prompt_line.h"
#include "core/strip_lines.h"
#include "elements/slab_entity.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

constexpr int TEV_STR_RIB_SPACING_TOO_SMALL = 23065;  // "Nervür aralıkları çok küçük: ..."

// The settings of the rib value i lie 8 bytes apart from the first.
size_t SlabRibSetting(size_t first, int i) { return first + 8 * static_cast<size_t>(i); }

// What a kind takes from the settings: its doubles and integers.
struct ConversionValues {
  // Both ends are included in the copy.
  int firstDouble, lastDouble;
  std::vector<int> ints;
};

// Any kind but waffle gets the ribbed set.
const ConversionValues& ValuesOf(int kind) {
  static const ConversionValues ribbed{TEV_RIB_D1, TEV_RIB_H, {TEV_RIB_COLOR, TEV_RIB_TYPICAL1, TEV_RIB_TYPICAL2}};
  static const ConversionValues waffle{
      TEV_WAFFLE_D1A, TEV_WAFFLE_H, {TEV_WAFFLE_COLOR, TEV_WAFFLE_TYPICAL_X, TEV_WAFFLE_TYPICAL_Y}};
  return kind == TEV_SLAB_WAFFLE ? waffle : ribbed;
}

void TakeSettings(TEV_SLAB_ENTITY& slab, int kind) {
  TevByteView s = TevGS().Slab();
  const ConversionValues& v = ValuesOf(kind);
  // The same index serves slab and settings: value 3 is read 24 bytes after the first distance.
  for (int i = v.firstDouble; i <= v.lastDouble; ++i)
    slab.ribDoubles[i] = s.Double(SlabRibSetting(TevSlabSettings::RibDistance1, i));
  for (int i : v.ints) slab.ribInts[i] = s.Int(SlabRibSetting(TevSlabSettings::RibColor, i));
}

}  // namespace

bool TevSlabConvertible(const TEV_ENTITY& entity) {
  if (entity.typeCode != TEV_TYPE_SLAB) return false;
  const auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&entity);
  return slab && (slab->workType == 1 || slab->IsRaft());
}

int TevCountRibLines(const TEV_SLAB_ENTITY& slab, int k, bool* refused) {
  const auto& r = slab.ribDoubles;
  const auto& t = slab.ribInts;
  double first = r[TEV_RIB_D1], clear = r[TEV_RIB_D2], width = r[TEV_RIB_W];
  int typical1 = t[TEV_RIB_TYPICAL1], typical2 = t[TEV_RIB_TYPICAL2];
  if (slab.constructionType == TEV_SLAB_WAFFLE) {
    first = r[k == 0 ? TEV_WAFFLE_D1A : TEV_WAFFLE_D1B];
    clear = r[k == 0 ? TEV_WAFFLE_D2A : TEV_WAFFLE_D2B];
    width = r[k == 0 ? TEV_WAFFLE_WA : TEV_WAFFLE_WB];
    typical1 = typical2 = t[k == 0 ? TEV_WAFFLE_TYPICAL_Y : TEV_WAFFLE_TYPICAL_X];
  }
  std::vector<GeoPoint2> points = TevGetEntityPoints(slab);
  // The outline points into the vector, which must therefore live until TevStripLines returns.
  TevEntityOutline outline{points.data(), static_cast<int>(points.size()), slab.box, slab.referenceLines.data(), 2};
  TevList strips{};
  int result = TevStripLines(outline, k, &strips, first, clear, width, typical1, typical2, false, true);
  int count = 0;
  for (TevListNode* n = strips.head; n; n = n->next) ++count;
  TevListFreeSegments(&strips);
  // *refused is set but never cleared, so the caller starts it at false and a refusal in either
  // direction stays known.
  if (result != TEV_STRIP_OK) *refused = true;
  return result == TEV_STRIP_OK ? count : 0;
}

void TevConvertSlab(TEV_SLAB_ENTITY& slab, int kind, TevDrawingView& out) {
  TakeSettings(slab, kind);
  slab.Deselect(true);
  // Must precede the counting, which picks rib or waffle spacings by this field.
  slab.constructionType = kind;
  slab.Erase(out);
  int directions = kind == TEV_SLAB_WAFFLE ? 2 : 1;
  int first = kind == TEV_SLAB_WAFFLE ? 2 : 0;  // NERVTYP1C or CASTYP1C
  bool refused = false;
  for (int k = 0; k < directions; ++k) {
    // Two lines make one rib, so 12 lines give 6; a waffle fills slots 2 and 3, a ribbed slab slot
    // 0.
    slab.ribCounts[first + k] = TevCountRibLines(slab, k, &refused) / 2;
  }
  if (kind == TEV_SLAB_RIBBED) slab.ribCounts[1] = 0;
  // Spacings the layout refuses leave the slab without rib lines.
  if (refused) TevShowPrompt(TEV_STR_RIB_SPACING_TOO_SMALL);
  slab.RebuildOutline();
  slab.UpdateFromRelated();
  slab.Regenerate();
}
