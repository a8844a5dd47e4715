/*
 * Cuts a clicked object back to the cutting set: its curve is crossed with the cutters, the span
 * under the pick is dropped, and the remaining pieces replace it within the running edit.
 */
#include "tools/trim_mode.h"

#include <memory>
#include <vector>

#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "tools/curve_cuts.h"
#include "view/curve_pieces.h"
#include "view/mode_factory.h"

TEV_TRIM_MODE::TEV_TRIM_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_CUTTING_SET_MODE(view, keyword, TEV_CMD_TRIM, TEV_STR_UNDO_TRIM, TEV_STR_PICK_CUTTING_OBJECTS,
                           TEV_STR_PICK_OBJECT_TO_CUT, {TEV_TYPE_LINE, TEV_TYPE_CIRCLE, TEV_TYPE_ARC}) {}

bool TEV_TRIM_MODE::TrimObject(TEV_ENTITY& object, const GeoPoint2& pick) {
  TevCurve curve;
  if (!object.GetCurve(&curve) || curve.role != TevCurve::Role::Drawn) return false;
  std::vector<GeoPoint2> cuts;
  // Points of all cutters are gathered together, so two different cutters may bound the span.
  for (TEV_ENTITY* cutter : CuttingSet())
    if (cutter != &object) TevIntersect(object, *cutter, cuts);
  std::vector<TevCurve> pieces;
  if (!TevTrimCurve(curve, cuts, pick, &pieces)) return false;
  // The refusals are all behind us here, so false leaves set and drawing untouched. The handle is
  // read before the object is replaced.
  LeaveSet(object.handle);  // a trimmed cutting object cuts no more, nor do its pieces
  TevReplaceByPieces(Edit(), object, pieces, true);
  return true;
}

void TevRegisterTrimMode() {
  TevRegisterModeClass("TEV_TRIM_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_TRIM_MODE>(&window, keyword);
  });
}
