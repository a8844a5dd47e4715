/*
 * Keeps a roof plane as one point list, corners first and the reference line's two ends last,
 * which drawing, picking, extents and node links all read by index. Load, ReadGpd and SetOutline
 * give each point a node slot and measure the extents; AttachToNodes then finds the nodes, reached
 * from Arrive for every arrival but Placed. After that UpdateFromNodes copies node positions back
 * into the points. ComputeHeights turns the angle and the reference line into corner heights.
 */
#include "stairs_roofs/roof_plane_entity.h"

#include <algorithm>
#include <cmath>

#include "core/control_helpers.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/geometry3d.h"
#include "core/messages.h"
#include "core/plane_checks.h"
#include "core/point_projection.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "stairs_roofs/roof_entity.h"

namespace {

constexpr int TEV_STR_ROOF_PLANE_ANGLE = 12040;      // "Açı\t\t\t= %f"
constexpr int TEV_STR_ROOF_PLANE_ELEVATION = 12080;  // "Kot\t\t\t= %f"
// Radians in one degree, pi / 180.
constexpr double kRoofPlaneDegree = 0.01745329252;

TevByteView RoofPlaneSettings() { return TevGS().RoofPlane(); }

}  // namespace

// Starts with a single point, so CornerCount is 0 and Storable refuses the plane until an outline
// is set or read.
TEV_ROOF_PLANE_ENTITY::TEV_ROOF_PLANE_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_ROOF_PLANE);
  UseRoofLayer();
  ApplyCurrentSettings();
  notAllowedWorkingMode = 1;
}

// Leaves out the current settings and the layer lookup: Load fills the fields from the record and
// sets the layer last.
TEV_ROOF_PLANE_ENTITY::TEV_ROOF_PLANE_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_ROOF_PLANE);
  notAllowedWorkingMode = 1;
}

void TEV_ROOF_PLANE_ENTITY::UseRoofLayer() {
  // A negative lookup result becomes layer 0, as does a plane without a drawing.
  layer = drawing ? std::max(0, drawing->Layers().FindByStringId(TEV_STR_ROOF_LAYER)) : 0;
}

bool TEV_ROOF_PLANE_ENTITY::Complete() {
  // A plane needs a reference line and at least one corner; anything less
  // would read its line from points it does not have.
  if (PointCount() < 3) return false;
  // Only missing slots are added as 0 and ids already there stay, so ReadGpd clears them first.
  nodeIds.resize(PointCount(), 0);
  ComputeExtents();
  return true;
}

TEV_ROOF_PLANE_ENTITY* TEV_ROOF_PLANE_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* plane = new TEV_ROOF_PLANE_ENTITY(owner, FromRecord{});
  if (plane->ReadCommon(file)) TevReadFields(*plane, file);
  // A record that reads but cannot stand fails the file too, so the test below covers both cases.
  // Storable runs first, so a plane whose angle is no number never reaches ComputeExtents.
  if (!file.Failed() && (!plane->Storable() || !plane->Complete())) file.Fail();
  if (file.Failed()) {
    delete plane;
    return nullptr;
  }
  plane->UseRoofLayer();  // whatever the file held
  return plane;
}

bool TEV_ROOF_PLANE_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  TevReadGpdFields(*this, gpd);
  UseRoofLayer();
  nodeIds.clear();
  return Storable() && Complete();
}

bool TEV_ROOF_PLANE_ENTITY::Storable() const { return std::isfinite(angle_) && PointCount() >= 3; }

void TEV_ROOF_PLANE_ENTITY::SetOutline(const std::vector<GeoPoint2>& polygon, const GeoSegment2& reference) {
  // Two extra points hold the reference line: four corners make 6 points, with the line at 4 and
  // 5. Surplus points must go, because CornerCount is derived from PointCount.
  int wanted = static_cast<int>(polygon.size()) + 2;
  if (PointCount() < wanted) AddPoints(wanted - PointCount());
  if (PointCount() > wanted) RemovePoints(PointCount() - wanted);
  for (size_t i = 0; i < polygon.size(); ++i) SetPointXY(static_cast<int>(i), polygon[i].x, polygon[i].y);
  SetPointXY(wanted - 2, reference.p1.x, reference.p1.y);
  SetPointXY(wanted - 1, reference.p2.x, reference.p2.y);
  // Resizing alone would keep the ids of the old points. DetachFromNodes walks these slots, so a
  // plane already on nodes has to be detached before this.
  nodeIds.clear();
  nodeIds.resize(wanted, 0);
  ComputeExtents();
}

std::vector<GeoPoint2> TEV_ROOF_PLANE_ENTITY::Polygon() const {
  std::vector<GeoPoint2> corners;
  for (int i = 0; i < CornerCount(); ++i) corners.push_back({X[i], Y[i]});
  return corners;
}

GeoSegment2 TEV_ROOF_PLANE_ENTITY::ReferenceLine() const {
  int n = CornerCount();
  if (PointCount() < 2) return {};
  return {{X[n], Y[n]}, {X[n + 1], Y[n + 1]}};
}

void TEV_ROOF_PLANE_ENTITY::SetTexture(const std::string& texture) {
  texture_ = tev_fields::KeptText(texture, TEV_ROOF_PLANE_TEXTURE_BYTES);
}

// Lays a plane through the reference line at height 0 and through one corner off it, raised by
// tan(angle) times its distance, then solves for z at each corner. With the line (1,1)-(5,1),
// corners (1,1), (5,1), (5,4), (1,4) and 45 degrees, the corner used is (5,4) at distance 3, and
// the heights are 0, 0, 3, 3. Corners across the line from the one used get the opposite sign.
bool TEV_ROOF_PLANE_ENTITY::ComputeHeights(std::vector<double>* heights) const {
  // Cleared before any return, so false leaves an empty list. The negated comparison below also
  // turns away a NaN angle.
  heights->clear();
  // A vertical plane has no height over the plan: its normal has no z.
  if (!(std::fabs(angle_) < TEV_ROOF_PLANE_STEEPEST) || CornerCount() == 0) return false;
  GeoSegment2 line = ReferenceLine();
  std::vector<GeoPoint2> corners = Polygon();
  auto off = std::find_if(corners.begin(), corners.end(),
                          [&](const GeoPoint2& p) { return !TevPointsCollinear(line.p1, line.p2, p); });
  if (off == corners.end()) return false;
  // Its distance from the line through the reference points, which differ
  // (two equal points leave every corner collinear with them).
  double length = GeoDistance2(line.p1, line.p2);
  // The cross product over the line's length is the perpendicular distance. Its absolute value
  // leaves the sign of the rise to the angle, whichever way the line runs.
  double distance =
      std::fabs((line.p2.x - line.p1.x) * (off->y - line.p1.y) - (line.p2.y - line.p1.y) * (off->x - line.p1.x)) /
      length;
  double rise = std::tan(angle_ * kRoofPlaneDegree) * distance;
  GeoPlane plane{};
  if (GeoPlaneThroughPoints({line.p1.x, line.p1.y, 0}, {line.p2.x, line.p2.y, 0}, {off->x, off->y, rise}, &plane) != 0 ||
      std::fabs(plane.c) <= GEO_EPS)
    return false;
  // z from a*x + b*y + c*z + d = 0; the check above keeps c clear of 0.
  for (const GeoPoint2& p : corners) heights->push_back((-plane.d - plane.a * p.x - plane.b * p.y) / plane.c);
  return true;
}

void TEV_ROOF_PLANE_ENTITY::Draw(TevDrawingView& out) {
  if (HiddenInWorkingMode()) return;
  out.SelectPen(color);
  DrawGeometry(out);
}

void TEV_ROOF_PLANE_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  out.SelectLayer(layer);
  int n = CornerCount();
  for (int j = 0; j < n; ++j) {
    // The modulo closes the polygon: of four corners, the last side runs from 3 back to 0.
    int k = (j + 1) % n;
    out.DrawEntityLine(X[j], Y[j], X[k], Y[k]);
  }
  // n > 0 means at least three points, so n and n + 1 are valid indexes.
  if (showReference_ && n > 0) out.DrawEntityLine(X[n + 1], Y[n + 1], X[n], Y[n]);
}

// The grips sit on the corners of the extents box, not of the polygon, so they rely on
// ComputeExtents having run after the last change.
void TEV_ROOF_PLANE_ENTITY::DrawGrips(TevDrawingView& out) {
  if (HiddenInWorkingMode() || !Selected()) return;
  for (GeoPoint2 corner : {GeoPoint2{box.x1, box.y1}, GeoPoint2{box.x2, box.y1}, GeoPoint2{box.x2, box.y2},
                           GeoPoint2{box.x1, box.y2}})
    DrawGrip(out, corner);
}

// Tests edge against edge and does not look at containment. The reference line counts only while
// it is shown.
bool TEV_ROOF_PLANE_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  GeoPoint2 crossing{};
  auto crosses = [&](const GeoSegment2& segment) {
    for (const GeoSegment2& side : sides)
      if (GeoCrossSegments(segment, side, &crossing)) return true;
    return false;
  };
  int n = CornerCount();
  for (int j = 0; j < n; ++j) {
    int k = (j + 1) % n;
    if (crosses({{X[j], Y[j]}, {X[k], Y[k]}})) return true;
  }
  return showReference_ && n > 0 && crosses({{X[n + 1], Y[n + 1]}, {X[n], Y[n]}});
}

TEV_ENTITY* TEV_ROOF_PLANE_ENTITY::Clone() const {
  auto* copy = new TEV_ROOF_PLANE_ENTITY(drawing);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // Gives the copy a slot for every point; putting it on nodes is left to AttachToNodes.
  copy->nodeIds.resize(copy->PointCount(), 0);
  return copy;
}

// Measures to the polygon's sides only: a point well inside is not at distance 0, and the
// reference line is ignored even when shown. Without corners the result stays TEV_FAR_AWAY, so
// HitTest misses.
double TEV_ROOF_PLANE_ENTITY::DistanceTo(const GeoPoint2& point) {
  double nearest = TEV_FAR_AWAY;
  int n = CornerCount();
  for (int j = 0; j < n; ++j) {
    int k = (j + 1) % n;
    nearest = std::min(nearest, TevPointSegmentDistance(point, {{X[j], Y[j]}, {X[k], Y[k]}}));
  }
  return nearest;
}

void TEV_ROOF_PLANE_ENTITY::ComputeExtents() {
  // The box starts inside out so that the first corner sets all four limits. The reference line's
  // ends are not counted.
  box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  for (int i = 0; i < CornerCount(); ++i) {
    box.x1 = std::min(box.x1, X[i]);
    box.y1 = std::min(box.y1, Y[i]);
    box.x2 = std::max(box.x2, X[i]);
    box.y2 = std::max(box.y2, Y[i]);
  }
  if (CornerCount() > 0) GrowDrawingExtents();
}

bool TEV_ROOF_PLANE_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  return DistanceTo(point) <= aperture + GeoTol(aperture);
}

void TEV_ROOF_PLANE_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_ROOF_PLANE_ANGLE, angle_);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_ROOF_PLANE_ELEVATION, elevation);
  TevEditAppendLine(text, line);
}

// -- on its nodes

void TEV_ROOF_PLANE_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Placed) RelinkNodes();
}

void TEV_ROOF_PLANE_ENTITY::RelinkNodes() {
  AttachToNodes();
  ComputeExtents();
}

// Goes by the points' positions, not by earlier ids. A corner that coincides with an end of the
// reference line can share its node, which then gets Attach more than once.
void TEV_ROOF_PLANE_ENTITY::AttachToNodes() {
  if (!drawing) return;
  nodeIds.resize(PointCount(), 0);
  for (int i = 0; i < PointCount(); ++i) {
    TEV_NODE* node = drawing->FindOrAddNode(X[i], Y[i]);
    nodeIds[i] = node->number;
    node->Attach(this);
  }
}

void TEV_ROOF_PLANE_ENTITY::DetachFromNodes() {
  for (int i = 0; i < static_cast<int>(nodeIds.size()); ++i)
    if (TEV_NODE* node = GetNode(i)) node->Detach(this);
}

void TEV_ROOF_PLANE_ENTITY::UpdateFromNodes() {
  for (int i = 0; i < PointCount(); ++i)
    if (TEV_NODE* node = GetNode(i)) SetPointXY(i, node->x, node->y);
  ComputeExtents();
}

void TEV_ROOF_PLANE_ENTITY::ReattachNodes() {
  // Detaching comes first because attaching overwrites the ids through which the old nodes are
  // found.
  DetachFromNodes();
  AttachToNodes();
}

// -- settings and records

void TEV_ROOF_PLANE_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = RoofPlaneSettings();
  s.SetDouble(TevRoofPlaneSettings::Elevation, elevation);
  // Metres become centimetres, 0.15 to 15; ApplyCurrentSettings must keep the inverse factor.
  s.SetDouble(TevRoofPlaneSettings::ThicknessCm, thickness * 100);
  s.SetInt(TevRoofPlaneSettings::Color, color);
  TevSettingsFieldStore store(s);
  Fields(*this, store);
}

void TEV_ROOF_PLANE_ENTITY::ApplyCurrentSettings() {
  TevByteView s = RoofPlaneSettings();
  elevation = s.Double(TevRoofPlaneSettings::Elevation);
  thickness = s.Double(TevRoofPlaneSettings::ThicknessCm) * 0.01;
  color = s.Int(TevRoofPlaneSettings::Color);
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
}

bool TEV_ROOF_PLANE_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

void TEV_ROOF_PLANE_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

void TEV_ROOF_PLANE_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_ROOF_PLANE_ENTITY* TEV_ROOF_PLANE_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* plane = new TEV_ROOF_PLANE_ENTITY(owner);
  TevFillFields(*plane);
  // The points are not among Fields, so the outline is set here: a 4 by 3 rectangle with its
  // reference line along the first side.
  plane->SetOutline({{1, 1}, {5, 1}, {5, 4}, {1, 4}}, {{1, 1}, {5, 1}});
  return plane;
}
