// The dimension itself: construction, the settings transfer, its links to
// the measured entities, the point lists, cloning, the binary record and
// the simple operations on its base line.
#include "annotation/dimension_entity.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/control_helpers.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "core/point_projection.h"
#include "core/thick_line.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

// Creates, loads, stores, copies and moves a dimension, and answers the picks and snaps on its
// base line. A new dimension takes its look from the settings block, while a loaded one gets its
// fields from the record, so the two constructors share SetUp and differ in ApplyCurrentSettings.
// The field list Fields in the class drives reading, writing, copying and filling alike; the point
// lists are handled beside it. P0 and P1 hold the base line, and planAngle must follow them
// through NormalizeDirection, because the row layout and textSide are measured from that
// direction.
constexpr int TEV_STR_LAYER_DIMENSION = 44500;  // "ÖLÇÜ"
constexpr int TEV_STR_DIM_INFO_FONT = 12110;    // "Font\t\t\t= %s"
constexpr int TEV_STR_DIM_INFO_UNIT = 12250;    // "Birim\t\t\t= %s"

using DimF = TevDimensionSettings;

// Compares each coordinate with the tolerance by itself, so two points are the same within a small
// square, not within a radius.
bool DimSamePoint(const GeoPoint2& a, const GeoPoint2& b) { return GeoTolEqual(a.x, b.x) && GeoTolEqual(a.y, b.y); }

// Keeps the first of several equal points and the order of arrival, which is not the order along
// the line; SortRow sets that later.
void DimAddUniquePoint(std::vector<GeoPoint2>& list, const GeoPoint2& p) {
  for (const GeoPoint2& q : list)
    if (DimSamePoint(p, q)) return;
  list.push_back(p);
}

}  // namespace

TevByteView TevDimensionSettingsView() { return TevGS().Dimension(); }

// Leaves the current settings out, since Load overwrites the stored fields from the record and a
// record that fails is thrown away whole.
TEV_DIMENSION_ENTITY::TEV_DIMENSION_ENTITY(TevDrawing* owner, int type, FromRecord) : TEV_ENTITY(owner, 4) {
  SetUp(type);
}

TEV_DIMENSION_ENTITY::TEV_DIMENSION_ENTITY(TevDrawing* owner, int type) : TEV_ENTITY(owner, 4) {
  SetUp(type);
  ApplyCurrentSettings();
}

TEV_DIMENSION_ENTITY::~TEV_DIMENSION_ENTITY() = default;

void TEV_DIMENSION_ENTITY::SetUp(int type) {
  InitType(type);
  drawPass = 2;
  // A free dimension gets no mode restriction here; the inside and outside kinds are barred from
  // formwork mode.
  if (type != TEV_TYPE_FREE_DIMENSION) notAllowedWorkingMode = TEV_MODE_FORMWORK;
  TevInitLogFont(&font);
  // A negative search result becomes layer 0, so the dimension does not get a negative layer
  // index. Without a drawing the layer stays as the base class left it.
  if (drawing) layer = std::max(0, drawing->Layers().FindByStringId(TEV_STR_LAYER_DIMENSION));
}

bool TEV_DIMENSION_ENTITY::IsAssociative() const { return typeCode != TEV_TYPE_FREE_DIMENSION; }

// -- settings

void TEV_DIMENSION_ENTITY::ApplyCurrentSettings() {
  TevByteView s = TevDimensionSettingsView();
  InitType(typeCode);
  if (typeCode == TEV_TYPE_OUTER_DIMENSION) {
    notAllowedWorkingMode = TEV_MODE_FORMWORK;
    extensionMode = s.Int(DimF::ExtensionMode);
    rowOn[0] = s.Byte(DimF::DetailRow);
    rowOn[1] = s.Byte(DimF::AxisRow);
    rowOn[2] = s.Byte(DimF::WallTotalRow);
    rowOn[3] = s.Byte(DimF::TotalRow);
    offsetPlacement = s.Byte(DimF::OffsetPlacement);
  } else {
    // An inside dimension always strokes its crossings; both measure one row.
    if (typeCode == TEV_TYPE_INNER_DIMENSION) notAllowedWorkingMode = TEV_MODE_FORMWORK;
    // Mode 1 is the stroke. A free dimension still follows the setting here, though it shares the
    // rest of this branch with the inside kind.
    extensionMode = typeCode == TEV_TYPE_INNER_DIMENSION ? 1 : s.Int(DimF::ExtensionMode);
    rowOn[0] = 1;
    // Rows 2 to 4 are switched off explicitly, because the settings may have them on for outside
    // dimensions and the layout goes by these flags.
    rowOn[1] = rowOn[2] = rowOn[3] = 0;
    offsetPlacement = 0;
    textSide = 1;
  }
  rowSpacing = s.Double(DimF::RowSpacing);
  color = s.Int(DimF::LineColor);
  lineExtension = s.Double(DimF::LineExtension);
  offsetDistance = s.Double(DimF::OffsetDistance);
  tickStyle = s.Int(DimF::TickStyle);
  extensionGap = s.Double(DimF::ExtensionGap);
  tickSize = s.Double(DimF::TickSize);
  overshoot = s.Double(DimF::Overshoot);
  textPosition = s.Int(DimF::TextPosition);
  decimals = s.Int(DimF::Decimals);
  textColor = s.Int(DimF::TextColor);
  tickColor = s.Int(DimF::TickColor);
  textHeight = s.Double(DimF::TextHeight);
  font = s.Font(DimF::TextFont);
  textGap = s.Double(DimF::TextGap);
  centimetres = s.Byte(DimF::Centimetres);
  plaster = s.Byte(DimF::Plaster);
  // The setting is kept in thousandths of the field's unit: 300 in the settings gives 0.3 metres
  // here. StoreAsCurrentSettings multiplies by 1000 to undo it.
  displacedDistance = s.Double(DimF::DisplacedDistance) * 0.001;
}

// The reverse of ApplyCurrentSettings. textSide, faceKind and referenceWall are not written, as
// they belong to one dimension's place in the plan. A new setting has to be added to both methods,
// or it is lost on the way through the settings block.
void TEV_DIMENSION_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = TevDimensionSettingsView();
  s.SetDouble(DimF::RowSpacing, rowSpacing);
  s.SetInt(DimF::LineColor, color);
  s.SetDouble(DimF::LineExtension, lineExtension);
  s.SetDouble(DimF::OffsetDistance, offsetDistance);
  s.SetInt(DimF::TickStyle, tickStyle);
  s.SetDouble(DimF::ExtensionGap, extensionGap);
  s.SetDouble(DimF::TickSize, tickSize);
  s.SetDouble(DimF::Overshoot, overshoot);
  s.SetInt(DimF::TextPosition, textPosition);
  s.SetInt(DimF::Decimals, decimals);
  s.SetInt(DimF::TextColor, textColor);
  s.SetInt(DimF::TickColor, tickColor);
  s.SetDouble(DimF::TextHeight, textHeight);
  s.SetFont(DimF::TextFont, font);
  s.SetDouble(DimF::TextGap, textGap);
  s.SetByte(DimF::Centimetres, centimetres);
  s.SetByte(DimF::Plaster, plaster);
  s.SetDouble(DimF::DisplacedDistance, displacedDistance * 1000);
  s.SetInt(DimF::ExtensionMode, extensionMode);
  s.SetByte(DimF::DetailRow, rowOn[0]);
  s.SetByte(DimF::AxisRow, rowOn[1]);
  s.SetByte(DimF::WallTotalRow, rowOn[2]);
  s.SetByte(DimF::TotalRow, rowOn[3]);
  s.SetByte(DimF::OffsetPlacement, offsetPlacement);
}

// -- the record

TEV_DIMENSION_ENTITY* TEV_DIMENSION_ENTITY::Load(TEV_FILE& file, TevDrawing* owner, int type) {
  // The caller owns the returned object. On failure it is deleted here, so no half-read dimension
  // gets out.
  auto* d = new TEV_DIMENSION_ENTITY(owner, type, FromRecord{});
  bool ok = true;
  if (type == TEV_TYPE_FREE_DIMENSION) {
    // The count is checked against what is left of the file before
    // anything is made of it.
    int32_t count = 0;
    // One point takes two doubles, 16 bytes, so a count of 1000 needs at least 16000 bytes still
    // to come.
    ok = file.ReadCount(count, 2 * sizeof(double));
    for (int32_t i = 0; ok && i < count; ++i) {
      GeoPoint2 p{};
      ok = file.ReadPoint2(p);
      d->detail.push_back(p);
    }
  }
  // The order must match Write: point list, common record, fields. The chain stops at the first
  // failure, and the last test catches an error that the file has noted by itself.
  ok = ok && d->ReadCommon(file) && TevReadFields(*d, file) && !file.Failed();
  // Every operation reads the four points of the base and axis lines.
  if (ok && !d->Storable()) ok = false;
  if (!ok) {
    file.Fail();
    delete d;
    return nullptr;
  }
  return d;
}

// Does nothing without a binary file, and the second argument is ignored. A failed write ends the
// record at once, so nothing is written after a gap.
void TEV_DIMENSION_ENTITY::Write(TEV_FILE* file, GPD_FILE*) {
  if (!file) return;
  if (typeCode == TEV_TYPE_FREE_DIMENSION) {
    if (!file->WriteInt(static_cast<int32_t>(detail.size()))) return;
    for (const GeoPoint2& p : detail)
      if (!file->WritePoint2(p)) return;
  }
  if (WriteCommon(*file)) TevWriteFields(*this, *file);
}

TEV_DIMENSION_ENTITY* TEV_DIMENSION_ENTITY::MakeFilled(TevDrawing* owner, int type) {
  auto* d = new TEV_DIMENSION_ENTITY(owner, type);
  TevFillFields(*d);
  // Three distinct points, so that the list written before the common record is exercised too; the
  // field list does not contain it.
  if (type == TEV_TYPE_FREE_DIMENSION) d->detail = {{0.5, 1.25}, {3.75, -2.5}, {7, 0.125}};
  return d;
}

// The constructor first applies the current settings, so the fields must be copied after it or the
// copy would take today's look instead of the original's.
TEV_ENTITY* TEV_DIMENSION_ENTITY::Clone() const {
  auto* copy = new TEV_DIMENSION_ENTITY(drawing, typeCode);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  CopyOwnTo(*copy);
  return copy;
}

// Carries what the field list leaves out. The cached direction and text widths are not copied: a
// new object starts with a NaN angle and an unset look, so it works them out for itself.
void TEV_DIMENSION_ENTITY::CopyOwnTo(TEV_DIMENSION_ENTITY& copy) const {
  copy.detail = detail;
  copy.axis = axis;
  copy.wallTotal = wallTotal;
  copy.total = total;
  copy.anchors_ = anchors_;
}

// -- links to the measured entities

std::vector<TEV_ENTITY*> TEV_DIMENSION_ENTITY::ParentEntities() const {
  std::vector<TEV_ENTITY*> out;
  // Handles that no longer resolve are skipped, so the result can be shorter than parents and its
  // indices need not match.
  for (int i = 0; i < static_cast<int>(parents.size()); ++i)
    if (TEV_ENTITY* parent = GetParent(i)) out.push_back(parent);
  return out;
}

void TEV_DIMENSION_ENTITY::DetachFromNodes() {
  // The loop runs over a list of its own, so changes to the links made by RemoveChild cannot
  // disturb it.
  for (TEV_ENTITY* parent : ParentEntities()) parent->RemoveChild(this);
}

// The counterpart of DetachFromNodes: except for a Placed arrival, the dimension enters itself
// again in the child list of each parent that still resolves.
void TEV_DIMENSION_ENTITY::Arrive(TevArrival how) {
  if (how == TevArrival::Placed) return;
  for (TEV_ENTITY* parent : ParentEntities()) parent->AddChild(this);
}

// Chooses the reference wall anew as the parent wall or slab edge nearest to P0. It acts when a
// reference is already set, and keeps the old handle when no parent qualifies. Of walls equally
// near within the tolerance, the first in the list wins.
void TEV_DIMENSION_ENTITY::AttachToNodes() {
  if (typeCode != TEV_TYPE_OUTER_DIMENSION || referenceWall == 0) return;
  double nearest = TEV_FAR_AWAY;
  for (TEV_ENTITY* parent : ParentEntities()) {
    if (parent->typeCode != TEV_TYPE_WALL && parent->typeCode != TEV_TYPE_WALL_SLAB_EDGE) continue;
    double d = parent->DistanceTo(P(0));
    if (GeoTolBelow(d, nearest)) nearest = d, referenceWall = parent->handle;
  }
}

// -- the point lists

void TEV_DIMENSION_ENTITY::AddMeasuredPoint(const GeoPoint2& p) { DimAddUniquePoint(detail, p); }

void TEV_DIMENSION_ENTITY::AddAxisPoint(const GeoPoint2& p) { DimAddUniquePoint(axis, p); }

void TEV_DIMENSION_ENTITY::RemoveMeasuredPoint(const GeoPoint2& p) {
  // Counts down from the end so the latest equal point goes; the decrement inside the test keeps
  // the unsigned index from wrapping on an empty list.
  for (size_t i = detail.size(); i-- > 0;)
    if (DimSamePoint(p, detail[i])) {
      detail.erase(detail.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

// A line from (5,0) to (0,0) has angle 180, so its ends are swapped and the angle becomes 0. A
// line straight up at 90 stays, and one straight down at 270 is turned to 90. Callers that keep a
// side relative to the direction need the returned flag.
bool TEV_DIMENSION_ENTITY::NormalizeDirection() {
  double angle = TevLineAngle(X[0], Y[0], X[1], Y[1]);
  const bool swap = angle > GEO_90_ABOVE && angle <= GEO_270_ABOVE;
  if (swap) {
    // P0 is saved whole because the first SetPoint overwrites it; the height travels with its end.
    double x0 = X[0], y0 = Y[0], z0 = Z[0];
    SetPoint(0, X[1], Y[1], Z[1]);
    SetPoint(1, x0, y0, z0);
    angle += 180;
    TevNormalizeAngle(&angle);
  }
  SetPlanAngle(angle);
  return swap;
}

void TEV_DIMENSION_ENTITY::UpdateTextSide() {
  if (detail.empty()) return;
  // The half circle counter-clockwise from the direction is the left side. With the line at 0
  // degrees from (0,0) and the first point at (1,2), the angle is about 63, so the side is -1 and
  // the rows stack to the right.
  double toFirst = TevLineAngle(X[0], Y[0], detail.front().x, detail.front().y);
  textSide = TevAngleInArc(planAngle, planAngle + 180, toFirst) ? -1 : 1;
}

// -- the base line's simple operations

void TEV_DIMENSION_ENTITY::DrawGeometry(TevDrawingView& out) {
  out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
}

void TEV_DIMENSION_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  const double xs[2] = {X[0], X[1]}, ys[2] = {Y[0], Y[1]};
  DrawPolygonGrips(out, xs, ys, 2);
}

double TEV_DIMENSION_ENTITY::DistanceTo(const GeoPoint2& point) {
  // The distance is signed and measured to the endless line through P0 and P1, so a point far
  // beyond an end can still be near.
  return std::fabs(GeoPointLineDistance(point, {P(0), P(1)}));
}

bool TEV_DIMENSION_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  double xs[4], ys[4];
  // A width of twice the aperture with an offset of one centres the strip on the base line: an
  // aperture of 0.1 reaches 0.1 to either side.
  TevThickLineCorners(X[0], Y[0], X[1], Y[1], 2 * aperture, aperture, xs, ys);
  return TevPointInQuad(point.x, point.y, xs, ys);
}

bool TEV_DIMENSION_ENTITY::Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) {
  switch (kind) {
    case TevSnapKind::Midpoint: *point = {(X[0] + X[1]) / 2, (Y[0] + Y[1]) / 2}; break;
    case TevSnapKind::Endpoint: {
      // Both distances are taken from the incoming point before it is overwritten; an equal
      // distance gives P1.
      double d0 = GeoDistance2(*point, P(0)), d1 = GeoDistance2(*point, P(1));
      *point = GeoTolBelow(d0, d1) ? P(0) : P(1);
      break;
    }
    case TevSnapKind::Nearest: {
      double r = GeoDistance2(*point, P(0));
      double h = GeoPointLineDistance(*point, {P(0), P(1)});
      double length = GeoDistance2(P(0), P(1));
      // Tested before the division, leaving the point unchanged and making no node.
      if (length == 0) return false;
      // Pythagoras on the distance to P0 and the distance to the line: with the line from (0,0) to
      // (10,0) and the point (3,4), r is 5 and h is 4, so along is 3 and the result is (3,0). The
      // absolute value keeps a rounding error below zero from giving NaN.
      double along = std::sqrt(std::fabs(r * r - h * h));
      *point = {X[0] + along * (X[1] - X[0]) / length, Y[0] + along * (Y[1] - Y[0]) / length};
      break;
    }
  }
  if (request.makeNode) CaptureNodeAt(*point);
  return true;
}

void TEV_DIMENSION_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // A free dimension's points exist nowhere else, so they must move here. The other lists are not
  // mapped; Rebuild gathers them again for the kinds that use them.
  for (GeoPoint2& p : detail) p = map.Apply(p);
  for (int row = 0; row < 4; ++row)
    if (RowOn(row))
      for (GeoPoint2& a : anchors_[row]) a = map.Apply(a);
  // A plain shift leaves angle and sides alone. After a half turn of a line at 0 degrees the ends
  // are swapped without a mirror, so textSide flips; mirrored left to right, both are true and it
  // stays.
  if (!map.TurnsDirections()) return;
  // The rows lie on the same side of the turned line unless it now runs
  // the other way, or a mirror swapped the sides.
  if (NormalizeDirection() != map.Mirrors()) textSide = -textSide;
}

void TEV_DIMENSION_ENTITY::ComputeExtents() {
  // Starts from P0 rather than zero, so the origin is not drawn into the box.
  box = {X[0], Y[0], X[0], Y[0]};
  auto grow = [this](const GeoPoint2& p) {
    box.x1 = std::min(box.x1, p.x), box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x), box.y2 = std::max(box.y2, p.y);
  };
  // P2 and P3 mean something only while the axis row has points; else
  // they would pull the box to wherever they were left.
  for (int i = 0; i < (axis.empty() ? 2 : 4); ++i) grow(P(i));
  for (const GeoPoint2& p : detail) grow(p);
  for (int row = 0; row < 4; ++row)
    if (RowOn(row))
      for (const GeoPoint2& a : anchors_[row]) grow(a);
  GrowDrawingExtents();
}

void TEV_DIMENSION_ENTITY::InfoLines(std::string& text) {
  TEV_ENTITY::InfoLines(text);
  std::string line;
  TevFormatStringId(line, TEV_STR_DIM_INFO_FONT, font.faceName);
  TevEditAppendLine(text, line);
  TevFormatStringId(line, TEV_STR_DIM_INFO_UNIT, centimetres ? "cm." : "m.");
  TevEditAppendLine(text, line);
}

