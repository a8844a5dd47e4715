/*
 * Implements a straight line whose two ends are tied to nodes of the drawing. The ends live in X
 * and Y, the node numbers in nodeIds; planAngle and box are derived from the ends and are
 * recomputed by UpdatePlanAngle and ComputeExtents after a change. Linking has two halves, storing
 * a node's number and registering the line with that node, and the attach methods differ in which
 * half they do. Copying, files, keyword records and current settings go through shared field
 * helpers, with the common part and a few values handled beside them.
 */
#include "annotation/line_entity.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/line_types.h"
#include "core/messages.h"
#include "core/point_projection.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/line_type_record.h"
#include "model/node.h"
#include "model/program_settings.h"

namespace {

constexpr int TEV_STR_LINE_START = 12010;
constexpr int TEV_STR_LINE_END = 12020;
constexpr int TEV_STR_LINE_DELTA = 12030;
constexpr int TEV_STR_LINE_ANGLE = 12040;
constexpr int TEV_STR_LINE_LENGTH = 12050;

int LayerZero(TevDrawing* drawing) {
  return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0;
}

TevByteView Aids() { return TevGS().DrawingAids(); }

}  // namespace

TEV_LINE_ENTITY::TEV_LINE_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 2) {
  InitType(TEV_TYPE_LINE);
  layer = LayerZero(owner);
  color = Aids().Int(TevDrawingAidsSettings::PrimitiveColor);
  lineType_ = TevFindLineType(Aids().Text(TevDrawingAidsSettings::PrimitiveLineType,
                                          TevDrawingAidsSettings::PrimitiveLineTypeSize));
  AddNodeSlots(2);
  drawPass = 2;
}

// No points or node slots: the record sizes both lists, and the loaders
// make up a line's two of each where it held fewer.
TEV_LINE_ENTITY::TEV_LINE_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_LINE);
  lineType_ = nullptr;
  drawPass = 2;
}

// The file is tested for failure once, after both reads; a half-read line is then deleted and null
// returned.
TEV_LINE_ENTITY* TEV_LINE_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* line = new TEV_LINE_ENTITY(owner, FromRecord{});
  if (line->ReadCommon(file)) TevReadFields(*line, file);
  if (file.Failed()) {
    delete line;
    return nullptr;
  }
  line->drawPass = 2;  // whatever the file held
  // The other methods index ends 0 and 1 directly, so a record with one node number gets a second
  // slot holding 0, and a short point list is filled up to two.
  if (line->nodeIds.size() < 2) line->nodeIds.resize(2, 0);
  if (line->PointCount() < 2) line->AddPoints(2 - line->PointCount());
  return line;
}

TEV_LINE_ENTITY* TEV_LINE_ENTITY::LoadGpd(const GPD_FILE& gpd, TevDrawing* owner) {
  // Every setting the public constructor looks up but the layer is in the
  // keyword record (a missing key reads as its zero or the first line type).
  auto* line = new TEV_LINE_ENTITY(owner, FromRecord{});
  line->layer = LayerZero(owner);
  line->AddNodeSlots(2);
  line->ReadGpd(gpd);
  return line;
}

void TEV_LINE_ENTITY::ReadGpd(const GPD_FILE& gpd) {
  ReadGpdCommon(gpd);
  if (PointCount() < 2) AddPoints(2 - PointCount());
  TevReadGpdFields(*this, gpd);
}

// Passing null selects CONTINUOUS, which UseDrawingLineType relies on when the view offers no
// usable entry.
void TEV_LINE_ENTITY::SetLineType(const DxfLineType* lineType) {
  lineType_ = lineType ? lineType : TevFindLineType("CONTINUOUS");
}

void TEV_LINE_ENTITY::UseDrawingLineType() {
  // The drawing's current line type is the one last selected for dashed
  // drawing; a drawing that has drawn nothing dashed yet has the first.
  ViewState* view = drawing ? drawing->Document()->view : nullptr;
  int index = view ? view->dash.lineTypeIndex : 0;
  const DxfLineType* current =
      view && index >= 0 && index < view->lineTypeCount ? view->lineTypes[index] : nullptr;
  SetLineType(current ? TevFindLineType(current->name) : nullptr);
}

// InfoLines prints the stored planAngle, so this has to run once the ends have moved.
void TEV_LINE_ENTITY::UpdatePlanAngle() { SetPlanAngle(TevLineAngle(X[0], Y[0], X[1], Y[1])); }

// Stores the number of the node at that end, made if none is there, without registering the line
// with it; RelinkNodes does that.
void TEV_LINE_ENTITY::AttachPointToNode(int index) {
  if (!drawing || index < 0 || index > 1) return;
  nodeIds[index] = drawing->FindOrAddNode(X[index], Y[index])->number;
}

void TEV_LINE_ENTITY::DetachFromNodes() {
  for (int i = 0; i < 2; ++i)
    if (TEV_NODE* node = GetNode(i)) node->Detach(this);
}

void TEV_LINE_ENTITY::Draw(TevDrawingView& out) {
  out.SelectPen(color);
  out.SelectLineType(lineType_);
  out.SelectLayer(layer);
  out.DrawEntityLine(X[0], Y[0], X[1], Y[1]);
}

// Unlike Draw this selects no pen, line type or layer, leaving the caller's in force, and it skips
// a line flagged as following a node.
void TEV_LINE_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  out.DrawEntityLine(X[0], Y[0], X[1], Y[1]);
}

void TEV_LINE_ENTITY::DrawGrips(TevDrawingView& out) {
  if (Selected()) DrawPolygonGrips(out, X.data(), Y.data(), 2);
}

TEV_ENTITY* TEV_LINE_ENTITY::Clone() const {
  auto* copy = new TEV_LINE_ENTITY(drawing);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  return copy;
}

// Does both halves of the linking for each end, adding nodes where none lie; the old numbers are
// overwritten.
void TEV_LINE_ENTITY::AttachToNodes() {
  if (!drawing) return;
  for (int i = 0; i < 2; ++i) {
    TEV_NODE* node = drawing->FindOrAddNode(X[i], Y[i]);
    nodeIds[i] = node->number;
    node->Attach(this);
  }
}

void TEV_LINE_ENTITY::UpdateFromNodes() {
  TEV_NODE* start = GetNode(0);
  TEV_NODE* end = GetNode(1);
  // One missing node leaves the whole line as it was, so the ends are not moved by halves.
  if (!start || !end) return;
  SetPointXY(0, start->x, start->y);
  SetPointXY(1, end->x, end->y);
  UpdatePlanAngle();
  ComputeExtents();
}

// t is the foot of the perpendicular as a fraction of the line, held to 0..1 so that points beyond
// an end measure to that end. For (0,0)-(10,0) and p (13,4) t is 1.3, held to 1, and the distance
// is 5. A line of no length uses its first point.
double TEV_LINE_ENTITY::DistanceTo(const GeoPoint2& p) {
  double dx = X[1] - X[0], dy = Y[1] - Y[0];
  double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.x - X[0]) * dx + (p.y - Y[0]) * dy) / lengthSquared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (X[0] + t * dx), p.y - (Y[0] + t * dy));
}

void TEV_LINE_ENTITY::ComputeExtents() {
  box = {TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  for (int i = 0; i < 2; ++i) {
    box.x1 = std::min(box.x1, X[i]);
    box.y1 = std::min(box.y1, Y[i]);
    box.x2 = std::max(box.x2, X[i]);
    box.y2 = std::max(box.y2, Y[i]);
  }
  GrowDrawingExtents();
}

bool TEV_LINE_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  return DistanceTo(point) <= aperture + GeoTol(aperture);
}

// point comes in as the cursor position and goes out as the snapped one; a midpoint ignores what
// came in.
bool TEV_LINE_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  switch (kind) {
    case TevSnapKind::Midpoint: *point = {(X[0] + X[1]) / 2, (Y[0] + Y[1]) / 2}; break;
    case TevSnapKind::Endpoint: {
      double toStart = std::hypot(point->x - X[0], point->y - Y[0]);
      double toEnd = std::hypot(point->x - X[1], point->y - Y[1]);
      // A tie goes to the end point.
      *point = toEnd - toStart > GeoTol(toEnd) ? GeoPoint2{X[0], Y[0]} : GeoPoint2{X[1], Y[1]};
      break;
    }
    case TevSnapKind::Nearest: TevSnapAlongAxis({{X[0], Y[0]}, {X[1], Y[1]}}, point); break;
  }
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}

void TEV_LINE_ENTITY::Arrive(TevArrival how) {
  if (how != TevArrival::Placed) AttachToNodes();
}

// Colour is copied by hand beside Fields here and in ApplyCurrentSettings, so a change to one has
// to be mirrored in the other.
void TEV_LINE_ENTITY::StoreAsCurrentSettings() {
  TevByteView aids = Aids();
  aids.SetInt(TevDrawingAidsSettings::PrimitiveColor, color);
  TevSettingsFieldStore store(aids);
  Fields(*this, store);
}

void TEV_LINE_ENTITY::ApplyCurrentSettings() {
  TevByteView aids = Aids();
  color = aids.Int(TevDrawingAidsSettings::PrimitiveColor);
  TevSettingsFieldApply apply(aids);
  Fields(*this, apply);
}

// Registers with the nodes whose numbers are already stored; it neither adds nodes nor changes
// nodeIds.
void TEV_LINE_ENTITY::RelinkNodes() {
  for (int i = 0; i < 2; ++i)
    if (TEV_NODE* node = GetNode(i)) node->Attach(this);
  UpdatePlanAngle();
}

void TEV_LINE_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  auto add = [&] { TevEditAppendLine(text, line); };
  TevFormatStringId(line, TEV_STR_LINE_START, X[0], Y[0]);
  add();
  TevFormatStringId(line, TEV_STR_LINE_END, X[1], Y[1]);
  add();
  TevFormatStringId(line, TEV_STR_LINE_DELTA, X[1] - X[0], Y[1] - Y[0]);
  add();
  TevFormatStringId(line, TEV_STR_LINE_ANGLE, planAngle);
  add();
  TevFormatStringId(line, TEV_STR_LINE_LENGTH, std::hypot(X[1] - X[0], Y[1] - Y[0]));
  add();
}

// Detaching comes first because it finds the old nodes through nodeIds, which AttachToNodes
// overwrites.
void TEV_LINE_ENTITY::ReattachNodes() {
  DetachFromNodes();
  AttachToNodes();
}

bool TEV_LINE_ENTITY::WriteRecord(TEV_FILE& file) const {
  return TevWriteFields(*this, file);
}

void TEV_LINE_ENTITY::WriteGpdRecord(GPD_FILE& gpd) const {
  TevWriteGpdFields(*this, gpd);
}

void TEV_LINE_ENTITY::Write(TEV_FILE* file, GPD_FILE* gpd) { TevWriteEntityRecords(*this, file, gpd); }

TEV_LINE_ENTITY* TEV_LINE_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* line = new TEV_LINE_ENTITY(owner);
  TevFillFields(*line);
  return line;
}

// The order counts: the ends are set first because AttachPointToNode looks for nodes at their
// coordinates, and the numbers have to be stored before RelinkNodes can register the line with its
// nodes. The returned pointer lets callers adjust the added line, as AddLine does with its colour.
TEV_LINE_ENTITY* TevAddLineEntity(TevDrawing& drawing, const GeoPoint2& p1, const GeoPoint2& p2) {
  auto* line = new TEV_LINE_ENTITY(&drawing);
  line->SetPointXY(0, p1.x, p1.y);
  line->SetPointXY(1, p2.x, p2.y);
  line->AssignHandle();
  line->AttachPointToNode(0);
  line->AttachPointToNode(1);
  drawing.AddEntity(line);
  line->RelinkNodes();
  line->ComputeExtents();
  return line;
}
