/*
 * Builds fallback drawing from a canvas's own DrawLine and FillPatternPolygon, for canvases that
 * do not override these methods.
 */
#include "platform/canvas.h"

void TevCanvas::DrawFocusRect(const TevRect& rect) {
  if (rect.Empty()) return;
  // The right and bottom edges lie outside rect, so the last pixels are one less: left = 10 and
  // right = 15 put dots at x = 10, 12 and 14.
  int right = rect.right - 1, bottom = rect.bottom - 1;
  // Every other pixel along the four edges, as the desktop's focus frame.
  for (int x = rect.left; x <= right; x += 2) {
    DrawLine(x, rect.top, x, rect.top, TevArgb(0, 0, 0));
    DrawLine(x, bottom, x, bottom, TevArgb(0, 0, 0));
  }
  for (int y = rect.top; y <= bottom; y += 2) {
    DrawLine(rect.left, y, rect.left, y, TevArgb(0, 0, 0));
    DrawLine(right, y, right, y, TevArgb(0, 0, 0));
  }
}

void TevCanvas::FillPatternRegion(const TevPoint* points, const int* counts, int loops,
                                  const TevMonoPattern& pattern, TevColor fore, TevColor back) {
  // counts[0] is read only when there is a loop.
  if (loops > 0) FillPatternPolygon(points, counts[0], pattern, fore, back);
}

void TevCanvas::FillPatternPolygons(const TevPoint* points, const int* counts, int polygons,
                                    const TevMonoPattern& pattern, TevColor fore, TevColor back) {
  for (int i = 0; i < polygons; ++i) {
    FillPatternPolygon(points, counts[i], pattern, fore, back);
    points += counts[i];
  }
}
