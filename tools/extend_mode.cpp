/*
 * Supplies the extend tool's own step to the cutting-set run: the base class picks a line or arc,
 * and ExtendObject gathers the points where it would meet the boundaries and replaces it with the
 * lengthened curve.
 */
#include "tools/extend_mode.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "model/entity.h"
#include "model/entity_intersect.h"
#include "model/entity_types.h"
#include "tools/curve_cuts.h"
#include "view/curve_pieces.h"
#include "view/mode_factory.h"

TEV_EXTEND_MODE::TEV_EXTEND_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_CUTTING_SET_MODE(view, keyword, TEV_CMD_EXTEND, TEV_STR_UNDO_EXTEND, TEV_STR_PICK_BOUNDARIES,
                           TEV_STR_PICK_OBJECT_TO_EXTEND, {TEV_TYPE_LINE, TEV_TYPE_ARC}) {}

bool TEV_EXTEND_MODE::ExtendObject(TEV_ENTITY& object, const GeoPoint2& pick) {
  TevCurve curve;
  if (!object.GetCurve(&curve) || curve.role != TevCurve::Role::Drawn) return false;
  std::vector<GeoPoint2> reached;
  // The object may itself be one of the boundaries, so it is skipped. Points from all the others
  // collect in one list, from which TevExtendCurve chooses.
  for (TEV_ENTITY* boundary : CuttingSet())
    if (boundary != &object) TevIntersectExtended(object, *boundary, reached);
  TevCurve extended;
  if (!TevExtendCurve(curve, reached, pick, &extended)) return false;
  // An arc reaching round to a sweep too small to keep stays as it was.
  const int32_t handle = object.handle;
  // Zero pieces means no replacement, so the object keeps its place in the set.
  if (TevReplaceByPieces(Edit(), object, {extended}, false) == 0) return false;
  LeaveSet(handle);  // an extended boundary bounds no more, nor does what replaced it
  return true;
}

void TevRegisterExtendMode() {
  TevRegisterModeClass("TEV_EXTEND_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_EXTEND_MODE>(&window, keyword);
  });
}
