// The stair edge: construction, nodes, drawing, picking and its record.
#include "stairs_roofs/stair_edge_entity.h"

#include <algorithm>
#include <cmath>

#include "core/geo_tolerance.h"
#include "core/point_projection.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_intersect.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "stairs_roofs/stair_entity.h"
#include "core/angles.h"

namespace {

constexpr int TEV_LAYER_STAIR_EDGE = 44505;  // "MERDİVEN KENARI"

}  // namespace

// Makes an edge with two points and two node slots. The other methods index X, Y and nodeIds at 0
// and 1 without checking, so both must exist from the start.
TEV_STAIR_EDGE_ENTITY::TEV_STAIR_EDGE_ENTITY(TevDrawing* owner, int32_t kind, int32_t flightIndex)
    : TEV_ENTITY(owner, 2), edgeKind(kind), flight(flightIndex) {
  InitType(TEV_TYPE_STAIR_EDGE);
  notAllowedWorkingMode = 1;  // hidden in the formwork plan, as its stair
  if (owner) layer = owner->Layers().FindByStringId(TEV_LAYER_STAIR_EDGE);
  // The settings' colour holds only until the first Outline rebuild, which takes the stair's own.
  edgeColor = TevGS().Stair().Int(TevStairSettings::FrameColor);
  AddNodeSlots(2);
}

// The kind and flight passed here are placeholders, which the fields read from the record replace.
// A bad record marks the file as failed and frees the half-read edge; otherwise the caller owns
// the result.
TEV_STAIR_EDGE_ENTITY* TEV_STAIR_EDGE_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* edge = new TEV_STAIR_EDGE_ENTITY(owner, TEV_STAIR_EDGE_START, 0);
  if (!edge->ReadCommon(file) || !TevReadFields(*edge, file) || file.Failed()) {
    file.Fail();
    delete edge;
    return nullptr;
  }
  // A record with fewer than two ids or points is padded, as later code relies on two of each. An
  // id of 0 is the filler.
  if (edge->nodeIds.size() < 2) edge->nodeIds.resize(2, 0);
  if (edge->PointCount() < 2) edge->AddPoints(2 - edge->PointCount());
  return edge;
}

double TEV_STAIR_EDGE_ENTITY::Length() const { return std::hypot(X[1] - X[0], Y[1] - Y[0]); }

// -- nodes

void TEV_STAIR_EDGE_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Placed) AttachToNodes();
}

// Works from coordinates: each end takes the node at its position, or a new one, and remembers
// that node's number. RelinkNodes goes the other way and starts from the stored numbers.
void TEV_STAIR_EDGE_ENTITY::AttachToNodes() {
  if (!drawing) return;
  for (int i = 0; i < 2; ++i) {
    TEV_NODE* node = drawing->FindOrAddNode(X[i], Y[i]);
    nodeIds[i] = node->number;
    node->Attach(this);
  }
}

void TEV_STAIR_EDGE_ENTITY::DetachFromNodes() {
  for (int i = 0; i < 2; ++i)
    if (TEV_NODE* node = GetNode(i)) node->Detach(this);
}

// The nodes lead and the edge follows. Both ends must resolve, or the edge keeps its old geometry
// instead of moving one end alone. The angle and extents depend on the points and are renewed
// after them.
void TEV_STAIR_EDGE_ENTITY::UpdateFromNodes() {
  TEV_NODE* start = GetNode(0);
  TEV_NODE* end = GetNode(1);
  if (!start || !end) return;
  SetPointXY(0, start->x, start->y);
  SetPointXY(1, end->x, end->y);
  SetPlanAngle(TevLineAngle(X[0], Y[0], X[1], Y[1]));
  ComputeExtents();
}

void TEV_STAIR_EDGE_ENTITY::RelinkNodes() {
  for (int i = 0; i < 2; ++i)
    if (TEV_NODE* node = GetNode(i)) node->Attach(this);
}

void TEV_STAIR_EDGE_ENTITY::ReattachNodes() {
  // Detaching has to come first: attaching overwrites nodeIds, and the old nodes could then no
  // longer be found to let go of the edge.
  DetachFromNodes();
  AttachToNodes();
}

void TEV_STAIR_EDGE_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Outline) return;
  // Child 0 is the edge's stair. Without one the colour stays as it is, but the extents are still
  // renewed.
  if (const TEV_ENTITY* stair = GetChild(0)) {
    if (const auto* own = dynamic_cast<const TEV_STAIR_ENTITY*>(stair)) edgeColor = own->outlineColor;
  }
  ComputeExtents();
}

// -- drawing and picking

void TEV_STAIR_EDGE_ENTITY::Draw(TevDrawingView& out) {
  if (!drawn) return;
  out.SelectPen(edgeColor);
  out.SelectLayer(layer);
  out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
}

// Unlike Draw, this selects no pen or layer and ignores the drawn flag; only the hidden state
// stops it.
void TEV_STAIR_EDGE_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_HIDDEN) return;
  out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
}

// Measures to the endless line through both ends, so a point beyond an end can still give 0.
// HitTest is the one that limits the length.
double TEV_STAIR_EDGE_ENTITY::DistanceTo(const GeoPoint2& p) {
  double dx = X[1] - X[0], dy = Y[1] - Y[0];
  double length = std::hypot(dx, dy);
  if (length <= 0) return std::hypot(p.x - X[0], p.y - Y[0]);
  return std::fabs((p.x - X[0]) * dy - (p.y - Y[0]) * dx) / length;
}

void TEV_STAIR_EDGE_ENTITY::ComputeExtents() {
  box = {X[0], Y[0], X[0], Y[0]};
  if (GeoTolBelow(X[1], box.x1)) box.x1 = X[1];
  if (GeoTolAbove(X[1], box.x2)) box.x2 = X[1];
  if (GeoTolBelow(Y[1], box.y1)) box.y1 = Y[1];
  if (GeoTolAbove(Y[1], box.y2)) box.y2 = Y[1];
  GrowDrawingExtents();
}

// The band reaches two apertures to each side and stops square at the ends. For an edge from (0,0)
// to (4,0) and an aperture of 0.1, (1,0.15) lies within the band, while (4.1,0) lies past the end.
// An edge of no length cannot be hit.
bool TEV_STAIR_EDGE_ENTITY::HitTest(const GeoPoint2& p, double aperture) {
  if (!BoxContains(p)) return false;
  // The band along the segment, four apertures wide.
  double dx = X[1] - X[0], dy = Y[1] - Y[0];
  double length = std::hypot(dx, dy);
  if (length <= 0) return false;
  double along = ((p.x - X[0]) * dx + (p.y - Y[0]) * dy) / length;
  double across = std::fabs((p.x - X[0]) * dy - (p.y - Y[0]) * dx) / length;
  return along >= 0 && along <= length && across <= 2 * aperture;
}

// Endpoint snaps are declined here. Kinds other than Midpoint get the point's projection on the
// segment.
bool TEV_STAIR_EDGE_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  if (kind == TevSnapKind::Endpoint) return false;
  if (kind == TevSnapKind::Midpoint) *point = {(X[0] + X[1]) / 2, (Y[0] + Y[1]) / 2};
  else TevProjectPointOnSegment(point, {{X[0], Y[0]}, {X[1], Y[1]}});
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}

bool TEV_STAIR_EDGE_ENTITY::GetCurve(TevCurve* curve) {
  return TevSegmentCurve(*this, TevCurve::Role::Drawn, curve);
}

// -- copies and records

TEV_ENTITY* TEV_STAIR_EDGE_ENTITY::Clone() const {
  // The constructor sets up the points and node slots first; the common data and the fields are
  // then copied over its defaults.
  auto* copy = new TEV_STAIR_EDGE_ENTITY(drawing, edgeKind, flight);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  return copy;
}

bool TEV_STAIR_EDGE_ENTITY::WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }

// No keyword record: stairs are kept in binary story files only.
void TEV_STAIR_EDGE_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }

TEV_STAIR_EDGE_ENTITY* TEV_STAIR_EDGE_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* edge = new TEV_STAIR_EDGE_ENTITY(owner, TEV_STAIR_EDGE_START, 0);
  TevFillFields(*edge);
  return edge;
}
