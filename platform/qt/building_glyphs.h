#pragma once
// The building elements as the program's pictures show them in plan: wall
// bands, columns, beams, slabs, footings, axes, dimensions, doors, stairs
// and roofs, on the 20 x 20 grid of TevIconGlyphs.
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "platform/qt/icon_glyphs.h"

// The outline of a band of the given width along an axis polyline, mitred
// at its corners and cut square at its ends.
QPainterPath TevBandOutline(const std::vector<QPointF>& axis, double width, bool closed = false);

// A wall band of the given thickness along an axis polyline (a ring of
// walls when closed), hatched as masonry.
void TevWallGlyph(TevIconGlyphs& g, const std::vector<QPointF>& axis, double thickness,
                  bool closed = false);
void TevColumnGlyph(TevIconGlyphs& g, const QRectF& r);
void TevRoundColumnGlyph(TevIconGlyphs& g, QPointF c, double r);
void TevPolygonColumnGlyph(TevIconGlyphs& g, const std::vector<QPointF>& outline);
void TevBeamGlyph(TevIconGlyphs& g, const std::vector<QPointF>& axis, double width);
void TevPanelGlyph(TevIconGlyphs& g, const QRectF& r);
void TevSlabGlyph(TevIconGlyphs& g, const QRectF& r, bool mat = false);
void TevFootingGlyph(TevIconGlyphs& g, QPointF c, double size);
void TevStripFootingGlyph(TevIconGlyphs& g, const std::vector<QPointF>& axis, double width);
// An axis line with its bubble at one end.
void TevAxisGlyph(TevIconGlyphs& g, QPointF bubble, QPointF end, const QString& name,
                  double radius = 3.3);
// A dimension line offset from the measured points a and b, with
// extension lines and oblique ticks, and the points between marked too.
void TevDimensionGlyph(TevIconGlyphs& g, QPointF a, QPointF b, double offset,
                       const std::vector<double>& between = {});
// A door leaf hinged at hinge, closing onto jamb, opened to leaf.
void TevDoorGlyph(TevIconGlyphs& g, QPointF hinge, QPointF jamb, QPointF leaf);
void TevStairGlyph(TevIconGlyphs& g, const QRectF& r, int steps);
void TevRoofGlyph(TevIconGlyphs& g, const QRectF& r);
