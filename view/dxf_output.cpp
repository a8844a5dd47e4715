/*
 * Turns drawing calls into DXF records on a stdio stream. Layer, pen colour and origin are read at
 * the moment of each call, so they must be set before an entity draws. Texts take a longer path,
 * ending either as outlines drawn through this same output or as one TEXT record.
 */
#include "view/dxf_output.h"

#include <cmath>
#include <cstring>

#include "core/dxf_writer.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/program_settings.h"
#include "view/text_record.h"

TevDxfOutput::TevDxfOutput(TevDrawing& drawing, std::FILE* out, const GeoPoint2& origin)
    : TevDrawingOutput(drawing), out_(out), origin_(origin) {}

std::string TevDxfOutput::LayerName() const {
  // The layer table in TevDxfWriteTables picks its names by the same rule; change both together,
  // or records will name layers the table lacks.
  const TevLayer* layer = Drawing().Layers().At(DrawLayer());
  return !layer ? "0" : !layer->dxfName.empty() ? layer->dxfName : TevDxfLayerName(layer->name);
}

// The pointer leads into the line type's own string, so it holds only while that name is
// unchanged.
const char* TevDxfOutput::EntityLineTypeName() const {
  const DxfLineType* type = LineType();
  return type && !type->name.empty() ? type->name.c_str() : nullptr;
}

void TevDxfOutput::DrawWorldLine(double x1, double y1, double x2, double y2) {
  if (NoLength(x1, y1, x2, y2)) return;
  TevDxfWriteLine(out_, LayerName().c_str(), PenColor(), kContinuous, LessOrigin(x1, y1), LessOrigin(x2, y2));
}

void TevDxfOutput::DrawEntityLine(double x1, double y1, double x2, double y2) {
  TevDxfWriteLine(out_, LayerName().c_str(), PenColor(), EntityLineTypeName(), LessOrigin(x1, y1),
                  LessOrigin(x2, y2));
}

void TevDxfOutput::DrawWorldArc(const GeoArc& arc) {
  if (NoArc(arc)) return;
  TevDxfWriteArc(out_, LayerName().c_str(), PenColor(), kContinuous, LessOrigin(arc.cx, arc.cy), arc.radius,
                 arc.start, arc.end);
}

void TevDxfOutput::DrawWorldCircle(double cx, double cy, double r) {
  if (NoRadius(r)) return;
  TevDxfWriteCircle(out_, LayerName().c_str(), PenColor(), kContinuous, LessOrigin(cx, cy), r);
}

void TevDxfOutput::DrawEntityArc(const GeoArc& arc) {
  TevDxfWriteArc(out_, LayerName().c_str(), PenColor(), EntityLineTypeName(), LessOrigin(arc.cx, arc.cy),
                 arc.radius, arc.start, arc.end);
}

void TevDxfOutput::DrawEntityCircle(double cx, double cy, double r) {
  TevDxfWriteCircle(out_, LayerName().c_str(), PenColor(), EntityLineTypeName(), LessOrigin(cx, cy), r);
}

void TevDxfOutput::Draw3DFace(const TevFace3D& face, double dx, double dy) {
  // The move and the origin fold into one shift: dx = 5 with the origin at x = 2 passes 3.
  TevDxfWrite3DFace(out_, LayerName().c_str(), PenColor(), face, dx - origin_.x, dy - origin_.y);
}

void TevDxfOutput::OutputText(const TevTextRecord& record) {
  if (!record.text) return;
  TevTextRecord written = record;  // writing moves its point
  if (std::fabs(written.offset) > 1e-7) TevApplyTextOffset(&written);
  // The negated comparison also drops a height that is not a number, while a negative height such
  // as -2 passes.
  if (DrawLayerOff() || !(std::fabs(written.height) > 1e-7) || !*written.text) return;
  if (written.color == 500) written.color = 7;
  if (TevGS().DrawingAids().Flag(TevDrawingAidsSettings::DxfTextOutlines)) {
    // Outlining works on a second copy, so that if it fails the TEXT record still gets the unmoved
    // point.
    TevTextRecord outlined = written;  // outlining moves its point
    if (TevTextToPolylines(*this, &outlined)) return;
  }
  TevWriteDxfTextRecord(out_, written, LayerName(), origin_);
}
