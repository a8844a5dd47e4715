/*
 * Writes line type names to a file and reads them back in order, since each read takes up one
 * entry. A name that matches exactly gives its own line type, while one that is absent or differs
 * in case gives CONTINUOUS without failing the file. Reading past the end also gives CONTINUOUS,
 * but marks the file as failed.
 */
#include "model/line_type_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/binary_file.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(LineTypeRecord, ReadsTheNamedEntry) {
  TevTempFolder folder;
  std::string path = folder / "types.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    out.WriteString("DASHED");
    out.WriteString("dashed");
    out.WriteString(nullptr);  // an absent name
    out.WriteString("HIDDEN2");
    ASSERT_TRUE(out.Close());
  }
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  EXPECT_EQ(TevReadLineType(in)->name, "DASHED");
  EXPECT_EQ(TevReadLineType(in)->name, "CONTINUOUS") << "case counts";
  EXPECT_EQ(TevReadLineType(in)->name, "CONTINUOUS");
  EXPECT_EQ(TevReadLineType(in)->name, "HIDDEN2");
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(TevReadLineType(in)->name, "CONTINUOUS") << "past the end";
  EXPECT_TRUE(in.Failed());
}

// The explicit size of 11 is 1 flag byte + 4 length bytes + 6 letters; without it the leading zero
// byte would end the string at once.
TEST(LineTypeRecord, DamagedLengthFailsTheFile) {
  TevTempFolder folder;
  // Flag 0, then a length far beyond what the file holds.
  std::string bytes("\0\xff\xff\xff\x0f" "DASHED", 11);
  TEV_FILE in(folder.Write("bad.bin", bytes), TEV_FILE_READ, nullptr);
  EXPECT_EQ(TevReadLineType(in)->name, "CONTINUOUS");
  EXPECT_TRUE(in.Failed());
}

}  // namespace
