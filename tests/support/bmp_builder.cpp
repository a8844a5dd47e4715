/*
 * Lays out BMP files byte by byte. TevPackBmpRows turns pixel values into stored rows, which a
 * test can put into the spec's pixels; TevBuildBmp sets headers, masks, colour table and gap
 * before them, and TevWriteBytes puts the result on disk. The fields of a spec are written without
 * being checked against each other, so a file whose header disagrees with its contents can be
 * built too.
 */
#include "tests/support/bmp_builder.h"

#include <fstream>
#include <stdexcept>

namespace {

// Low byte first; bits above the sixteenth are dropped, which also holds for a width or height in
// the 12-byte header.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

size_t TevBmpStride(int width, int bitCount) {
  // Rounds the bits of a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31)
  // / 32 = 3 words, so 12 bytes.
  return (static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32 * 4;
}

std::vector<uint8_t> TevBuildBmp(const TevBmpSpec& s) {
  std::vector<uint8_t> dib;
  Put32(dib, s.headerSize);
  // The 12-byte form stores its sizes in 16 bits and ends after the bit count. Every other header
  // size gets the 40 bytes of info fields, whatever size it declares.
  if (s.headerSize == 12) {
    Put16(dib, static_cast<uint32_t>(s.width));
    Put16(dib, static_cast<uint32_t>(s.height));
    Put16(dib, s.planes);
    Put16(dib, s.bitCount);
  } else {
    Put32(dib, static_cast<uint32_t>(s.width));
    // The cast keeps the two's complement bits, so a negative height is stored as a negative
    // number.
    Put32(dib, static_cast<uint32_t>(s.height));
    Put16(dib, s.planes);
    Put16(dib, s.bitCount);
    Put32(dib, s.compression);
    Put32(dib, s.sizeImage);
    Put32(dib, 2835);  // 72 dots per inch
    Put32(dib, 2835);
    Put32(dib, s.coloursUsed);
    Put32(dib, 0);
    // This is 40, the end of the info fields. In a larger header the masks overwrite the padding
    // from here on and those that do not fit are left out: a 52-byte header takes three. After a
    // 40-byte header they are appended instead.
    size_t masksAt = dib.size();
    // Headers of the larger forms are padded out; odd sizes are only written.
    if (s.headerSize > 40 && s.headerSize <= 124) dib.resize(s.headerSize, 0);
    if (s.headerSize > 40 && s.headerSize <= 124) {
      for (size_t i = 0; i < s.masks.size() && masksAt + 4 * i + 4 <= dib.size(); ++i)
        for (int b = 0; b < 4; ++b) dib[masksAt + 4 * i + b] = static_cast<uint8_t>(s.masks[i] >> (8 * b));
    } else {
      for (uint32_t m : s.masks) Put32(dib, m);
    }
  }
  for (uint32_t rgb : s.palette) {
    dib.push_back(static_cast<uint8_t>(rgb));
    dib.push_back(static_cast<uint8_t>(rgb >> 8));
    dib.push_back(static_cast<uint8_t>(rgb >> 16));
    // Entries are stored blue, green, red; only the info forms have a fourth byte.
    if (s.headerSize != 12) dib.push_back(0);
  }
  // The filler is not zero, so a reader that ignores the pixel offset picks up wrong pixels
  // instead of plain black ones.
  dib.resize(dib.size() + s.gapBeforePixels, 0xEE);
  // Must be worked out before the pixels are appended, while the size still marks their start: 14
  // + 40 = 54 with a bare 40-byte header.
  const uint32_t pixelOffset = s.zeroPixelOffset ? 0 : static_cast<uint32_t>(14 + dib.size());
  dib.insert(dib.end(), s.pixels.begin(), s.pixels.end());

  std::vector<uint8_t> file;
  file.push_back('B');
  file.push_back('M');
  Put32(file, static_cast<uint32_t>(14 + dib.size()));
  Put32(file, 0);
  Put32(file, pixelOffset);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

std::vector<uint8_t> TevPackBmpRows(int width, int height, int bitCount,
                                    const std::vector<uint32_t>& values, bool topDown) {
  if (values.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::invalid_argument("pixel count does not match the size");
  const size_t stride = TevBmpStride(width, bitCount);
  // The zeros matter: the 1-bit and 4-bit cases OR into the bytes, and the row padding is never
  // written.
  std::vector<uint8_t> out(stride * static_cast<size_t>(height), 0);
  for (int row = 0; row < height; ++row) {
    // Bottom-up storage puts the last picture row first: with height 3, stored row 0 is picture
    // row 2.
    const int imageRow = topDown ? row : height - 1 - row;
    uint8_t* dst = &out[static_cast<size_t>(row) * stride];
    for (int x = 0; x < width; ++x) {
      const uint32_t v = values[static_cast<size_t>(imageRow) * width + x];
      switch (bitCount) {
        // The leftmost pixel takes the highest bit: x = 9 goes to bit 6 of byte 1.
        case 1: dst[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8)); break;
        case 4: dst[x / 2] |= static_cast<uint8_t>((v & 0xF) << (x % 2 ? 0 : 4)); break;
        case 8: dst[x] = static_cast<uint8_t>(v); break;
        case 16:
          dst[2 * x] = static_cast<uint8_t>(v);
          dst[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        case 24:
          dst[3 * x] = static_cast<uint8_t>(v);
          dst[3 * x + 1] = static_cast<uint8_t>(v >> 8);
          dst[3 * x + 2] = static_cast<uint8_t>(v >> 16);
          break;
        case 32:
          for (int b = 0; b < 4; ++b) dst[4 * x + b] = static_cast<uint8_t>(v >> (8 * b));
          break;
        default: throw std::invalid_argument("bit count");
      }
    }
  }
  return out;
}

void TevWriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
