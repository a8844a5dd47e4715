#pragma once
// A single sloped roof face: a plan polygon on the plane that passes
// through a reference line at the plane's level and rises at its angle
// away from the line, shown in 3D as a slab of its thickness. Its points
// are the polygon's corners followed by the reference line's start and
// end, every one on a node, so node edits carry it. Drawn with its own mode
// or made by splitting a roof (TEV_ROOF_ENTITY::SplitIntoPlanes).
#include <string>
#include <vector>

#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "output/solid_entity.h"

class TevDrawing;

// The texts a roof plane keeps of its texture name.
constexpr size_t TEV_ROOF_PLANE_TEXTURE_BYTES = 15;
// The steepest angle a plane may have: a vertical one has no heights.
constexpr double TEV_ROOF_PLANE_STEEPEST = 89.9999909;

class TEV_ROOF_PLANE_ENTITY : public TEV_ENTITY, public TevEntityOnNodes, public TevSolidEntity {
 public:
  // A plane of one point with the current roof plane settings, on the roof
  // layer.
  explicit TEV_ROOF_PLANE_ENTITY(TevDrawing* drawing);
  // Reads a plane's binary record; null (file marked failed) when the
  // record is bad or holds no reference line and corner.
  static TEV_ROOF_PLANE_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Reads the keyword record; false for a record without a reference line
  // and a corner, or whose angle is no number.
  bool ReadGpd(const GPD_FILE& gpd);
  // Whether Load takes the plane's record back: an angle that is a number,
  // a reference line and a corner (the save refuses a plane that is not).
  bool Storable() const;

  // Sets the polygon and the reference line (start, end) as its points,
  // one node slot each; the nodes are found when it joins the drawing.
  void SetOutline(const std::vector<GeoPoint2>& polygon, const GeoSegment2& reference);
  // The polygon's corners (the points before the reference line).
  int CornerCount() const { return PointCount() >= 2 ? PointCount() - 2 : 0; }
  std::vector<GeoPoint2> Polygon() const;
  GeoSegment2 ReferenceLine() const;
  double Angle() const { return angle_; }
  void SetAngle(double degrees) { angle_ = degrees; }
  bool ShowsReferenceLine() const { return showReference_ != 0; }
  void ShowReferenceLine(bool on) { showReference_ = on ? 1 : 0; }
  const std::string& Texture() const { return texture_; }
  void SetTexture(const std::string& texture);
  // The height of every corner above the plane's level, or false when the
  // plane has none: every corner lies on the reference line, or the plane
  // stands vertical (an angle of 90 degrees either way, or no number).
  bool ComputeHeights(std::vector<double>* heights) const;

  TevEntityOnNodes* OnNodes() override { return this; }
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
  void InfoLines(std::string& text) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes (model/entity_on_nodes.h): every point has one
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  // On the nodes at its points, measured again.
  void RelinkNodes() override;
  void ReattachNodes() override;

  // -- in 3D (stairs_roofs/roof_plane_3d.cpp)
  void BuildMesh(TevFaceModel& model) override;
  void Render3D(TevRenderScene& scene) override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // A plane with every stored field unlike its default.
  static TEV_ROOF_PLANE_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, after the common record (model/entity_fields.h).
  // The thickness is metres here and centimetres in the settings record:
  // the settings routines move it.
  template <class Self, class V>
  static void Fields(Self& r, V& v) {
    using S = TevRoofPlaneSettings;
    v(r.texture_,
      {.textBytes = TEV_ROOF_PLANE_TEXTURE_BYTES, .setting = S::Texture, .settingBytes = S::TextureSize});
    v(r.showReference_, {.setting = S::ReferenceLineShown});
    v(r.angle_, {.key = "ROOFANGLE", .setting = S::SlopeAngle});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

 private:
  struct FromRecord {};
  TEV_ROOF_PLANE_ENTITY(TevDrawing* drawing, FromRecord);
  void UseRoofLayer();
  // Node slots for every point, and a record that can stand: a corner and
  // the reference line.
  bool Complete();
  template <class Face>
  void AddFaces(const std::vector<double>& heights, Face&& add) const;

  std::string texture_ = "cati1.bmp";
  uint8_t showReference_ = 0;
  double angle_ = 0;
};

// Registers the roof plane's binary and keyword readers.
void TevRegisterRoofPlaneEntity();
