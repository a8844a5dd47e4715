#pragma once
// The drawing surface on Qt: a canvas over a QPainter that the caller owns
// and keeps active while the canvas is used (a paint event, a printer page,
// a QImage).
#include <cstdint>
#include <functional>

#include "platform/canvas.h"

class QPainter;

class TevQtCanvas final : public TevCanvas {
 public:
  explicit TevQtCanvas(QPainter& painter) : painter_(painter) {}

  void DrawImage(int x, int y, const TevImage& image) override;
  void StretchImage(int x, int y, int w, int h, const TevImage& image) override;
  void FillRect(const TevRect& rect, TevColor color) override;
  void DrawLine(int x1, int y1, int x2, int y2, TevColor color) override;
  void FillPolygon(const std::vector<TevPoint>& points, TevColor color) override;
  int TextWidth(const TevCanvasFont& font, const std::string& text) override;
  void DrawText(int x, int y, const std::string& text, const TevCanvasFont& font, TevColor color,
                int align) override;
  void SetClipRect(const TevRect& rect) override;
  void ResetClip() override;

 private:
  QPainter& painter_;
};

class QFont;
// The Qt font of a canvas font: a positive height is the cell height, which
// Qt's pixel size (the character height) is fitted to.
QFont TevQtFont(const TevCanvasFont& font);

// Paints on an off-screen picture of the given size, filled with fill
// (0xAARRGGBB) first, through a Qt canvas, and returns the result.
TevImage TevPaintOffscreen(int width, int height, uint32_t fill,
                           const std::function<void(TevCanvas&)>& paint);
