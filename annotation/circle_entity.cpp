/*
 * Implements a circle whose shape is a centre point and a separately kept radius. Drawing,
 * measuring and picking use radius_, not point 1, so whoever moves the rim point must bring the
 * radius into line, as UpdateFromNodes does. The nodes are held by number in nodeIds; finding a
 * node and attaching to it are separate steps. One list, Fields, serves reading, writing, copying
 * and the current settings.
 */
#include "annotation/circle_entity.h"

#include <algorithm>
#include <cmath>

#include "core/control_helpers.h"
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

namespace {

constexpr int TEV_STR_CIRCLE_ORIGIN = 12160;
constexpr int TEV_STR_CIRCLE_RADIUS = 12320;

// Without a drawing, or when the search gives a negative index, the result is layer index 0.
int CircleLayerZero(TevDrawing* drawing) {
  return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0;
}

TevByteView CircleAids() { return TevGS().DrawingAids(); }

}  // namespace

TEV_CIRCLE_ENTITY::TEV_CIRCLE_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 2) {
  InitType(TEV_TYPE_CIRCLE);
  layer = CircleLayerZero(owner);
  color = CircleAids().Int(TevDrawingAidsSettings::PrimitiveColor);
  lineType_ = TevFindLineType(CircleAids().Text(TevDrawingAidsSettings::PrimitiveLineType,
                                                TevDrawingAidsSettings::PrimitiveLineTypeSize));
  AddNodeSlots(2);
  drawPass = 0;
}

// Takes nothing from the current settings. The line type stays null, so Load can tell that the
// record gave none and put CONTINUOUS in its place.
TEV_CIRCLE_ENTITY::TEV_CIRCLE_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 2) {
  InitType(TEV_TYPE_CIRCLE);
  lineType_ = nullptr;
  AddNodeSlots(2);
}

TEV_CIRCLE_ENTITY* TEV_CIRCLE_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* circle = new TEV_CIRCLE_ENTITY(owner, FromRecord{});
  if (circle->ReadCommon(file)) TevReadFields(*circle, file);
  // Every operation reads points 0 and 1.
  if (!file.Failed() && circle->PointCount() != 2) file.Fail();
  if (file.Failed()) {
    delete circle;
    return nullptr;
  }
  // The node methods index slots 0 and 1 directly, so a shorter id list is filled up with zeros.
  if (circle->nodeIds.size() < 2) circle->nodeIds.resize(2, 0);
  if (!circle->lineType_) circle->SetLineType(nullptr);
  return circle;
}

void TEV_CIRCLE_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  // A keyword record with another point count is adjusted, not refused as in Load: with 0 points
  // two are added, with 3 one is removed.
  if (PointCount() < 2) AddPoints(2 - PointCount());
  if (PointCount() > 2) RemovePoints(PointCount() - 2);
  TevReadGpdFields(*this, gpd);
}

void TEV_CIRCLE_ENTITY::SetLineType(const DxfLineType* lineType) {
  lineType_ = lineType ? lineType : TevFindLineType("CONTINUOUS");
}

// Stores the node's number only; RelinkNodes must follow for the node to know the circle. An index
// other than 0 or 1 is ignored, as is a circle without a drawing.
void TEV_CIRCLE_ENTITY::AttachPointToNode(int index) {
  if (!drawing || index < 0 || index > 1) return;
  nodeIds[index] = drawing->FindOrAddNode(X[index], Y[index])->number;
}

void TEV_CIRCLE_ENTITY::DetachFromNodes() {
  for (int i = 0; i < 2; ++i)
    if (TEV_NODE* node = GetNode(i)) node->Detach(this);
}

void TEV_CIRCLE_ENTITY::Draw(TevDrawingView& out) {
  out.SelectPen(color);
  out.SelectLineType(lineType_);
  out.SelectLayer(layer);
  out.DrawEntityCircle(X[0], Y[0], radius_);
}

// Only crossings with the four sides count, so a circle lying wholly inside the polygon gives
// false.
bool TEV_CIRCLE_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  GeoArc circle{X[0], Y[0], radius_, GEO_ARC_DEGREES, 0, 0};
  for (const GeoSegment2& side : sides) {
    GeoPoint2 p1, p2;
    int count = 0;
    GeoIntersectCircleSegment(circle, side, &p1, &p2, &count);
    if (count > 0) return true;
  }
  return false;
}

void TEV_CIRCLE_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  out.DrawWorldCircle(X[0], Y[0], radius_);
}

void TEV_CIRCLE_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  DrawGrip(out, {X[0] + radius_, Y[0]});
  DrawGrip(out, {X[0] - radius_, Y[0]});
  DrawGrip(out, {X[0], Y[0] + radius_});
  DrawGrip(out, {X[0], Y[0] - radius_});
}

TEV_ENTITY* TEV_CIRCLE_ENTITY::Clone() const {
  // The constructor fills in the current settings; the two copy steps then put this circle's own
  // values over them. The caller owns the copy.
  auto* copy = new TEV_CIRCLE_ENTITY(drawing);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  return copy;
}

void TEV_CIRCLE_ENTITY::AttachToNodes() {
  if (!drawing) return;
  for (int i = 0; i < 2; ++i) {
    TEV_NODE* node = drawing->FindOrAddNode(X[i], Y[i]);
    nodeIds[i] = node->number;
    node->Attach(this);
  }
}

// The centre is updated first, since the radius is measured from it: centre (0, 0) and rim (3, 4)
// give 5. Without a rim node the old radius stays.
void TEV_CIRCLE_ENTITY::UpdateFromNodes() {
  if (TEV_NODE* centre = GetNode(0)) SetPointXY(0, centre->x, centre->y);
  if (TEV_NODE* rim = GetNode(1)) {
    SetPointXY(1, rim->x, rim->y);
    radius_ = std::hypot(X[1] - X[0], Y[1] - Y[0]);
  }
  ComputeExtents();
}

double TEV_CIRCLE_ENTITY::DistanceTo(const GeoPoint2& point) {
  // Distance to the outline, not to the disc: with radius 5, a point 8 from the centre gives 3 and
  // the centre itself gives 5.
  return std::fabs(std::hypot(point.x - X[0], point.y - Y[0]) - radius_);
}

void TEV_CIRCLE_ENTITY::ComputeExtents() {
  box = {X[0] - radius_, Y[0] - radius_, X[0] + radius_, Y[0] + radius_};
  GrowDrawingExtents();
}

bool TEV_CIRCLE_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  // Depends on a current box, so ComputeExtents must run after the centre or radius changes.
  return BoxContains(point) && DistanceTo(point) < aperture;
}

bool TEV_CIRCLE_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  if (kind != TevSnapKind::Nearest) return false;
  // The point is pushed along its ray from the centre onto the circle. With centre (0, 0) and
  // radius 5, the point (6, 8) has length 10 and lands on (3, 4).
  double dx = point->x - X[0], dy = point->y - Y[0];
  double length = std::hypot(dx, dy);
  if (length == 0) return false;  // the centre has no direction to the circle
  *point = {X[0] + radius_ * dx / length, Y[0] + radius_ * dy / length};
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}

// The colour is moved by hand because it is not in Fields. Of the listed fields only the line type
// names a setting; the radius names none.
void TEV_CIRCLE_ENTITY::StoreAsCurrentSettings() {
  TevByteView aids = CircleAids();
  aids.SetInt(TevDrawingAidsSettings::PrimitiveColor, color);
  TevSettingsFieldStore store(aids);
  Fields(*this, store);
}

void TEV_CIRCLE_ENTITY::ApplyCurrentSettings() {
  TevByteView aids = CircleAids();
  color = aids.Int(TevDrawingAidsSettings::PrimitiveColor);
  TevSettingsFieldApply apply(aids);
  Fields(*this, apply);
}

// Works from the stored node numbers, while AttachToNodes searches by coordinates and may add
// nodes.
void TEV_CIRCLE_ENTITY::RelinkNodes() {
  for (int i = 0; i < 2; ++i)
    if (TEV_NODE* node = GetNode(i)) {
      node->Attach(this);
      node->JoinMembers();
    }
}

void TEV_CIRCLE_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_CIRCLE_ORIGIN, X[0], Y[0]);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_CIRCLE_RADIUS, radius_);
  TevEditAppendLine(text, line);
}

void TEV_CIRCLE_ENTITY::ReattachNodes() {
  // Detaching comes first because it finds the old nodes through nodeIds, which AttachToNodes
  // overwrites.
  DetachFromNodes();
  AttachToNodes();
}

void TEV_CIRCLE_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // The radius is a length kept beside the points, so it has to be scaled separately to keep
  // matching them.
  radius_ = map.ApplyToLength(radius_);
}

bool TEV_CIRCLE_ENTITY::GetCurve(TevCurve* curve) {
  curve->shape = TevCurve::Shape::Circle;
  curve->role = TevCurve::Role::Drawn;
  curve->arc = {X[0], Y[0], radius_, GEO_ARC_DEGREES, 0, 360};
  return true;
}

void TEV_CIRCLE_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_CIRCLE_ENTITY* TEV_CIRCLE_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* circle = new TEV_CIRCLE_ENTITY(owner);
  TevFillFields(*circle);
  return circle;
}
