/*
 * Checks a column's geometry, its labels, its copies, and its way through the binary and keyword
 * file formats. The geometry tests compare outline points with hand-computed corners. The binary
 * tests build a record byte by byte, read it into a fresh drawing and write it back, so reader and
 * writer are both held to the same layout. The keyword test goes the other way, from a column to
 * text and back. New columns take their defaults from the process-wide settings, so a test changes
 * those settings before it creates the column and the fixture restores them afterwards.
 */
#include "structure/column_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/program_directory.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "structure/polygon_column_file.h"
#include "structure/structure_kinds.h"
#include "tests/structure/column_fixture.h"
#include "tests/support/byte_builder.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

using ColumnF = TevColumnSettings;

// Base for the column tests: one drawing, a temporary folder for files, and the two process-wide
// values the tests alter, the general settings and the program directory, saved and put back.
class ColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources_.loaded);
    // Done before any test body because entity lists are read back by type code, which needs a
    // loader registered for columns.
    TevRegisterStructureKinds();
    savedGeneral_ = TevGS();
    savedDirectory_ = TevProgramDirectory();
  }
  void TearDown() override {
    TevGS() = savedGeneral_;
    TevSetProgramDirectory(savedDirectory_);
  }

  // Builds a column and hands it to the drawing, without attaching it to a node. The outline is
  // already built on return, so a test that changes the shape or angle afterwards has to call
  // BuildOutline again.
  TEV_COLUMN_ENTITY* AddColumn(double x, double y, double xLength, double yLength, double deltaX, double deltaY,
                               double angle = 0) {
    TEV_COLUMN_ENTITY* column = NewColumn(drawing_, {x, y}, xLength, yLength, deltaX, deltaY, angle);
    drawing_.AddEntity(column);
    return column;
  }

  static std::vector<GeoPoint2> Outline(const TEV_COLUMN_ENTITY& c) {
    std::vector<GeoPoint2> points;
    for (int i = 0; i < c.PointCount(); ++i) points.push_back({c.X[i], c.Y[i]});
    return points;
  }
  static void ExpectPoints(const std::vector<GeoPoint2>& got, const std::vector<GeoPoint2>& want,
                           const std::string& what) {
    // A fatal check, because the loop below indexes both lists by the wanted size. It leaves only
    // this helper; the calling test carries on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
    }
  }

  // Runs a writer against a temporary file and returns the bytes that reached the disk. The file
  // is closed before it is read, so buffered output is included. The checks are non-fatal because
  // a fatal one cannot be used in a function that returns a value.
  std::string Written(const std::function<void(TEV_FILE&)>& write, const std::string& name = "out.bin") {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    write(out);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  TevTestProgramResources resources_;
  TevDrawing drawing_;
  TevTempFolder folder_;
  TevGeneralSettings savedGeneral_;
  std::string savedDirectory_;
};

// -- outline and labels

TEST_F(ColumnTest, RectangleRunsClockwiseFromTheTopLeftCornerPlacedByTheOffsets) {
  // The offsets say how far the origin lies from the left side and below the top, so the first
  // corner is (x - deltaX, y + deltaY). For the centred case that is (2 - 0.15, 3 + 0.3) = (1.85,
  // 3.3), and the bottom is 3.3 - 0.6 = 2.7.
  struct Case {
    const char* what;
    double deltaX, deltaY;
    std::vector<GeoPoint2> outline;
  } cases[] = {
      {"origin at the top-left corner", 0, 0, {{2, 3}, {2.3, 3}, {2.3, 2.4}, {2, 2.4}}},
      {"origin at the centre", 0.15, 0.3, {{1.85, 3.3}, {2.15, 3.3}, {2.15, 2.7}, {1.85, 2.7}}},
      {"origin at the middle of the left side", 0, 0.3, {{2, 3.3}, {2.3, 3.3}, {2.3, 2.7}, {2, 2.7}}},
  };
  for (const Case& c : cases) {
    TEV_COLUMN_ENTITY* column = AddColumn(2, 3, 0.3, 0.6, c.deltaX, c.deltaY);
    ExpectPoints(Outline(*column), c.outline, c.what);
    // In an unturned column the first corner is the top left, so it alone gives the box's least x
    // and greatest y.
    EXPECT_NEAR(column->box.x1, c.outline[0].x, 1e-9) << c.what;
    EXPECT_NEAR(column->box.y2, c.outline[0].y, 1e-9) << c.what;
  }
}

TEST_F(ColumnTest, TurnedColumnTurnsItsOutlineAboutTheOriginAndKeepsItsSizeLabel) {
  // Set before the column is created, because a column takes its label offsets from the settings
  // at that moment.
  TevGS().Column().SetDouble(ColumnF::NameTextX, 0.4);
  TevGS().Column().SetDouble(ColumnF::SizeTextX, 0.05);
  TEV_COLUMN_ENTITY* column = AddColumn(2, 3, 0.3, 0.6, 0, 0);
  EXPECT_EQ(column->SizeLabel(), "30/60");
  // The angle is only stored by this call; the corners follow with BuildOutline. The corner (2.3,
  // 2.4) lies at (0.3, -0.6) from the origin and turns to (0.6, 0.3), which is (2.6, 3.3) in the
  // plan.
  column->SetPlanAngle(90);
  column->BuildOutline();
  // (x, y) -> origin + (-dy, dx)
  ExpectPoints(Outline(*column), {{2, 3}, {2, 3.3}, {2.6, 3.3}, {2.6, 3}}, "turned by 90");
  EXPECT_EQ(column->SizeLabel(), "30/60") << "the label reads the sides, not the plan";
  // The two highest corners are (2, 3.3) and (2.6, 3.3): the name hangs left of the left one.
  EXPECT_NEAR(column->namePosition.x, 2 - 0.4, 1e-9);
  // The size label hangs on the other side, 0.05 to the right of the right one of the two highest
  // corners.
  EXPECT_NEAR(column->sizePosition.x, 2.6 + 0.05, 1e-9);

  // Turning the placed column by the drawing's turn gives the same outline.
  TEV_COLUMN_ENTITY* turned = AddColumn(2, 3, 0.3, 0.6, 0, 0);
  // Rotate needs no BuildOutline after it: it brings the corners along and adds the turn to the
  // plan angle.
  turned->Rotate(90, {2, 3});
  ExpectPoints(Outline(*turned), Outline(*column), "Rotate");
  EXPECT_EQ(turned->planAngle, 90);
}

TEST_F(ColumnTest, SizeLabelRoundsCentimetresHalfAwayFromZero) {
  // Lengths are in metres and the label in whole centimetres: 0.4449 is 44.49 and reads 44, while
  // -0.006 is -0.6 and reads -1. A number too large for an integer and a NaN both read 0.
  struct Case {
    double x, y;
    const char* label;
  } cases[] = {{0.3, 0.6, "30/60"}, {0.254, 0.4449, "25/44"}, {0.006, -0.006, "1/-1"}, {1e300, NAN, "0/0"}};
  for (const Case& c : cases) {
    TEV_COLUMN_ENTITY column(&drawing_);
    column.xLength = c.x;
    column.yLength = c.y;
    EXPECT_EQ(column.SizeLabel(), c.label) << c.x << " " << c.y;
  }
}

TEST_F(ColumnTest, PolygonDefinitionWithAThirtyDegreeMinorAxisLoadsIntoThePlan) {
  // Definitions are looked up in the KOLON folder under the program directory, so that directory
  // is pointed at the temporary folder first.
  TevSetProgramDirectory(folder_.Path().string());
  folder_.Write("KOLON/BOS.POL", "");
  TevPolygonColumnDefinition definition;
  // With this flag the points are given in a frame turned by the minor axis angle, and loading has
  // to turn them back into the plan.
  definition.minorAxisFrame = true;
  definition.minorAxisAngle = 30;
  definition.points = {{1, 0}, {0, -1}, {-1, 0}};
  ASSERT_TRUE(TevWritePolygonColumnFile(folder_ / "KOLON/UC", definition));

  TEV_COLUMN_ENTITY* column = AddColumn(5, 5, 0.3, 0.6, 0, 0);
  // Taken before the failing loads, which must leave both the outline and the column type as they
  // were.
  const std::vector<GeoPoint2> before = Outline(*column);
  TevFixedAnswers policy;
  EXPECT_FALSE(TevLoadPolygonColumn(*column, "YOK", policy)) << "no such definition";
  EXPECT_FALSE(TevLoadPolygonColumn(*column, "BOS", policy)) << "an empty file";
  // This path leads to a definition that does exist, so the load can only fail because of the
  // name, not for want of a file.
  EXPECT_FALSE(TevLoadPolygonColumn(*column, "../KOLON/UC", policy)) << "a name that leaves the folder";
  ExpectPoints(Outline(*column), before, "unchanged after a failed load");
  EXPECT_EQ(column->columnType, TEV_COLUMN_RECTANGULAR);

  // Written as UC and asked for as uc.pol: neither the case of the name nor the given extension
  // keeps it from being found.
  ASSERT_TRUE(TevLoadPolygonColumn(*column, "uc.pol", policy));
  EXPECT_EQ(column->columnType, TEV_COLUMN_POLYGON);
  const double c = std::cos(M_PI / 6), s = 0.5;
  // Each point is turned by 30 degrees: (1, 0) becomes (0.866, 0.5) and (0, -1) becomes (0.5,
  // -0.866). The definition stays relative to the origin; the outline adds the origin (5, 5).
  ExpectPoints(column->polygon, {{c, s}, {s, -c}, {-c, -s}}, "definition");
  ExpectPoints(Outline(*column), {{5 + c, 5 + s}, {5 + s, 5 - c}, {5 - c, 5 - s}}, "outline");
}

// -- copies and settings

TEST_F(ColumnTest, NewColumnsTakeTheSettingsAndPlasterOnlyWhenItIsOn) {
  // A view onto the live settings rather than a copy, so what is set through it reaches the
  // columns created below.
  TevByteView s = TevGS().Column();
  s.SetInt(ColumnF::Color, 12);
  s.SetInt(ColumnF::Hatch, 25010);
  s.SetDouble(ColumnF::PlasterThickness, 0.02);
  s.SetText(ColumnF::Texture, ColumnF::TextureSize, "beton-duvar-dokusu.bmp");
  drawing_.SetNamingCounter(TEV_NAME_COLUMN, 7);
  // The column is created anew in each pass, after the flag is set, because the settings are read
  // on creation. Both passes expect S7: creating a column does not move the naming counter on.
  for (bool plaster : {false, true}) {
    s.SetFlag(ColumnF::Plaster, plaster);
    TEV_COLUMN_ENTITY column(&drawing_);
    EXPECT_EQ(column.entityId, "S7");
    EXPECT_EQ(column.columnColor, 12);
    EXPECT_EQ(column.hatchPattern, 25010);
    EXPECT_EQ(column.texture, "beton-duvar-dok") << "cut to its field";
    // With plaster off the thickness is 0 although the settings still hold 0.02.
    EXPECT_EQ(column.plasterThickness, plaster ? 0.02 : 0) << plaster;
    EXPECT_EQ((column.optionFlags & TEV_OPT_PLASTER) != 0, plaster);
    EXPECT_EQ(column.xLength, 1.0) << "creators set the sizes";
    EXPECT_EQ(drawing_.Layers().At(column.layer)->name, "KOLON");
    EXPECT_EQ(drawing_.Layers().At(column.plasterLayer)->name, "KOLON SIVASI");
  }
}

TEST_F(ColumnTest, CloneCopiesDeeplyAndFacesForward) {
  TEV_COLUMN_ENTITY* column = AddColumn(1, 1, 0.4, 0.4, 0.2, 0.2);
  column->columnType = TEV_COLUMN_POLYGON;
  column->polygon = {{0, 0}, {1, 0}, {0, 1}};
  // Set to 0 so that the clone's 1 below shows a reset rather than a copied value.
  column->direction = 0;
  column->SetResult(11, 13, 2.5);
  column->rebar.count1 = 8;
  column->designExtreme.value = 12.5;
  // The clone belongs to no drawing, so the test owns it and frees it through this pointer.
  std::unique_ptr<TEV_COLUMN_ENTITY> copy(static_cast<TEV_COLUMN_ENTITY*>(column->Clone()));
  EXPECT_EQ(copy->direction, 1);
  EXPECT_EQ(copy->polygon.size(), 3u);
  EXPECT_EQ(copy->GetResult(11, 13), 2.5);
  EXPECT_EQ(copy->rebar.count1, 8);
  EXPECT_EQ(copy->designExtreme.value, 12.5);
  // Changing the source after the copy shows that the clone has points of its own.
  column->polygon[1].x = 9;
  EXPECT_EQ(copy->polygon[1].x, 1);
  EXPECT_EQ(drawing_.Entities()->count, 1) << "a clone is not placed";
}

// -- binary record

class ColumnRecordTest : public ColumnTest {
 protected:
  // A polygon column of three points: common record, then the column's
  // own fields written out by hand.
  void SetUp() override {
    ColumnTest::SetUp();
    TEV_COLUMN_ENTITY column(&drawing_);
    column.handle = 31;
    column.SetEntityId("S4");
    column.origin = {2, 1};
    column.columnType = TEV_COLUMN_POLYGON;
    column.polygon = {{0, 0}, {0.5, 0}, {0, -0.5}};
    // The outline has to exist before the common part is written, because the column's reader
    // takes the number of definition points from it.
    column.BuildOutline();
    // The common part comes from the program's own writer; only the column's fields after it are
    // laid down by hand, so the byte tests pin exactly those.
    common_ = Written([&](TEV_FILE& f) { column.WriteCommon(f); }, "common.bin");

    TevLogFont font;
    TevInitLogFont(&font);
    const std::string fontBytes = Written([&](TEV_FILE& f) { f.WriteLogFont(font); }, "font.bin");
    TevByteBuilder b;
    b.Int(TEV_COLUMN_POLYGON);
    b.Double(0.1).Double(0.2).Double(0.5).Double(0.5);   // DELTAX, DELTAY, XLENGTH, YLENGTH
    b.Double(2).Double(1);                               // ORIGIN
    b.Double(1.6).Double(1.05).Double(2.55).Double(1.05);  // label positions
    b.Byte(1).Byte(0).Byte(1);                           // AXIS, ROTATED, DIRECTION
    b.Raw(fontBytes).Double(0.125).Int(500);             // name label
    b.Raw(fontBytes).Double(0.15).Int(501);              // size label
    b.Double(0.4).Double(0.05).Double(0.05).Double(0.06);  // label offsets
    b.Int(176).Int(9).Int(7).Int(25047);                 // colour, hatch colours, pattern
    b.Text("kolon.bmp");
    b.Double(0.35).Double(0.025).Int(230);               // UPPERELEV, PLASTERTHICK, plaster colour
    b.Double(0).Double(0).Double(0.5).Double(0).Double(0).Double(-0.5);  // definition
    // Three points of two 8-byte doubles take 48 bytes, so this is where the definition starts.
    // Other tests cut or overwrite it by this offset.
    polygonAt_ = b.size() - 48;
    // The table has 12 rows of 14 values, so entry (row, column) sits at row * 14 + column: (11,
    // 13) is the last one, 167, and (1, 6) is 20. That entry is a negative zero, to show that the
    // sign bit survives.
    for (int i = 0; i < 168; ++i) b.Float(i == 20 ? -0.0f : 0.5f * i);  // result table
    b.Double(14.5).Double(1).Double(2).Double(-300).Int(3).Int(1).Double(5).Double(6);  // design extreme
    // Numbered 10 to 17, so a field read from the wrong place shows up as a wrong number.
    for (int i = 0; i < 8; ++i) b.Int(10 + i);           // reinforcement
    record_ = b.str();
  }

  // Reads one column record into the given drawing. The result is null when the record is refused.
  TEV_COLUMN_ENTITY* ReadList(TevDrawing& into, const std::string& bytes) {
    return TevReadOneEntityRecord<TEV_COLUMN_ENTITY>(folder_, into, TEV_TYPE_COLUMN, bytes);
  }

  std::string common_, record_;
  size_t polygonAt_ = 0;
};

TEST_F(ColumnRecordTest, ByteFixtureRoundTrips) {
  TevDrawing other;
  TEV_COLUMN_ENTITY* column = ReadList(other, common_ + record_);
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->handle, 31);
  EXPECT_EQ(column->entityId, "S4");
  EXPECT_EQ(column->columnType, TEV_COLUMN_POLYGON);
  EXPECT_EQ(column->deltaY, 0.2);
  EXPECT_EQ(column->axis, 1);
  EXPECT_EQ(column->rotated, 0);
  EXPECT_EQ(column->sizeHeight, 0.15);
  EXPECT_EQ(column->sizeOffset.y, 0.06);
  EXPECT_EQ(column->hatchColor, 9);
  EXPECT_EQ(column->hatchPattern, 25047);
  EXPECT_EQ(column->texture, "kolon.bmp");
  EXPECT_EQ(column->upperElevation, 0.35);
  ExpectPoints(column->polygon, {{0, 0}, {0.5, 0}, {0, -0.5}}, "definition");
  EXPECT_EQ(column->GetResult(11, 13), 0.5f * 167);
  // A negative zero compares equal to zero, so only the sign bit can tell whether it was kept.
  EXPECT_TRUE(std::signbit(column->GetResult(1, 6)));
  EXPECT_EQ(column->designExtreme.axialForce, -300);
  EXPECT_EQ(column->rebar.jointSpacing, 17);
  EXPECT_EQ(column->nodePoint.x, 2) << "an undo before the first regeneration finds the node at the origin";
  EXPECT_EQ(other.Layers().At(column->hatchLayer)->name, "KOLON TARAMASI");

  // Write takes the binary file first and the keyword file second, with null for the format not
  // wanted. Comparing whole records also covers the fields not checked one by one above.
  EXPECT_EQ(Written([&](TEV_FILE& f) { column->Write(&f, nullptr); }, "back.bin"), common_ + record_);
}

TEST_F(ColumnRecordTest, RectangularRecordCarriesNoDefinition) {
  std::string rectangular = record_;
  // The type code is the first 4 bytes of the column's part. Replacing it with another integer
  // keeps the length, so polygonAt_ still points at the definition to be erased.
  rectangular.replace(0, 4, TevByteBuilder().Int(TEV_COLUMN_RECTANGULAR).str());
  rectangular.erase(polygonAt_, 48);
  TevDrawing other;
  TEV_COLUMN_ENTITY* column = ReadList(other, common_ + rectangular);
  ASSERT_NE(column, nullptr);
  EXPECT_TRUE(column->polygon.empty());
  // The reinforcement comes last in the record, so its first value being 10 shows that nothing
  // before it was read out of step.
  EXPECT_EQ(column->rebar.diameter1, 10);
  EXPECT_EQ(Written([&](TEV_FILE& f) { column->Write(&f, nullptr); }, "back.bin"), common_ + rectangular);
  TevDrawing third;
  // The type still says polygon, so the reader takes the first 48 bytes of the result table for
  // the definition and runs out of data 48 bytes before the end.
  EXPECT_EQ(ReadList(third, common_ + record_.substr(0, polygonAt_) + record_.substr(polygonAt_ + 48)), nullptr)
      << "a polygon column whose definition is missing reads the rest short";
}

TEST_F(ColumnRecordTest, TheDefinitionIsWrittenPointForPointWithTheOutline) {
  // The record holds no count of its own: the reader takes the outline's.
  std::string shortOne = common_ + record_;
  // The third point starts after two points of 16 bytes, at 32. Clearing its 16 bytes turns (0,
  // -0.5) into (0, 0), which is what the writer must fill in.
  shortOne.replace(common_.size() + polygonAt_ + 32, 16, std::string(16, '\0'));
  struct Case {
    const char* what;
    std::vector<GeoPoint2> definition;
    std::string written;
  } cases[] = {
      {"a short definition is made up with zeros", {{0, 0}, {0.5, 0}}, shortOne},
      {"a long one is cut", {{0, 0}, {0.5, 0}, {0, -0.5}, {1, 1}}, common_ + record_},
  };
  for (const Case& c : cases) {
    TevDrawing other;
    TEV_COLUMN_ENTITY* column = ReadList(other, common_ + record_);
    ASSERT_NE(column, nullptr);
    // Only the definition changes; without BuildOutline the outline keeps its three points, and
    // those decide how many are written.
    column->polygon = c.definition;
    EXPECT_EQ(Written([&](TEV_FILE& f) { column->Write(&f, nullptr); }, "back.bin"), c.written) << c.what;
  }
}

TEST_F(ColumnRecordTest, CutFilesAreRefusedWhereverTheyEnd) {
  const std::string whole = common_ + record_;
  // Starts where the common part ends, so the cuts run from none of the column's own bytes to all
  // but the last one.
  for (size_t length = common_.size(); length < whole.size(); ++length) {
    // A fresh drawing for each length, so nothing a refused read leaves behind can affect the
    // next.
    TevDrawing other;
    EXPECT_EQ(ReadList(other, whole.substr(0, length)), nullptr) << "cut after " << length << " bytes";
  }
}

TEST_F(ColumnRecordTest, ListWriterAndReaderMeetByTypeCode) {
  EXPECT_TRUE(TevHasEntityLoader(TEV_TYPE_COLUMN));
  // Unlike the hand-made record this is a turned rectangle, so the plan angle and the offset have
  // to come through the file for the outlines to agree.
  TEV_COLUMN_ENTITY* column = AddColumn(3, 4, 0.25, 0.5, 0, 0.25, 30);
  column->SetResult(0, 0, -1.5);
  TevDrawing other;
  const std::string list = Written([&](TEV_FILE& f) { TevWriteEntityList(drawing_.Entities(), f); });
  TEV_FILE in(folder_.Write("list.bin", list), TEV_FILE_READ, nullptr);
  // The reader is not told what kind to expect; it finds the column's loader by the type code in
  // the list.
  ASSERT_TRUE(TevReadEntityList(other.Entities(), in, &other));
  auto* back = static_cast<TEV_COLUMN_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->yLength, 0.5);
  EXPECT_EQ(back->planAngle, 30);
  EXPECT_EQ(back->GetResult(0, 0), -1.5);
  ExpectPoints(Outline(*back), Outline(*column), "outline");
}

// -- keyword record

TEST_F(ColumnTest, KeywordRecordCarriesTheShapeAndLeavesTheRestToTheSettings) {
  TEV_COLUMN_ENTITY* column = AddColumn(3, -2, 0.5, 0.5, 0, 0);
  column->columnType = TEV_COLUMN_POLYGON;
  // The first point is zero in both coordinates, so the file leaves it out, and the reader has to
  // get the point back from the missing keys.
  column->polygon = {{0, 0}, {0.5, 0.25}, {0.25, -0.5}};
  column->BuildOutline();
  column->upperElevation = -0.4;
  column->axis = 1;
  column->columnColor = 99;
  column->SetEntityId("S12");
  std::string path = folder_ / "column.gpd";
  {
    // The block limits the writer's lifetime, so the file is closed and complete before its text
    // is examined and read back.
    GPD_FILE out(path, GPD_FILE_WRITE);
    column->Write(nullptr, &out);
    // An empty section after the column; the reader's count of 1 below shows that it is not taken
    // for an entity.
    out.WriteBegin("DUMMY");
    out.WriteEnd("DUMMY");
    ASSERT_TRUE(out.Close());
  }
  const std::string text = TevTempFolder::Read(path);
  for (const char* key : {"@BEGIN COLUMN", "COLUMNTYPE=1", "ORIGINX=3", "ORIGINY=-2", "POLDATAX1=0.5", "POLDATAY2=-0.5"})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  EXPECT_EQ(text.find("POLDATAX0"), std::string::npos) << "zeros are left out";

  // Changed after writing and different from the column's own 99, so the 44 read back can only
  // come from the settings.
  TevGS().Column().SetInt(ColumnF::Color, 44);
  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  auto* back = static_cast<TEV_COLUMN_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->entityId, "S12");
  EXPECT_EQ(back->columnType, TEV_COLUMN_POLYGON);
  ExpectPoints(back->polygon, column->polygon, "definition");
  // The outline is not in the list of keys checked above, but it must be ready after reading,
  // without a call to BuildOutline from the test.
  ExpectPoints(Outline(*back), Outline(*column), "outline");
  EXPECT_EQ(back->origin.x, 3);
  EXPECT_EQ(back->nodePoint.y, -2);
  EXPECT_EQ(back->upperElevation, -0.4);
  EXPECT_EQ(back->axis, 1);
  EXPECT_EQ(back->columnColor, 44) << "colours come from the current settings";
  // Read back, it stands on the node at its origin, where the members
  // meeting there are cut back at it.
  TEV_NODE* node = other.FindNodeAt(3, -2);
  // Nothing here attaches the column to a node, so finding one at (3, -2) shows that reading did
  // it. The link is checked both ways, from node to column and back.
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->FirstColumn(), back);
  EXPECT_EQ(back->GetNode(0), node);
}

}  // namespace
