#pragma once
// A canvas for headless tests: it draws nothing and records every call.
// Pictures and shapes (fills, lines, clips) are kept in two logs, each in
// the order drawn; the pen and brush shapes in a third, each with the pen,
// brush and raster operation it was drawn in.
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

  const std::vector<Call>& Calls() const { return calls_; }
  const std::vector<Shape>& Shapes() const { return shapes_; }
  const std::vector<PenShape>& PenShapes() const { return penShapes_; }
  void Clear() {
    calls_.clear();
    shapes_.clear();
    penShapes_.clear();
  }

 private:
  void AddPenShape(PenKind kind, std::vector<TevPoint> points);

  std::vector<Call> calls_;
  std::vector<Shape> shapes_;
  std::vector<PenShape> penShapes_;
  int rop_ = TEV_ROP_COPY;
  TevPen pen_;
  TevBrush brush_;
};
