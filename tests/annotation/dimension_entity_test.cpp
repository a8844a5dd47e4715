// The dimension's data: settings per type, the binary record of each type,
// the reading direction and the point lists.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annotation/dimension_entity.h"
#include "model/binary_file.h"
#include "tests/annotation/dimension_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks the dimension entity as a piece of data: how the settings reach a new object and return
// from it, what its binary record keeps, which way the base line is turned, and how the measured
// points are added, removed, moved and boxed. A new entity takes its values from the global
// settings, so a test that needs other values fills the sub-record first. Round trips write an
// entity to a temporary file, load the bytes into a second drawing and write the loaded object
// again, so a field lost on the way shows as a difference in the bytes.
class DimensionEntityTest : public DimensionFixture {
 protected:
  // Every dimension field of the sub-record set unlike its default, at the
  // offsets written out here rather than taken from the names.
  void FillSubRecord() {
    // This is a view onto the global settings, not a copy: the writes last until the fixture's
    // TearDown puts the saved settings back.
    TevByteView s = Settings();
    s.SetInt(68, 11);       // text colour
    s.SetInt(76, 12);       // line colour
    s.SetInt(84, 13);       // tick colour
    s.SetDouble(88, 0.21);  // text height
    s.SetDouble(96, 0.05);  // tick size
    s.SetDouble(104, 0.3);  // extension-line gap
    s.SetDouble(112, 0.15); // line extension
    s.SetDouble(120, 0.25); // overshoot
    s.SetInt(132, 3);       // text position
    s.SetInt(140, 2);       // extension-line mode
    s.SetInt(148, 29017);   // tick style
    s.SetInt(156, 1);       // decimals
    // The four row switches in row order: 0, 1, 0, 1 turns on rows 1 and 3 alone, which is what
    // the outside dimension is expected to take over.
    s.SetByte(167, 0), s.SetByte(175, 1), s.SetByte(183, 0), s.SetByte(191, 1);
    s.SetByte(199, 0);      // offset placement
    s.SetByte(215, 1);      // plaster
    s.SetDouble(216, 1.5);  // offset distance
    s.SetDouble(224, 0.45); // row spacing
    s.SetDouble(232, 0.02); // text gap
    s.SetDouble(240, 450);  // displaced-text distance, millimetres
    s.SetByte(255, 0);      // centimetres
  }

  std::string Write(TEV_DIMENSION_ENTITY& d) {
    std::string path = folder_ / "dimension.bin";
    {
      // The inner block ends the life of the output before the path is read, and a Close that
      // fails is reported here rather than as puzzling bytes later.
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      d.Write(&out, nullptr);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }
  // The caller has to name the type, since a free dimension's bytes begin with its point count.
  // Loading into other_ keeps the result apart from the drawing that built the original. The
  // result is null when Load refuses the bytes, and the failure flag is read only after Load has
  // run.
  std::unique_ptr<TEV_DIMENSION_ENTITY> Read(const std::string& bytes, int type, bool* failed) {
    std::string path = folder_.Write("read.bin", bytes);
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    std::unique_ptr<TEV_DIMENSION_ENTITY> d(TEV_DIMENSION_ENTITY::Load(in, &other_, type));
    *failed = in.Failed();
    return d;
  }

  TevTempFolder folder_;
  TevDrawing other_;
};

TEST_F(DimensionEntityTest, TheSettingsGoIntoEachTypeAsItsKindAllows) {
  FillSubRecord();
  struct Case {
    int type;
    int extensionMode;
    uint8_t rows[4];
    int hiddenIn;
  };
  // The sub-record holds extension mode 2 and rows 0, 1, 0, 1. The outside dimension takes both as
  // they are, the inside one is held to mode 1, and the inside and free ones show the detail row
  // alone whatever the switches say.
  const Case cases[] = {
      {TEV_TYPE_INNER_DIMENSION, 1, {1, 0, 0, 0}, TEV_MODE_FORMWORK},
      {TEV_TYPE_OUTER_DIMENSION, 2, {0, 1, 0, 1}, TEV_MODE_FORMWORK},
      {TEV_TYPE_FREE_DIMENSION, 2, {1, 0, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TEV_DIMENSION_ENTITY d(&drawing_, c.type);
    EXPECT_EQ(d.extensionMode, c.extensionMode);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(d.rowOn[row], c.rows[row]) << row;
    EXPECT_EQ(d.notAllowedWorkingMode, c.hiddenIn);
    EXPECT_EQ(d.drawPass, 2);
    EXPECT_EQ(d.layer, drawing_.Layers().FindByName("ÖLÇÜ"));
    EXPECT_EQ(d.textColor, 11);
    EXPECT_EQ(d.color, 12);
    EXPECT_EQ(d.tickColor, 13);
    EXPECT_EQ(d.textHeight, 0.21);
    EXPECT_EQ(d.tickSize, 0.05);
    EXPECT_EQ(d.extensionGap, 0.3);
    EXPECT_EQ(d.lineExtension, 0.15);
    EXPECT_EQ(d.overshoot, 0.25);
    EXPECT_EQ(d.textPosition, 3);
    EXPECT_EQ(d.tickStyle, 29017);
    EXPECT_EQ(d.decimals, 1);
    EXPECT_EQ(d.plaster, 1);
    EXPECT_EQ(d.offsetDistance, 1.5);
    EXPECT_EQ(d.rowSpacing, 0.45);
    EXPECT_EQ(d.textGap, 0.02);
    // The settings keep this distance in millimetres and the entity in metres, so 450 arrives as
    // 0.45. The conversion may round, unlike the plain copies compared exactly above.
    EXPECT_DOUBLE_EQ(d.displacedDistance, 0.45);
    EXPECT_EQ(d.centimetres, 0);
  }
}

// The limits of a type apply when an entity is built, not when it is stored. Mode 0 and row 2
// therefore reach the settings, yet the next inside dimension starts with mode 1 and row 2 off.
TEST_F(DimensionEntityTest, StoringGivesTheSettingsBackWithTheRowsWhateverTheType) {
  TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_INNER_DIMENSION);
  EXPECT_DOUBLE_EQ(d.displacedDistance, 0.3) << "300 millimetres in the settings";
  // 0.125 metres are 125 millimetres, both exact in binary, so the stored value can be compared
  // without a tolerance.
  d.displacedDistance = 0.125;
  d.rowOn[2] = 1;
  d.extensionMode = 0;
  d.StoreAsCurrentSettings();
  TevByteView s = Settings();
  EXPECT_EQ(s.Double(240), 125);
  EXPECT_EQ(s.Byte(183), 1);
  EXPECT_EQ(s.Int(140), 0);
  TEV_DIMENSION_ENTITY again(&drawing_, TEV_TYPE_INNER_DIMENSION);
  EXPECT_EQ(again.extensionMode, 1) << "an inside dimension strokes its crossings whatever the settings";
  EXPECT_EQ(again.rowOn[2], 0);
}

TEST_F(DimensionEntityTest, AFreeDimensionKeepsItsPointsInOrderThroughTheFile) {
  TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d.AssignHandle();
  // Along the base line these run 5, 1, 3.5, out of order on purpose: a write or load that sorted
  // them would fail.
  d.detail = {{5, 1}, {1, 1}, {3.5, 2}};
  d.SetPointXY(0, 0, 0);
  d.SetPointXY(1, 6, 0);
  std::string bytes = Write(d);
  // The point list comes before the common record.
  ASSERT_GE(bytes.size(), 4u + 3 * 16);
  // The count is a little-endian 32-bit 3, followed by 16 bytes a point, hence at least 4 + 3 * 16
  // = 52 bytes. The explicit length 4 is needed because the string holds zero bytes.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\x00\x00\x00", 4));
  bool failed = true;
  auto back = Read(bytes, TEV_TYPE_FREE_DIMENSION, &failed);
  ASSERT_TRUE(back);
  EXPECT_FALSE(failed);
  ASSERT_EQ(back->detail.size(), 3u);
  EXPECT_EQ(back->detail[0].x, 5);
  EXPECT_EQ(back->detail[1].x, 1);
  EXPECT_EQ(back->detail[2].y, 2);
  // Writing the loaded object again also covers the stored fields that are not checked by name.
  EXPECT_EQ(Write(*back), bytes);
}

TEST_F(DimensionEntityTest, InsideAndOutsideDimensionsStoreNoPointsUntilTheyAreDerivedAgain) {
  for (int type : {TEV_TYPE_INNER_DIMENSION, TEV_TYPE_OUTER_DIMENSION}) {
    TEV_DIMENSION_ENTITY d(&drawing_, type);
    // Points are present before writing, so an empty list after loading shows that the record left
    // them out.
    d.detail = {{1, 1}, {2, 1}};
    std::string bytes = Write(d);
    bool failed = true;
    auto back = Read(bytes, type, &failed);
    ASSERT_TRUE(back) << type;
    EXPECT_TRUE(back->detail.empty());
    EXPECT_EQ(back->typeCode, type);
    EXPECT_EQ(Write(*back), bytes);
  }
}

TEST_F(DimensionEntityTest, AFreeDimensionWhosePointCountTheFileCannotHoldIsRefused) {
  TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d.detail = {{1, 1}, {2, 2}};
  std::string bytes = Write(d);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Read as little-endian, the first count is 268435455 and the second is -2. Losing three bytes
  // at the end leaves the points whole and cuts the common record behind them; 20 bytes hold the
  // count and one of the two points, 4 + 16.
  const Case cases[] = {
      {"a count beyond the file", std::string("\xff\xff\xff\x0f", 4) + bytes.substr(4)},
      {"a negative count", std::string("\xfe\xff\xff\xff", 4) + bytes.substr(4)},
      {"a record cut short", bytes.substr(0, bytes.size() - 3)},
      {"points cut short", bytes.substr(0, 20)},
  };
  for (const Case& c : cases) {
    bool failed = false;
    auto back = Read(c.bytes, TEV_TYPE_FREE_DIMENSION, &failed);
    EXPECT_FALSE(back) << c.what;
    EXPECT_TRUE(failed) << c.what;
  }
}

TEST_F(DimensionEntityTest, TheBaseLineReadsLeftToRightOrUpwards) {
  struct Case {
    double angle;
    bool swapped;
    double stored;
  };
  // A swap turns the angle by half a circle: 135 becomes 315 and 180 becomes 0. Angles from just
  // above 90 to just above 270 are swapped, so 90.000009 stays but 90.00001 turns, and 270.000027
  // turns but 270.00003 stays.
  const Case cases[] = {
      {0, false, 0},         {180, true, 0},           {90, false, 90},
      {270, true, 90},       {90.000009, false, 90.000009}, {90.00001, true, 270.00001},
      {270.000027, true, 90.000027}, {270.00003, false, 270.00003}, {135, true, 315},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_FREE_DIMENSION);
    double a = c.angle * 0.017453292519943295;
    d.SetPointXY(0, 1, 2);
    d.SetPointXY(1, 1 + 10 * std::cos(a), 2 + 10 * std::sin(a));
    d.NormalizeDirection();
    // The line is set out from (1, 2) with its other end 10 away, so point 0 lying elsewhere means
    // that the ends were exchanged.
    EXPECT_EQ(d.X[0] != 1 || d.Y[0] != 2, c.swapped);
    EXPECT_NEAR(d.planAngle, c.stored, 1e-9);
  }
}

TEST_F(DimensionEntityTest, PointsEqualWithinTheToleranceAreOnePointAndTheLastEqualOneIsRemoved) {
  TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d.AddMeasuredPoint({1, 1});
  d.AddMeasuredPoint({1 + 1e-8, 1 - 1e-8});
  EXPECT_EQ(d.detail.size(), 1u);
  // Set directly, because AddMeasuredPoint would not take the second (1, 1).
  d.detail = {{1, 1}, {2, 2}, {1, 1}, {3, 3}};
  d.RemoveMeasuredPoint({1, 1});
  ASSERT_EQ(d.detail.size(), 3u);
  EXPECT_EQ(d.detail[1].x, 2);
  EXPECT_EQ(d.detail[2].x, 3) << "the later of the two went";
  d.RemoveMeasuredPoint({9, 9});
  EXPECT_EQ(d.detail.size(), 3u);
}

TEST_F(DimensionEntityTest, MovingCarriesThePointsAndTheTextsOfTheRowsOn) {
  auto* d = new TEV_DIMENSION_ENTITY(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d->AssignHandle();
  d->detail = {{0, 0}, {2, 0}, {5, 0}};
  d->SetPointXY(0, 0, 1);
  d->SetPointXY(1, 5, 1);
  drawing_.AddEntity(d);
  d->UpdateFromRelated();
  ASSERT_EQ(d->Anchors(0).size(), 2u);
  // Copied before the move: the anchors are compared afterwards without another UpdateFromRelated,
  // so Move itself has to shift them.
  GeoPoint2 before = d->Anchors(0)[1];
  d->Move(1, -2);
  EXPECT_EQ(d->detail[2].x, 6);
  EXPECT_EQ(d->Anchors(0)[1].x, before.x + 1);
  EXPECT_EQ(d->Anchors(0)[1].y, before.y - 2);
  EXPECT_EQ(d->Y[0], -1);
}

TEST_F(DimensionEntityTest, TheBoxHoldsTheBaseLineAndPointsButNotTheUnusedAxisRowLine) {
  TEV_DIMENSION_ENTITY d(&drawing_, TEV_TYPE_FREE_DIMENSION);
  d.detail = {{10, 10}, {12, 9}};
  d.SetPointXY(0, 10, 11);
  d.SetPointXY(1, 12, 11);
  // The lower edge, 9, comes from a measured point and the upper, 11, from the base line; counting
  // a point at the origin would pull x1 and y1 to 0.
  d.ComputeExtents();
  EXPECT_EQ(d.box.x1, 10);
  EXPECT_EQ(d.box.y1, 9);
  EXPECT_EQ(d.box.x2, 12);
  EXPECT_EQ(d.box.y2, 11) << "P2 and P3, left at the origin, stay out";
}

}  // namespace
