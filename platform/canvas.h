#pragma once
// The surface a window, a printer page or an off-screen picture offers for
// drawing (the device-context role). Coordinates are device pixels, x to the
// right and y downwards. It holds what its users need so far: pictures,
// solid fills, one-pixel lines, filled polygons, text in a font and a clip
// rectangle for the controls; and for the drawings a current pen, brush
// and raster operation with polylines, polygons, ellipses, rectangles and
// batches of lines drawn in them. The Qt implementation lives in
// platform/qt, a recording one with the tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hatch_patterns.h"
#include "platform/image.h"
#include "platform/rect.h"

// Colours are 0xRRGGBB words (TevArgb gives them); the top byte is ignored,
// everything the canvas draws is opaque.
using TevColor = uint32_t;

struct TevPoint {
  int x = 0, y = 0;
  bool operator==(const TevPoint&) const = default;
};

// A font to write with. height > 0 is the height of the character cell
// (the whole line), height < 0 the height of the characters alone, as the
// program's font records give it; weight 400 is normal and 700 bold.
struct TevCanvasFont {
  std::string face;
  int height = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int escapement = 0;  // tenths of a degree, counter-clockwise: the text turns about its point
  bool operator==(const TevCanvasFont&) const = default;
};

// One text of a DrawTexts call, with what DrawText takes.
struct TevCanvasText {
  int x = 0, y = 0;
  std::string text;
  TevCanvasFont font;
  TevColor color = 0;
  int align = 0;
};

// Where the point given to DrawText lies on the text: one horizontal and one
// vertical choice, or-ed together.
enum : int {
  TEV_TEXT_LEFT = 0,
  TEV_TEXT_CENTER = 6,
  TEV_TEXT_RIGHT = 2,
  TEV_TEXT_TOP = 0,
  TEV_TEXT_BOTTOM = 8,    // the bottom of the character cell
  TEV_TEXT_BASELINE = 24,
};

struct TevPixelLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const TevPixelLine&) const = default;
};

// How the pen and brush shapes meet the pixels under them. Inverting and
// XOR are their own inverse: a shape drawn twice leaves the picture as it
// was, which is how the feedback of the modes follows the mouse.
enum : int {
  TEV_ROP_INVERT = 6,  // every pixel covered is inverted; the colour is ignored
  TEV_ROP_XOR = 7,     // every pixel covered is XORed with the colour
  TEV_ROP_COPY = 13,   // the colour replaces the pixels
};

// Pen styles.
enum : int {
  TEV_PEN_SOLID = 0,
  TEV_PEN_DASH = 1,
  TEV_PEN_DOT = 2,
  TEV_PEN_DASHDOT = 3,
  TEV_PEN_DASHDOTDOT = 4,
  TEV_PEN_NULL = 5,  // draws nothing
};

struct TevPen {
  int style = TEV_PEN_SOLID;
  int width = 1;  // pixels; 0 and 1 both draw one pixel wide
  TevColor color = 0;
  bool operator==(const TevPen&) const = default;
};

// A solid brush, or none (hollow: shapes are outlined only).
struct TevBrush {
  bool hollow = true;
  TevColor color = 0;
  bool operator==(const TevBrush&) const = default;
};

class TevCanvas {
 public:
  virtual ~TevCanvas() = default;

  // Copies the image at its own size with its upper-left corner at (x, y).
  virtual void DrawImage(int x, int y, const TevImage& image) = 0;

  // Stretches the whole image into the rectangle (x, y, w, h). Each target
  // pixel takes the colour of one source pixel (no blending), as plans and
  // symbols must keep their hard edges. Nothing is drawn when w or h is not
  // positive.
  virtual void StretchImage(int x, int y, int w, int h, const TevImage& image) = 0;

  // Fills the pixels of the rectangle (right and bottom edges outside) with
  // a solid colour; an empty rectangle fills nothing.
  virtual void FillRect(const TevRect& rect, TevColor color) = 0;

  // A solid line one pixel wide from (x1, y1) to (x2, y2), without
  // smoothing. Both end pixels are drawn, so a frame's corners meet.
  virtual void DrawLine(int x1, int y1, int x2, int y2, TevColor color) = 0;

  // Fills the polygon (its outline included) with a solid colour, without
  // smoothing; fewer than three points fill nothing.
  virtual void FillPolygon(const std::vector<TevPoint>& points, TevColor color) = 0;

  // Width in pixels of a single-line text (UTF-8) in the font.
  virtual int TextWidth(const TevCanvasFont& font, const std::string& text) = 0;
  // Writes a single-line text in the font and colour with a transparent
  // background; align (TEV_TEXT_...) tells where (x, y) lies on it.
  virtual void DrawText(int x, int y, const std::string& text, const TevCanvasFont& font,
                        TevColor color, int align) = 0;
  // Several texts, each as DrawText writes it, in their order; a canvas may
  // hand a run of them in one font and colour to its surface at once.
  virtual void DrawTexts(const TevCanvasText* texts, int count) {
    for (int i = 0; i < count; ++i) DrawText(texts[i].x, texts[i].y, texts[i].text, texts[i].font, texts[i].color, texts[i].align);
  }

  // Keeps all later drawing inside the rectangle, replacing an earlier
  // clip; ResetClip lets it reach the whole surface again.
  virtual void SetClipRect(const TevRect& rect) = 0;
  virtual void ResetClip() = 0;
  // The dotted frame of the control that has the keyboard focus, inside
  // rect. The base draws every other pixel of the frame in black.
  virtual void DrawFocusRect(const TevRect& rect);

  // -- Pen, brush and raster operation, and the shapes drawn with them.
  // The pen and brush shapes are not smoothed. A pen line leaves out its
  // last pixel, so the segments of a polyline, and lines that go on where
  // the last one ended, cover their shared pixel once; in an inverting or
  // XOR mode that keeps every corner visible.
  virtual void SetRasterOp(int op) = 0;
  virtual int RasterOp() const = 0;
  virtual void SetPen(const TevPen& pen) = 0;
  virtual void SetBrush(const TevBrush& brush) = 0;
  // Lines through the points in the pen, the last point itself not drawn.
  virtual void Polyline(const TevPoint* points, int count) = 0;
  // The polygon filled with the brush and outlined with the pen.
  virtual void Polygon(const TevPoint* points, int count) = 0;
  // The ellipse and the rectangle inside rect (right and bottom outside),
  // filled with the brush and outlined with the pen.
  virtual void Ellipse(const TevRect& rect) = 0;
  virtual void Rectangle(const TevRect& rect) = 0;
  // Many separate lines in the pen at once, each without its last pixel:
  // the drawings' way of putting thousands of lines on the screen.
  virtual void PenLines(const TevPixelLine* lines, int count) = 0;
  // The polygon filled, without an outline, with a monochrome pattern in
  // the raster operation: 0 bits in fore, 1 bits in back. The pattern
  // repeats from the device's pixel (0, 0), not from the polygon, so fills
  // side by side continue each other's hatch.
  virtual void FillPatternPolygon(const TevPoint* points, int count, const TevMonoPattern& pattern,
                                  TevColor fore, TevColor back) = 0;
  // Many polygons filled as FillPatternPolygon fills each, in that order:
  // points holds them one after another, counts their sizes. The base
  // fills them one by one.
  virtual void FillPatternPolygons(const TevPoint* points, const int* counts, int polygons,
                                   const TevMonoPattern& pattern, TevColor fore, TevColor back);
  // One region filled as FillPatternPolygon fills a polygon: its loops
  // (an outer one and its holes) one after another in points, counts their
  // sizes, taken together by the alternate rule, so the holes stay as they
  // were. The base, for canvases that cannot cut holes, fills the first
  // loop alone.
  virtual void FillPatternRegion(const TevPoint* points, const int* counts, int loops,
                                 const TevMonoPattern& pattern, TevColor fore, TevColor back);
};
