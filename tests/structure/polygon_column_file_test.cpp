/*
 * Checks the reading, writing and loading of polygon column definitions against files built byte
 * by byte in a temporary folder. The fixture makes that folder the program directory, so a column
 * named TRI is looked up as KOLON/TRI.POL below it. Reading fills a definition with the points as
 * the file holds them, while loading by name also turns them into the plan and reports to the
 * policy object. The tests then go through the round trip, the turning, the names, damaged files,
 * too few points and a failed write.
 */
#include "structure/polygon_column_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/program_directory.h"
#include "model/binary_file.h"
#include "model/fixed_answers.h"
#include "tests/support/byte_builder.h"
#include "tests/support/temp_folder.h"

namespace {

class PolygonColumnFileTest : public ::testing::Test {
 protected:
  // The program directory is shared by the whole process, so it is kept here and put back in
  // TearDown; otherwise later tests would look in a deleted folder.
  void SetUp() override {
    saved_ = TevProgramDirectory();
    TevSetProgramDirectory(folder_.Path().string());
  }
  void TearDown() override { TevSetProgramDirectory(saved_); }

  // A definition file with the given flag, angle and points (count as given).
  static TevByteBuilder File(int flag, double angle, int32_t count, const std::vector<GeoPoint2>& points,
                             double gridX = 0.2) {
    // The byte order is the format itself: header, a zero byte, name, the minor axis flag, grid
    // lock 1, grid shown 0, two grid spacings, angle, point count, points. The count is written as
    // given, not taken from the list, so a case can claim more points than follow.
    TevByteBuilder b;
    b.Raw(TevFileHeader(TEV_KIND_POLYGON_COLUMNS)).Byte(0);
    b.Text("Köşe kolon").Byte(flag).Byte(1).Byte(0).Double(gridX).Double(0.25).Double(angle).Int(count);
    for (const GeoPoint2& p : points) b.Double(p.x).Double(p.y);
    return b;
  }
  std::string Kolon(const std::string& file, const std::string& bytes) { return folder_.Write("KOLON/" + file, bytes); }

  TevTempFolder folder_;
  std::string saved_;
  TevFixedAnswers policy_;
};

TEST_F(PolygonColumnFileTest, ReadThenWriteGivesTheSameBytes) {
  const std::string bytes = File(1, 30, 4, {{0, 0}, {0.5, 0}, {0.5, -0.3}, {-0.1, -0.3}}).str();
  Kolon("L1.POL", bytes);
  TevPolygonColumnDefinition d;
  // The path goes in without its extension; the reader finds L1.POL, and the writer below likewise
  // makes L2.POL.
  ASSERT_TRUE(TevReadPolygonColumnFile(folder_ / "KOLON/L1", d, nullptr));
  EXPECT_EQ(d.displayName, "Köşe kolon");
  EXPECT_TRUE(d.minorAxisFrame);
  EXPECT_TRUE(d.gridLock);
  EXPECT_FALSE(d.gridShown);
  EXPECT_EQ(d.gridY, 0.25);
  ASSERT_EQ(d.points.size(), 4u);
  EXPECT_EQ(d.points[3].x, -0.1);

  ASSERT_TRUE(TevWritePolygonColumnFile(folder_ / "KOLON/L2", d));
  EXPECT_EQ(TevTempFolder::Read(folder_ / "KOLON/L2.POL"), bytes);
}

TEST_F(PolygonColumnFileTest, MinorAxisFrameTurnsPointsIntoThePlan) {
  struct Case {
    int flag;
    // With the flag set, (1, 0) turned by 30 degrees gives (cos 30°, sin 30°) = (0.866, 0.5). With
    // the flag clear the same angle is ignored and the point stays (1, 0).
    GeoPoint2 expected;
  } cases[] = {{1, {std::cos(M_PI / 6), 0.5}}, {0, {1, 0}}};
  for (const Case& c : cases) {
    Kolon("TRI.POL", File(c.flag, 30, 3, {{1, 0}, {0, 1}, {-1, 0}}).str());
    std::vector<GeoPoint2> plan;
    ASSERT_TRUE(TevLoadPolygonColumnPoints("TRI", plan, policy_)) << c.flag;
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_NEAR(plan[0].x, c.expected.x, 1e-12) << c.flag;
    EXPECT_NEAR(plan[0].y, c.expected.y, 1e-12) << c.flag;
  }
}

TEST_F(PolygonColumnFileTest, NamesStayInsideTheFolderAndMatchTheExtensionInAnyCase) {
  Kolon("TEV.POL", File(0, 45, 3, {{0, 0}, {1, 0}, {0, 1}}).str());
  std::vector<GeoPoint2> plan;
  EXPECT_TRUE(TevLoadPolygonColumnPoints("tev.pol", plan, policy_)) << "settings name with its extension";
  EXPECT_TRUE(TevLoadPolygonColumnPoints("TEV", plan, policy_));
  // This file really exists one level above KOLON, so refusing ../OUT shows that the name itself
  // is rejected, not that nothing was found.
  folder_.Write("OUT.POL", File(0, 45, 3, {{0, 0}, {1, 0}, {0, 1}}).str());
  for (const char* name : {"../OUT", "..\\OUT", "/tmp/OUT", "C:OUT", "..", ""}) {
    EXPECT_TRUE(TevPolygonColumnPath(name).empty()) << name;
    EXPECT_FALSE(TevLoadPolygonColumnPoints(name, plan, policy_)) << name;
  }
}

TEST_F(PolygonColumnFileTest, BadFilesAreRefusedAndChangeNothing) {
  const std::vector<GeoPoint2> three{{0, 0}, {1, 0}, {0, 1}};
  TevByteBuilder longName;
  longName.Raw(TevFileHeader(TEV_KIND_POLYGON_COLUMNS)).Byte(0).Text(std::string(100, 'A'));
  longName.Byte(0).Byte(0).Byte(0).Double(0.2).Double(0.2).Double(45).Int(3);
  for (const GeoPoint2& p : three) longName.Double(p.x).Double(p.y);
  const std::string whole = File(0, 45, 3, three).str();
  struct Case {
    const char* what;
    std::string bytes;
    bool told;  // only a file of another kind is told (23290)
  } cases[] = {
      {"points beyond the end", whole.substr(0, whole.size() - 1), false},
      {"count larger than the file", File(0, 45, 1000000, three).str(), false},
      {"name longer than its room", longName.str(), false},
      // Values no column has, which the editor could not map to pixels.
      {"a coordinate that is no number", File(0, 45, 3, {{0, 0}, {NAN, 0}, {0, 1}}).str(), false},
      {"a coordinate far beyond a column", File(0, 45, 3, {{0, 0}, {1e153, 0}, {0, 1}}).str(), false},
      {"an infinite angle", File(1, INFINITY, 3, three).str(), false},
      {"a grid spacing far beyond a column", File(0, 45, 3, three, -1e300).str(), false},
      {"other kind of file", TevFileHeader(TEV_KIND_PROJECT) + std::string(1, '\0') + whole.substr(70), true},
  };
  for (const Case& c : cases) {
    // Notices pile up over the cases, so each one is measured from the count before it. Reading
    // and loading together may add one notice at most.
    const size_t before = policy_.Notices().size();
    Kolon("BAD.POL", c.bytes);
    TevPolygonColumnDefinition d;
    // The name here and the single point (9, 9) below are markers: a reader that filled its output
    // before finding the fault would overwrite them.
    d.displayName = "kept";
    EXPECT_FALSE(TevReadPolygonColumnFile(folder_ / "KOLON/BAD", d, nullptr)) << c.what;
    EXPECT_EQ(d.displayName, "kept") << c.what;
    std::vector<GeoPoint2> plan{{9, 9}};
    EXPECT_FALSE(TevLoadPolygonColumnPoints("BAD", plan, policy_)) << c.what;
    EXPECT_EQ(plan.size(), 1u) << c.what;
    ASSERT_EQ(policy_.Notices().size(), before + (c.told ? 1 : 0)) << c.what;
    if (c.told) {
      EXPECT_EQ(policy_.Notices().back().textId, TEV_STR_FILE_UNREADABLE);
    }
  }
}

TEST_F(PolygonColumnFileTest, FewerThanThreePointsReadAsNoPointsAndLoadNoColumn) {
  Kolon("TWO.POL", File(0, 45, 2, {{0, 0}, {1, 0}}).str());
  TevPolygonColumnDefinition d;
  // Three old points are put in first, so the empty list afterwards shows that a successful read
  // replaces them.
  d.points = {{5, 5}, {6, 6}, {7, 7}};
  ASSERT_TRUE(TevReadPolygonColumnFile(folder_ / "KOLON/TWO", d, nullptr));
  EXPECT_TRUE(d.points.empty());
  std::vector<GeoPoint2> plan;
  EXPECT_FALSE(TevLoadPolygonColumnPoints("TWO", plan, policy_));
}

TEST_F(PolygonColumnFileTest, FailedWriteLeavesNoFile) {
  TevPolygonColumnDefinition d;
  // Nothing has made NOFOLDER, so the file cannot be opened and the writer has to answer false.
  EXPECT_FALSE(TevWritePolygonColumnFile(folder_ / "NOFOLDER/X", d));
}

}  // namespace
