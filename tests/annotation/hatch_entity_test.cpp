// The hatch entity: its binary record field by field and read back without
// its style file, cut records refused, the settings it takes and when it
// reads and builds its style, the segments kept until the region or the
// values change, and what it does below three points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "core/program_directory.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/program_settings.h"
#include "tests/support/draw_log.h"
#include "tests/support/keyword_story.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

// Little-endian bytes as the record stores them.
struct HatchBytes {
  std::string bytes;
  // Each of these returns the object itself, so a whole record can be written as one chain in file
  // order.
  HatchBytes& Byte(uint8_t v) { return bytes.push_back(static_cast<char>(v)), *this; }
  HatchBytes& Int(int32_t v) {
    // The value is made unsigned before it is shifted, so negative numbers give their plain bit
    // pattern. The low byte goes first: 25012 is 0x61B4 and becomes B4 61 00 00.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  HatchBytes& Double(double v) {
    uint64_t bits;
    // Copies the bit pattern of the double, so the comparison with the file is exact and not
    // within a tolerance.
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    return *this;
  }
  HatchBytes& Text(const std::string& s) {
    // A text is a zero byte, a length that counts the closing zero, the characters and that zero.
    // "KARE" therefore has length 5 and takes 10 bytes.
    Byte(0).Int(static_cast<int32_t>(s.size() + 1));
    bytes += s;
    return Byte(0);
  }
};

// Gives each test a temporary program directory with one style file in it. The directory and the
// hatch settings are global, so the destructor puts back the saved path and the default settings
// for the tests that follow.
class HatchEntityTest : public ::testing::Test {
 protected:
  HatchEntityTest() {
    saved_ = TevProgramDirectory();
    TevSetProgramDirectory(folder_.Path().string());
    // Two unit lines at right angles make a square grid. The default scale 0.5 times the scale 2
    // set below gives it a pitch of 1. A hatch reads its style when it is constructed, so the file
    // has to be in place before the first one is made.
    folder_.Write("HATCH/KARE.STY", "TEVNORVA_HATCH_FILE KARE DEFAULT_SCALE 0.5 LINE 0 0 1 0 LINE 0 0 0 1");
    TevByteView s = TevGS().Hatch();
    s.SetText(TevHatchSettings::StyleFile, TevHatchSettings::StyleFileSize, "KARE.STY");
    s.SetDouble(TevHatchSettings::Scale, 2);
    s.SetDouble(TevHatchSettings::Angle, 0);
  }
  ~HatchEntityTest() override {
    TevSettingsHatchDefaults(TevGS().Hatch());
    TevSetProgramDirectory(saved_);
  }

  // The hatch takes its values from the global settings in its constructor, so a test that needs
  // other values sets them before this call. The drawing receives the pointer and the tests do not
  // delete it.
  TEV_HATCH_ENTITY* Square(double x1, double y1, double x2, double y2, uint8_t kind) {
    auto* hatch = new TEV_HATCH_ENTITY(&drawing_);
    hatch->hatchKind = kind;
    const GeoPoint2 corners[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    hatch->AddPoints(4);
    for (int i = 0; i < 4; ++i) hatch->SetPointXY(i, corners[i].x, corners[i].y);
    hatch->AssignHandle();
    drawing_.AddEntity(hatch);
    return hatch;
  }

  // Writes either just the common record or the whole entity, so a test can split off the hatch's
  // own bytes by length. The inner block closes the file before it is read back, and Close reports
  // whether the writing succeeded.
  std::string Written(TEV_ENTITY& e, bool common) {
    std::string path = folder_ / "out.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      if (common) e.WriteCommon(out);
      else e.Write(&out, nullptr);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // The hatch that comes back is not put into the drawing's list, so the test deletes it. A record
  // that cannot be read gives null.
  TEV_HATCH_ENTITY* ReadBack(const std::string& bytes) {
    std::string path = folder_.Write("in.bin", bytes);
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    return TEV_HATCH_ENTITY::Load(in, &drawing_);
  }

  TevTestProgramResources resources_;
  TevTempFolder folder_;
  TevDrawing drawing_;
  std::string saved_;
};

TEST_F(HatchEntityTest, TheRecordFollowsTheCommonRecordFieldByField) {
  TEV_HATCH_ENTITY* hatch = Square(0, 0, 4, 3, TEV_HATCH_STYLE);
  hatch->crossAngle = 60;
  hatch->spacing1 = 0.3;
  hatch->spacing2 = 0.7;
  hatch->bitmapId = 25012;
  hatch->background = 9;
  hatch->offsetDistance = -0.1;
  hatch->storedLoops = {{{{1, 1}, {2, 1}, {2, 2}}}};
  std::string common = Written(*hatch, true);
  std::string whole = Written(*hatch, false);
  ASSERT_EQ(whole.compare(0, common.size(), common), 0) << "the common record comes first";
  HatchBytes want;
  // The hatch's own values come first: style file name, scale, angle, cross angle and first
  // spacing, then after one byte the second spacing, the bitmap, the background and the offset
  // distance.
  want.Text("KARE.STY").Double(2).Double(0).Double(60).Double(0.3).Byte(22).Double(0.7).Int(25012).Int(9).Double(-0.1);
  // Next comes the style itself: description, file name, number of lines and default scale,
  // followed by four doubles for each line. This copy lets a hatch be read without its style file.
  want.Text("KARE").Text("KARE.STY").Int(2).Double(0.5);
  want.Double(0).Double(0).Double(1).Double(0).Double(0).Double(0).Double(0).Double(1);
  // The stored loops close the record: one loop, its three points, then x and y of each.
  want.Int(1).Int(3).Double(1).Double(1).Double(2).Double(1).Double(2).Double(2);
  EXPECT_EQ(whole.substr(common.size()), want.bytes);
}

TEST_F(HatchEntityTest, AReadHatchDrawsItsPatternWithoutItsStyleFile) {
  TEV_HATCH_ENTITY* hatch = Square(0.5, 0.5, 2.5, 1.5, TEV_HATCH_STYLE);
  std::string bytes = Written(*hatch, false);
  // With the folder gone, the pattern can come only from what the record holds.
  std::filesystem::remove_all(folder_.Path() / "HATCH");
  TEV_HATCH_ENTITY* back = ReadBack(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->loaded.lines, hatch->loaded.lines);
  EXPECT_EQ(back->loaded.description, "KARE");
  EXPECT_EQ(back->BuiltLines(), hatch->BuiltLines()) << "built again from the stored style";
  back->Regenerate();
  // The square grid of pitch 1 over (0.5, 0.5)-(2.5, 1.5): seven pieces.
  EXPECT_EQ(back->Segments().size(), 7u);
  delete back;
}

// Each kind of hatch, with a hole, read back from its binary record
// writes the same bytes again and keeps its kind, values and loops; the
// keyword story file has no hatch record, so a story saved that way keeps
// the other entities and no hatch.
TEST_F(HatchEntityTest, EachKindRoundTripsItsBinaryRecordAndTheKeywordFileLeavesItOut) {
  const struct {
    int kind;
    int32_t bitmap;
    double angle, spacing1, spacing2;
  } cases[] = {
      {TEV_HATCH_PARAMETRIC, 25000, 45, 0.25, 0.5},
      {TEV_HATCH_STYLE, 25000, 30, 0.3, 0.3},
      {TEV_HATCH_BITMAP, 25047, 0, 0.2, 0.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    TEV_HATCH_ENTITY* hatch = Square(0, 0, 4, 3, c.kind);
    hatch->crossAngle = c.angle;
    hatch->spacing1 = c.spacing1;
    hatch->spacing2 = c.spacing2;
    hatch->bitmapId = c.bitmap;
    hatch->background = 7;
    hatch->storedLoops = {{{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}};
    hatch->Regenerate();
    const std::string bytes = Written(*hatch, false);
    TEV_HATCH_ENTITY* back = ReadBack(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->hatchKind, c.kind);
    EXPECT_EQ(back->bitmapId, c.bitmap);
    EXPECT_EQ(back->crossAngle, c.angle);
    EXPECT_EQ(back->spacing1, c.spacing1);
    EXPECT_EQ(back->spacing2, c.spacing2);
    EXPECT_EQ(back->background, 7);
    ASSERT_EQ(back->storedLoops.size(), 1u);
    EXPECT_EQ(back->storedLoops[0].points.size(), 4u);
    // Writing the same bytes again also covers values that are not compared one by one above.
    EXPECT_EQ(Written(*back, false), bytes);
    back->Regenerate();
    EXPECT_EQ(back->Segments().size(), hatch->Segments().size());
    delete back;
  }

  TevRegisterAnnotationKinds();  // the keyword reader finds the line's kind
  TevAddLineEntity(drawing_, {0, 0}, {1, 1});
  TevDrawing keyword;
  // The drawing now holds three hatches and one line, and of these only the line may come back.
  ASSERT_TRUE(TevKeywordStoryRoundTrip(drawing_, folder_ / "story.gpd", keyword));
  EXPECT_EQ(TevCountOf<TEV_HATCH_ENTITY>(keyword), 0);
  EXPECT_EQ(TevCountOf<TEV_LINE_ENTITY>(keyword), 1);
}

// A selected hatch shows its grips in the architectural plan and none in
// the formwork plan; a hatch barred from the architectural plan (its
// working-mode exclusion 0) draws nothing there and draws in the other.
TEST_F(HatchEntityTest, TheWorkingModeTakesTheGripsOrTheWholeHatch) {
  TEV_HATCH_ENTITY* hatch = Square(0, 0, 4, 3, TEV_HATCH_PARAMETRIC);
  hatch->Regenerate();
  hatch->Select();
  // The test counts on starting in mode 0, the architectural plan. It toggles in pairs, so that
  // each part begins there again.
  ASSERT_EQ(drawing_.WorkingMode(), 0);
  TevDrawLog grips;
  hatch->DrawGrips(grips);
  EXPECT_FALSE(grips.entries.empty());
  drawing_.ToggleWorkingMode();
  TevDrawLog none;
  hatch->DrawGrips(none);
  EXPECT_TRUE(none.entries.empty()) << "no grips in the formwork plan";
  drawing_.ToggleWorkingMode();

  // The exclusion holds the number of the barred mode, so 0 hides the hatch in the mode the
  // drawing is in now.
  hatch->notAllowedWorkingMode = 0;
  TevDrawLog hidden;
  hatch->Draw(hidden);
  EXPECT_TRUE(hidden.entries.empty());
  drawing_.ToggleWorkingMode();
  TevDrawLog shown;
  hatch->Draw(shown);
  EXPECT_GT(shown.entries.size(), 10u) << "its lines";
  drawing_.ToggleWorkingMode();
}

TEST_F(HatchEntityTest, ARecordCutAnywhereIsRefused) {
  TEV_HATCH_ENTITY* hatch = Square(0, 0, 4, 3, TEV_HATCH_STYLE);
  hatch->storedLoops = {{{{1, 1}, {2, 1}, {2, 2}}}};
  std::string common = Written(*hatch, true);
  std::string whole = Written(*hatch, false);
  // The cuts start where the common record ends and go up to one byte short of the whole, so every
  // field of the hatch's own part is cut at least once.
  for (size_t cut = common.size(); cut < whole.size(); ++cut) {
    std::string path = folder_.Write("cut.bin", whole.substr(0, cut));
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    EXPECT_EQ(TEV_HATCH_ENTITY::Load(in, &drawing_), nullptr) << cut;
    EXPECT_TRUE(in.Failed()) << cut;
  }
  // A line count beyond what the file holds is refused before anything is
  // allocated for it.
  std::string huge = whole;
  size_t countAt = whole.size() - (4 + 4 + 3 * 16) - 2 * 32 - 8 - 4;
  // These bytes are 0x3FFFFFFF, over a thousand million lines of 32 bytes each, far more than the
  // file can hold.
  huge.replace(countAt, 4, std::string("\xff\xff\xff\x3f", 4));
  EXPECT_EQ(ReadBack(huge), nullptr);
}

TEST_F(HatchEntityTest, SettingsAreReadAgainOnlyForANewNameAndRebuiltOnlyForChangedValues) {
  TEV_HATCH_ENTITY* hatch = Square(0, 0, 4, 3, TEV_HATCH_STYLE);
  EXPECT_EQ(hatch->loaded.description, "KARE");
  EXPECT_EQ(hatch->color, TevGS().Hatch().Int(TevHatchSettings::Color));
  folder_.Write("HATCH/KARE.STY", "TEVNORVA_HATCH_FILE YENI DEFAULT_SCALE 1 LINE 0 0 1 1");
  hatch->ApplyCurrentSettings();
  EXPECT_EQ(hatch->loaded.description, "KARE") << "the same name is not read again";
  TevGS().Hatch().SetDouble(TevHatchSettings::Angle, 90);
  hatch->ApplyCurrentSettings();
  // Two lines show that the first file's pattern is still in use, as the rewritten file has just
  // one.
  ASSERT_EQ(hatch->BuiltLines().size(), 2u);
  // The first line runs from (0, 0) to (1, 0) at pitch 1. Turned by 90 degrees it ends at (0, 1).
  EXPECT_NEAR(hatch->BuiltLines()[0].y2, 1, 1e-9) << "the new angle turned the pattern";
  folder_.Write("HATCH/OTHER.STY", "TEVNORVA_HATCH_FILE DIGER DEFAULT_SCALE 1 LINE 0 0 1 1");
  TevGS().Hatch().SetText(TevHatchSettings::StyleFile, TevHatchSettings::StyleFileSize, "other.sty");
  hatch->ApplyCurrentSettings();
  EXPECT_EQ(hatch->loaded.description, "DIGER") << "found without regard to case";
  EXPECT_EQ(hatch->loaded.fileName, "other.sty");

  // The hatch's own values become the settings first, so that the spacing is the one difference
  // when they are applied again.
  hatch->StoreAsCurrentSettings();
  TevGS().Hatch().SetDouble(TevHatchSettings::SimpleSpacingX, 1.25);
  hatch->ApplyCurrentSettings();
  EXPECT_EQ(hatch->spacing1, 1.25);
}

TEST_F(HatchEntityTest, SegmentsStayUntilTheRegionOrTheValuesChange) {
  TEV_HATCH_ENTITY* hatch = Square(0.5, 0.5, 2.5, 1.5, TEV_HATCH_STYLE);
  hatch->Regenerate();
  ASSERT_EQ(hatch->Segments().size(), 7u);
  // The address is compared because segments made anew could have the same contents and hide the
  // extra work.
  const GeoSegment2* first = &hatch->Segments()[0];
  hatch->Regenerate();
  EXPECT_EQ(&hatch->Segments()[0], first) << "the same region: nothing made again";
  // Moving changes the region, so the next Regenerate has to make the segments again.
  hatch->Move(10, 0);
  hatch->Regenerate();
  ASSERT_EQ(hatch->Segments().size(), 7u);
  EXPECT_NEAR(hatch->Segments()[0].p1.x, 10.5, 1e-9) << "the pattern stays anchored to the moved box";
  hatch->Rotate(90, {10.5, 0.5});
  EXPECT_EQ(hatch->angle, 0) << "turning the outline leaves the line direction";
}

TEST_F(HatchEntityTest, ATinyScaleLeavesTheHatchWithoutLinesInsteadOfHanging) {
  // The pitch becomes 0.5 * 0.000001, so 30 m would need about 60 million lines in one direction
  // alone. The scale must be set before the hatch is made, as it is taken in the constructor.
  TevGS().Hatch().SetDouble(TevHatchSettings::Scale, 1e-6);
  TEV_HATCH_ENTITY* hatch = Square(0, 0, 30, 20, TEV_HATCH_STYLE);
  hatch->Regenerate();
  EXPECT_TRUE(hatch->Segments().empty());
  EXPECT_TRUE(hatch->TooDense());
}

TEST_F(HatchEntityTest, BelowThreePointsNothingIsGeneratedOrHit) {
  auto* hatch = new TEV_HATCH_ENTITY(&drawing_);
  hatch->hatchKind = TEV_HATCH_PARAMETRIC;
  hatch->AddPoints(2);
  hatch->SetPointXY(0, 0, 0);
  hatch->SetPointXY(1, 4, 4);
  hatch->AssignHandle();
  drawing_.AddEntity(hatch);
  hatch->Regenerate();
  EXPECT_TRUE(hatch->Segments().empty());
  // (2, 2) lies right on the line between the two points. It is still not hit, because two points
  // enclose no region.
  EXPECT_FALSE(hatch->HitTest({2, 2}, 1));
}

}  // namespace
