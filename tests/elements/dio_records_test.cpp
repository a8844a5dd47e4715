// The door or window's settings, name and records: a new one from the
// settings with the next "P" name, the settings transfer both ways, the
// binary record byte by byte and cut short, and the keyword record, whose
// absent keys read as zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "tests/elements/dio_fixture.h"
#include "tests/support/byte_builder.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/temp_folder.h"

namespace {

class DioRecordTest : public DioFixture {
 protected:
  // Runs the given writer on a fresh file and returns the bytes. The inner block ends the file's
  // life before it is read back, and the checks on Failed and Close keep a short write from
  // passing as a valid record.
  std::string Written(const std::function<void(TEV_FILE&)>& write, const std::string& name) {
    std::string path = folder_ / name;
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      write(out);
      EXPECT_FALSE(out.Failed());
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // The entity goes through Write with no binary file, which selects the keyword form. An empty
  // DUMMY block follows it, so the text returned holds more than the door's own record.
  std::string Keyword(TEV_ENTITY& e, const std::string& name) {
    std::string path = folder_ / name;
    {
      GPD_FILE out(path, GPD_FILE_WRITE);
      e.Write(nullptr, &out);
      out.WriteBegin("DUMMY");
      out.WriteEnd("DUMMY");
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // Gives null unless exactly one entity was read and it is a door. The pointer belongs to the
  // drawing passed in, so that drawing must outlive its use.
  TEV_DIO_ENTITY* ReadKeyword(TevDrawing& into, const std::string& text) {
    GPD_FILE in(folder_.Write("in.gpd", text), GPD_FILE_READ);
    if (TevReadGpdEntities(in, &into) != 1) return nullptr;
    // The list holds untyped items: the cast to the base entity has to come first, and only then
    // can the type be checked at run time.
    return dynamic_cast<TEV_DIO_ENTITY*>(static_cast<TEV_ENTITY*>(into.Entities()->head->item));
  }

  TevTempFolder folder_;
};

TEST_F(DioRecordTest, NewDoorsTakeTheSettingsAndTheNextName) {
  TevByteView s = DioSettings();
  s.SetDouble(TevDioSettings::Width, 0.9);
  s.SetDouble(TevDioSettings::Thickness, 0.2);
  s.SetInt(TevDioSettings::Color, 6);
  s.SetText(TevDioSettings::SymbolFile, TevDioSettings::SymbolFileSize, "kapi1.dio");
  s.SetFlag(TevDioSettings::LabelDirection, false);
  // Each constructor takes the current number and moves the counter on: 7 gives P7, 8 gives P8,
  // and 9 is left for the next door.
  drawing_.SetNamingCounter(TEV_NAME_WINDOW, 7);
  TEV_DIO_ENTITY first(&drawing_), second(&drawing_);
  EXPECT_EQ(std::string(first.entityId.c_str()), "P7");
  EXPECT_EQ(std::string(second.entityId.c_str()), "P8");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_WINDOW), 9);
  EXPECT_EQ(first.typeCode, TEV_TYPE_DIO);
  EXPECT_EQ(first.drawPass, 2);
  EXPECT_EQ(first.notAllowedWorkingMode, TEV_MODE_FORMWORK);
  EXPECT_EQ(first.width, 0.9);
  EXPECT_EQ(first.thickness, 0.2);
  EXPECT_EQ(first.color, 6);
  EXPECT_EQ(first.symbolFile, "kapi1.dio");
  EXPECT_FALSE(first.labelDirection);
  EXPECT_FALSE(first.horizMirror || first.vertMirror) << "mirrors have no settings: every new one is unmirrored";
  // The layers are looked up by the numbers the door holds, so this checks that the constructor
  // left them pointing at layers of this drawing.
  EXPECT_EQ(drawing_.Layers().At(first.layer)->name, "KAPI / PENCERE");
  EXPECT_EQ(drawing_.Layers().At(first.labelLineLayer)->name, "K./P. ETİKET ÇİZGİSİ");
  EXPECT_EQ(drawing_.Layers().At(first.labelCircleLayer)->name, "K./P. ETİKET DAİRESİ");
}

TEST_F(DioRecordTest, StoringIntoTheSettingsWritesEachFieldAtItsOffset) {
  TEV_DIO_ENTITY door(&drawing_);
  door.width = 0.95, door.height = 2.1, door.thickness = 0.25, door.color = 9, door.threshold = 0.05;
  door.distance = 0.3, door.distanceFrom = 1, door.distanceBy = 2, door.snap = 1, door.fitToWall = true;
  door.symbolFile = "k.dio", door.labelRadius = 0.4, door.labelLength1 = 0.7, door.labelLength2 = 0.8;
  door.labelColor = 12, door.labelShown = false, door.labelDirection = false;
  door.labelTextHeight = 0.11, door.labelTextDistance = 0.12, door.labelTextVertical = 0.13;
  // Set so that the second door below can show that a mirror does not travel through the settings.
  door.horizMirror = true;
  door.StoreAsCurrentSettings();
  TevByteView s = DioSettings();
  // Plain offsets are used in place of the TevDioSettings names, so moving a named offset by
  // mistake makes the test fail instead of moving the expectation with it.
  struct Double {
    size_t at;
    double value;
  } doubles[] = {{8, 0.3}, {48, 0.95}, {56, 2.1}, {64, 0.25}, {72, 0.05}, {104, 0.4},
                 {112, 0.7}, {120, 0.8}, {208, 0.11}, {216, 0.12}, {232, 0.13}};
  for (const Double& d : doubles) EXPECT_EQ(s.Double(d.at), d.value) << "offset " << d.at;
  struct Int {
    size_t at;
    int32_t value;
  } ints[] = {{4, 1}, {20, 2}, {28, 1}, {36, 9}, {132, 12}};
  for (const Int& i : ints) EXPECT_EQ(s.Int(i.at), i.value) << "offset " << i.at;
  EXPECT_EQ(s.Byte(47), 1);
  EXPECT_EQ(s.Byte(143), 0);
  EXPECT_EQ(s.Byte(231), 0);
  EXPECT_EQ(s.Text(80, 24), "k.dio");

  // The way back: a door built from the stored settings takes their values, except the mirror.
  TEV_DIO_ENTITY other(&drawing_);
  EXPECT_FALSE(other.horizMirror);
  EXPECT_EQ(other.width, 0.95);
  EXPECT_EQ(other.symbolFile, "k.dio");
  EXPECT_FALSE(other.labelShown);
}

TEST_F(DioRecordTest, ASymbolNameLongerThanTheSettingsFieldIsCutToIt) {
  TEV_DIO_ENTITY door(&drawing_);
  // The name has 34 characters and the field 24 bytes. 23 characters are kept and the last byte is
  // the terminator, so the extension is lost.
  door.symbolFile = std::string(30, 'k') + ".dio";
  door.StoreAsCurrentSettings();
  EXPECT_EQ(DioSettings().Text(TevDioSettings::SymbolFile, 24), std::string(23, 'k'));
  EXPECT_EQ(DioSettings().Byte(TevDioSettings::SymbolFile + 23), 0) << "the field keeps its NUL";
}

TEST_F(DioRecordTest, ACloneTakesTheNextNameThenTheOriginalsAndNoSymbolLines) {
  drawing_.SetNamingCounter(TEV_NAME_WINDOW, 3);
  TEV_DIO_ENTITY door(&drawing_);
  door.width = 0.8, door.vertMirror = true;
  // Symbol lines are set on the original alone, to show that Clone leaves them out while it copies
  // the width and the mirror.
  door.symbolLines = {{{0, 0}, {1, 1}}};
  std::unique_ptr<TEV_ENTITY> copy(door.Clone());
  auto* twin = dynamic_cast<TEV_DIO_ENTITY*>(copy.get());
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(std::string(twin->entityId.c_str()), "P3");
  // The original took 3 and the clone 4 while it was being built, which leaves 5. The clone's own
  // P4 was then replaced by the original's P3, so that number is used up.
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_WINDOW), 5) << "a clone is made as a new door";
  EXPECT_EQ(twin->width, 0.8);
  EXPECT_TRUE(twin->vertMirror);
  EXPECT_TRUE(twin->symbolLines.empty());
}

// -- binary record

class DioBinaryRecordTest : public DioRecordTest {
 protected:
  // Builds a complete record in two halves: the part common to entities is written by the entity
  // code, the door's own part is put together by hand. Errors made alike in the door's writer and
  // reader therefore cannot cancel out.
  void SetUp() override {
    DioRecordTest::SetUp();
    // Built with false, the door takes no number from the naming counter.
    TEV_DIO_ENTITY door(&drawing_, false);
    door.handle = 31;
    door.parents = {30};
    door.SetPointXY(0, 1, 2);
    door.SetPointXY(1, 3, 2);
    // Differs from the 2 a new door gets, so the reading test can tell a value read from a default
    // left in place.
    door.drawPass = 4;
    door.notAllowedWorkingMode = TEV_MODE_BOTH;  // a record from elsewhere; read as formwork-hidden
    common_ = Written([&](TEV_FILE& f) { door.WriteCommon(f); }, "common.bin");
    TevLogFont font{};
    TevInitLogFont(&font);
    font.height = -17;
    uint8_t fontBytes[60] = {};
    TevByteView(fontBytes, sizeof fontBytes).SetFont(0, font);
    // The order and width of these fields are the file format: a field moved or resized here or in
    // the reader shifts what comes after it. The doubles all differ, so two of them swapped would
    // be noticed.
    record_ = TevByteBuilder()
                  .Double(0.9)   // WIDTH
                  .Double(2.1)   // HEIGHT
                  .Byte(1)       // FITTOWALL
                  .Int(2)        // SNAP
                  .Double(0.05)  // THRESHOLD
                  .Double(0.4)   // DISTANCE
                  .Int(1)        // DISTANCEFROM
                  .Int(2)        // DISTANCEBY
                  .Text("kapi.dio")
                  .Byte(1)       // HORIZMIRROR
                  .Byte(0)       // VERTMIRROR
                  .Double(0.35)  // LABELRAD
                  .Double(0.65)  // LABELL1
                  .Double(0.55)  // LABELL2
                  .Int(44)       // LABELCOLOR
                  .Byte(1)       // LABELEXISTS
                  .Byte(0)       // LABELDIR
                  .Double(0.12)  // figure height
                  .Double(0.13)  // figure distance
                  .Raw(std::string(reinterpret_cast<const char*>(fontBytes), sizeof fontBytes))
                  .Double(0.06)  // LABELTEXTVERT
                  .str();
  }

  // The drawing passed in must outlive the door returned; null means that the record was refused.
  TEV_DIO_ENTITY* ReadList(TevDrawing& into, const std::string& bytes) {
    return TevReadOneEntityRecord<TEV_DIO_ENTITY>(folder_, into, TEV_TYPE_DIO, bytes);
  }

  std::string common_, record_;
};

TEST_F(DioBinaryRecordTest, TheRecordReadsBackFieldByFieldAndIsWrittenTheSame) {
  TevDrawing other;
  TEV_DIO_ENTITY* door = ReadList(other, common_ + record_);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->handle, 31);
  EXPECT_EQ(door->width, 0.9);
  EXPECT_EQ(door->height, 2.1);
  EXPECT_TRUE(door->fitToWall);
  EXPECT_EQ(door->snap, 2);
  EXPECT_EQ(door->threshold, 0.05);
  EXPECT_EQ(door->distance, 0.4);
  EXPECT_EQ(door->distanceFrom, 1);
  EXPECT_EQ(door->distanceBy, 2);
  EXPECT_EQ(door->symbolFile, "kapi.dio");
  EXPECT_TRUE(door->horizMirror);
  EXPECT_FALSE(door->vertMirror);
  EXPECT_EQ(door->labelRadius, 0.35);
  EXPECT_EQ(door->labelLength1, 0.65);
  EXPECT_EQ(door->labelLength2, 0.55);
  EXPECT_EQ(door->labelColor, 44);
  EXPECT_TRUE(door->labelShown);
  EXPECT_FALSE(door->labelDirection);
  EXPECT_EQ(door->labelTextHeight, 0.12);
  EXPECT_EQ(door->labelTextDistance, 0.13);
  EXPECT_EQ(door->labelFont.height, -17);
  EXPECT_EQ(door->labelTextVertical, 0.06);
  EXPECT_EQ(door->drawPass, 4) << "as the record holds it";
  // The record holds TEV_MODE_BOTH, but reading replaces it with the formwork value, unlike the
  // draw pass, which is kept.
  EXPECT_EQ(door->notAllowedWorkingMode, TEV_MODE_FORMWORK);
  EXPECT_EQ(other.Layers().At(door->labelCircleLayer)->name, "K./P. ETİKET DAİRESİ");
  EXPECT_EQ(std::string(door->entityId.c_str()), "") << "the record names it; the counter is not taken";
  // Puts back the value the record held. Without this the bytes written below would differ from
  // the original in that one field.
  door->notAllowedWorkingMode = TEV_MODE_BOTH;
  EXPECT_EQ(Written([&](TEV_FILE& f) { door->Write(&f, nullptr); }, "back.bin"), common_ + record_);
}

TEST_F(DioBinaryRecordTest, CutFilesAreRefusedWhereverTheyEnd) {
  std::string whole = common_ + record_;
  // Starts with the common part whole and the door's part missing, and goes up to one byte short
  // of the end, so a cut inside a field is tried as well as one between fields.
  for (size_t length = common_.size(); length < whole.size(); ++length) {
    // A fresh drawing for each length, so nothing from an earlier attempt can affect the result.
    TevDrawing other;
    EXPECT_EQ(ReadList(other, whole.substr(0, length)), nullptr) << "cut after " << length << " bytes";
  }
}

TEST_F(DioBinaryRecordTest, ARecordWithoutItsTwoPointsReadsAsADoorWithTwo) {
  for (int points : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(points) + " points");
    TEV_DIO_ENTITY door(&drawing_, false);
    // Takes off the two points the constructor gives, then adds the odd count, which WriteCommon
    // stores as it is.
    door.RemovePoints(2);
    door.AddPoints(points);
    std::string common = Written([&](TEV_FILE& f) { door.WriteCommon(f); }, "odd.bin");
    TevDrawing other;
    TEV_DIO_ENTITY* back = ReadList(other, common + record_);
    ASSERT_NE(back, nullptr);
    // Code for doors uses points 0 and 1 without asking for the count, so reading has to bring any
    // stored count to two.
    EXPECT_EQ(back->PointCount(), 2);
    // These run to show that a door mended in this way can be described and measured; their
    // results are not checked.
    std::string info;
    back->InfoLines(info);
    back->ComputeExtents();
  }
}

// -- keyword record

TEST_F(DioRecordTest, AKeywordRecordWithoutTheLabelKeyHasNoLabelAndKeepsTheCounter) {
  TEV_WALL_ENTITY* wall = WallOf(0, 0, 6, 0, 0.3, 0.15);
  TEV_DIO_ENTITY* door = Door(wall);
  door->horizMirror = false;
  door->labelShown = true;
  door->symbolFile = "kapi.dio";
  std::string text = Keyword(*door, "door.gpd");
  ASSERT_NE(text.find("@BEGIN DIO\r\n"), std::string::npos);
  ASSERT_NE(text.find("LABELEXISTS=1\r\n"), std::string::npos);
  EXPECT_EQ(text.find("HORIZMIRROR"), std::string::npos) << "false flags are left out";
  // The key, its value and the line end make 15 characters: 11 for LABELEXISTS, 2 for "=1" and 2
  // for CR LF. The door had its label shown, so a false after reading comes from the missing key.
  text.erase(text.find("LABELEXISTS=1\r\n"), 15);

  // The figures' sizes have no keys: they come from the settings at reading.
  DioSettings().SetDouble(TevDioSettings::LabelSize1, 0.33);
  TevDrawing other;
  // A known start for the counter of the receiving drawing; a reader that built the door as a new
  // one would move it to 6.
  other.SetNamingCounter(TEV_NAME_WINDOW, 5);
  TEV_DIO_ENTITY* back = ReadKeyword(other, text);
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->labelShown);
  EXPECT_FALSE(back->horizMirror);
  EXPECT_EQ(back->symbolFile, "kapi.dio");
  EXPECT_EQ(back->labelTextHeight, 0.33);
  EXPECT_EQ(back->width, door->width);
  // The name comes from the record, not from the receiving drawing's counter, which would have
  // given P5.
  EXPECT_EQ(std::string(back->entityId.c_str()), std::string(door->entityId.c_str()));
  EXPECT_EQ(other.NamingCounter(TEV_NAME_WINDOW), 5) << "reading names no new door";
}

TEST_F(DioRecordTest, AKeywordRecordWithoutASymbolNameReadsAnEmptyOne) {
  TEV_DIO_ENTITY door(&drawing_);
  door.AssignHandle();
  std::string text = Keyword(door, "door.gpd");
  size_t at = text.find("XREFFILE=pen2.dio\r\n");
  ASSERT_NE(at, std::string::npos) << "written whatever it holds";
  // 17 characters of key and value and 2 of line end. The settings still hold pen2.dio, so an
  // empty name after reading shows that, unlike the figures' sizes, a missing symbol name is not
  // filled from them.
  text.erase(at, 19);
  TevDrawing other;
  TEV_DIO_ENTITY* back = ReadKeyword(other, text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->symbolFile, "");
}

}  // namespace
