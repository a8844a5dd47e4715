/*
 * Appends each drawing call to the log for its kind instead of painting. Pen, brush and raster
 * operation are state set beforehand, and pen shapes copy all three as they are recorded, so later
 * changes leave earlier entries alone. Batched calls leave one batch entry and also one entry for
 * each line or polygon in them.
 */
#include "tests/support/recording_canvas.h"

#include <ostream>

void TevRecordingCanvas::DrawImage(int x, int y, const TevImage& image) {
  // An unstretched image has its own size as target, so the size is stored twice.
  calls_.push_back({Kind::Image, x, y, image.width, image.height, image.width, image.height});
}

void TevRecordingCanvas::StretchImage(int x, int y, int w, int h, const TevImage& image) {
  calls_.push_back({Kind::StretchedImage, x, y, w, h, image.width, image.height});
}

void TevRecordingCanvas::FillRect(const TevRect& rect, TevColor color) {
  shapes_.push_back({ShapeKind::Fill, rect.left, rect.top, rect.right, rect.bottom, color});
}

void TevRecordingCanvas::DrawLine(int x1, int y1, int x2, int y2, TevColor color) {
  shapes_.push_back({ShapeKind::Line, x1, y1, x2, y2, color});
}

void TevRecordingCanvas::SetClipRect(const TevRect& rect) {
  // Clips share the log of fills and lines, so a test can tell which shapes were drawn under which
  // clip.
  shapes_.push_back({ShapeKind::Clip, rect.left, rect.top, rect.right, rect.bottom, 0});
}

void TevRecordingCanvas::ResetClip() { shapes_.push_back({ShapeKind::ResetClip, 0, 0, 0, 0, 0}); }

void TevRecordingCanvas::FillPolygon(const std::vector<TevPoint>& points, TevColor color) {
  polygons_.push_back({points, color});
}

int TevRecordingCanvas::TextWidth(const TevCanvasFont& font, const std::string& text) {
  // The font is logged whether the test's rule or the default measures the text.
  measured_.push_back(font);
  if (measure_) return measure_(font, text);
  // A negative height counts by its size: 5 bytes at height -12 give 5 * 12 / 2 = 30. The length
  // is in bytes, so a letter of two UTF-8 bytes counts twice.
  return static_cast<int>(text.size()) * (font.height < 0 ? -font.height : font.height) / 2;
}

void TevRecordingCanvas::DrawText(int x, int y, const std::string& text, const TevCanvasFont& font,
                                  TevColor color, int align) {
  texts_.push_back({x, y, text, font, color, align});
}

void TevRecordingCanvas::AddPenShape(PenKind kind, std::vector<TevPoint> points) {
  penShapes_.push_back({kind, std::move(points), pen_, brush_, rop_});
}

void TevRecordingCanvas::Polyline(const TevPoint* points, int count) {
  // An empty polyline leaves no entry.
  if (count > 0) AddPenShape(PenKind::Polyline, {points, points + count});
}

void TevRecordingCanvas::Polygon(const TevPoint* points, int count) {
  if (count > 0) AddPenShape(PenKind::Polygon, {points, points + count});
}

void TevRecordingCanvas::Ellipse(const TevRect& rect) {
  AddPenShape(PenKind::Ellipse, {{rect.left, rect.top}, {rect.right, rect.bottom}});
}

void TevRecordingCanvas::Rectangle(const TevRect& rect) {
  AddPenShape(PenKind::Rectangle, {{rect.left, rect.top}, {rect.right, rect.bottom}});
}

void TevRecordingCanvas::PenLines(const TevPixelLine* lines, int count) {
  // The batch is logged even when count is 0, unlike the shapes.
  batches_.push_back({false, count, pen_, 0, 0, 0});
  for (int i = 0; i < count; ++i)
    AddPenShape(PenKind::Line, {{lines[i].x1, lines[i].y1}, {lines[i].x2, lines[i].y2}});
}

void TevRecordingCanvas::FillPatternPolygon(const TevPoint* points, int count, const TevMonoPattern& pattern,
                                            TevColor fore, TevColor back) {
  // A single polygon goes through as a batch of one, with count standing as a one-element array.
  FillPatternPolygons(points, &count, 1, pattern, fore, back);
}

void TevRecordingCanvas::FillPatternPolygons(const TevPoint* points, const int* counts, int polygons,
                                             const TevMonoPattern& pattern, TevColor fore, TevColor back) {
  batches_.push_back({true, polygons, {}, pattern.number, fore, back});
  for (int i = 0; i < polygons; ++i) {
    patternFills_.push_back({std::vector<TevPoint>(points, points + counts[i]), pattern.number, fore, back, rop_});
    // The polygons lie end to end in points: with counts {3, 4} the second starts at points[3].
    points += counts[i];
  }
}

void PrintTo(const TevRecordingCanvas::Call& call, std::ostream* out) {
  *out << (call.kind == TevRecordingCanvas::Kind::Image ? "image" : "stretched") << " at ("
       << call.x << ", " << call.y << ", " << call.w << ", " << call.h << ") of "
       << call.imageWidth << "x" << call.imageHeight;
}

void PrintTo(const TevRecordingCanvas::Shape& shape, std::ostream* out) {
  // Indexed by ShapeKind, so the names must keep the order of that enum.
  static const char* const names[] = {"fill", "line", "clip", "reset clip"};
  *out << names[static_cast<int>(shape.kind)] << " (" << shape.x1 << ", " << shape.y1 << ", "
       << shape.x2 << ", " << shape.y2 << ") colour " << std::hex << shape.color << std::dec;
}
