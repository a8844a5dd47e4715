#pragma once
// New drawing entities for code that records into a drawing (the drawing
// primitives, the trim tool, the generated detail sheets). Each gets a
// handle, its layer, colour and points, its nodes where the kind has them
// and its extents, and goes to the tail of the drawing's entity list. No
// undo is recorded and nothing is drawn: the caller does both where it
// needs them.
#include <string>

#include "core/geometry2d.h"
#include "core/text_record.h"

class TEV_ENTITY;
class TEV_LINE_ENTITY;
class TEV_TEXT_ENTITY;
class TevDrawing;

// The line from p1 to p2 on its nodes, in the line type of that name
// ("CONTINUOUS" for a name the table lacks, the current primitive type for
// an empty name). A layer the drawing has not leaves it on "0".
TEV_LINE_ENTITY* TevNewLineEntity(TevDrawing& drawing, int layer, int color, const std::string& lineType,
                                  const GeoPoint2& p1, const GeoPoint2& p2);

// Where an arc entity's points go: point 3 the centre, point 1 at the
// start angle, point 0 at the end angle, point 2 halfway between; the end
// is stored raised by 360 until it is not below the start.
struct TevArcEntityPoints {
  GeoPoint2 points[4];
  double radius, start, end;
};
// False for a sweep below 0.009999899 degrees once both angles are
// normalised: no arc is made of it.
bool TevMakeArcEntityPoints(const GeoArc& arc, TevArcEntityPoints* out);

// The circle about centre, tied to nodes at its centre and at the point
// of angle 0. reason is left alone: a circle is always made.
TEV_ENTITY* TevNewCircleEntity(TevDrawing& drawing, int layer, int color, const std::string& lineType,
                               const GeoPoint2& centre, double radius, std::string* reason = nullptr);
// The arc (degrees) with its points placed by TevMakeArcEntityPoints,
// tied to nodes at points 0 to 2; null, without reason, for a sweep too
// small.
TEV_ENTITY* TevNewArcEntity(TevDrawing& drawing, int layer, int color, const std::string& lineType,
                            const GeoArc& arc, std::string* reason = nullptr);
// A text of the string at (0, 0) with the current text defaults; null,
// without reason, for an empty string.
TEV_ENTITY* TevNewTextEntity(TevDrawing& drawing, const std::string& text, std::string* reason = nullptr);
// The text a text record draws: at its baseline start, in its font,
// colour, height and angle, the record's first characters (its length)
// of the string; null for an empty string. A layer the drawing has not
// leaves it on "0".
TEV_TEXT_ENTITY* TevNewTextEntityOf(TevDrawing& drawing, int layer, const TevTextRecord& record,
                                    const std::string& text);
// A bitmap hatch of the pattern (25000 to 25061) over the closed polygon,
// with the current hatch settings' background colour and offset 0; its
// boundary is built at once. Null, with the reason, below three points.
TEV_ENTITY* TevNewHatchEntity(TevDrawing& drawing, const double* xs, const double* ys, int count, int pattern,
                              int color, int layer, std::string* reason = nullptr);
TEV_ENTITY* TevNewHatchEntityFromPoints(TevDrawing& drawing, const GeoPoint2* points, int count, int pattern,
                                        int color, int layer, std::string* reason = nullptr);
