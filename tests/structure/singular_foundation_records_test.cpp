// The single footing's records: the binary record's layout and round trip
// with its result table and bars, records cut short refused with the
// damaged-file message, and the keyword record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/fixed_answers.h"
#include "model/gpd_file.h"
#include "model/program_settings.h"
#include "structure/singular_foundation_entity.h"
#include "tests/structure/beam_fixture.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/temp_folder.h"

namespace {

// Bytes of the record after the common part: sizes and rule, flags, the
// inner frame, box and origins, two fonts with their heights and colours,
// offsets and text positions, colours, offset and heights.
constexpr size_t kFootingTableAt = 4 * 8 + 2 * 4 + 5 + 4 * 16 + 32 + 2 * 16 + 2 * (60 + 8 + 4) + 8 * 8 + 2 * 4 + 3 * 8;
// The table is 12 rows of 14 four-byte floats, 12 * 14 * 4 = 672 bytes. The parts before it add up
// to 413 bytes, so the bars begin at 1085 and the footing's own part is 1149 bytes long.
constexpr size_t kFootingBarsAt = kFootingTableAt + 672;
constexpr size_t kFootingRecordBytes = kFootingBarsAt + 64;

// Sets up one footing under a column and keeps its record as bytes. common_ holds just the part
// that WriteCommon writes, so its length marks where the footing's own fields begin in whole_.
class SingularFoundationRecordTest : public BeamFixture {
 protected:
  void SetUp() override {
    BeamFixture::SetUp();
    column_ = Column(2, 3, 0.4, 0.6);
    footing_ = new TEV_SINGULAR_FOUNDATION_ENTITY(&drawing_);
    footing_->SetSize(1.6, 2.0);
    footing_->SetPlacement(TEV_FOOTING_AT_CORNER);
    footing_->SetPosition(2);
    ASSERT_TRUE(footing_->PlaceUnder(column_));
    footing_->AssignHandle();
    drawing_.AddEntity(footing_);
    footing_->OnAdded();
    // The values are chosen for what a record may lose: 0.1 is rounded when stored as a float,
    // -0.0 keeps nothing but its sign, and -1234.5 fits a float exactly and must come back equal.
    // Cells (0, 0) and (11, 13) are the table's first and last. They are set before the records
    // are written below, as later changes would not be in whole_.
    footing_->SetResult(0, 0, 0.1);
    footing_->SetResult(11, 13, -0.0);
    footing_->SetResult(5, 7, -1234.5);
    footing_->rebar.fields[0] = 16;
    footing_->rebar.kind = 7;
    footing_->rebar.tail[15] = 0xAB;
    common_ = Written([&](TEV_FILE& f) { footing_->WriteCommon(f); }, "common.bin");
    whole_ = Written([&](TEV_FILE& f) { footing_->Write(&f, nullptr); }, "whole.bin");
  }

  std::string Written(const std::function<void(TEV_FILE&)>& write, const std::string& name) {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    write(out);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  // The message a read of the bytes as a one-record list gives; 0 when it
  // reads.
  int FailureOf(const std::string& bytes, TevDrawing& into) {
    // Builds a list around the record: a count of one, the type code, then the bytes. A cut record
    // therefore fails inside the footing and not in the list's head.
    const std::string list = TevByteBuilder().Int(1).Int(TEV_TYPE_SINGLE_FOOTING).Raw(bytes).str();
    TEV_FILE in(folder_.Write("cut.bin", list), TEV_FILE_READ, nullptr);
    if (TevReadEntityList(into.Entities(), in, &into)) return 0;
    EXPECT_TRUE(in.Failed());
    TevFixedAnswers policy;
    in.ReportFailure(policy);
    // A failure must give exactly one notice; none or several return -1, which is neither 0 nor a
    // text id a test expects.
    return policy.Notices().size() == 1 ? policy.Notices()[0].textId : -1;
  }

  TevTempFolder folder_;
  TEV_COLUMN_ENTITY* column_ = nullptr;
  TEV_SINGULAR_FOUNDATION_ENTITY* footing_ = nullptr;
  std::string common_, whole_;
};

float FloatAt(const std::string& bytes, size_t at) {
  // Copied byte by byte because the offsets are not multiples of four: the table starts at 413.
  float value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

}  // namespace

TEST_F(SingularFoundationRecordTest, BinaryRecordKeepsTableAndBarsAtTheirPlaceAndRoundTrips) {
  ASSERT_EQ(whole_.size(), common_.size() + kFootingRecordBytes);
  const std::string record = whole_.substr(common_.size());
  EXPECT_EQ(FloatAt(record, kFootingTableAt), 0.1f);
  // The last cell is at row * 14 + column = 167. The sign bit is tested because -0.0 compares
  // equal to 0.
  EXPECT_TRUE(std::signbit(FloatAt(record, kFootingTableAt + 4 * (11 * 14 + 13))));
  EXPECT_EQ(record[kFootingBarsAt], 16);
  // The kind is an integer 44 bytes into the bars. Both sides are read as floats from the same
  // four bytes, so equal bits compare equal.
  EXPECT_EQ(FloatAt(record, kFootingBarsAt + 44), FloatAt(TevByteBuilder().Int(7).str(), 0)) << "the bars' kind";
  EXPECT_EQ(static_cast<uint8_t>(record.back()), 0xAB);

  TevDrawing other;
  auto* back = TevReadOneEntityRecord<TEV_SINGULAR_FOUNDATION_ENTITY>(folder_, other, TEV_TYPE_SINGLE_FOOTING,
                                                                      whole_);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->entityId, footing_->entityId);
  EXPECT_EQ(back->PointCount(), 4);
  EXPECT_EQ(back->Placement(), TEV_FOOTING_AT_CORNER);
  EXPECT_EQ(back->Position(), 2);
  EXPECT_EQ(back->deltaX, footing_->deltaX);
  EXPECT_EQ(back->columnBox[TEV_BOX_TOP], footing_->columnBox[TEV_BOX_TOP]);
  EXPECT_EQ(back->columnOrigin.x, 2);
  EXPECT_EQ(back->sizePosition.y, footing_->sizePosition.y);
  EXPECT_EQ(back->GetResult(5, 7), -1234.5);
  EXPECT_EQ(back->rebar.kind, 7);
  EXPECT_EQ(back->rebar.tail[15], 0xAB);
  EXPECT_EQ(back->notAllowedWorkingMode, TEV_MODE_FORMWORK);
  // Writing the footing read back must give the same bytes, which also covers fields not compared
  // one by one above.
  EXPECT_EQ(Written([&](TEV_FILE& f) { back->Write(&f, nullptr); }, "back.bin"), whole_);
}

TEST_F(SingularFoundationRecordTest, ARecordCutShortIsRefusedAsADamagedFileAndAddsNothing) {
  // Cut inside the fonts, the result table and the bars, and elsewhere.
  const size_t fontAt = common_.size() + kFootingTableAt - 200;
  // The cuts land in the first field, in the first font (byte 213, with the fonts running from 173
  // to 317), in the table and in the bars' last bytes.
  for (size_t length : {common_.size() + 3, fontAt, common_.size() + kFootingTableAt + 100,
                        common_.size() + kFootingBarsAt + 63, whole_.size() - 1}) {
    TevDrawing other;
    EXPECT_EQ(FailureOf(whole_.substr(0, length), other), TEV_STR_FILE_DAMAGED) << "cut after " << length;
    EXPECT_EQ(ListCount(other.Entities()), 0) << "cut after " << length;
  }
  // Steps through the footing's own part from its very start. Since 7 shares no factor with 4 or
  // 8, the cuts fall at changing places inside the fields; here any failure counts, whichever
  // message it gives.
  for (size_t length = common_.size(); length < whole_.size(); length += 7) {
    TevDrawing other;
    EXPECT_NE(FailureOf(whole_.substr(0, length), other), 0) << "cut after " << length;
  }
}

TEST_F(SingularFoundationRecordTest, KeywordRecordCarriesTheKeysInTheirOrderAndLeavesOutZeros) {
  footing_->SetPlacement(TEV_FOOTING_CENTRED);
  footing_->SetPosition(0);
  footing_->nameColor = 99;
  footing_->Regenerate();
  const std::string path = folder_ / "footing.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    footing_->Write(nullptr, &out);
    ASSERT_TRUE(out.Close());
  }
  const std::string text = TevTempFolder::Read(path);
  size_t at = text.find("@BEGIN SFOUND");
  ASSERT_NE(at, std::string::npos);
  // Each search begins where the last key was found, so a key that is present but out of order
  // fails too. "DELTAX=0." also shows the new rule at work: centred gives (1.6 - 0.4) / 2 = 0.6,
  // where the corner of SetUp gave 1.2.
  for (const char* key : {"DELTAX=0.", "DELTAY=0.", "WIDTH=1.6", "HEIGHT=2", "DRAWIN=1", "LEFTLINE=1",
                          "BOTTOMLINE=1", "INULCX=", "INLLCY=", "ORIGINX=", "COLORIGINX=2", "LINECOLOR=235",
                          "INCOLOR=235", "INOFFSET=0.05", "HEIGHTBYSIDE=0.", "HEIGHTBYCOLUMN=0.4", "@END SFOUND"}) {
    size_t next = text.find(key, at);
    EXPECT_NE(next, std::string::npos) << key << " in its place";
    if (next != std::string::npos) at = next;
  }
  const std::string record = text.substr(text.find("@BEGIN SFOUND"));
  EXPECT_EQ(record.find("PLACEMENT"), std::string::npos) << "a zero rule is left out";
  EXPECT_EQ(record.find("=99"), std::string::npos) << "text settings are not in the record";

  // Set before the read and different from the 99 the footing carried, so the colour found below
  // can come from nowhere but the settings.
  TevGS().SingleFooting().SetInt(TevSingleFootingSettings::NameTextColor, 44);
  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  auto* back = static_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->typeCode, TEV_TYPE_SINGLE_FOOTING);
  EXPECT_EQ(back->PointCount(), 4);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->bottomLine, 1);
  EXPECT_DOUBLE_EQ(back->innerLL.y, footing_->innerLL.y);
  EXPECT_EQ(back->nameColor, 44) << "text settings come from the current settings";
}
