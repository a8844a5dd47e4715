/*
 * Turns a text record into geometry: a measured width, box corners, glyph outlines as lines and a
 * DXF TEXT entity. The insertion point is moved back along the text by TevTextStartPoint and
 * across it by TevTextBaselinePoint; TevMoveToBaselineStart does both in place. Glyph lines are
 * made relative to that baseline start and unturned, and TevTextToPolylines has the point and
 * angle applied to each as it is drawn. Record angles are in degrees, and a length of -1 means the
 * whole text.
 */
#include "view/text_record.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/dxf_entities.h"
#include "core/dxf_writer.h"
#include "core/utf8_text.h"
#include "model/drawing_view.h"
#include "platform/font_service.h"
#include "view/canvas_output.h"
#include "view/drawing_primitives.h"
#include "view/glyph_flattening.h"

namespace {

constexpr double kTextDegreesToRadians = 0.01745329252;
// Advances are measured at this size and divided by 100, glyphs are taken at 100 pixels and scaled
// by TEV_TEXT_EM_FACTOR, so both give an em of about 1.33 text heights. Changing one size alone
// would space the letters wrongly for their shapes.
constexpr int kMeasurePixels = 133;  // 100 x 1.3333333333, rounded
constexpr int kGlyphPixels = 100;

// The name is cut with strnlen because one that fills the whole array has no terminating zero.
TevFontFace FaceOf(const TevLogFont& font) {
  return {std::string(font.faceName, strnlen(font.faceName, sizeof font.faceName)), font.weight,
          font.italic != 0};
}

// Counts code points, not bytes, so the result can be compared with character positions in UTF-8
// text.
int32_t CharacterCount(const TevTextRecord& record) {
  return record.length == -1 ? static_cast<int32_t>(TevUtf8Length(record.text)) : record.length;
}

// The code point of one whole UTF-8 character; a bad byte stands for itself.
char32_t DecodeCharacter(std::string_view bytes) {
  // The cast through unsigned char keeps bytes from 0x80 up from turning into negative values
  // where char is signed.
  auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[i])); };
  if (bytes.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (bytes.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  if (bytes.size() == 4)
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  return b(0);
}

// Heights within 1e-7 of zero count as no height; negative heights pass, since only the size is
// tested.
bool Measurable(double height) { return std::fabs(height) > 1e-7; }

// Metres at the text's height of a width measured on the measuring font.
double MeasuredWidth(double pixels, double height) { return pixels * height / 100; }

void PutCode3(std::FILE* out, int code) { DxfPutCode(out, code); }

void PutCode5(std::FILE* out, int code) { DxfPutInt(out, 5, code); }

void PutInt5(std::FILE* out, int code, int value) {
  PutCode3(out, code);
  DxfPutInt(out, 5, value);
}

// Each contour of a glyph as closed lines, the glyph starting at penX.
void PutGlyphLines(const std::vector<TevOutlineContour>& contours, double penX, double unit,
                   const TevOutlineLineSink& line) {
  for (const TevOutlineContour& contour : contours) {
    if (contour.empty()) continue;
    auto world = [&](const TevOutlinePoint& p) { return GeoPoint2{penX + p.x * unit, p.y * unit}; };
    // The first point is kept as the start of the next line, and the line after the loop returns
    // to it, so the contour closes without a repeated end point in the data.
    GeoPoint2 previous = world(contour.front());
    for (size_t k = 1; k < contour.size(); ++k) {
      GeoPoint2 next = world(contour[k]);
      line(previous, next);
      previous = next;
    }
    line(previous, world(contour.front()));
  }
}

}  // namespace

void TevInitTextRecord(TevTextRecord* record) {
  *record = TevTextRecord{};
  TevInitLogFont(&record->font);
}

// The cut falls between whole characters, so a multi-byte letter is never split. A null text gives
// an empty string, and a negative n gives the whole text.
std::string TevTextPrefix(const char* text, int32_t n) {
  if (!text) return std::string();
  std::string_view whole(text);
  if (n < 0) return std::string(whole);
  return std::string(whole.substr(0, TevUtf8CharsPrefix(whole, static_cast<size_t>(n))));
}

// With angle 0 and offset 2 a baseline text at y 5 goes to 7, any other to 3. The offset stays in
// the record, so a second call would move the point again.
void TevApplyTextOffset(TevTextRecord* record) {
  double a = record->angle * kTextDegreesToRadians;
  double e = record->verticalAlign == TEV_ALIGN_BASELINE ? record->offset : -record->offset;
  record->x -= e * std::sin(a);
  record->y += e * std::cos(a);
}

// Gives 0 for a null text, a height near zero or a font that reports no height. A text 50 pixels
// wide on the measuring font is 1.0 wide at height 2.
double TevTextWidth(TevLogFont font, double height, const char* text, double angle, int32_t n) {
  (void)angle;  // a text's advance does not depend on its direction
  if (!Measurable(height) || !text) return 0;
  TevTextExtent extent = TevFonts().TextExtent(FaceOf(font), kMeasurePixels, text, n);
  if (extent.height == 0) return 0;
  return MeasuredWidth(extent.width, height);
}

// Goes back against the text's direction by half the width for centred text and by the full width
// for any other alignment but left. With angle 0, x 10 and width 6, centred text starts at 7 and
// right-aligned text at 4.
GeoPoint2 TevTextStartPoint(const TevTextRecord& record) {
  if (record.horizontalAlign == TEV_ALIGN_LEFT) return {record.x, record.y};
  double w = TevTextWidth(record.font, record.height, record.text, 0, -1);
  if (record.horizontalAlign == TEV_ALIGN_CENTRE) w /= 2;
  double a = record.angle * kTextDegreesToRadians;
  return {record.x - w * std::cos(a), record.y - w * std::sin(a)};
}

// Anything but a baseline text hangs from its point, so the baseline lies one height below it,
// measured across the text's direction.
GeoPoint2 TevTextBaselinePoint(const TevTextRecord& record) {
  if (record.verticalAlign == TEV_ALIGN_BASELINE) return {record.x, record.y};
  double a = record.angle * kTextDegreesToRadians;
  return {record.x + record.height * std::sin(a), record.y - record.height * std::cos(a)};
}

// The corners run from the baseline start to the baseline end, then to the top above the end and
// the top above the start. A top-aligned, left-aligned text at (10, 5), angle 0, height 2, width 6
// gives (10, 3), (16, 3), (16, 5) and (10, 5).
void TevTextRecordCorners(const TevTextRecord& record, GeoPoint2 (&corners)[4]) {
  TevTextRecord shown = record;
  if (std::fabs(shown.offset) > 1e-7) TevApplyTextOffset(&shown);
  const GeoPoint2 start = TevTextStartPoint(shown);
  // The start is stored before the baseline is asked for, because TevTextBaselinePoint builds on
  // the record's current point.
  shown.x = start.x;
  shown.y = start.y;
  const GeoPoint2 p = TevTextBaselinePoint(shown);
  const double w = shown.text ? TevTextWidth(shown.font, shown.height, shown.text, shown.angle, shown.length) : 0;
  const double a = shown.angle * kTextDegreesToRadians;
  const GeoPoint2 u{std::cos(a), std::sin(a)}, v{-std::sin(a), std::cos(a)};
  corners[0] = p;
  corners[1] = {p.x + w * u.x, p.y + w * u.y};
  corners[2] = {corners[1].x + shown.height * v.x, corners[1].y + shown.height * v.y};
  corners[3] = {p.x + shown.height * v.x, p.y + shown.height * v.y};
}

// Height 2 with three characters becomes 2 x 1.5 / 3 = 1. An empty text keeps its height, which
// also avoids dividing by zero. The point is moved by the new height, so the height has to be set
// first.
void TevAdjustTextRecord(TevTextRecord* record) {
  int32_t n = CharacterCount(*record);
  if (n != 0) record->height = record->height * 1.5 / n;
  record->horizontalAlign = TEV_ALIGN_CENTRE;
  double a = record->angle * kTextDegreesToRadians;
  record->x += 0.5 * record->height * std::sin(a);
  record->y -= 0.46511627906976744 * record->height * std::cos(a);
}

// The difference of two converted points drops the output's origin and leaves only its scale.
double TevPixelsToWorldLength(const TevCanvasOutput& output, double pixels) {
  double x1, y1, x0, y0;
  output.ScreenToWorld(pixels, 0, &x1, &y1);
  output.ScreenToWorld(0, 0, &x0, &y0);
  return x1 - x0;
}

void TevDrawRotatedTextLine(TevDrawingView& output, const TevTextRecord& record, GeoPoint2 p1, GeoPoint2 p2) {
  TevDrawRotatedLine(output, record.x, record.y, record.angle, p1, p2);
}

// For example, "F12" in the Symbol face becomes "%%13012". The codes are written only for that
// face, because in other faces the same characters are ordinary letters.
std::string TevDxfTextValue(const std::string& faceName, const std::string& text) {
  if (faceName != "Symbol") return text;
  std::string out;
  out.reserve(text.size());
  // Character 198 of the face is the diameter sign: in the program's UTF-8
  // it is "Æ", or the sign itself, "∅", in a text from outside possibly
  // the byte itself; its "F", read as "Φ", is the plain bar's sign.
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The multi-byte forms are compared as whole sequences and then skip their remaining bytes,
    // which would otherwise be copied after the code. The single byte 0xC6 is tried after them.
    if (c == 'F') out += "%%130";
    else if (text.compare(i, 2, "\xCE\xA6") == 0) out += "%%130", ++i;
    else if (text.compare(i, 3, "\xE2\x88\x85") == 0) out += "%%C", i += 2;
    else if (text.compare(i, 2, "\xC3\x86") == 0) out += "%%C", ++i;
    else if (static_cast<unsigned char>(c) == 0xC6) out += "%%C";
    else out += c;
  }
  return out;
}

namespace {

// Each character's glyph contours with the pen where it starts and the
// metres of a glyph pixel.
using GlyphVisit = std::function<void(const std::vector<TevOutlineContour>& contours, double penX, double unit)>;

// Walks the text one UTF-8 character at a time and hands over each glyph with the pen position
// before its own advance. It stops at the record's length or the end of the text, whichever comes
// first.
void ForTextGlyphs(const TevTextRecord& record, const GlyphVisit& visit) {
  if (!record.text) return;
  double unit = record.height * TEV_TEXT_EM_FACTOR / kGlyphPixels;
  TevFontFace face = FaceOf(record.font);
  std::string_view text(record.text);
  int32_t n = CharacterCount(record);
  // All advances at once: the pen stands where the width of the characters
  // passed says, each step the difference of two such widths.
  std::vector<double> advances;
  // Without a measurable height the list stays empty, and every glyph is handed over at pen 0.
  if (Measurable(record.height)) advances = TevFonts().CharacterAdvances(face, kMeasurePixels, std::string(text));
  double pixels = 0;  // the width of the characters passed
  double penX = 0;
  size_t at = 0;
  // Advances of 60 and 70 pixels at height 2 put the pen at 0, then 1.2, then 2.6.
  for (int32_t i = 0; i < n && at < text.size(); ++i) {
    size_t bytes = TevUtf8CharsPrefix(text.substr(at), 1);
    if (bytes == 0) break;
    char32_t code = DecodeCharacter(text.substr(at, bytes));
    visit(TevFonts().GlyphOutline(face, kGlyphPixels, code), penX, unit);
    // A glyph without an outline still moves the pen on.
    double before = MeasuredWidth(pixels, record.height);
    if (static_cast<size_t>(i) < advances.size()) pixels += advances[static_cast<size_t>(i)];
    penX += MeasuredWidth(pixels, record.height) - before;
    at += bytes;
  }
}

// Readies the record for outlines drawn on the output.
void StartOutlines(TevDrawingView& output, TevTextRecord* record) {
  // This changes the caller's record. The alignment fields stay as they were, so running it again
  // on a record that is not left- and baseline-aligned moves the point once more.
  TevMoveToBaselineStart(record);
  record->font.escapement = 0;
  record->font.height = -kGlyphPixels;
  output.SelectPen(record->color);
}

}  // namespace

void TevForTextOutlines(const TevTextRecord& record, const TevOutlineLineSink& line) {
  ForTextGlyphs(record, [&](const std::vector<TevOutlineContour>& contours, double penX, double unit) {
    PutGlyphLines(contours, penX, unit, line);
  });
}

double TevTextChordTolerance(double height) { return std::fabs(height) / 100; }

void TevForFlattenedTextOutlines(const TevTextRecord& record, const TevOutlineLineSink& line) {
  double tolerance = TevTextChordTolerance(record.height);
  // Each glyph flattened where it starts at 0, then moved to its pen: a
  // character's lines do not depend on the text it stands in.
  ForTextGlyphs(record, [&](const std::vector<TevOutlineContour>& contours, double penX, double unit) {
    // The points are scaled to world units before flattening because the tolerance is a world
    // length too.
    auto place = [&](const TevOutlinePoint& p) { return GeoPoint2{p.x * unit, p.y * unit}; };
    auto moved = [&](const GeoPoint2& p1, const GeoPoint2& p2) {
      line({penX + p1.x, p1.y}, {penX + p2.x, p2.y});
    };
    for (const TevOutlineContour& contour : contours) TevFlattenContour(contour, place, tolerance, moved);
  });
}

void TevMoveToBaselineStart(TevTextRecord* record) {
  GeoPoint2 start = TevTextStartPoint(*record);
  record->x = start.x;
  record->y = start.y;
  GeoPoint2 base = TevTextBaselinePoint(*record);
  record->x = base.x;
  record->y = base.y;
}

// The record comes back with its point at the baseline start and its font changed. The pen is
// selected even when no glyph yields a line and the result is false.
bool TevTextToPolylines(TevDrawingView& output, TevTextRecord* record) {
  StartOutlines(output, record);
  bool any = false;
  TevForFlattenedTextOutlines(*record, [&](const GeoPoint2& p1, const GeoPoint2& p2) {
    TevDrawRotatedTextLine(output, *record, p1, p2);
    any = true;
  });
  return any;
}

// Writes nothing for a null file. The point is worked out on a copy, so the caller's record keeps
// its own.
void TevWriteDxfTextRecord(std::FILE* out, const TevTextRecord& record, const std::string& layerName,
                           const GeoPoint2& origin) {
  if (!out) return;
  std::string face(record.font.faceName, strnlen(record.font.faceName, sizeof record.font.faceName));
  // The text is cut to its length before the Symbol codes go in, since each code is longer than
  // the character it replaces.
  std::string value = TevDxfTextValue(face, TevTextPrefix(record.text, record.length));
  TevTextRecord moved = record;
  TevMoveToBaselineStart(&moved);
  GeoPoint2 point{moved.x, moved.y};
  const TevLogFont& font = record.font;
  DxfPutLine(out, "0");
  DxfPutLine(out, "TEXT");
  // Group 999 is a comment in DXF, so readers pass over its value.
  PutCode5(out, 999);
  DxfPutLine(out, "TTT");
  PutCode3(out, 8);
  DxfPutLine(out, layerName);
  PutCode3(out, 62);
  DxfPutInt(out, 4, record.color);
  PutCode3(out, 10);
  DxfPutReal(out, point.x - origin.x);
  PutCode3(out, 20);
  DxfPutReal(out, point.y - origin.y);
  PutCode3(out, 30);
  DxfPutLine(out, "0");
  PutCode3(out, 40);
  DxfPutReal(out, record.height);
  PutCode3(out, 1);
  DxfPutLine(out, value);
  PutCode3(out, 50);
  DxfPutReal(out, record.angle);
  PutCode3(out, 7);
  DxfPutLine(out, "TXTX");
  // Group 1001 names the application that owns the extended data after it, and the 1002 braces
  // enclose the list of font values.
  PutCode5(out, 1001);
  DxfPutLine(out, "TEVNORVA");
  PutCode5(out, 1000);
  DxfPutLine(out, face);
  PutCode5(out, 1002);
  DxfPutLine(out, "{");
  // The values travel as the coordinates of four points: 1010, 1020 and 1030 for the first, up to
  // 1013, 1023 and 1033 for the last. Anything reading them back depends on this assignment.
  PutInt5(out, 1010, font.pitchAndFamily);
  PutCode3(out, 1020);
  DxfPutReal(out, record.height / 2);  // a real: the height's half has no integer form
  PutInt5(out, 1030, font.italic);
  PutInt5(out, 1011, font.underline);
  PutInt5(out, 1021, font.strikeOut);
  PutInt5(out, 1031, font.orientation);
  PutInt5(out, 1012, font.charSet);
  PutInt5(out, 1022, font.outPrecision);
  PutInt5(out, 1032, font.clipPrecision);
  // A strict reader takes 1013 for the x of a point and wants its y and z.
  PutInt5(out, 1013, font.quality);
  PutInt5(out, 1023, 0);
  PutInt5(out, 1033, 0);
  PutCode5(out, 1002);
  DxfPutLine(out, "}");
}
