#pragma once
// A level mark of a plan (type 24): a small symbol (circle, cross, filled
// quarters by kind) with the level written beside it, turned by the plan
// angle. The level is derived: the story's elevation (plus its height in
// the formwork plan) plus the elevation of the slab it was placed on. It
// belongs to the working mode it was placed in and shows only there. It
// hangs on an anchor, the nearest edge node of its slab or the slab's
// centroid (a node at its point when it has no slab), at a fixed offset,
// so it follows the anchor when the drawing regenerates.
#include <cstdint>
#include <string>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"

class TEV_LEVEL_DIMENSION_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new mark with the current level mark settings, on the layer "KOT",
  // one empty node slot.
  explicit TEV_LEVEL_DIMENSION_ENTITY(TevDrawing* drawing);
  ~TEV_LEVEL_DIMENSION_ENTITY() override;

  static TEV_LEVEL_DIMENSION_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  static TEV_LEVEL_DIMENSION_ENTITY* MakeFilled(TevDrawing* drawing);

  // The level as the mark writes it: "%.2f"; with the sign style "+" before
  // a value above 1e-7 and "±" before one within 1e-7 of zero (written
  // "0.00", never "-0.00"); without it, a negative value's magnitude.
  static std::string LevelText(double value, bool signStyle);
  // The kind drawn: a kind outside 1 to 5 read from a file counts as 1.
  int32_t EffectiveKind() const { return kind >= 1 && kind <= 5 ? kind : 1; }
  double LevelValue() const { return levelValue_; }
  std::string Text() const { return LevelText(levelValue_, signStyle); }
  // Chooses and joins the anchor: the slab's nearest edge node or its
  // centroid, or the node at the point without a slab.
  void AttachToAnchor();
  // The point local (u, v) of the symbol's frame stands at.
  GeoPoint2 LocalToWorld(double u, double v) const;

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  // Carried on its own, it keeps its new place against its anchor.
  void Transform(const GeoAffine2& map) override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  void Rebuild(TevRebuild step) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its anchor
  void Arrive(TevArrival how) override;
  void AttachToNodes() override { AttachToAnchor(); }
  void DetachFromNodes() override;
  void UpdateFromNodes() override;

  // Whole millimetres and degrees in the settings, cut toward zero.
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  template <class Self, class V>
  static void Fields(Self& e, V& v) {
    using F = TevLevelMarkSettings;
    v(e.textHeight, {});
    v(e.frame, {.setting = F::Frame});
    v(e.signStyle, {.setting = F::SignStyle});
    v(e.symbolRadius, {});
    v(e.textColor, {.setting = F::TextColor});
    v(e.symbolColor, {.setting = F::SymbolColor});
    v(e.textWidth, {});
    v(e.anchorOffset.x, {});
    v(e.anchorOffset.y, {});
    v(e.workingMode, {});
    v(e.anchoredAtCentroid, {});
    v(e.kind, {.setting = F::Kind});
    v(e.font, {.setting = F::TextFont});
    v(e.textOffset.x, {.setting = F::TextOffsetX});
    v(e.textOffset.y, {.setting = F::TextOffsetY});
  }
  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE&) const {}

  double textHeight = 0.2;
  bool frame = false;
  bool signStyle = true;
  double symbolRadius = 0.1;
  int32_t textColor = 500, symbolColor = 1;
  double textWidth = 0;
  GeoPoint2 anchorOffset{0, 0};
  int32_t workingMode = 0;
  bool anchoredAtCentroid = false;
  int32_t kind = 1;
  TevLogFont font;
  GeoPoint2 textOffset{0, 0};

 private:
  struct FromRecord {};
  TEV_LEVEL_DIMENSION_ENTITY(TevDrawing* drawing, FromRecord);
  bool ShownInCurrentMode() const;
  // The anchor point as it stands now; false when it has gone.
  bool AnchorPoint(GeoPoint2* point) const;
  // The lower left corner of the text frame in the symbol's frame.
  GeoPoint2 FrameCorner() const;
  void DrawLocalLine(TevDrawingView& out, GeoPoint2 a, GeoPoint2 b, bool withOffset) const;
  void DrawQuarter(TevDrawingView& out, double fromDegrees) const;
  void DrawSymbolAndText(TevDrawingView& out, const std::string& text);
  double MeasureText(const std::string& text) const;

  double levelValue_ = 0;
  GeoPoint2 rememberedNode_{0, 0};
  bool nodeRemembered_ = false;
};

// Registers the level mark's kind (annotation/level_mark_kind.cpp).
void TevRegisterLevelDimensionEntity();
