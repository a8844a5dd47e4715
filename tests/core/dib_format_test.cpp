/*
 * Tests the path from the bytes of a BMP file to a decoded picture: unpacking drops the file
 * header, reading the layout finds the size, colour table and pixels, and decoding produces opaque
 * pixels with the top row first. Files are built from a spec, which a test alters in one or two
 * places, or are patched byte by byte afterwards. Bad files must be refused with a particular
 * reason code, where 0 means success. Good ones cover header sizes, bit depths, masks, palettes
 * and run-length data.
 */
#include "core/dib_format.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/bmp_builder.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

// A 2 x 2 picture of the given bits with its pixel bytes complete.
TevBmpSpec Small(uint16_t bitCount) {
  TevBmpSpec s;
  s.bitCount = bitCount;
  // Up to 8 bits the pixels are palette indices, so a full table of 2 to the power bitCount
  // entries is supplied, all black.
  if (bitCount <= 8) s.palette.assign(size_t{1} << bitCount, 0);
  // The stride includes padding. At 24 bits, 2 pixels take 6 bytes padded to 8, so the two rows
  // take 16 and the whole file 14 + 40 + 16 = 70 bytes.
  s.pixels.assign(TevBmpStride(2, bitCount) * 2, 0);
  return s;
}

void Put32At(std::vector<uint8_t>& file, size_t at, uint32_t v) {
  // Writes the lowest byte first, as BMP fields are stored. The four bytes must already exist,
  // since the vector doesn't grow.
  for (int b = 0; b < 4; ++b) file[at + b] = static_cast<uint8_t>(v >> (8 * b));
}

// Unpacks and decodes a whole file; fails the test on a refusal.
TevImage Decode(const std::vector<uint8_t>& file, TevDibLayout* layoutOut = nullptr) {
  std::vector<uint8_t> packed;
  TevDibLayout layout;
  TevImage image;
  // The three steps run in this order because each needs the result of the one before. They use
  // EXPECT since ASSERT can't be used in a function that returns a value.
  EXPECT_EQ(TevUnpackBmpFile(file, packed), 0);
  EXPECT_EQ(TevReadDibLayout(packed, layout), 0);
  EXPECT_EQ(TevDecodeDib(packed, layout, image), 0);
  if (layoutOut) *layoutOut = layout;
  return image;
}

std::vector<uint32_t> Opaque(std::vector<uint32_t> rgb) {
  for (auto& v : rgb) v = Opaque(v);
  return rgb;
}

struct BadFile {
  const char* name;
  std::vector<uint8_t> file;
  int reason;
};

std::vector<BadFile> BadFiles() {
  std::vector<BadFile> cases;
  // Takes the file by value, so a caller can patch the same vector again for its next case without
  // changing those already added.
  auto add = [&](const char* name, std::vector<uint8_t> file, int reason) {
    cases.push_back({name, std::move(file), reason});
  };
  // The spec is a copy and is altered before the file is built, so a header field can disagree
  // with the palette and pixels that follow it.
  auto with = [](TevBmpSpec s, auto change) {
    change(s);
    return TevBuildBmp(s);
  };
  const std::vector<uint8_t> good24 = TevBuildBmp(Small(24));

  // One byte less than the 14-byte file header, so it is refused as no BMP at all, not as a cut
  // one.
  add("thirteen bytes", std::vector<uint8_t>(good24.begin(), good24.begin() + 13), TEV_STR_DIB_NOT_BMP);
  add("empty", {}, TEV_STR_DIB_NOT_BMP);
  {
    auto f = good24;
    f[1] = 'A';
    add("other letters", f, TEV_STR_DIB_NOT_BMP);
  }
  // The missing byte is row padding and not colour, yet the rows must be complete.
  add("pixels one byte short", std::vector<uint8_t>(good24.begin(), good24.end() - 1),
      TEV_STR_DIB_TRUNCATED);
  // 16 of the 40 header bytes are left.
  add("file ends in the header", std::vector<uint8_t>(good24.begin(), good24.begin() + 30),
      TEV_STR_DIB_TRUNCATED);
  // Two of the four bytes of the header size are left, so the size itself can't be read.
  add("file ends before the header size", std::vector<uint8_t>(good24.begin(), good24.begin() + 16),
      TEV_STR_DIB_TRUNCATED);
  {
    auto f = TevBuildBmp(Small(8));
    // The table needs 256 x 4 = 1024 bytes and gets 100.
    f.resize(14 + 40 + 100);
    add("file ends in the colour table", f, TEV_STR_DIB_TRUNCATED);
  }
  add("width 0", with(Small(24), [](auto& s) { s.width = 0; }), TEV_STR_DIB_SIZE);
  add("negative width", with(Small(24), [](auto& s) { s.width = -2; }), TEV_STR_DIB_SIZE);
  add("height 0", with(Small(24), [](auto& s) { s.height = 0; }), TEV_STR_DIB_SIZE);
  add("core width 0", with(Small(24), [](auto& s) { s.headerSize = 12; s.width = 0; }),
      TEV_STR_DIB_SIZE);
  // INT32_MIN has no positive counterpart in 32 bits, so it must be refused before the sign is
  // removed for a top-down picture.
  add("lowest height", with(Small(24), [](auto& s) { s.height = INT32_MIN; }), TEV_STR_DIB_SIZE);
  add("absurd width and height",
      with(Small(32), [](auto& s) { s.width = 0x7FFFFFFF; s.height = 0x7FFFFFFF; }),
      TEV_STR_DIB_TOO_LARGE);
  // A row of 0x40000000 pixels at 4 bytes is 2^32 bytes, which would wrap to 0 in 32 bits and make
  // the picture look tiny.
  add("absurd top-down height",
      with(Small(32), [](auto& s) { s.width = 0x40000000; s.height = -0x40000000; }),
      TEV_STR_DIB_TOO_LARGE);
  // 8000 x 3 x 8000 is 192,000,000 bytes. That size is within the limit, so the reason must be the
  // missing pixels and not the size.
  add("large size without its pixels",
      with(Small(24), [](auto& s) { s.width = 8000; s.height = 8000; }), TEV_STR_DIB_TRUNCATED);
  // One more than 8 bits can index; the next case does the same at 1 bit, where 2 is the most.
  add("257 colours", with(Small(8), [](auto& s) { s.coloursUsed = 257; }), TEV_STR_DIB_COLOURS);
  add("3 colours at 1 bit", with(Small(1), [](auto& s) { s.coloursUsed = 3; }), TEV_STR_DIB_COLOURS);
  // At 4 bytes an entry this count comes to 2^32 bytes, which wraps to 0 in 32 bits, so the count
  // has to be checked before the multiplication.
  add("huge colour count at 24 bits",
      with(Small(24), [](auto& s) { s.coloursUsed = 0x40000000; }), TEV_STR_DIB_COLOURS);
  // 200 colours are an acceptable count, but their 800 bytes don't fit in the 16 that follow the
  // header, hence a different reason from the case above.
  add("colour table beyond the file", with(Small(24), [](auto& s) { s.coloursUsed = 200; }),
      TEV_STR_DIB_TRUNCATED);
  add("bit count 3", with(Small(8), [](auto& s) { s.bitCount = 3; }), TEV_STR_DIB_BIT_COUNT);
  add("bit count 0", with(Small(24), [](auto& s) { s.bitCount = 0; }), TEV_STR_DIB_BIT_COUNT);
  add("two planes", with(Small(24), [](auto& s) { s.planes = 2; }), TEV_STR_DIB_BIT_COUNT);
  add("16 bits in a core header", with(Small(16), [](auto& s) { s.headerSize = 12; }),
      TEV_STR_DIB_BIT_COUNT);
  add("header size 20", with(Small(24), [](auto& s) { s.headerSize = 20; }), TEV_STR_DIB_HEADER);
  add("header size 0", with(Small(24), [](auto& s) { s.headerSize = 0; }), TEV_STR_DIB_HEADER);
  // Adding the 14 bytes of the file header to this size would wrap to 13 in 32 bits.
  add("header size 0xFFFFFFFF", with(Small(24), [](auto& s) { s.headerSize = 0xFFFFFFFF; }),
      TEV_STR_DIB_HEADER);
  {
    auto f = with(Small(24), [](auto& s) { s.headerSize = 124; });
    // Leaves 100 bytes of a header that claims 124.
    f.resize(14 + 100);
    add("124-byte header cut", f, TEV_STR_DIB_TRUNCATED);
  }
  add("compressed as JPEG", with(Small(24), [](auto& s) { s.compression = 4; }),
      TEV_STR_DIB_COMPRESSION);
  add("run length at 24 bits", with(Small(24), [](auto& s) { s.compression = TEV_BI_RLE8; }),
      TEV_STR_DIB_COMPRESSION);
  // Run-length data is accepted for bottom-up pictures and refused with a negative height.
  add("run length top-down",
      with(Small(8), [](auto& s) { s.compression = TEV_BI_RLE8; s.height = -2; }),
      TEV_STR_DIB_COMPRESSION);
  add("bit fields at 8 bits", with(Small(8), [](auto& s) { s.compression = TEV_BI_BITFIELDS; }),
      TEV_STR_DIB_COMPRESSION);
  {
    // The masks take 12 bytes after the 40-byte header. None are given and the pixels are cleared,
    // so nothing is left to read them from.
    auto f = with(Small(16), [](auto& s) { s.compression = TEV_BI_BITFIELDS; s.pixels.clear(); });
    add("bit-field masks beyond the file", f, TEV_STR_DIB_TRUNCATED);
  }
  add("run-length size beyond the file",
      with(Small(8), [](auto& s) {
        s.compression = TEV_BI_RLE8;
        s.pixels = {0, 1};
        // The header claims one byte more than the data has.
        s.sizeImage = 3;
      }),
      TEV_STR_DIB_TRUNCATED);
  {
    auto f = good24;
    Put32At(f, 10, static_cast<uint32_t>(f.size() + 1));
    add("pixel offset beyond the file", f, TEV_STR_DIB_OFFSET);
    // Adding the 16 pixel bytes to this offset gives exactly 2^32, so a 32-bit sum would wrap to 0
    // and seem to fit.
    Put32At(f, 10, 0xFFFFFFF0u);
    add("pixel offset far beyond the file", f, TEV_STR_DIB_OFFSET);
    Put32At(f, 10, 5);
    add("pixel offset inside the file header", f, TEV_STR_DIB_OFFSET);
  }
  {
    auto f = TevBuildBmp(Small(8));
    // The table runs from byte 54 to 1078, so offset 70 points at its fifth entry.
    Put32At(f, 10, 14 + 40 + 16);
    add("pixel offset inside the colour table", f, TEV_STR_DIB_OFFSET);
  }
  {
    auto f = good24;
    // The offset is inside the file but leaves 4 of the 16 pixel bytes, so the reason is a cut
    // file and not a bad offset.
    Put32At(f, 10, static_cast<uint32_t>(f.size() - 4));
    add("pixel offset leaves too few pixels", f, TEV_STR_DIB_TRUNCATED);
  }
  return cases;
}

TEST(DibFormatTest, BadFilesAreRefusedWithTheirReason) {
  for (const BadFile& c : BadFiles()) {
    SCOPED_TRACE(c.name);
    // Starts with content to show that a refusal empties the output and doesn't leave old bytes
    // behind.
    std::vector<uint8_t> packed{1, 2, 3};
    EXPECT_EQ(TevUnpackBmpFile(c.file, packed), c.reason);
    EXPECT_TRUE(packed.empty());
  }
}

// Offsets count from the start of the packed bitmap, which has no file header, so a table right
// after a 40-byte header is at 40. Bit-field masks push it to 52, and a core header brings it down
// to 12.
TEST(DibFormatTest, GoodLayouts) {
  struct Case {
    const char* name;
    TevBmpSpec spec;
    int colours;
    size_t tableOffset;
  };
  TevBmpSpec eight = Small(8);
  eight.palette.resize(20);
  eight.coloursUsed = 20;
  TevBmpSpec core = Small(8);
  core.headerSize = 12;
  TevBmpSpec coreTrue = Small(24);
  coreTrue.headerSize = 12;
  TevBmpSpec v5 = Small(24);
  v5.headerSize = 124;
  TevBmpSpec fields = Small(16);
  fields.compression = TEV_BI_BITFIELDS;
  fields.masks = {0xF800, 0x07E0, 0x001F};
  TevBmpSpec optimised = Small(24);  // a true-colour picture may carry a suggested palette
  optimised.coloursUsed = 5;
  optimised.palette.resize(5);
  const Case cases[] = {
      {"1 bit", Small(1), 2, 40},          {"4 bits", Small(4), 16, 40},
      {"8 bits, 20 used", eight, 20, 40},  {"16 bits", Small(16), 0, 40},
      {"24 bits", Small(24), 0, 40},       {"32 bits", Small(32), 0, 40},
      {"core 8 bits", core, 256, 12},      {"core 24 bits", coreTrue, 0, 12},
      {"124-byte header", v5, 0, 124},     {"bit fields after the header", fields, 0, 52},
      {"24 bits with a palette", optimised, 5, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> packed;
    ASSERT_EQ(TevUnpackBmpFile(TevBuildBmp(c.spec), packed), 0);
    TevDibLayout layout;
    ASSERT_EQ(TevReadDibLayout(packed, layout), 0);
    EXPECT_EQ(layout.width, 2);
    EXPECT_EQ(layout.height, 2);
    EXPECT_EQ(layout.bitCount, c.spec.bitCount);
    EXPECT_EQ(layout.colourCount, c.colours);
    EXPECT_EQ(layout.colourTableOffset, c.tableOffset);
    EXPECT_EQ(TevDibPalette(packed, layout).size(), static_cast<size_t>(c.colours));
    // The pixels are the last thing in the packed bitmap, so their offset is its size less theirs.
    // A palette at 24 bits has to be counted, or the offset would fall 20 bytes short for five
    // colours.
    EXPECT_EQ(layout.pixelOffset, packed.size() - c.spec.pixels.size());
  }
}

TEST(DibFormatTest, TrueColourRowsAreStoredBottomUpAndPadded) {
  // 3 pixels x 3 bytes = 9 bytes, padded to 12 per row.
  const std::vector<uint32_t> top = {kRed, kGreen, kBlue, kWhite, 0x123456, 0x000000};
  TevBmpSpec s;
  s.width = 3;
  s.height = 2;
  s.pixels = TevPackBmpRows(3, 2, 24, top);
  ASSERT_EQ(s.pixels.size(), 24u);
  s.pixels[9] = s.pixels[10] = s.pixels[11] = 0xAB;  // padding must not show
  // The first stored row is the bottom one.
  EXPECT_EQ(s.pixels[2], 0xFF);  // red byte of the white pixel

  TevImage image = Decode(TevBuildBmp(s));
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels, Opaque(top));
}

TEST(DibFormatTest, NegativeHeightStoresRowsTopDown) {
  const std::vector<uint32_t> top = {kRed, kGreen, kBlue, kWhite};
  TevBmpSpec s;
  // The sign gives the direction only: the layout reports a height of 2 with topDown set.
  s.height = -2;
  s.pixels = TevPackBmpRows(2, 2, 24, top, /*topDown=*/true);
  TevDibLayout layout;
  TevImage image = Decode(TevBuildBmp(s), &layout);
  EXPECT_TRUE(layout.topDown);
  EXPECT_EQ(layout.height, 2);
  EXPECT_EQ(image.pixels, Opaque(top));
}

TEST(DibFormatTest, PaletteIndicesAtEveryDepth) {
  struct Case {
    int bits;
    int width;
  };
  // Widths that cross byte boundaries inside a row.
  for (Case c : {Case{1, 10}, Case{4, 3}, Case{8, 5}}) {
    SCOPED_TRACE(c.bits);
    const int colours = 1 << c.bits;
    std::vector<uint32_t> indices, expected;
    // Steps of 7 spread the indices over the palette: at 4 bits they run 0, 7, 14, 5, 12, 3.
    for (int i = 0; i < c.width * 2; ++i) indices.push_back(static_cast<uint32_t>((i * 7) % colours));
    TevBmpSpec s;
    s.width = c.width;
    s.bitCount = static_cast<uint16_t>(c.bits);
    // The three channels follow different formulas, so swapped channels show. Entry 7 is 0x07F85D.
    for (int i = 0; i < colours; ++i)
      s.palette.push_back(static_cast<uint32_t>((i << 16) | ((255 - i) << 8) | (i ^ 0x5A)));
    s.pixels = TevPackBmpRows(c.width, 2, c.bits, indices);
    for (uint32_t i : indices) expected.push_back(Opaque(s.palette[i]));
    EXPECT_EQ(Decode(TevBuildBmp(s)).pixels, expected);
  }
}

TEST(DibFormatTest, IndexBeyondTheUsedColoursIsBlack) {
  TevBmpSpec s;
  s.bitCount = 8;
  s.coloursUsed = 20;
  s.palette.assign(20, kWhite);
  s.palette[19] = kGreen;
  // 19 is the last entry and 20 the first beyond it. In the packed bitmap the pixels follow the
  // table directly, so an unchecked index 20 would take pixel bytes for a colour.
  s.pixels = TevPackBmpRows(2, 2, 8, {19, 20, 0, 255});
  EXPECT_EQ(Decode(TevBuildBmp(s)).pixels, Opaque({kGreen, 0, kWhite, 0}));
}

TEST(DibFormatTest, CoreHeaderHasThreeByteColours) {
  TevBmpSpec s;
  s.headerSize = 12;
  s.bitCount = 1;
  s.palette = {kBlue, 0xFFFF00};
  s.pixels = TevPackBmpRows(2, 2, 1, {0, 1, 1, 0});
  TevDibLayout layout;
  TevImage image = Decode(TevBuildBmp(s), &layout);
  EXPECT_EQ(layout.colourEntrySize, 3u);
  EXPECT_EQ(image.pixels, Opaque({kBlue, 0xFFFF00, 0xFFFF00, kBlue}));
}

// Narrow channels are scaled to the full byte: in 0x4210 each is 16 of 31, which becomes 132
// (0x84), where a plain shift would give 128 and never reach 255. The top bit in 5-5-5 and the
// fourth byte in plain 32-bit pixels must not affect the colour.
TEST(DibFormatTest, SixteenAndThirtyTwoBitPixels) {
  struct Case {
    const char* name;
    uint16_t bits;
    uint32_t compression;
    std::vector<uint32_t> masks;
    uint32_t headerSize;
    std::vector<uint32_t> stored;
    std::vector<uint32_t> expected;
  };
  const Case cases[] = {
      {"16 bits 5-5-5", 16, TEV_BI_RGB, {}, 40,
       {0x7C00, 0x03E0, 0x001F, 0x8000 | 0x4210},
       {kRed, kGreen, kBlue, 0x848484}},
      {"16 bits 5-6-5 fields", 16, TEV_BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, 40,
       {0xF800, 0x07E0, 0x001F, 0xFFFF},
       {kRed, kGreen, kBlue, kWhite}},
      {"32 bits, fourth byte ignored", 32, TEV_BI_RGB, {}, 40,
       {0x00FF0000, 0x7F00FF00, 0xFF0000FF, 0x12345678},
       {kRed, kGreen, kBlue, 0x345678}},
      {"32 bits fields in a 108-byte header", 32, TEV_BI_BITFIELDS,
       {0x000000FF, 0x0000FF00, 0x00FF0000}, 108,
       {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00563412},
       {kRed, kGreen, kBlue, 0x123456}},
      {"no mask gives zero", 16, TEV_BI_BITFIELDS, {0, 0x07E0, 0x001F}, 40,
       {0xF800, 0x07E0, 0x001F, 0xFFFF},
       {0, kGreen, kBlue, 0x00FFFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TevBmpSpec s;
    s.headerSize = c.headerSize;
    s.bitCount = c.bits;
    s.compression = c.compression;
    s.masks = c.masks;
    s.pixels = TevPackBmpRows(2, 2, c.bits, c.stored);
    EXPECT_EQ(Decode(TevBuildBmp(s)).pixels, Opaque(c.expected));
  }
}

TEST(DibFormatTest, GapBeforePixelsIsLeftOutOfThePackedBitmap) {
  TevBmpSpec s = Small(24);
  s.pixels = TevPackBmpRows(2, 2, 24, {kRed, kGreen, kBlue, kWhite});
  const auto contiguous = TevBuildBmp(s);
  // The file header's pixel offset accounts for the gap. Unpacking closes it, so later steps find
  // the pixels right after the table.
  s.gapBeforePixels = 10;
  const auto gapped = TevBuildBmp(s);

  std::vector<uint8_t> packed;
  ASSERT_EQ(TevUnpackBmpFile(gapped, packed), 0);
  EXPECT_EQ(packed, std::vector<uint8_t>(contiguous.begin() + 14, contiguous.end()));
  EXPECT_EQ(Decode(gapped).pixels, Opaque({kRed, kGreen, kBlue, kWhite}));

  s.gapBeforePixels = 0;
  // An offset of 0 is taken to mean directly after the table, unlike the offset of 5 refused among
  // the bad files.
  s.zeroPixelOffset = true;  // some writers leave it 0
  EXPECT_EQ(Decode(TevBuildBmp(s)).pixels, Opaque({kRed, kGreen, kBlue, kWhite}));
}

TEST(DibFormatTest, PackedBitmapKeepsTheFileBytesAfterTheFileHeader) {
  TevBmpSpec s = Small(8);
  s.pixels = {1, 2, 0, 0, 3, 4, 0, 0};
  const auto file = TevBuildBmp(s);
  std::vector<uint8_t> packed;
  ASSERT_EQ(TevUnpackBmpFile(file, packed), 0);
  EXPECT_EQ(packed, std::vector<uint8_t>(file.begin() + 14, file.end()));
}

// Run-length pictures: 4 x 3, four colours.
class RunLengthTest : public ::testing::Test {
 protected:
  std::vector<uint8_t> File(uint32_t compression, std::vector<uint8_t> data) {
    TevBmpSpec s;
    s.width = 4;
    s.height = 3;
    s.bitCount = compression == TEV_BI_RLE8 ? 8 : 4;
    s.compression = compression;
    s.coloursUsed = 4;
    // Data bytes index this palette: 0 white, 1 red, 2 green, 3 blue.
    s.palette = {kWhite, kRed, kGreen, kBlue};
    s.pixels = std::move(data);
    return TevBuildBmp(s);
  }
  // Gives the reason of the first step that refuses, or 0 when the picture decodes. A refused
  // decode must also leave no half-drawn pixels in the image.
  int Refusal(const std::vector<uint8_t>& file) {
    std::vector<uint8_t> packed;
    TevDibLayout layout;
    TevImage image;
    if (int reason = TevUnpackBmpFile(file, packed)) return reason;
    if (int reason = TevReadDibLayout(packed, layout)) return reason;
    int reason = TevDecodeDib(packed, layout, image);
    if (reason != 0) {
      EXPECT_TRUE(image.pixels.empty());
    }
    return reason;
  }
  const uint32_t W = Opaque(kWhite), R = Opaque(kRed), G = Opaque(kGreen), B = Opaque(kBlue);
};

TEST_F(RunLengthTest, EightBitRunsEscapesAndSkippedPixels) {
  // The literal leaves the position at column 3, and the move of (0, 1) keeps that column, so the
  // blue pixel ends the middle row. The run of 9 greens starts at column 0 of the top row and is
  // cut to 4.
  const auto file = File(TEV_BI_RLE8, {
                                          0, 3, 1, 2, 1, 0,  // bottom row: literal, padded
                                          0, 2, 0, 1,        // move up a row, same column
                                          1, 3,              // one blue
                                          0, 0,              // end of line
                                          9, 2,              // longer than the row: cut
                                          0, 1,              // end of picture
                                      });
  // Pixels the data skips keep the first colour.
  EXPECT_EQ(Decode(file).pixels, (std::vector<uint32_t>{G, G, G, G,  //
                                                        W, W, W, B,  //
                                                        R, G, R, W}));
}

TEST_F(RunLengthTest, FourBitRunsAlternateTheirTwoColours) {
  // Each half byte is a pixel, high half first. The run byte 0x12 repeats as 1, 2, 1, 2; the
  // literal 0x31, 0x20 gives 3, 1, 2 and leaves its last half unused.
  const auto file = File(TEV_BI_RLE4, {
                                          4, 0x12, 0, 0,        // red green red green
                                          0, 3, 0x31, 0x20,     // literal blue red green, padded
                                          0, 0,                 // end of line
                                          0, 1,
                                      });
  EXPECT_EQ(Decode(file).pixels, (std::vector<uint32_t>{W, W, W, W,  //
                                                        B, R, G, W,  //
                                                        R, G, R, G}));
}

TEST_F(RunLengthTest, MissingEndIsAcceptedOnlyAfterTheLastRow) {
  // All three rows are finished by an end of line, so the missing end of picture is forgiven; the
  // next case stops after one row and is refused.
  EXPECT_EQ(Refusal(File(TEV_BI_RLE8, {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 0})), 0);
  EXPECT_EQ(Refusal(File(TEV_BI_RLE8, {4, 1, 0, 0})), TEV_STR_DIB_BAD_DATA);
  EXPECT_EQ(Refusal(File(TEV_BI_RLE8, {})), TEV_STR_DIB_BAD_DATA);
  EXPECT_EQ(Refusal(File(TEV_BI_RLE8, {4})), TEV_STR_DIB_BAD_DATA);
  EXPECT_EQ(Refusal(File(TEV_BI_RLE8, {0, 2, 1})), TEV_STR_DIB_BAD_DATA);           // move cut
  EXPECT_EQ(Refusal(File(TEV_BI_RLE8, {0, 4, 1, 2, 3})), TEV_STR_DIB_BAD_DATA);     // literal cut
  // Five 4-bit pixels fill three bytes, and literals are padded to an even count, so the fourth
  // byte is missing even though no pixel is.
  EXPECT_EQ(Refusal(File(TEV_BI_RLE4, {0, 5, 0x12, 0x12, 0x10})), TEV_STR_DIB_BAD_DATA);  // padding
  // Moving outside the picture is no error in itself; nothing is drawn there and the end of
  // picture follows.
  EXPECT_EQ(Refusal(File(TEV_BI_RLE8, {0, 2, 200, 200, 0, 1})), 0);  // moved off the picture
}

}  // namespace
