// The matrix and vector: where their accessors land, their fill on either
// base, the copy into a longer vector, the result cells, the text dump, and
// a block that cannot be had.
#include "analysis/matrix.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

TEST(Matrix, AccessorsReachTheSameRowMajorStorage) {
  TEV_MATRIX one(1, 1);
  EXPECT_EQ(one.At(1, 1), one.At0(0, 0));
  EXPECT_EQ(one.At(1, 1), one.Row(1));
  // The row length is the column count, not the row count.
  TEV_MATRIX m(3, 4);
  EXPECT_EQ(m.At(2, 1) - m.At(1, 1), 4);
  EXPECT_EQ(m.At(3, 4), m.At0(2, 3));
  EXPECT_EQ(m.Row(3), m.At(3, 1));
  EXPECT_EQ(m.At(3, 4) - m.data, 11);
  *m.At(2, 3) = 7.5;
  EXPECT_EQ(m.data[1 * 4 + 2], 7.5);
}

TEST(Matrix, StartsAtZeroAndFillsOnEitherBase) {
  for (bool oneBased : {true, false}) {
    TEV_MATRIX m(3, 2, oneBased);
    TEV_VECTOR v(5, oneBased);
    ASSERT_FALSE(m.Failed());
    ASSERT_FALSE(v.Failed());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.data[i], 0.0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v.data[i], 0.0);
    m.Fill(2.5);
    v.Fill(2.5);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.data[i], 2.5) << "one-based " << oneBased << " element " << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(v.data[i], 2.5) << "one-based " << oneBased << " element " << i;
  }
  TEV_MATRIX empty(0, 3);
  empty.Fill(1.0);  // nothing to fill, nothing written
  EXPECT_FALSE(empty.Failed());
}

TEST(Matrix, AVectorCopiesIntoTheFrontOfALongerOne) {
  TEV_VECTOR from(5), to(7);
  for (int i = 1; i <= 5; ++i) *from.At(i) = i;
  to.Fill(-1);
  from.CopyTo(to);
  const double expected[] = {1, 2, 3, 4, 5, -1, -1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(*to.At0(i), expected[i]) << i;
  EXPECT_EQ(to.count, 7);
}

TEST(Matrix, ResultCellsAreClearedAndCopiedByTheTableSize) {
  float cells[12 * 14 + 1], copy[12 * 14 + 1];
  for (float& c : cells) c = 3.0f;
  for (float& c : copy) c = -1.0f;
  EXPECT_EQ(TevClearInts(cells, 7, 14), 98);
  EXPECT_EQ(cells[97], 0.0f);
  EXPECT_EQ(cells[98], 3.0f);
  for (int i = 0; i < 12 * 14; ++i) cells[i] = static_cast<float>(i);
  EXPECT_EQ(TevCopyInts(cells, copy, 12, 14), 168);
  EXPECT_EQ(copy[167], 167.0f);
  EXPECT_EQ(copy[168], -1.0f);
}

TEST(Matrix, DumpsOneLinePerElementAndAnEmptyLineAfterEachRow) {
  TEV_MATRIX m(2, 2);
  *m.At(1, 1) = 1.5;
  *m.At(1, 2) = -2;
  *m.At(2, 1) = 1234.5678901;
  *m.At(2, 2) = 0;
  std::filesystem::path path = std::filesystem::temp_directory_path() / "tev_matrix_dump.txt";
  ASSERT_TRUE(m.Dump(path.string()));
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(),
            "[1][1] =  1.500000\n[1][2] = -2.000000\n\n[2][1] = 1234.567890\n[2][2] =  0.000000\n\n");
  std::filesystem::remove(path);
  EXPECT_FALSE(m.Dump((std::filesystem::temp_directory_path() / "no such folder" / "m.txt").string()));
}

// A block beyond what memory can give marks the container failed with no
// data; the analysis that asked stops instead of writing through it.
TEST(Matrix, ABlockThatCannotBeHadLeavesNoData) {
  TEV_MATRIX huge(INT_MAX, INT_MAX);
  EXPECT_TRUE(huge.Failed());
  EXPECT_EQ(huge.data, nullptr);
  huge.Fill(1.0);  // writes nothing
  TEV_MATRIX negative(-3, 4);
  EXPECT_TRUE(negative.Failed());
  TEV_VECTOR none(-1);
  EXPECT_TRUE(none.Failed());
  TEV_VECTOR target(4);
  none.CopyTo(target);
  EXPECT_EQ(*target.At(1), 0.0);
}
