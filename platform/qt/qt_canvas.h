#pragma once
// The drawing surface on Qt: a canvas over a QPainter that the caller owns
// and keeps active while the canvas is used (a paint event, a printer page,
// a QImage).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"

class QLine;
class QPainter;
class QPoint;

class TevQtCanvas final : public TevCanvas {
 public:
  explicit TevQtCanvas(QPainter& painter);
  ~TevQtCanvas() override;

  void DrawImage(int x, int y, const TevImage& image) override;
  void StretchImage(int x, int y, int w, int h, const TevImage& image) override;
  void FillRect(const TevRect& rect, TevColor color) override;
  void DrawLine(int x1, int y1, int x2, int y2, TevColor color) override;
  void FillPolygon(const std::vector<TevPoint>& points, TevColor color) override;
  int TextWidth(const TevCanvasFont& font, const std::string& text) override;
  void DrawText(int x, int y, const std::string& text, const TevCanvasFont& font, TevColor color,
                int align) override;
  void DrawTexts(const TevCanvasText* texts, int count) override;
  void SetClipRect(const TevRect& rect) override;
  void ResetClip() override;

  void SetRasterOp(int op) override;
  int RasterOp() const override { return rop_; }
  void SetPen(const TevPen& pen) override { pen_ = pen; }
  void SetBrush(const TevBrush& brush) override { brush_ = brush; }
  void Polyline(const TevPoint* points, int count) override;
  void Polygon(const TevPoint* points, int count) override;
  void Ellipse(const TevRect& rect) override;
  void Rectangle(const TevRect& rect) override;
  void PenLines(const TevPixelLine* lines, int count) override;
  void FillPatternPolygon(const TevPoint* points, int count, const TevMonoPattern& pattern, TevColor fore,
                          TevColor back) override;
  void FillPatternRegion(const TevPoint* points, const int* counts, int loops, const TevMonoPattern& pattern,
                         TevColor fore, TevColor back) override;
  void FillPatternPolygons(const TevPoint* points, const int* counts, int polygons, const TevMonoPattern& pattern,
                           TevColor fore, TevColor back) override;

 private:
  // Puts the pen, the brush (or none) and the raster operation into the
  // painter; false when the pen and brush would draw nothing.
  bool ApplyShapeState(bool filled);
  // The raster operation as the painter's composition mode.
  void ApplyRasterOp();
  const std::vector<QPoint>& Points(const TevPoint* points, int count);

  QPainter& painter_;
  int rop_ = TEV_ROP_COPY;
  TevPen pen_;
  TevBrush brush_;
  std::vector<QPoint> points_;
  std::vector<QLine> lines_;
};

class QFont;
// The Qt font of a canvas font: a positive height is the cell height, which
// Qt's pixel size (the character height) is fitted to.
QFont TevQtFont(const TevCanvasFont& font);
// The font's family for a face name. The face "Symbol" held the bar signs
// in a code of its own; the program keeps them as Unicode (Φ, ∅), which a
// symbol-encoded font does not show, so that face is drawn in a serif face
// that has them.
void TevQtSetFamily(QFont& font, const std::string& face);

// Paints on an off-screen picture of the given size, filled with fill
// (0xAARRGGBB) first, through a Qt canvas, and returns the result. The
// picture is opaque, as a window's backing store is.
TevImage TevPaintOffscreen(int width, int height, uint32_t fill,
                           const std::function<void(TevCanvas&)>& paint);

// An off-screen picture with a Qt canvas on it, kept for painting again
// and again (as a window's backing store is).
class TevOffscreenPicture {
 public:
  TevOffscreenPicture(int width, int height);
  ~TevOffscreenPicture();
  TevOffscreenPicture(const TevOffscreenPicture&) = delete;
  TevOffscreenPicture& operator=(const TevOffscreenPicture&) = delete;

  TevCanvas& Canvas();
  // The picture as painted so far.
  TevImage Image() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
