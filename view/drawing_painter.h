#pragma once
// A paint of a drawing window into the output it is handed: the window's
// screen for a paint, a printed page for a print. On the screen the grid,
// the axis border, the contour, the formwork plan's references of the story
// above, the origin marker and the nodes go with the entities; a printed
// page holds the entities alone, all of them.
#include <vector>

#include "core/geometry2d.h"

class CTevGraphWindow;
class TevCanvasOutput;

class TevDrawingPainter {
 public:
  TevDrawingPainter(CTevGraphWindow& window, TevCanvasOutput& output) : window_(window), output_(output) {}

  void DrawDrawing();
  // The grid in the grid colour (in the background colour: erased), each
  // line in whole pixels across the client area; nothing when its lines
  // would lie two pixels apart or closer.
  void DrawGridInColour();
  void EraseGrid();
  // The axis border and the contour of a story window, when shown or
  // forced (then in the background colour if hidden).
  void DrawBorder(bool force);
  void DrawContour(bool force);
  // Set the aid's shown flag and draw it, or draw it over in the
  // background colour.
  void ShowBorder();
  void HideBorder();
  void ShowContour();
  void HideContour();

 private:
  void DrawGrid();
  void DrawPolylineIn(const std::vector<GeoPoint2>& points, bool closed, int color);
  void DrawReferenceSegments();
  void DrawOriginMarker();
  void DrawNodes();

  CTevGraphWindow& window_;
  TevCanvasOutput& output_;
};
