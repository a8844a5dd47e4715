// The slab hole: construction, its link to the slab, drawing, picking,
// extents, side faces and its two file records.
#include "elements/slab_hole_entity.h"

#include <cmath>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_in_polygon.h"
#include "core/point_projection.h"
#include "elements/slab_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "output/face_model.h"

namespace {

constexpr int TEV_LAYER_SLAB_HOLE = 43204;  // "DÖŞEME BOŞLUĞU"

// The edges of the closed polygon, the closing edge last; a single
// corner is an edge of no length.
template <class Visit>
void ForHoleEdges(const std::vector<GeoPoint2>& corners, Visit visit) {
  size_t n = corners.size();
  // The modulo leads back to corner 0: three corners give the edges 0-1, 1-2 and 2-0. An empty
  // list makes no call.
  for (size_t i = 0; i < n; ++i) visit(GeoSegment2{corners[i], corners[(i + 1) % n]});
}

}  // namespace

TEV_SLAB_HOLE_ENTITY::TEV_SLAB_HOLE_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 2) {
  InitType(TEV_TYPE_SLAB_HOLE);
  // Without an owner there is no layer table to search, and the layer keeps what the base class
  // gave it.
  if (owner) layer = owner->Layers().FindByStringId(TEV_LAYER_SLAB_HOLE);
}

std::vector<GeoPoint2> TEV_SLAB_HOLE_ENTITY::Corners() const {
  std::vector<GeoPoint2> corners(X.size());
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = {X[i], Y[i]};
  return corners;
}

TEV_SLAB_ENTITY* TEV_SLAB_HOLE_ENTITY::Slab() const { return dynamic_cast<TEV_SLAB_ENTITY*>(GetParent(0)); }

// -- the slab's child list

void TEV_SLAB_HOLE_ENTITY::DetachFromNodes() {
  // The hole's own parent entry is not touched here; Arrive looks the slab up through it again.
  if (TEV_ENTITY* slab = GetParent(0)) slab->RemoveChild(this);
}

void TEV_SLAB_HOLE_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Added) return;
  if (TEV_ENTITY* slab = GetParent(0)) slab->AddChild(this);
}

// -- drawing

void TEV_SLAB_HOLE_ENTITY::Draw(TevDrawingView& out) {
  if (!drawing || workType != drawing->WorkingMode() || X.empty()) return;
  out.SelectLayer(layer);
  out.SelectPen(color);
  size_t n = X.size();
  // Two corners make one edge: drawn twice it would vanish in the
  // inverting mode. One corner is a dot.
  size_t edges = n < 3 ? 1 : n;
  for (size_t i = 0; i < edges; ++i) {
    size_t j = (i + 1) % n;
    out.DrawWorldLine(X[i], Y[i], X[j], Y[j]);
  }
}

void TEV_SLAB_HOLE_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  // Handle 0 marks a hole still being drawn: the mode assigns the handle only on closing. Until
  // then just the last edge is drawn, afterwards the whole hole.
  if (handle != 0) {
    Draw(out);
    return;
  }
  size_t n = X.size();
  if (n < 2) return;
  // The edge that follows the mouse, in pixels.
  double x1, y1, x2, y2;
  out.WorldToScreen(X[n - 2], Y[n - 2], &x1, &y1);
  out.WorldToScreen(X[n - 1], Y[n - 1], &x2, &y2);
  // The casts cut towards zero, 10.9 to 10. The same points give the same pixels each time, which
  // the inverting mode needs to wipe an edge by drawing it again.
  int xy[4] = {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)};
  out.DrawScreenPolyline(xy, 2);
}

void TEV_SLAB_HOLE_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected() || X.empty()) return;
  DrawPolygonGrips(out, X.data(), Y.data(), PointCount());
}

// -- picking and extents

bool TEV_SLAB_HOLE_ENTITY::HitTest(const GeoPoint2& point, double) {
  std::vector<GeoPoint2> corners = Corners();
  return TevPointInPolygon(point, corners.data(), static_cast<int>(corners.size()));
}

double TEV_SLAB_HOLE_ENTITY::DistanceTo(const GeoPoint2& point) { return DistanceAbout(point, {0, 0}); }

double TEV_SLAB_HOLE_ENTITY::DistanceAbout(const GeoPoint2& point, const GeoPoint2& origin) {
  std::vector<GeoPoint2> corners = Corners();
  for (GeoPoint2& corner : corners) corner = GeoAbout(corner, origin);
  const GeoPoint2 p = GeoAbout(point, origin);
  // Stays the result for a hole without corners. The distance is to the outline, so a point well
  // inside the hole does not get 0.
  double best = TEV_FAR_AWAY;
  ForHoleEdges(corners, [&](const GeoSegment2& edge) { best = std::fmin(best, TevPointSegmentDistance(p, edge)); });
  return best;
}

bool TEV_SLAB_HOLE_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  bool crosses = false;
  // Only edges are compared: a hole lying wholly within the four sides, or wholly round them,
  // crosses none and gives false.
  ForHoleEdges(Corners(), [&](const GeoSegment2& edge) {
    for (const GeoSegment2& side : sides) {
      GeoPoint2 at;
      // The visitor can't stop ForHoleEdges, so after the first crossing the flag skips the
      // remaining tests.
      if (!crosses && GeoCrossSegments(edge, side, &at)) crosses = true;
    }
  });
  return crosses;
}

void TEV_SLAB_HOLE_ENTITY::ComputeExtents() {
  if (X.empty()) return;
  GeoBox b{X[0], Y[0], X[0], Y[0]};
  for (size_t i = 1; i < X.size(); ++i) {
    // A corner widens the box only when it is past the side by more than the tolerance, so the box
    // can fall short of a corner by that much.
    if (GeoTolBelow(X[i], b.x1)) b.x1 = X[i];
    if (GeoTolAbove(X[i], b.x2)) b.x2 = X[i];
    if (GeoTolBelow(Y[i], b.y1)) b.y1 = Y[i];
    if (GeoTolAbove(Y[i], b.y2)) b.y2 = Y[i];
  }
  box = b;
  GrowDrawingExtents();
}

// -- faces

void TEV_SLAB_HOLE_ENTITY::AddSideFaces(TEV_FACE_MODEL& model, double bottom, double top) const {
  ForHoleEdges(Corners(), [&](const GeoSegment2& edge) {
    if (GeoTolEqual(edge.p1.x, edge.p2.x) && GeoTolEqual(edge.p1.y, edge.p2.y)) return;
    // The quads keep the corner order, which is not normalised: a hole drawn clockwise gives its
    // sides the other way round from one drawn counter-clockwise.
    model.AddQuad(edge.p1, edge.p2, bottom, top);
  });
}

// -- copies and records

TEV_ENTITY* TEV_SLAB_HOLE_ENTITY::Clone() const {
  auto* copy = new TEV_SLAB_HOLE_ENTITY(drawing);
  CopyCommonTo(copy);
  // workType travels through the header's Fields list, as it does in both records; a new member
  // must be listed there too, or copies and files lose it.
  TevCopyFields(*this, *copy);
  return copy;
}

TEV_SLAB_HOLE_ENTITY* TEV_SLAB_HOLE_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* hole = new TEV_SLAB_HOLE_ENTITY(owner);
  // The common part is read before the hole's own field. The chain stops at the first failed read,
  // and Failed catches a file gone bad although both reads returned true.
  if (!hole->ReadCommon(file) || !TevReadFields(*hole, file) || file.Failed()) {
    file.Fail();
    delete hole;
    return nullptr;
  }
  return hole;
}

void TEV_SLAB_HOLE_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevReadGpdFields(*this, gpd);
}

bool TEV_SLAB_HOLE_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_SLAB_HOLE_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

void TEV_SLAB_HOLE_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_SLAB_HOLE_ENTITY* TEV_SLAB_HOLE_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* hole = new TEV_SLAB_HOLE_ENTITY(owner);
  TevFillFields(*hole);
  return hole;
}
