#pragma once
// How entities and nodes reach an output: the drawing window's screen, a
// printed page, a DXF file or the drawing a 2D transfer fills each
// implement this (view/drawing_output.h); a drawing without a window has
// none, and entities then draw nothing. Coordinates are world metres unless
// a name says screen.
#include <cmath>

#include "core/geometry2d.h"
#include "core/text_record.h"

struct DxfLineType;
class TEV_NODE;

// A plan hatch: a pattern number (25000 to 25061), its foreground and
// background colour indexes and the layer it belongs to.
struct TevHatchFill {
  int pattern = 0;
  int colorIndex = 0;
  int backgroundIndex = 0;
  int layer = 0;
};

// What only a window shows of its drawing: its colours, the size of node
// markers and grips and whether selected entities are being drawn in the
// selection colour.
struct TevWindowViewState {
  int backgroundColor = 0;
  int selectionColor = 5;
  int nodeRadius = 1;
  bool selectionDrawing = false;
  // The direction marks of columns, when the window shows them.
  bool directionMarks = false;
  int directionMarkColor = 1;
};

enum : int {
  TEV_RASTER_COPY = 13,  // pen colour replaces the pixels
  TEV_RASTER_XOR = 7,    // pen colour inverts them: drawn twice, gone
};

class TevDrawingView {
 public:
  virtual ~TevDrawingView() = default;

  // Pen of a colour index for the lines that follow.
  virtual void SelectPen(int colorIndex) = 0;
  // Line type for the lines that follow (null: continuous).
  virtual void SelectLineType(const DxfLineType* lineType) = 0;
  // Layer of the lines that follow; lines of a switched-off layer are not
  // drawn (-1: no layer test).
  virtual void SelectLayer(int layer) = 0;
  virtual int RasterMode() const = 0;
  virtual void SetRasterMode(int mode) = 0;

  // A world line: pixels on the screen or a page, a DXF record, or a line
  // of the drawing a transfer fills.
  virtual void DrawWorldLine(double x1, double y1, double x2, double y2) = 0;
  // A line entity's segment: as a world line, but in the current line
  // type's dashes where the view lays them.
  virtual void DrawEntityLine(double x1, double y1, double x2, double y2) { DrawWorldLine(x1, y1, x2, y2); }
  // A whole world circle; a view without circles of its own gets it as
  // world lines.
  virtual void DrawWorldCircle(double cx, double cy, double r) {
    constexpr int kSegments = 72;
    constexpr double kStep = 6.283185307179586 / kSegments;
    for (int i = 0; i < kSegments; ++i)
      DrawWorldLine(cx + r * std::cos(i * kStep), cy + r * std::sin(i * kStep), cx + r * std::cos((i + 1) * kStep),
                    cy + r * std::sin((i + 1) * kStep));
  }

  // A plain world arc (angles in degrees, counter-clockwise); a view
  // without arcs of its own gets it as world lines.
  virtual void DrawWorldArc(const GeoArc& arc) {
    constexpr int kSegments = 48;
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    double sweep = arc.end - arc.start;
    while (sweep < 0) sweep += 360.0;
    double step = sweep * kRadiansPerDegree / kSegments, a0 = arc.start * kRadiansPerDegree;
    for (int i = 0; i < kSegments; ++i) {
      double a = a0 + i * step, b = a + step;
      DrawWorldLine(arc.cx + arc.radius * std::cos(a), arc.cy + arc.radius * std::sin(a),
                    arc.cx + arc.radius * std::cos(b), arc.cy + arc.radius * std::sin(b));
    }
  }
  // An arc or circle entity's curve: as the plain world curve, but in the
  // current line type's dashes where the view lays them.
  virtual void DrawEntityArc(const GeoArc& arc) { DrawWorldArc(arc); }
  virtual void DrawEntityCircle(double cx, double cy, double r) { DrawWorldCircle(cx, cy, r); }

  // A world polygon filled with a hatch pattern, without an outline, when
  // the hatch's layer is on; a transfer puts the polygon into its drawing
  // as a hatch instead.
  virtual void FillHatchPolygon(const GeoPoint2* points, int count, const TevHatchFill& fill) = 0;

  // A text on the output (screen, page, DXF, the drawing a transfer
  // fills); a view without text output shows none.
  virtual void DrawTextRecord(const TevTextRecord&) {}
  // True while the drawing is being copied into another drawing (the 2D
  // transfer) rather than shown.
  virtual bool Transferring() const { return false; }

  // World point to screen pixels.
  virtual void WorldToScreen(double x, double y, double* sx, double* sy) const = 0;
  // A polyline in screen pixels (grips, node markers).
  virtual void DrawScreenPolyline(const int* xy, int points) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // True while the drawing goes to the printer.
  virtual bool Printing() const = 0;

  TevWindowViewState& State() { return state_; }
  const TevWindowViewState& State() const { return state_; }

 private:
  TevWindowViewState state_;
};
