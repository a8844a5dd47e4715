#pragma once
// A straight line of a drawing: two end points tied to drawing nodes, a
// colour and a line type of the program-wide table.
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/line_type_record.h"

class TevDrawing;

class TEV_LINE_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new line at (0, 0)-(0, 0) with the current primitive colour and
  // line type, on layer "0".
  explicit TEV_LINE_ENTITY(TevDrawing* drawing);
  // Reads a line's binary record; null (file marked failed) when it is bad.
  static TEV_LINE_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Reads a line's keyword record into a new line of the drawing (not yet
  // added to it); the layer is the drawing's "0", as for a new line.
  static TEV_LINE_ENTITY* LoadGpd(const GPD_FILE& gpd, TevDrawing* drawing);
  void ReadGpd(const GPD_FILE& gpd);

  void AttachPointToNode(int index);
  void UseDrawingLineType();
  const DxfLineType* LineType() const { return lineType_; }
  void SetLineType(const DxfLineType* lineType);

  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The midpoint, the nearer end (a tie going to the end point) or the
  // nearest point of the line through both ends.
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  void Rebuild(TevRebuild step) override {
    if (step == TevRebuild::Outline) ComputeExtents();
  }
  void InfoLines(std::string& text) override;
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Drawn, curve); }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  void Arrive(TevArrival how) override;
  void AttachToNodes() override;
  void DetachFromNodes() override;
  void UpdateFromNodes() override;
  void RelinkNodes() override;
  void ReattachNodes() override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // A line with every stored field unlike its default.
  static TEV_LINE_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, after the common record (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& l, V& v) {
    using Aids = TevDrawingAidsSettings;
    v(l.lineType_,
      {.key = "LINETYPE", .setting = Aids::PrimitiveLineType, .settingBytes = Aids::PrimitiveLineTypeSize});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

 private:
  // A line about to take every stored field from a binary record: none of
  // the current settings are looked up.
  struct FromRecord {};
  TEV_LINE_ENTITY(TevDrawing* drawing, FromRecord);
  void UpdatePlanAngle();

  const DxfLineType* lineType_;
};

// A new line from p1 to p2 joined to the drawing as drawing it would: a
// handle, its nodes found or made, linked and measured. Colour and line
// type are the current primitive ones until the caller sets its own.
TEV_LINE_ENTITY* TevAddLineEntity(TevDrawing& drawing, const GeoPoint2& p1, const GeoPoint2& p2);

// Registers the line's binary and keyword readers.
void TevRegisterLineEntity();
