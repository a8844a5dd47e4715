#include "annotation/curve_pieces_install.h"

#include <string>

#include "annotation/arc_entity.h"
#include "annotation/circle_entity.h"
#include "annotation/entity_factories.h"
#include "annotation/line_entity.h"
#include "core/dxf_document.h"
#include "view/curve_pieces.h"

namespace {

// The line type of the curve kinds; null for another kind.
const DxfLineType* CurveLineType(const TEV_ENTITY& entity) {
  if (auto* line = dynamic_cast<const TEV_LINE_ENTITY*>(&entity)) return line->LineType();
  if (auto* arc = dynamic_cast<const TEV_ARC_ENTITY*>(&entity)) return arc->LineType();
  if (auto* circle = dynamic_cast<const TEV_CIRCLE_ENTITY*>(&entity)) return circle->LineType();
  return nullptr;
}

}  // namespace

void TevInstallCurvePieces() {
  TevSetCurvePieceMaker([](TevDrawing& drawing, const TEV_ENTITY& like, const TevCurve& piece) -> TEV_ENTITY* {
    // A curve's pieces keep its line type by name; the lines made of
    // another kind's outline (a hatch's) take the current primitive type,
    // which the empty name gives.
    const DxfLineType* type = CurveLineType(like);
    const std::string name = type ? type->name : std::string();
    if (piece.shape == TevCurve::Shape::Segment)
      return TevNewLineEntity(drawing, like.layer, like.color, name, piece.segment.p1, piece.segment.p2);
    if (piece.shape == TevCurve::Shape::Circle)
      return TevNewCircleEntity(drawing, like.layer, like.color, name, {piece.arc.cx, piece.arc.cy}, piece.arc.radius);
    if (piece.shape != TevCurve::Shape::Arc) return nullptr;
    return TevNewArcEntity(drawing, like.layer, like.color, name, piece.arc);
  });
}
