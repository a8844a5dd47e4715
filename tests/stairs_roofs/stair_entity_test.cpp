// The stair and its edges as stored things: the settings a new stair takes,
// both binary records field by field, the clone, the refusal of damaged
// records, its points and nodes, and the nodes that keep the template's
// proportions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/log_font.h"
#include "model/binary_file.h"
#include "model/byte_block.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_on_nodes.h"
#include "model/fixed_answers.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "stairs_roofs/stair_geometry.h"
#include "tests/stairs_roofs/stair_test_support.h"
#include "tests/support/byte_builder.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks a stair as stored data by comparing it with offsets, bytes and coordinates written out by
// hand. The first test reads a fresh settings block directly; the later ones go through the
// StairTest fixture, where settings are changed first and a stair is then built or placed, because
// a new stair takes its values at that moment. From there a stair is written to a temporary file,
// loaded, cloned, spoiled or dragged, and the outcome is held against the source stair or a fixed
// table. StairRecordBytes serves the field order test and the clone test, which both compare raw
// record bytes.
TEST(StairSettingsTest, TheDefaultRecordHoldsTheStairsDefaultsAtTheirOffsets) {
  TevGeneralSettings settings;
  TevByteView s = settings.Stair();
  ASSERT_EQ(s.Size(), 568u);
  // One row per stored value. The expected value is a double for each kind, which loses nothing,
  // since an int32 or a byte fits a double exactly; the kind picks the accessor that reads the
  // offset.
  struct Value {
    size_t at;
    char kind;  // i int32, d double, b byte
    double value;
  } values[] = {
      {0, 'i', 0},     {4, 'i', 1},       {8, 'd', 0.1},     {16, 'd', 3},      {24, 'd', 3},     {48, 'd', 0},
      {64, 'd', 0.1},  {72, 'd', 20},     {80, 'd', 45},     {88, 'd', 0.19},   {96, 'd', 0.63},  {104, 'd', 0.12},
      {112, 'd', 0.46}, {120, 'd', 30},   {128, 'd', 0.17},  {136, 'd', 0.29},  {144, 'd', 0.3},  {152, 'd', 0.3},
      {167, 'b', 0},   {175, 'b', 0},     {180, 'i', 1},     {191, 'b', 1},     {199, 'b', 1},    {204, 'i', 1},
      {239, 'b', 0},   {247, 'b', 0},     {248, 'd', 1.2},   {256, 'd', 5.0},   {264, 'd', 1.7},  {272, 'd', 2.5},
      {280, 'd', 1.6}, {288, 'd', 0.4},   {296, 'd', 1.7},   {304, 'd', 2.5},   {312, 'd', 1.6},  {320, 'd', 0.4},
      {328, 'd', 0.6}, {336, 'd', 0.6},   {344, 'd', 0.6},   {356, 'i', 0},     {367, 'b', 1},    {368, 'b', 0},
      {384, 'b', 0},   {400, 'd', 0.04},  {408, 'd', 0.7},   {423, 'b', 0},     {488, 'd', 0.125}, {500, 'i', 1},
      {504, 'd', 0.1}, {512, 'd', 0.02},  {520, 'd', 270},   {528, 'd', 1.0},   {536, 'd', 0.2},  {548, 'i', 1},
      {556, 'i', 5},   {564, 'i', 500},
  };
  for (const Value& v : values) {
    SCOPED_TRACE("offset " + std::to_string(v.at));
    if (v.kind == 'i') EXPECT_EQ(s.Int(v.at), v.value);
    else if (v.kind == 'd') EXPECT_EQ(s.Double(v.at), v.value);
    else EXPECT_EQ(s.Byte(v.at), v.value);
  }
  // The range is half open, so this covers the 20 bytes 212 to 231.
  for (size_t i = 212; i < 232; ++i) EXPECT_EQ(s.Byte(i), 0) << "byte " << i;
  // A 60-byte font that starts at 428 ends at 488, the offset of the next double in the table, so
  // a font of another size would shift the rows after it.
  EXPECT_EQ(s.Font(428).height, TevGS().Stair().Font(428).height) << "the program's default font";
}

// Adds nothing to StairTest; the separate name gives these tests their own suite in the test
// output and in filters.
class StairEntityTest : public StairTest {};

TEST_F(StairEntityTest, ANewStairTakesTheSettingsItsTypeNamesAndTruncatesTheWinderSteps) {
  using S = TevStairSettings;
  // The counts are stored as doubles but the stair holds whole numbers. Fractions above a half
  // tell truncation from rounding: 3.9 must give 3 and 2.7 must give 2, where rounding would give
  // 4 and 3.
  Settings().SetDouble(S::FirstCount, 3.9);
  Settings().SetDouble(S::SecondCount, 2.7);
  Settings().SetDouble(48, 0.18);
  Settings().SetDouble(S::IdealTread, 0.27);
  Settings().SetFlag(S::Type2Rectangular, true);
  // Fifteen letters, one more than the stair ends up with, so the cut shows as the missing final
  // "o".
  Settings().SetText(S::SurfaceTexture, S::SurfaceTextureSize, "abcdefghijklmno");
  Settings().SetInt(S::FrameColor, 33);
  // The settings number a stair type differently from the entity, so each row pairs the two
  // numbers, for instance 3 in the settings with TEV_STAIR_LANDING in the stair.
  struct Case {
    int settingsType, stairType, points;
    uint8_t quadrilateral;
  } cases[] = {
      {1, TEV_STAIR_STRAIGHT, 0, 0}, {2, TEV_STAIR_WINDERS, 0, 1}, {3, TEV_STAIR_LANDING, 0, 0},
      {103, TEV_STAIR_SPIRAL, 1, 0}, {7, TEV_STAIR_STRAIGHT, 0, 0},  // a damaged type: a straight flight
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settingsType);
    // The constructor on the next line reads the settings, so the type has to be stored before it
    // runs.
    Settings().SetInt(S::Type, c.settingsType);
    TEV_STAIR_ENTITY stair(&drawing_);
    EXPECT_EQ(stair.stairType, c.stairType);
    // These stairs are constructed but not placed, so the flights still have no corners, while the
    // spiral already has its one point.
    EXPECT_EQ(stair.PointCount(), c.points);
    // The rectangular flag stays set through the whole loop, yet the stair of settings type 2
    // alone takes it over.
    EXPECT_EQ(stair.quadrilateral, c.quadrilateral);
    EXPECT_EQ(stair.winderStart, 3);
    EXPECT_EQ(stair.winderEnd, 2);
    EXPECT_EQ(stair.riser, 0.18);
    EXPECT_EQ(stair.tread, 0.27);
    EXPECT_EQ(stair.outlineColor, 33);
    EXPECT_EQ(stair.surfaceTexture, "abcdefghijklmn") << "kept to 14 bytes";
    EXPECT_EQ(stair.autoOffset, 1);
    EXPECT_EQ(stair.topFollowsStory, 1);
    EXPECT_EQ(stair.notAllowedWorkingMode, 1) << "hidden in the formwork plan";
    // Checked for the flights too: the spiral's values are filled in whatever the type is, so they
    // hold a defined number when a flight's record is written.
    EXPECT_EQ(stair.spiralWalkRadius, 0.7);
  }
}

// Writes the entity's own record (after the common one) and reads it back.
template <class Kind>
std::string StairRecordBytes(const Kind& entity, TevTempFolder& folder) {
  // Calls that share a folder share this file name, so the bytes are handed back as a string and
  // not as a path. The clone test relies on that when it calls this twice in one comparison.
  std::string path = folder / "record.bin";
  {
    // The inner block ends the writer's life before the file is opened again for reading.
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    // The ASSERT macros return without a value and can't be used in a function that returns a
    // string, hence EXPECT here and for Close.
    EXPECT_TRUE(entity.WriteRecord(out));
    EXPECT_TRUE(out.Close());
  }
  return TevTempFolder::Read(path);
}

// The expected record is built by hand in the order of the file format. Neighbouring numbers in it
// differ, so two swapped fields change the bytes; a new field in WriteRecord must be added here at
// the same place.
TEST_F(StairEntityTest, TheStairAndEdgeRecordsHoldTheirFieldsInTheirOrder) {
  TevTempFolder folder;
  TEV_STAIR_ENTITY stair(&drawing_);
  stair.rise = 2.8, stair.walkLength = 4.5, stair.stairType = TEV_STAIR_LANDING, stair.riserGiven = 1;
  stair.tread = 0.28, stair.stepLengthRule = 0.62, stair.winderStart = 4, stair.winderEnd = 5, stair.riser = 0.17;
  stair.slabThickness = 0.12, stair.mirrored = 1, stair.autoOffset = 0, stair.walkOffset = 0.55;
  stair.topFollowsStory = 0, stair.bottomLevel = -0.5, stair.topLevel = 2.3, stair.nodeDependency = 1;
  // Each slot gets its own value, 0.5, 1.5, 2.5 and so on, so a wrong order or a skipped slot
  // shows.
  for (int i = 0; i < TEV_STAIR_DIM_COUNT; ++i) stair.dims[i] = 0.5 + i;
  stair.storyLanding = 0, stair.surfaceTexture = "MERMER", stair.innerRailing = 0, stair.outerRailing = 1;
  stair.mirroredLeftRight = 1, stair.railingTexture = "", stair.railingWidth = 0.05, stair.railingHeight = 0.9;
  stair.spiralAngle = 300, stair.spiralWidth = 1.1, stair.spiralInnerRadius = 0.25, stair.spiralStepCount = 12;
  stair.spiralWalkRadius = 0.8, stair.outlineColor = 7, stair.stepColor1 = 8, stair.stepColor2 = 9;
  stair.quadrilateral = 1, stair.numberX = 0.15, stair.numberY = 0.03, stair.numberColor = 10, stair.numberHeight = 0.2;
  TevByteBuilder b;
  // The third field is the stair's own type number, 102 for a landing stair, and not the 3 that
  // the settings use for it. The byte after it is riserGiven.
  b.Double(2.8).Double(4.5).Int(102).Byte(1).Double(0.28).Double(0.62).Int(4).Int(5).Double(0.17).Double(0.12);
  b.Byte(1).Byte(0).Double(0.55).Byte(0).Double(-0.5).Double(2.3).Int(1);
  for (int i = 0; i < TEV_STAIR_DIM_COUNT; ++i) b.Double(0.5 + i);
  b.Byte(0).Text("MERMER").Byte(0).Byte(1).Byte(1).Text("").Double(0.05).Double(0.9);
  b.Double(300).Double(1.1).Double(0.25).Int(12).Double(0.8).Int(7).Int(8).Int(9).Byte(1);
  b.Double(0.15).Double(0.03).Int(10).Double(0.2);
  std::string bytes = StairRecordBytes(stair, folder);
  // Stops the test before the prefix comparison if the length is off. The font counts by its
  // length alone; its 60 bytes are not compared.
  ASSERT_EQ(bytes.size(), b.size() + 60) << "the 60-byte font closes the record";
  EXPECT_EQ(bytes.substr(0, b.size()), b.str());

  TEV_STAIR_EDGE_ENTITY edge(&drawing_, TEV_STAIR_EDGE_LANDING, -1);
  edge.edgeColor = 41;
  edge.drawn = false;
  TevByteBuilder e;
  // The colour sits between the two constructor arguments: kind 120, colour 41, the -1 given as
  // last argument, then the drawn flag as one byte.
  e.Int(120).Int(41).Int(-1).Byte(0);
  EXPECT_EQ(StairRecordBytes(edge, folder), e.str());
}

TEST_F(StairEntityTest, AWholeStairReadsBackFromItsRecordsAndGetsItsLayoutAgain) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsLanding, {{10, 10}});
  ASSERT_NE(stair, nullptr);
  TevTempFolder folder;
  std::string path = folder / "stair.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    // Write puts out the common record as well as the stair's own one, and Load needs both;
    // StairRecordBytes writes just the second.
    stair->Write(&out, nullptr);
    ASSERT_TRUE(out.Close());
  }
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  int32_t type = 0;
  // The test owns the loaded stair and deletes it at the end.
  TEV_STAIR_ENTITY* back = TEV_STAIR_ENTITY::Load(in, &drawing_);
  (void)type;
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->HasLayout()) << "the steps are never read";
  EXPECT_TRUE(back->stepLines.empty());
  EXPECT_EQ(back->parents, stair->parents);
  EXPECT_EQ(std::vector<int32_t>(back->nodeIds.begin(), back->nodeIds.end()),
            std::vector<int32_t>(stair->nodeIds.begin(), stair->nodeIds.end()));
  // The layout is worked out from the edges. The loaded stair can reach them because its parents
  // equal those of the placed stair and it was loaded into the same drawing.
  back->LayOutSteps();
  EXPECT_EQ(back->treadCounts, stair->treadCounts);
  // Must stop the test on a mismatch, since the loop below indexes both lists by the length of the
  // first.
  ASSERT_EQ(back->stepLines.size(), stair->stepLines.size());
  for (size_t i = 0; i < back->stepLines.size(); ++i) EXPECT_TRUE(StairNear(back->stepLines[i].p1, stair->stepLines[i].p1));
  delete back;
}

TEST_F(StairEntityTest, ACloneKeepsEveryValueButTakesTheCurrentOutlineColourAndNoSteps) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsWinders, {{10, 10}});
  // Without a layout in the source, the later check that the copy has none would prove nothing.
  ASSERT_TRUE(stair->HasLayout());
  stair->outlineColor = 77;
  // Differs from the settings' tread, so a copy that took its tread from the settings again would
  // be noticed.
  stair->tread = 0.31;
  // Changed after the stair was placed and differs from its 77, so a copy with colour 12 can only
  // have read the settings while cloning.
  Settings().SetInt(TevStairSettings::FrameColor, 12);
  auto* copy = static_cast<TEV_STAIR_ENTITY*>(stair->Clone());
  EXPECT_EQ(copy->outlineColor, 12);
  EXPECT_EQ(copy->tread, 0.31);
  EXPECT_EQ(copy->stairType, TEV_STAIR_WINDERS);
  EXPECT_EQ(copy->parents, stair->parents);
  EXPECT_EQ(copy->turn.inner.radius, stair->turn.inner.radius) << "the turn is copied";
  EXPECT_FALSE(copy->HasLayout());
  EXPECT_TRUE(copy->stepLines.empty() && copy->walkSegments.empty());
  // The colour is the one stored value meant to differ. Once it is made equal, the two records
  // must match byte for byte, which covers the fields not checked singly above.
  copy->outlineColor = 77;
  TevTempFolder folder;
  EXPECT_EQ(StairRecordBytes(*copy, folder), StairRecordBytes(*stair, folder));
  delete copy;
}

TEST_F(StairEntityTest, ARecordOfValuesNoStairCanBeLaidOutFromIsRefusedAsDamaged) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // The spoiling functions are plain function pointers, so their lambdas can capture no local
  // variable and fetch a NaN or infinity themselves. The two sound rows are controls: a Load that
  // refused everything would fail on them. As an example of the step bound, the spiral's walking
  // line of about 3.3 m with a tread of 1e-6 would need some 3.3 million steps.
  struct Case {
    const char* what;
    int settingsType;
    void (*spoil)(TEV_STAIR_ENTITY&);
    bool read;
  } cases[] = {
      {"a sound flight", 1, [](TEV_STAIR_ENTITY&) {}, true},
      {"a sound spiral", 103, [](TEV_STAIR_ENTITY&) {}, true},
      {"tread not a number", 1, [](TEV_STAIR_ENTITY& s) { s.tread = std::numeric_limits<double>::quiet_NaN(); }, false},
      {"tread zero", 1, [](TEV_STAIR_ENTITY& s) { s.tread = 0; }, false},
      {"tread below zero", 103, [](TEV_STAIR_ENTITY& s) { s.tread = -0.29; }, false},
      {"a dimension infinite", 1, [](TEV_STAIR_ENTITY& s) { s.dims[3] = std::numeric_limits<double>::infinity(); },
       false},
      {"a level not a number", 1, [](TEV_STAIR_ENTITY& s) { s.topLevel = std::numeric_limits<double>::quiet_NaN(); },
       false},
      {"a type of none of the four", 1, [](TEV_STAIR_ENTITY& s) { s.stairType = 99; }, false},
      {"a spiral of too many steps", 103, [](TEV_STAIR_ENTITY& s) { s.tread = 1e-6; }, false},
      {"a spiral of too wide a turn", 103, [](TEV_STAIR_ENTITY& s) { s.spiralAngle = 1e9; }, false},
      // A flight's walking line follows its nodes, which a drag can take
      // anywhere: past the step bound it lays out no steps and still reads,
      // so that the story it was saved with opens again.
      {"a flight of too many steps", 1, [](TEV_STAIR_ENTITY& s) { s.tread = 1e-5; }, true},
      {"a flight dragged far beyond the step bound", 1, [](TEV_STAIR_ENTITY& s) { s.SetPointXY(2, 5, 1e61); },
       true},
      {"a point not a number", 1,
       [](TEV_STAIR_ENTITY& s) { s.SetPointXY(2, std::numeric_limits<double>::quiet_NaN(), 0); }, false},
  };
  (void)nan, (void)inf;
  TevTempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh stair for each case keeps one case's damage out of the next.
    TEV_STAIR_ENTITY* stair = Place(c.settingsType, {{5, 5}});
    ASSERT_NE(stair, nullptr);
    // The test asks for no rebuild between spoiling and writing, so the bad value itself goes into
    // the file.
    c.spoil(*stair);
    std::string path = folder / "damaged.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      stair->Write(&out, nullptr);
      ASSERT_TRUE(out.Close());
    }
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    TEV_STAIR_ENTITY* back = TEV_STAIR_ENTITY::Load(in, &drawing_);
    EXPECT_EQ(back != nullptr, c.read);
    // A refusal has to show twice, as a null result and as a failed file, and a record that reads
    // must leave the file unfailed.
    EXPECT_EQ(in.Failed(), !c.read);
    // Deleting null does nothing, so the refused cases need no branch.
    delete back;
  }
}

TEST_F(StairEntityTest, AStraightFlightWithAStoryLandingHasSixPointsAndIsPickedOnTheLanding) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  ASSERT_NE(stair, nullptr);
  // The click is corner 4, on the landing. The flight begins 0.6 further up at 10.6, is 1.2 wide
  // and 5 long, and so ends at 15.6; points 4 and 5 close the landing below it.
  const GeoPoint2 expected[] = {{10, 10.6}, {11.2, 10.6}, {11.2, 15.6}, {10, 15.6}, {10, 10}, {11.2, 10}};
  ASSERT_EQ(stair->PointCount(), 6);
  ASSERT_EQ(stair->nodeIds.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(StairNear(stair->Point(i), expected[i])) << i << ": " << stair->X[i] << "," << stair->Y[i];
    TEV_NODE* node = stair->GetNode(i);
    ASSERT_NE(node, nullptr);
    // The link must run both ways: the stair names its nodes, and each node holds the stair's
    // handle.
    EXPECT_TRUE(node->Holds(stair->handle));
  }
  ASSERT_EQ(stair->Edges().size(), 4u);
  for (TEV_STAIR_EDGE_ENTITY* edge : stair->Edges()) {
    EXPECT_EQ(edge->GetChild(0), stair) << "the stair is each edge's child";
    EXPECT_FALSE(edge->Selected());
  }
  EXPECT_TRUE(stair->HitTest({10.6, 10.3}, 0)) << "on the landing";
  EXPECT_TRUE(stair->HitTest({11.2, 10}, 0)) << "a point of the polygon";
  EXPECT_FALSE(stair->HitTest({9.9, 12}, 0));
  EXPECT_EQ(stair->DistanceTo({10.5, 12}), 0);
  // A miss does not give a true distance: this point is 0.8 from the side at x = 11.2, yet the
  // answer is the far-away constant.
  EXPECT_EQ(stair->DistanceTo({12, 12}), TEV_FAR_AWAY);

  // Affects stairs placed from here on, so the second stair gets four corners.
  Settings().SetFlag(TevStairSettings::StoryLanding, false);
  TEV_STAIR_ENTITY* bare = Place(kStairSettingsStraight, {{20, 10}});
  EXPECT_EQ(bare->PointCount(), 4);
  EXPECT_TRUE(StairNear(bare->Point(0), {20, 10})) << "without a landing the click is corner 0";
}

TEST_F(StairEntityTest, ErasingAStairMarksItsEdgesToGoWithIt) {
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsLanding, {{10, 10}});
  TevFixedAnswers policy;
  stair->MarkDependentsForErase(policy);
  // Fixes the count first, because the loop below would pass on an empty list. The stair is marked
  // here but not erased.
  ASSERT_EQ(stair->Edges().size(), 12u);
  for (TEV_STAIR_EDGE_ENTITY* edge : stair->Edges()) EXPECT_TRUE(edge->Selected());
  // Marking the edges must not put a question to the user.
  EXPECT_TRUE(policy.Questions().empty());
}

// The nodes the template's proportions place, from the Part's rules.
struct StairLandingShape {
  GeoPoint2 p[12];
};

// The same drag runs under both dependency settings. With 0 the other corners are recomputed from
// the template's proportions, with 1 they stay where they were.
TEST_F(StairEntityTest, WithSimpleDependencyDraggingTheLandingCornerMovesTheNodesThatKeepTheProportions) {
  for (int dependency : {0, 1}) {
    SCOPED_TRACE(dependency ? "advanced" : "simple");
    // Each pass gets a drawing of its own instead of the fixture's, so the first drag can't reach
    // the second stair.
    TevDrawing drawing;
    Settings().SetInt(TevStairSettings::NodeDependence, dependency);
    Settings().SetInt(TevStairSettings::Type, kStairSettingsLanding);
    TevEditTransaction place(drawing);
    TEV_STAIR_ENTITY* stair = TevPlaceStair(place, {{10, 10}});
    place.Commit();
    ASSERT_EQ(stair->PointCount(), 12);
    StairLandingShape before;
    for (int i = 0; i < 12; ++i) before.p[i] = stair->Point(i);
    TEV_NODE* dragged = stair->GetNode(11);
    GeoPoint2 to{before.p[11].x + 0.5, before.p[11].y - 0.3};
    TevEditTransaction drag(drawing);
    drag.MoveNode(*dragged, to.x, to.y);
    drag.Commit();
    StairLandingShape after;
    // Read from the nodes and not from the stair's points, so the check is on what the drawing
    // itself now holds.
    for (int i = 0; i < 12; ++i) after.p[i] = {stair->GetNode(i)->x, stair->GetNode(i)->y};
    EXPECT_TRUE(StairNear(after.p[11], to));
    if (dependency == 1) {
      for (int i = 0; i < 11; ++i) EXPECT_TRUE(StairNear(after.p[i], before.p[i])) << "node " << i << " stays";
      continue;
    }
    // W is the depth of the half landing, G the gap between the flights and D the depth of the
    // story landing.
    const double W = 1.6, G = 0.4, D = 0.6;
    auto u = [](const GeoPoint2& a, const GeoPoint2& b) { return TevStairUnit(TevStairDirection(a, b)); };
    // The order of these steps matters, since each builds on the last. Corner 5 lies D short of
    // the dragged corner on the line from corner 7, and corner 6 lies W from corner 7 toward the
    // new corner 5. Corners 0 and 9 follow the same rule from corners 10 and 8.
    GeoPoint2 p5 = TevStairAdd(to, u(before.p[7], to), -D);
    GeoPoint2 p0 = TevStairAdd(before.p[10], u(before.p[8], before.p[10]), -D);
    GeoPoint2 p6 = TevStairAdd(before.p[7], u(before.p[7], p5), W);
    GeoPoint2 p9 = TevStairAdd(before.p[8], u(before.p[8], p0), W);
    GeoPoint2 m = TevStairMid(p0, p5);
    EXPECT_TRUE(StairNear(after.p[5], p5)) << after.p[5].x << "," << after.p[5].y;
    EXPECT_TRUE(StairNear(after.p[0], p0));
    EXPECT_TRUE(StairNear(after.p[6], p6)) << after.p[6].x << "," << after.p[6].y;
    EXPECT_TRUE(StairNear(after.p[9], p9));
    // The inner corners are centred between the outer ones, G / 2 = 0.2 to either side of the
    // middle.
    EXPECT_TRUE(StairNear(after.p[1], TevStairAdd(m, u(p0, p5), -G / 2)));
    EXPECT_TRUE(StairNear(after.p[4], TevStairAdd(m, u(p0, p5), G / 2)));
    EXPECT_NEAR(TevStairDistance(after.p[1], after.p[4]), G, 1e-9) << "G apart";
    GeoPoint2 m2 = TevStairMid(p6, p9);
    // The signs are reversed against corners 1 and 4 because the direction now runs from 6 to 9,
    // back toward the first flight.
    EXPECT_TRUE(StairNear(after.p[2], TevStairAdd(m2, u(p6, p9), G / 2)));
    EXPECT_TRUE(StairNear(after.p[3], TevStairAdd(m2, u(p6, p9), -G / 2)));
    // The edges on the moved nodes follow them.
    TEV_STAIR_EDGE_ENTITY* edge = stair->EdgeAt(5);  // corners 5-6
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(StairNear(edge->Start(), p5));
    EXPECT_TRUE(StairNear(edge->End(), p6));
  }
}

TEST_F(StairEntityTest, TheInformationLinesEndWithTheRise) {
  TevTestProgramResources resources;
  // The label compared below is text from the program's resources, so nothing here holds unless
  // they load.
  ASSERT_TRUE(resources.loaded);
  TEV_STAIR_ENTITY* stair = Place(kStairSettingsStraight, {{10, 10}});
  // Cuts the top level loose from the story; the rise then follows from the 2.8 set next once
  // RebuildOutline has run, which must come before InfoLines.
  stair->topFollowsStory = 0;
  stair->topLevel = 2.8;
  stair->RebuildOutline();
  std::string text;
  stair->InfoLines(text);
  const std::string last = "Yükseklik\t\t= 2.800000";
  ASSERT_GE(text.size(), last.size());
  EXPECT_NE(text.find(last), std::string::npos) << text;
  // The last place the label occurs must be the line found above, so no later line repeats it.
  EXPECT_EQ(text.rfind("Yükseklik"), text.find(last));
}

}  // namespace
