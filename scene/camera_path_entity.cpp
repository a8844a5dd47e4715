/*
 * Stores a camera path as two lists, the recorded keys and the curve sampled from them, and
 * provides its drawing, picking and binary record. Resample is the step that derives the curve
 * from the keys and then updates the extents; adding a key alone changes neither. Distance, hit
 * and polygon tests work on the plan projection of the curve and ignore height, so a path that was
 * not sampled cannot be picked by its keys. Load and Storable share one check, which keeps
 * non-finite numbers out of the record.
 */
#include "scene/camera_path_entity.h"

#include <algorithm>
#include <cmath>

#include "core/point_projection.h"
#include "core/segment_clip.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_types.h"

namespace {

constexpr int kPathDrawPass = 2;
constexpr int kPathColor = 1;
constexpr int kKeyMarkPixels = 2;

// A negative lookup result becomes index 0, and so does a missing drawing.
int PathLayerZero(TevDrawing* drawing) { return drawing ? std::max(0, drawing->Layers().FindByName("0")) : 0; }

bool Finite(const GeoPoint3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

// -- the stored items

bool TevFieldIO<TevCameraKey>::Read(TEV_FILE& file, TevCameraKey& key) {
  // The order is that of the record, not of the struct, and must match Write below. Reading stops
  // at the first failure, leaving the remaining members as they were.
  return file.ReadDouble(key.x) && file.ReadDouble(key.y) && file.ReadDouble(key.z) &&
         file.ReadDouble(key.upward) && file.ReadDouble(key.roll) && file.ReadDouble(key.direction);
}

bool TevFieldIO<TevCameraKey>::Write(TEV_FILE& file, const TevCameraKey& key) {
  return file.WriteDouble(key.x) && file.WriteDouble(key.y) && file.WriteDouble(key.z) &&
         file.WriteDouble(key.upward) && file.WriteDouble(key.roll) && file.WriteDouble(key.direction);
}

void TevFieldIO<TevCameraKey>::Fill(TevCameraKey& key, int seed) {
  // The values here follow the struct's order, angles first: seed 2 gives angles 12, 22 and 32 and
  // the position (3, -5, 2.0). Each member differs, so swapped fields would show.
  key = {10.0 + seed, 20.0 + seed, 30.0 + seed, 1.5 * seed, -2.5 * seed, 1.8 + 0.1 * seed};
}

bool TevFieldIO<GeoPoint3>::Read(TEV_FILE& file, GeoPoint3& point) {
  return file.ReadDouble(point.x) && file.ReadDouble(point.y) && file.ReadDouble(point.z);
}

bool TevFieldIO<GeoPoint3>::Write(TEV_FILE& file, const GeoPoint3& point) {
  return file.WriteDouble(point.x) && file.WriteDouble(point.y) && file.WriteDouble(point.z);
}

void TevFieldIO<GeoPoint3>::Fill(GeoPoint3& point, int seed) { point = {0.5 + seed, -0.5 - seed, 0.25 * seed}; }

// -- the path

TEV_CAMERA_PATH_ENTITY::TEV_CAMERA_PATH_ENTITY(TevDrawing* owner) : TEV_ENTITY(owner, 0) {
  InitType(TEV_TYPE_CAMERA_PATH);
  drawPass = kPathDrawPass;
  color = kPathColor;
  layer = PathLayerZero(owner);
}

std::vector<GeoPoint3> TEV_CAMERA_PATH_ENTITY::SamplePath(int32_t requested) const {
  std::vector<GeoPoint3> samples;
  // The mirror points before the first key and after the last need two
  // keys; a path read from a file may hold fewer.
  size_t m = keys_.size();
  // This guard also protects the unsigned m - 2 below from wrapping around.
  if (m < 2 || requested <= 0) return samples;
  auto at = [this](size_t i) { return GeoPoint3{keys_[i].x, keys_[i].y, keys_[i].z}; };
  // Reflects the inner key through the end key. A uniform cubic B-spline starts at (c0 + 4 c1 +
  // c2) / 6; with c0 = 2 c1 - c2 that is exactly c1, so the curve begins and ends on the outer
  // keys.
  auto mirror = [](const GeoPoint3& end, const GeoPoint3& inner) {
    return GeoPoint3{2 * end.x - inner.x, 2 * end.y - inner.y, 2 * end.z - inner.z};
  };
  std::vector<GeoPoint3> control;
  control.reserve(m + 2);
  control.push_back(mirror(at(0), at(1)));
  for (size_t i = 0; i < m; ++i) control.push_back(at(i));
  control.push_back(mirror(at(m - 1), at(m - 2)));
  // The sampler takes the count by pointer, so it works on a copy of the request.
  int count = requested;
  if (GeoSplineSamples(control.data(), static_cast<int>(control.size()), &count, &samples) != GEO_OK)
    samples.clear();
  return samples;
}

// Fewer than two keys or a failed sampling leave an empty curve and a zero box, replacing whatever
// was stored before.
void TEV_CAMERA_PATH_ENTITY::Resample(int32_t requested) {
  points_ = SamplePath(requested);
  ComputeExtents();
}

void TEV_CAMERA_PATH_ENTITY::ComputeExtents() {
  if (points_.empty()) {
    box = {0, 0, 0, 0};
    return;
  }
  // Starting from the first point rather than from zero keeps the origin out of the box of a path
  // that lies far from it.
  box = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
  for (const GeoPoint3& p : points_) {
    box.x1 = std::min(box.x1, p.x), box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x), box.y2 = std::max(box.y2, p.y);
  }
}

// With fewer than two points there is no leg to measure and the result stays TEV_FAR_AWAY.
double TEV_CAMERA_PATH_ENTITY::DistanceTo(const GeoPoint2& point) {
  double nearest = TEV_FAR_AWAY;
  for (size_t i = 1; i < points_.size(); ++i) {
    GeoSegment2 leg{{points_[i - 1].x, points_[i - 1].y}, {points_[i].x, points_[i].y}};
    nearest = std::min(nearest, TevPointSegmentDistance(point, leg));
  }
  return nearest;
}

bool TEV_CAMERA_PATH_ENTITY::HitTest(const GeoPoint2& point, double aperture) {
  // The small absolute and relative margins keep a point on the aperture's edge from being lost to
  // rounding, even with an aperture of 0.
  return DistanceTo(point) <= aperture + 1e-7 + 1e-7 * std::fabs(aperture);
}

bool TEV_CAMERA_PATH_ENTITY::IntersectsPolygon(const GeoSegment2 (&sides)[4]) {
  for (size_t i = 1; i < points_.size(); ++i)
    if (TevIntersectSegmentBox({{points_[i - 1].x, points_[i - 1].y}, {points_[i].x, points_[i].y}}, sides))
      return true;
  return false;
}

void TEV_CAMERA_PATH_ENTITY::DrawGeometry(TevDrawingView& out) {
  for (size_t i = 1; i < points_.size(); ++i)
    out.DrawWorldLine(points_[i - 1].x, points_[i - 1].y, points_[i].x, points_[i].y);
  // Each key as a small circle of fixed screen size, where the window shows it.
  int width = out.ClientWidth(), height = out.ClientHeight();
  for (const TevCameraKey& key : keys_) {
    double sx = 0, sy = 0;
    out.WorldToScreen(key.x, key.y, &sx, &sy);
    // Only the centre is tested, so a mark whose centre is just outside the window is left out
    // whole.
    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
    int ring[2 * 9];
    // Eight steps of 45 degrees need nine points, the last repeating the first to close the ring.
    for (int k = 0; k <= 8; ++k) {
      double a = k * (2 * 3.14159265358979323846 / 8);
      ring[2 * k] = static_cast<int>(std::lround(sx + kKeyMarkPixels * std::cos(a)));
      ring[2 * k + 1] = static_cast<int>(std::lround(sy + kKeyMarkPixels * std::sin(a)));
    }
    out.DrawScreenPolyline(ring, 9);
  }
}

void TEV_CAMERA_PATH_ENTITY::Draw(TevDrawingView& out) {
  if (out.Printing()) return;
  out.SelectLayer(layer);
  out.SelectPen(color);
  DrawGeometry(out);
}

void TEV_CAMERA_PATH_ENTITY::DrawGrips(TevDrawingView& out) {
  if (!Selected()) return;
  for (const TevCameraKey& key : keys_) DrawGrip(out, {key.x, key.y});
}

// The caller owns the copy. TevCopyFields goes through Fields, so a member added to the class but
// not listed there would not be carried over.
TEV_ENTITY* TEV_CAMERA_PATH_ENTITY::Clone() const {
  auto* copy = new TEV_CAMERA_PATH_ENTITY(drawing);
  CopyCommonTo(copy);
  TevCopyFields(*this, *copy);
  return copy;
}

TEV_ENTITY* TEV_CAMERA_PATH_ENTITY::Load(TEV_FILE& file, TevDrawing* owner) {
  auto* path = new TEV_CAMERA_PATH_ENTITY(owner);
  bool ok = path->ReadCommon(file) && TevReadFields(*path, file) && !file.Failed() && path->Storable();
  if (!ok) {
    // A record that was read in full but holds a non-finite number has not failed the file yet;
    // marking it here lets the caller see the error as well as the null.
    if (!file.Failed()) file.Fail();
    delete path;
    return nullptr;
  }
  return path;
}

bool TEV_CAMERA_PATH_ENTITY::Storable() const {
  bool ok = true;
  for (size_t i = 0; ok && i < points_.size(); ++i) ok = Finite(points_[i]);
  for (size_t i = 0; ok && i < keys_.size(); ++i) {
    const TevCameraKey& k = keys_[i];
    // Finite takes three numbers of any meaning, so the angles are checked as if they were a
    // point.
    ok = Finite({k.x, k.y, k.z}) && Finite({k.upward, k.roll, k.direction});
  }
  return ok;
}

void TEV_CAMERA_PATH_ENTITY::Write(TEV_FILE* file, GPD_FILE*) {
  // Binary record only: the keyword file keeps no paths.
  if (file && WriteCommon(*file)) TevWriteFields(*this, *file);
}

// The curve and the keys are filled independently; the points are not a sampling of these keys.
TEV_CAMERA_PATH_ENTITY* TEV_CAMERA_PATH_ENTITY::MakeFilled(TevDrawing* owner) {
  auto* path = new TEV_CAMERA_PATH_ENTITY(owner);
  TevFillFields(*path);
  return path;
}
