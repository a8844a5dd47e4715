/*
 * Fixes the file layout of the result tables: rows of fourteen 4-byte floats in one block with
 * nothing before or after it. Values enter as doubles and are narrowed to float when set; the
 * tests then write the tables to files in a temporary folder and compare the raw bytes, or read
 * prepared bytes back in. A block that is too short must leave the table unchanged.
 */
#include "structure/member_results.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/binary_file.h"
#include "tests/support/byte_builder.h"
#include "tests/support/temp_folder.h"

namespace {

template <typename Table>
std::string Written(const TevTempFolder& folder, const Table& table) {
  std::string path = folder / "table.bin";
  TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
  EXPECT_TRUE(table.WriteResults(out));
  // The file is closed before it is read back, so that everything written has reached it.
  EXPECT_TRUE(out.Close());
  return TevTempFolder::Read(path);
}

// Copies the four bytes out, since the offset in the string need not be aligned for a float, and
// returns bits so that the comparison is exact.
uint32_t FloatBitsAt(const std::string& bytes, size_t offset) {
  uint32_t bits;
  std::memcpy(&bits, bytes.data() + offset, 4);
  return bits;
}

TEST(MemberResultsTest, BlockIsRowMajorWithAStrideOfFourteen) {
  TevTempFolder folder;
  TevMemberResultTable beam;
  beam.SetResult(0, 1, 1.5);
  beam.SetResult(2, 0, -2.25);
  // The last cell: (11 * 14 + 13) * 4 = 668, the final four bytes of 12 * 14 * 4 = 672.
  beam.SetResult(11, 13, 7);
  std::string bytes = Written(folder, beam);
  ASSERT_EQ(bytes.size(), 672u);
  EXPECT_EQ(FloatBitsAt(bytes, 4 * 1), std::bit_cast<uint32_t>(1.5f));
  EXPECT_EQ(FloatBitsAt(bytes, 4 * (2 * 14 + 0)), std::bit_cast<uint32_t>(-2.25f));
  EXPECT_EQ(FloatBitsAt(bytes, 672 - 4), std::bit_cast<uint32_t>(7.0f));

  TevFoundationResultTable foundation;
  // The last of seven rows: (6 * 14 + 13) * 4 = 388, and the block is 7 * 14 * 4 = 392 bytes.
  foundation.SetResult(6, 13, 3.5);  // the span moment row keeps the stride
  bytes = Written(folder, foundation);
  ASSERT_EQ(bytes.size(), 392u);
  EXPECT_EQ(FloatBitsAt(bytes, 392 - 4), std::bit_cast<uint32_t>(3.5f));
}

TEST(MemberResultsTest, CellsAreFloats) {
  TevMemberResultTable table;
  struct Case {
    double set;
    double expected;
  } cases[] = {
      {1.0e-50, 0.0},                     // underflows
      {0.1, static_cast<double>(0.1f)},    // the float nearest 0.1, not 0.1
      {-3.0, -3.0},
      {1.0e60, std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    table.SetResult(3, 5, c.set);
    EXPECT_EQ(table.GetResult(3, 5), c.expected) << c.set;
  }
  EXPECT_NE(static_cast<double>(0.1f), 0.1);
  table.ClearResults();
  EXPECT_EQ(table.GetResult(3, 5), 0.0);
}

TEST(MemberResultsTest, RoundTripKeepsEveryBit) {
  TevTempFolder folder;
  // Negative zero, the smallest and largest denormals, a NaN with a payload.
  const uint32_t patterns[] = {0x80000000u, 0x00000001u, 0x007fffffu, 0x7fc01234u, 0x3f800000u};
  TevByteBuilder fixture;
  for (int i = 0; i < TevMemberResultTable::kCells; ++i)
    fixture.Float(std::bit_cast<float>(patterns[i % std::size(patterns)]));
  TevMemberResultTable table;
  {
    TEV_FILE in(folder.Write("in.bin", fixture.str()), TEV_FILE_READ, nullptr);
    ASSERT_TRUE(table.ReadResults(in));
  }
  // Cell (0, 0) got the first pattern, negative zero. It compares equal to plain zero, so only the
  // sign bit shows that it survived.
  EXPECT_TRUE(std::signbit(table.GetResult(0, 0)));
  // Comparing bytes also covers the NaN cells, which would be unequal to themselves as floats.
  EXPECT_EQ(Written(folder, table), fixture.str());
}

TEST(MemberResultsTest, ShortBlockIsRefusedAndTheTableKept) {
  TevTempFolder folder;
  TevFoundationResultTable table;
  table.SetResult(1, 1, 9);
  // One byte short of the 392 needed. The filler is not zero, so a partial read would show in cell
  // (0, 0).
  TEV_FILE in(folder.Write("short.bin", std::string(391, '\x11')), TEV_FILE_READ, nullptr);
  EXPECT_FALSE(table.ReadResults(in));
  EXPECT_TRUE(in.Failed());
  EXPECT_EQ(table.GetResult(1, 1), 9.0);
  EXPECT_EQ(table.GetResult(0, 0), 0.0);
}

}  // namespace
