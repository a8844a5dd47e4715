// The single footing in plan: its outline list (outer edges, inner frame,
// sloped-corner lines, cut by the tie beams and panels at the column), the
// name and size texts, the rubber band, the grips and picking.
#include <array>
#include <cmath>
#include <vector>

#include "core/geo_intersect.h"
#include "core/point_projection.h"
#include "core/segment_record.h"
#include "core/thick_line.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_kind.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "view/text_record.h"

namespace {

struct FootingLine {
  GeoSegment2 segment;
  int32_t colour;
};

// The footing's lines: the outer edges always; the inner sides and the
// corner lines as the caller asks. sloped: draw the corner lines only for
// a sloped footing; withDrawIn: the inner sides only with DRAWIN.
std::vector<FootingLine> FootingLines(const TEV_SINGULAR_FOUNDATION_ENTITY& f, bool cornerLinesNeedSlope) {
  std::vector<FootingLine> lines;
  // The corners are read by number below, so a footing with fewer than four points yields no
  // lines.
  if (f.PointCount() < 4) return lines;
  for (int i = 0; i < 4; ++i) lines.push_back({{f.Corner(i), f.Corner((i + 1) % 4)}, f.color});
  // The order has to match the side numbers of InnerSideShown: 0 left, 1 right, 2 top, 3 bottom.
  const GeoSegment2 inner[4] = {
      {f.innerUL, f.innerLL}, {f.innerUR, f.innerLR}, {f.innerUL, f.innerUR}, {f.innerLL, f.innerLR}};
  for (int side = 0; side < 4; ++side)
    if (f.InnerSideShown(side)) lines.push_back({inner[side], f.innerColor});
  if (cornerLinesNeedSlope && !f.Sloped()) return lines;
  // Indexed by corner number like Corner(): 0 upper-left, 1 upper-right, 2 lower-right, 3
  // lower-left, so each corner line joins an outer corner to the inner corner of the same number.
  const GeoPoint2 innerCorner[4] = {f.innerUL, f.innerUR, f.innerLR, f.innerLL};
  // Corner order of the outline: upper-left, lower-left, upper-right, lower-right.
  for (int corner : {0, 3, 1, 2})
    if (f.CornerLineFlags(corner)) lines.push_back({{f.Corner(corner), innerCorner[corner]}, f.lineColor});
  return lines;
}

// Accepts a null member, so the result of a handle lookup can be passed straight in. Two points
// are required because the clipping reads points 0 and 1.
bool FootingCutter(const TEV_ENTITY* member, int kind) {
  const TevKindCode* code = member ? TevKindCodeOf(*member) : nullptr;
  return code && code->kind == kind && member->PointCount() >= 2;
}

void DrawFootingText(TevDrawingView& view, const std::string& text, const GeoPoint2& at, const TevLogFont& font,
                     double height, int32_t colour, int32_t layer) {
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.color = colour;
  record.x = at.x;
  record.y = at.y;
  record.text = text.c_str();
  record.height = height;
  record.font = font;
  view.SelectLayer(layer);
  view.DrawTextRecord(record);
}

}  // namespace

void TEV_SINGULAR_FOUNDATION_ENTITY::BuildFootingOutline() {
  // The list is rebuilt from nothing, so repeated calls do not pile up segments or cut twice. It
  // reads the corners, the inner frame and its side flags, which must be up to date before the
  // call. Without a column, a drawing or a node the lines stay uncut.
  TevListFreeSegments(outline);
  for (const FootingLine& line : FootingLines(*this, true))
    TevListAddSegment(outline, line.segment.p1.x, line.segment.p1.y, line.segment.p2.x, line.segment.p2.y,
                      line.colour);
  TEV_COLUMN_ENTITY* column = Column();
  TEV_NODE* node = column && drawing && column->nodeIds.size() > 0 ? drawing->GetNodeById(column->nodeIds[0]) : nullptr;
  if (!node) return;
  auto clipBy = [this](const TEV_ENTITY& member) {
    // The member's axis, thickness and delta give the four corners of the strip it covers in plan,
    // and the outline is cut against that strip.
    std::array<GeoPoint2, 4> band =
        TevThickLineBand({member.X[0], member.Y[0]}, {member.X[1], member.Y[1]}, member.thickness, member.delta);
    ClipOutlines(band.data(), 4, outline);
  };
  for (int32_t handle : node->ListedHandles(TEV_NODE_OTHERS)) {
    TEV_ENTITY* tie = drawing->GetEntityById(handle);
    if (FootingCutter(tie, TEV_TYPE_TIE_BEAM)) clipBy(*tie);
  }
  // Panels are looked up in the node's beam list and tie beams in its list of others; the kind
  // test passes over whatever else is listed there.
  for (int32_t handle : node->ListedHandles(TEV_NODE_BEAMS)) {
    TEV_ENTITY* panel = drawing->GetEntityById(handle);
    if (FootingCutter(panel, TEV_TYPE_PANEL)) clipBy(*panel);
  }
}

// -- drawing

void TEV_SINGULAR_FOUNDATION_ENTITY::Draw(TevDrawingView& out) {
  if (!drawing || notAllowedWorkingMode == drawing->WorkingMode()) return;
  out.SelectLineType(nullptr);
  out.SelectLayer(layer);
  // Draws the stored, already cut outline, so a change of geometry shows only after
  // BuildFootingOutline has run again.
  for (TevListNode* n = outline->head; n; n = n->next) {
    auto* e = static_cast<const TevSegmentRecord*>(n->item);
    out.SelectPen(e->colour);
    out.DrawWorldLine(e->x1, e->y1, e->x2, e->y2);
  }
  DrawTexts(out);
}

void TEV_SINGULAR_FOUNDATION_ENTITY::DrawTexts(TevDrawingView& view) {
  DrawFootingText(view, entityId.str(), namePosition, nameFont, nameHeight, nameColor, nameLayer);
  DrawFootingText(view, SizeText(), sizePosition, sizeFont, sizeHeight, sizeColor, sizeLayer);
}

void TEV_SINGULAR_FOUNDATION_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  // Unlike Draw, this takes fresh lines from the present corners, without the cuts, and selects no
  // pen: the caller's pen applies to every line.
  for (const FootingLine& line : FootingLines(*this, true))
    out.DrawWorldLine(line.segment.p1.x, line.segment.p1.y, line.segment.p2.x, line.segment.p2.y);
}

void TEV_SINGULAR_FOUNDATION_ENTITY::DrawGrips(TevDrawingView& out) {
  if (PointCount() < 4 || HiddenInWorkingMode() || !Selected()) return;
  for (int i = 0; i < 4; ++i) {
    DrawGrip(out, Corner(i));
    // Each pass marks a corner and the middle of the edge that follows it, eight grips in all; the
    // modulo leads edge 3 back to corner 0.
    GeoPoint2 next = Corner((i + 1) % 4);
    DrawGrip(out, {(X[i] + next.x) * 0.5, (Y[i] + next.y) * 0.5});
  }
}

// -- picking

bool TEV_SINGULAR_FOUNDATION_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  // The corner lines count whenever both their sides exist, sloped or not.
  for (const FootingLine& line : FootingLines(*this, false))
    for (const GeoSegment2& side : sides) {
      // The first crossing settles the answer. Only crossings count, so a polygon that encloses
      // the footing without touching a line gives false.
      GeoPoint2 crossing;
      if (GeoCrossSegments(line.segment, side, &crossing)) return true;
    }
  return false;
}

void TEV_SINGULAR_FOUNDATION_ENTITY::ComputeExtents() {
  if (PointCount() < 4) return;
  // Starting from a real corner avoids artificial limits. For a turned footing the result is the
  // box parallel to the drawing axes round it.
  box = {X[0], Y[0], X[0], Y[0]};
  for (int i = 1; i < 4; ++i) {
    box.x1 = std::fmin(box.x1, X[i]), box.y1 = std::fmin(box.y1, Y[i]);
    box.x2 = std::fmax(box.x2, X[i]), box.y2 = std::fmax(box.y2, Y[i]);
  }
  GrowDrawingExtents();
}

double TEV_SINGULAR_FOUNDATION_ENTITY::DistanceTo(const GeoPoint2& point) {
  if (PointCount() < 4) return TEV_FAR_AWAY;
  // A point in the box counts as distance 0; outside it the nearest of the four outer edges
  // decides. For an unturned footing from (0, 0) to (100, 100) the point (130, 50) gives 30.
  if (BoxContains(point)) return 0;
  double best = TEV_FAR_AWAY;
  for (int i = 0; i < 4; ++i)
    best = std::fmin(best, TevPointSegmentDistance(point, {Corner(i), Corner((i + 1) % 4)}));
  return best;
}

// The test is the box alone; the unnamed second argument has no effect.
bool TEV_SINGULAR_FOUNDATION_ENTITY::HitTest(const GeoPoint2& point, double) { return BoxContains(point); }
