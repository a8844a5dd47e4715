#pragma once
// An output entities and nodes draw into: the drawing window's screen, a
// printed page, a DXF file or the drawing a 2D transfer fills each
// implement this (view/drawing_output.h). Whoever draws hands it to Draw;
// the drawing itself holds none. Coordinates are world metres unless a
// name says screen.
//
// The output holds a draw style. Selected and erased entities are drawn
// through it: every pen, hatch and text colour they ask for becomes the
// selection or the background colour on the way to the output, so an
// entity is never changed to be drawn another way. The window sets the
// colours, the node marker size and the direction marks it shows.
#include <cmath>

#include "core/angles.h"
#include "core/dxf_entities.h"
#include "core/geometry2d.h"
#include "core/text_record.h"

struct DxfLineType;
class TEV_DIB;
class TEV_ENTITY;

// A plan hatch: a pattern number (25000 to 25061), its foreground and
// background colour indexes and the layer it belongs to.
struct TevHatchFill {
  int pattern = 0;
  int colorIndex = 0;
  int backgroundIndex = 0;
  int layer = 0;
};

// How the output shows what it is given: as asked, selected (every colour
// the selection colour) or erased (every colour the background colour).
enum class TevDrawStyle { Normal, Selected, Erased };

// What the window shows its drawing with, which every output of it takes
// over: the background and selection colours, half the side of a node
// marker in pixels (grips are half as big again) and the direction marks
// of columns.
struct TevOutputLook {
  int backgroundColor = 0;
  int selectionColor = 5;
  int nodeRadius = 1;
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

  // Pen of a colour index for the lines that follow, through the style.
  void SelectPen(int colorIndex) { OutputPen(StyleColor(colorIndex)); }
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
    double sweep = TevCcwSweep(arc.start, arc.end);
    double step = sweep * kRadiansPerDegree / kSegments, a0 = arc.start * kRadiansPerDegree;
    for (int i = 0; i < kSegments; ++i) {
      double a = a0 + i * step, b = a + step;
      DrawWorldLine(arc.cx + arc.radius * std::cos(a), arc.cy + arc.radius * std::sin(a),
                    arc.cx + arc.radius * std::cos(b), arc.cy + arc.radius * std::sin(b));
    }
  }
  // A 3D face seen from above, moved by (dx, dy): its visible edges, or a
  // 3DFACE record in a DXF file.
  virtual void Draw3DFace(const TevFace3D& face, double dx, double dy) {
    for (int i = 0; i < 4; ++i) {
      if (face.invisibleEdges & (1 << i)) continue;
      const GeoPoint3& a = face.corners[i];
      const GeoPoint3& b = face.corners[(i + 1) % 4];
      DrawWorldLine(a.x + dx, a.y + dy, b.x + dx, b.y + dy);
    }
  }
  // An arc or circle entity's curve: as the plain world curve, but in the
  // current line type's dashes where the view lays them.
  virtual void DrawEntityArc(const GeoArc& arc) { DrawWorldArc(arc); }
  virtual void DrawEntityCircle(double cx, double cy, double r) { DrawWorldCircle(cx, cy, r); }

  // A world polygon filled with a hatch pattern, without an outline, when
  // the hatch's layer is on; a transfer puts the polygon into its drawing
  // as a hatch instead. Both colours go through the style.
  void FillHatchPolygon(const GeoPoint2* points, int count, const TevHatchFill& fill) {
    TevHatchFill styled = fill;
    styled.colorIndex = StyleColor(fill.colorIndex);
    styled.backgroundIndex = StyleColor(fill.backgroundIndex);
    OutputHatch(points, count, styled);
  }

  // A world region filled like FillHatchPolygon: its loops (the outer one,
  // then the holes) one after another in points, counts their sizes, taken
  // by the alternate rule, so that the holes stay unfilled.
  void FillHatchRegion(const GeoPoint2* points, const int* counts, int loops, const TevHatchFill& fill) {
    TevHatchFill styled = fill;
    styled.colorIndex = StyleColor(fill.colorIndex);
    styled.backgroundIndex = StyleColor(fill.backgroundIndex);
    if (loops == 1) OutputHatch(points, counts[0], styled);
    else if (loops > 1) OutputHatchRegion(points, counts, loops, styled);
  }

  // A picture stretched into the world rectangle from its lower left
  // corner (x, y), w wide and h high; in the erased style the rectangle is
  // filled with the background colour instead. Outputs without pictures (a
  // DXF file, a transfer) leave it out.
  virtual void DrawPicture(const TEV_DIB& picture, double x, double y, double w, double h) {
    (void)picture, (void)x, (void)y, (void)w, (void)h;
  }

  // A text on the output (screen, page, DXF, the drawing a transfer
  // fills), its colour through the style; a view without text output
  // shows none.
  void DrawTextRecord(const TevTextRecord& record) {
    if (style_ == TevDrawStyle::Normal) {
      OutputText(record);
      return;
    }
    TevTextRecord styled = record;
    styled.color = StyleColor(record.color);
    OutputText(styled);
  }
  // An output that keeps entities (the transfer's drawing, an explode)
  // takes a copy of a whole entity a composite owns (a block's
  // sub-entity) and answers true; the others answer false, and the
  // composite draws it instead.
  virtual bool AddEntityCopy(const TEV_ENTITY& entity) {
    (void)entity;
    return false;
  }
  // True while the drawing is being copied into another drawing (the 2D
  // transfer) rather than shown.
  virtual bool Transferring() const { return false; }
  // True for an output that writes the drawing into a file (the DXF
  // export). It records what the screen would show now, and leaves what
  // an entity keeps only for the screen's next step (a typed text's caret
  // and erased character) as it found it: the file may take an entity
  // twice (as a block and as itself), and the screen goes on after it.
  virtual bool Exporting() const { return false; }

  // World point to screen pixels.
  virtual void WorldToScreen(double x, double y, double* sx, double* sy) const = 0;
  // A polyline in screen pixels (grips, node markers).
  virtual void DrawScreenPolyline(const int* xy, int points) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // True while the drawing goes to the printer.
  virtual bool Printing() const = 0;

  // -- the style, and what the window sets
  TevDrawStyle Style() const { return style_; }
  void SetStyle(TevDrawStyle style) { style_ = style; }
  // The colour index the style turns a colour index into.
  int StyleColor(int colorIndex) const {
    switch (style_) {
      case TevDrawStyle::Selected: return look_.selectionColor;
      case TevDrawStyle::Erased: return look_.backgroundColor;
      case TevDrawStyle::Normal: break;
    }
    return colorIndex;
  }
  const TevOutputLook& Look() const { return look_; }
  void SetLook(const TevOutputLook& look) { look_ = look; }
  int BackgroundColor() const { return look_.backgroundColor; }
  void SetBackgroundColor(int colorIndex) { look_.backgroundColor = colorIndex; }
  int SelectionColor() const { return look_.selectionColor; }
  void SetSelectionColor(int colorIndex) { look_.selectionColor = colorIndex; }
  int NodeRadius() const { return look_.nodeRadius; }
  void SetNodeRadius(int pixels) { look_.nodeRadius = pixels; }
  bool DirectionMarks() const { return look_.directionMarks; }
  int DirectionMarkColor() const { return look_.directionMarkColor; }
  void SetDirectionMarks(bool shown, int colorIndex) {
    look_.directionMarks = shown;
    look_.directionMarkColor = colorIndex;
  }

 protected:
  // What reaches the output once the style has turned the colours.
  virtual void OutputPen(int colorIndex) = 0;
  virtual void OutputHatch(const GeoPoint2* points, int count, const TevHatchFill& fill) = 0;
  virtual void OutputText(const TevTextRecord&) {}
  // A region with holes; outputs that fill nothing leave it out.
  virtual void OutputHatchRegion(const GeoPoint2*, const int*, int, const TevHatchFill&) {}

 private:
  TevDrawStyle style_ = TevDrawStyle::Normal;
  TevOutputLook look_;
};

// Draws in a style while it lives; the style before comes back after.
class TevDrawStyleScope {
 public:
  TevDrawStyleScope(TevDrawingView& out, TevDrawStyle style) : out_(out), before_(out.Style()) { out.SetStyle(style); }
  ~TevDrawStyleScope() { out_.SetStyle(before_); }
  TevDrawStyleScope(const TevDrawStyleScope&) = delete;
  TevDrawStyleScope& operator=(const TevDrawStyleScope&) = delete;

 private:
  TevDrawingView& out_;
  TevDrawStyle before_;
};
