// The canvas output's world primitives: lines, the dashes of line
// entities, arcs and circles, texts and the edges of 3D faces, each left
// out when its drawing layer is switched off.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/dxf_document.h"
#include "core/geo_arc.h"
#include "core/utf8_text.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "view/canvas_output.h"
#include "view/drawing_primitives.h"
#include "view/text_record.h"
#include "view/view_transform.h"

namespace {

constexpr double kCanvasDegreesToRadians = 0.01745329252;
constexpr double kCanvasTwoPi = 6.2831853072;
constexpr double kRemainderSplit = 0.50000015;  // an absolute length, whatever the line type
constexpr double kDashDegreesPerRadian = 57.296;
constexpr int kDashedCurveMode = 4;

// Beyond this many patterns a dashed line or curve is drawn solid: its
// dashes could not be told apart, and the count must stay an int.
constexpr double kMostPatterns = 100000;

ViewDashPattern* DashPattern(const TevDrawing& drawing) {
  DxfDocument* document = drawing.Document();
  return document && document->view ? &document->view->dash : nullptr;
}

double LineTypeScale(const TevDrawing& drawing) {
  DxfDocument* document = drawing.Document();
  double s = document && document->header ? document->header->scale : 1;
  return s <= 1e-7 ? 1 : s;
}

// Whole patterns fill the length: how many, and the remainder's fate.
struct PatternFit {
  int count;
  bool extra;  // one pattern more, compressed, rather than stretched
  double remainder;
};

PatternFit FitPatterns(double length, double pattern) {
  PatternFit fit{static_cast<int>(std::floor(length / pattern)), false, std::fmod(length, pattern)};
  if (std::fabs(fit.remainder) > 1e-7 && fit.remainder > kRemainderSplit) {
    fit.extra = true;
    ++fit.count;
  }
  return fit;
}

bool PrintFilledTexts() {
  return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::PrintFilledTexts);
}

}  // namespace

void TevCanvasOutput::DrawWorldLine(double x1, double y1, double x2, double y2) {
  // An unset drawing layer (-1) asks for no layer test; it never indexes
  // the table.
  if (DrawLayerOff()) return;
  DrawScreenLine(x1, y1, x2, y2);
}

void TevCanvasOutput::DrawPointsOnScreen(const std::vector<GeoPoint2>& points, bool closed) {
  for (size_t i = 1; i < points.size(); ++i)
    DrawScreenLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  if (closed && points.size() > 1) DrawScreenLine(points.back().x, points.back().y, points.front().x, points.front().y);
}

void TevCanvasOutput::DrawWorldArc(const GeoArc& arc) {
  if (NoArc(arc) || DrawLayerOff()) return;
  DrawPointsOnScreen(TevArcToPoints(arc.cx, arc.cy, arc.radius, arc.start * kCanvasDegreesToRadians,
                                    arc.end * kCanvasDegreesToRadians, TEV_ARC_POINTS),
                     false);
}

void TevCanvasOutput::DrawWorldCircle(double cx, double cy, double radius) {
  if (NoRadius(radius) || DrawLayerOff()) return;
  int pixels = WorldLengthToPixels(radius);
  if (pixels > TEV_CIRCLE_ARC_PIXELS || Printing()) {
    DrawPointsOnScreen(TevArcToPoints(cx, cy, radius, 0, kCanvasTwoPi, TEV_CIRCLE_POINTS), true);
    return;
  }
  double sx, sy;
  WorldToScreen(cx, cy, &sx, &sy);
  if (!TevViewTransform::Drawable(sx) || !TevViewTransform::Drawable(sy)) return;  // no pixel of it shows
  DrawPixelCircle(static_cast<int>(sx), static_cast<int>(sy), pixels);
}

void TevCanvasOutput::DrawEntityLine(double x1, double y1, double x2, double y2) {
  if (DrawLayerOff()) return;
  ViewDashPattern* dash = DashPattern(Drawing());
  if (!dash || dash->length <= 0 || dash->count <= 0) {
    DrawScreenLine(x1, y1, x2, y2);
    return;
  }
  double s = LineTypeScale(Drawing());
  double pattern = std::fabs(s - 1) > 2e-7 ? dash->length * s : dash->length;
  double d = std::hypot(x2 - x1, y2 - y1);
  if (d <= 1e-7 || std::floor(d / pattern) == 0 || !(d / pattern <= kMostPatterns)) {
    DrawScreenLine(x1, y1, x2, y2);
    return;
  }
  PatternFit fit = FitPatterns(d, pattern);
  double k = std::fabs(fit.remainder) <= 1e-7 ? 1 : d / (fit.count * pattern);
  GeoPoint2 at{x1, y1};
  for (int rep = 0; rep < fit.count; ++rep) {
    for (int i = 0; i < dash->count; ++i) {
      const ViewDash& element = dash->dashes[static_cast<size_t>(i)];
      double f = k * s * element.length / d;
      GeoPoint2 next{at.x + f * (x2 - x1), at.y + f * (y2 - y1)};
      double sx1, sy1, sx2, sy2;
      WorldToScreen(at.x, at.y, &sx1, &sy1);
      WorldToScreen(next.x, next.y, &sx2, &sy2);
      DrawPixelSegment(sx1, sy1, sx2, sy2, element.penDown);
      at = next;
    }
  }
}

void TevCanvasOutput::DrawDashedCurve(const GeoArc& arc, double curveLength, bool circle) {
  ViewDashPattern* dash = DashPattern(Drawing());
  if (!dash || dash->lineTypeIndex == 0 || dash->length > curveLength || dash->length <= 0 || dash->count <= 0 ||
      !(curveLength / dash->length <= kMostPatterns)) {
    if (circle) DrawWorldCircle(arc.cx, arc.cy, arc.radius);
    else DrawWorldArc(arc);
    return;
  }
  PatternFit fit = FitPatterns(curveLength, dash->length);
  int m = dash->count;
  double e = 0;
  if (std::fabs(fit.remainder) > 1e-7)
    e = fit.extra ? -(dash->length - fit.remainder) / (fit.count * m) : fit.remainder / (fit.count * m);
  int savedMode = dash->mode;
  dash->mode = kDashedCurveMode;
  ViewDashPattern pattern = *dash;  // the sub-arcs must not see it change
  double c = circle ? 0 : arc.start;
  for (int rep = 0; rep < fit.count; ++rep) {
    for (int i = 0; i < m; ++i) {
      const ViewDash& element = pattern.dashes[static_cast<size_t>(i)];
      double a = c + (element.length + e) * kDashDegreesPerRadian / arc.radius;
      if (element.penDown) DrawWorldArc({arc.cx, arc.cy, arc.radius, GEO_ARC_DEGREES, std::min(c, a), std::max(c, a)});
      c = a;
    }
  }
  dash->mode = savedMode;
}

void TevCanvasOutput::DrawEntityArc(const GeoArc& arc) {
  if (DrawLayerOff()) return;
  GeoArc radians{arc.cx, arc.cy, arc.radius, GEO_ARC_RADIANS, arc.start * kCanvasDegreesToRadians,
                 arc.end * kCanvasDegreesToRadians};
  DrawDashedCurve(arc, GeoArcLength(radians), false);
}

void TevCanvasOutput::DrawEntityCircle(double cx, double cy, double radius) {
  if (DrawLayerOff()) return;
  DrawDashedCurve({cx, cy, radius, GEO_ARC_DEGREES, 0, 360}, radius * kCanvasTwoPi, true);
}

void TevCanvasOutput::Draw3DFace(const TevFace3D& face, double dx, double dy) {
  if (DrawLayerOff()) return;
  for (int i = 0; i < 4; ++i) {
    if (face.invisibleEdges & (1 << i)) continue;
    const GeoPoint3& a = face.corners[i];
    const GeoPoint3& b = face.corners[(i + 1) % 4];
    DrawScreenLine(a.x + dx, a.y + dy, b.x + dx, b.y + dy);
  }
}

// -- texts

void TevCanvasOutput::OutputText(const TevTextRecord& record) {
  if (!record.text) return;
  TevTextRecord drawn = record;  // drawing writes into the record
  if (std::fabs(drawn.offset) > 1e-7) TevApplyTextOffset(&drawn);
  if (DrawLayerOff()) return;
  // A text no font outlines is printed in the canvas' own font rather than
  // left off the page.
  if (Printing() && !PrintFilledTexts()) {
    TevTextRecord outlined = drawn;  // outlining moves its point
    if (TevTextToPolylines(*this, &outlined)) return;
  }
  DrawTextOnCanvas(&drawn);
}

void TevCanvasOutput::DrawTextOnCanvas(TevTextRecord* record) {
  // Tenths of a degree within a turn; an angle of no number turns nothing.
  double turn = std::fmod(record->angle, 360);
  record->font.escapement = std::isfinite(turn) ? static_cast<int32_t>(turn * 10) : 0;
  int pixels = WorldLengthToPixels(record->height * TEV_TEXT_EM_FACTOR);
  record->font.height = -pixels;
  if (pixels == 0) return;
  GeoPoint2 base = TevTextBaselinePoint(*record);
  record->x = base.x;
  record->y = base.y;
  SetTextColorIndex(record->color);
  double sx, sy;
  WorldToScreen(base.x, base.y, &sx, &sy);
  if (!TevViewTransform::Drawable(sx) || !TevViewTransform::Drawable(sy)) return;
  // Compared as the bytes of the record (numbers and characters only, no
  // padding): the members one by one cost more than the rest of a label.
  static_assert(sizeof(TevLogFont) == TEV_LOGFONT_BYTES);
  if (!textFontSet_ || std::memcmp(&record->font, &textLogFont_, sizeof textLogFont_) != 0) {
    textLogFont_ = record->font;
    textFont_ = TevCanvasFontOf(record->font);
    textFont_.escapement = record->font.escapement;
    textFontSet_ = true;
  }
  std::string_view text = record->text;
  if (record->length >= 0) text = text.substr(0, TevUtf8CharsPrefix(text, static_cast<size_t>(record->length)));
  DrawPixelText(static_cast<int>(sx), static_cast<int>(sy), text, textFont_, record->horizontalAlign | TEV_ALIGN_BASELINE);
}
