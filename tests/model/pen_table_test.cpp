/*
 * Checks the table of 501 pen widths through its own calls and through the binary file that Save
 * and Load use. Reads outside 0 to 500 give the default 0.5 and writes there do nothing. Load
 * takes effect whole or not at all, so a failed one leaves the earlier widths standing.
 */
#include "model/pen_table.h"

#include <gtest/gtest.h>

#include "model/binary_file.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(PenTable, EveryColourDefaultsToHalfAMillimetre) {
  TevPenTable pens;
  for (int c = 0; c < TevPenTable::kCount; ++c) EXPECT_EQ(pens.Width(c), 0.5) << c;
  pens.SetWidth(500, 1.0);
  EXPECT_EQ(pens.Width(500), 1.0);
  pens.Reset();
  EXPECT_EQ(pens, TevPenTable());
}

TEST(PenTable, ColoursOutsideTheTable) {
  TevPenTable pens;
  pens.SetWidth(501, 2.0);
  pens.SetWidth(-1, 2.0);
  EXPECT_EQ(pens, TevPenTable()) << "nothing outside the table is written";
  EXPECT_EQ(pens.Width(501), 0.5);
  EXPECT_EQ(pens.Width(-7), 0.5);
}

TEST(PenTable, StoredAsRawLittleEndianDoubles) {
  TevTempFolder folder;
  TevPenTable pens;
  pens.SetWidth(1, 1.0);
  std::string path = folder / "pens.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(pens.Save(out));
    ASSERT_TRUE(out.Close());
  }
  std::string bytes = TevTempFolder::Read(path);
  ASSERT_EQ(bytes.size(), 4008u);
  EXPECT_EQ(bytes.substr(0, 16), std::string("\0\0\0\0\0\0\xE0\x3F\0\0\0\0\0\0\xF0\x3F", 16));
}

TEST(PenTable, ShortFileChangesNothing) {
  TevTempFolder folder;
  // 2000 bytes are 250 whole widths, enough for a load that wrote as it read to zero colour 3
  // before it failed.
  std::string half(2000, '\0');
  TEV_FILE in(folder.Write("pens.bin", half), TEV_FILE_READ, nullptr);
  TevPenTable pens;
  pens.SetWidth(3, 0.25);
  TevPenTable before = pens;
  EXPECT_FALSE(pens.Load(in));
  EXPECT_TRUE(in.Failed());
  EXPECT_EQ(pens, before);
}

}  // namespace
