#pragma once
// A leader label (type 33): a two-segment leader from a pointed-at spot P0
// over an elbow P1 to P2, with an end mark at P0 and one line of text
// beside P2. It stands free of nodes and other entities. The plan angle is
// the direction from P0 to P1, which turns the arrow marks.
#include <cstdint>
#include <string>

#include "core/log_font.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"

// End marks at P0; any other value draws none.
enum : int32_t {
  TEV_LABEL_MARK_CROSS = 1,
  TEV_LABEL_MARK_OPEN_ARROW = 2,
  TEV_LABEL_MARK_FILLED_ARROW = 3,
  TEV_LABEL_MARK_CLOSED_ARROW = 4,
};

// The gap between P2 and the text.
constexpr double TEV_LABEL_TEXT_GAP = 0.15;

class TEV_LABEL_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new label with the current label settings, on the layer "ÖLÇÜ", its
  // text empty.
  explicit TEV_LABEL_ENTITY(TevDrawing* drawing);
  ~TEV_LABEL_ENTITY() override;

  static TEV_LABEL_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  static TEV_LABEL_ENTITY* MakeFilled(TevDrawing* drawing);

  // The box the text takes for window selection: from P2 across the gap
  // to the far end of the text, half a text height above and below P2.
  GeoBox TextBox() const;
  // The left end of the text's baseline.
  GeoPoint2 TextStart() const;
  double TextWidth() const { return textWidth_; }

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  bool IntersectsPolygon(const GeoSegment2 (&sides)[4]) override;
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  // To the nearer leader segment; the text and the mark do not count.
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  // Carried, it measures its direction and box again.
  void Transform(const GeoAffine2& map) override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- it stands on no node: coming in, it measures its text again
  void Arrive(TevArrival) override { RelinkNodes(); }
  void AttachToNodes() override { RelinkNodes(); }
  void UpdateFromNodes() override;
  void RelinkNodes() override;

  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  template <class Self, class V>
  static void Fields(Self& e, V& v) {
    using F = TevLabelSettings;
    v(e.textColor, {.setting = F::TextColor});
    v(e.lineColor, {.setting = F::DrawingColor});
    v(e.textHeight, {.setting = F::TextHeight});
    v(e.endMark, {.setting = F::LineEnd});
    v(e.font, {.setting = F::TextFont});
    v(e.text, {});
  }
  bool WriteRecord(TEV_FILE& file) const { return TevWriteFields(*this, file); }
  void WriteGpdRecord(GPD_FILE&) const {}

  int32_t textColor = 5;
  int32_t lineColor = 5;
  double textHeight = 0.35;
  int32_t endMark = TEV_LABEL_MARK_CLOSED_ARROW;
  TevLogFont font;
  // A text absent from a file reads as empty and is measured and drawn so.
  std::string text;

 private:
  struct FromRecord {};
  TEV_LABEL_ENTITY(TevDrawing* drawing, FromRecord);
  void DrawEndMark(TevDrawingView& out);

  double textWidth_ = 0;
};

// Registers the label's kind (annotation/label_kind.cpp).
void TevRegisterLabelEntity();
