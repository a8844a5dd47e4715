// The library object in plan: drawn, picked, measured and told about, all
// at its effective insertion point.
#include <algorithm>
#include <cmath>

#include "annotation/library_entity.h"
#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/dxf_entities.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "model/drawing_view.h"

namespace {

constexpr int TEV_STR_LIBRARY_ANGLE = 12040;    // "Açı\t\t\t= %f"
constexpr int TEV_STR_LIBRARY_SCALE_X = 12260;  // "X Oran\t\t\t= %f"
constexpr int TEV_STR_LIBRARY_SCALE_Y = 12270;
constexpr int TEV_STR_LIBRARY_SCALE_Z = 12280;
constexpr int TEV_STR_LIBRARY_FILE = 12140;  // "Dosya\t\t\t= %s"
constexpr int kLibraryArcExtentPoints = 300;
constexpr double kLibraryDegree = 3.14159265358979323846 / 180.0;

// Library shapes are stored relative to the insertion point. Only the centre is shifted; radius
// and angles, in degrees, pass unchanged.
GeoArc LibArcAt(const TevLibraryArc& a, const GeoPoint2& at) {
  return {a.centre.x + at.x, a.centre.y + at.y, a.radius, GEO_ARC_DEGREES, a.start, a.end};
}

GeoArc LibCircleAt(const TevLibraryCircle& c, const GeoPoint2& at) {
  return {c.centre.x + at.x, c.centre.y + at.y, c.radius, GEO_ARC_DEGREES, 0, 360};
}

// Edge k runs from corner k to the next one in plan, with z dropped. For k = 3 the modulo gives
// corner 0, which closes the face.
GeoSegment2 LibEdge(const TevLibraryFace& face, int k, const GeoPoint2& at) {
  const GeoPoint3& a = face.corners[k];
  const GeoPoint3& b = face.corners[(k + 1) % 4];
  return {{a.x + at.x, a.y + at.y}, {b.x + at.x, b.y + at.y}};
}

// A set bit hides an edge: flags of 5 hide edges 0 and 2 and leave 1 and 3 visible.
bool LibEdgeVisible(const TevLibraryFace& face, int k) { return !(face.flags & (1 << k)); }

}  // namespace

void TEV_LIBRARY_ENTITY::Draw(TevDrawingView& out) {
  if (HiddenInWorkingMode()) return;
  const GeoPoint2 at = EffectivePoint();
  out.SelectPen(color);
  out.SelectLineType(nullptr);
  out.SelectLayer(layer);
  for (const TevLibraryArc& a : geometry.arcs) out.DrawWorldArc(LibArcAt(a, at));
  for (const TevLibraryCircle& c : geometry.circles) out.DrawWorldCircle(c.centre.x + at.x, c.centre.y + at.y, c.radius);
  for (const TevLibraryLine& l : geometry.lines)
    out.DrawWorldLine(l.start.x + at.x, l.start.y + at.y, l.end.x + at.x, l.end.y + at.y);
  for (const TevLibraryFace& f : geometry.faces) {
    // The corners stay relative and keep their z; the plan shift goes in as separate arguments,
    // and the flags carry the hidden edges along.
    TevFace3D face{{f.corners[0], f.corners[1], f.corners[2], f.corners[3]}, f.flags};
    out.Draw3DFace(face, at.x, at.y);
  }
}

// Returns true at the first shape that crosses one of the four sides. An object lying wholly
// inside the polygon crosses none and gives false, and hidden face edges do not count.
bool TEV_LIBRARY_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  const GeoPoint2 at = EffectivePoint();
  for (const GeoSegment2& side : sides) {
    GeoPoint2 p1, p2;
    int count = 0;
    // The comma operator runs the intersection first and then tests the count it wrote; the points
    // themselves are not used.
    for (const TevLibraryArc& a : geometry.arcs)
      if (GeoIntersectArcSegment(LibArcAt(a, at), side, &p1, &p2, &count), count > 0) return true;
    for (const TevLibraryCircle& c : geometry.circles)
      if (GeoIntersectCircleSegment(LibCircleAt(c, at), side, &p1, &p2, &count), count > 0) return true;
    for (const TevLibraryLine& l : geometry.lines) {
      GeoSegment2 s{{l.start.x + at.x, l.start.y + at.y}, {l.end.x + at.x, l.end.y + at.y}};
      if (GeoCrossSegments(s, side, &p1)) return true;
    }
    for (const TevLibraryFace& f : geometry.faces)
      for (int k = 0; k < 4; ++k)
        if (LibEdgeVisible(f, k) && GeoCrossSegments(LibEdge(f, k, at), side, &p1)) return true;
  }
  return false;
}

// Draws plan lines only, in the pen and raster mode already set on the output, which is what lets
// the placing mode use it for inverted feedback.
void TEV_LIBRARY_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  const GeoPoint2 at = EffectivePoint();
  // A usable outline replaces all the other shapes, so faces, arcs, circles and lines are drawn
  // only without one.
  if (!geometry.noOutline && !geometry.outline.empty()) {
    // An open polyline: the edge back to the first point is not drawn.
    for (size_t i = 1; i < geometry.outline.size(); ++i) {
      const GeoPoint2& a = geometry.outline[i - 1];
      const GeoPoint2& b = geometry.outline[i];
      out.DrawWorldLine(a.x + at.x, a.y + at.y, b.x + at.x, b.y + at.y);
    }
    return;
  }
  for (const TevLibraryFace& f : geometry.faces)
    for (int k = 0; k < 4; ++k)
      if (LibEdgeVisible(f, k)) {
        GeoSegment2 e = LibEdge(f, k, at);
        out.DrawWorldLine(e.p1.x, e.p1.y, e.p2.x, e.p2.y);
      }
  for (const TevLibraryArc& a : geometry.arcs) out.DrawWorldArc(LibArcAt(a, at));
  for (const TevLibraryCircle& c : geometry.circles) out.DrawWorldCircle(c.centre.x + at.x, c.centre.y + at.y, c.radius);
  for (const TevLibraryLine& l : geometry.lines)
    out.DrawWorldLine(l.start.x + at.x, l.start.y + at.y, l.end.x + at.x, l.end.y + at.y);
}

// The grips sit on the corners of the upright bounding box, so they do not turn with the object.
void TEV_LIBRARY_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  DrawGrip(out, {box.x1, box.y1});
  DrawGrip(out, {box.x2, box.y2});
  DrawGrip(out, {box.x1, box.y2});
  DrawGrip(out, {box.x2, box.y1});
}

void TEV_LIBRARY_ENTITY::ComputeExtents() {
  const GeoPoint2 at = EffectivePoint();
  // The box starts inside out, so the first point sets all four sides. With no shapes it stays
  // that way.
  box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  auto grow = [this](double x, double y) {
    box.x1 = std::min(box.x1, x), box.y1 = std::min(box.y1, y);
    box.x2 = std::max(box.x2, x), box.y2 = std::max(box.y2, y);
  };
  for (const TevLibraryFace& f : geometry.faces)
    for (const GeoPoint3& c : f.corners) grow(c.x + at.x, c.y + at.y);
  for (const TevLibraryLine& l : geometry.lines) grow(l.start.x + at.x, l.start.y + at.y), grow(l.end.x + at.x, l.end.y + at.y);
  for (const TevLibraryArc& a : geometry.arcs) {
    double sweep = TevCcwSweep(a.start, a.end);
    // The points include both ends of the arc: a sweep of 90 degrees is cut into 299 steps of
    // about 0.3 degrees. Dividing by 300 would stop short of the end.
    for (int i = 0; i < kLibraryArcExtentPoints; ++i) {
      double t = (a.start + sweep * i / (kLibraryArcExtentPoints - 1)) * kLibraryDegree;
      grow(a.centre.x + at.x + a.radius * std::cos(t), a.centre.y + at.y + a.radius * std::sin(t));
    }
  }
  for (const TevLibraryCircle& c : geometry.circles) {
    // Two opposite corners of the circle's square are enough, since grow treats each axis
    // separately.
    grow(c.centre.x + at.x - c.radius, c.centre.y + at.y - c.radius);
    grow(c.centre.x + at.x + c.radius, c.centre.y + at.y + c.radius);
  }
  GrowDrawingExtents();
}

// A point anywhere in the box hits, even between the shapes, and the second argument is ignored.
bool TEV_LIBRARY_ENTITY::HitTest(const GeoPoint2& point, double) { return BoxContains(point); }

// Gives 0 inside the box, otherwise the smallest distance found for its four sides. The shapes
// themselves are not measured.
double TEV_LIBRARY_ENTITY::DistanceTo(const GeoPoint2& p) {
  if (BoxContains(p)) return 0;
  double best = TEV_FAR_AWAY;
  const GeoSegment2 sides[4] = {{{box.x1, box.y1}, {box.x2, box.y1}},
                                {{box.x2, box.y1}, {box.x2, box.y2}},
                                {{box.x2, box.y2}, {box.x1, box.y2}},
                                {{box.x1, box.y2}, {box.x1, box.y1}}};
  for (const GeoSegment2& side : sides) {
    double d = GeoPointLineDistance(p, side);
    // A side has to be nearer by more than the tolerance to replace the best so far, so near ties
    // keep the earlier side.
    if (d < best - GeoTol(best)) best = d;
  }
  return best;
}

void TEV_LIBRARY_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  // The lambda captures line by reference, so each add appends the text formatted just before it.
  auto add = [&] { TevEditAppendLine(text, line); };
  TevFormatStringId(line, TEV_STR_LIBRARY_ANGLE, angle);
  add();
  TevFormatStringId(line, TEV_STR_LIBRARY_SCALE_X, scaleX);
  add();
  TevFormatStringId(line, TEV_STR_LIBRARY_SCALE_Y, scaleY);
  add();
  TevFormatStringId(line, TEV_STR_LIBRARY_SCALE_Z, scaleZ);
  add();
  TevFormatStringId(line, TEV_STR_LIBRARY_FILE, geometry.fileName.c_str());
  add();
}
