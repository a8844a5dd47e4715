#pragma once
// Builds BMP files in memory for tests: either header form, any bit count,
// colour tables, bit-field masks, raw or packed pixel rows.
#include <cstdint>
#include <filesystem>
#include <vector>

struct TevBmpSpec {
  uint32_t headerSize = 40;       // 12 for the core header; 40, 108, 124 info forms
  int32_t width = 2;
  int32_t height = 2;             // negative: rows stored top-down
  uint16_t planes = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;         // written as given
  uint32_t coloursUsed = 0;       // header field of the info forms
  std::vector<uint32_t> palette;  // 0xRRGGBB, written as the colour table
  std::vector<uint32_t> masks;    // written after a 40-byte header, or inside a larger one
  std::vector<uint8_t> pixels;    // the stored pixel bytes
  uint32_t gapBeforePixels = 0;   // bytes between the colour table and the pixels
  bool zeroPixelOffset = false;   // write 0 as the file header's pixel offset
};

// The whole file.
std::vector<uint8_t> TevBuildBmp(const TevBmpSpec& spec);

// Stored rows of a picture given top row first: palette indices for up to 8
// bits, 16-bit words, 0xRRGGBB for 24 bits, 32-bit words for 32 bits. Each
// row is padded to 4 bytes; rows go bottom-up unless topDown.
std::vector<uint8_t> TevPackBmpRows(int width, int height, int bitCount,
                                    const std::vector<uint32_t>& values, bool topDown = false);

// A padded row stride in bytes.
size_t TevBmpStride(int width, int bitCount);

void TevWriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
