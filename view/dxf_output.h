#pragma once
// A DXF file as an output: every world line, arc, circle, text and 3D face
// becomes a record of the stream, less the origin (a block's corner, or
// (0, 0)), on the DXF name of the layer selected and in the pen's colour
// index. Line entities, arcs and circles name the current line type; plain
// ones are CONTINUOUS. Hatches and screen pixels write nothing. It needs
// no window: the DXF export makes one over the window's drawing (following
// the screen, whose pixels some entities size their marks by), a test or a
// batch job over any drawing.
#include <cstdio>
#include <string>

#include "core/dxf_entities.h"
#include "view/drawing_output.h"

class TevDxfOutput final : public TevDrawingOutput {
 public:
  TevDxfOutput(TevDrawing& drawing, std::FILE* out, const GeoPoint2& origin = {0, 0});

  std::FILE* File() const { return out_; }
  const GeoPoint2& Origin() const { return origin_; }
  void SetOrigin(const GeoPoint2& origin) { origin_ = origin; }
  // The DXF name of the current drawing layer ("0" without one).
  std::string LayerName() const;

  // A plain line of no length writes nothing; a line entity's does.
  void DrawWorldLine(double x1, double y1, double x2, double y2) override;
  void DrawEntityLine(double x1, double y1, double x2, double y2) override;
  // No record for a radius of 1e-7 or less, nor for an arc without sweep.
  void DrawWorldCircle(double cx, double cy, double r) override;
  void DrawWorldArc(const GeoArc& arc) override;
  void DrawEntityArc(const GeoArc& arc) override;
  void DrawEntityCircle(double cx, double cy, double r) override;
  void OutputHatch(const GeoPoint2*, int, const TevHatchFill&) override {}
  // A TEXT record with the font as extended data, or the glyph outlines as
  // lines, curves cut to a hundredth of the text's height, when the
  // settings ask for outlines; still the TEXT record when no font outlines
  // the text, so that no text leaves the file. Nothing for a text on a
  // layer that is off, of no height or empty.
  void OutputText(const TevTextRecord& record) override;
  bool Exporting() const override { return true; }
  void DrawScreenPolyline(const int*, int) override {}
  // The whole face as one 3DFACE record, moved by (dx, dy).
  void Draw3DFace(const TevFace3D& face, double dx, double dy) override;

 private:
  const char* EntityLineTypeName() const;
  GeoPoint2 LessOrigin(double x, double y) const { return {x - origin_.x, y - origin_.y}; }

  std::FILE* out_;
  GeoPoint2 origin_;
};
