// The level mark: its level from the story and its slab, the symbol and
// text by kind in the turned frame, its anchor, picking, records and the
// settings transfer.
#include "annotation/level_mark_entity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "annotation/mark_box.h"
#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/segment_clip.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "platform/hatch_patterns.h"
#include "view/text_record.h"

namespace {

constexpr int TEV_STR_LAYER_LEVEL = 44503;  // "KOT"
constexpr double kRadiansPerDegree = 0.017453292519943295;
// Serves both as the zero limit for levels and as the text height below which no frame is drawn.
constexpr double kNearZero = 1e-7;

using LevelF = TevLevelMarkSettings;

TevByteView LevelSettings() { return TevGS().LevelMark(); }

// A stored whole number of a value, cut toward zero; a value beyond the
// field's range keeps the field's end rather than wrapping.
int32_t WholeTowardZero(double value) {
  // Only NaN differs from itself. It must be caught first, because clamping does not remove it and
  // converting it to an integer is undefined.
  if (!(value == value)) return 0;
  constexpr double kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
  // The clamp comes before the cast, since casting a value out of range is undefined. For example,
  // 44.9 gives 44 and -44.9 gives -44.
  return static_cast<int32_t>(std::clamp(std::trunc(value), kMin, kMax));
}

}  // namespace

// Shared start for new, loaded and cloned marks. It leaves the current settings alone, because
// Load and Clone fill the fields from elsewhere. A negative result of the layer lookup becomes
// layer 0.
TEV_LEVEL_DIMENSION_ENTITY::TEV_LEVEL_DIMENSION_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_LEVEL_MARK);
  if (owner) layer = std::max(0, owner->Layers().FindByStringId(TEV_STR_LAYER_LEVEL));
  AddNodeSlots(1);
}

TEV_LEVEL_DIMENSION_ENTITY::TEV_LEVEL_DIMENSION_ENTITY(TevDrawing* owner)
    : TEV_LEVEL_DIMENSION_ENTITY(owner, FromRecord{}) {
  ApplyCurrentSettings();
}

TEV_LEVEL_DIMENSION_ENTITY::~TEV_LEVEL_DIMENSION_ENTITY() = default;

TEV_LEVEL_DIMENSION_ENTITY* TEV_LEVEL_DIMENSION_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* mark = new TEV_LEVEL_DIMENSION_ENTITY(owner, FromRecord{});
  if (mark->ReadCommon(file)) TevReadFields(*mark, file);
  // Drawing and measuring read X[0] and Y[0] without a check, so a record without a point is
  // refused. On failure the half-read mark is deleted and the caller gets null.
  if (!file.Failed() && mark->PointCount() < 1) file.Fail();
  if (file.Failed()) {
    delete mark;
    return nullptr;
  }
  // A record may bring no node slot, but the anchor code keeps its node number in slot 0.
  if (mark->nodeIds.empty()) mark->AddNodeSlots(1);
  return mark;
}

TEV_LEVEL_DIMENSION_ENTITY* TEV_LEVEL_DIMENSION_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* mark = new TEV_LEVEL_DIMENSION_ENTITY(owner);
  TevFillFields(*mark);
  return mark;
}

std::string TEV_LEVEL_DIMENSION_ENTITY::LevelText(double value, bool withSign) {
  // Within 1e-7 of zero is zero, of either sign.
  if (std::fabs(value) <= kNearZero) return withSign ? "±0.00" : "0.00";
  // With the sign style 3 becomes "+3.00" and -1.5 keeps its own minus as "-1.50". Without it the
  // minus is cut off, giving "1.50".
  std::string text = TevFormatC("%.2f", value);
  if (withSign) return value > kNearZero ? "+" + text : text;
  if (value < -kNearZero && !text.empty() && text[0] == '-') text.erase(0, 1);
  return text;
}

// Turns counterclockwise about the mark's point. At a plan angle of 90, local (1, 0) lands one
// unit above that point.
GeoPoint2 TEV_LEVEL_DIMENSION_ENTITY::LocalToWorld(double u, double v) const {
  const double a = planAngle * kRadiansPerDegree, c = std::cos(a), s = std::sin(a);
  return {X[0] + u * c - v * s, Y[0] + u * s + v * c};
}

// A mark without a drawing counts as shown.
bool TEV_LEVEL_DIMENSION_ENTITY::ShownInCurrentMode() const { return !drawing || drawing->WorkingMode() == workingMode; }

double TEV_LEVEL_DIMENSION_ENTITY::MeasureText(const std::string& text) const {
  return TevTextWidth(font, textHeight, text.c_str(), 0, -1);
}

// Each corner lies 0.01 left of and below the text start chosen in DrawSymbolAndText, so the two
// switches must change together. With a radius of 0.1, kind 1 starts its text at (0.2, 0.025) and
// its frame at (0.19, 0.015).
GeoPoint2 TEV_LEVEL_DIMENSION_ENTITY::FrameCorner() const {
  const double s = symbolRadius, h = textHeight;
  switch (EffectiveKind()) {
    case 3: return {2.2 * s - 0.01, -h / 2 - 0.01};
    case 4: return {s - 0.01, s - 0.01};
    case 5: return {s - 0.01, 2 * s - 0.01};
    default: return {2 * s - 0.01, 0.015};
  }
}

void TEV_LEVEL_DIMENSION_ENTITY::DrawLocalLine(TevDrawingView& out, GeoPoint2 a, GeoPoint2 b, bool withOffset) const {
  // The offset is added in local coordinates, so it turns with the plan angle. The frame uses it
  // to follow the text, while the symbol's own lines pass false and stay put.
  if (withOffset) a = {a.x + textOffset.x, a.y + textOffset.y}, b = {b.x + textOffset.x, b.y + textOffset.y};
  const GeoPoint2 p = LocalToWorld(a.x, a.y), q = LocalToWorld(b.x, b.y);
  out.DrawWorldLine(p.x, p.y, q.x, q.y);
}

// A filled quarter of the circle from the local angle on, a quarter turn.
void TEV_LEVEL_DIMENSION_ENTITY::DrawQuarter(TevDrawingView& out, double fromDegrees) const {
  constexpr int kSteps = 12;
  // The centre plus 13 arc points, 7.5 degrees apart, make 14 corners.
  GeoPoint2 wedge[kSteps + 2];
  wedge[0] = {X[0], Y[0]};
  for (int i = 0; i <= kSteps; ++i) {
    double a = (fromDegrees + 90.0 * i / kSteps) * kRadiansPerDegree;
    wedge[i + 1] = LocalToWorld(symbolRadius * std::cos(a), symbolRadius * std::sin(a));
  }
  // The blank pattern paints its background colour alone: a solid fill.
  out.FillHatchPolygon(wedge, kSteps + 2,
                       {.pattern = TEV_HATCH_PATTERN_FIRST, .colorIndex = symbolColor,
                        .backgroundIndex = symbolColor, .layer = layer});
}

void TEV_LEVEL_DIMENSION_ENTITY::DrawSymbolAndText(TevDrawingView& out, const std::string& text) {
  out.SelectPen(symbolColor);
  const double s = symbolRadius, h = textHeight, w = MeasureText(text);
  const int32_t form = EffectiveKind();
  // Kinds 1 to 4 have the circle, and kind 5 has only the cross and a leader. Kinds 1 and 2 extend
  // the right arm as a line under the text, and kinds 2 to 4 fill two opposite quarters.
  if (form <= 4) out.DrawWorldCircle(X[0], Y[0], s);
  DrawLocalLine(out, {-2 * s, 0}, {2 * s, 0}, false);
  DrawLocalLine(out, {0, -2 * s}, {0, 2 * s}, false);
  if (form <= 2) DrawLocalLine(out, {2 * s, 0}, {2 * s + w + 0.01, 0}, false);
  if (form >= 2 && form <= 4) {
    DrawQuarter(out, 0);
    DrawQuarter(out, 180);
    out.SelectPen(symbolColor);
  }
  // With a radius of 0.1 the leader rises from the centre to (0.1, 0.15) and runs on level below
  // the text, whose baseline is at 0.2.
  if (form == 5) {
    DrawLocalLine(out, {0, 0}, {s, 1.5 * s}, false);
    DrawLocalLine(out, {s, 1.5 * s}, {s + w + 0.01, 1.5 * s}, false);
  }
  GeoPoint2 local;
  switch (form) {
    case 3: local = {2.2 * s, -h / 2}; break;
    case 4: local = {s, s}; break;
    case 5: local = {s, 2 * s}; break;
    default: local = {2 * s, 0.025}; break;
  }
  const GeoPoint2 at = LocalToWorld(local.x + textOffset.x, local.y + textOffset.y);
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.x = at.x;
  record.y = at.y;
  record.font = font;
  // The record only points into the caller's string, which must therefore outlive the draw call.
  record.text = text.c_str();
  record.angle = planAngle;
  record.height = h;
  record.color = textColor;
  out.DrawTextRecord(record);
}

void TEV_LEVEL_DIMENSION_ENTITY::Draw(TevDrawingView& out) {
  if (!ShownInCurrentMode()) return;
  out.SelectLayer(layer);
  out.SelectLineType(nullptr);
  const std::string text = Text();
  DrawSymbolAndText(out, text);
  if (std::fabs(textHeight) <= kNearZero || !frame) return;
  const double w = MeasureText(text), h = textHeight;
  const GeoPoint2 c = FrameCorner();
  // The frame is 0.02 wider and higher than the text, leaving 0.01 on each side of it.
  const GeoPoint2 corners[4] = {c, {c.x + w + 0.02, c.y}, {c.x + w + 0.02, c.y + h + 0.02}, {c.x, c.y + h + 0.02}};
  out.SelectPen(symbolColor);
  for (int i = 0; i < 4; ++i) DrawLocalLine(out, corners[i], corners[(i + 1) % 4], true);
}

// Draws the same circle and cross for every kind, without text, fills or frame.
void TEV_LEVEL_DIMENSION_ENTITY::DrawGeometry(TevDrawingView& out) {
  const double s = symbolRadius;
  out.DrawWorldCircle(X[0], Y[0], s);
  const GeoPoint2 a = LocalToWorld(-2 * s, 0), b = LocalToWorld(2 * s, 0);
  const GeoPoint2 c = LocalToWorld(0, -2 * s), d = LocalToWorld(0, 2 * s);
  out.DrawWorldLine(a.x, a.y, b.x, b.y);
  out.DrawWorldLine(c.x, c.y, d.x, d.y);
}

bool TEV_LEVEL_DIMENSION_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  // Tests the edges of the stored box, so the answer is only as current as the last
  // ComputeExtents.
  const GeoPoint2 c[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
  for (int i = 0; i < 4; ++i)
    if (TevIntersectSegmentBox({c[i], c[(i + 1) % 4]}, sides)) return true;
  return false;
}

void TEV_LEVEL_DIMENSION_ENTITY::DrawGrips(TevDrawingView& out) {
  if (Selected()) TevDrawMarkBoxGrips(out, box);
}

TEV_ENTITY* TEV_LEVEL_DIMENSION_ENTITY::Clone() const {
  auto* copy = new TEV_LEVEL_DIMENSION_ENTITY(drawing, FromRecord{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  // The level is derived and not listed in Fields, so TevCopyFields does not carry it over.
  copy->levelValue_ = levelValue_;
  // The copy takes the node's position rather than a link to it, and Arrive uses that position to
  // find or add a node when the copy is added. If the original has no node now, what it remembered
  // is passed on.
  if (TEV_NODE* node = GetNode(0)) {
    copy->rememberedNode_ = {node->x, node->y};
    copy->nodeRemembered_ = true;
  } else {
    copy->rememberedNode_ = rememberedNode_;
    copy->nodeRemembered_ = nodeRemembered_;
  }
  return copy;
}

double TEV_LEVEL_DIMENSION_ENTITY::DistanceTo(const GeoPoint2& point) {
  // A mark of another working mode reports itself far away, so it does not win a search for the
  // nearest entity.
  if (!ShownInCurrentMode()) return TEV_FAR_AWAY;
  if (BoxContains(point)) return 0;
  const GeoPoint2 c[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
  double best = TEV_FAR_AWAY;
  for (int i = 0; i < 4; ++i) {
    double d = std::fabs(GeoPointLineDistance(point, {c[i], c[(i + 1) % 4]}));
    if (GeoTolBelow(d, best)) best = d;
  }
  return best;
}

void TEV_LEVEL_DIMENSION_ENTITY::ComputeExtents() {
  const double s = symbolRadius, w = MeasureText(Text()), h = textHeight;
  const GeoPoint2 c = FrameCorner();
  // The box spans the ends of the cross and the corners of the text frame, whether or not the
  // frame is drawn. The circle needs no points of its own: even at 45 degrees the arm ends reach
  // about 1.41 radii each way.
  const GeoPoint2 local[8] = {{0, 2 * s}, {2 * s, 0}, {-2 * s, 0}, {0, -2 * s},
                              c, {c.x + w + 0.02, c.y}, {c.x + w + 0.02, c.y + h + 0.02}, {c.x, c.y + h + 0.02}};
  const GeoPoint2 first = LocalToWorld(local[0].x, local[0].y);
  // The box starts at a real point, because starting from zeros would stretch it to the origin.
  GeoBox b{first.x, first.y, first.x, first.y};
  for (const GeoPoint2& l : local) {
    const GeoPoint2 p = LocalToWorld(l.x, l.y);
    TevWidenMarkBox(b, p);
  }
  box = b;
  GrowDrawingExtents();
}

void TEV_LEVEL_DIMENSION_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  GeoPoint2 anchor;
  // The offset is taken again from the new place; otherwise the next UpdateFromNodes would put the
  // mark back. With the anchor at (0, 0) and an offset of (1, 0), a move by 2 along x makes the
  // offset (3, 0).
  if (AnchorPoint(&anchor)) anchorOffset = {X[0] - anchor.x, Y[0] - anchor.y};
  ComputeExtents();
}

// The box alone decides, and the aperture plays no part.
bool TEV_LEVEL_DIMENSION_ENTITY::HitTest(const GeoPoint2& point, double) { return BoxContains(point); }

// The level from the story, the working mode and the slab.
void TEV_LEVEL_DIMENSION_ENTITY::Rebuild(TevRebuild step) {
  if (step != TevRebuild::Related) return;
  double value = 0;
  const int mode = drawing ? drawing->WorkingMode() : 0;
  // At elevation 3 and height 2.8, mode 1 gives 5.8 and mode 0 gives 3. A slab at -0.1 then lowers
  // 5.8 to 5.7, unless that slab is barred from the current mode. Without a story the sum starts
  // at 0.
  if (const TevStory* story = drawing ? drawing->Story() : nullptr)
    value = story->Elevation() + (mode == 1 ? story->Height() : 0);
  if (const TEV_ENTITY* parent = GetParent(0); parent && parent->notAllowedWorkingMode != mode)
    value += parent->elevation;
  levelValue_ = value;
  // Keeps the width that goes into the record; drawing and the box measure the text anew.
  textWidth = MeasureText(Text());
}

void TEV_LEVEL_DIMENSION_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }

// -- the anchor

bool TEV_LEVEL_DIMENSION_ENTITY::AnchorPoint(GeoPoint2* point) const {
  // If the centroid is chosen but the slab is gone or has no points, the node in slot 0 serves
  // instead, if there is one.
  if (const TEV_ENTITY* parent = GetParent(0); anchoredAtCentroid && parent && parent->PointCount() > 0) {
    // The centroid here is the plain mean of the corner points: (0, 0), (4, 0), (4, 2) and (0, 2)
    // give (2, 1).
    double x = 0, y = 0;
    for (int i = 0; i < parent->PointCount(); ++i) x += parent->X[i], y += parent->Y[i];
    *point = {x / parent->PointCount(), y / parent->PointCount()};
    return true;
  }
  if (TEV_NODE* node = GetNode(0)) {
    *point = {node->x, node->y};
    return true;
  }
  return false;
}

void TEV_LEVEL_DIMENSION_ENTITY::AttachToAnchor() {
  if (!drawing) return;
  if (nodeIds.empty()) AddNodeSlots(1);
  const GeoPoint2 p{X[0], Y[0]};
  TEV_ENTITY* parent = GetParent(0);
  if (!parent) {
    TEV_NODE* node = drawing->FindOrAddNode(p.x, p.y);
    nodeIds[0] = node->number;
    anchoredAtCentroid = false;
    // The node found need not lie exactly at the point, so the difference is kept and the mark
    // does not shift.
    anchorOffset = {p.x - node->x, p.y - node->y};
    node->Attach(this);
    return;
  }
  TEV_NODE* nearest = nullptr;
  double best = TEV_FAR_AWAY;
  // The slab's own parents are its edge members, and both end nodes of each are compared. A node
  // replaces the best so far only if it is nearer beyond the tolerance, so the first of equals
  // stays.
  for (int i = 0; i < static_cast<int>(parent->parents.size()); ++i) {
    const TEV_ENTITY* member = parent->GetParent(i);
    if (!member) continue;
    for (int end = 0; end < 2; ++end) {
      TEV_NODE* node = member->GetNode(end);
      if (!node) continue;
      double d = std::hypot(node->x - p.x, node->y - p.y);
      if (GeoTolBelow(d, best)) best = d, nearest = node;
    }
  }
  // The nearest node is noted even when the centroid wins below; 0 stands for none.
  nodeIds[0] = nearest ? nearest->number : 0;
  GeoPoint2 centroid{p.x, p.y};
  if (parent->PointCount() > 0) {
    double x = 0, y = 0;
    for (int i = 0; i < parent->PointCount(); ++i) x += parent->X[i], y += parent->Y[i];
    centroid = {x / parent->PointCount(), y / parent->PointCount()};
  }
  // A slab whose members name no node hangs by its centroid.
  anchoredAtCentroid = !nearest || GeoTolBelow(std::hypot(centroid.x - p.x, centroid.y - p.y), best);
  // For a mark at (1, 1) with its nearest node at (0, 0), about 1.41 away, and the centroid at (2,
  // 1), 1 away, the centroid wins and the offset is (-1, 0).
  const GeoPoint2 anchor = anchoredAtCentroid ? centroid : GeoPoint2{nearest->x, nearest->y};
  anchorOffset = {p.x - anchor.x, p.y - anchor.y};
  if (!anchoredAtCentroid) nearest->Attach(this);
}

void TEV_LEVEL_DIMENSION_ENTITY::Arrive(TevArrival how) {
  // Other kinds of arrival leave the links as they are. An added mark joins its parent's children
  // again and, if it remembers a node position, takes whatever node is now there, whose number may
  // differ from the old one.
  if (how != TevArrival::Added) return;
  if (TEV_ENTITY* parent = GetParent(0)) parent->AddChild(this);
  if (!drawing || !nodeRemembered_ || nodeIds.empty()) return;
  TEV_NODE* node = drawing->FindOrAddNode(rememberedNode_.x, rememberedNode_.y);
  nodeIds[0] = node->number;
  node->Attach(this);
}

void TEV_LEVEL_DIMENSION_ENTITY::DetachFromNodes() {
  if (TEV_NODE* node = GetNode(0)) {
    // The position is copied before Detach, so nothing is read from the node afterwards. Arrive
    // needs it to restore the link.
    rememberedNode_ = {node->x, node->y};
    nodeRemembered_ = true;
    node->Detach(this);
  }
  if (TEV_ENTITY* parent = GetParent(0)) parent->RemoveChild(this);
}

void TEV_LEVEL_DIMENSION_ENTITY::UpdateFromNodes() {
  GeoPoint2 anchor;
  // With no anchor left the mark stays where it is, but its box is still computed.
  if (AnchorPoint(&anchor)) SetPointXY(0, anchor.x + anchorOffset.x, anchor.y + anchorOffset.y);
  ComputeExtents();
}

// -- settings

void TEV_LEVEL_DIMENSION_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = LevelSettings();
  TevSettingsFieldStore store(s);
  // Fields moves only the members that name a setting. Height, angle and radius are stored by hand
  // because they need converting: the radius goes in as a diameter in thousandths, so 0.1 becomes
  // 200.
  Fields(*this, store);
  s.SetInt(LevelF::TextHeight, WholeTowardZero(textHeight * 1000));
  s.SetInt(LevelF::PlanAngle, WholeTowardZero(planAngle));
  s.SetInt(LevelF::SymbolSize, WholeTowardZero(symbolRadius * 2000));
}

void TEV_LEVEL_DIMENSION_ENTITY::ApplyCurrentSettings() {
  TevByteView s = LevelSettings();
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
  // Reverses the scaling of StoreAsCurrentSettings, though what was cut off there is lost: an
  // angle of 44.9 comes back as 44.
  textHeight = s.Int(LevelF::TextHeight) / 1000.0;
  SetPlanAngle(s.Int(LevelF::PlanAngle));
  symbolRadius = s.Int(LevelF::SymbolSize) / 2000.0;
}
