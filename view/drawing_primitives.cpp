#include "view/drawing_primitives.h"

#include <algorithm>
#include <cmath>

#include "core/dxf_document.h"
#include "core/geo_arc.h"
#include "model/drawing.h"
#include "platform/canvas.h"
#include "view/graph_window.h"
#include "view/view_transform.h"

namespace {

constexpr double kPrimitiveDegreesToRadians = 0.01745329252;
constexpr double kPrimitiveTwoPi = 6.2831853072;
constexpr double kTwoPiLimit = 6.28318603551853;
constexpr double kRemainderSplit = 0.50000015;  // an absolute length, whatever the line type
constexpr double kDashDegreesPerRadian = 57.296;
constexpr int kDashedCurveMode = 4;

const char* kContinuous = "CONTINUOUS";

// The current line type's name for records and entities; null (no name at
// all) when none is set.
const char* EntityLineTypeName(const CTevGraphWindow& window) {
  const DxfLineType* type = window.LineType();
  return type && !type->name.empty() ? type->name.c_str() : nullptr;
}

GeoPoint2 LessOrigin(const CTevGraphWindow& window, double x, double y) {
  return {x - window.DxfOrigin().x, y - window.DxfOrigin().y};
}

ViewDashPattern* DashPattern(CTevGraphWindow& window) {
  DxfDocument* document = window.Drawing().Document();
  return document && document->view ? &document->view->dash : nullptr;
}

double LineTypeScale(CTevGraphWindow& window) {
  DxfDocument* document = window.Drawing().Document();
  double s = document && document->header ? document->header->scale : 1;
  return s <= 1e-7 ? 1 : s;
}

void DrawPointsOnScreen(CTevGraphWindow& window, const std::vector<GeoPoint2>& points, bool closed) {
  for (size_t i = 1; i < points.size(); ++i)
    window.DrawScreenLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  if (closed && points.size() > 1)
    window.DrawScreenLine(points.back().x, points.back().y, points.front().x, points.front().y);
}

double Reduced(double angle) {
  // Far above a turn, where subtracting one would change nothing, at once.
  if (angle > 1e6) angle = std::fmod(angle, kPrimitiveTwoPi);
  while (angle > kTwoPiLimit) angle -= kPrimitiveTwoPi;
  return angle;
}

GeoPoint2 ArcPoint(double cx, double cy, double r, double t) {
  auto near = [t](double angle) { return std::fabs(t - angle) <= 1e-7 * (1 + angle); };
  if (near(kPrimitiveTwoPi) || std::fabs(t) <= 1e-7) return {cx + r, cy};
  if (near(1.5707963268)) return {cx, cy + r};
  if (near(3.1415926536)) return {cx - r, cy};
  if (near(4.7123889804)) return {cx, cy - r};
  GeoPoint2 p{cx + r * std::cos(t), cy + r * std::sin(t)};
  if (std::fabs(p.x) <= 1e-7) p.x = 0;
  if (std::fabs(p.y) <= 1e-7) p.y = 0;
  return p;
}

// Beyond this many patterns a dashed line or curve is drawn solid: its
// dashes could not be told apart, and the count must stay an int.
constexpr double kMostPatterns = 100000;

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

void DrawDashedCurve(CTevGraphWindow& window, const GeoArc& arc, double curveLength, bool circle) {
  ViewDashPattern* dash = DashPattern(window);
  if (!dash || dash->lineTypeIndex == 0 || dash->length > curveLength || dash->length <= 0 ||
      dash->count <= 0 || !(curveLength / dash->length <= kMostPatterns)) {
    if (circle) TevDrawCircle(window, arc.cx, arc.cy, arc.radius);
    else TevDrawArc(window, arc);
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
      if (element.penDown) TevDrawArc(window, {arc.cx, arc.cy, arc.radius, GEO_ARC_DEGREES, std::min(c, a), std::max(c, a)});
      c = a;
    }
  }
  dash->mode = savedMode;
}

}  // namespace

std::vector<GeoPoint2> TevArcToPoints(double cx, double cy, double r, double a0, double a1, int n) {
  std::vector<GeoPoint2> points;
  if (n <= 0) return points;
  if (n == 1) return {{cx, cy}};
  a0 = Reduced(a0);
  a1 = Reduced(a1);
  double sweep = a0 <= a1 + 1e-7 * (1 + std::fabs(a1)) ? a1 - a0 : kPrimitiveTwoPi - a0 + a1;
  double step = sweep / (n - 1);
  points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    double t = a0 + i * step;
    if (t > kTwoPiLimit) t -= kPrimitiveTwoPi;
    points.push_back(ArcPoint(cx, cy, r, t));
  }
  return points;
}

std::vector<GeoPoint2> TevCircleToPoints(double cx, double cy, double r, int n) {
  std::vector<GeoPoint2> points;
  for (int i = 0; i < n; ++i) {
    double theta = i * (360.0 / n) * kPrimitiveDegreesToRadians;
    points.push_back({cx + r * std::cos(theta), cy + r * std::sin(theta)});
  }
  return points;
}

void TevDrawArcOnDC(TevCanvas& canvas, double cx, double cy, double r, double start, double end) {
  if (std::fabs(r) <= 1e-7) return;
  std::vector<GeoPoint2> points = TevArcToPoints(cx, cy, r, (360 - end) * kPrimitiveDegreesToRadians,
                                                 (360 - start) * kPrimitiveDegreesToRadians, TEV_DC_ARC_POINTS);
  std::vector<TevPoint> pixels;
  pixels.reserve(points.size());
  for (const GeoPoint2& p : points) pixels.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
  canvas.Polyline(pixels.data(), static_cast<int>(pixels.size()));
}

void TevDrawArc(CTevGraphWindow& window, const GeoArc& arc) {
  if (std::fabs(arc.radius) <= 1e-7 || std::fabs(arc.start - arc.end) <= 1e-7 * (1 + std::fabs(arc.end)))
    return;
  if (window.DxfOutput()) {
    TevDxfWriteArc(window.DxfOutput(), window.DxfLayerName().c_str(), window.PenColor(), kContinuous,
                   LessOrigin(window, arc.cx, arc.cy), arc.radius, arc.start, arc.end);
    return;
  }
  if (TevLineTarget* target = window.LineTarget()) {
    target->AddArc(window.DrawLayer(), window.PenColor(), kContinuous, arc);
    return;
  }
  if (window.DrawLayerOff()) return;
  DrawPointsOnScreen(window,
                     TevArcToPoints(arc.cx, arc.cy, arc.radius, arc.start * kPrimitiveDegreesToRadians,
                                    arc.end * kPrimitiveDegreesToRadians, TEV_ARC_POINTS),
                     false);
}

void TevDrawCircle(CTevGraphWindow& window, double cx, double cy, double radius) {
  if (std::fabs(radius) <= 1e-7) return;
  if (window.DxfOutput()) {
    TevDxfWriteCircle(window.DxfOutput(), window.DxfLayerName().c_str(), window.PenColor(), kContinuous,
                      LessOrigin(window, cx, cy), radius);
    return;
  }
  if (TevLineTarget* target = window.LineTarget()) {
    target->AddCircle(window.DrawLayer(), window.PenColor(), kContinuous, {cx, cy}, radius);
    return;
  }
  if (window.DrawLayerOff()) return;
  int pixels = window.WorldLengthToPixels(radius);
  if (pixels > TEV_CIRCLE_ARC_PIXELS || window.Printing()) {
    DrawPointsOnScreen(window, TevArcToPoints(cx, cy, radius, 0, kPrimitiveTwoPi, TEV_CIRCLE_POINTS), true);
    return;
  }
  double sx, sy;
  window.WorldToScreen(cx, cy, &sx, &sy);
  if (!TevViewTransform::Drawable(sx) || !TevViewTransform::Drawable(sy)) return;  // no pixel of it shows
  window.DrawPixelCircle(static_cast<int>(sx), static_cast<int>(sy), pixels);
}

void TevDrawLineEntityGeometry(CTevGraphWindow& window, const GeoPoint2& p1, const GeoPoint2& p2) {
  if (window.DxfOutput()) {
    TevDxfWriteLine(window.DxfOutput(), window.DxfLayerName().c_str(), window.PenColor(),
                    EntityLineTypeName(window), LessOrigin(window, p1.x, p1.y), LessOrigin(window, p2.x, p2.y));
    return;
  }
  if (TevLineTarget* target = window.LineTarget()) {
    const char* name = EntityLineTypeName(window);
    target->AddLine(window.DrawLayer(), window.PenColor(), name ? name : "", p1, p2);
    return;
  }
  if (window.DrawLayerOff()) return;
  ViewDashPattern* dash = DashPattern(window);
  if (!dash || dash->length <= 0 || dash->count <= 0) {
    window.DrawScreenLine(p1.x, p1.y, p2.x, p2.y);
    return;
  }
  double s = LineTypeScale(window);
  double pattern = std::fabs(s - 1) > 2e-7 ? dash->length * s : dash->length;
  double d = std::hypot(p2.x - p1.x, p2.y - p1.y);
  if (d <= 1e-7 || std::floor(d / pattern) == 0 || !(d / pattern <= kMostPatterns)) {
    window.DrawScreenLine(p1.x, p1.y, p2.x, p2.y);
    return;
  }
  PatternFit fit = FitPatterns(d, pattern);
  double k = std::fabs(fit.remainder) <= 1e-7 ? 1 : d / (fit.count * pattern);
  GeoPoint2 at = p1;
  for (int rep = 0; rep < fit.count; ++rep) {
    for (int i = 0; i < dash->count; ++i) {
      const ViewDash& element = dash->dashes[static_cast<size_t>(i)];
      double f = k * s * element.length / d;
      GeoPoint2 next{at.x + f * (p2.x - p1.x), at.y + f * (p2.y - p1.y)};
      double sx1, sy1, sx2, sy2;
      window.WorldToScreen(at.x, at.y, &sx1, &sy1);
      window.WorldToScreen(next.x, next.y, &sx2, &sy2);
      window.DrawPixelSegment(sx1, sy1, sx2, sy2, element.penDown);
      at = next;
    }
  }
}

void TevDrawArcEntityGeometry(CTevGraphWindow& window, const GeoArc& arc) {
  if (window.DxfOutput()) {
    TevDxfWriteArc(window.DxfOutput(), window.DxfLayerName().c_str(), window.PenColor(),
                   EntityLineTypeName(window), LessOrigin(window, arc.cx, arc.cy), arc.radius, arc.start,
                   arc.end);
    return;
  }
  if (TevLineTarget* target = window.LineTarget()) {
    const char* name = EntityLineTypeName(window);
    target->AddArc(window.DrawLayer(), window.PenColor(), name ? name : "", arc);
    return;
  }
  if (window.DrawLayerOff()) return;
  GeoArc radians{arc.cx, arc.cy, arc.radius, GEO_ARC_RADIANS, arc.start * kPrimitiveDegreesToRadians,
                 arc.end * kPrimitiveDegreesToRadians};
  DrawDashedCurve(window, arc, GeoArcLength(radians), false);
}

void TevDrawCircleEntityGeometry(CTevGraphWindow& window, double cx, double cy, double radius) {
  if (window.DxfOutput()) {
    TevDxfWriteCircle(window.DxfOutput(), window.DxfLayerName().c_str(), window.PenColor(),
                      EntityLineTypeName(window), LessOrigin(window, cx, cy), radius);
    return;
  }
  if (TevLineTarget* target = window.LineTarget()) {
    const char* name = EntityLineTypeName(window);
    target->AddCircle(window.DrawLayer(), window.PenColor(), name ? name : "", {cx, cy}, radius);
    return;
  }
  if (window.DrawLayerOff()) return;
  DrawDashedCurve(window, {cx, cy, radius, GEO_ARC_DEGREES, 0, 360}, radius * kPrimitiveTwoPi, true);
}

void TevDraw3DFace(CTevGraphWindow& window, const TevFace3D& face, double dx, double dy) {
  if (window.DxfOutput()) {
    TevDxfWrite3DFace(window.DxfOutput(), window.DxfLayerName().c_str(), window.PenColor(), face,
                      dx - window.DxfOrigin().x, dy - window.DxfOrigin().y);
    return;
  }
  bool toTarget = window.LineTarget() != nullptr;
  if (!toTarget && window.DrawLayerOff()) return;
  for (int i = 0; i < 4; ++i) {
    if (face.invisibleEdges & (1 << i)) continue;
    const GeoPoint3& a = face.corners[i];
    const GeoPoint3& b = face.corners[(i + 1) % 4];
    if (toTarget) window.DrawWorldLine(a.x + dx, a.y + dy, b.x + dx, b.y + dy);
    else window.DrawScreenLine(a.x + dx, a.y + dy, b.x + dx, b.y + dy);
  }
}

// The window's side.

std::string CTevGraphWindow::DxfLayerName() const {
  const TevLayer* layer = drawing_->Layers().At(drawLayer_);
  return !layer ? "0" : !layer->dxfName.empty() ? layer->dxfName : TevDxfLayerName(layer->name);
}

bool CTevGraphWindow::DrawLayerOff() const { return drawLayer_ != -1 && !drawing_->LayerOn(drawLayer_); }

void CTevGraphWindow::DrawScreenLine(double x1, double y1, double x2, double y2) {
  if (!canvas_) return;
  double px1, py1, px2, py2;
  WorldToScreen(x1, y1, &px1, &py1);
  WorldToScreen(x2, y2, &px2, &py2);
  DrawPixelLine(px1, py1, px2, py2);
}

void CTevGraphWindow::DrawPixelCircle(int sx, int sy, int r) {
  if (!canvas_) return;
  FlushDrawing();  // the circle comes after the lines drawn before it
  canvas_->SetBrush(TevBrush{});
  brushColor_ = -1;
  canvas_->Ellipse({sx - r, sy - r, sx + r, sy + r});
}

void CTevGraphWindow::DrawEntityLine(double x1, double y1, double x2, double y2) {
  TevDrawLineEntityGeometry(*this, {x1, y1}, {x2, y2});
}

void CTevGraphWindow::DrawWorldCircle(double cx, double cy, double r) { TevDrawCircle(*this, cx, cy, r); }

void CTevGraphWindow::DrawWorldArc(const GeoArc& arc) { TevDrawArc(*this, arc); }

void CTevGraphWindow::DrawEntityArc(const GeoArc& arc) { TevDrawArcEntityGeometry(*this, arc); }

void CTevGraphWindow::DrawEntityCircle(double cx, double cy, double r) {
  TevDrawCircleEntityGeometry(*this, cx, cy, r);
}
