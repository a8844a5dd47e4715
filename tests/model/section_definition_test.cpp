/*
 * Checks the binary record of a section definition: a point count, the points and the settings
 * block. Definitions are written to a temporary file, and their bytes are read back whole, cut
 * short or with a changed count. A read that fails must mark the file as failed and leave the
 * definition untouched.
 */
#include "model/section_definition.h"

#include <gtest/gtest.h>

#include "model/binary_file.h"
#include "tests/support/temp_folder.h"

namespace {

class SectionDefinitionTest : public ::testing::Test {
 protected:
  std::string Write(const TevSectionDefinition& definition) {
    std::string path = folder_ / "s.bin";
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(definition.Write(out));
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  TevTempFolder folder_;
};

TEST_F(SectionDefinitionTest, PointsAndEveryBlockByteTravel) {
  TevSectionDefinition definition;
  definition.points = {{1, 2}, {3, 4}, {-5, 6.5}};
  // Seven is odd, so the values repeat only after 256 bytes and a shifted byte shows: byte 37
  // holds 259 - 256 = 3.
  for (size_t i = 0; i < TevSectionSettings::kSize; ++i) definition.settings.Data()[i] = uint8_t(i * 7);
  std::string bytes = Write(definition);
  ASSERT_EQ(bytes.size(), 4 + 3 * 16 + TevSectionSettings::kSize);
  // The length is given because the text would otherwise end at its first zero byte.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\3\0\0\0", 4));

  TevSectionDefinition read;
  TEV_FILE in(folder_.Write("r.bin", bytes), TEV_FILE_READ, nullptr);
  ASSERT_TRUE(read.Read(in));
  EXPECT_EQ(read, definition);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(SectionDefinitionTest, ShortRecordsLeaveTheDefinitionAsItWas) {
  TevSectionDefinition definition;
  definition.points = {{1, 2}};
  std::string bytes = Write(definition);
  TevSectionDefinition kept;
  kept.points = {{9, 9}};
  // The cuts leave nothing, part of the count, the count with its one point but no settings, and
  // all but the last byte.
  for (size_t size : {size_t(0), size_t(3), size_t(4 + 16), bytes.size() - 1}) {
    TevSectionDefinition read = kept;
    TEV_FILE in(folder_.Write("r.bin", bytes.substr(0, size)), TEV_FILE_READ, nullptr);
    EXPECT_FALSE(read.Read(in)) << size;
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(read, kept) << size;
  }
}

TEST_F(SectionDefinitionTest, ALineOfFewerThanTwoPointsOrMorePointsThanTheFileHoldsFailsTheRead) {
  TevSectionDefinition kept;
  kept.points = {{9, 9}, {8, 8}};
  struct Case {
    std::vector<GeoPoint2> points;
    int32_t count;  // written in place of the points' count
  } cases[] = {{{}, 0}, {{{1, 2}}, 1}, {{{1, 2}, {3, 4}}, 3}, {{{1, 2}, {3, 4}}, 0x7fffffff}, {{{1, 2}, {3, 4}}, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    TevSectionDefinition definition;
    definition.points = c.points;
    std::string bytes = Write(definition);
    // Overwrites the count, lowest byte first. The unsigned cast turns -2 into FE FF FF FF.
    for (int i = 0; i < 4; ++i) bytes[i] = char(uint32_t(c.count) >> (8 * i));
    TevSectionDefinition read = kept;
    TEV_FILE in(folder_.Write("r.bin", bytes), TEV_FILE_READ, nullptr);
    EXPECT_FALSE(read.Read(in));
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(read, kept);
  }
}

}  // namespace
