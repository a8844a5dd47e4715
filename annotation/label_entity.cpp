// The label: its text placed beside P2, its leader and end mark, picking
// by the leader alone, its records and the settings transfer.
#include "annotation/label_entity.h"

#include <algorithm>
#include <cmath>

#include "annotation/mark_box.h"
#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/point_projection.h"
#include "core/segment_clip.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/program_settings.h"
#include "platform/hatch_patterns.h"
#include "view/text_record.h"

namespace {

constexpr int TEV_STR_LAYER_LABEL = 44500;  // "ÖLÇÜ"
// In drawing units: the cross spans 0.7 each way, the arrow is 0.4 long and 0.3 wide at its base.
constexpr double kCrossReach = 0.35, kArrowLength = 0.4, kArrowHalfWidth = 0.15;

TevByteView LabelSettings() { return TevGS().Label(); }

}  // namespace

// Makes a label without applying the current settings, for Load and Clone, which fill the fields
// themselves. A layer that isn't found gives a negative index, which becomes layer 0.
TEV_LABEL_ENTITY::TEV_LABEL_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 3) {
  InitType(TEV_TYPE_LABEL);
  if (owner) layer = std::max(0, owner->Layers().FindByStringId(TEV_STR_LAYER_LABEL));
}

TEV_LABEL_ENTITY::TEV_LABEL_ENTITY(TevDrawing* owner) : TEV_LABEL_ENTITY(owner, FromRecord{}) {
  ApplyCurrentSettings();
}

TEV_LABEL_ENTITY::~TEV_LABEL_ENTITY() = default;

// Returns a label the caller owns, or null once the file has failed; the partly read label is
// deleted here.
TEV_LABEL_ENTITY* TEV_LABEL_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* label = new TEV_LABEL_ENTITY(owner, FromRecord{});
  if (label->ReadCommon(file)) TevReadFields(*label, file);
  // Every operation reads its three points.
  if (!file.Failed() && label->PointCount() < 3) file.Fail();
  if (file.Failed()) {
    delete label;
    return nullptr;
  }
  // The text width and the box are derived values, so they are computed anew from the fields just
  // read.
  label->RelinkNodes();
  return label;
}

TEV_LABEL_ENTITY* TEV_LABEL_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* label = new TEV_LABEL_ENTITY(owner);
  TevFillFields(*label);
  return label;
}

// The text lies on the side of P2 that faces away from P1; equal x counts as right. On the left
// the start is moved back by the gap and the full width, so the text ends one gap short of P2.
// Half the height is taken off y to centre the text on P2.
GeoPoint2 TEV_LABEL_ENTITY::TextStart() const {
  double x = X[2] >= X[1] ? X[2] + TEV_LABEL_TEXT_GAP : X[2] - TEV_LABEL_TEXT_GAP - textWidth_;
  return {x, Y[2] - textHeight * 0.5};
}

// Runs from P2 itself to the far end of the text and so includes the gap. A height of 2 at y 10
// spans 9 to 11.
GeoBox TEV_LABEL_ENTITY::TextBox() const {
  double far = X[2] >= X[1] ? X[2] + TEV_LABEL_TEXT_GAP + textWidth_ : X[2] - TEV_LABEL_TEXT_GAP - textWidth_;
  return {std::min(X[2], far), Y[2] - textHeight * 0.5, std::max(X[2], far), Y[2] + textHeight * 0.5};
}

void TEV_LABEL_ENTITY::DrawEndMark(TevDrawingView& out) {
  const double x0 = X[0], y0 = Y[0];
  if (endMark == TEV_LABEL_MARK_CROSS) {
    out.DrawWorldLine(x0 - kCrossReach, y0, x0 + kCrossReach, y0);
    out.DrawWorldLine(x0, y0 - kCrossReach, x0, y0 + kCrossReach);
    return;
  }
  // A value outside the arrow marks draws nothing.
  if (endMark < TEV_LABEL_MARK_OPEN_ARROW || endMark > TEV_LABEL_MARK_CLOSED_ARROW) return;
  // planAngle runs from P0 towards P1, so the tip sits on P0 and the arrow's barbs lie back along
  // the leader.
  const double a = planAngle * 0.017453292519943295, c = std::cos(a), s = std::sin(a);
  // u runs along the leader and v across it. At 90 degrees, local(0.4, 0.15) is the point 0.15
  // left of P0 and 0.4 above it.
  auto local = [&](double u, double v) { return GeoPoint2{x0 + u * c - v * s, y0 + u * s + v * c}; };
  const GeoPoint2 tip = local(0, 0), left = local(kArrowLength, kArrowHalfWidth),
                  right = local(kArrowLength, -kArrowHalfWidth);
  if (endMark == TEV_LABEL_MARK_FILLED_ARROW) {
    const GeoPoint2 triangle[3] = {tip, left, right};
    // The blank pattern paints its background colour alone: a solid fill.
    out.FillHatchPolygon(triangle, 3,
                         {.pattern = TEV_HATCH_PATTERN_FIRST, .colorIndex = lineColor,
                          .backgroundIndex = lineColor, .layer = layer});
  }
  out.DrawWorldLine(tip.x, tip.y, left.x, left.y);
  out.DrawWorldLine(tip.x, tip.y, right.x, right.y);
  // The open arrow lacks this base line; the filled one gets its outline as well as the fill.
  if (endMark != TEV_LABEL_MARK_OPEN_ARROW) out.DrawWorldLine(right.x, right.y, left.x, left.y);
}

void TEV_LABEL_ENTITY::Draw(TevDrawingView& out) {
  out.SelectLayer(layer);
  out.SelectPen(lineColor);
  out.SelectLineType(nullptr);
  out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
  out.DrawWorldLine(X[1], Y[1], X[2], Y[2]);
  DrawEndMark(out);
  TevTextRecord record;
  TevInitTextRecord(&record);
  const GeoPoint2 start = TextStart();
  record.x = start.x;
  record.y = start.y;
  record.font = font;
  // Only borrowed: the pointer is good as long as text is not changed, which holds for this call.
  record.text = text.c_str();
  record.height = textHeight;
  record.color = textColor;
  out.DrawTextRecord(record);
}

// Tests the four sides of the text box, then the two leader segments; the first hit decides. The
// index wraps from corner 3 to corner 0 to close the box. The end mark is not tested.
bool TEV_LABEL_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  const GeoBox b = TextBox();
  const GeoPoint2 c[4] = {{b.x1, b.y1}, {b.x2, b.y1}, {b.x2, b.y2}, {b.x1, b.y2}};
  for (int i = 0; i < 4; ++i)
    if (TevIntersectSegmentBox({c[i], c[(i + 1) % 4]}, sides)) return true;
  return TevIntersectSegmentBox({{X[0], Y[0]}, {X[1], Y[1]}}, sides) ||
         TevIntersectSegmentBox({{X[1], Y[1]}, {X[2], Y[2]}}, sides);
}

// The leader alone, without text or end mark, and nothing at all while the label is following a
// node.
void TEV_LABEL_ENTITY::DrawGeometry(TevDrawingView& out) {
  if (stateFlags & TEV_STATE_FOLLOWING_NODE) return;
  out.DrawWorldLine(X[0], Y[0], X[1], Y[1]);
  out.DrawWorldLine(X[1], Y[1], X[2], Y[2]);
}

void TEV_LABEL_ENTITY::DrawGrips(TevDrawingView& out) {
  if (Selected()) TevDrawMarkBoxGrips(out, box);
}

// Starts without the current settings, since the fields are copied over anyway. The measured width
// is copied directly, which spares measuring the text again.
TEV_ENTITY* TEV_LABEL_ENTITY::Clone() const {
  auto* copy = new TEV_LABEL_ENTITY(drawing, FromRecord{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  copy->textWidth_ = textWidth_;
  return copy;
}

// The smaller distance to the two leader segments. The text is left out, so a point on it counts
// only if the leader is near enough.
double TEV_LABEL_ENTITY::DistanceTo(const GeoPoint2& point) {
  double best = TEV_FAR_AWAY;
  for (int i = 0; i < 2; ++i) {
    double d = TevPointSegmentDistance(point, {{X[i], Y[i]}, {X[i + 1], Y[i + 1]}});
    if (GeoTolBelow(d, best)) best = d;
  }
  return best;
}

void TEV_LABEL_ENTITY::ComputeExtents() {
  // Starts inverted, so the first point sets all four sides.
  GeoBox b{TEV_FAR_AWAY, TEV_FAR_AWAY, -TEV_FAR_AWAY, -TEV_FAR_AWAY};
  const GeoBox text = TextBox();
  // The text's edge away from P2. P2 needs no entry of its own: its x lies between P1 and this
  // edge, and its y between the text's lower and upper edges.
  const double far = X[2] >= X[1] ? text.x2 : text.x1;
  for (const GeoPoint2& p : {GeoPoint2{X[0], Y[0]}, GeoPoint2{X[1], Y[1]}, GeoPoint2{far, text.y1},
                             GeoPoint2{far, text.y2}})
    TevWidenMarkBox(b, p);
  box = b;
  GrowDrawingExtents();
}

void TEV_LABEL_ENTITY::Transform(const GeoAffine2& map) {
  TEV_ENTITY::Transform(map);
  // The moved points change the leader's direction and the box, so both are derived again after
  // the base class has mapped the points.
  UpdateFromNodes();
}

// The limit is strict: a distance equal to the aperture is a miss.
bool TEV_LABEL_ENTITY::HitTest(const GeoPoint2& point, double aperture) { return DistanceTo(point) < aperture; }

void TEV_LABEL_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }

// Refreshes what depends on the points, but takes the text width as last measured. It is enough
// after a move, not after a change of text, font or height.
void TEV_LABEL_ENTITY::UpdateFromNodes() {
  SetPlanAngle(TevLineAngle(X[0], Y[0], X[1], Y[1]));
  ComputeExtents();
}

// Needed after a change of text, font or height. The width is measured first because the box
// computed by UpdateFromNodes uses it.
void TEV_LABEL_ENTITY::RelinkNodes() {
  textWidth_ = TevTextWidth(font, textHeight, text.c_str(), 0, -1);
  UpdateFromNodes();
}

// Storing and applying walk the same Fields list, so a field added there takes part in both
// directions.
void TEV_LABEL_ENTITY::StoreAsCurrentSettings() {
  TevSettingsFieldStore store(LabelSettings());
  Fields(*this, store);
}

void TEV_LABEL_ENTITY::ApplyCurrentSettings() {
  TevSettingsFieldApply apply(LabelSettings());
  Fields(*this, apply);
}
