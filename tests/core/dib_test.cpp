/*
 * Exercises a BMP reader from three sides: files on disk, byte buffers in memory, and drawing onto
 * a canvas that records calls instead of painting. Test files start as a TevBmpSpec, which is
 * turned into bytes and then loaded by path or through FromFileContents. A load that fails must
 * carry a text id, stay empty and draw nothing. The last part feeds damaged and random bytes
 * through one shared check, which counts the accepted files so that a run refusing everything is
 * noticed.
 */
#include "core/dib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/recording_canvas.h"

namespace {

namespace fs = std::filesystem;
using Call = TevRecordingCanvas::Call;
using CallKind = TevRecordingCanvas::Kind;

// A plain picture of the given size and bits, every pixel present.
TevBmpSpec Picture(int width, int height, uint16_t bitCount = 24) {
  // A negative height asks for rows stored top first, so the pixel buffer is sized from its
  // absolute value: Picture(5, -3) gets three rows. Pixels start as zero bytes.
  TevBmpSpec s;
  s.width = width;
  s.height = height;
  s.bitCount = bitCount;
  // Depths up to 8 bits get a full palette, 256 entries for 8 bits, so each possible pixel value
  // has a colour. Deeper pictures leave it empty.
  if (bitCount <= 8) s.palette.assign(size_t{1} << bitCount, 0x808080);
  s.pixels.assign(TevBmpStride(width, bitCount) * static_cast<size_t>(std::abs(height)), 0);
  return s;
}

// Loads from memory, for tests that do not care about the file system.
TEV_DIB Dib(const TevBmpSpec& spec) { return TEV_DIB::FromFileContents(TevBuildBmp(spec)); }

// The rectangle comes first, then the size of the picture drawn into it, which scaling leaves
// unchanged.
Call Stretched(int x, int y, int w, int h, int iw, int ih) {
  return {CallKind::StretchedImage, x, y, w, h, iw, ih};
}

// A folder of its own for each test's files, removed afterwards.
class DibFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id together keep tests running at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("tev_dib_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    // Clears what a run with the same process id may have left behind if it ended before TearDown.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Returns the path as a string, ready for the TEV_DIB constructor. The file lives until TearDown
  // removes the folder.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = dir_ / name;
    TevWriteBytes(path, bytes);
    return path.string();
  }

  fs::path dir_;
};

TEST_F(DibFileTest, TrueColourPictureLoadsWithoutPalette) {
  TevBmpSpec s = Picture(3, 2);
  s.pixels = TevPackBmpRows(3, 2, 24, {1, 2, 3, 4, 5, 6});
  const auto file = TevBuildBmp(s);
  TEV_DIB dib(Write("true.bmp", file));
  ASSERT_FALSE(dib.Failed()) << dib.FailureTextId();
  EXPECT_EQ(dib.FailureTextId(), 0);
  EXPECT_EQ(dib.FailureReason(), "");
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(dib.BitCount(), 24);
  EXPECT_TRUE(dib.Palette().empty());
  // Picture() holds everything after the 14-byte BMP file header: info header, any palette and
  // pixels.
  EXPECT_EQ(dib.Picture(), std::vector<uint8_t>(file.begin() + 14, file.end()));
}

TEST_F(DibFileTest, EightBitPictureWithTwentyColoursHasTwentyEntryPalette) {
  TevBmpSpec s = Picture(4, 4, 8);
  s.coloursUsed = 20;
  s.palette.clear();
  // Red, green and blue each get their own run of values, so swapped channels would show. The
  // largest is 219, which still fits a byte: entry 19 is 19, 119, 219.
  for (uint32_t i = 0; i < 20; ++i) s.palette.push_back(i << 16 | (100 + i) << 8 | (200 + i));
  TEV_DIB dib(Write("twenty.bmp", TevBuildBmp(s)));
  ASSERT_FALSE(dib.Failed());
  ASSERT_EQ(dib.Palette().size(), 20u);
  EXPECT_EQ(dib.Palette()[0], TevArgb(0, 100, 200));
  EXPECT_EQ(dib.Palette()[19], TevArgb(19, 119, 219));
}

TEST_F(DibFileTest, CoreHeaderReportsItsSixteenBitSize) {
  // 40000 does not fit a signed 16-bit value: the core header's sizes are unsigned.
  TevBmpSpec s = Picture(40000, 2, 1);
  // Twelve bytes is the size of the old core header. At one bit per pixel, the 40000 pixels of a
  // row take only 5000 bytes.
  s.headerSize = 12;
  TEV_DIB dib(Write("core.bmp", TevBuildBmp(s)));
  ASSERT_FALSE(dib.Failed()) << dib.FailureTextId();
  EXPECT_EQ(dib.Width(), 40000);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(dib.Palette().size(), 2u);
}

TEST_F(DibFileTest, TopDownPictureReportsPositiveHeight) {
  // The sign of the height only tells the row order, so callers must get 3 here, not -3.
  TEV_DIB dib(Write("top.bmp", TevBuildBmp(Picture(5, -3))));
  ASSERT_FALSE(dib.Failed());
  EXPECT_EQ(dib.Height(), 3);
}

TEST_F(DibFileTest, UnreadableFilesFailWithReason) {
  // A folder with a picture's name exists on disk but cannot be read as a file, so it must count
  // as one that cannot be opened.
  fs::create_directories(dir_ / "folder.bmp");
  const std::vector<uint8_t> good = TevBuildBmp(Picture(2, 2));
  struct Case {
    std::string name;
    int reason;
  };
  // The files are written while this array is being filled, so they exist before the loop starts.
  // Thirteen bytes is one short of the file header. The second NOT_BMP file is long enough and
  // fails by its first two letters. The last one lacks a single byte at the end.
  const Case cases[] = {
      {"", TEV_STR_DIB_CANNOT_OPEN},
      {(dir_ / "missing.bmp").string(), TEV_STR_DIB_CANNOT_OPEN},
      {(dir_ / "folder.bmp").string(), TEV_STR_DIB_CANNOT_OPEN},
      {Write("short.bmp", std::vector<uint8_t>(good.begin(), good.begin() + 13)), TEV_STR_DIB_NOT_BMP},
      {Write("letters.bmp", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), TEV_STR_DIB_NOT_BMP},
      {Write("cut.bmp", std::vector<uint8_t>(good.begin(), good.end() - 1)), TEV_STR_DIB_TRUNCATED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a value that none of the cases expects, so a LoadFile that leaves it untouched is
    // caught.
    int reason = -1;
    EXPECT_TRUE(TEV_DIB::LoadFile(c.name, &reason).empty());
    EXPECT_EQ(reason, c.reason);

    // The constructor must agree with LoadFile on the reason, and the failed object must stay
    // empty.
    TEV_DIB dib(c.name);
    EXPECT_TRUE(dib.Failed());
    EXPECT_EQ(dib.FailureTextId(), c.reason);
    EXPECT_TRUE(dib.Picture().empty());
    EXPECT_TRUE(dib.Palette().empty());
    EXPECT_FALSE(dib.ToBitmap().has_value());
  }
}

TEST_F(DibFileTest, EveryTruncationOfAFileIsRefused) {
  // With a shortened palette, the cuts fall in the headers, in the seven colours and in the
  // pixels. Each row of three pixels is padded to four bytes, so the longest cut loses only
  // padding and must still be refused.
  TevBmpSpec s = Picture(3, 3, 8);
  s.coloursUsed = 7;
  s.palette.resize(7);
  const auto file = TevBuildBmp(s);
  const std::string path = (dir_ / "cut.bmp").string();
  for (size_t size = 0; size < file.size(); ++size) {
    TevWriteBytes(path, std::vector<uint8_t>(file.begin(), file.begin() + size));
    TEV_DIB dib(path);
    EXPECT_TRUE(dib.Failed()) << size;
    EXPECT_NE(dib.FailureTextId(), 0) << size;
  }
  // The complete file under the same path loads, which shows that the refusals came from the
  // missing bytes alone.
  TevWriteBytes(path, file);
  EXPECT_FALSE(TEV_DIB(path).Failed());
}

TEST(DibTest, FailureReasonComesFromTheProgramTexts) {
  // The program resources are shared by the whole process, so a copy is kept here and put back at
  // the end.
  const TevResources saved = TevRes();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  for (int id = TEV_STR_DIB_CANNOT_OPEN; id <= TEV_STR_DIB_MEMORY; ++id)
    EXPECT_NE(TevRes().FindString(id), nullptr) << id;

  // Thirteen bytes cannot hold the file header, so this fails as NOT_BMP without needing a file.
  TEV_DIB dib = TEV_DIB::FromFileContents(std::vector<uint8_t>(13, 'B'));
  ASSERT_TRUE(dib.Failed());
  EXPECT_EQ(dib.FailureReason(), TevRes().String(TEV_STR_DIB_NOT_BMP));
  EXPECT_FALSE(dib.FailureReason().empty());
  TevSetResources(saved);
}

TEST(DibTest, ToBitmapGivesTheDecodedPicture) {
  TevBmpSpec s = Picture(2, 2, 1);
  s.palette = {0x000000, 0xFFFFFF};
  // Upside down, this pattern would read 0, 1, 1, 0, so a wrong row order cannot pass.
  s.pixels = TevPackBmpRows(2, 2, 1, {1, 0, 0, 1});
  const auto image = Dib(s).ToBitmap();
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, (std::vector<uint32_t>{TevArgb(255, 255, 255), TevArgb(0, 0, 0),
                                                  TevArgb(0, 0, 0), TevArgb(255, 255, 255)}));
}

// Draw records an Image call whose two sizes are equal, and leaves the position at 0, 0 when none
// is given. StretchDraw records the target rectangle beside the picture's own size.
TEST(DibTest, DrawAtOwnSizeAndStretched) {
  const TEV_DIB dib = Dib(Picture(7, 5));
  TevRecordingCanvas canvas;
  dib.Draw(canvas, 3, 4);
  dib.Draw(canvas);
  dib.StretchDraw(canvas, 1, 2, 30, 40);
  dib.StretchDraw(canvas, 1, 2, 0, 40);   // empty rectangles draw nothing
  dib.StretchDraw(canvas, 1, 2, 30, -1);
  EXPECT_EQ(canvas.Calls(), (std::vector<Call>{{CallKind::Image, 3, 4, 7, 5, 7, 5},
                                               {CallKind::Image, 0, 0, 7, 5, 7, 5},
                                               Stretched(1, 2, 30, 40, 7, 5)}));
}

TEST(DibTest, FailedPictureDrawsNothing) {
  // The signature is right but nothing follows it, so loading fails and each drawing method must
  // do nothing.
  const TEV_DIB dib = TEV_DIB::FromFileContents(std::vector<uint8_t>{'B', 'M'});
  TevRecordingCanvas canvas;
  dib.Draw(canvas, 0, 0);
  dib.StretchDraw(canvas, 0, 0, 10, 10);
  dib.DrawFitted(canvas, 0, 0, 10, 10);
  dib.TileDraw(canvas, 0, 0, 10, 10);
  EXPECT_TRUE(canvas.Calls().empty());
  EXPECT_EQ(dib.Width(), 0);
}

TEST(DibTest, DrawFittedKeepsTheAspectRatioCentred) {
  struct Case {
    int pw, ph;        // picture
    int x, y, w, h;    // rectangle
    Call expected;
  };
  // The side that limits the scale fills the rectangle, the other is computed in whole numbers and
  // the rest is split evenly. For 300x200 into 100x100 the height is 200 * 100 / 300 = 66, and the
  // top is (100 - 66) / 2 = 17. For 2x3 into 100x10 the width is 6 and the left edge 47.
  const Case cases[] = {
      {200, 100, 0, 0, 100, 100, Stretched(0, 25, 100, 50, 200, 100)},
      {100, 200, 0, 0, 100, 100, Stretched(25, 0, 50, 100, 100, 200)},
      {100, 100, 10, 20, 60, 60, Stretched(10, 20, 60, 60, 100, 100)},
      {300, 200, 0, 0, 100, 100, Stretched(0, 17, 100, 66, 300, 200)},  // truncated
      {3, 2, 5, 5, 10, 10, Stretched(5, 7, 10, 6, 3, 2)},
      {2, 3, 0, 0, 100, 10, Stretched(47, 0, 6, 10, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " into " << c.w << "x" << c.h);
    TevRecordingCanvas canvas;
    Dib(Picture(c.pw, c.ph)).DrawFitted(canvas, c.x, c.y, c.w, c.h);
    EXPECT_EQ(canvas.Calls(), std::vector<Call>{c.expected});
  }
}

TEST(DibTest, TileDrawFillsTheRectangle) {
  struct Case {
    const char* name;
    int pw, ph;
    int x, y, w, h;
    std::vector<Call> expected;
  };
  // Copies keep the aspect ratio and fill one side of the rectangle, then repeat along the other
  // until it is covered. 20x10 into 10x12 becomes 10x5, at 0, 5 and 10, the last reaching down to
  // 15. A copy that would shrink to zero, such as 10 * 1 / 1000, is held at one pixel, without
  // which the repeat could not advance.
  const Case cases[] = {
      {"side by side", 10, 10, 0, 0, 30, 10,
       {Stretched(0, 0, 10, 10, 10, 10), Stretched(10, 0, 10, 10, 10, 10),
        Stretched(20, 0, 10, 10, 10, 10)}},
      {"last copy reaches past", 10, 10, 0, 0, 25, 10,
       {Stretched(0, 0, 10, 10, 10, 10), Stretched(10, 0, 10, 10, 10, 10),
        Stretched(20, 0, 10, 10, 10, 10)}},
      {"stacked, scaled to the width", 20, 10, 0, 0, 10, 12,
       {Stretched(0, 0, 10, 5, 20, 10), Stretched(0, 5, 10, 5, 20, 10),
        Stretched(0, 10, 10, 5, 20, 10)}},
      {"rectangle away from the origin", 10, 10, 5, 7, 20, 10,
       {Stretched(5, 7, 10, 10, 10, 10), Stretched(15, 7, 10, 10, 10, 10)}},
      {"copies thinner than a pixel", 1000, 1, 0, 0, 10, 3,
       {Stretched(0, 0, 10, 1, 1000, 1), Stretched(0, 1, 10, 1, 1000, 1),
        Stretched(0, 2, 10, 1, 1000, 1)}},
      {"copies narrower than a pixel", 1, 1000, 0, 0, 2, 10,
       {Stretched(0, 0, 1, 10, 1, 1000), Stretched(1, 0, 1, 10, 1, 1000)}},
      {"empty rectangle", 10, 10, 0, 0, 0, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TevRecordingCanvas canvas;
    Dib(Picture(c.pw, c.ph)).TileDraw(canvas, c.x, c.y, c.w, c.h);
    EXPECT_EQ(canvas.Calls(), c.expected);
  }
}

// Seeds for the fuzz-style test: one valid file of each kind the reader knows.
std::vector<std::vector<uint8_t>> Seeds() {
  std::vector<std::vector<uint8_t>> seeds;
  for (uint16_t bits : {1, 4, 8, 16, 24, 32}) {
    TevBmpSpec s = Picture(5, 3, bits);
    // Multiplying by 37 and keeping the low byte gives varied pixels that are the same on each
    // run.
    for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<uint8_t>(i * 37);
    seeds.push_back(TevBuildBmp(s));
  }
  TevBmpSpec core = Picture(3, 2, 8);
  core.headerSize = 12;
  seeds.push_back(TevBuildBmp(core));
  TevBmpSpec fields = Picture(3, 2, 16);
  fields.compression = TEV_BI_BITFIELDS;
  // Five bits of red, six of green and five of blue.
  fields.masks = {0xF800, 0x07E0, 0x001F};
  seeds.push_back(TevBuildBmp(fields));
  TevBmpSpec v5 = Picture(3, -2, 32);
  // 124 bytes is the version 5 header. This seed also stores its rows top first.
  v5.headerSize = 124;
  v5.compression = TEV_BI_BITFIELDS;
  v5.masks = {0xFF0000, 0xFF00, 0xFF};
  seeds.push_back(TevBuildBmp(v5));
  TevBmpSpec rle8 = Picture(4, 3, 8);
  rle8.compression = TEV_BI_RLE8;
  // Holds a run of three pixels, an end of line, four literal pixels, a move, a run of two and the
  // end mark, so mutations can hit each kind of RLE8 code.
  rle8.pixels = {3, 1, 0, 0, 0, 4, 1, 2, 3, 4, 0, 2, 1, 0, 2, 5, 0, 1};
  seeds.push_back(TevBuildBmp(rle8));
  TevBmpSpec rle4 = Picture(4, 3, 4);
  rle4.compression = TEV_BI_RLE4;
  // In RLE4 one byte holds two pixels: 4, 0x12 gives 1, 2, 1, 2. The literal block of three
  // pixels, 3, 1, 2, leaves the last half byte unused.
  rle4.pixels = {4, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 0, 2, 0x77, 0, 1};
  seeds.push_back(TevBuildBmp(rle4));
  return seeds;
}

// Whatever the bytes, the reader answers without reading past them, and a
// picture it accepts is whole and can be drawn.
void CheckAnyFile(const std::vector<uint8_t>& file, int& loaded) {
  const TEV_DIB dib = TEV_DIB::FromFileContents(file);
  TevRecordingCanvas canvas;
  if (dib.Failed()) {
    // A fatal assertion leaves only this helper, so callers ask HasFatalFailure before they go on.
    ASSERT_NE(dib.FailureTextId(), 0);
    return;
  }
  ++loaded;
  ASSERT_GT(dib.Width(), 0);
  ASSERT_GT(dib.Height(), 0);
  ASSERT_LE(dib.Palette().size(), 256u);
  // Huge pictures are decoded by the same code as small ones; making their
  // pixels thousands of times would only slow the test down.
  if (int64_t{dib.Width()} * dib.Height() > (1 << 20)) return;
  const auto image = dib.ToBitmap();
  ASSERT_TRUE(image.has_value());
  ASSERT_TRUE(image->Valid());
  ASSERT_EQ(image->width, dib.Width());
  ASSERT_EQ(image->height, dib.Height());
  // The rectangle is not empty, so an accepted picture has to leave at least one recorded call.
  dib.DrawFitted(canvas, 0, 0, 64, 48);
  dib.TileDraw(canvas, 0, 0, 64, 48);
  ASSERT_FALSE(canvas.Calls().empty());
}

TEST(DibFuzzTest, MutatedAndTruncatedFilesNeverCrash) {
  // The fixed seed repeats the same files on each run, so a failure can be reproduced.
  std::mt19937 random(20240607);
  const auto seeds = Seeds();
  int loaded = 0, tried = 0;
  for (const auto& seed : seeds) {
    // A seed that did not load would make its mutations test little more than the first refusal.
    ASSERT_FALSE(TEV_DIB::FromFileContents(seed).Failed());
    for (int round = 0; round < 1500; ++round, ++tried) {
      std::vector<uint8_t> file = seed;
      // Most changes land in the headers, where the sizes are.
      const int changes = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < changes; ++i) {
        // Two changes in three stay within the first 70 bytes. The minimum keeps the index inside
        // shorter seeds.
        const size_t span = random() % 3 ? std::min<size_t>(file.size(), 70) : file.size();
        file[random() % span] = static_cast<uint8_t>(random());
      }
      // The cut may leave anything from an empty file to the full length. Growth comes afterwards,
      // so one file can be both cut and padded.
      if (random() % 4 == 0) file.resize(random() % (file.size() + 1));
      if (random() % 8 == 0) file.resize(file.size() + random() % 64, static_cast<uint8_t>(random()));
      CheckAnyFile(file, loaded);
      if (HasFatalFailure()) return;
    }
  }
  // The rounds must reach past the first checks: many changes are harmless.
  EXPECT_GT(loaded, tried / 10);
  // Some files must be refused too, or the changes did no damage. Eleven seeds of 1500 rounds make
  // 16500 tries, so the lower bound above is 1650.
  EXPECT_LT(loaded, tried);
}

TEST(DibFuzzTest, RandomHeadersNeverCrash) {
  std::mt19937 random(77);
  const uint32_t headerSizes[] = {12, 40, 52, 56, 108, 124, 64, 16};
  const uint16_t bitCounts[] = {1, 4, 8, 16, 24, 32};
  int loaded = 0;
  for (int round = 0; round < 5000; ++round) {
    // Never fewer than 18 bytes, so the header size written at offset 14 always fits.
    std::vector<uint8_t> file(18 + random() % 400);
    for (auto& b : file) b = static_cast<uint8_t>(random());
    // Writes the lowest byte first, as BMP stores numbers, and drops bytes that would fall past
    // the end of a short file.
    auto put = [&](size_t at, uint32_t value, int bytes) {
      for (int b = 0; b < bytes && at + b < file.size(); ++b)
        file[at + b] = static_cast<uint8_t>(value >> (8 * b));
    };
    file[0] = 'B', file[1] = 'M';
    const uint32_t headerSize = headerSizes[random() % std::size(headerSizes)];
    put(14, headerSize, 4);
    // Half of them get small sizes and sound fields, so they reach the later checks.
    if (random() % 2) {
      const uint32_t bits = bitCounts[random() % std::size(bitCounts)];
      // Mostly zero, otherwise up to 599, which can point beyond the file.
      put(10, random() % 3 ? 0 : random() % 600, 4);
      if (headerSize == 12) {
        // The core header keeps width, height, planes and bit count as 2-byte fields, so its
        // offsets differ from those of the longer headers.
        put(18, random() % 9, 2), put(20, random() % 9, 2), put(22, 1, 2), put(24, bits, 2);
      } else {
        // Runs from -8 to 8, which covers both row orders and the invalid height of zero.
        const int32_t height = static_cast<int32_t>(random() % 17) - 8;
        put(18, random() % 9, 4), put(22, static_cast<uint32_t>(height), 4);
        put(26, 1, 2), put(28, bits, 2), put(30, random() % 4, 4), put(34, random() % 64, 4);
        put(46, random() % 3 ? 0 : random() % 20, 4);
      }
    }
    CheckAnyFile(file, loaded);
    if (HasFatalFailure()) return;
  }
  // At least one file must load, or the drawing checks never ran.
  EXPECT_GT(loaded, 0);
}

}  // namespace
