#pragma once
// A hatch (type 11): a closed outline, maybe with holes, filled with two
// families of parallel lines (kind 1), with a style file's pattern (kind
// 22) or with a monochrome bitmap brush (kind 23). A slab hatch has its
// slab as its first parent: it takes the slab's outline at every
// regeneration and leaves the slab's holes and the library objects on it
// unfilled. The line hatches keep their segments and make them again only
// when the region or the applied values change. The loaded style travels
// in the record: a stored hatch needs no style file.
#include <cstdint>
#include <string>
#include <vector>

#include "annotation/hatch_clip.h"
#include "annotation/hatch_style.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"

enum : uint8_t {
  TEV_HATCH_PARAMETRIC = 1,
  TEV_HATCH_STYLE = 22,
  TEV_HATCH_BITMAP = 23,
};

// The style file name a hatch keeps, in bytes.
constexpr size_t TEV_HATCH_STYLE_FILE_BYTES = 127;

// The loaded style in the binary record: description, file name, line
// count, default scale, lines.
template <>
struct TevFieldIO<TevHatchStyle> {
  static bool Read(TEV_FILE& file, TevHatchStyle& style);
  static bool Write(TEV_FILE& file, const TevHatchStyle& style);
  static void Fill(TevHatchStyle& style, int seed);
  static constexpr size_t kMinBytes = 5 + 5 + 4 + 8;
};
// A stored hole: its vertex count, then the points.
template <>
struct TevFieldIO<TevHatchLoop> {
  static bool Read(TEV_FILE& file, TevHatchLoop& loop);
  static bool Write(TEV_FILE& file, const TevHatchLoop& loop);
  static void Fill(TevHatchLoop& loop, int seed);
  static constexpr size_t kMinBytes = 4;
};

class TEV_HATCH_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A hatch without points from the current hatch settings (the style they
  // name read and built); the caller sets the kind.
  explicit TEV_HATCH_ENTITY(TevDrawing* drawing);
  ~TEV_HATCH_ENTITY() override;

  // Reads the binary record; null, with the file marked failed, when the
  // record is bad. The style file is not read again.
  static TEV_HATCH_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  static TEV_HATCH_ENTITY* MakeFilled(TevDrawing* drawing);

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  // Strictly inside the outline; holes count as inside.
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The outline and the stored holes go together.
  void Transform(const GeoAffine2& map) override;
  // The nearest outline vertex, at any distance.
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  // Own: the boundary built again and, when it or the values changed, the
  // segments.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- its parents (model/entity_on_nodes.h): in and out of their child lists
  void Arrive(TevArrival how) override;
  void DetachFromNodes() override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  // Takes the settings; reads the style file when its name changed and
  // builds the pattern again unless name, angle and scale stayed; the
  // segments are made again at the next regeneration.
  void ApplyCurrentSettings();

  // The loaded style's lines turned by the angle and scaled by the scale
  // times the style's default scale.
  void BuildPatternLines();
  // The region from the points (moved out by the offset distance), the
  // stored loops and, on a slab, its holes and library objects.
  TevHatchBoundary BuildBoundary() const;
  // Append the segments of a parametric, resp. style, hatch over the
  // boundary; false, nothing added, when they would be too many.
  bool GenerateParametricLines();
  bool GenerateStyleLines();
  // Forces the next regeneration to make the segments again.
  void MarkForRegeneration() { regenerate = true; }

  const std::vector<GeoSegment2>& Segments() const { return segments; }
  const TevHatchBoundary& Boundary() const { return boundary; }
  const std::vector<TevHatchPatternLine>& BuiltLines() const { return built; }
  // True when the last generation left the hatch without lines because
  // they would have been too many.
  bool TooDense() const { return tooDense; }

  // The stored fields, in the binary record's order (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& h, V& v) {
    using F = TevHatchSettings;
    v(h.styleFile, {.textBytes = TEV_HATCH_STYLE_FILE_BYTES, .setting = F::StyleFile, .settingBytes = F::StyleFileSize});
    v(h.scale, {.setting = F::Scale});
    v(h.angle, {.setting = F::Angle});
    v(h.crossAngle, {.setting = F::SimpleAngle});
    v(h.spacing1, {.setting = F::SimpleSpacingX});
    v(h.hatchKind, {});
    v(h.spacing2, {.setting = F::SimpleSpacingY});
    v(h.bitmapId, {.setting = F::BitmapPattern});
    v(h.background, {.setting = F::BitmapBackground});
    v(h.offsetDistance, {.setting = F::OffsetDistance});
    v(h.loaded, {});
    v(h.storedLoops, {});
  }
  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE&) const {}

  // -- fields
  std::string styleFile = "HATCH.STY";
  double scale = 1, angle = 0, crossAngle = 90, spacing1 = 0.4, spacing2 = 0.4, offsetDistance = 0;
  uint8_t hatchKind = 0;
  int32_t bitmapId = 25005;
  int32_t background = 7;
  TevHatchStyle loaded;
  std::vector<TevHatchLoop> storedLoops;

 private:
  struct Bare {};
  // Type, layer and pass; no settings.
  TEV_HATCH_ENTITY(TevDrawing* drawing, Bare);
  void DrawSegments(TevDrawingView& out);
  void DrawBitmapFill(TevDrawingView& out);
  std::vector<GeoPoint2> Outline() const;

  std::vector<TevHatchPatternLine> built;
  std::string builtName;
  std::vector<GeoSegment2> segments;
  TevHatchBoundary boundary;
  bool regenerate = true;
  bool tooDense = false;
};

class TEV_LIBRARY_ENTITY;
// A hole of a slab hatch: a slab hole's corners; a library object's plan
// outline where it stands, or the corners of its box when it has none.
TevHatchLoop TevHatchLoopFromEntity(const TEV_ENTITY& entity);
TevHatchLoop TevHatchLoopFromLibraryObject(const TEV_LIBRARY_ENTITY& object);

// Registers the hatch kind (annotation/hatch_kind.cpp).
void TevRegisterHatchEntity();
