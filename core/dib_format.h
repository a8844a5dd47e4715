#pragma once
// The BMP file and the packed device-independent bitmap inside it (the
// bitmap header, the colour table and the pixel rows): checking every size
// against the bytes at hand, and turning the pixels into an image.
//
// Read: the 12-byte core header and the 40-byte information header (the
// 52-, 56-, 108- and 124-byte headers are read as the 40-byte form, their
// colour masks used for bit fields); 1, 4, 8, 16, 24 and 32 bits per pixel;
// uncompressed, run-length encoded (8 and 4 bits) and bit-field pictures;
// rows stored bottom-up or, with a negative height, top-down.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/image.h"

// Why a picture was refused: string-table numbers, 0 for none.
enum : int {
  TEV_STR_DIB_CANNOT_OPEN = 26900,
  TEV_STR_DIB_NOT_BMP = 26901,
  TEV_STR_DIB_TRUNCATED = 26902,
  TEV_STR_DIB_HEADER = 26903,
  TEV_STR_DIB_SIZE = 26904,
  TEV_STR_DIB_TOO_LARGE = 26905,
  TEV_STR_DIB_BIT_COUNT = 26906,
  TEV_STR_DIB_COMPRESSION = 26907,
  TEV_STR_DIB_COLOURS = 26908,
  TEV_STR_DIB_OFFSET = 26909,
  TEV_STR_DIB_BAD_DATA = 26910,
  TEV_STR_DIB_MEMORY = 26911,
};

// Compression codes of the information header.
enum : uint32_t {
  TEV_BI_RGB = 0,
  TEV_BI_RLE8 = 1,
  TEV_BI_RLE4 = 2,
  TEV_BI_BITFIELDS = 3,
};

constexpr size_t TEV_BMP_FILE_HEADER_SIZE = 14;
constexpr uint16_t TEV_BMP_SIGNATURE = 19778;  // "BM"
// Larger pictures are refused: their pixels alone would take 256 MB.
constexpr uint64_t TEV_DIB_MAX_PIXELS = uint64_t{1} << 26;

// Where the parts of a packed bitmap lie, all checked against its size.
struct TevDibLayout {
  uint32_t headerSize = 0;
  int width = 0;
  int height = 0;          // always positive
  bool topDown = false;    // rows stored from the top (negative header height)
  int bitCount = 0;
  uint32_t compression = TEV_BI_RGB;
  uint32_t masks[3] = {};  // red, green, blue for 16 and 32 bits
  int colourCount = 0;     // entries in the colour table
  size_t colourEntrySize = 4;  // 3 after a core header
  size_t colourTableOffset = 0;
  size_t pixelOffset = 0;
  size_t pixelBytes = 0;   // stride x height, or the run-length data's size
  size_t stride = 0;       // bytes per stored row, a multiple of 4
};

// Checks a packed bitmap, run-length data included. pixelOffset is where
// its pixels start (0: right after the colour table). Returns 0 with layout
// filled, or the reason.
int TevReadDibLayout(std::span<const uint8_t> packed, TevDibLayout& layout,
                     size_t pixelOffset = 0);

// Takes the packed bitmap out of a whole BMP file: the bytes after the
// 14-byte file header, with any gap before the pixels (the file header's
// pixel offset) left out. Returns 0, or the reason with packed emptied.
int TevUnpackBmpFile(std::span<const uint8_t> file, std::vector<uint8_t>& packed);

// The colour table as 0xFFRRGGBB values; empty for pictures without one.
std::vector<uint32_t> TevDibPalette(std::span<const uint8_t> packed, const TevDibLayout& layout);

// Turns the pixels of a checked packed bitmap into an opaque image, top row
// first; indices beyond the colour table give black, pixels a run-length
// picture skips its first colour. Returns 0, or the reason (a layout that
// does not fit the bytes) with image emptied.
int TevDecodeDib(std::span<const uint8_t> packed, const TevDibLayout& layout, TevImage& image);
