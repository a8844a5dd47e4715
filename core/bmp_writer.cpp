/*
 * Encodes an image as a 24-bit BMP in memory, headers first and then the pixel rows, and writes
 * the finished bytes through a TevReplaceFile.
 */
#include "core/bmp_writer.h"

#include "core/native_path.h"
#include "core/replace_file.h"

namespace {

void PutBmpLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> TevBmpFileBytes(const TevImage& image) {
  // An invalid image counts as 0 by 0, which makes row 0 too and leaves just the 54 header bytes.
  const uint32_t width = image.Valid() ? static_cast<uint32_t>(image.width) : 0;
  const uint32_t height = image.Valid() ? static_cast<uint32_t>(image.height) : 0;
  // Rows are padded to a multiple of 4 bytes: width 3 gives (72 + 31) / 32 * 4 = 12, 9 of pixels
  // and 3 of padding.
  const uint32_t row = (width * 24 + 31) / 32 * 4;
  std::vector<uint8_t> out;
  out.reserve(54 + static_cast<size_t>(row) * height);
  out.push_back('B'), out.push_back('M');
  PutBmpLittleEndian(out, row * height + 54, 4);
  PutBmpLittleEndian(out, 0, 4);  // two reserved words
  PutBmpLittleEndian(out, 54, 4);
  PutBmpLittleEndian(out, 40, 4);
  PutBmpLittleEndian(out, width, 4);
  PutBmpLittleEndian(out, height, 4);  // positive: bottom row first
  PutBmpLittleEndian(out, 1, 2);
  PutBmpLittleEndian(out, 24, 2);
  PutBmpLittleEndian(out, 0, 4);  // uncompressed
  PutBmpLittleEndian(out, row * height, 4);
  for (int i = 0; i < 4; ++i) PutBmpLittleEndian(out, 0, 4);  // resolutions, colours
  for (uint32_t y = height; y-- > 0;) {
    for (uint32_t x = 0; x < width; ++x) {
      uint32_t argb = image.Pixel(static_cast<int>(x), static_cast<int>(y));
      // Stored as blue, green, red; the alpha byte is dropped.
      out.push_back(static_cast<uint8_t>(argb));
      out.push_back(static_cast<uint8_t>(argb >> 8));
      out.push_back(static_cast<uint8_t>(argb >> 16));
    }
    out.resize(out.size() + (row - width * 3), 0);
  }
  return out;
}

bool TevWriteBmpFile(const std::string& path, const TevImage& image, std::string* error) {
  std::vector<uint8_t> bytes = TevBmpFileBytes(image);
  TevReplaceFile file;
  // The chain stops at the first failing step, so Commit runs after a successful Write or not at
  // all.
  bool written = file.Begin(TevNativePath(path)) && file.Write(bytes.data(), bytes.size()) && file.Commit();
  if (!written && error) *error = file.FailureDetail();
  return written;
}
