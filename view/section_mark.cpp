/*
 * Draws the section lines of a project on a drawing view: the polyline, a marker at both ends and
 * the section's name beside each. TevDrawSectionMarks makes a short-lived mark for each
 * definition, whose constructor reads the angle and sizes that the drawing methods share. The sign
 * of size_ carries the side the markers point to, so the marker geometry is written once. Marker
 * and name positions are given in a frame centred on the end point and turned by the line angle.
 */
#include "view/section_mark.h"

#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/line_types.h"
#include "model/drawing_view.h"
#include "model/general_settings.h"
#include "model/project.h"
#include "model/section_definition.h"
#include "model/story.h"
#include "platform/hatch_patterns.h"
#include "view/drawing_primitives.h"
#include "view/graph_window.h"
#include "view/text_record.h"

namespace {

using SectionMarkField = TevSectionSettings;

// Rotates p counter-clockwise about zero, then moves it to origin: with 90 degrees, (1, 0) lands
// one unit above origin.
GeoPoint2 SectionMarkTurned(const GeoPoint2& origin, double degrees, const GeoPoint2& p) {
  double c = std::cos(degrees * GEO_DEG_TO_RAD), s = std::sin(degrees * GEO_DEG_TO_RAD);
  return {origin.x + p.x * c - p.y * s, origin.y + p.x * s + p.y * c};
}

}  // namespace

TEV_SECTION_MARK::TEV_SECTION_MARK(TevDrawingView& out, const TevSectionDefinition& definition)
    : out_(out), definition_(definition) {
  const TevByteView s = definition.settings.View();
  angle_ = s.Double(SectionMarkField::LineAngle);
  size_ = s.Double(SectionMarkField::MarkerHeight);
  // A negative size mirrors both marker axes, which amounts to a half turn about the end point.
  // DrawName tests the flag again for the text's own angle.
  if (s.Int(SectionMarkField::SideFlag) == 0) size_ = -size_;
  height_ = s.Double(SectionMarkField::TextHeight);
}

void TEV_SECTION_MARK::Draw() {
  const TevByteView s = definition_.settings.View();
  // The point count also guards front() and back() below, which need a non-empty list.
  if (!s.Flag(SectionMarkField::SectionLineDrawn) || definition_.points.size() < 2) return;
  out_.SelectLayer(0);
  std::string lineType = s.Text(SectionMarkField::LineType, SectionMarkField::LineTypeSize);
  out_.SelectLineType(TevFindLineType(lineType));
  out_.SelectPen(s.Int(SectionMarkField::SectionColor));
  const std::vector<GeoPoint2>& p = definition_.points;
  for (size_t i = 0; i + 1 < p.size(); ++i) out_.DrawEntityLine(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
  // Drops the section's line type so that the end markers are not drawn with it.
  out_.SelectLineType(nullptr);
  DrawEndMarker(p.front(), 0);
  DrawEndMarker(p.back(), 1);
}

void TEV_SECTION_MARK::DrawEndMarker(const GeoPoint2& point, int end) {
  const TevByteView s = definition_.settings.View();
  int colour = s.Int(SectionMarkField::SectionColor);
  out_.SelectPen(colour);
  // With S = 3 the first end gets h = 1, w = 1: an arrow base from (0, 1) to (2, 1) and its tip at
  // (1, 3). The last end has w = -1, so its base runs from (-2, 1) to (0, 1) and its tip is (-1,
  // 3). With S = -3 all these signs flip.
  double S = size_, h = S / 3, w = end == 0 ? S / 3 : -S / 3;
  auto line = [&](GeoPoint2 a, GeoPoint2 b) { TevDrawRotatedLine(out_, point.x, point.y, angle_, a, b); };
  int form = s.Int(SectionMarkField::MarkerForm);
  if (form == TEV_SECTION_MARKER_TICK) {
    line({0, h}, {0, S});
  } else if (form == TEV_SECTION_MARKER_ARROW || form == TEV_SECTION_MARKER_FILLED_ARROW) {
    GeoPoint2 a{w - h, h}, b{w + h, h}, tip{w, S};
    if (form == TEV_SECTION_MARKER_FILLED_ARROW) {
      // The blank pattern paints its background colour alone: a solid fill.
      const GeoPoint2 triangle[3] = {SectionMarkTurned(point, angle_, a), SectionMarkTurned(point, angle_, b),
                                     SectionMarkTurned(point, angle_, tip)};
      out_.FillHatchPolygon(triangle, 3,
                            {.pattern = TEV_HATCH_PATTERN_FIRST, .colorIndex = colour, .backgroundIndex = colour, .layer = 0});
    }
    // The outline is drawn for both arrow forms, over the fill when there is one.
    line(a, b);
    line(a, tip);
    line(b, tip);
  }
  DrawName(point, end);
}

void TEV_SECTION_MARK::DrawName(const GeoPoint2& point, int end) {
  const TevByteView s = definition_.settings.View();
  std::string designation = s.Text(SectionMarkField::Description, SectionMarkField::DescriptionSize);
  if (designation.empty()) return;
  double k = s.Double(SectionMarkField::TextLevel);
  // The name sits half a marker size from the end along the line, and k across it. For size 3 and
  // k = 1 the first end's anchor is (-1.5, 1); with side flag 0 the size is -3 and it becomes
  // (1.5, 1), k keeping its sign.
  GeoPoint2 at = SectionMarkTurned(point, angle_, {end == 0 ? -size_ / 2 : size_ / 2, k});
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.text = designation.c_str();
  record.font = s.Font(SectionMarkField::TextFont);
  record.height = height_;
  record.color = s.Int(SectionMarkField::TextColor);
  record.x = at.x, record.y = at.y;
  record.angle = angle_;
  bool first = end == 0;
  if (s.Int(SectionMarkField::SideFlag) == 0) {
    record.angle = angle_ + 180;
    TevNormalizeAngle(&record.angle);
    // The half turn reverses the reading direction, so the alignment is swapped to let the text
    // still run to the same side of its anchor.
    first = !first;
  }
  record.horizontalAlign = first ? TEV_ALIGN_RIGHT : TEV_ALIGN_LEFT;
  record.verticalAlign = TEV_ALIGN_TOP;
  out_.DrawTextRecord(record);
}

void TEV_SECTION_MARK::DrawPreview() {
  const std::vector<GeoPoint2>& p = definition_.points;
  // Testing i + 1 against the size keeps an empty list from wrapping around, as size() - 1 would.
  // No pen or line type is chosen here, so the ones already selected on the view apply.
  for (size_t i = 0; i + 1 < p.size(); ++i) out_.DrawWorldLine(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
}

void TevDrawSectionMarks(CTevGraphWindow& window, TevDrawingView& out) {
  TevStory* story = window.Document().Story();
  // A drawing without a story, or a story without a project, has no sections to draw.
  TevProject* project = story ? story->Project() : nullptr;
  if (!project) return;
  for (const TevSectionDefinition& definition : project->sections) TEV_SECTION_MARK(out, definition).Draw();
}
