#pragma once
// A circular arc of a drawing: a centre, a radius and a start and end
// angle (degrees, counter-clockwise from start to end; the end may be
// stored below the start or above 360). Three points on the arc are tied
// to drawing nodes and the arc is fitted anew through them when they move.
// Points: 0 and 1 the ends (in either order), 2 one between them, 3 the
// centre, which has no node.
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/line_type_record.h"

class TevDrawing;

class TEV_ARC_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new arc, all points at (0, 0), radius and angles 0, with the current
  // primitive colour and line type, on layer "0".
  explicit TEV_ARC_ENTITY(TevDrawing* drawing);
  // Reads an arc's binary record; null (file marked failed) when it is bad.
  static TEV_ARC_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  void ReadGpd(const GPD_FILE& gpd);

  // Records the node at point index (0 to 2) without attaching to it.
  void AttachPointToNode(int index);
  // Centre, radius and angles from points 0, 1 and 2, whatever their
  // order along the arc. False, with nothing changed, when two of the
  // points (the centre included) coincide or the three are collinear.
  bool FitThroughPoints();

  GeoPoint2 Centre() const { return {X[3], Y[3]}; }
  double Radius() const { return radius_; }
  double StartAngle() const { return start_; }
  double EndAngle() const { return end_; }
  void SetCentre(const GeoPoint2& centre) { SetPointXY(3, centre.x, centre.y); }
  void SetRadius(double radius) { radius_ = radius; }
  void SetAngles(double start, double end) { start_ = start, end_ = end; }
  // The arc in degrees, both angles brought into [0, 360) (the end below
  // the start for an arc through 0), as the geometry routines take it.
  GeoArc Arc() const;
  // Equal start and end: kept, but drawn as nothing.
  bool Empty() const;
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
  // The middle of the sweep, the nearer end, or the point of the arc on
  // the ray from the centre (false off the sweep or at the centre).
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  // The angles turn with the arc and are left unreduced.
  // The angles turn with the points; a mirror runs the arc the other way
  // round, and a scale grows the radius.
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

  // An arc with every stored field unlike its default.
  static TEV_ARC_ENTITY* MakeFilled(TevDrawing* drawing);

  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE& gpd) const { TevWriteGpdFields(*this, gpd); }

  // The stored fields, after the common record (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& a, V& v) {
    using Aids = TevDrawingAidsSettings;
    v(a.radius_, {.key = "RADIUS"});
    v(a.start_, {.key = "STARTANGLE"});
    v(a.end_, {.key = "ENDANGLE"});
    v(a.lineType_,
      {.key = "LINETYPE", .setting = Aids::PrimitiveLineType, .settingBytes = Aids::PrimitiveLineTypeSize});
  }

 private:
  struct FromRecord {};
  TEV_ARC_ENTITY(TevDrawing* drawing, FromRecord);
  GeoPoint2 MiddlePoint() const;
  GeoPoint2 NearerEnd(const GeoPoint2& point) const;
  bool NearestPoint(GeoPoint2* point) const;

  double radius_ = 0;
  double start_ = 0;
  double end_ = 0;
  const DxfLineType* lineType_;
};

// Registers the arc's binary and keyword readers.
void TevRegisterArcEntity();
