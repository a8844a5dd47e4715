#pragma once
// A canvas for headless tests: it draws nothing and records every call.
// Pictures and shapes (fills, lines, clips) are kept in two logs, each in
// the order drawn.
#include <iosfwd>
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

  const std::vector<Call>& Calls() const { return calls_; }
  const std::vector<Shape>& Shapes() const { return shapes_; }
  void Clear() {
    calls_.clear();
    shapes_.clear();
  }

 private:
  std::vector<Call> calls_;
  std::vector<Shape> shapes_;
};
