#pragma once
// A canvas for headless tests: it draws nothing and records every call.
// Pictures and shapes (fills, lines, clips) are kept in two logs, filled
// polygons and texts in two more, each in the order drawn; the pen and
// brush shapes in a fifth, each with the pen, brush and raster operation
// it was drawn in. Texts are measured by a rule the test may set (by
// default half the font height per character).
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/canvas.h"

class TevRecordingCanvas final : public TevCanvas {
 public:
  enum class Kind { Image, StretchedImage };
  struct Call {
    Kind kind;
    int x, y, w, h;  // the target rectangle (an image's own size for Image)
    int imageWidth, imageHeight;

    bool operator==(const Call&) const = default;
    friend void PrintTo(const Call& call, std::ostream* out);  // for test messages
  };

  enum class ShapeKind { Fill, Line, Clip, ResetClip };
  struct Shape {
    ShapeKind kind;
    // Fill and Clip: left, top, right, bottom; Line: the two end points;
    // ResetClip: zeros.
    int x1, y1, x2, y2;
    TevColor color;  // 0 for clips

    bool operator==(const Shape&) const = default;
    friend void PrintTo(const Shape& shape, std::ostream* out);
  };

  void DrawImage(int x, int y, const TevImage& image) override;
  void StretchImage(int x, int y, int w, int h, const TevImage& image) override;
  void FillRect(const TevRect& rect, TevColor color) override;
  void DrawLine(int x1, int y1, int x2, int y2, TevColor color) override;
  void SetClipRect(const TevRect& rect) override;
  void ResetClip() override;
  void FillPolygon(const std::vector<TevPoint>& points, TevColor color) override;
  int TextWidth(const TevCanvasFont& font, const std::string& text) override;
  void DrawText(int x, int y, const std::string& text, const TevCanvasFont& font, TevColor color,
                int align) override;

  struct FilledPolygon {
    std::vector<TevPoint> points;
    TevColor color;
  };
  struct Text {
    int x, y;
    std::string text;
    TevCanvasFont font;
    TevColor color;
    int align;
  };
  using Measure = std::function<int(const TevCanvasFont&, const std::string&)>;
  void SetMeasure(Measure measure) { measure_ = std::move(measure); }

  enum class PenKind { Polyline, Polygon, Ellipse, Rectangle, Line };
  struct PenShape {
    PenKind kind;
    // Polyline and Polygon: the points; Ellipse and Rectangle: the two
    // corners (left, top), (right, bottom); Line: its two ends.
    std::vector<TevPoint> points;
    TevPen pen;
    TevBrush brush;
    int rop;
  };
  void SetRasterOp(int op) override { rop_ = op; }
  int RasterOp() const override { return rop_; }
  void SetPen(const TevPen& pen) override { pen_ = pen; }
  void SetBrush(const TevBrush& brush) override { brush_ = brush; }
  void Polyline(const TevPoint* points, int count) override;
  void Polygon(const TevPoint* points, int count) override;
  void Ellipse(const TevRect& rect) override;
  void Rectangle(const TevRect& rect) override;
  // Each line of the batch is kept as a shape of its own.
  void PenLines(const TevPixelLine* lines, int count) override;
  struct PatternFill {
    std::vector<TevPoint> points;
    int pattern;  // the pattern's number
    TevColor fore, back;
    int rop;
  };
  void FillPatternPolygon(const TevPoint* points, int count, const TevMonoPattern& pattern, TevColor fore,
                          TevColor back) override;
  const std::vector<PatternFill>& PatternFills() const { return patternFills_; }
  // Every call of PenLines, FillPatternPolygon and FillPatternPolygons as
  // one batch, in order, besides the shapes and fills they add above.
  struct Batch {
    bool fills;
    int count;    // lines or polygons
    TevPen pen;   // lines: the pen they were drawn in
    int pattern;  // fills: the pattern's number and colours
    TevColor fore, back;
  };
  void FillPatternPolygons(const TevPoint* points, const int* counts, int polygons, const TevMonoPattern& pattern,
                           TevColor fore, TevColor back) override;
  const std::vector<Batch>& Batches() const { return batches_; }

  const std::vector<Call>& Calls() const { return calls_; }
  const std::vector<Shape>& Shapes() const { return shapes_; }
  const std::vector<FilledPolygon>& Polygons() const { return polygons_; }
  const std::vector<Text>& Texts() const { return texts_; }
  // The fonts texts were measured in, in order.
  const std::vector<TevCanvasFont>& Measured() const { return measured_; }
  const std::vector<PenShape>& PenShapes() const { return penShapes_; }
  void Clear() {
    calls_.clear();
    shapes_.clear();
    polygons_.clear();
    texts_.clear();
    measured_.clear();
    penShapes_.clear();
    patternFills_.clear();
    batches_.clear();
  }

 private:
  void AddPenShape(PenKind kind, std::vector<TevPoint> points);

  std::vector<Call> calls_;
  std::vector<Shape> shapes_;
  std::vector<FilledPolygon> polygons_;
  std::vector<Text> texts_;
  std::vector<TevCanvasFont> measured_;
  Measure measure_;
  std::vector<PenShape> penShapes_;
  std::vector<PatternFill> patternFills_;
  std::vector<Batch> batches_;
  int rop_ = TEV_ROP_COPY;
  TevPen pen_;
  TevBrush brush_;
};
