#pragma once
// A BMP picture loaded from a file and kept as one packed device-independent
// bitmap (bitmap header, colour table, pixel rows), drawn on a canvas at its
// own size, stretched, fitted with its aspect ratio kept, or tiled. Only
// reads; the 3D window writes its own BMP files.
//
// Every size in the file is checked against what the file holds, so a bad
// or short file leaves the object failed with a reason, and nothing is read
// past its end. The loader shows no message: callers test Failed() and may
// show FailureReason().
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/dib_format.h"
#include "platform/canvas.h"
#include "platform/image.h"

class TEV_DIB {
 public:
  // Loads the file; on any failure the object is failed and keeps no memory.
  explicit TEV_DIB(const std::string& fileName);
  // The same from a whole BMP file already in memory.
  static TEV_DIB FromFileContents(std::span<const uint8_t> contents);

  // Reads and checks a BMP file; returns the packed bitmap, or nothing with
  // the reason in *failureTextId.
  static std::vector<uint8_t> LoadFile(const std::string& fileName, int* failureTextId = nullptr);

  bool Failed() const { return failed_; }
  // String-table number of the reason the picture was refused (0 if loaded).
  int FailureTextId() const { return failureTextId_; }
  // Its text, ready for a message box; empty when loaded.
  std::string FailureReason() const;

  int Width() const { return width_; }
  int Height() const { return height_; }  // positive also for top-down files
  int BitCount() const { return layout_.bitCount; }
  // The packed bitmap exactly as loaded.
  const std::vector<uint8_t>& Picture() const { return picture_; }
  // The colour table as 0xFFRRGGBB values (the palette drawing would
  // build); empty for pictures without one.
  const std::vector<uint32_t>& Palette() const { return palette_; }

  // At its own size with the upper-left corner at (x, y), or at (0, 0).
  void Draw(TevCanvas& canvas, int x, int y) const;
  void Draw(TevCanvas& canvas) const { Draw(canvas, 0, 0); }
  // The whole picture stretched into (x, y, w, h).
  void StretchDraw(TevCanvas& canvas, int x, int y, int w, int h) const;
  // As large as fits into the rectangle with its aspect ratio kept, centred.
  void DrawFitted(TevCanvas& canvas, int x, int y, int w, int h) const;
  // Fills the rectangle with copies scaled to its width (stacked downwards)
  // or to its height (side by side), whichever keeps them inside the other
  // dimension; the last copy may reach past the rectangle.
  void TileDraw(TevCanvas& canvas, int x, int y, int w, int h) const;

  // The picture as an image for the screen, owned by the caller; nothing
  // when failed (or when memory runs out).
  std::optional<TevImage> ToBitmap() const;

 private:
  TEV_DIB() = default;
  void Load(std::vector<uint8_t> packed, int failureTextId);
  // The decoded pixels, made at the first need; null when there is no memory.
  const TevImage* Image() const;

  bool failed_ = true;
  int failureTextId_ = 0;
  std::vector<uint8_t> picture_;
  int width_ = 0;
  int height_ = 0;
  TevDibLayout layout_;
  std::vector<uint32_t> palette_;
  // Decoded at the first draw and kept, as every later draw needs the
  // pixels; a picture that is only checked never pays for them.
  mutable std::optional<TevImage> image_;
};
