#pragma once
// A full circle of a drawing: point 0 the centre, point 1 a point on the
// circle, both tied to drawing nodes, and the radius.
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/line_type_record.h"

class TevDrawing;

class TEV_CIRCLE_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new circle at (0, 0) of radius 0 with the current primitive colour
  // and line type, on layer "0".
  explicit TEV_CIRCLE_ENTITY(TevDrawing* drawing);
  // Reads a circle's binary record; null (file marked failed) when it is bad.
  static TEV_CIRCLE_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  void ReadGpd(const GPD_FILE& gpd);

  // Records the node at point index (0 or 1) without attaching to it.
  void AttachPointToNode(int index);

  GeoPoint2 Centre() const { return {X[0], Y[0]}; }
  double Radius() const { return radius_; }
  void SetCentre(const GeoPoint2& centre) { SetPointXY(0, centre.x, centre.y); }
  void SetRadius(double radius) { radius_ = radius; }
  const DxfLineType* LineType() const { return lineType_; }
  void SetLineType(const DxfLineType* lineType);

  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The nearest point only; false for a point at the centre, which has no
  // direction to the circle.
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  // A scale grows the radius with the points.
  void Transform(const GeoAffine2& map) override;
  void Rebuild(TevRebuild step) override {
    if (step == TevRebuild::Outline) ComputeExtents();
  }
  void InfoLines(std::string& text) override;
  bool GetCurve(TevCurve* curve) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  void Arrive(TevArrival how) override {
    if (how != TevArrival::Placed) AttachToNodes();
  }
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  void RelinkNodes() override;
  void ReattachNodes() override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // A circle with every stored field unlike its default.
  static TEV_CIRCLE_ENTITY* MakeFilled(TevDrawing* drawing);

  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

  // The stored fields, after the common record (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& c, V& v) {
    using Aids = TevDrawingAidsSettings;
    v(c.radius_, {.key = "RADIUS"});
    v(c.lineType_,
      {.key = "LINETYPE", .setting = Aids::PrimitiveLineType, .settingBytes = Aids::PrimitiveLineTypeSize});
  }

 private:
  struct FromRecord {};
  TEV_CIRCLE_ENTITY(TevDrawing* drawing, FromRecord);

  double radius_ = 0;
  const DxfLineType* lineType_;
};

// Registers the circle's binary and keyword readers.
void TevRegisterCircleEntity();
