#pragma once
// The route of a walk-through: the camera keys recorded by steering a
// camera with the keys (position, height and three angles each) and the
// smooth curve of their positions (a uniform cubic B-spline), drawn in plan
// and never printed.
// The curve is sampled once when the recording ends and kept as stored; a
// loaded path is never sampled again. Move and rotation act on the base
// point only, so a moved path still draws where it was recorded.
#include <cstdint>
#include <vector>

#include "core/geometry3d.h"
#include "model/entity.h"
#include "model/entity_fields.h"

class TevDrawing;

// One key: what the camera was at a click. Memory holds the angles first;
// the file holds the position first (TevFieldIO below).
struct TevCameraKey {
  double upward = 0;     // degrees
  double roll = 0;       // degrees
  double direction = 0;  // plan angle, degrees
  double x = 0, y = 0;
  double z = 0;          // height above the story
};

template <>
struct TevFieldIO<TevCameraKey> {
  static bool Read(TEV_FILE& file, TevCameraKey& key);
  static bool Write(TEV_FILE& file, const TevCameraKey& key);
  static void Fill(TevCameraKey& key, int seed);
  static constexpr size_t kMinBytes = 48;
};

template <>
struct TevFieldIO<GeoPoint3> {
  static bool Read(TEV_FILE& file, GeoPoint3& point);
  static bool Write(TEV_FILE& file, const GeoPoint3& point);
  static void Fill(GeoPoint3& point, int seed);
  static constexpr size_t kMinBytes = 24;
};

class TEV_CAMERA_PATH_ENTITY final : public TEV_ENTITY {
 public:
  // An empty path on layer "0", colour 1, drawn in the last pass; the
  // caller assigns the handle.
  explicit TEV_CAMERA_PATH_ENTITY(TevDrawing* drawing);
  // Reads the binary record; null (file marked failed) for a record cut
  // short or holding a number that is not finite.
  static TEV_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Whether Load takes the record back (the save refuses one it would not).
  bool Storable() const;
  static TEV_CAMERA_PATH_ENTITY* MakeFilled(TevDrawing* drawing);

  const std::vector<TevCameraKey>& Keys() const { return keys_; }
  void AddKey(const TevCameraKey& key) { keys_.push_back(key); }
  const std::vector<GeoPoint3>& Points() const { return points_; }
  // The sampled curve through the key positions for about `requested`
  // points: requested is raised to a multiple of the key count and each of
  // the M - 1 spans gets requested / (M - 1) steps, so M keys give
  // (M - 1) e + 1 points from the first key's position to the last's.
  // Empty with fewer than 2 keys or nothing requested.
  std::vector<GeoPoint3> SamplePath(int32_t requested) const;
  // Replaces the stored curve by SamplePath(requested).
  void Resample(int32_t requested);

  // -- TEV_ENTITY
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  void Rebuild(TevRebuild step) override {
    if (step == TevRebuild::Outline) ComputeExtents();
  }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // The stored fields after the common record: the curve, then the keys.
  template <class Self, class V>
  static void Fields(Self& t, V& v) {
    v(t.points_, {});
    v(t.keys_, {});
  }

 private:
  std::vector<TevCameraKey> keys_;
  std::vector<GeoPoint3> points_;
};

// Registers the kind (type 32, binary record only, left out of the
// drawing's extents, never copied).
void TevRegisterCameraPathEntity();
