#pragma once
// An output in pixels on a canvas: what the screen and a printed page share.
// Drawing happens in a bracket (BeginDraw/EndDraw, nestable) on the canvas
// the bracket opened or the one DrawOn lends; outside one, nothing is
// drawn. The pen, brush and text colour are remembered by colour index, so
// selecting the same colour again costs nothing; each bracket starts with
// none selected.
//
// Between BeginBatch and EndBatch lines and pixel circles gather per pen
// (in the order drawn), hatch fills per pattern and colours and texts
// across entities, reaching the canvas at the end or at a FlushDrawing:
// fills first, then lines and circles, then texts. Outside, each pen
// change, fill and text reaches the canvas in the order drawn. Other
// shapes drawn straight on the canvas, a change of raster operation and
// the end of a bracket flush the batch first.
//
// World lines, arcs, circles and texts become pixels through the mapping
// of the derived output (WorldToScreen); lines of a switched-off drawing
// layer are left out. Line entities, arcs and circles lay the dashes of
// the drawing's current line type (dash pattern of its document, times
// the header's line-type scale).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dxf_entities.h"
#include "core/geometry2d.h"
#include "core/log_font.h"
#include "platform/canvas.h"
#include "view/drawing_output.h"
#include "view/paint_batch.h"

class TevCanvasOutput : public TevDrawingOutput {
 public:
  explicit TevCanvasOutput(TevDrawing& drawing) : TevDrawingOutput(drawing) {}

  // -- the drawing bracket
  void BeginDraw();
  void EndDraw();
  // Lends the output a canvas for one drawing bracket, as a paint does.
  void DrawOn(TevCanvas& canvas, const std::function<void()>& draw);
  // The canvas drawing goes to now, or null.
  TevCanvas* Canvas() const { return canvas_; }
  void BeginBatch();
  void EndBatch();
  // Puts on the canvas what waits.
  void FlushDrawing();

  // -- pens, brushes and colours
  // The colour of an index on this device.
  virtual TevColor ColorOf(int colorIndex) const = 0;
  using TevDrawingView::SelectPen;
  void SelectPen(int colorIndex, int style);
  void SelectBrushIndex(int colorIndex);
  // Takes a brush of its own (the cache then answers no colour index).
  void SelectBrush(const TevBrush& brush);
  // Forget the pen (brush) selected, so the next selection sets it again.
  void ReleasePen();
  void ReleaseBrush();
  void ReleaseGdiObjects();
  void SetTextColorIndex(int colorIndex);
  void SetBkColorIndex(int colorIndex);
  TevColor TextColor() const { return textColor_; }
  TevColor BkColor() const { return bkColor_; }
  void SetRasterMode(int mode) override;

  // -- pixels
  // A pixel line, clipped to the device, each end rounded.
  void DrawPixelLine(double x1, double y1, double x2, double y2);
  // Clipped like DrawPixelLine, each end truncated; draws with draw set,
  // else only moves to the second end.
  void DrawPixelSegment(double x1, double y1, double x2, double y2, bool draw);
  // Where a pen drawing goes on from (the last segment's end).
  TevPoint PenPosition() const { return penAt_; }
  // A world line in the current pen, clipped, whatever the layer.
  void DrawScreenLine(double x1, double y1, double x2, double y2);
  // The whole circle of pixel radius r about a pixel point, unfilled.
  void DrawPixelCircle(int sx, int sy, int r);
  // A text at a pixel point in the text colour.
  void DrawPixelText(int x, int y, std::string_view text, const TevCanvasFont& font, int align);
  void DrawScreenPolyline(const int* xy, int points) override;

  // -- the world
  void DrawWorldLine(double x1, double y1, double x2, double y2) override;
  void DrawEntityLine(double x1, double y1, double x2, double y2) override;
  // Up to TEV_CIRCLE_ARC_PIXELS of radius the canvas' own circle on the
  // screen; beyond, and on a printed page, a polygon.
  void DrawWorldCircle(double cx, double cy, double r) override;
  void DrawWorldArc(const GeoArc& arc) override;
  void DrawEntityArc(const GeoArc& arc) override;
  void DrawEntityCircle(double cx, double cy, double r) override;
  // A hatch's pattern is fixed in pixels; the polygon is cut to the
  // device's reach (HatchReach) first.
  void OutputHatch(const GeoPoint2* points, int count, const TevHatchFill& fill) override;
  // Each loop is cut to the device's reach alone: the holes cut from the
  // cut outer loop leave what cutting the whole region would.
  void OutputHatchRegion(const GeoPoint2* points, const int* counts, int loops, const TevHatchFill& fill) override;
  // The picture on the canvas in its pixel rectangle, after what waits in
  // the batch; a rectangle beyond the canvas' integer pixels is left out.
  void DrawPicture(const TEV_DIB& picture, double x, double y, double w, double h) override;
  // The text in its font, turned and scaled to its height; on a printed
  // page its glyph outlines as lines unless the settings ask for filled
  // texts.
  void OutputText(const TevTextRecord& record) override;
  // The face's visible edges in plan, moved by (dx, dy).
  void Draw3DFace(const TevFace3D& face, double dx, double dy) override;

  // -- the mapping back
  virtual void ScreenToWorld(double px, double py, double* x, double* y) const = 0;
  // Whole pixels along x of a world length; 0 for |length| <= 1e-7.
  virtual int WorldLengthToPixels(double length) const = 0;
  // The world rectangle the device shows.
  virtual GeoBox VisibleRect() const = 0;

 protected:
  void OutputPen(int colorIndex) override { SelectPen(colorIndex, TEV_PEN_SOLID); }
  // A pen of the colour index is this many device pixels wide.
  virtual int PenWidth(int colorIndex) const = 0;
  // Cuts a pixel segment to what the device can take; false when nothing
  // is left.
  virtual bool ClipPixelSegment(double* x1, double* y1, double* x2, double* y2) const = 0;
  // The pixel box a hatch polygon is cut to, so that points far off it
  // cannot overflow the canvas' integer pixels: on the screen a little
  // beyond the client area.
  virtual GeoBox HatchReach() const;
  // The canvas a bracket opens when none is lent, and its close.
  virtual TevCanvas* OpenCanvas() { return nullptr; }
  virtual void CloseCanvas() {}
  // The pen, brush and text colour are set again at their next selection.
  void ForgetSelections();

 private:
  // The lines waiting in the current pen.
  std::vector<TevPixelLine>& PendingLines() {
    if (!lines_) lines_ = &batch_.Lines(pen_);
    return *lines_;
  }
  // A batch grown this large is drawn at once, bounding its memory.
  void FlushIfFull() {
    if (lines_ && lines_->size() >= kBatchLimit) FlushDrawing();
  }
  static constexpr size_t kBatchLimit = size_t{1} << 20;
  void DrawPointsOnScreen(const std::vector<GeoPoint2>& points, bool closed);
  void DrawDashedCurve(const GeoArc& arc, double curveLength, bool circle);
  void DrawTextOnCanvas(TevTextRecord* record);

  int depth_ = 0;
  TevCanvas* canvas_ = nullptr;
  bool openedCanvas_ = false;
  int penStyle_ = TEV_PEN_NULL, brushColor_ = -1;
  TevPen pen_;  // the pen selected, as the canvas takes it
  TevPaintBatch batch_;  // what waits for the canvas
  std::vector<TevPixelLine>* lines_ = nullptr;  // the batch's lines of pen_, once asked for
  bool batching_ = false;
  // The hatch polygon on its way to pixels, kept between fills.
  std::vector<GeoPoint2> hatchScreen_, hatchSpare_;
  std::vector<TevPoint> hatchPixels_;
  std::vector<int> hatchCounts_;
  // The canvas font of the last text's font record, kept while the texts
  // of a paint share one record.
  TevLogFont textLogFont_{};
  TevCanvasFont textFont_;
  bool textFontSet_ = false;
  int textColorIndex_ = -1;
  TevColor textColor_ = 0, bkColor_ = 0xFFFFFF;
  TevPoint penAt_{0, 0};
};
