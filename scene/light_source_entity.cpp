/*
 * Holds the working side of a light or camera in plan: its settings, symbol, picking, 3D light
 * record, camera pose and storage. One field list, Fields, is walked by different visitors to
 * copy, read, write, fill and exchange values with the settings record, so these operations agree
 * on what is stored. The direction is kept apart from that list, in the plan angle. ComputeExtents
 * caches the symbol's box, which picking, the grips and the number's place then read, so it has to
 * run after a change of position, angle, opening or kind.
 */
#include "scene/light_source_entity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/angles.h"
#include "core/color_index.h"
#include "core/messages.h"
#include "core/segment_clip.h"
#include "core/text_record.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"
#include "model/program_settings.h"
#include "output/render_scene.h"
#include "scene/camera_link.h"

namespace {

constexpr int TEV_STR_LIGHT_NAME = 21650;   // "IŞIK"
constexpr int TEV_STR_CAMERA_NAME = 21660;  // "KAMERA"
constexpr double kLightRadians = 0.017453292519943295;
constexpr int kLightDrawPass = 2;  // drawn in the last pass

// The clamp turns a failed search into layer 0, the same index an entity without a drawing gets.
int LightLayerZero(TevDrawing* drawing) { return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0; }

// A visitor that passes on only the settings fields the kind moves.
template <class Inner>
struct TakenByKind {
  int32_t kind;
  Inner& inner;
  template <class T>
  void operator()(T& value, const TevField& field) {
    // The sign is tested first: a field with a negative offset, one that has no place in the
    // settings record, is dropped before the kind is asked about it.
    if (field.setting >= 0 && TevLightSettingsTaken(kind, field.setting)) inner(value, field);
  }
};

// Turns a local offset counterclockwise and adds it to p. At 90 degrees (cosA 0, sinA 1) the
// offset (0.5, 0) lands at p + (0, 0.5).
GeoPoint2 TurnedAbout(const GeoPoint2& p, double cosA, double sinA, double lx, double ly) {
  return {p.x + lx * cosA - ly * sinA, p.y + lx * sinA + ly * cosA};
}

}  // namespace

bool TevLightSettingsTaken(int32_t kind, long offset) {
  using S = TevLightSettings;
  switch (offset) {
    case S::Intensity:
    case S::Height:
    case S::NextNumber:
    case S::LightColor:
    case S::ActiveInDaytime:
    case S::DrawingColor:
    case S::TextColor: return true;
    case S::UpwardAngle: return kind != TEV_LIGHT_POINT;
    case S::Attenuation: return kind == TEV_LIGHT_DIRECTED || kind == TEV_LIGHT_SPOT;
    case S::SpotAperture: return kind == TEV_LIGHT_SPOT;
    case S::RollAngle: return kind == TEV_LIGHT_CAMERA;
    // The direction ends here as well, because it is no member of Fields; the store and apply
    // methods move it themselves after asking TevLightTakesDirection.
    default: return false;
  }
}

bool TevLightTakesDirection(int32_t kind) { return kind != TEV_LIGHT_POINT; }

// The bare constructor leaves the fields at their defaults and reads no settings. Load, Clone and
// MakeFilled use it because they overwrite the fields themselves.
TEV_LIGHT_SOURCE_ENTITY::TEV_LIGHT_SOURCE_ENTITY(TevDrawing* owner, int32_t kind, FromRecord)
    : TEV_ENTITY(owner, 1), kind_(kind) {
  InitType(TEV_TYPE_LIGHT);
  drawPass = kLightDrawPass;
  layer = LightLayerZero(owner);
}

TEV_LIGHT_SOURCE_ENTITY::TEV_LIGHT_SOURCE_ENTITY(TevDrawing* owner, int32_t kind)
    : TEV_LIGHT_SOURCE_ENTITY(owner, kind, FromRecord{}) {
  // The number comes from the record like the other settings, and the record's next number is not
  // advanced here. The position is still (0, 0) afterwards.
  ApplyCurrentSettings();
  std::string name;
  SetEntityId(TevLoadStringId(name, kind == TEV_LIGHT_CAMERA ? TEV_STR_CAMERA_NAME : TEV_STR_LIGHT_NAME));
}

TevByteView TEV_LIGHT_SOURCE_ENTITY::KindSettings() const {
  return kind_ == TEV_LIGHT_CAMERA ? TevGS().Camera() : TevGS().Light();
}

// -- settings

void TEV_LIGHT_SOURCE_ENTITY::StoreAsCurrentSettings() {
  // Uses the same field walk as ApplyCurrentSettings, with a visitor that writes to the record.
  // The entity's own number lands in the record's next number, so a caller that is only editing
  // one light has to put the record back later.
  TevByteView s = KindSettings();
  TevSettingsFieldStore store(s);
  TakenByKind<TevSettingsFieldStore> taken{kind_, store};
  Fields(*this, taken);
  if (TevLightTakesDirection(kind_)) s.SetDouble(TevLightSettings::Direction, planAngle);
}

void TEV_LIGHT_SOURCE_ENTITY::ApplyCurrentSettings() {
  TevByteView s = KindSettings();
  TevSettingsFieldApply apply(s);
  TakenByKind<TevSettingsFieldApply> taken{kind_, apply};
  Fields(*this, taken);
  if (TevLightTakesDirection(kind_)) SetPlanAngle(s.Double(TevLightSettings::Direction));
}

// -- geometry

void TEV_LIGHT_SOURCE_ENTITY::TurnedBox(double x1, double y1, double x2, double y2, GeoPoint2 (&corners)[4]) const {
  double a = planAngle * kLightRadians, c = std::cos(a), s = std::sin(a);
  GeoPoint2 p{x_, y_};
  // The corners go round the rectangle in order, which lets DrawGeometry draw the outline by
  // joining corner i to corner i + 1, the last back to the first.
  corners[0] = TurnedAbout(p, c, s, x1, y1);
  corners[1] = TurnedAbout(p, c, s, x2, y1);
  corners[2] = TurnedAbout(p, c, s, x2, y2);
  corners[3] = TurnedAbout(p, c, s, x1, y2);
}

GeoBox TEV_LIGHT_SOURCE_ENTITY::SymbolBox() const {
  switch (kind_) {
    case TEV_LIGHT_POINT: return {x_ - 0.3, y_ - 0.45, x_ + 0.3, y_ + 0.3};
    case TEV_LIGHT_DIRECTED: {
      // The reach of the arrow: the circle's radius plus a shaft shortened by the upward angle. At
      // 60 degrees it is 0.3 + 1.2 * 0.5 = 0.9.
      double e = 0.3 + 1.2 * std::cos(upward_ * kLightRadians);
      GeoBox box{x_ - e, y_ - e, x_ + e, y_ + e};
      // The arrow points up, down or to the left here, so the right side shrinks to the circle's
      // edge. Draw puts the number beside that side, which keeps it close to the lamp. The
      // comparison relies on a normalized plan angle.
      if (planAngle >= 90 && planAngle <= 270) box.x2 = x_ + 0.3;
      return box;
    }
    default: break;
  }
  GeoPoint2 corners[4];
  if (kind_ == TEV_LIGHT_SPOT) {
    // The same opening DrawGeometry draws: for a cone of 30 degrees the half width is 0.5 * 0.5 +
    // 0.15 = 0.4 and the front edge lies at about 0.433.
    double c = cone_ * kLightRadians, half = 0.5 * std::sin(c) + 0.15;
    TurnedBox(-0.4, -half, 0.5 * std::cos(c), half, corners);
  } else {
    TurnedBox(-0.4, -0.7, 0.5, 0.2, corners);
  }
  // The upright box around the turned corners, started from the first so that no false origin gets
  // in. A camera at 90 degrees has its local y range of -0.7 to 0.2 become x offsets from -0.2 to
  // 0.7.
  GeoBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const GeoPoint2& q : corners) {
    box.x1 = std::min(box.x1, q.x), box.y1 = std::min(box.y1, q.y);
    box.x2 = std::max(box.x2, q.x), box.y2 = std::max(box.y2, q.y);
  }
  return box;
}

void TEV_LIGHT_SOURCE_ENTITY::ComputeExtents() { box = SymbolBox(); }

// The aperture plays no part: the cached box, edges included, is the target.
bool TEV_LIGHT_SOURCE_ENTITY::HitTest(const GeoPoint2& p, double) {
  return p.x >= box.x1 && p.x <= box.x2 && p.y >= box.y1 && p.y <= box.y2;
}

double TEV_LIGHT_SOURCE_ENTITY::DistanceTo(const GeoPoint2& p) {
  if (HitTest(p, 0)) return 0;
  // Outside the box the distance runs to the position, not to the nearest edge. For a point light
  // at (0, 0), a click at (0.5, 0) gives 0.5 although the edge is 0.2 away.
  return std::hypot(p.x - x_, p.y - y_);
}

bool TEV_LIGHT_SOURCE_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  const GeoPoint2 corners[4] = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}};
  for (int i = 0; i < 4; ++i)
    if (TevIntersectSegmentBox({corners[i], corners[(i + 1) % 4]}, sides)) return true;
  return false;
}

void TEV_LIGHT_SOURCE_ENTITY::Transform(const GeoAffine2& map) {
  // The base class maps what it holds itself; the light's own position is separate and has to be
  // mapped here too.
  TEV_ENTITY::Transform(map);
  map.Apply(&x_, &y_);
  // A map that turns nothing, such as a plain shift, leaves the stored angle exactly as it was.
  if (!map.TurnsDirections()) return;
  double turned = map.ApplyToAngle(planAngle);
  TevNormalizeAngle(&turned);
  planAngle = turned;
}

// -- drawing

void TEV_LIGHT_SOURCE_ENTITY::DrawGeometry(TevDrawingView& out) {
  double a = planAngle * kLightRadians, ca = std::cos(a), sa = std::sin(a);
  GeoPoint2 p{x_, y_};
  auto line = [&out](const GeoPoint2& from, const GeoPoint2& to) { out.DrawWorldLine(from.x, from.y, to.x, to.y); };
  auto local = [&](double lx, double ly) { return TurnedAbout(p, ca, sa, lx, ly); };
  switch (kind_) {
    case TEV_LIGHT_POINT: {
      out.DrawWorldCircle(x_, y_, 0.3);
      // The lamp's base: a rectangle turned about its own centre.
      GeoPoint2 centre{x_, y_ - 0.45}, base[4];
      const double lx[4] = {-0.075, 0.075, 0.075, -0.075}, ly[4] = {-0.15, -0.15, 0.15, 0.15};
      for (int i = 0; i < 4; ++i) base[i] = TurnedAbout(centre, ca, sa, lx[i], ly[i]);
      for (int i = 0; i < 4; ++i) line(base[i], base[(i + 1) % 4]);
      for (double y : {y_ - 0.375, y_ - 0.45, y_ - 0.525}) out.DrawWorldLine(x_ - 0.075, y, x_ + 0.075, y);
      break;
    }
    case TEV_LIGHT_DIRECTED: {
      out.DrawWorldCircle(x_, y_, 0.3);
      // The arrow is seen from above, so shaft and head shrink together: at 60 degrees upward the
      // shaft is 0.6 long and the head strokes 0.2, and at 90 degrees both shrink to a point on
      // the circle.
      double cu = std::cos(upward_ * kLightRadians);
      GeoPoint2 tip = local(0.3 + 1.2 * cu, 0);
      line(local(0.3, 0), tip);
      // Both strokes run back from the tip, 30 degrees to either side of the reversed direction
      // (180 - 30 and 180 + 30).
      for (double turn : {150.0, 210.0}) {
        double h = (planAngle + turn) * kLightRadians;
        line(tip, {tip.x + 0.4 * cu * std::cos(h), tip.y + 0.4 * cu * std::sin(h)});
      }
      break;
    }
    case TEV_LIGHT_SPOT: {
      // The position lies in the middle of the body's front side, so five points draw a rectangle
      // 0.4 long and 0.3 wide.
      const GeoPoint2 body[5] = {p, local(0, 0.15), local(-0.4, 0.15), local(-0.4, -0.15), local(0, -0.15)};
      for (int i = 0; i < 5; ++i) line(body[i], body[(i + 1) % 5]);
      // Each edge leans away from the axis by the full cone value, so the drawn opening is twice
      // that angle. Render3D takes the cosine of the same value.
      double c = cone_ * kLightRadians, reach = 0.5 * std::cos(c), side = 0.15 + 0.5 * std::sin(c);
      GeoPoint2 upper = local(reach, side), lower = local(reach, -side);
      line(local(0, 0.15), upper);
      line(local(0, -0.15), lower);
      line(upper, lower);
      break;
    }
    case TEV_LIGHT_CAMERA: {
      GeoPoint2 bodyBox[4], lens[4];
      TurnedBox(-0.4, -0.2, 0.4, 0.2, bodyBox);
      TurnedBox(0.4, -0.1, 0.5, 0.1, lens);
      for (int i = 0; i < 4; ++i) line(bodyBox[i], bodyBox[(i + 1) % 4]);
      for (int i = 0; i < 4; ++i) line(lens[i], lens[(i + 1) % 4]);
      GeoPoint2 foot = local(0, -0.2);
      // Three legs of equal length 0.5 from the body's underside: the middle one straight down to
      // -0.7, the outer two 30 degrees off it, 0.25 sideways and about 0.433 down.
      for (double lx : {0.0, 0.25, -0.25}) line(foot, local(lx, lx == 0 ? -0.7 : -0.2 - 0.5 * std::cos(30 * kLightRadians)));
      break;
    }
    default: break;
  }
}

void TEV_LIGHT_SOURCE_ENTITY::Draw(TevDrawingView& out) {
  if (out.Printing()) return;
  out.SelectLayer(0);
  // DrawGeometry chooses no pen of its own, so the colour must be selected before it runs.
  out.SelectPen(drawingColor_);
  DrawGeometry(out);
  std::string number = std::to_string(number_);
  TevTextRecord record;
  TevInitLogFont(&record.font);
  record.x = box.x2 + TEV_LIGHT_NUMBER_GAP;
  record.y = 0.5 * (box.y1 + box.y2);
  record.height = TEV_LIGHT_NUMBER_HEIGHT;
  record.color = textColor_;
  // The record holds just a pointer into number, which therefore has to live until the text is
  // drawn.
  record.text = number.c_str();
  out.DrawTextRecord(record);
}

void TEV_LIGHT_SOURCE_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  // Lamps with a round symbol get their grips around the circle, leaving out the arrow and the
  // base; a spot or a camera uses its whole box.
  GeoBox around = kind_ == TEV_LIGHT_POINT || kind_ == TEV_LIGHT_DIRECTED
                      ? GeoBox{x_ - 0.3, y_ - 0.3, x_ + 0.3, y_ + 0.3}
                      : box;
  const double xs[4] = {around.x1, around.x2, around.x2, around.x1};
  const double ys[4] = {around.y1, around.y1, around.y2, around.y2};
  DrawPolygonGrips(out, xs, ys, 4);
}

// -- 3D

void TEV_LIGHT_SOURCE_ENTITY::Render3D(TevRenderScene& scene) {
  if (!IsLight()) return;
  // At night the daytime flag is not asked; by day a light without it adds nothing.
  if (!scene.night && !daytime_) return;
  if (scene.onlySelected && !Selected()) return;
  TevRenderLight light;
  // Cameras have already returned, so kinds 1 to 3 become 0 to 2.
  light.kind = kind_ - 1;
  // The stored height is measured from the story, and the scene's base elevation lifts it to its
  // place in the building.
  light.position = {x_, y_, z_ + scene.baseElevation};
  light.intensity = intensity_;
  light.range = 1.8 * intensity_;
  uint8_t r = 0, g = 0, b = 0;
  TevColorIndexToRgb(lightColor_, &r, &g, &b);
  light.red = r / 255.0, light.green = g / 255.0, light.blue = b / 255.0;
  double u = upward_ * kLightRadians, a = planAngle * kLightRadians;
  // A unit vector: plan angle 90 with upward 0 gives (0, 1, 0), and upward -90 gives (0, 0, -1),
  // straight down.
  light.direction = {std::cos(u) * std::cos(a), std::cos(u) * std::sin(a), std::sin(u)};
  light.exponent = attenuation_;
  light.coneCosine = std::cos(cone_ * kLightRadians);
  TevRenderAddLight(scene, light);
}

// -- the camera

TevCameraPose TEV_LIGHT_SOURCE_ENTITY::CameraPose() const { return {x_, y_, z_, roll_, planAngle, upward_}; }

void TEV_LIGHT_SOURCE_ENTITY::SetCameraPose(const TevCameraPose& pose) {
  // The base point goes with the position, as a move takes both.
  Move(pose.x - x_, pose.y - y_);
  // Set outright after the move, so the position equals the pose exactly, without rounding from
  // the added difference.
  x_ = pose.x, y_ = pose.y;
  z_ = pose.height;
  roll_ = pose.tilt;
  upward_ = pose.upward;
  SetPlanAngle(pose.direction);
  ComputeExtents();
}

TevCameraWindow* TEV_LIGHT_SOURCE_ENTITY::CameraWindow() const { return TevCameraWindowOf(drawing, handle); }

// -- copies and records

TEV_ENTITY* TEV_LIGHT_SOURCE_ENTITY::Clone() const {
  auto* copy = new TEV_LIGHT_SOURCE_ENTITY(drawing, kind_, FromRecord{});
  CopyCommonTo(copy);
  // Copies what Fields lists and nothing more of this class: a new member left out of that list
  // would be missing from copies and from the file.
  TevCopyFields(*this, *copy);
  return copy;
}

TEV_ENTITY* TEV_LIGHT_SOURCE_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  // The point kind is a placeholder, since the kind is the first field read from the record.
  auto* light = new TEV_LIGHT_SOURCE_ENTITY(owner, TEV_LIGHT_POINT, FromRecord{});
  bool ok = light->ReadCommon(file) && TevReadFields(*light, file) && !file.Failed() && light->Storable();
  if (!ok) {
    // Storable can refuse a record that was read without error, so the file is marked as failed
    // here to let the caller tell this from success.
    if (!file.Failed()) file.Fail();
    delete light;
    return nullptr;
  }
  return light;
}

bool TEV_LIGHT_SOURCE_ENTITY::Storable() const {
  // Every operation reads the kind and the numbers: a kind no symbol draws
  // or a number that is not finite is a damaged record, not a light.
  bool ok = kind_ >= TEV_LIGHT_POINT && kind_ <= TEV_LIGHT_CAMERA && PointCount() >= 1;
  for (double v : {x_, y_, z_, intensity_, upward_, attenuation_, cone_, roll_, planAngle}) ok = ok && std::isfinite(v);
  return ok;
}

void TEV_LIGHT_SOURCE_ENTITY::Write(TEV_FILE* file, GPD_FILE*) {
  // Binary record only: the keyword file keeps no lights.
  if (file && WriteCommon(*file)) WriteRecord(*file);
}

TEV_LIGHT_SOURCE_ENTITY* TEV_LIGHT_SOURCE_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* light = new TEV_LIGHT_SOURCE_ENTITY(owner, TEV_LIGHT_SPOT, FromRecord{});
  TevFillFields(*light);
  // The fill changes the kind too, as it is one of the fields, so the spot is put back to keep the
  // result storable.
  light->kind_ = TEV_LIGHT_SPOT;
  return light;
}
