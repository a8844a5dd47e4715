#pragma once
// What every output of a drawing shares: the drawing it draws (its layers
// and the dash pattern of its document), the pen colour, the layer and the
// line type selected, the raster mode, and the mapping of world metres to
// the screen's pixels.
//
// The outputs: TevScreenOutput (the window's client area) and
// TevPrintOutput (a printed page), both pixels on a canvas
// (TevCanvasOutput); TevDxfOutput (records of a DXF file) and
// TevTransferOutput (entities of another drawing). The drawing window owns
// its screen output and makes the others for the command that needs one,
// each starting from the screen's look (Follow). An output that draws no
// pixels still answers in the screen's pixels, which entities size their
// labels and marks by.
#include <cmath>
#include <string>

#include "model/drawing_view.h"

class TevDrawing;
class TevViewTransform;

class TevDrawingOutput : public TevDrawingView {
 public:
  explicit TevDrawingOutput(TevDrawing& drawing);
  TevDrawingOutput(const TevDrawingOutput&) = delete;
  TevDrawingOutput& operator=(const TevDrawingOutput&) = delete;

  TevDrawing& Drawing() const { return drawing_; }
  // From now on this output looks as the screen does: the window's look
  // (colours, node size, direction marks), the screen's mapping, and
  // one current line type shared with it, so that each knows what the
  // other left in the drawing's dash pattern.
  void Follow(TevDrawingOutput& screen);

  int PenColor() const { return penColor_; }
  void SelectLayer(int layer) override { layer_ = layer; }
  int DrawLayer() const { return layer_; }
  // A drawing layer is set and switched off (-1 asks for no layer test).
  bool DrawLayerOff() const;
  // The type also becomes the drawing's dash pattern (the pattern starts
  // and ends with half the first dash). Null keeps the current type.
  void SelectLineType(const DxfLineType* lineType) override;
  const DxfLineType* LineType() const { return *lineType_; }
  int RasterMode() const override { return rop_; }
  void SetRasterMode(int mode) override { rop_ = mode; }

  void WorldToScreen(double x, double y, double* sx, double* sy) const override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  bool Printing() const override { return false; }

 protected:
  void OutputPen(int colorIndex) override { penColor_ = colorIndex; }
  // The line type of plain lines, arcs and circles in records and entities.
  static constexpr const char* kContinuous = "CONTINUOUS";
  // A plain line this short is none.
  static bool NoLength(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) <= 1e-7 + 1e-7 * std::fabs(x2) && std::fabs(y1 - y2) <= 1e-7 + 1e-7 * std::fabs(y2);
  }
  // A plain circle of this radius, or an arc of this sweep, is none.
  static bool NoRadius(double r) { return std::fabs(r) <= 1e-7; }
  static bool NoArc(const GeoArc& arc) {
    return NoRadius(arc.radius) || std::fabs(arc.start - arc.end) <= 1e-7 * (1 + std::fabs(arc.end));
  }
  // The screen mapping this output answers by; a default one (a pixel a
  // metre) until one is set.
  const TevViewTransform& Mapping() const { return *mapping_; }
  void SetMapping(const TevViewTransform& mapping) { mapping_ = &mapping; }
  void SetPenColorIndex(int colorIndex) { penColor_ = colorIndex; }

 private:
  TevDrawing& drawing_;
  int penColor_ = -1;
  int layer_ = 0;
  int rop_ = TEV_RASTER_COPY;
  const DxfLineType* ownLineType_ = nullptr;
  const DxfLineType** lineType_ = &ownLineType_;
  const TevViewTransform* mapping_;
};

