// The beam in plan: hatch, outline and labels in that order; the label
// texts and places, the rubber band and the grips.
#include <cmath>
#include <string>

#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/segment_record.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "structure/beam_entity.h"
#include "view/text_record.h"

namespace {

// Turns a beam's stored state into plan output. Draw and DrawLabelsErased both go through DrawPlan
// and differ only in the label colours; the hatch goes down first so that the outline and labels
// stay readable on top of it. SetLabelTexts builds the strings and PlaceLabels measures them, so
// the texts must be current before the places are worked out, and both before anything is drawn.
// The rubber band and the grips use the unjoined corners, not the joined outline.
constexpr int32_t kBlankPattern = 25000;

std::string Bounded(const std::string& text) {
  return text.substr(0, TevUtf8PrefixBytes(text, TEV_BEAM_LABEL_BYTES));
}

}  // namespace

bool TEV_BEAM_ENTITY::HatchShown(const TevDrawingView& out) const {
  if (IsSlabEdge() || GeoIsZero(thickness) || !drawing || !drawing->LayerOn(hatchLayer)) return false;
  if (out.Transferring()) return false;  // no hatch goes into a general drawing
  // For a beam the blank pattern means no hatch at all; a panel still goes on, because DrawPlan
  // then fills it as a mask.
  return hatchPattern != kBlankPattern || IsPanel();
}

void TEV_BEAM_ENTITY::Draw(TevDrawingView& out) { DrawPlan(out, false); }

void TEV_BEAM_ENTITY::DrawLabelsErased(TevDrawingView& out) { DrawPlan(out, true); }

void TEV_BEAM_ENTITY::DrawPlan(TevDrawingView& out, bool labelsErased) {
  // The null test has to come first, as the working mode is read through the drawing.
  if (!drawing || notAllowedWorkingMode == drawing->WorkingMode()) return;
  out.SelectLineType(nullptr);
  if (HatchShown(out)) {
    TevHatchFill fill{hatchPattern, hatchColor, hatchBackground, hatchLayer};
    // A blank panel masks what lies under it with the window's background.
    if (hatchPattern == kBlankPattern) fill.colorIndex = fill.backgroundIndex = out.BackgroundColor();
    std::array<GeoPoint2, 6> polygon = HatchPolygon();
    out.FillHatchPolygon(polygon.data(), 6, fill);
  }
  out.SelectPen(color);
  out.SelectLayer(layer);
  for (TevListNode* n = outline->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    // Pieces with a zero flag stay in the list but are not drawn.
    if (e->flag) out.DrawWorldLine(e->x1, e->y1, e->x2, e->y2);
  }
  if (!IsSlabEdge()) DrawLabels(out, labelsErased);
}

void TEV_BEAM_ENTITY::DrawLabels(TevDrawingView& out, bool erased) {
  // Erasing works by drawing over the old label, so texts and positions must still be those last
  // drawn when this runs.
  const int32_t nameColour = erased ? out.BackgroundColor() : nameColor;
  const int32_t sizeColour = erased ? out.BackgroundColor() : sizeColor;
  auto draw = [&](const std::string& text, const GeoPoint2& at, const TevLogFont& font, double textHeight,
                  int32_t textColor, int32_t textLayer) {
    TevTextRecord record;
    TevInitTextRecord(&record);
    record.x = at.x;
    record.y = at.y;
    record.font = font;
    record.height = textHeight;
    record.color = textColor;
    record.angle = planAngle;
    // The record only borrows the characters, so the string has to live until DrawTextRecord
    // returns.
    record.text = text.c_str();
    out.SelectLayer(textLayer);
    out.DrawTextRecord(record);
  };
  // A combined label takes font, height, colour, layer and place from the name's fields; the
  // size's own are not used for drawing it.
  if (combined) {
    draw(combinedText, namePosition, nameFont, nameHeight, nameColour, nameLayer);
    return;
  }
  draw(entityId, namePosition, nameFont, nameHeight, nameColour, nameLayer);
  draw(sizeText, sizePosition, sizeFont, sizeHeight, sizeColour, sizeLayer);
}

void TEV_BEAM_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  if (IsSlabEdge()) {
    out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
    return;
  }
  std::array<GeoPoint2, 4> c = CornerQuad();
  // The modulo closes the band: at i = 3 the line runs back to corner 0.
  for (int i = 0; i < 4; ++i) out.DrawWorldLine(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y);
}

void TEV_BEAM_ENTITY::DrawGrips(TevDrawingView& out) {
  if (HiddenInWorkingMode() || !Selected()) return;
  std::array<GeoPoint2, 4> c = CornerQuad();
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) xs[i] = c[i].x, ys[i] = c[i].y;
  DrawPolygonGrips(out, xs, ys, 4);
}

// -- labels

void TEV_BEAM_ENTITY::SetLabelTexts() {
  // A panel is labelled with its length in plan instead of its height: ends at (0, 0) and (300,
  // 400) give 500.
  double across = IsPanel() ? std::hypot(X[1] - X[0], Y[1] - Y[0]) : height;
  sizeText = Bounded(std::to_string(TevLabelCentimetres(thickness)) + "/" +
                     std::to_string(TevLabelCentimetres(across)));
  // The size stands last, so a long name cuts into it: 15 bytes of name and the blank leave 3 of
  // the 19, and "25/50" ends as "25/".
  combinedText = Bounded(entityId.str() + " " + sizeText);
}

void TEV_BEAM_ENTITY::PlaceLabels() {
  double t = combined ? TevTextWidth(nameFont, nameHeight, combinedText.c_str(), planAngle, -1)
                      : TevTextWidth(sizeFont, sizeHeight, sizeText.c_str(), planAngle, -1);
  double a = planAngle * GEO_DEG_TO_RAD;
  // u runs along the axis and n is u turned a quarter left. At a plan angle of 90 degrees u is (0,
  // 1) and n is (-1, 0).
  GeoPoint2 u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
  auto place = [&](const GeoPoint2& base, double along, double across) {
    return GeoPoint2{base.x + along * u.x + across * n.x, base.y + along * u.y + across * n.y};
  };
  GeoPoint2 leftI = GetOutlinePoint(0), rightI = GetOutlinePoint(1);
  GeoPoint2 leftJ = GetOutlinePoint(3), rightJ = GetOutlinePoint(4);
  // A label at end j ends at the corner.
  double backAlong = -(sizeOffset.x + t);
  if (combined) {
    // Corners 0 and 1 use the name's offset, 2 and 3 the size's; with another value the label
    // keeps its former place.
    switch (combinedCorner) {
      case 0: namePosition = place(leftI, nameOffset.x, nameOffset.y); break;
      case 1: namePosition = place(rightI, nameOffset.x, nameOffset.y); break;
      case 2: namePosition = place(leftJ, backAlong, sizeOffset.y); break;
      case 3: namePosition = place(rightJ, backAlong, sizeOffset.y); break;
      default: break;
    }
    return;
  }
  namePosition = place(nameLeft ? leftI : rightI, nameOffset.x, nameOffset.y);
  // With an offset of 5 and a text 40 wide, backAlong is -45: the text starts 45 before the corner
  // and ends 5 short of it.
  sizePosition = place(sizeLeft ? leftJ : rightJ, backAlong, sizeOffset.y);
}
