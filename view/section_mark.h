#pragma once
// The plan mark of a stored section, drawn in every story window after its
// entities: the section line in its line type and colour, and at both ends
// a marker towards the side looked at with the section's designation. The
// section mode draws the bare line as its feedback.
#include "core/geometry2d.h"

class CTevGraphWindow;
class TevDrawingView;
struct TevSectionDefinition;

// End marker forms.
enum : int {
  TEV_SECTION_MARKER_TICK = 0,
  TEV_SECTION_MARKER_ARROW = 1,
  TEV_SECTION_MARKER_FILLED_ARROW = 2,
};

class TEV_SECTION_MARK {
 public:
  TEV_SECTION_MARK(TevDrawingView& out, const TevSectionDefinition& definition);

  // The line, both markers and both labels, unless the definition's line
  // is not drawn in plan.
  void Draw();
  // The marker of the definition's form at the first (end 0) or the last
  // point (end 1), then its label.
  void DrawEndMarker(const GeoPoint2& point, int end);
  void DrawName(const GeoPoint2& point, int end);
  // The bare polyline in the output's current pen.
  void DrawPreview();

 private:
  TevDrawingView& out_;
  const TevSectionDefinition& definition_;
  double angle_;   // the line angle θ, degrees
  double size_;    // the marker size, negative when looking to the right
  double height_;  // the label's text height
};

// The marks of every section of the window's project; nothing in a
// general drawing.
void TevDrawSectionMarks(CTevGraphWindow& window, TevDrawingView& out);
