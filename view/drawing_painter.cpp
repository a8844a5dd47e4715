/*
 * Paints a drawing window from back to front: grid, border and contour, then the entities, then
 * section marks and nodes. The window supplies the aids that say what is shown and in which
 * colour, and the output does the drawing. Hiding the border or contour, or erasing the grid, is
 * drawing the same lines again in the background colour, so lines they crossed are painted over as
 * well.
 */
#include "view/drawing_painter.h"

#include <cmath>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/node.h"
#include "view/canvas_output.h"
#include "view/graph_window.h"
#include "view/grid_lines.h"
#include "view/redraw_region.h"
#include "view/section_mark.h"

// What is drawn later covers what came before, so the grid lies under the entities and the nodes
// on top. The reference segments and the origin marker follow the grid's switch.
void TevDrawingPainter::DrawDrawing() {
  const TevDrawingAids& aids = window_.Aids();
  output_.SetRasterMode(TEV_ROP_COPY);
  bool screen = !output_.Printing();
  if (screen && aids.gridOn) DrawGridInColour();
  output_.SelectPen(aids.borderColor);
  DrawBorder(false);
  DrawContour(false);
  GeoBox visible = output_.VisibleRect();
  if (screen && aids.gridOn) {
    DrawReferenceSegments();
    DrawOriginMarker();
  }
  // The entities in batches: each wall's or beam's fills, lines and
  // labels join those of its pass, drawn at the pass' end.
  output_.BeginBatch();
  TevRedrawRegion(window_, output_, visible);
  output_.EndBatch();
  TevDrawSectionMarks(window_, output_);
  DrawNodes();
}

// Draws with the pen the caller selected, which is how one routine both shows and erases the grid.
// It reads the spacing from the aids at each call, so an erase must come before the spacing
// changes.
void TevDrawingPainter::DrawGrid() {
  if (output_.Printing()) return;
  const TevDrawingAids& aids = window_.Aids();
  int gx = output_.WorldLengthToPixels(aids.gridX), gy = output_.WorldLengthToPixels(aids.gridY);
  int smaller = gy < gx - GeoTol(gx) ? gy : gx;
  // The closer of the two spacings decides for both directions: at 2 pixels nothing is drawn, at 3
  // the grid appears. A spacing of zero or less must stop here, as the loops below would never
  // reach their end.
  if (smaller <= 2 || aids.gridX <= 0 || aids.gridY <= 0) return;
  int rop = output_.RasterMode();
  output_.SetRasterMode(TEV_ROP_COPY);
  GeoBox r = output_.VisibleRect();
  int w = output_.ClientWidth(), h = output_.ClientHeight();
  double px, py;
  for (double y = TevFirstGridLine(r.y1, aids.gridY); y <= r.y2; y += aids.gridY) {
    // Only the row is used, since the line runs the full client width; the columns below use only
    // px.
    output_.WorldToScreen(0, y, &px, &py);
    output_.DrawPixelLine(0, py, w, py);
  }
  for (double x = TevFirstGridLine(r.x1, aids.gridX); x <= r.x2; x += aids.gridX) {
    output_.WorldToScreen(x, 0, &px, &py);
    output_.DrawPixelLine(px, 0, px, h);
  }
  output_.SetRasterMode(rop);
}

void TevDrawingPainter::DrawGridInColour() {
  output_.SelectPen(window_.Aids().gridColor);
  DrawGrid();
}

void TevDrawingPainter::EraseGrid() {
  output_.SelectPen(window_.Aids().backgroundColor);
  DrawGrid();
}

void TevDrawingPainter::DrawPolylineIn(const std::vector<GeoPoint2>& points, bool closed, int color) {
  if (points.size() < 2) return;
  int rop = output_.RasterMode();
  output_.SetRasterMode(TEV_ROP_COPY);
  output_.SelectPen(color);
  // A closed line has one segment more, and the modulo below leads it back to the start: four
  // points give 0-1, 1-2, 2-3 and 3-0, an open line only the first three.
  size_t count = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < count; ++i) {
    const GeoPoint2& a = points[i];
    const GeoPoint2& b = points[(i + 1) % points.size()];
    double x1, y1, x2, y2;
    output_.WorldToScreen(a.x, a.y, &x1, &y1);
    output_.WorldToScreen(b.x, b.y, &x2, &y2);
    output_.DrawPixelLine(x1, y1, x2, y2);
  }
  output_.SetRasterMode(rop);
}

// Without force a hidden border is left alone; with force it is drawn in the background colour,
// which wipes it off the screen. Only story windows have one, and it is never printed.
void TevDrawingPainter::DrawBorder(bool force) {
  const TevDrawingAids& aids = window_.Aids();
  if (output_.Printing() || !window_.Document().IsStory() || (!aids.axisBorderShown && !force)) return;
  const GeoPoint2* b = window_.Drawing().BorderPoints();
  DrawPolylineIn({b[0], b[1], b[2], b[3]}, true, aids.axisBorderShown ? aids.borderColor : aids.backgroundColor);
}

void TevDrawingPainter::DrawContour(bool force) {
  const TevDrawingAids& aids = window_.Aids();
  if (output_.Printing() || !window_.Document().IsStory() || (!aids.contourShown && !force)) return;
  DrawPolylineIn(window_.Drawing().Contour(), true, aids.contourShown ? aids.borderColor : aids.backgroundColor);
}

void TevDrawingPainter::ShowBorder() {
  // Set before drawing, because DrawBorder picks its colour by this flag.
  window_.Aids().axisBorderShown = 1;
  DrawBorder(true);
}

void TevDrawingPainter::HideBorder() {
  window_.Aids().axisBorderShown = 0;
  // Needs force: with the flag now off, a plain call would return without wiping anything.
  DrawBorder(true);
}

void TevDrawingPainter::ShowContour() {
  window_.Aids().contourShown = 1;
  DrawContour(true);
}

void TevDrawingPainter::HideContour() {
  window_.Aids().contourShown = 0;
  DrawContour(true);
}

void TevDrawingPainter::DrawReferenceSegments() {
  for (const TevReferenceSegment& reference : window_.Document().ReferenceSegments()) {
    output_.SelectPen(reference.color);
    double x1, y1, x2, y2;
    output_.WorldToScreen(reference.segment.p1.x, reference.segment.p1.y, &x1, &y1);
    output_.WorldToScreen(reference.segment.p2.x, reference.segment.p2.y, &x2, &y2);
    output_.DrawPixelLine(x1, y1, x2, y2);
  }
}

void TevDrawingPainter::DrawOriginMarker() {
  double sx, sy;
  output_.WorldToScreen(0, 0, &sx, &sy);
  // Checked before the casts, as a double too large for an int has no defined result. Written as a
  // negation so that a NaN is turned away too.
  if (!(std::fabs(sx) < 1e6 && std::fabs(sy) < 1e6)) return;  // far off the screen
  int x = static_cast<int>(sx), y = static_cast<int>(sy), r = output_.NodeRadius();
  output_.SelectPen(window_.Aids().nodeColor);
  // The first corner is repeated to close the square: an origin at 100, 80 with radius 3 gives
  // corners from 97, 77 to 103, 83.
  int square[] = {x - r, y - r, x + r, y - r, x + r, y + r, x - r, y + r, x - r, y - r};
  output_.DrawScreenPolyline(square, 5);
}

void TevDrawingPainter::DrawNodes() {
  // Nodes are left out while a metre takes 8 pixels or fewer.
  if (!window_.Aids().showNodes || output_.WorldLengthToPixels(1.0) <= 8) return;
  for (TevListNode* n = window_.Drawing().Nodes()->head; n; n = n->next) static_cast<TEV_NODE*>(n->item)->Draw(output_);
}
