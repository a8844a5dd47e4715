#pragma once
// A library object placed in a plan (type 14): the geometry of an object
// file, scaled, turned and set down at an insertion point, with a colour,
// an elevation and a surface texture. It keeps its own copy of the
// geometry, already moved so that the insertion point is the origin,
// scaled and turned; a stored drawing needs no object file.
//
// It may hang on a host slab (its first parent, the object in the slab's
// child list): point 0 is then the reference position, the nearest end
// node of the slab's bounding members or the slab's centroid, and the
// object stands at point 0 plus the link offset fixed when it was linked
// plus the move offset the move tool adds (the effective insertion point).
// Without a host, point 0 is the insertion point itself, on a node of its
// own. So the object follows the room it stands in.
#include <cstdint>
#include <string>

#include "core/geometry2d.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/library_data.h"
#include "output/solid_entity.h"

// The texture name a library object keeps, in bytes.
constexpr size_t TEV_LIBRARY_TEXTURE_BYTES = 26;

// The shape and the outline in an entity's binary record.
template <>
struct TevFieldIO<TevLibraryShape> {
  static bool Read(TEV_FILE& file, TevLibraryShape& shape);
  static bool Write(TEV_FILE& file, const TevLibraryShape& shape);
  static void Fill(TevLibraryShape& shape, int seed);
  static constexpr size_t kMinBytes = 4 * 5 + 6 * 8;
};
template <>
struct TevFieldIO<TevLibraryOutline> {
  static bool Read(TEV_FILE& file, TevLibraryOutline& outline);
  static bool Write(TEV_FILE& file, const TevLibraryOutline& outline);
  static void Fill(TevLibraryOutline& outline, int seed);
  static constexpr size_t kMinBytes = 5;
};

class TEV_LIBRARY_ENTITY : public TEV_ENTITY, public TevEntityOnNodes, public TevSolidEntity {
 public:
  // A new object from the current library settings, its geometry copied
  // from the cached object the settings name; without one it has no
  // geometry (NoGeometry) and the caller discards it.
  explicit TEV_LIBRARY_ENTITY(TevDrawing* drawing);
  ~TEV_LIBRARY_ENTITY() override;

  // Reads the binary record; null, with the file marked failed, when the
  // record is bad.
  static TEV_LIBRARY_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  static TEV_LIBRARY_ENTITY* MakeFilled(TevDrawing* drawing);

  bool NoGeometry() const { return noGeometry; }
  // Point 0 plus the link and move offsets: where the object stands.
  GeoPoint2 EffectivePoint() const;
  // Links the object to its host (its first parent) at node slot index:
  // the nearest end node of the host's parents or the host's centroid,
  // whichever is nearer to point 0, becomes the reference position and the
  // link offset keeps the object where it stands. Without a host, the
  // node found or made at point 0.
  void AttachToReference(int index);
  // Turns the geometry about the insertion point (the drawing mode's
  // turning step); the object's angle grows by as much.
  void TurnGeometry(double angle);

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  // The outline as an open polyline when the object has one, else its
  // visible face edges, arcs, circles and lines.
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // A shift adds to the move offset; any other map carries the effective
  // insertion point and never turns the geometry.
  void Transform(const GeoAffine2& map) override;
  // Related: point 0 from the host's centroid or the reference node.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  void RelinkNodes() override;
  void ReattachNodes() override;

  // -- its body in 3D (output/solid_entity.h)
  void BuildMesh(TevFaceModel& model) override;
  void Render3D(TevRenderScene& scene) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  // Rebuilds the geometry from the object the settings name, as a new
  // object is built; without that object only NoGeometry is set. Point,
  // offsets, host link and layer stay.
  void ApplyCurrentSettings();

  // The stored fields, in the binary record's order (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& e, V& v) {
    using F = TevLibrarySettings;
    using Shape = std::conditional_t<std::is_const_v<Self>, const TevLibraryShape, TevLibraryShape>;
    using Outline = std::conditional_t<std::is_const_v<Self>, const TevLibraryOutline, TevLibraryOutline>;
    v(static_cast<Shape&>(e.geometry), {});
    v(e.color, {.setting = F::Color});
    v(e.linkOffset, {});
    v(e.centroidReference, {});
    v(e.scaleX, {.setting = F::ScaleX});
    v(e.scaleY, {.setting = F::ScaleY});
    v(e.scaleZ, {.setting = F::ScaleZ});
    v(e.angle, {.setting = F::Angle});
    v(e.referenceKind, {.setting = F::InsertionPoint});
    v(e.geometry.fileName,
      {.textBytes = TEV_LIBRARY_FILE_NAME_MAX, .setting = F::ObjectFile, .settingBytes = F::ObjectFileSize});
    v(e.geometry.groupName,
      {.textBytes = TEV_LIBRARY_FILE_NAME_MAX, .setting = F::GroupFile, .settingBytes = F::GroupFileSize});
    v(e.closedObject, {.setting = F::Closed});
    v(e.textureName,
      {.textBytes = TEV_LIBRARY_TEXTURE_BYTES, .setting = F::TextureName, .settingBytes = F::TextureNameSize});
    v(static_cast<Outline&>(e.geometry), {});
    v(e.moveOffset, {});
    // Kept in the common record; the settings hold it too.
    v(e.elevation, {.binary = false, .setting = F::Elevation});
  }
  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE&) const {}

  // -- fields
  TevLibraryData geometry;
  GeoPoint2 linkOffset{0, 0};
  GeoPoint2 moveOffset{0, 0};
  uint8_t closedObject = 0;
  std::string textureName = "zz.bmp";
  double angle = 0;
  int32_t referenceKind = 0;
  bool noGeometry = false;
  uint8_t centroidReference = 0;
  double scaleX = 1, scaleY = 1, scaleZ = 1;

 private:
  struct Bare {};
  // Type, pass, layer and working mode; no settings, no geometry.
  TEV_LIBRARY_ENTITY(TevDrawing* drawing, Bare);
  // The geometry from the object the settings name, with the colour,
  // elevation and texture; false (nothing changed) without one.
  bool BuildFromSettings();
  // The mean of the host's points.
  GeoPoint2 HostCentroid(const TEV_ENTITY& host) const;
};

// Registers the library object's kind (annotation/library_kind.cpp).
void TevRegisterLibraryEntity();
