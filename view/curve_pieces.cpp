/*
 * Describes lines, arcs and circles as curve values and replaces an entity by new ones made from
 * such values. The making is left to one installed function shared by all callers. Until it is set
 * no piece can be made, and a replacement then either keeps the entity or just erases it, as the
 * caller chose.
 */
#include "view/curve_pieces.h"

#include <string>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"

namespace {

TevCurvePieceMaker& InstalledPieceMaker() {
  // Built on the first call, so a maker may be installed even during static initialisation.
  static TevCurvePieceMaker maker;
  return maker;
}

}  // namespace

void TevSetCurvePieceMaker(TevCurvePieceMaker maker) { InstalledPieceMaker() = std::move(maker); }

TEV_ENTITY* TevNewCurvePiece(TevDrawing& drawing, const TEV_ENTITY& like, const TevCurve& piece) {
  const TevCurvePieceMaker& maker = InstalledPieceMaker();
  return maker ? maker(drawing, like, piece) : nullptr;
}

TevCurve TevLinePiece(const GeoPoint2& from, const GeoPoint2& to) {
  TevCurve curve;
  curve.shape = TevCurve::Shape::Segment;
  curve.segment = {from, to};
  return curve;
}

TevCurve TevArcPiece(const GeoArc& circle, double start, double end) {
  TevCurve curve;
  curve.shape = TevCurve::Shape::Arc;
  // Only the centre and radius come from the given circle; its own angles are ignored.
  curve.arc = {circle.cx, circle.cy, circle.radius, GEO_ARC_DEGREES, start, end};
  return curve;
}

TevCurve TevCirclePiece(const GeoPoint2& centre, double radius) {
  TevCurve curve;
  curve.shape = TevCurve::Shape::Circle;
  curve.arc = {centre.x, centre.y, radius, GEO_ARC_DEGREES, 0, 360};
  return curve;
}

int TevReplaceByPieces(TevEditTransaction& edit, TEV_ENTITY& entity, const std::vector<TevCurve>& pieces,
                       bool eraseWhenNone, std::vector<TEV_ENTITY*>* made) {
  TevDrawing& drawing = edit.Drawing();
  // The pieces are made before the entity goes: they stand on its nodes,
  // which would otherwise be left unused in between.
  int count = 0;
  for (const TevCurve& piece : pieces) {
    TEV_ENTITY* madeEntity = TevNewCurvePiece(drawing, entity, piece);
    if (!madeEntity) continue;
    ++count;
    if (made) made->push_back(madeEntity);
  }
  // A result of 0 means the entity was kept or, with eraseWhenNone set, erased without
  // replacement.
  if (count == 0 && !eraseWhenNone) return 0;
  if (entity.Selected()) entity.Deselect(false);  // the change repaints where it stood
  edit.Erase(entity);
  return count;
}
