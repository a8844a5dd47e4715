#pragma once
// A section elevation mark (type 23): the level mark of section and
// elevation drawings, where heights are y in metres. From the placed point
// P a level line runs along x; a triangle stands with its tip on that line
// at the mark position and the level, P's y cut (not rounded) to its
// decimals, is written beside it. Everything but P and the settings is
// derived again whenever it is needed, so a moved mark shows its new level.
#include <array>
#include <cstdint>
#include <string>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/general_settings.h"

// What a mark is drawn and picked by, derived from P and its fields.
struct TevElevationMarkShape {
  GeoPoint2 mark;                    // the mark position (x0, y0)
  // T0 T1 T2 (the triangle, T0 its tip), B0 B1 B2 B3 (the text box), Q7
  // (the flag point), L1 L2 (the level line).
  std::array<GeoPoint2, 10> outline;
  GeoPoint2 text;                    // the left end of the text's baseline
  std::string level;                 // the level text
  double textWidth = 0;
};

class TEV_ELEVATION_ENTITY : public TEV_ENTITY {
 public:
  // A new mark with the current section mark settings, on the layer
  // "KESİT KOT", placement 0.
  explicit TEV_ELEVATION_ENTITY(TevDrawing* drawing);
  ~TEV_ELEVATION_ENTITY() override;

  static TEV_ELEVATION_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  static TEV_ELEVATION_ENTITY* MakeFilled(TevDrawing* drawing);

  // The level of a height as the mark writes it: "%f", then cut after
  // decimals digits behind the separator.
  static std::string LevelText(double y, int32_t decimals);
  // The kind drawn and picked: a kind outside 1 to 5 read from a file
  // counts as 1.
  int32_t EffectiveKind() const { return kind >= 1 && kind <= 5 ? kind : 1; }
  // Its geometry as it stands; the mark position is kept for placements
  // 0 to 2.
  TevElevationMarkShape BuildSymbol();
  // The next placement (0, 1, 2, then 0 again).
  void CyclePlacement() { placement = placement >= 0 && placement < 2 ? placement + 1 : 0; }
  // The level line and the mark to the other side of the point.
  void Reverse() { markDistance = -markDistance, extension = -extension; }

  // -- operations of every entity
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  // The symbol without the text (the placing mode's feedback).
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  void Transform(const GeoAffine2& map) override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  void Rebuild(TevRebuild step) override {
    if (step == TevRebuild::Related) ComputeExtents();
  }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // Millimetres in the settings, metres in the mark.
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  template <class Self, class V>
  static void Fields(Self& e, V& v) {
    using F = TevElevationMarkSettings;
    v(e.placement, {});
    v(e.textHeight, {});
    v(e.textColor, {.setting = F::TextColor});
    v(e.lineColor, {.setting = F::LineColor});
    v(e.symbolColor, {.setting = F::SymbolColor});
    v(e.kind, {.setting = F::Kind});
    v(e.proportion, {.setting = F::Proportion});
    v(e.directionChoice, {.setting = F::Direction});
    v(e.fillStyle, {.setting = F::FillStyle});
    v(e.symbolSize, {});
    v(e.markDistance, {});
    v(e.extension, {});
    v(e.direction, {});
    v(e.font, {.setting = F::TextFont});
    v(e.reserved1, {});
    v(e.reserved2, {});
    v(e.markPosition.x, {});
    v(e.markPosition.y, {});
    v(e.decimals, {.setting = F::Decimals});
    v(e.textOffset.x, {.setting = F::TextOffsetX});
    v(e.textOffset.y, {.setting = F::TextOffsetY});
  }
  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE&) const {}

  int32_t placement = 0;
  double textHeight = 0.2;
  int32_t textColor = 5, lineColor = 5, symbolColor = 5;
  int32_t kind = 5;
  int32_t proportion = 1;
  int32_t directionChoice = 1;  // 1 upwards, 2 downwards
  int32_t fillStyle = 1;        // 1 outline, 2 filled
  double symbolSize = 0.4;
  double markDistance = 2;
  double extension = 0.2;
  int32_t direction = 1;        // +1 or -1, from the direction choice
  TevLogFont font;
  GeoPoint2 reserved1{0, 0}, reserved2{0, 0};
  GeoPoint2 markPosition{0, 0};
  int32_t decimals = 2;
  GeoPoint2 textOffset{0.1, 0.1};

 private:
  struct FromRecord {};
  TEV_ELEVATION_ENTITY(TevDrawing* drawing, FromRecord);
  void DrawSymbol(TevDrawingView& out, const TevElevationMarkShape& shape);
};

// Registers the section mark's kind (annotation/elevation_mark_kind.cpp).
void TevRegisterElevationEntity();
