/*
 * Keeps an arc as a centre, a radius and two angles, together with three points tied to drawing
 * nodes by number. AttachToNodes goes from points to nodes; UpdateFromNodes takes the nodes'
 * positions back and has FitThroughPoints derive the curve from them. Drawing, hit testing and
 * extents work on the curve as Arc() gives it, not on the three points. After a change of the
 * curve ComputeExtents has to run, because HitTest turns down whatever lies outside the box.
 * Files, copies and settings share the one list in Fields.
 */
#include "annotation/arc_entity.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/geo_arc.h"
#include "core/geo_intersect.h"
#include "core/line_types.h"
#include "core/messages.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "view/drawing_primitives.h"

namespace {

constexpr int TEV_STR_ARC_ORIGIN = 12160;
constexpr int TEV_STR_ARC_RADIUS = 12320;
constexpr int TEV_STR_ARC_START = 12330;
constexpr int TEV_STR_ARC_END = 12340;
constexpr double kArcDegreesPerRadian = 57.2957795131;
constexpr double kArcRadiansPerDegree = 0.017453292519943295;
constexpr int kArcExtentPoints = 100;

// Without a drawing, or when the lookup gives a negative index, the layer is index 0.
int ArcLayerZero(TevDrawing* drawing) {
  return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0;
}

TevByteView ArcAids() { return TevGS().DrawingAids(); }

// The tolerance has a fixed part and one that grows with b: near 0 it is 1e-7, at 1000 about 1e-4.
bool ArcNear(double a, double b) { return std::fabs(a - b) <= 1e-7 + 1e-7 * std::fabs(b); }

bool ArcSamePoint(const GeoPoint2& a, const GeoPoint2& b) { return ArcNear(a.x, b.x) && ArcNear(a.y, b.y); }

double ArcReduced(double degrees) {
  TevNormalizeAngle(&degrees);
  return degrees;
}

GeoPoint2 ArcPointAt(const GeoPoint2& centre, double radius, double degrees) {
  double a = degrees * kArcRadiansPerDegree;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

}  // namespace

TEV_ARC_ENTITY::TEV_ARC_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 4) {
  InitType(TEV_TYPE_ARC);
  layer = ArcLayerZero(owner);
  color = ArcAids().Int(TevDrawingAidsSettings::PrimitiveColor);
  lineType_ = TevFindLineType(ArcAids().Text(TevDrawingAidsSettings::PrimitiveLineType,
                                             TevDrawingAidsSettings::PrimitiveLineTypeSize));
  // One node slot each for points 0 to 2; the centre, point 3, has none.
  AddNodeSlots(3);
  drawPass = 0;
}

TEV_ARC_ENTITY::TEV_ARC_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 4) {
  InitType(TEV_TYPE_ARC);
  // Left null so that Load can tell a record that gave no line type and put the continuous one in
  // its place.
  lineType_ = nullptr;
  AddNodeSlots(3);
}

TEV_ARC_ENTITY* TEV_ARC_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* arc = new TEV_ARC_ENTITY(owner, FromRecord{});
  if (arc->ReadCommon(file)) TevReadFields(*arc, file);
  // Every operation reads points 0 to 3 and node slots 0 to 2.
  if (!file.Failed() && arc->PointCount() != 4) file.Fail();
  if (file.Failed()) {
    delete arc;
    return nullptr;
  }
  // Other methods write slots 0 to 2 without checking the size, so a shorter list is filled up
  // with 0.
  if (arc->nodeIds.size() < 3) arc->nodeIds.resize(3, 0);
  if (!arc->lineType_) arc->SetLineType(nullptr);
  return arc;
}

// Unlike Load, this mends a wrong point count instead of refusing it: with 2 points two are added,
// with 6 the last two go.
void TEV_ARC_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  if (PointCount() < 4) AddPoints(4 - PointCount());
  if (PointCount() > 4) RemovePoints(PointCount() - 4);
  TevReadGpdFields(*this, gpd);
}

void TEV_ARC_ENTITY::SetLineType(const DxfLineType* lineType) {
  lineType_ = lineType ? lineType : TevFindLineType("CONTINUOUS");
}

// The stored angles stay as they are; only the result is reduced. An arc stored as 350 to 370
// comes out as 350 to 10, which still runs through 0.
GeoArc TEV_ARC_ENTITY::Arc() const {
  return {X[3], Y[3], radius_, GEO_ARC_DEGREES, ArcReduced(start_), ArcReduced(end_)};
}

// Compares the stored angles before reduction. An arc from 0 to 360 is therefore not empty,
// although Arc() gives it as 0 to 0, which the device draws as the whole circle.
bool TEV_ARC_ENTITY::Empty() const { return std::fabs(end_ - start_) <= 1e-7 + 1e-7 * std::fabs(start_); }

// Sets only this side of the link; the node learns of the arc in RelinkNodes. The centre's index 3
// is ignored like any other outside 0 to 2.
void TEV_ARC_ENTITY::AttachPointToNode(int index) {
  if (!drawing || index < 0 || index > 2) return;
  nodeIds[index] = drawing->FindOrAddNode(X[index], Y[index])->number;
}

// Every test comes before the first write, so a failed fit leaves the old curve whole.
bool TEV_ARC_ENTITY::FitThroughPoints() {
  GeoPoint2 p0{X[0], Y[0]}, p1{X[1], Y[1]}, p2{X[2], Y[2]};
  if (ArcSamePoint(p0, p1) || ArcSamePoint(p0, p2) || ArcSamePoint(p1, p2)) return false;
  GeoLine2 chord;
  if (GeoLineThroughPoints(p0, p2, &chord) != GEO_OK) return false;
  // Once normalized, the line's value at a point is its distance from the line, so the test below
  // measures how far point 1 lies off the chord in drawing units.
  GeoNormalizeLine(&chord);
  if (std::fabs(chord.a * p1.x + chord.b * p1.y + chord.c) < 1e-7) return false;
  GeoArc fit;
  // Point 2 is passed between the two ends. Points 0 at (5, 0), 1 at (-5, 0) and 2 at (0, 5) give
  // the upper half circle of radius 5 about (0, 0).
  if (GeoArcThroughThreePoints(p0, p2, p1, &fit) != GEO_OK) return false;
  SetPointXY(3, fit.cx, fit.cy);
  radius_ = fit.radius;
  // The fit gives radians; the entity stores degrees.
  start_ = kArcDegreesPerRadian * fit.start;
  end_ = kArcDegreesPerRadian * fit.end;
  return true;
}

// Takes the arc off its nodes but leaves the numbers in the slots, so RelinkNodes can attach it to
// the same nodes again.
void TEV_ARC_ENTITY::DetachFromNodes() {
  for (int i = 0; i < 3; ++i)
    if (TEV_NODE* node = GetNode(i)) node->Detach(this);
}

void TEV_ARC_ENTITY::Draw(TevDrawingView& out) {
  if (Empty()) return;
  out.SelectPen(color);
  out.SelectLineType(lineType_);
  out.SelectLayer(layer);
  out.DrawEntityArc(Arc());
}

// Looks for crossings with the four sides only, so an arc wholly inside them gives false.
bool TEV_ARC_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  GeoArc arc = Arc();
  for (const GeoSegment2& side : sides) {
    GeoPoint2 p1, p2;
    int count = 0;
    GeoIntersectArcSegment(arc, side, &p1, &p2, &count);
    if (count > 0) return true;
  }
  return false;
}

void TEV_ARC_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  // The device draws equal angles as the whole circle.
  if (Empty()) out.DrawWorldCircle(X[3], Y[3], radius_);
  else out.DrawWorldArc(Arc());
}

void TEV_ARC_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  for (int i = 0; i < 3; ++i) DrawGrip(out, {X[i], Y[i]});
}

TEV_ENTITY* TEV_ARC_ENTITY::Clone() const {
  // The constructor gives the copy the current settings, which the two copying steps below then
  // overwrite with this arc's values.
  auto* copy = new TEV_ARC_ENTITY(drawing);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  return copy;
}

// Finds nodes by position, making those that are lacking, and sets both sides of each link.
void TEV_ARC_ENTITY::AttachToNodes() {
  if (!drawing) return;
  for (int i = 0; i < 3; ++i) {
    TEV_NODE* node = drawing->FindOrAddNode(X[i], Y[i]);
    nodeIds[i] = node->number;
    node->Attach(this);
  }
}

// A slot without a node keeps its point. If the moved points no longer allow a fit, they stay
// moved and the curve remains the former one.
void TEV_ARC_ENTITY::UpdateFromNodes() {
  for (int i = 0; i < 3; ++i)
    if (TEV_NODE* node = GetNode(i)) SetPointXY(i, node->x, node->y);
  FitThroughPoints();
  ComputeExtents();
}

double TEV_ARC_ENTITY::DistanceTo(const GeoPoint2& point) { return std::fabs(GeoPointArcDistance(Arc(), point)); }

void TEV_ARC_ENTITY::ComputeExtents() {
  // Starts inside out, so the first point sets all four limits. The box is taken from points
  // sampled along the arc, not from its exact extremes.
  box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  GeoArc arc = Arc();
  for (const GeoPoint2& p : TevArcToPoints(arc.cx, arc.cy, arc.radius, arc.start * kArcRadiansPerDegree,
                                           arc.end * kArcRadiansPerDegree, kArcExtentPoints)) {
    box.x1 = std::min(box.x1, p.x);
    box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x);
    box.y2 = std::max(box.y2, p.y);
  }
  GrowDrawingExtents();
}

bool TEV_ARC_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  if (!BoxContains(point)) return false;
  return DistanceTo(point) <= aperture + 1e-7 + 1e-7 * std::fabs(aperture);
}

GeoPoint2 TEV_ARC_ENTITY::MiddlePoint() const {
  GeoArc arc = Arc();
  double sum = arc.start + arc.end;
  // An end below the start means the sweep passes 0. For 350 to 10 the sum 360 becomes 720 and the
  // middle is 360, that is 0; without this it would be 180, on the far side.
  if (arc.start - arc.end > 1e-7 + 1e-7 * std::fabs(arc.start)) sum += 360.0;
  return ArcPointAt(Centre(), radius_, sum / 2);
}

GeoPoint2 TEV_ARC_ENTITY::NearerEnd(const GeoPoint2& point) const {
  GeoPoint2 start = ArcPointAt(Centre(), radius_, start_);
  GeoPoint2 end = ArcPointAt(Centre(), radius_, end_);
  double toStart = std::hypot(point.x - start.x, point.y - start.y);
  double toEnd = std::hypot(point.x - end.x, point.y - end.y);
  // At equal distance the end point wins, as the start must be nearer by more than the tolerance.
  return toEnd - toStart > 1e-7 + 1e-7 * toEnd ? start : end;
}

// Moves the point along its ray from the centre onto the circle: with radius 5 about (0, 0), (6,
// 8) goes to (3, 4). The result is written only when its angle lies in the sweep, so on false the
// caller's point is unchanged.
bool TEV_ARC_ENTITY::NearestPoint(GeoPoint2* point) const {
  double dx = point->x - X[3], dy = point->y - Y[3];
  double length = std::hypot(dx, dy);
  if (length == 0) return false;  // no direction from the centre
  GeoPoint2 q{X[3] + radius_ * dx / length, Y[3] + radius_ * dy / length};
  double angle = ArcReduced(std::atan2(dy, dx) * kArcDegreesPerRadian);
  GeoArc arc = Arc();
  if (!TevAngleInArc(arc.start, arc.end, angle)) return false;
  *point = q;
  return true;
}

bool TEV_ARC_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  switch (kind) {
    case TevSnapKind::Midpoint: *point = MiddlePoint(); break;
    case TevSnapKind::Endpoint: *point = NearerEnd(*point); break;
    case TevSnapKind::Nearest:
      if (!NearestPoint(point)) return false;
      break;
  }
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}

void TEV_ARC_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  const double start = map.ApplyToAngle(start_), end = map.ApplyToAngle(end_);
  // A mirror reverses the direction, so the ends change places. Mirrored about the vertical axis,
  // 0 to 90 maps to 180 and 90 and is stored as 90 to 180; unswapped it would cover the other
  // three quarters.
  start_ = map.Mirrors() ? end : start;
  end_ = map.Mirrors() ? start : end;
  radius_ = map.ApplyToLength(radius_);
}

void TEV_ARC_ENTITY::StoreAsCurrentSettings() {
  TevByteView aids = ArcAids();
  // The colour is not in the field list and is moved by itself. Of that list only the line type
  // names a setting.
  aids.SetInt(TevDrawingAidsSettings::PrimitiveColor, color);
  TevSettingsFieldStore store(aids);
  Fields(*this, store);
}

void TEV_ARC_ENTITY::ApplyCurrentSettings() {
  TevByteView aids = ArcAids();
  color = aids.Int(TevDrawingAidsSettings::PrimitiveColor);
  TevSettingsFieldApply apply(aids);
  Fields(*this, apply);
}

// Goes by the numbers already in the slots, where AttachToNodes looks nodes up by position.
void TEV_ARC_ENTITY::RelinkNodes() {
  for (int i = 0; i < 3; ++i)
    if (TEV_NODE* node = GetNode(i)) {
      node->Attach(this);
      node->JoinMembers();
    }
}

void TEV_ARC_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_ARC_ORIGIN, X[3], Y[3]);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_ARC_RADIUS, radius_);
  TevEditAppendLine(text, line);
  // The angles are shown as stored, so values above 360 can appear.
  TevFormatStringId(line, TEV_STR_ARC_START, start_);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_ARC_END, end_);
  TevEditAppendLine(text, line);
}

void TEV_ARC_ENTITY::ReattachNodes() {
  // Must come first: attaching overwrites the slots, after which the old nodes could no longer be
  // found and would keep the arc.
  DetachFromNodes();
  AttachToNodes();
}

bool TEV_ARC_ENTITY::GetCurve(TevCurve* curve) {
  curve->shape = TevCurve::Shape::Arc;
  curve->role = TevCurve::Role::Drawn;
  curve->arc = Arc();
  return true;
}

void TEV_ARC_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_ARC_ENTITY* TEV_ARC_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* arc = new TEV_ARC_ENTITY(owner);
  TevFillFields(*arc);
  return arc;
}
