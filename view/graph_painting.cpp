// What the drawing window paints of its own: the grid, the axis border and
// the contour, the origin marker and the nodes, around the entities of the
// visible rectangle.
#include <cmath>

#include "core/geo_tolerance.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/node.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/grid_lines.h"
#include "view/redraw_region.h"

void CTevGraphWindow::DrawOn(TevCanvas& canvas, const std::function<void()>& draw) {
  FlushDrawing();  // what waits belongs to the canvas it was drawn for
  TevCanvas* saved = canvas_;
  bool savedHost = hostCanvas_, savedBatching = batching_;
  int savedDepth = depth_;
  canvas_ = &canvas;
  hostCanvas_ = false;
  batching_ = false;
  depth_ = 0;
  BeginDraw();
  draw();
  EndDraw();
  canvas_ = saved;
  hostCanvas_ = savedHost;
  batching_ = savedBatching;
  depth_ = savedDepth;
}

void CTevGraphWindow::Paint(TevCanvas& canvas) {
  if (scrolling_[0] || scrolling_[1]) return;  // the pixels were moved; the end of the scroll repaints
  DrawOn(canvas, [&] {
    OnEraseBackground(canvas);
    DrawDrawing();
    // The paint wiped the feedback of the main mode and of a transparent
    // one over it (a zoom during a drag): each draws its own again.
    if (transparentMode_ && mainMode_) mainMode_->RedrawFeedback();
    if (TEV_BASE_MODE* mode = CurrentMode()) mode->RedrawFeedback();
  });
  painted_ = true;
}

void CTevGraphWindow::DrawDrawing() {
  SetRasterMode(TEV_ROP_COPY);
  if (!printing_) {
    UpdateScales();
    if (aids_.gridOn) DrawGridInColour();
  }
  SelectPen(aids_.borderColor);
  DrawBorder(false);
  DrawContour(false);
  GeoBox visible = VisibleRect();
  if (!printing_ && aids_.gridOn) {
    DrawReferenceSegments();
    DrawOriginMarker();
  }
  // The entities in batches: each wall's or beam's fills, lines and
  // labels join those of its pass, drawn at the pass' end.
  BeginBatch();
  TevRedrawRegion(*this, visible.x1, visible.y1, visible.x2, visible.y2);
  EndBatch();
  DrawNodes();
  UpdatePickAperture();
}

const std::vector<TEV_ENTITY*>& CTevGraphWindow::EntitiesIn(double x1, double y1, double x2, double y2) {
  return index_.Query(*drawing_, x1, y1, x2, y2);
}

const std::vector<TevEntityIndex::DrawItem>& CTevGraphWindow::EntitiesInDrawOrder(double x1, double y1, double x2,
                                                                                 double y2) {
  return index_.QueryInDrawOrder(*drawing_, x1, y1, x2, y2);
}

void CTevGraphWindow::DrawGrid() {
  if (printing_) return;
  int gx = WorldLengthToPixels(aids_.gridX), gy = WorldLengthToPixels(aids_.gridY);
  int smaller = gy < gx - GeoTol(gx) ? gy : gx;
  if (smaller <= 2 || aids_.gridX <= 0 || aids_.gridY <= 0) return;
  int rop = rop_;
  SetRasterMode(TEV_ROP_COPY);
  GeoBox r = VisibleRect();
  int w = ClientWidth(), h = ClientHeight();
  double px, py;
  for (double y = TevFirstGridLine(r.y1, aids_.gridY); y <= r.y2; y += aids_.gridY) {
    WorldToScreen(0, y, &px, &py);
    DrawPixelLine(0, py, w, py);
  }
  for (double x = TevFirstGridLine(r.x1, aids_.gridX); x <= r.x2; x += aids_.gridX) {
    WorldToScreen(x, 0, &px, &py);
    DrawPixelLine(px, 0, px, h);
  }
  SetRasterMode(rop);
}

void CTevGraphWindow::DrawGridInColour() {
  SelectPen(aids_.gridColor);
  DrawGrid();
}

void CTevGraphWindow::EraseGrid() {
  SelectPen(aids_.backgroundColor);
  DrawGrid();
}

void CTevGraphWindow::DrawPolylineIn(const std::vector<GeoPoint2>& points, bool closed, int color) {
  if (points.size() < 2) return;
  int rop = rop_;
  SetRasterMode(TEV_ROP_COPY);
  SelectPen(color);
  size_t count = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < count; ++i) {
    const GeoPoint2& a = points[i];
    const GeoPoint2& b = points[(i + 1) % points.size()];
    double x1, y1, x2, y2;
    WorldToScreen(a.x, a.y, &x1, &y1);
    WorldToScreen(b.x, b.y, &x2, &y2);
    DrawPixelLine(x1, y1, x2, y2);
  }
  SetRasterMode(rop);
}

void CTevGraphWindow::DrawBorder(bool force) {
  if (printing_ || !storyKind_ || (!aids_.axisBorderShown && !force)) return;
  const GeoPoint2* b = drawing_->BorderPoints();
  DrawPolylineIn({b[0], b[1], b[2], b[3]}, true,
                 aids_.axisBorderShown ? aids_.borderColor : aids_.backgroundColor);
}

void CTevGraphWindow::ShowBorder() {
  aids_.axisBorderShown = 1;
  DrawBorder(true);
}

void CTevGraphWindow::HideBorder() {
  aids_.axisBorderShown = 0;
  DrawBorder(true);
}

void CTevGraphWindow::DrawContour(bool force) {
  if (printing_ || !storyKind_ || (!aids_.contourShown && !force)) return;
  DrawPolylineIn(drawing_->Contour(), true,
                 aids_.contourShown ? aids_.borderColor : aids_.backgroundColor);
}

void CTevGraphWindow::ShowContour() {
  aids_.contourShown = 1;
  DrawContour(true);
}

void CTevGraphWindow::HideContour() {
  aids_.contourShown = 0;
  DrawContour(true);
}

void CTevGraphWindow::DrawOriginMarker() {
  double sx, sy;
  WorldToScreen(0, 0, &sx, &sy);
  if (!(std::fabs(sx) < 1e6 && std::fabs(sy) < 1e6)) return;  // far off the screen
  int x = static_cast<int>(sx), y = static_cast<int>(sy), r = State().nodeRadius;
  SelectPen(aids_.nodeColor);
  int square[] = {x - r, y - r, x + r, y - r, x + r, y + r, x - r, y + r, x - r, y - r};
  DrawScreenPolyline(square, 5);
}

void CTevGraphWindow::DrawNodes() {
  if (!aids_.showNodes || WorldLengthToPixels(1.0) <= 8) return;
  for (TevListNode* n = drawing_->Nodes()->head; n; n = n->next) static_cast<TEV_NODE*>(n->item)->Draw();
}
