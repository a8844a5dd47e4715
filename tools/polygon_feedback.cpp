/*
 * Draws the inverted picture of an unfinished polygon in one call and keeps no state, so the
 * caller must pass the same corners and cursor again to erase it.
 */
#include "tools/polygon_feedback.h"

#include <cmath>

#include "platform/canvas.h"
#include "view/screen_output.h"

namespace {

constexpr int kFeedbackCrossArm = 5;  // pixels each way from the first corner

}  // namespace

void TevDrawPolygonFeedback(TevScreenOutput& screen, const std::vector<GeoPoint2>& corners, const GeoPoint2& cursor) {
  // Without a corner there is no place for the cross, and front() and back() need one.
  if (corners.empty()) return;
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  double sx = 0, sy = 0;
  // The cross is laid out in pixels, so it keeps its size at any zoom: a corner at pixel x 100
  // gives an arm from 95 to 105.
  screen.WorldToScreen(corners.front().x, corners.front().y, &sx, &sy);
  const int x = static_cast<int>(std::lround(sx)), y = static_cast<int>(std::lround(sy));
  const int across[] = {x - kFeedbackCrossArm, y, x + kFeedbackCrossArm, y};
  const int upright[] = {x, y - kFeedbackCrossArm, x, y + kFeedbackCrossArm};
  screen.DrawScreenPolyline(across, 2);
  screen.DrawScreenPolyline(upright, 2);
  for (size_t i = 1; i < corners.size(); ++i)
    screen.DrawWorldLine(corners[i - 1].x, corners[i - 1].y, corners[i].x, corners[i].y);
  // With a single corner the loop above draws nothing and this line starts at the cross.
  screen.DrawWorldLine(corners.back().x, corners.back().y, cursor.x, cursor.y);
  screen.SetRasterMode(previous);
  screen.EndDraw();
}
