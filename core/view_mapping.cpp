/*
 * Derives the mappings from drawing to screen that a view state holds. ViewSetWindow stores the
 * world window and its scales, and puts centre, height and aspect ratio into viewport 0;
 * ViewSetupProjection reads those fields to build a viewport's camera, projected window and device
 * rectangle. For viewport 0 the window therefore has to be set first, and the projection built
 * again after each change to it.
 */
#include "core/view_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/dxf_document.h"

namespace {

// Truncates toward zero, kept within the 32-bit range (NaN gives 0).
std::int32_t TruncateToInt32(double v) {
  if (std::isnan(v)) return 0;
  // Clamping must come before the cast, because converting a double outside the integer's range is
  // undefined behaviour.
  v = std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
  return static_cast<std::int32_t>(v);
}

}  // namespace

int ViewSetWindow(ViewState* view, double x1, double y1, double x2, double y2) {
  if (!view) return 1;
  double width = std::fabs(x2 - x1);
  double height = std::fabs(y2 - y1);
  if (GeoIsZero(width) || GeoIsZero(height)) return 1;
  view->window = {x1, y1, x2, y2};
  view->xScale = (view->right - view->left) / width;
  view->yScale = (view->bottom - view->top) / height;
  // The smaller scale lets the whole window fit: an 800 by 600 rectangle over a 100 by 100 window
  // gives 8 and 6, so 6 is used.
  view->scale = view->xScale < view->yScale ? view->xScale : view->yScale;
  if (view->viewportCount > 0 && view->viewports[0]) {
    DxfViewport& current = *view->viewports[0];
    current.viewHeight = height;
    current.viewCentre = {(x1 + x2) / 2, (y1 + y2) / 2};
    current.aspectRatio = width / height;
  }
  return 0;
}

int ViewSetupProjection(ViewState* view, int n) {
  if (!view || n < 0 || n >= view->viewportCount || !view->viewports[n]) return 1;
  // All work is done on a copy, stored only at the end, so that a failed step leaves the viewport
  // as it was.
  DxfViewport port = *view->viewports[n];

  GeoSpherical eye;
  GeoCartesianToSpherical(port.viewDirection, &eye);
  // The tolerance leaves an azimuth of about one full turn as it is, instead of wrapping it to
  // about zero.
  double full_turn = GEO_EXACT_TWO_PI + GeoTol(GEO_EXACT_TWO_PI);
  while (eye.azimuth > full_turn) eye.azimuth -= GEO_EXACT_TWO_PI;
  eye.r = VIEW_CAMERA_DISTANCE;
  if (ViewOrbitEye(eye, &port.eye) != GEO_OK) return 1;
  // ViewOrbitMatrix multiplies into the matrix it is given, so the old contents must be cleared
  // first.
  ViewIdentity(&port.viewMatrix);
  if (ViewOrbitMatrix(eye, &port.viewMatrix) != 0) return 1;
  if (GeoArbitraryAxis(port.viewDirection, port.viewTarget, &port.frame) != 0) return 1;

  double half_height = port.viewHeight / 2;
  double half_width = half_height * port.aspectRatio;
  GeoSegment3 window{{port.viewCentre.x - half_width, port.viewCentre.y - half_height, 0},
                     {port.viewCentre.x + half_width, port.viewCentre.y + half_height, 0}};
  GeoOrderBox3(window, &port.viewWindow);
  GeoSegment3& projected = port.projectedWindow;
  if (ViewProjectPerspective(port.viewWindow.p1, port.eye, port.viewMatrix, &projected.p1) != 0 ||
      ViewProjectPerspective(port.viewWindow.p2, port.eye, port.viewMatrix, &projected.p2) != 0) {
    return 1;
  }

  // Screen y grows downwards.
  port.left = TruncateToInt32(view->clientWidth * port.lowerLeft.x);
  // The corners are fractions of the client area. With a client height of 600, an upper y of 1
  // gives top 0 and a lower y of 0.5 gives bottom 300.
  port.top = TruncateToInt32(view->clientHeight * (1 - port.upperRight.y));
  port.right = TruncateToInt32(view->clientWidth * port.upperRight.x);
  port.bottom = TruncateToInt32(view->clientHeight * (1 - port.lowerLeft.y));
  // Subtracting as doubles avoids integer overflow when the edges were clamped to opposite ends of
  // the range.
  port.width = TruncateToInt32(std::fabs(static_cast<double>(port.right) - port.left));
  port.height = TruncateToInt32(std::fabs(static_cast<double>(port.bottom) - port.top));

  double span_x = std::fabs(projected.p2.x - projected.p1.x);
  double span_y = std::fabs(projected.p2.y - projected.p1.y);
  if (span_x == 0 || span_y == 0) return 1;
  port.xScale = port.width / span_x;
  port.yScale = port.height / span_y;
  port.scale = std::min(port.xScale, port.yScale);
  // This offset puts the window's middle at the middle of the rectangle: for width 800, scale 2
  // and corners at 100 and 300 it is 0, and the midpoint 200 lands on 400.
  port.xOffset = port.width / 2.0 - port.scale * (projected.p1.x + projected.p2.x) / 2;
  port.yOffset = port.height / 2.0 - port.scale * (projected.p1.y + projected.p2.y) / 2;
  *view->viewports[n] = port;
  return 0;
}

void DxfSetLimits(DxfDocument* document, const GeoPoint2& minimum, const GeoPoint2& maximum) {
  if (!document || !document->header) return;
  document->header->limitsMin = minimum;
  document->header->limitsMax = maximum;
}

void DxfSetExtents(DxfDocument* document, const GeoPoint3& minimum, const GeoPoint3& maximum) {
  if (!document || !document->header) return;
  document->header->extentsMin = minimum;
  document->header->extentsMax = maximum;
}
