/*
 * Loads a BMP into one packed bitmap and draws it at several scales. A file or memory buffer is
 * unpacked first, then Load checks the layout and palette and only then marks the object as
 * loaded. Pixels are decoded by Image at the first draw and kept. All drawing goes through Image,
 * so a failed picture draws nothing. The fitted and tiled forms work out sizes in 64 bits and pass
 * the drawing on to StretchDraw.
 */
#include "core/dib.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <new>

#include "core/messages.h"

namespace {

// Larger files are refused before they are read whole.
constexpr size_t kMaxFileBytes = size_t{1} << 30;

// Reads the whole file; returns 0 or the reason.
int ReadWholeFile(const std::string& fileName, std::vector<uint8_t>& contents) {
  contents.clear();
  std::error_code error;
  const std::filesystem::path path(fileName);
  // The error_code form reports a missing or unreadable path as false instead of throwing.
  if (fileName.empty() || !std::filesystem::is_regular_file(path, error))
    return TEV_STR_DIB_CANNOT_OPEN;
  std::ifstream in(path, std::ios::binary);
  if (!in) return TEV_STR_DIB_CANNOT_OPEN;
  char block[65536];
  // The last, shorter block makes read fail yet still delivers bytes, so gcount has to be asked
  // too or the file's tail would be lost.
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    const auto got = static_cast<size_t>(in.gcount());
    // Tested before the block is added, so contents never grows past the limit, even if the file
    // grows while it is read.
    if (contents.size() + got > kMaxFileBytes) return TEV_STR_DIB_TOO_LARGE;
    contents.insert(contents.end(), block, block + got);
  }
  return in.bad() ? TEV_STR_DIB_CANNOT_OPEN : 0;
}

int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

TEV_DIB::TEV_DIB(const std::string& fileName) {
  int reason = 0;
  std::vector<uint8_t> packed = LoadFile(fileName, &reason);
  Load(std::move(packed), reason);
}

TEV_DIB TEV_DIB::FromFileContents(std::span<const uint8_t> contents) {
  TEV_DIB dib;
  std::vector<uint8_t> packed;
  int reason = 0;
  try {
    reason = TevUnpackBmpFile(contents, packed);
  } catch (const std::bad_alloc&) {
    reason = TEV_STR_DIB_MEMORY;
  }
  dib.Load(std::move(packed), reason);
  return dib;
}

std::vector<uint8_t> TEV_DIB::LoadFile(const std::string& fileName, int* failureTextId) {
  std::vector<uint8_t> packed;
  int reason = 0;
  try {
    std::vector<uint8_t> contents;
    reason = ReadWholeFile(fileName, contents);
    if (reason == 0) reason = TevUnpackBmpFile(contents, packed);
  } catch (const std::bad_alloc&) {
    reason = TEV_STR_DIB_MEMORY;
  }
  // Whatever was unpacked before the failure is released, so an empty result goes with every
  // reason.
  if (reason != 0) packed = {};
  if (failureTextId) *failureTextId = reason;
  return packed;
}

void TEV_DIB::Load(std::vector<uint8_t> packed, int failureTextId) {
  // The object counts as failed until the layout and palette are both done, so every early return
  // leaves it failed with a reason set.
  failed_ = true;
  failureTextId_ = failureTextId;
  if (failureTextId == 0 && packed.empty()) failureTextId_ = TEV_STR_DIB_NOT_BMP;
  if (failureTextId_ != 0) return;

  TevDibLayout layout;
  if (int reason = TevReadDibLayout(packed, layout)) {
    failureTextId_ = reason;
    return;
  }
  try {
    palette_ = TevDibPalette(packed, layout);
  } catch (const std::bad_alloc&) {
    failureTextId_ = TEV_STR_DIB_MEMORY;
    return;
  }
  failed_ = false;
  // The move comes after the last use of packed, as the layout and palette are read from it.
  picture_ = std::move(packed);
  layout_ = layout;
  width_ = layout.width;
  height_ = layout.height;
}

const TevImage* TEV_DIB::Image() const {
  if (failed_) return nullptr;
  if (!image_) {
    try {
      TevImage image;
      // A failed decode is not remembered: image_ stays empty and the next draw tries again.
      if (TevDecodeDib(picture_, layout_, image) != 0) return nullptr;
      image_ = std::move(image);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return &*image_;
}

std::string TEV_DIB::FailureReason() const {
  std::string text;
  if (failed_) TevLoadStringId(text, failureTextId_);
  return text;
}

void TEV_DIB::Draw(TevCanvas& canvas, int x, int y) const {
  if (const TevImage* image = Image()) canvas.DrawImage(x, y, *image);
}

void TEV_DIB::StretchDraw(TevCanvas& canvas, int x, int y, int w, int h) const {
  if (w <= 0 || h <= 0) return;
  if (const TevImage* image = Image()) canvas.StretchImage(x, y, w, h, *image);
}

void TEV_DIB::DrawFitted(TevCanvas& canvas, int x, int y, int w, int h) const {
  if (failed_ || w <= 0 || h <= 0) return;
  // h / height > w / width, compared exactly.
  if (int64_t{h} * width_ > int64_t{w} * height_) {
    // The width is the limit here. A 200 by 100 picture in a 100 by 100 area gives 100 * 100 / 200
    // = 50 rows, placed 25 below y.
    const int64_t fitted = int64_t{w} * height_ / width_;
    StretchDraw(canvas, x, ClampToInt(y + (h - fitted) / 2), w, static_cast<int>(fitted));
  } else {
    // This branch has h * width_ <= w * height_, so the result is at most w and fits an int.
    const int64_t fitted = int64_t{h} * width_ / height_;
    StretchDraw(canvas, ClampToInt(x + (w - fitted) / 2), y, static_cast<int>(fitted), h);
  }
}

void TEV_DIB::TileDraw(TevCanvas& canvas, int x, int y, int w, int h) const {
  if (failed_ || w <= 0 || h <= 0) return;
  // A copy thinner than a pixel still takes one, so the loop always moves.
  if (int64_t{h} * width_ > int64_t{w} * height_) {
    // A 200 by 100 picture in an area 100 wide and 120 high steps by 50: copies start at 0, 50 and
    // 100, and the last ends at 150.
    const int64_t step = std::max<int64_t>(int64_t{w} * height_ / width_, 1);
    // Capping the end at INT_MAX keeps every top below it within int for the cast.
    const int64_t end = std::min<int64_t>(int64_t{y} + h, INT_MAX);
    for (int64_t top = y; top < end; top += step)
      StretchDraw(canvas, x, static_cast<int>(top), w, static_cast<int>(step));
  } else {
    const int64_t step = std::max<int64_t>(int64_t{h} * width_ / height_, 1);
    const int64_t end = std::min<int64_t>(int64_t{x} + w, INT_MAX);
    for (int64_t left = x; left < end; left += step)
      StretchDraw(canvas, static_cast<int>(left), y, static_cast<int>(step), h);
  }
}

std::optional<TevImage> TEV_DIB::ToBitmap() const {
  const TevImage* image = Image();
  if (!image) return std::nullopt;
  // Returns a copy, so the caller may change it without touching the cached pixels.
  return *image;
}
