/*
 * Checks BMP data and decodes it in two steps that meet in a TevDibLayout. TevReadDibLayout reads
 * the header, refuses what cannot be decoded and works out where the masks, colour table and
 * pixels lie; TevDecodeDib then takes that layout with the same bytes. TevUnpackBmpFile runs the
 * first step on a file's contents and closes the gap before the pixels, after which the packed
 * bytes need a layout of their own. Run-length data goes through one walker both times, with a
 * callback that does nothing while checking and one that writes pixels while decoding.
 */
#include "core/dib_format.h"

#include <algorithm>
#include <bit>

namespace {

// Little-endian on every machine: bytes 0x42 0x4D give 0x4D42. The caller must already know that
// at + 1 lies inside p.
uint16_t U16(std::span<const uint8_t> p, size_t at) {
  return static_cast<uint16_t>(p[at] | (p[at + 1] << 8));
}

uint32_t U32(std::span<const uint8_t> p, size_t at) {
  // Each byte is widened to unsigned before its shift, since a byte promoted to int and shifted by
  // 24 could reach the sign bit.
  return uint32_t{p[at]} | (uint32_t{p[at + 1]} << 8) | (uint32_t{p[at + 2]} << 16) |
         (uint32_t{p[at + 3]} << 24);
}

bool IsInfoHeaderSize(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// The header fields both forms share, before any check of their values.
struct RawHeader {
  uint32_t size = 0;
  // 64 bits hold both the unsigned 16-bit and the signed 32-bit form, and the negation of either.
  int64_t width = 0;
  int64_t height = 0;
  uint16_t planes = 0;
  uint16_t bitCount = 0;
  uint32_t compression = TEV_BI_RGB;
  uint32_t sizeImage = 0;
  uint32_t coloursUsed = 0;
};

// The size field comes first because it decides which form follows and how many bytes must be
// there. Once p holds h.size bytes, the fixed offsets read below (the last ends at byte 35) lie
// inside it.
int ReadRawHeader(std::span<const uint8_t> p, RawHeader& h) {
  if (p.size() < 4) return TEV_STR_DIB_TRUNCATED;
  h.size = U32(p, 0);
  if (h.size != 12 && !IsInfoHeaderSize(h.size)) return TEV_STR_DIB_HEADER;
  if (p.size() < h.size) return TEV_STR_DIB_TRUNCATED;
  if (h.size == 12) {
    // Unsigned in this form, so a core bitmap is never top-down.
    h.width = U16(p, 4);
    h.height = U16(p, 6);
    h.planes = U16(p, 8);
    h.bitCount = U16(p, 10);
  } else {
    // The cast to int32_t before widening keeps the sign: 0xFFFFFFF6 becomes -10, not 4294967286.
    h.width = static_cast<int32_t>(U32(p, 4));
    h.height = static_cast<int32_t>(U32(p, 8));
    h.planes = U16(p, 12);
    h.bitCount = U16(p, 14);
    h.compression = U32(p, 16);
    h.sizeImage = U32(p, 20);
    h.coloursUsed = U32(p, 32);
  }
  return 0;
}

int CheckFormat(const RawHeader& h, bool topDown) {
  if (h.planes != 1) return TEV_STR_DIB_BIT_COUNT;
  const int bits = h.bitCount;
  const bool coreBits = bits == 1 || bits == 4 || bits == 8 || bits == 24;
  if (!coreBits && !(h.size != 12 && (bits == 16 || bits == 32))) return TEV_STR_DIB_BIT_COUNT;
  // A core header leaves compression at its TEV_BI_RGB default, so it passes here once its bit
  // count is accepted.
  switch (h.compression) {
    case TEV_BI_RGB: return 0;
    case TEV_BI_RLE8: return bits == 8 && !topDown ? 0 : TEV_STR_DIB_COMPRESSION;
    case TEV_BI_RLE4: return bits == 4 && !topDown ? 0 : TEV_STR_DIB_COMPRESSION;
    case TEV_BI_BITFIELDS: return bits == 16 || bits == 32 ? 0 : TEV_STR_DIB_COMPRESSION;
    default: return TEV_STR_DIB_COMPRESSION;
  }
}

// Colour masks; returns the bytes they take after the header.
size_t ReadMasks(std::span<const uint8_t> p, const RawHeader& h, TevDibLayout& layout) {
  // With a 40-byte header the masks end at byte 52, which TevReadDibLayout checks before calling;
  // in the larger headers they are part of the header already found to be present.
  if (h.compression == TEV_BI_BITFIELDS) {
    // Masks follow a 40-byte header; the larger headers hold them at the same place.
    for (size_t i = 0; i < 3; ++i) layout.masks[i] = U32(p, 40 + 4 * i);
    return h.size == 40 ? 12 : 0;
  }
  // Uncompressed pixels get fixed masks, so the decoder can treat them like bit fields: 5 bits a
  // colour in 16-bit pixels, 8 bits a colour in 32-bit ones, the remaining high bits ignored.
  if (h.bitCount == 16) {
    layout.masks[0] = 0x7C00, layout.masks[1] = 0x03E0, layout.masks[2] = 0x001F;
  } else if (h.bitCount == 32) {
    layout.masks[0] = 0xFF0000, layout.masks[1] = 0xFF00, layout.masks[2] = 0xFF;
  }
  return 0;
}

bool IsRunLength(uint32_t compression) {
  return compression == TEV_BI_RLE8 || compression == TEV_BI_RLE4;
}

// Walks run-length data: runs (count, value) and escapes (0, code) for end
// of line, end of picture, a move, or literal pixels padded to an even byte
// count. put(x, storedRow, index) gets every pixel inside the picture;
// pixels beyond a row's end are dropped. Data that ends before the
// end-of-picture mark while rows remain is broken.
template <typename Put>
int WalkRunLength(std::span<const uint8_t> data, const TevDibLayout& layout, Put put) {
  // Each read follows a check against data.size() - at, and at moves only by amounts already
  // checked, so that subtraction cannot wrap. x stays within 0..width and r below the height
  // whenever put is called, so put may index the picture without checks of its own.
  const bool fourBits = layout.compression == TEV_BI_RLE4;
  const int64_t width = layout.width;
  // The pixel's index within the run picks the half, high one first: a run of 3 with value 0x1F
  // gives 1, 15, 1.
  auto nibble = [](uint8_t byte, int64_t i) -> uint32_t { return i & 1 ? byte & 0x0F : byte >> 4; };
  size_t at = 0;
  int64_t x = 0, r = 0;
  while (r < layout.height) {
    if (data.size() - at < 2) return TEV_STR_DIB_BAD_DATA;
    const uint8_t count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {
      for (int64_t i = 0; i < count && x + i < width; ++i)
        put(x + i, r, fourBits ? nibble(value, i) : value);
      x = std::min<int64_t>(x + count, width);
    } else if (value == 0) {
      x = 0, ++r;
    } else if (value == 1) {
      // Ending early is allowed; rows not reached are simply never passed to put.
      return 0;
    } else if (value == 2) {
      if (data.size() - at < 2) return TEV_STR_DIB_BAD_DATA;
      x = std::min<int64_t>(x + data[at], width);
      // A move may carry r past the last row; the loop then ends and the data counts as good.
      r += data[at + 1];
      at += 2;
    } else {
      // Five 4-bit pixels take 3 bytes, padded to 4; three 8-bit pixels are padded to 4 as well.
      // The padded size is skipped even when pixels are dropped at the row's end, or the next pair
      // would be read from the wrong place.
      const size_t bytes = fourBits ? (value + 1u) / 2 : value;
      const size_t padded = (bytes + 1) & ~size_t{1};
      if (data.size() - at < padded) return TEV_STR_DIB_BAD_DATA;
      for (int64_t i = 0; i < value && x + i < width; ++i)
        put(x + i, r, fourBits ? nibble(data[at + i / 2], i) : data[at + i]);
      x = std::min<int64_t>(x + value, width);
      at += padded;
    }
  }
  return 0;
}

// Clears the layout, so a refused bitmap leaves no half-filled fields behind.
int Fail(TevDibLayout& layout, int reason) {
  layout = TevDibLayout{};
  return reason;
}

}  // namespace

int TevReadDibLayout(std::span<const uint8_t> p, TevDibLayout& layout, size_t pixelOffset) {
  layout = TevDibLayout{};
  RawHeader h;
  if (int reason = ReadRawHeader(p, h)) return Fail(layout, reason);

  // INT32_MIN is refused because its negation, 2147483648, does not fit the int in layout.height.
  if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) return Fail(layout, TEV_STR_DIB_SIZE);
  const bool topDown = h.height < 0;
  const int64_t height = topDown ? -h.height : h.height;
  if (int reason = CheckFormat(h, topDown)) return Fail(layout, reason);
  // Both factors are below 2^31 here, so the 64-bit product cannot wrap.
  if (static_cast<uint64_t>(h.width) * static_cast<uint64_t>(height) > TEV_DIB_MAX_PIXELS)
    return Fail(layout, TEV_STR_DIB_TOO_LARGE);

  if (h.compression == TEV_BI_BITFIELDS && h.size == 40 && p.size() < 52)
    return Fail(layout, TEV_STR_DIB_TRUNCATED);
  const size_t maskBytes = ReadMasks(p, h, layout);

  // 4 bits allow 16 colours, and a stored count of 0 then means all 16. Above 8 bits a count of 0
  // means no table; up to 256 entries may still be present and are counted only so that the pixels
  // are found after them.
  const uint32_t maxColours = h.bitCount <= 8 ? 1u << h.bitCount : 256u;
  if (h.coloursUsed > maxColours) return Fail(layout, TEV_STR_DIB_COLOURS);
  uint32_t colours = h.coloursUsed;
  if (colours == 0) colours = h.bitCount <= 8 ? maxColours : 0;

  layout.headerSize = h.size;
  layout.width = static_cast<int>(h.width);
  layout.height = static_cast<int>(height);
  layout.topDown = topDown;
  layout.bitCount = h.bitCount;
  layout.compression = h.compression;
  layout.colourCount = static_cast<int>(colours);
  layout.colourEntrySize = h.size == 12 ? 3 : 4;
  layout.colourTableOffset = h.size + maskBytes;

  // Every size below is small enough (pixel and colour limits) not to overflow.
  const size_t tableEnd = layout.colourTableOffset + colours * layout.colourEntrySize;
  if (tableEnd > p.size()) return Fail(layout, TEV_STR_DIB_TRUNCATED);
  // The default can be set only now that the table's end is known: a 40-byte header with 16
  // colours puts the pixels at 40 + 16 * 4 = 104.
  if (pixelOffset == 0) pixelOffset = tableEnd;
  if (pixelOffset < tableEnd || pixelOffset > p.size()) return Fail(layout, TEV_STR_DIB_OFFSET);
  layout.pixelOffset = pixelOffset;

  // Cannot wrap, as pixelOffset was just held to p.size().
  const size_t available = p.size() - pixelOffset;
  // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 =
  // 4 words, or 16 bytes.
  layout.stride = (static_cast<size_t>(h.width) * h.bitCount + 31) / 32 * 4;
  if (IsRunLength(h.compression)) {
    if (h.sizeImage > available) return Fail(layout, TEV_STR_DIB_TRUNCATED);
    // Without a stored size the data may use all remaining bytes; the walker stops at the end mark
    // or the last row.
    layout.pixelBytes = h.sizeImage != 0 ? h.sizeImage : available;
    // Walked once here, so a broken picture is refused before any pixels are made.
    auto data = p.subspan(layout.pixelOffset, layout.pixelBytes);
    if (WalkRunLength(data, layout, [](int64_t, int64_t, uint32_t) {}) != 0)
      return Fail(layout, TEV_STR_DIB_BAD_DATA);
  } else {
    layout.pixelBytes = layout.stride * static_cast<size_t>(height);
    if (layout.pixelBytes > available) return Fail(layout, TEV_STR_DIB_TRUNCATED);
  }
  return 0;
}

int TevUnpackBmpFile(std::span<const uint8_t> file, std::vector<uint8_t>& packed) {
  // Cleared before file is read, so file must not be a view of packed.
  packed.clear();
  if (file.size() < TEV_BMP_FILE_HEADER_SIZE || U16(file, 0) != TEV_BMP_SIGNATURE)
    return TEV_STR_DIB_NOT_BMP;
  const uint32_t fileOffset = U32(file, 10);
  // 0 is left by some writers and means "right after the colour table";
  // any other offset must lie past the smallest header and within the file.
  if (fileOffset != 0 && fileOffset < TEV_BMP_FILE_HEADER_SIZE + 12) return TEV_STR_DIB_OFFSET;

  const auto rest = file.subspan(TEV_BMP_FILE_HEADER_SIZE);
  // Rebased from the file's start to the packed part: 54 becomes 40. The check above also keeps a
  // stored offset from turning into 0, which TevReadDibLayout would take as "not given".
  const size_t pixelOffset = fileOffset == 0 ? 0 : fileOffset - TEV_BMP_FILE_HEADER_SIZE;
  TevDibLayout layout;
  if (int reason = TevReadDibLayout(rest, layout, pixelOffset)) return reason;

  // A packed bitmap has its pixels right after the colour table.
  const size_t tableEnd =
      layout.colourTableOffset + static_cast<size_t>(layout.colourCount) * layout.colourEntrySize;
  // pixelOffset is never below tableEnd in an accepted layout, so the gap is not negative.
  // Everything after the pixels' start is kept, trailing bytes included.
  packed.reserve(rest.size() - (layout.pixelOffset - tableEnd));
  packed.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(tableEnd));
  packed.insert(packed.end(), rest.begin() + static_cast<std::ptrdiff_t>(layout.pixelOffset),
                rest.end());
  return 0;
}

std::vector<uint32_t> TevDibPalette(std::span<const uint8_t> p, const TevDibLayout& layout) {
  std::vector<uint32_t> palette;
  palette.reserve(static_cast<size_t>(layout.colourCount));
  for (int i = 0; i < layout.colourCount; ++i) {
    const size_t at = layout.colourTableOffset + static_cast<size_t>(i) * layout.colourEntrySize;
    // A layout made from these same bytes never stops here; with another one the palette comes out
    // shorter than colourCount.
    if (at + 3 > p.size()) break;
    // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is ignored.
    palette.push_back(TevArgb(p[at + 2], p[at + 1], p[at]));
  }
  return palette;
}

namespace {

constexpr uint32_t kBlack = TevArgb(0, 0, 0);

// One colour component under a mask, scaled to 0..255 with rounding, so
// five bits of 16 give 132 as bit replication does.
uint8_t MaskedComponent(uint32_t pixel, uint32_t mask) {
  // An empty mask has no lowest bit to shift down to and would make the divisor below 0.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  // The largest value the mask can hold: mask 0x07E0 gives shift 5 and top 63, so a value of 32
  // becomes (32 * 255 + 31) / 63 = 130. 64 bits keep value * 255 from overflowing under a wide
  // mask.
  const uint64_t top = mask >> shift;
  const uint64_t value = (pixel & mask) >> shift;
  return static_cast<uint8_t>((value * 255 + top / 2) / top);
}

// Keeps references to the layout and the image, so both must outlive it. The image must have its
// full size before decoding, as pixels are written by index and nothing here grows it.
class PixelDecoder {
 public:
  PixelDecoder(std::span<const uint8_t> packed, const TevDibLayout& layout, TevImage& image)
      : data_(packed.subspan(layout.pixelOffset, layout.pixelBytes)),
        layout_(layout),
        palette_(TevDibPalette(packed, layout)),
        image_(image) {}

  uint32_t Colour(uint32_t index) const {
    return index < palette_.size() ? palette_[index] : kBlack;
  }

  // Image row of the stored row r.
  int ImageRow(int64_t r) const {
    // In a bottom-up picture of 10 rows, stored row 0 is image row 9.
    return static_cast<int>(layout_.topDown ? r : layout_.height - 1 - r);
  }

  void DecodeRows() {
    for (int r = 0; r < layout_.height; ++r) {
      // Relies on data_ holding stride * height bytes, which TevDecodeDib checks before it builds
      // the decoder.
      const uint8_t* row = data_.data() + static_cast<size_t>(r) * layout_.stride;
      uint32_t* out = &image_.pixels[static_cast<size_t>(ImageRow(r)) * layout_.width];
      for (int x = 0; x < layout_.width; ++x) out[x] = RowPixel(row, x);
    }
  }

  int DecodeRunLength() {
    return WalkRunLength(data_, layout_, [this](int64_t x, int64_t r, uint32_t index) {
      image_.pixels[static_cast<size_t>(ImageRow(r)) * layout_.width + static_cast<size_t>(x)] =
          Colour(index);
    });
  }

 private:
  uint32_t RowPixel(const uint8_t* row, int x) const {
    switch (layout_.bitCount) {
      // The leftmost pixel sits in the highest bit: x = 10 reads bit 5 of byte 1.
      case 1: return Colour((row[x >> 3] >> (7 - (x & 7))) & 1);
      case 4: return Colour((row[x >> 1] >> (x & 1 ? 0 : 4)) & 0x0F);
      case 8: return Colour(row[x]);
      case 16: return Masked(uint32_t{row[2 * x]} | (uint32_t{row[2 * x + 1]} << 8));
      case 24: return TevArgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
      default: {
        const uint8_t* q = row + 4 * static_cast<size_t>(x);
        return Masked(uint32_t{q[0]} | (uint32_t{q[1]} << 8) | (uint32_t{q[2]} << 16) |
                      (uint32_t{q[3]} << 24));
      }
    }
  }

  uint32_t Masked(uint32_t pixel) const {
    return TevArgb(MaskedComponent(pixel, layout_.masks[0]),
                   MaskedComponent(pixel, layout_.masks[1]),
                   MaskedComponent(pixel, layout_.masks[2]));
  }

  std::span<const uint8_t> data_;
  const TevDibLayout& layout_;
  std::vector<uint32_t> palette_;
  TevImage& image_;
};

}  // namespace

int TevDecodeDib(std::span<const uint8_t> packed, const TevDibLayout& layout, TevImage& image) {
  // Emptied first, so the refusals below return without an image.
  image = TevImage{};
  if (layout.width <= 0 || layout.height <= 0 || layout.pixelOffset > packed.size() ||
      layout.pixelBytes > packed.size() - layout.pixelOffset)
    return TEV_STR_DIB_TRUNCATED;
  const bool runLength = IsRunLength(layout.compression);
  // Run-length data has no fixed size per row, so only plain rows can be measured this way; the
  // walker does its own checks.
  if (!runLength && layout.pixelBytes < layout.stride * static_cast<size_t>(layout.height))
    return TEV_STR_DIB_TRUNCATED;

  image = TevImage(layout.width, layout.height);
  PixelDecoder decoder(packed, layout, image);
  if (!runLength) {
    decoder.DecodeRows();
    return 0;
  }
  // Pixels a run-length picture skips keep the first colour of the table.
  std::fill(image.pixels.begin(), image.pixels.end(), decoder.Colour(0));
  if (int reason = decoder.DecodeRunLength()) {
    // Some pixels may already be written, so the half-drawn image is dropped.
    image = TevImage{};
    return reason;
  }
  return 0;
}
