// Where a drawing window's world lines go: to a DXF output while one is
// attached, else to a line target (another drawing), else to the screen.
// Also the line-type selection that the dashed drawing of entities reads,
// and the pixel helpers: segments, turned lines, the mouse pointer.
#include <algorithm>
#include <cmath>

#include "core/dxf_document.h"
#include "core/dxf_entities.h"
#include "core/local_frame.h"
#include "core/segment_clip.h"
#include "model/drawing.h"
#include "model/layer_table.h"
#include "view/graph_window.h"

namespace {

constexpr const char* kContinuousLineType = "CONTINUOUS";
constexpr int kMaxPatternDashes = VIEW_MAX_DASHES - 1;

bool SameEnds(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) <= 1e-7 + 1e-7 * std::fabs(x2) && std::fabs(y1 - y2) <= 1e-7 + 1e-7 * std::fabs(y2);
}

int FindLineTypeIndex(const ViewState& view, const std::string& name) {
  for (int i = 0; i < view.lineTypeCount && i < VIEW_MAX_LINE_TYPES; ++i) {
    const DxfLineType* entry = view.lineTypes[static_cast<size_t>(i)];
    if (entry && entry->name == name) return i;
  }
  return 0;
}

ViewDash Dash(double length) { return {std::fabs(length), length >= 0}; }

}  // namespace

void CTevGraphWindow::SelectLineType(const DxfLineType* lineType) {
  if (!lineType || lineType == lineType_) return;
  lineType_ = lineType;
  DxfDocument* document = drawing_->Document();
  if (!document || !document->view) return;
  ViewDashPattern& dash = document->view->dash;
  dash.lineTypeIndex = FindLineTypeIndex(*document->view, lineType->name);
  dash.length = lineType->totalLength;
  dash.count = 0;
  const std::vector<double>& e = lineType->elements;
  if (e.empty()) return;
  // The pattern starts and ends with half the first dash, so that a line
  // laid in whole patterns begins and ends alike.
  int taken = std::min(static_cast<int>(e.size()), kMaxPatternDashes);
  dash.dashes[0] = Dash(e[0] / 2);
  for (int i = 1; i < taken; ++i) dash.dashes[static_cast<size_t>(i)] = Dash(e[static_cast<size_t>(i)]);
  dash.dashes[static_cast<size_t>(taken)] = Dash(e[0] / 2);
  dash.count = taken + 1;
}

void CTevGraphWindow::AttachDxfOutput(std::FILE* out, const GeoPoint2& origin) {
  dxfOut_ = out;
  dxfOrigin_ = origin;
}

void CTevGraphWindow::DrawWorldLine(double x1, double y1, double x2, double y2) {
  if (dxfOut_) {
    if (SameEnds(x1, y1, x2, y2)) return;
    TevDxfWriteLine(dxfOut_, DxfLayerName().c_str(), penColor_, kContinuousLineType, {x1 - dxfOrigin_.x, y1 - dxfOrigin_.y},
                    {x2 - dxfOrigin_.x, y2 - dxfOrigin_.y});
    return;
  }
  if (lineTarget_) {
    if (SameEnds(x1, y1, x2, y2)) return;
    lineTarget_->AddLine(drawLayer_, penColor_, kContinuousLineType, {x1, y1}, {x2, y2});
    return;
  }
  // An unset drawing layer (-1) asks for no layer test; it never indexes
  // the table.
  if (DrawLayerOff()) return;
  DrawScreenLine(x1, y1, x2, y2);
}

void CTevGraphWindow::DrawPixelSegment(double x1, double y1, double x2, double y2, bool draw) {
  if (!canvas_) return;
  if (!ClipPixelSegment(&x1, &y1, &x2, &y2)) return;
  TevPoint a{static_cast<int>(x1), static_cast<int>(y1)}, b{static_cast<int>(x2), static_cast<int>(y2)};
  if (draw) {
    PendingLines().push_back({a.x, a.y, b.x, b.y});
    FlushIfFull();
  }
  penAt_ = b;
}

void CTevGraphWindow::DrawRotatedLine(double originX, double originY, double angle, GeoPoint2 p1, GeoPoint2 p2) {
  TevPointFromLocalFrame(originX, originY, angle, &p1);
  TevPointFromLocalFrame(originX, originY, angle, &p2);
  DrawWorldLine(p1.x, p1.y, p2.x, p2.y);
}

void CTevGraphWindow::MoveCursorTo(const GeoPoint2& point) {
  double px, py;
  WorldToScreen(point.x, point.y, &px, &py);
  if (!(std::fabs(px) < 1e9 && std::fabs(py) < 1e9)) return;  // no pixel to put it on
  SetCursorPixel(static_cast<int>(px), static_cast<int>(py));
}

void CTevGraphWindow::SetCursorPixel(int x, int y) {
  if (host_) host_->MoveCursor(x, y);
}
