// The BMP files the 3D views save: the exact bytes of small pictures, the
// row padding, and a saved picture read back equal by the BMP reader.
#include "core/bmp_writer.h"

#include <gtest/gtest.h>

#include "core/dib.h"
#include "tests/support/temp_folder.h"

namespace bmp_writer_test {

// Reads lowest byte first, whatever the machine's own byte order. The top byte is widened to
// uint32_t before its shift, since as a plain int a value of 0x80 or more would run into the sign
// bit. `at + 3` must lie inside the vector.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

}  // namespace bmp_writer_test

using bmp_writer_test::Le32;

// Three pixels of 3 bytes make 9, padded to 12 per row. Two rows give 24, and the 14-byte file
// header and 40-byte info header bring the file to 78.
TEST(BmpWriterTest, AThreeByTwoPictureIs78BytesWithPaddedRowsBottomFirst) {
  TevImage image(3, 2);
  // Top row red, green, blue; bottom row three greys.
  image.SetPixel(0, 0, TevArgb(255, 0, 0));
  image.SetPixel(1, 0, TevArgb(0, 255, 0));
  image.SetPixel(2, 0, TevArgb(0, 0, 255));
  for (int x = 0; x < 3; ++x) image.SetPixel(x, 1, TevArgb(10 + x, 20 + x, 30 + x));
  std::vector<uint8_t> b = TevBmpFileBytes(image);
  ASSERT_EQ(b.size(), 78u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(Le32(b, 2), 78u);
  EXPECT_EQ(Le32(b, 6), 0u);
  EXPECT_EQ(Le32(b, 10), 54u);
  EXPECT_EQ(Le32(b, 14), 40u);
  EXPECT_EQ(Le32(b, 18), 3u);
  EXPECT_EQ(Le32(b, 22), 2u);
  EXPECT_EQ(b[26] | b[27] << 8, 1);
  EXPECT_EQ(b[28] | b[29] << 8, 24);
  EXPECT_EQ(Le32(b, 30), 0u);
  EXPECT_EQ(Le32(b, 34), 24u) << "two rows of 12 bytes";
  for (size_t at = 38; at < 54; at += 4) EXPECT_EQ(Le32(b, at), 0u);
  // Pixels are stored blue, green, red, so the grey set as (10, 20, 30) appears as 30, 20, 10.
  const std::vector<uint8_t> rows = {30, 20, 10, 31, 21, 11, 32, 22, 12, 0, 0, 0,  // bottom row first
                                     0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.end()), rows);
}

TEST(BmpWriterTest, AFourPixelRowNeedsNoPadding) {
  TevImage image(4, 1, TevArgb(1, 2, 3));
  std::vector<uint8_t> b = TevBmpFileBytes(image);
  ASSERT_EQ(b.size(), 54u + 12u);
  EXPECT_EQ(Le32(b, 34), 12u);
  EXPECT_EQ(b.back(), 1) << "the last byte is the last pixel's red";
}

TEST(BmpWriterTest, ASavedPictureReadsBackEqual) {
  TevTempFolder folder;
  // Five pixels take 15 bytes, so these rows carry one byte of padding. Colours differ from column
  // to column and row to row, which makes a flipped or shifted picture compare unequal.
  TevImage image(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.SetPixel(x, y, TevArgb(40 * x, 80 * y, 7 * x + y));
  std::string path = folder / "resim.bmp";
  ASSERT_TRUE(TevWriteBmpFile(path, image));
  TEV_DIB dib(path);
  ASSERT_FALSE(dib.Failed()) << dib.FailureReason();
  ASSERT_EQ(dib.Width(), 5);
  ASSERT_EQ(dib.Height(), 3);
  ASSERT_EQ(dib.BitCount(), 24);
  std::optional<TevImage> back = dib.ToBitmap();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, image.pixels);
}

TEST(BmpWriterTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
  TevTempFolder folder;
  EXPECT_FALSE(TevWriteBmpFile(folder / "yok/resim.bmp", TevImage(2, 2)));
  std::string old = folder.Write("eski.bmp", "old");
  // Without write permission on the folder, no file can be created or renamed in it.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  bool written = TevWriteBmpFile(old, TevImage(2, 2));
  // Permissions come back before the checks, so the file can be read and the folder removed.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  // Some accounts, such as root, ignore these permissions and the write succeeds, so the old
  // content is compared only after a refusal.
  if (!written) {
    EXPECT_EQ(TevTempFolder::Read(old), "old");
  }
}
