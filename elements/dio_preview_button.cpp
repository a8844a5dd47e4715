#include "elements/dio_preview_button.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "controls/color_button.h"
#include "core/dib.h"
#include "core/file_utils.h"
#include "model/dio_files.h"
#include "platform/system_colors.h"

namespace {

// Spans this short count as none when the lines are fitted.
constexpr double kDioPreviewTol = 1e-7;
// The colour index of the extents rectangle.
constexpr int32_t kDioPreviewExtentColour = 5;

struct DioPreviewMap {
  double k = 1, cx = 0, cy = 0, ox = 0, oy = 0;
  int X(double x) const { return static_cast<int>(std::lround(ox + (x - cx) * k)); }
  int Y(double y) const { return static_cast<int>(std::lround(oy - (y - cy) * k)); }
};

// Fits the box of the lines' end points, centred, into the client with a
// margin; y grows upwards. A line or a point (no width or no height) is
// scaled by the span it has, a single point not at all.
DioPreviewMap DioPreviewFit(const std::vector<GeoSegment2>& lines, const TevRect& client) {
  double minX = lines[0].p1.x, maxX = minX, minY = lines[0].p1.y, maxY = minY;
  for (const GeoSegment2& s : lines)
    for (const GeoPoint2& p : {s.p1, s.p2}) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  double spanX = maxX - minX, spanY = maxY - minY;
  double k = INFINITY;
  if (spanX > kDioPreviewTol) k = client.Width() / spanX;
  if (spanY > kDioPreviewTol) k = std::min(k, client.Height() / spanY);
  DioPreviewMap map;
  map.k = std::isfinite(k) ? k * 0.95 : 1;
  map.cx = (minX + maxX) / 2, map.cy = (minY + maxY) / 2;
  map.ox = client.left + client.Width() / 2.0, map.oy = client.top + client.Height() / 2.0;
  return map;
}

}  // namespace

CDrawableDIOButton::CDrawableDIOButton() = default;
// The window is gone before its dialog object: nothing to detach from.
CDrawableDIOButton::~CDrawableDIOButton() = default;

void CDrawableDIOButton::Attach(TevDialogWindow& dialog, int controlId) {
  dialog_ = &dialog, id_ = controlId;
  dialog.SetItemDrawer(controlId, this);
}

void CDrawableDIOButton::SetDrawing(const std::vector<GeoSegment2>* lines, const GeoBox* extent) {
  lines_ = lines, extent_ = extent;
}

void CDrawableDIOButton::Redraw() {
  if (dialog_) dialog_->RedrawItem(id_);
}

void CDrawableDIOButton::LoadBitmap(const std::string& symbolName) {
  std::optional<std::string> path = TevDioPicturePath(symbolName);
  if (!path) return;
  picture_.reset();
  if (path->empty() || !TevFileExists(*path)) return;
  auto picture = std::make_unique<TEV_DIB>(*path);
  if (!picture->Failed()) picture_ = std::move(picture);
}

void CDrawableDIOButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  canvas.SetClipRect(client);
  canvas.FillRect(client, TEV_COLOR_WHITE);
  if (mode_ == 1) {
    DrawLines(canvas, client);
  } else if (picture_) {
    picture_->DrawFitted(canvas, client.left, client.top, client.Width(), client.Height());
  }
  canvas.ResetClip();
}

void CDrawableDIOButton::DrawLines(TevCanvas& canvas, const TevRect& client) const {
  if (!lines_ || lines_->empty()) return;
  DioPreviewMap map = DioPreviewFit(*lines_, client);
  TevColor pen = TevIndexColor(colour_);
  for (const GeoSegment2& s : *lines_) canvas.DrawLine(map.X(s.p1.x), map.Y(s.p1.y), map.X(s.p2.x), map.Y(s.p2.y), pen);
  if (!extent_) return;
  TevColor frame = TevIndexColor(kDioPreviewExtentColour);
  int left = map.X(extent_->x2), right = map.X(extent_->x1), top = map.Y(extent_->y1), bottom = map.Y(extent_->y2);
  canvas.DrawLine(left, top, right, top, frame);
  canvas.DrawLine(right, top, right, bottom, frame);
  canvas.DrawLine(right, bottom, left, bottom, frame);
  canvas.DrawLine(left, bottom, left, top, frame);
}
