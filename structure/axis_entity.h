#pragma once
// An axis: a grid line of the plan between two free end points, with an
// optional labelled circle at either end and an info text giving its
// coordinate. Each rebuild may stretch it to the drawing's axis border and
// lengthen it beyond its ends; the part inside the building contour can be
// drawn in a style of its own. Axes that cross make story nodes at their
// crossings, and each such node names the two axes that define it.
//
// Stored axes run left to right and vertical ones upwards
// (NormalizeDirection). An axis has no end nodes and no 3D geometry.
#include <cstdint>
#include <string>
#include <vector>

#include "core/geometry2d.h"
#include "core/line_types.h"
#include "core/log_font.h"
#include "model/byte_block.h"
#include "model/entity.h"
#include "model/entity_fields.h"
#include "model/entity_intersect.h"
#include "model/entity_on_nodes.h"
#include "model/general_settings.h"
#include "model/line_type_record.h"

class TevDrawingView;
class TEV_AXIS_ENTITY;
class TEV_NODE;
struct TevList;

// An axis with its segment as a relink reads it, and the segment's box
// widened by what the crossing test tolerates beyond an end.
struct TevAxisLine {
  TEV_AXIS_ENTITY* axis;
  GeoSegment2 segment;
  double left, bottom, right, top;
};
std::vector<TevAxisLine> TevAxisLinesOf(const std::vector<TEV_AXIS_ENTITY*>& axes);

class TEV_AXIS_ENTITY : public TEV_ENTITY, public TevEntityOnNodes {
 public:
  // A new axis with two zero points and the current axis settings; no
  // handle (creators assign one).
  explicit TEV_AXIS_ENTITY(TevDrawing* drawing);
  ~TEV_AXIS_ENTITY() override;

  // Reads a binary record; null, with the file marked failed, when the
  // record is bad or cut short.
  static TEV_AXIS_ENTITY* Load(TEV_FILE& file, TevDrawing* drawing);
  // Fills an axis built by the constructor from its keyword record; what
  // the record does not hold stays as the settings gave it.
  void ReadGpd(const GPD_FILE& gpd);

  // Swaps the ends so the axis runs left to right, a vertical one upwards;
  // sets the plan angle.
  void NormalizeDirection();
  // The label centres of P0 (end 0) and P1 (end 1), shown or not.
  GeoPoint2 LabelCentre(int end) const;
  // The info text ("325" for 3.25 m), or empty when the axis is not
  // parallel to a plan axis.
  std::string InfoText() const;
  // Relinks the crossing nodes against the given axes only (RelinkNodes
  // finds them itself); after, when given, is the axis relinked after it.
  void RelinkAgainst(const std::vector<TevAxisLine>& lines, const TEV_AXIS_ENTITY* after = nullptr);

  // -- operations of every entity
  TevEntityOnNodes* OnNodes() override { return this; }
  void Draw(TevDrawingView& out) override;
  // The same with the name in the label in the background colour: while a
  // name is typed, the old one goes off the screen.
  void DrawNameErased(TevDrawingView& out);
  void DrawGeometry(TevDrawingView& out) override;
  void DrawGrips(TevDrawingView& out) override;
  TEV_ENTITY* Clone() const override;
  double DistanceTo(const GeoPoint2& point) override;
  void ComputeExtents() override;
  bool HitTest(const GeoPoint2& point, double aperture) override;
  // The nearest point only.
  bool Snap(TevSnapKind kind, GeoPoint2* point, const TevSnapRequest& request) override;
  // A turn takes the direction from the turned points.
  void Transform(const GeoAffine2& map) override;
  // Outline: stored left to right, stretched to the border, lengthened and
  // split at the contour.
  void Rebuild(TevRebuild step) override;
  void InfoLines(std::string& text) override;
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
  void Write(TEV_FILE* file, GPD_FILE* gpd) override;

  // -- on its nodes and parents (model/entity_on_nodes.h)
  void DetachFromNodes() override;
  void UpdateFromNodes() override { RelinkNodes(); }
  void RelinkNodes() override;

  // -- its settings, which its kind's record moves (TevMoveSettingsThrough)
  void StoreAsCurrentSettings();
  void ApplyCurrentSettings();

  // An axis with every stored field unlike its default.
  static TEV_AXIS_ENTITY* MakeFilled(TevDrawing* drawing);

  // The stored fields, in the binary record's order (model/entity_fields.h).
  template <class Self, class V>
  static void Fields(Self& f, V& v) {
    using AxisF = TevAxisSettings;
    v(f.labelRadius, {.key = "LABELRAD", .setting = AxisF::LabelRadius});
    v(f.labelFont, {.setting = AxisF::LabelFont});
    v(f.labelTextColor, {.setting = AxisF::LabelTextColor});
    v(f.labelColor, {.setting = AxisF::LabelColor});
    v(f.leftLabelShown, {.setting = AxisF::LeftLabelShown});
    v(f.rightLabelShown, {.setting = AxisF::RightLabelShown});
    v(f.leftX, {.key = "LEFTX", .setting = AxisF::LeftLabelX});
    v(f.leftY, {.key = "LEFTY", .setting = AxisF::LeftLabelY});
    v(f.rightX, {.key = "RIGHTX", .setting = AxisF::RightLabelX});
    v(f.rightY, {.key = "RIGHTY", .setting = AxisF::RightLabelY});
    v(f.infoTextShown, {.setting = AxisF::InfoTextShown});
    v(f.infoFont, {.setting = AxisF::InfoTextFont});
    v(f.infoTextHeight, {.setting = AxisF::InfoTextHeight});
    v(f.infoDistance, {.setting = AxisF::InfoTextDistance});
    v(f.infoTextColor, {.setting = AxisF::InfoTextColor});
    v(f.lineIn, {.key = "LINEIN", .setting = AxisF::InnerLineType, .settingBytes = AxisF::InnerLineTypeSize});
    v(f.lineOut, {.key = "LINEOUT", .setting = AxisF::OuterLineType, .settingBytes = AxisF::OuterLineTypeSize});
    v(f.colorIn, {.key = "COLORIN", .setting = AxisF::InnerColor});
    v(f.colorOut, {.key = "COLOROUT", .setting = AxisF::OuterColor});
    v(f.innerLineShown, {.setting = AxisF::InnerLineShown});
    v(f.horizontalLabelText, {.setting = AxisF::LabelTextHorizontal});
    v(f.extendToBorder, {.setting = AxisF::ExtendToBorder});
    v(f.leftDelta, {.key = "LEFTDELTA", .setting = AxisF::LeftDelta});
    v(f.rightDelta, {.key = "RIGHTDELTA", .setting = AxisF::RightDelta});
  }

  bool WriteRecord(TEV_FILE& file) const;
  void WriteGpdRecord(GPD_FILE& gpd) const;

  // -- own fields
  double labelRadius = 0.2;  // LABELRAD
  TevLogFont labelFont;
  int32_t labelTextColor = 500;
  int32_t labelColor = 1;
  uint8_t leftLabelShown = 1, rightLabelShown = 1;
  // Label centres relative to their ends, along and to the left of the axis.
  double leftX = -0.2, leftY = 0;   // LEFTX, LEFTY
  double rightX = 0.2, rightY = 0;  // RIGHTX, RIGHTY
  uint8_t infoTextShown = 1;
  TevLogFont infoFont;
  double infoTextHeight = 0.1;
  double infoDistance = 0.15;  // along the axis from P0
  int32_t infoTextColor = 500;
  const DxfLineType* lineIn = nullptr;   // LINEIN: inside the contour
  const DxfLineType* lineOut = nullptr;  // LINEOUT: outside it
  int32_t colorIn = 233, colorOut = 234;  // COLORIN, COLOROUT
  uint8_t innerLineShown = 1;
  uint8_t horizontalLabelText = 1;
  uint8_t extendToBorder = 1;
  double leftDelta = 0, rightDelta = 0;  // LEFTDELTA, RIGHTDELTA: beyond P0, P1

  // -- not stored
  // The contour crossings nearest to P0 and to P1 (both P0 when fewer
  // than two).
  GeoPoint2 innerStart{0, 0}, innerEnd{0, 0};
  int32_t circleLayer = 0, labelTextLayer = 0, infoTextLayer = 0, innerLineLayer = 0;
  // The lengthening the points already hold.
  double appliedLeftDelta = 0, appliedRightDelta = 0;

 private:
  struct Bare {};
  // Kind and layers; no settings.
  TEV_AXIS_ENTITY(TevDrawing* drawing, Bare);
  bool ReadRecord(TEV_FILE& file);
  void LookUpLayers();
  void StretchToBorder();
  void Lengthen(double angle);
  void SplitAtContour();
  // Draw, the name in the labels in the colour given.
  void DrawPlan(TevDrawingView& out, int32_t nameColour);
  // The label's circle, and unless outlineOnly (the rubber band) its name
  // in the colour given.
  void DrawLabel(TevDrawingView& view, const GeoPoint2& centre, double radius, int32_t nameColour,
                 bool outlineOnly = false) const;
  // The nodes of nodeIds that exist: heldNodes_ while it is valid, else
  // those looked up by number into found.
  const std::vector<TEV_NODE*>& HeldNodes(std::vector<TEV_NODE*>& found) const;

  // The nodes of nodeIds as the last relink left them, so the next one
  // reads them without a lookup by number: alive while the drawing's node
  // list has lost no node (only a removed node is ever freed), and valid
  // while each carries the number nodeIds lists at its place. A copy
  // starts without.
  struct HeldNodeCache {
    std::vector<TEV_NODE*> nodes;
    const TevList* list = nullptr;
    uint32_t removals = 0;
    HeldNodeCache() = default;
    HeldNodeCache(const HeldNodeCache&) {}
    HeldNodeCache& operator=(const HeldNodeCache&) {
      nodes.clear(), list = nullptr, removals = 0;
      return *this;
    }
  };
  HeldNodeCache heldNodes_;
  void DrawInfoText(TevDrawingView& view, const GeoPoint2& position, double height);
};

// The axis settings record of the current general settings.
TevByteView TevAxisSettingsView();

// Relinks the crossing nodes of every axis of the drawing; the creators of
// axes call it after adding one. Reads the drawing's axes only.
void TevRelinkAxes(TevDrawing& drawing);

// Registers the reader and records of the axis kind.
void TevRegisterAxisEntity();
