#pragma once
// The routines of the text record (core/text_record.h): its geometry, its
// glyph outlines, and the DXF TEXT record the DXF output writes of it (each
// output draws a record its own way, TevDrawingView::DrawTextRecord).
// Widths are measured on a fixed 133-pixel font and glyphs taken at 100
// pixels (platform/font_service.h), so neither depends on a window's zoom.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "core/geometry2d.h"
#include "core/log_font.h"
#include "core/text_record.h"

class TevCanvasOutput;
class TevDrawingView;

// The em height of a text of a given height.
constexpr double TEV_TEXT_EM_FACTOR = 1.3333333333;

void TevInitTextRecord(TevTextRecord* record);

// Moves the point by the offset across the text: to the left of the
// direction for a baseline text, to the right for a top-aligned one.
void TevApplyTextOffset(TevTextRecord* record);
// Width in metres of the first n characters (-1: all) at height h.
double TevTextWidth(TevLogFont font, double height, const char* text, double angle, int32_t n);
// Where the text starts along its direction, level with the insertion point.
GeoPoint2 TevTextStartPoint(const TevTextRecord& record);
// The point on the baseline below (or at) the insertion point.
GeoPoint2 TevTextBaselinePoint(const TevTextRecord& record);
// The four corners of the text's box as it is drawn: its offset applied,
// from where its baseline starts, its measured width along its direction
// and its height across it.
void TevTextRecordCorners(const TevTextRecord& record, GeoPoint2 (&corners)[4]);
// Fits the text into a mark: the height shrinks with the character count,
// the text is centred and its point moved.
void TevAdjustTextRecord(TevTextRecord* record);
// One DXF TEXT record at the record's baseline start less the origin, on
// the layer of that DXF name, the font as extended data.
void TevWriteDxfTextRecord(std::FILE* out, const TevTextRecord& record, const std::string& layerName,
                           const GeoPoint2& origin);
// The text as the outlines of its glyphs, the curves cut into chords
// within TevTextChordTolerance, as world lines of the output in the
// record's colour, turned by the record's angle about its baseline start:
// what a printed page and a DXF file take. False, nothing drawn, when no
// font outlines any of its characters.
bool TevTextToPolylines(TevDrawingView& output, TevTextRecord* record);
// Each straight line of the glyph outlines of the record's text, relative
// to its point (taken as the baseline start) and not yet turned by its angle;
// a curve goes through its control points as corners.
using TevOutlineLineSink = std::function<void(const GeoPoint2& p1, const GeoPoint2& p2)>;
void TevForTextOutlines(const TevTextRecord& record, const TevOutlineLineSink& line);
// How far an exported text's outline may stray from its glyphs' curves: a
// hundredth of the text's height, finer than a reader drawing the text at
// that height shows (0.05 mm on a text printed 5 mm high).
double TevTextChordTolerance(double height);
// As TevForTextOutlines, the curves cut into chords within that tolerance
// (view/glyph_flattening.h): the lines a DXF file takes for a text.
void TevForFlattenedTextOutlines(const TevTextRecord& record, const TevOutlineLineSink& line);
// Moves the record's point to where its baseline starts.
void TevMoveToBaselineStart(TevTextRecord* record);
// The world length of a pixel distance along x on the output.
double TevPixelsToWorldLength(const TevCanvasOutput& output, double pixels);
// p1 and p2 relative to the record's point, turned by its angle about it,
// drawn as a world line.
void TevDrawRotatedTextLine(TevDrawingView& output, const TevTextRecord& record, GeoPoint2 p1, GeoPoint2 p2);

// The text of a DXF TEXT record's group 1: in the face "Symbol" each "F"
// or "Φ" becomes "%%130" and each byte 0xC6, "Æ" or "∅" "%%C"; other faces
// keep the text.
std::string TevDxfTextValue(const std::string& faceName, const std::string& text);
// The first n characters (code points; -1 all) of a UTF-8 text.
std::string TevTextPrefix(const char* text, int32_t n);
