// The room label's binary record written out by hand: read, written back
// byte for byte, refused when cut anywhere, its texts cut at a character
// when longer than their fields; and no keyword record.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "elements/room_label_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "tests/support/byte_builder.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

// Holds the room label's binary layout to bytes assembled by hand, so that a reader and a writer
// sharing the same mistake cannot pass. SetUp registers the entity and lets a sample label write
// the common part, which the tests put before the fields built by Record(). Read() then loads the
// joined bytes into a drawing through a file in the temp folder, and a null result means the
// record was refused. Written() goes the other way, turning whatever a callback writes into a
// string.
class RoomLabelRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources_.loaded);
    TevRegisterRoomLabelEntity();
    TEV_SARCHI_TEXT_ENTITY label(&drawing_);
    label.handle = 23;
    label.parents = {7};
    common_ = Written([&](TEV_FILE& f) { label.WriteCommon(f); }, "common.bin");
    TevInitLogFont(&nameFont_);
    TevInitLogFont(&areaFont_);
    // Set explicitly because the reading test checks it; apart from this the two fonts are
    // initialised alike.
    areaFont_.weight = 700;
  }

  std::string Written(const std::function<void(TEV_FILE&)>& write, const std::string& name = "out.bin") {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    write(out);
    EXPECT_FALSE(out.Failed());
    // The file is closed before it is read back, so the string holds everything the callback
    // wrote.
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  std::string FontBytes(const TevLogFont& font) {
    return Written([&](TEV_FILE& f) { f.WriteLogFont(font); }, "font.bin");
  }

  // The record after the common part, with the three texts given.
  std::string Record(const std::string& name, const std::string& area, const std::string& covering) {
    TevByteBuilder b;
    b.Int(2);                                  // alignment
    b.Raw(FontBytes(nameFont_));               // name font
    // The heights 0.25, 0.125 and 0.0625 are exact in binary and differ from each other, so the
    // tests can compare with EXPECT_EQ and would notice swapped fields.
    b.Double(0.25).Int(31).Text(name);         // name height, colour, room name
    b.Raw(FontBytes(areaFont_));               // area font
    b.Text(area).Double(0.125).Int(32);        // area text, height, colour
    b.Double(0.0625).Byte(0).Text(covering);   // line gap, covering flag, covering name
    return b.str();
  }

  TEV_SARCHI_TEXT_ENTITY* Read(TevDrawing& into, const std::string& bytes) {
    return TevReadOneEntityRecord<TEV_SARCHI_TEXT_ENTITY>(folder_, into, TEV_TYPE_ROOM_LABEL, bytes);
  }

  TevTestProgramResources resources_;
  TevTempFolder folder_;
  TevDrawing drawing_;
  TevLogFont nameFont_, areaFont_;
  std::string common_;
};

TEST_F(RoomLabelRecordTest, AHandWrittenRecordReadsAndWritesBackTheSameBytes) {
  std::string record = common_ + Record("SALON", "24.50m²", "PARKE");
  TevDrawing other;
  TEV_SARCHI_TEXT_ENTITY* label = Read(other, record);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->handle, 23);
  EXPECT_EQ(label->alignment, 2);
  EXPECT_EQ(label->nameHeight, 0.25);
  EXPECT_EQ(label->nameColor, 31);
  EXPECT_EQ(label->roomName, "SALON");
  EXPECT_EQ(label->areaFont.weight, 700);
  EXPECT_EQ(label->areaText, "24.50m²");
  EXPECT_EQ(label->areaHeight, 0.125);
  EXPECT_EQ(label->areaColor, 32);
  EXPECT_EQ(label->lineGap, 0.0625);
  EXPECT_FALSE(label->coveringShown);
  EXPECT_EQ(label->coveringName, "PARKE");
  EXPECT_EQ(label->notAllowedWorkingMode, 1);
  // The layers are looked up in the drawing the label was read into, since the layer indexes
  // belong to that one and not to drawing_.
  EXPECT_EQ(other.Layers().At(label->nameLayer)->name, "MAHAL ADI");
  EXPECT_EQ(other.Layers().At(label->areaLayer)->name, "MAHAL METREKARESİ");

  EXPECT_EQ(Written([&](TEV_FILE& f) { label->Write(&f, nullptr); }, "back.bin"), record);
}

TEST_F(RoomLabelRecordTest, CutFilesAreRefusedWhereverTheyEnd) {
  std::string whole = common_ + Record("MUTFAK", "9.00m²", "");
  // Runs from a record that ends right after the common part to one that lacks only its last byte.
  for (size_t length = common_.size(); length < whole.size(); ++length) {
    TevDrawing other;
    EXPECT_EQ(Read(other, whole.substr(0, length)), nullptr) << "cut after " << length << " bytes";
  }
}

TEST_F(RoomLabelRecordTest, LongerTextsAreCutAtACharacterWithinTheirFields) {
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // Two-byte letters: 49 bytes hold 24 of them, 134 bytes 67.
  TevDrawing other;
  // 30 letters make 60 bytes and 26 make 52, both over 49, so 24 letters (48 bytes) stay; 70 make
  // 140, and 67 fill the 134 exactly.
  TEV_SARCHI_TEXT_ENTITY* label =
      Read(other, common_ + Record(repeat("Ş", 30), repeat("ö", 26), repeat("ğ", 70)));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->roomName, repeat("Ş", 24));
  EXPECT_EQ(label->areaText, repeat("ö", 24));
  EXPECT_EQ(label->coveringName, repeat("ğ", 67));
  TevDrawing third;
  // With one-byte letters no character can straddle the limit, so the fields fill to their last
  // byte.
  label = Read(third, common_ + Record(std::string(60, 'A'), "1.00m²", std::string(200, 'B')));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->roomName, std::string(49, 'A'));
  EXPECT_EQ(label->coveringName, std::string(134, 'B'));
}

TEST_F(RoomLabelRecordTest, KeywordFilesHoldNoRoomLabels) {
  // The kind has a stored code but no record name, while its binary loader is registered.
  const TevKindCode* code = TevFindStoredCode(TEV_TYPE_ROOM_LABEL, 0);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->recordName, nullptr);
  EXPECT_TRUE(TevHasEntityLoader(TEV_TYPE_ROOM_LABEL));
}

}  // namespace
