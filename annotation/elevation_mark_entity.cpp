// The section elevation mark: its level text, triangle, text and level
// line by kind and proportion, picking, records and the settings transfer.
#include "annotation/elevation_mark_entity.h"

#include <algorithm>
#include <cmath>

#include "annotation/mark_box.h"
#include "core/geo_tolerance.h"
#include "core/number_text.h"
#include "core/point_in_polygon.h"
#include "core/segment_clip.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_records.h"
#include "model/entity_types.h"
#include "model/program_settings.h"
#include "platform/hatch_patterns.h"
#include "view/text_record.h"

namespace {

constexpr int TEV_STR_LAYER_SECTION_LEVEL = 44501;  // "KESİT KOT"

using ElevF = TevElevationMarkSettings;

TevByteView ElevationSettings() { return TevGS().ElevationMark(); }

// Indexes into the outline: triangle, text box, one extra point, then the two ends of the level
// line. DistanceTo walks neighbouring indexes up to kQ7, so the order matters.
enum : size_t { kT0, kT1, kT2, kB0, kB1, kB2, kB3, kQ7, kL1, kL2 };

}  // namespace

// Builds a bare mark without the current settings, for Load and Clone, which fill the fields
// themselves. A layer search that gives a negative result falls back to layer 0.
TEV_ELEVATION_ENTITY::TEV_ELEVATION_ENTITY(TevDrawing* owner, FromRecord) : TEV_ENTITY(owner, 1) {
  InitType(TEV_TYPE_ELEVATION_MARK);
  if (owner) layer = std::max(0, owner->Layers().FindByStringId(TEV_STR_LAYER_SECTION_LEVEL));
}

TEV_ELEVATION_ENTITY::TEV_ELEVATION_ENTITY(TevDrawing* owner) : TEV_ELEVATION_ENTITY(owner, FromRecord{}) {
  ApplyCurrentSettings();
}

TEV_ELEVATION_ENTITY::~TEV_ELEVATION_ENTITY() = default;

TEV_ELEVATION_ENTITY* TEV_ELEVATION_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* mark = new TEV_ELEVATION_ENTITY(owner, FromRecord{});
  if (mark->ReadCommon(file)) TevReadFields(*mark, file);
  // BuildSymbol reads X[0] and Y[0] unchecked, so a record without a point counts as a failed
  // read. The half-read mark is then deleted and the caller gets null.
  if (!file.Failed() && mark->PointCount() < 1) file.Fail();
  if (file.Failed()) {
    delete mark;
    return nullptr;
  }
  return mark;
}

TEV_ELEVATION_ENTITY* TEV_ELEVATION_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* mark = new TEV_ELEVATION_ENTITY(owner);
  TevFillFields(*mark);
  return mark;
}

// "%f" of a far height is hundreds of characters long: the text grows.
std::string TEV_ELEVATION_ENTITY::LevelText(double y, int32_t decimals) {
  std::string text = TevFormatC("%f", y);
  TevTruncateDecimals(text, decimals);
  return text;
}

// Computes the whole geometry afresh from the first point and the fields; drawing, picking and
// extents all start here. It also updates markPosition, which is why the callers are not const.
// Placement 0 sits at the point, 1 at markDistance along the level line, 2 at the line's far end;
// another value keeps the previous x.
TevElevationMarkShape TEV_ELEVATION_ENTITY::BuildSymbol() {
  TevElevationMarkShape shape;
  const double x = X[0], y = Y[0];
  if (placement == 0) markPosition.x = x;
  else if (placement == 1) markPosition.x = x + markDistance;
  else if (placement == 2) markPosition.x = x + markDistance + extension;
  markPosition.y = y;
  shape.mark = markPosition;
  shape.level = LevelText(y, decimals);
  shape.textWidth = TevTextWidth(font, textHeight, shape.level.c_str(), 0, -1);
  const int32_t form = EffectiveKind();
  // d points the triangle up or down from the level, and k lowers the text by its own height when
  // it points down, so the text hangs below the base instead of crossing it.
  const double a = symbolSize, m = proportion, d = direction < 0 ? -1 : 1, k = d > 0 ? 0 : -1;
  const double h = textHeight, w = shape.textWidth, x0 = markPosition.x, y0 = markPosition.y;
  // The height grows with m and the width with m squared. With a = 0.1, m = 2 and d = 1, a tip at
  // (5, 3) gets its base at y = 3.2, from x = 4.8 to 5.2.
  const double halfWidth = m * m * a / 2, base = y0 + d * m * a;
  auto& o = shape.outline;
  o[kT0] = {x0, y0};
  o[kT1] = {x0 - halfWidth, base};
  // Form 5 keeps only the left half of the triangle, with an upright side above or below the tip.
  o[kT2] = form == 5 ? GeoPoint2{x0, base} : GeoPoint2{x0 + halfWidth, base};
  GeoPoint2 t;
  switch (form) {
    case 2: t = {x0 - w / 2, base + k * h}; break;
    case 3: t = {x0 + halfWidth, y0 + d * m * a / 2}; break;
    case 4: t = {x0 + m * m * a, y0 + 2 * d * m * a + k * h}; break;
    case 5: t = {x0, base + k * h}; break;
    default: t = {x0 + halfWidth, base + k * h}; break;
  }
  // The user offset is added before the text box corners are taken from t, so picking and extents
  // follow a shifted text.
  t.x += textOffset.x;
  t.y += textOffset.y;
  shape.text = t;
  o[kB0] = t;
  o[kB1] = {t.x + w, t.y};
  o[kB2] = {t.x + w, t.y + h};
  o[kB3] = {t.x, t.y + h};
  // Form 5 continues its upright side to twice the triangle's height. The other forms repeat the
  // tip here, which adds nothing to the extents.
  o[kQ7] = form == 5 ? GeoPoint2{x0, y0 + 2 * d * m * a} : GeoPoint2{x0, y0};
  o[kL1] = {x + markDistance + extension, y};
  o[kL2] = {x, y};
  return shape;
}

void TEV_ELEVATION_ENTITY::DrawSymbol(TevDrawingView& out, const TevElevationMarkShape& shape) {
  const auto& o = shape.outline;
  out.SelectLayer(layer);
  out.SelectLineType(nullptr);
  out.SelectPen(symbolColor);
  // Fill style 1 leaves the triangle as an outline; any other value fills it in the symbol colour.
  if (fillStyle != 1) {
    const GeoPoint2 triangle[3] = {o[kT0], o[kT1], o[kT2]};
    // The blank pattern paints its background colour alone: a solid fill.
    out.FillHatchPolygon(triangle, 3,
                         {.pattern = TEV_HATCH_PATTERN_FIRST, .colorIndex = symbolColor,
                          .backgroundIndex = symbolColor, .layer = layer});
  }
  auto line = [&out](const GeoPoint2& p, const GeoPoint2& q) { out.DrawWorldLine(p.x, p.y, q.x, q.y); };
  line(o[kT0], o[kT1]);
  line(o[kT1], o[kT2]);
  line(o[kT2], o[kT0]);
  out.SelectPen(lineColor);
  const int32_t form = EffectiveKind();
  const double h = textHeight, w = shape.textWidth;
  if (form == 4) {
    // Under the text, or over it when the triangle opens downwards.
    const double under = shape.text.y + (direction < 0 ? h : 0);
    line(o[kT2], {shape.text.x, under});
    line({shape.text.x, under}, {shape.text.x + w, under});
  } else if (form == 5) {
    // The base line runs on to the right end of the text, and the upright side runs on to the
    // extra point.
    line(o[kT2], {shape.text.x + w, o[kT2].y});
    line(o[kT2], o[kQ7]);
  }
  line(o[kL1], o[kL2]);
}

void TEV_ELEVATION_ENTITY::Draw(TevDrawingView& out) {
  TevElevationMarkShape shape = BuildSymbol();
  DrawSymbol(out, shape);
  TevTextRecord record;
  TevInitTextRecord(&record);
  record.x = shape.text.x;
  record.y = shape.text.y;
  record.font = font;
  // The record holds a pointer into shape.level, so shape has to live until DrawTextRecord is
  // done.
  record.text = shape.level.c_str();
  record.height = textHeight;
  record.color = textColor;
  out.DrawTextRecord(record);
}

// Leaves out the level text; the placing mode uses this for its feedback.
void TEV_ELEVATION_ENTITY::DrawGeometry(TevDrawingView& out) { DrawSymbol(out, BuildSymbol()); }

// Tests the triangle's sides and the level line; the text box takes no part.
bool TEV_ELEVATION_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  const auto o = BuildSymbol().outline;
  return TevIntersectSegmentBox({o[kT0], o[kT1]}, sides) || TevIntersectSegmentBox({o[kT1], o[kT2]}, sides) ||
         TevIntersectSegmentBox({o[kT2], o[kT0]}, sides) || TevIntersectSegmentBox({o[kL1], o[kL2]}, sides);
}

void TEV_ELEVATION_ENTITY::DrawGrips(TevDrawingView& out) {
  if (Selected()) TevDrawMarkBoxGrips(out, box);
}

TEV_ENTITY* TEV_ELEVATION_ENTITY::Clone() const {
  auto* copy = new TEV_ELEVATION_ENTITY(drawing, FromRecord{});
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  return copy;
}

double TEV_ELEVATION_ENTITY::DistanceTo(const GeoPoint2& point) {
  const auto o = BuildSymbol().outline;
  const GeoPoint2 triangle[3] = {o[kT0], o[kT1], o[kT2]};
  const GeoPoint2 textBox[4] = {o[kB0], o[kB1], o[kB2], o[kB3]};
  // A point inside the triangle or the text box is at distance zero, whether or not the triangle
  // is filled.
  if (TevPointInPolygon(point, triangle, 3) || TevPointInPolygon(point, textBox, 4)) return 0;
  double best = TEV_FAR_AWAY;
  auto take = [&](const GeoPoint2& p, const GeoPoint2& q) {
    double d = std::fabs(GeoPointLineDistance(point, {p, q}));
    if (GeoTolBelow(d, best)) best = d;
  };
  // Seven neighbouring pairs, from the first triangle side to the join between the text box and
  // kQ7. The level line is not in that chain and is taken separately.
  for (size_t i = kT0; i < kQ7; ++i) take(o[i], o[i + 1]);
  take(o[kL1], o[kL2]);
  return best;
}

void TEV_ELEVATION_ENTITY::ComputeExtents() {
  const TevElevationMarkShape shape = BuildSymbol();
  GeoBox b{shape.mark.x, shape.mark.y, shape.mark.x, shape.mark.y};
  for (const GeoPoint2& p : shape.outline) {
    TevWidenMarkBox(b, p);
  }
  // HitTest and the grips use this stored box, so it must be recomputed after any change to the
  // shape.
  box = b;
  GrowDrawingExtents();
}

void TEV_ELEVATION_ENTITY::Transform(const GeoAffine2& map) {
  // The base class maps the points first; the extents are then rebuilt from the moved point.
  TEV_ENTITY::Transform(map);
  ComputeExtents();
}

bool TEV_ELEVATION_ENTITY::HitTest(const GeoPoint2& point, double) { return BoxContains(point); }

void TEV_ELEVATION_ENTITY::Write(TEV_FILE* file, GPD_FILE*) { TevWriteEntityRecords(*this, file, nullptr); }

void TEV_ELEVATION_ENTITY::StoreAsCurrentSettings() {
  TevByteView s = ElevationSettings();
  TevSettingsFieldStore store(s);
  Fields(*this, store);
  // Lengths are metres in the mark and millimetres in the settings: 0.25 is stored as 250. These
  // writes follow the field pass so that the millimetre values are the ones that remain.
  s.SetDouble(ElevF::TextHeight, textHeight * 1000);
  s.SetDouble(ElevF::SymbolSize, symbolSize * 1000);
  s.SetDouble(ElevF::MarkDistance, markDistance * 1000);
  s.SetDouble(ElevF::Extension, extension * 1000);
}

void TEV_ELEVATION_ENTITY::ApplyCurrentSettings() {
  TevByteView s = ElevationSettings();
  TevSettingsFieldApply apply(s);
  Fields(*this, apply);
  // The reverse of the store: 250 * 0.001 gives 0.25. This too follows the field pass, so the
  // metre values stand.
  textHeight = s.Double(ElevF::TextHeight) * 0.001;
  symbolSize = s.Double(ElevF::SymbolSize) * 0.001;
  markDistance = s.Double(ElevF::MarkDistance) * 0.001;
  extension = s.Double(ElevF::Extension) * 0.001;
  // Choice 1 opens the triangle upwards, anything else downwards. It is read after the field pass,
  // and the result is the sign BuildSymbol uses.
  direction = directionChoice == 1 ? 1 : -1;
}
