/*
 * Pins the byte layout of the modal result records and how they behave on damaged input. A record
 * is a four-byte mode count, then the values of each mode together, and for a story two closing
 * doubles. The tests fill a record with recognisable numbers, write it through the fixture and
 * check sizes, offsets or whole byte strings. The seismic zone table is checked at the end.
 */
#include "model/modal_results.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/binary_file.h"
#include "model/seismic.h"
#include "tests/support/temp_folder.h"

namespace {

class ModalResultsTest : public ::testing::Test {
 protected:
  // The inner scope closes the file before it is read back. Each call writes the same m.bin, so
  // the file holds the record written last.
  template <typename R> std::string WrittenBytes(const R& record) {
    std::string path = folder_ / "m.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      EXPECT_TRUE(record.Write(out));
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }
  TevTempFolder folder_;
};

// Value c of mode k is 10 * k + c, so a misplaced number tells where it came from: 23 is the
// storyForce (c = 3) of the third mode (k = 2). The columns are listed in the order the layout
// test expects in the file.
TEV_STORY_MODAL_RESULTS StoryWithModes(int modes) {
  TEV_STORY_MODAL_RESULTS r;
  r.Resize(modes);
  std::vector<double>* columns[] = {&r.s,     &r.unreducedForce,  &r.reducedAcceleration, &r.storyForce,
                                    &r.shape, &r.normalisedShape, &r.participationShape};
  for (int k = 0; k < modes; ++k)
    for (int c = 0; c < 7; ++c) (*columns[c])[k] = 10 * k + c;
  r.equivalentStaticForce = 1.5;
  r.combinedModalForce = 2.5;
  return r;
}

TEST_F(ModalResultsTest, StoryRecordLayout) {
  TEV_STORY_MODAL_RESULTS cleared;
  cleared.Clear();
  EXPECT_EQ(WrittenBytes(cleared).size(), 4u + 16u);

  // Three modes of seven doubles take 3 * 7 * 8 = 168 bytes, between the 4-byte count and the 16
  // bytes of the two closing values.
  std::string bytes = WrittenBytes(StoryWithModes(3));
  ASSERT_EQ(bytes.size(), 4u + 168u + 16u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\3\0\0\0", 4));
  // Mode by mode: the second value of the first mode is its unreduced force (1).
  double v;
  std::memcpy(&v, bytes.data() + 4 + 8, 8);
  EXPECT_EQ(v, 1.0);
  std::memcpy(&v, bytes.data() + 4 + 56, 8);
  EXPECT_EQ(v, 10.0) << "the second mode starts after seven values";
  std::memcpy(&v, bytes.data() + 4 + 168, 8);
  EXPECT_EQ(v, 1.5);
}

TEST_F(ModalResultsTest, CopyAndRoundTrip) {
  TEV_STORY_MODAL_RESULTS source = StoryWithModes(4), copy;
  copy.Clear();
  TEV_STORY_MODAL_RESULTS::Copy(source, &copy);
  // Comparing the written bytes covers every value the record stores, so a column that Copy left
  // out would show.
  EXPECT_EQ(WrittenBytes(copy), WrittenBytes(source));

  TEV_MODAL_SUMMARY summary;
  summary.Resize(2);
  summary.period = {0.5, 0.2};
  summary.participationFactor = {1.2, 0.3};
  std::string bytes = WrittenBytes(summary);
  EXPECT_EQ(bytes.size(), 4u + 80u);
  // m.bin holds the summary here, because it was the last record passed to WrittenBytes.
  TEV_FILE in(folder_ / "m.bin", TEV_FILE_READ, nullptr);
  TEV_MODAL_SUMMARY back;
  ASSERT_TRUE(back.Read(in));
  EXPECT_EQ(back.modeCount, 2);
  EXPECT_EQ(WrittenBytes(back), bytes);
}

// The counts are -1, 16 (which needs 16 * 56 = 896 bytes where 100 follow), 0 with 12 of the 16
// closing bytes, and 2147483647, whose byte size does not fit in 32 bits. The story starts with
// one mode and a force of 2.5, so a read that stored anything before failing would show.
TEST_F(ModalResultsTest, BadCountsLeaveTheRecordUnchanged) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"negative count", std::string("\xFF\xFF\xFF\xFF", 4)},
      {"count beyond the file", std::string("\x10\0\0\0", 4) + std::string(100, '\0')},
      {"cut inside the closing values", std::string("\0\0\0\0", 4) + std::string(12, '\0')},
      {"absurd count", std::string("\xFF\xFF\xFF\x7F", 4)},
  };
  for (const Case& c : cases) {
    TEV_STORY_MODAL_RESULTS story = StoryWithModes(1);
    TEV_FILE in(folder_.Write("bad.bin", c.bytes), TEV_FILE_READ, nullptr);
    EXPECT_FALSE(story.Read(in)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    EXPECT_EQ(story.modeCount, 1) << c.what;
    EXPECT_EQ(story.combinedModalForce, 2.5) << c.what;
  }
}

// The count says five modes while the vectors hold one. Write refuses, and Close then reports the
// failure too.
TEST_F(ModalResultsTest, CountThatDisagreesWithTheVectorsIsNotWritten) {
  TEV_MODAL_SUMMARY summary;
  summary.Resize(1);
  summary.modeCount = 5;
  TEV_FILE out(folder_ / "x.bin", TEV_FILE_WRITE, nullptr);
  EXPECT_FALSE(summary.Write(out));
  EXPECT_FALSE(out.Close());
}

// Zones outside 1 to 4, here 0 and 9, get the same 0.1 as zone 4.
TEST(Seismic, ZoneCoefficients) {
  const std::pair<int, double> cases[] = {{1, 0.4}, {2, 0.3}, {3, 0.2}, {4, 0.1}, {0, 0.1}, {9, 0.1}};
  for (auto [zone, ao] : cases) EXPECT_EQ(TevSeismicZoneCoefficient(zone), ao) << zone;
}

}  // namespace
