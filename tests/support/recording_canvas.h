#pragma once
// A canvas for headless tests: it draws nothing and records every call.
#include <iosfwd>
#include <vector>

#include "platform/canvas.h"

class TevRecordingCanvas final : public TevCanvas {
 public:
  enum class Kind { Image, StretchedImage };
  struct Call {
    Kind kind;
    int x, y, w, h;  // the target rectangle (an image's own size for Image)
    int imageWidth, imageHeight;

    bool operator==(const Call&) const = default;
    friend void PrintTo(const Call& call, std::ostream* out);  // for test messages
  };

  void DrawImage(int x, int y, const TevImage& image) override;
  void StretchImage(int x, int y, int w, int h, const TevImage& image) override;

  const std::vector<Call>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};
