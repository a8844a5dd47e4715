// Library object files read from bytes written as the format lays them
// out: each record kind, the outline, the refusals of damaged files, and
// the operations that place an object (reference points, scaling, turning,
// mirroring). Then the cache of the objects in use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/program_directory.h"
#include "model/library_cache.h"
#include "model/library_data.h"
#include "tests/support/library_file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

// Passes the size along with the bytes, so zero bytes inside the data do not end it early.
bool ParseLibrary(const std::string& bytes, TevLibraryData& data) {
  return data.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// A sound file with one record of each kind, which the tests then extend or damage. The two size
// values set here are the ones carried along unused by the geometry; the others stay as the
// builder has them.
TevLibraryFileBuilder EveryKind() {
  TevLibraryFileBuilder b;
  b.name = "Her tür";
  b.size[2] = 7, b.size[3] = 8;
  b.Face({0, 0, 0, 1, 0, 0, 1, 1, 0.5, 0, 1, 0.5}, TEV_LIBRARY_EDGE_12 | TEV_LIBRARY_EDGE_30);
  b.Line({0, 0, 0, 2, 1, 0.25});
  b.Circle({1, 0.5, 0.1, 0.3});
  b.Arc({1.5, 0.5, 0, 0.2, 10, 80});
  return b;
}

TEST(LibraryData, EveryRecordKindAndTheOutlineReadAsWritten) {
  TevLibraryFileBuilder b = EveryKind();
  b.outlineMarker = 4;
  // Six numbers make three points, x and y in turn, with no z.
  b.outline = {0, 0, 2, 0, 2, 1};
  // Bytes after a complete outline are ignored and do not make the parse fail.
  b.tail = "anything after the outline";
  TevLibraryData d;
  ASSERT_TRUE(ParseLibrary(b.Bytes(), d));
  EXPECT_FALSE(d.loadFailed);
  EXPECT_EQ(d.objectName, "Her tür");
  EXPECT_EQ(d.recordCount, 4);
  ASSERT_EQ(d.faces.size(), 1u);
  EXPECT_EQ(d.faces[0].flags, TEV_LIBRARY_EDGE_12 | TEV_LIBRARY_EDGE_30);
  EXPECT_DOUBLE_EQ(d.faces[0].corners[2].y, 1);
  EXPECT_DOUBLE_EQ(d.faces[0].corners[3].z, 0.5);
  ASSERT_EQ(d.lines.size(), 1u);
  EXPECT_DOUBLE_EQ(d.lines[0].end.x, 2);
  EXPECT_DOUBLE_EQ(d.lines[0].end.z, 0.25);
  ASSERT_EQ(d.circles.size(), 1u);
  EXPECT_DOUBLE_EQ(d.circles[0].radius, 0.3);
  ASSERT_EQ(d.arcs.size(), 1u);
  EXPECT_DOUBLE_EQ(d.arcs[0].start, 10);
  EXPECT_DOUBLE_EQ(d.arcs[0].end, 80);
  // The file's order: max x, max y, the two carried values, max z, min z.
  EXPECT_DOUBLE_EQ(d.size.maxX, 2);
  EXPECT_DOUBLE_EQ(d.size.carried1, 7);
  EXPECT_DOUBLE_EQ(d.size.carried2, 8);
  EXPECT_DOUBLE_EQ(d.size.maxZ, 0.75);
  EXPECT_FALSE(d.noOutline);
  ASSERT_EQ(d.outline.size(), 3u);
  EXPECT_DOUBLE_EQ(d.outline[1].x, 2);
}

TEST(LibraryData, AKindAboveThreeTakesARecordsPlaceAndNoBytes) {
  TevLibraryFileBuilder b = EveryKind();
  b.Other(4);
  b.Other(9);
  TevLibraryData d;
  ASSERT_TRUE(ParseLibrary(b.Bytes(), d));
  // The two extra records raise the count from 4 to 6 but are stored nowhere, so recordCount can
  // be larger than the four lists together.
  EXPECT_EQ(d.recordCount, 6);
  EXPECT_EQ(d.faces.size() + d.lines.size() + d.circles.size() + d.arcs.size(), 4u);
  EXPECT_TRUE(d.noOutline) << "the file ends after the records: no outline";
}

TEST(LibraryData, AnOutlineMarkerWithNoPointsLeavesNoOutline) {
  TevLibraryFileBuilder b = EveryKind();
  b.outlineMarker = 4;
  TevLibraryData d;
  ASSERT_TRUE(ParseLibrary(b.Bytes(), d));
  EXPECT_TRUE(d.noOutline);
  b.outlineMarker = 7;  // any other marker: no outline either
  ASSERT_TRUE(ParseLibrary(b.Bytes(), d));
  EXPECT_TRUE(d.noOutline);
}

// The damage is done to the builder before the bytes are made, and the cut is applied to the
// finished bytes. The lambdas capture nothing, which lets them convert to plain function pointers.
struct Refusal {
  const char* what;
  void (*damage)(TevLibraryFileBuilder&);
  size_t cut = 0;  // bytes cut off the end
};

// In counts the total comes first and the faces third. The two face miscounts still add up to 4,
// so only a comparison by kind can find them. With 30000 records the parts stay within the total,
// and it is the length of the file that gives it away. The NAN replaces the end x of the line
// record.
const Refusal kRefusals[] = {
    {"a header one character off", [](TevLibraryFileBuilder& b) { b.header[27] = '1'; }},
    {"a name longer than 131", [](TevLibraryFileBuilder& b) { b.name = std::string(132, 'a'); }},
    {"a negative name length", [](TevLibraryFileBuilder& b) { b.nameLength = -1; }},
    {"a negative face count", [](TevLibraryFileBuilder& b) { b.counts = std::vector<int>{4, 1, -1, 1, 1}; }},
    {"a negative record count", [](TevLibraryFileBuilder& b) { b.counts = std::vector<int>{-4, 1, 1, 1, 1}; }},
    {"more faces than counted", [](TevLibraryFileBuilder& b) { b.counts = std::vector<int>{4, 1, 0, 2, 1}; }},
    {"fewer faces than counted", [](TevLibraryFileBuilder& b) { b.counts = std::vector<int>{4, 1, 2, 0, 1}; }},
    {"counts beyond the record count", [](TevLibraryFileBuilder& b) { b.counts = std::vector<int>{2, 1, 1, 1, 1}; }},
    {"records cut short", [](TevLibraryFileBuilder&) {}, 10},
    {"counts beyond the file", [](TevLibraryFileBuilder& b) { b.counts = std::vector<int>{30000, 1, 29000, 1, 1}; }},
    {"an outline marker without its count", [](TevLibraryFileBuilder& b) { b.outlineMarker = 4, b.outlineCount = 0; }, 2},
    {"an outline longer than the file", [](TevLibraryFileBuilder& b) { b.outlineMarker = 4, b.outlineCount = 5000; }},
    {"a negative outline count", [](TevLibraryFileBuilder& b) { b.outlineMarker = 4, b.outlineCount = -3; }},
    {"a coordinate that is no number", [](TevLibraryFileBuilder& b) { b.records[1].values[3] = NAN; }},
    {"an empty file", [](TevLibraryFileBuilder&) {}, SIZE_MAX},
};

TEST(LibraryData, DamagedFilesAreRefusedAsAWholeAndKeepNothing) {
  for (const Refusal& r : kRefusals) {
    TevLibraryFileBuilder b = EveryKind();
    r.damage(b);
    std::string bytes = b.Bytes();
    // The smaller of the two is cut, so SIZE_MAX empties the file. Subtracting it directly would
    // wrap around and make the string one byte longer.
    bytes.resize(bytes.size() - std::min(r.cut, bytes.size()));
    TevLibraryData d;
    // Old content has to go as well: a refused parse must leave the lists empty, not as they were
    // before.
    d.faces.resize(3);  // whatever it held before
    EXPECT_FALSE(ParseLibrary(bytes, d)) << r.what;
    EXPECT_TRUE(d.loadFailed) << r.what;
    EXPECT_TRUE(d.faces.empty() && d.lines.empty() && d.circles.empty() && d.arcs.empty() && d.outline.empty())
        << r.what;
  }
}

TEST(LibraryData, ReferencePointsLieOnTheSizeRectangleTurnedByTheAngle) {
  TevLibraryData d;
  d.size.maxX = 2, d.size.maxY = 1;
  // Kind 0 is the centre, 1 to 4 are the corners and 5 to 8 the middles of the sides, on a
  // rectangle from the origin to (2, 1).
  const GeoPoint2 expected[9] = {{1, 0.5}, {0, 1}, {2, 1}, {0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {1, 0}, {1, 1}};
  for (int kind = 0; kind < 9; ++kind) {
    GeoPoint2 p = d.ReferencePoint(kind, 0);
    EXPECT_NEAR(p.x, expected[kind].x, 1e-9) << kind;
    EXPECT_NEAR(p.y, expected[kind].y, 1e-9) << kind;
  }
  // The turn is in degrees, counter-clockwise about the origin: the centre (1, 0.5) goes to (-0.5,
  // 1).
  GeoPoint2 turned = d.ReferencePoint(0, 90);
  EXPECT_NEAR(turned.x, -0.5, 1e-9);
  EXPECT_NEAR(turned.y, 1, 1e-9);
}

TEST(LibraryData, ScalingTurningAndMirroringReworkEveryRecord) {
  TevLibraryFileBuilder b = EveryKind();
  b.outlineMarker = 4;
  b.outline = {0, 0, 2, 1};
  TevLibraryData d;
  ASSERT_TRUE(ParseLibrary(b.Bytes(), d));

  TevLibraryData scaled = d;
  // The root of 2 * 0.5 is 1, so the radius stays 0.3 although x and y are stretched differently.
  // Arc angles are left alone, and z has its own factor: 0.25 becomes 0.75.
  scaled.Scale(2, 0.5, 3);
  EXPECT_DOUBLE_EQ(scaled.circles[0].radius, 0.3) << "radii by the root of sx * sy";
  EXPECT_DOUBLE_EQ(scaled.arcs[0].start, 10);
  EXPECT_DOUBLE_EQ(scaled.arcs[0].end, 80);
  EXPECT_DOUBLE_EQ(scaled.lines[0].end.x, 4);
  EXPECT_DOUBLE_EQ(scaled.lines[0].end.y, 0.5);
  EXPECT_DOUBLE_EQ(scaled.lines[0].end.z, 0.75);
  EXPECT_DOUBLE_EQ(scaled.outline[1].x, 4);
  EXPECT_DOUBLE_EQ(scaled.size.maxX, 4);
  EXPECT_DOUBLE_EQ(scaled.size.maxY, 0.5);
  EXPECT_DOUBLE_EQ(scaled.size.maxZ, 2.25);
  EXPECT_DOUBLE_EQ(scaled.size.minZ, 0) << "min z and the carried values stay";
  EXPECT_DOUBLE_EQ(scaled.size.carried1, 7);

  TevLibraryData turned = d;
  // This arc runs through zero degrees. Both ends get the same 30 added, so 350 to 10 becomes 380
  // to 40 and the sweep stays the same.
  turned.arcs[0].start = 350, turned.arcs[0].end = 10;
  turned.Rotate(30);
  EXPECT_DOUBLE_EQ(turned.arcs[0].start, 380) << "not wrapped";
  EXPECT_DOUBLE_EQ(turned.arcs[0].end, 40);
  turned = d;
  turned.Rotate(90);
  EXPECT_NEAR(turned.lines[0].end.x, -1, 1e-9);
  EXPECT_NEAR(turned.lines[0].end.y, 2, 1e-9);
  EXPECT_DOUBLE_EQ(turned.lines[0].end.z, 0.25);
  EXPECT_DOUBLE_EQ(turned.size.maxX, 2) << "the size block stays";

  TevLibraryData mirror = d;
  // The second argument is the angle of the mirror axis through the origin; 0 is the x axis, so y
  // changes sign. Mirroring reverses an arc's direction, so its ends swap: with axis angle a, 10
  // to 80 becomes 2a - 80 to 2a - 10, here -80 to -10.
  d.MirrorInto(mirror, 0);
  EXPECT_DOUBLE_EQ(mirror.arcs[0].start, -80);
  EXPECT_DOUBLE_EQ(mirror.arcs[0].end, -10);
  EXPECT_DOUBLE_EQ(mirror.faces[0].corners[2].y, -1);
  EXPECT_DOUBLE_EQ(mirror.faces[0].corners[2].z, 0.5) << "z stays";
  EXPECT_DOUBLE_EQ(mirror.lines[0].end.y, -1);
  EXPECT_DOUBLE_EQ(d.lines[0].end.y, 1) << "the source is not changed";
  // Works from d again and not from the earlier result, so the two mirrorings do not add up. An
  // axis at 90 gives the arc 180 - 80 = 100 to 180 - 10 = 170.
  d.MirrorInto(mirror, 90);
  EXPECT_NEAR(mirror.lines[0].end.x, -2, 1e-9);
  EXPECT_NEAR(mirror.lines[0].end.y, 1, 1e-9);
  EXPECT_DOUBLE_EQ(mirror.arcs[0].start, 100);
  EXPECT_DOUBLE_EQ(mirror.arcs[0].end, 170);

  TevLibraryData moved = d;
  moved.MoveReferenceToOrigin(3, 0);
  EXPECT_DOUBLE_EQ(moved.lines[0].end.x, 2) << "kind 3 is the origin corner";
  // Takes the centre (1, 0.5) away from each point, so the line's end (2, 1) lands on (1, 0.5).
  // The call before it moved nothing, as its reference point is (0, 0).
  moved.MoveReferenceToOrigin(0, 0);
  EXPECT_DOUBLE_EQ(moved.lines[0].end.x, 1);
  EXPECT_DOUBLE_EQ(moved.lines[0].end.y, 0.5);
}

// -- the cache

class LibraryCacheTest : public ::testing::Test {
 protected:
  // Puts this test's own cache and folder in place of the program's and remembers the old ones.
  // cache_ is declared before previous_, so it is already built when its address is handed over.
  LibraryCacheTest() : saved_(TevProgramDirectory()), previous_(TevSetLibraryCache(&cache_)) {
    TevSetProgramDirectory(folder_.Path().string());
  }
  ~LibraryCacheTest() override {
    // The old cache goes back in here because cache_ is destroyed right after this body; the
    // program must not be left pointing at it.
    TevSetLibraryCache(previous_);
    TevSetProgramDirectory(saved_);
  }
  TevTempFolder folder_;
  TevLibraryCache cache_;
  std::string saved_;
  TevLibraryCache* previous_;
};

TEST_F(LibraryCacheTest, AnObjectIsReadOnceAndFoundWithoutRegardToCase) {
  folder_.Write("ktp/masa.idk", TevLibraryBox(1.2, 0.8, 0.75).Bytes());
  const TevLibraryData* first = TevGetLibraryObject("MASA.IDK", "3DMOBLY.KTP");
  ASSERT_NE(first, nullptr) << "the folder and the file are found whatever their case";
  // The names kept are the ones asked for, not the lower-case spelling on disk.
  EXPECT_EQ(first->fileName, "MASA.IDK");
  EXPECT_EQ(first->groupName, "3DMOBLY.KTP");
  EXPECT_EQ(TevGetLibraryObject("MASA.IDK", "3DMOBLY.KTP"), first);
  EXPECT_EQ(cache_.Count(), 1u);
  // Another spelling is another key: the cache compares exactly.
  EXPECT_NE(TevGetLibraryObject("masa.idk", ""), first);
  // The same file on disk is now held twice, once for each pair of names it was asked by.
  EXPECT_EQ(cache_.Count(), 2u);
}

TEST_F(LibraryCacheTest, AFailedReadIsNotKeptAndTheNextRequestReadsAgain) {
  EXPECT_EQ(TevGetLibraryObject("YOK.IDK", "G.KTP"), nullptr);
  EXPECT_EQ(cache_.Count(), 0u);
  // The file appears only after the first request has failed. Had the failure been remembered, the
  // next request would still return null.
  folder_.Write("KTP/YOK.IDK", TevLibraryBox(1, 1, 1).Bytes());
  EXPECT_NE(TevGetLibraryObject("YOK.IDK", "G.KTP"), nullptr);
}

TEST_F(LibraryCacheTest, NamesThatAreNotBareFileNamesLoadNothing) {
  folder_.Write("KTP/A.IDK", TevLibraryBox(1, 1, 1).Bytes());
  // This file lies one level above KTP, so "../B.IDK" names a file that exists and is refused for
  // its form, not because nothing is there.
  folder_.Write("B.IDK", TevLibraryBox(1, 1, 1).Bytes());
  for (const char* name : {"../B.IDK", "..", "/etc/passwd", "C:B.IDK", "sub\\A.IDK", ""})
    EXPECT_EQ(TevLoadLibraryObject(name, "G.KTP"), nullptr) << name;
  EXPECT_EQ(TevLoadLibraryObject("A.IDK", "../G.KTP"), nullptr) << "the group names a file of KTP too";
  EXPECT_EQ(TevLoadLibraryObject(std::string(128, 'A'), "G.KTP"), nullptr) << "longer than a record keeps";
  // Shows that the refusals above come from the names: the same object loads under a bare name. No
  // G.KTP was written, so the group file need not exist.
  EXPECT_NE(TevLoadLibraryObject("A.IDK", "G.KTP"), nullptr);
}

}  // namespace
