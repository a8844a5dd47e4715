#include "tests/support/recording_canvas.h"

#include <ostream>

void TevRecordingCanvas::DrawImage(int x, int y, const TevImage& image) {
  calls_.push_back({Kind::Image, x, y, image.width, image.height, image.width, image.height});
}

void TevRecordingCanvas::StretchImage(int x, int y, int w, int h, const TevImage& image) {
  calls_.push_back({Kind::StretchedImage, x, y, w, h, image.width, image.height});
}

void PrintTo(const TevRecordingCanvas::Call& call, std::ostream* out) {
  *out << (call.kind == TevRecordingCanvas::Kind::Image ? "image" : "stretched") << " at ("
       << call.x << ", " << call.y << ", " << call.w << ", " << call.h << ") of "
       << call.imageWidth << "x" << call.imageHeight;
}
