/*
 * Checks a continuous foundation as an entity: what it takes from the current settings, how it
 * orders its ends, gathers point loads, answers erasing and splitting, and how it is stored. The
 * same class serves two type codes, the foundation proper and the raft edge, and several tests run
 * both to show where they part. The storage tests work in two ways: the binary record is compared
 * with bytes put together by hand, while the keyword record is written, searched as text and read
 * into a second drawing. Settings are shared program state, so tests set them before they build
 * the entity that is to pick them up.
 */
#include "structure/foundation_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string>

#include "core/angles.h"
#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/fixed_answers.h"
#include "model/gpd_file.h"
#include "model/keep_alignment.h"
#include "model/program_settings.h"
#include "tests/structure/beam_fixture.h"
#include "tests/support/byte_builder.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/failing_resource.h"
#include "tests/support/temp_folder.h"

namespace {

using FoundF = TevContinuousFoundationSettings;

// A raft as far as a foundation sees one: a child of type 7.
class RaftStandIn : public TEV_ENTITY {
 public:
  // The base is built with type 0 and InitType then sets the slab type, by which the foundation's
  // erase and split checks can tell the child from others.
  explicit RaftStandIn(TevDrawing* drawing) : TEV_ENTITY(drawing, 0) { InitType(TEV_TYPE_SLAB); }
  TEV_ENTITY* Clone() const override { return nullptr; }
};

class FoundationEntityTest : public BeamFixture {
 protected:
  // Runs a writer on a real file and returns the bytes it left. The file is closed before it is
  // read back, so nothing is still waiting in a buffer, and both the write state and the close are
  // checked.
  std::string Written(const std::function<void(TEV_FILE&)>& write, const std::string& name) {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    write(out);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  // A foundation of the kind from (x0, y0) to (x1, y1) on its nodes.
  TEV_FOUNDATION_ENTITY* Foundation(double x0, double y0, double x1, double y1,
                                    int typeCode = TEV_TYPE_FOUNDATION) {
    auto* foundation = new TEV_FOUNDATION_ENTITY(&drawing_, typeCode);
    foundation->SetPointXY(0, x0, y0);
    foundation->SetPointXY(1, x1, y1);
    // The direction is settled before the entity is added, since turning it swaps the node ids and
    // offsets along with the ends.
    foundation->NormalizeDirection();
    foundation->AssignHandle();
    // AddToDrawing returns an entity; the tests go on using this pointer, so it has to be the very
    // one passed in.
    EXPECT_EQ(foundation->AddToDrawing(&drawing_), foundation);
    return foundation;
  }

  TevTempFolder folder_;
};

// -- kinds

TEST_F(FoundationEntityTest, EachKindTakesItsNameLayersModeAndSettings) {
  // The counter and the settings must be in place before the loop, because the constructor reads
  // them: counter 7 gives the name "TK7".
  drawing_.SetNamingCounter(TEV_NAME_FOUNDATION, 7);
  TevGS().ContinuousFoundation().SetDouble(FoundF::UpperHeight1, 0.35);
  TevGS().ContinuousFoundation().SetInt(FoundF::OuterColor, 17);
  struct Case {
    // One projection value is enough for a case, as the upper and the under projection are
    // expected to be equal. A raft edge gets no name and no width, offset or projection, yet takes
    // its heights and colours as a foundation does.
    int typeCode;
    const char* name;
    double width, offset, projection;
  } cases[] = {
      {TEV_TYPE_FOUNDATION, "TK7", 0.6, 0.3, 0.4},
      {TEV_TYPE_RAFT_EDGE, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    TEV_FOUNDATION_ENTITY foundation(&drawing_, c.typeCode);
    EXPECT_EQ(foundation.entityId, c.name);
    EXPECT_EQ(foundation.thickness, c.width) << c.typeCode;
    EXPECT_EQ(foundation.delta, c.offset) << c.typeCode;
    EXPECT_EQ(foundation.upperThickness, c.projection) << c.typeCode;
    EXPECT_EQ(foundation.underThickness, c.projection) << c.typeCode;
    // The as-drawn copies start out equal to the values they shadow.
    EXPECT_EQ(foundation.drawnDelta, c.offset) << c.typeCode;
    EXPECT_EQ(foundation.drawnUpperThickness, c.projection) << c.typeCode;
    EXPECT_EQ(foundation.upperH1, 0.35) << "heights come from the settings for both kinds";
    EXPECT_EQ(foundation.height, 0.8);
    EXPECT_EQ(foundation.projectionColor, 17);
    EXPECT_EQ(foundation.combinedCorner, 1);
    EXPECT_EQ(foundation.notAllowedWorkingMode, TEV_MODE_FORMWORK) << "hidden in the formwork plan";
    EXPECT_EQ(drawing_.Layers().At(foundation.layer)->name, "SÜREKLİ TEMEL");
    EXPECT_EQ(drawing_.Layers().At(foundation.projectionLayer)->name, "SÜREKLİ TEMEL AMPATMANI");
    EXPECT_EQ(drawing_.Layers().At(foundation.nameLayer)->name, "SÜREKLİ TEMEL ADI");
    EXPECT_EQ(drawing_.Layers().At(foundation.sizeLayer)->name, "SÜREKLİ TEMEL BOYUTU");
    EXPECT_EQ(foundation.nodeIds.size(), 2u);
    EXPECT_TRUE(foundation.pointLoads.empty());
  }
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_FOUNDATION), 7) << "the mode advances the counter, not the entity";
}

// Each case gives a direction and says whether the ends are to be swapped. Exactly 270 degrees is
// turned to 90, while 270.0000272 is left alone, so the limit lies between the two. Ends that
// coincide are not swapped and report 90 degrees.
TEST_F(FoundationEntityTest, StoredFoundationsRunLeftToRightAndUpwards) {
  auto towards = [](double degrees) {
    return GeoPoint2{std::cos(degrees * GEO_DEG_TO_RAD), std::sin(degrees * GEO_DEG_TO_RAD)};
  };
  struct Case {
    const char* what;
    GeoPoint2 from, to;
    bool turned;
    double angle;
  } cases[] = {
      {"180", {5, 0}, {0, 0}, true, 0},
      {"270", {0, 5}, {0, 0}, true, 90},
      {"90", {0, 0}, {0, 5}, false, 90},
      {"270.0000272", {0, 0}, towards(270.0000272), false, 270.0000272},
      {"no length", {2, 2}, {2, 2}, false, 90},
  };
  for (const Case& c : cases) {
    TEV_FOUNDATION_ENTITY foundation(&drawing_, TEV_TYPE_FOUNDATION);
    foundation.SetPointXY(0, c.from.x, c.from.y);
    foundation.SetPointXY(1, c.to.x, c.to.y);
    // Any two different ids will do; they only show which end each id went with.
    foundation.nodeIds = {1, 2};
    foundation.SetEndOffset(0, 0.1, 0.2);
    foundation.upperH1 = 0.3;
    foundation.upperThickness = 0.5;
    foundation.delta = 0.1;
    foundation.NormalizeDirection();
    // The tolerance of 1e-6 is finer than the 0.0000272 degrees that separate the last direction
    // from 270, so the two cannot be confused.
    EXPECT_NEAR(foundation.planAngle, c.angle, 1e-6) << c.what;
    EXPECT_EQ(foundation.X[0], c.turned ? c.to.x : c.from.x) << c.what;
    EXPECT_EQ(foundation.Y[0], c.turned ? c.to.y : c.from.y) << c.what;
    EXPECT_EQ(foundation.nodeIds[0], c.turned ? 2 : 1) << c.what;
    // The offsets were set at end 0; after a turn the same end is number 1, so (0.1, 0.2) must be
    // found there.
    EXPECT_EQ(foundation.deltaX[c.turned ? 1 : 0], 0.1) << c.what << ": the offsets go with their ends";
    EXPECT_EQ(foundation.deltaY[c.turned ? 1 : 0], 0.2) << c.what;
    EXPECT_EQ(foundation.upperH1, 0.3) << c.what << ": heights stay with their side";
    EXPECT_EQ(foundation.upperThickness, 0.5) << c.what;
    EXPECT_EQ(foundation.delta, 0.1) << c.what;
  }
}

TEST_F(FoundationEntityTest, ObjectEditKeepsTheAlignmentOfTheFoundation) {
  TevGS().ContinuousFoundation().SetDouble(FoundF::Width, 0.8);
  TevGS().ContinuousFoundation().SetDouble(FoundF::Offset, 0.1);
  // The old width is 0.6 and the new one 0.8. An offset of half the width stays half (0.3 to 0.4),
  // a full one stays full (0.6 to 0.8) and zero stays zero. 0.25 is none of these, so it takes the
  // settings' 0.1.
  struct Case {
    double oldOffset, newOffset;
  } cases[] = {{0.3, 0.4}, {0.25, 0.1}, {0, 0}, {0.6, 0.8}};
  for (const Case& c : cases) {
    TEV_FOUNDATION_ENTITY foundation(&drawing_, TEV_TYPE_FOUNDATION);
    foundation.thickness = 0.6;
    foundation.delta = c.oldOffset;
    // The scope object switches the keeping on for as long as it lives. It ends with each pass of
    // the loop, so the entity built after the loop is made without it. Width and old offset have
    // to be set before ApplyCurrentSettings overwrites them.
    TevKeepAlignmentScope editing(true);
    foundation.ApplyCurrentSettings();
    EXPECT_DOUBLE_EQ(foundation.delta, c.newOffset) << "from " << c.oldOffset;
    EXPECT_EQ(foundation.drawnDelta, foundation.delta) << "the as-drawn offset follows";
  }
  TEV_FOUNDATION_ENTITY fresh(&drawing_, TEV_TYPE_FOUNDATION);
  EXPECT_EQ(fresh.delta, 0.1) << "outside the object edit the settings' offset holds";
}

// Values go from one entity into the shared settings and from there into a newly built one. Some
// names differ between the two sides, such as stemColor and InnerColor or combinedCorner and
// TextArrangement, so a wrong pairing would show in the first half.
TEST_F(FoundationEntityTest, SettingsGoToTheSubRecordAndBack) {
  TEV_FOUNDATION_ENTITY foundation(&drawing_, TEV_TYPE_FOUNDATION);
  foundation.thickness = 0.7;
  foundation.delta = 0.35;
  foundation.elevation = -1.2;
  foundation.underH2 = 0.55;
  foundation.stemColor = 12;
  foundation.bentBarMax = 0.45;
  foundation.sizeOffset = {0.3, 0.05};
  foundation.combined = 0;
  foundation.combinedCorner = 3;
  foundation.SetOptionFlags(TEV_OPT_CIFT_PILYE, true);
  foundation.StoreAsCurrentSettings();
  TevByteView s = TevGS().ContinuousFoundation();
  EXPECT_EQ(s.Double(FoundF::Width), 0.7);
  EXPECT_EQ(s.Double(FoundF::Offset), 0.35);
  EXPECT_EQ(s.Double(FoundF::Elevation), -1.2);
  EXPECT_EQ(s.Double(FoundF::UnderHeight2), 0.55);
  EXPECT_EQ(s.Int(FoundF::InnerColor), 12);
  EXPECT_EQ(s.Double(FoundF::MaxBentBarRatio), 0.45);
  EXPECT_EQ(s.Double(FoundF::SizeTextY), 0.05);
  EXPECT_EQ(s.Byte(FoundF::NameAndSizeTogether), 0);
  EXPECT_EQ(s.Int(FoundF::TextArrangement), 3);
  EXPECT_TRUE(s.Flag(FoundF::DoubleBentBars));
  // The constructor alone has to pick the stored values up; nothing is applied by hand.
  TEV_FOUNDATION_ENTITY next(&drawing_, TEV_TYPE_FOUNDATION);
  EXPECT_EQ(next.thickness, 0.7);
  EXPECT_EQ(next.elevation, -1.2);
  EXPECT_EQ(next.underH2, 0.55);
  EXPECT_EQ(next.sizeOffset.x, 0.3);
  EXPECT_NE(next.optionFlags & TEV_OPT_CIFT_PILYE, 0);
}

// -- point loads and results

TEST_F(FoundationEntityTest, ObjectInformationListsTheAxisTheSectionAndItsProjections) {
  TEV_FOUNDATION_ENTITY* foundation = Foundation(0, 0, 6, 0);
  // The height, width, offset and projection values all differ, so a line that printed the wrong
  // field would not match.
  foundation->height = 0.8, foundation->thickness = 0.4, foundation->delta = 0.2;
  foundation->upperH1 = 0.3, foundation->upperH2 = 0.5, foundation->underH1 = 0.25, foundation->underH2 = 0.45;
  foundation->upperThickness = 0.6, foundation->underThickness = 0.7;
  std::string info;
  foundation->InfoLines(info);
  const char* const lines[] = {"Uzunluk\t\t\t= 6.000000", "Yükseklik\t\t= 0.800000", "Kalınlık\t\t\t= 0.400000",
                               "Delta\t\t\t= 0.200000",   "ÜstH1\t\t\t= 0.300000",   "ÜstH2\t\t\t= 0.500000",
                               "AltH1\t\t\t= 0.250000",    "AltH2\t\t\t= 0.450000",   "Ust Kalınlık\t\t= 0.600000",
                               "Alt Kalınlık\t\t= 0.700000"};
  // Each search starts where the last line was found, so a line that is present but out of order
  // fails as well. The message then shows the place reached.
  size_t at = 0;
  for (const char* line : lines) {
    size_t found = info.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " after place " << at << " of\n" << info;
    at = found;
  }
  EXPECT_EQ(info.find("Kot"), std::string::npos) << "a foundation lists no elevation";
}

TEST_F(FoundationEntityTest, PointLoadsOfOnePlaceSourceAndKindMakeOneRecord) {
  TEV_FOUNDATION_ENTITY* foundation = Foundation(0, 0, 6, 0);
  // The arguments are the load's x and y, its value, its source and its kind. Both points project
  // onto the axis at 2 metres, although they lie on different sides of it, so the loads merge.
  foundation->AddPointLoad(2, 0.4, 10, 9, 0);
  foundation->AddPointLoad(2, -0.3, 10, 9, 0);
  ASSERT_EQ(foundation->pointLoads.size(), 1u);
  EXPECT_EQ(foundation->pointLoads[0].position, 2);
  // The values are added with the sign turned: 10 and 10 are held as -20.
  EXPECT_EQ(foundation->pointLoads[0].value, -20);
  foundation->AddPointLoad(2, 0, 1, 9, 1);  // a live load at the same place
  foundation->AddPointLoad(2, 0, 1, 4, 0);  // another source
  foundation->AddPointLoad(4, 0, 1, 9, 0);  // another place
  EXPECT_EQ(foundation->pointLoads.size(), 4u);

  // Both ends lie at (8, 8), so there is no direction to project the load at (9, 7) on.
  TEV_FOUNDATION_ENTITY* point = Foundation(8, 8, 8, 8);
  TevPointLoad* load = point->AddPointLoad(9, 7, 3, 1, 0);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->position, 0) << "a foundation of no length holds its loads at its first point";
}

// The memory for a new load can run out. AddPointLoad then has to answer null and leave the
// records as they were.
TEST_F(FoundationEntityTest, AFailedGrowthKeepsTheStoredLoads) {
  // Declared before the foundation, so it is destroyed after it and can still take back the memory
  // the loads were given.
  TevFailingResource resource;
  // A pmr container takes the default resource when it is built and keeps it. The default is
  // therefore swapped just around the constructor and put back at once, so that later containers
  // do not get the failing one.
  std::pmr::memory_resource* previous = std::pmr::set_default_resource(&resource);
  auto foundation = std::make_unique<TEV_FOUNDATION_ENTITY>(&drawing_, TEV_TYPE_FOUNDATION);
  std::pmr::set_default_resource(previous);
  foundation->SetPointXY(1, 6, 0);
  ASSERT_NE(foundation->AddPointLoad(1, 0, 5, 1, 0), nullptr);
  resource.fail = true;
  // A load at another place cannot merge with the first, so it needs room of its own and runs into
  // the failing allocation.
  EXPECT_EQ(foundation->AddPointLoad(3, 0, 5, 1, 0), nullptr);
  ASSERT_EQ(foundation->pointLoads.size(), 1u) << "the load already there stays";
  EXPECT_EQ(foundation->pointLoads[0].value, -5);
  resource.fail = false;
}

TEST_F(FoundationEntityTest, ResultsAreStoredAsFloatsInSevenRows) {
  TEV_FOUNDATION_ENTITY foundation(&drawing_, TEV_TYPE_FOUNDATION);
  // Row 6 and column 13 are the last cell of 7 rows by 14 columns. The value 0.1 loses digits as a
  // float, so the expected number goes through float too; a comparison with the double 0.1 would
  // fail.
  foundation.SetResult(6, 13, 0.1);
  EXPECT_EQ(foundation.GetResult(6, 13), static_cast<double>(0.1f));
  EXPECT_EQ(foundation.GetResult(0, 0), 0);
}

// -- erasing and splitting

TEST_F(FoundationEntityTest, ARaftOnTheFoundationIsAskedAboutAndBlocksASplit) {
  TEV_FOUNDATION_ENTITY* foundation = Foundation(0, 0, 6, 0);
  foundation->SetEntityId("TK3");
  TevFixedAnswers policy;
  // The end node is refused without a word: the later count of one notice covers only the refusal
  // caused by the raft.
  EXPECT_EQ(foundation->SplitAtNode(foundation->GetNode(0), policy), nullptr) << "no split at an end";

  auto* raft = new RaftStandIn(&drawing_);
  raft->AssignHandle();
  drawing_.AddEntity(raft);
  // Being a child of the foundation is what makes the raft count, both for the split and for
  // erasing.
  raft->AddParent(foundation, true);
  raft->SetEntityId("RD1");
  // This node lies in the middle of the axis, so the raft is the only thing in the way. The
  // refusal must come before anything is changed: no undo step is made and the end stays at 6.
  EXPECT_EQ(foundation->SplitAtNode(drawing_.FindOrAddNode(3, 0), policy), nullptr);
  ASSERT_EQ(policy.Notices().size(), 1u);
  EXPECT_EQ(policy.Notices()[0].textId, 24520);
  EXPECT_EQ(drawing_.UndoList().Size(), 0);
  EXPECT_DOUBLE_EQ(foundation->X[1], 6);

  // Erasing works on the selected state, so the foundation is marked first. A "no" clears the
  // mark, which is why it is set again before the "yes".
  foundation->SetStateFlags(TEV_STATE_SELECTED, true);
  TevFixedAnswers no(TevFixedAnswers::Rule::kAlwaysNo);
  foundation->MarkDependentsForErase(no);
  ASSERT_EQ(no.Questions().size(), 1u);
  EXPECT_EQ(no.Questions()[0].text,
            "TK3 sürekli temeli silindiği takdirde RD1 radye döşemesi de silinecektir.\n"
            " TK3 sürekli temelini silmek istiyor musumuz ?");
  EXPECT_FALSE(foundation->Selected()) << "no keeps the foundation";
  EXPECT_FALSE(raft->Selected());

  foundation->SetStateFlags(TEV_STATE_SELECTED, true);
  TevFixedAnswers yes(TevFixedAnswers::Rule::kAlwaysYes);
  foundation->MarkDependentsForErase(yes);
  EXPECT_TRUE(foundation->Selected());
  EXPECT_TRUE(raft->Selected()) << "yes takes the raft along";
}

// The original keeps the first half and the returned piece the second. What belongs to the far end
// moves over with it: the offset of 0.2 is found on the piece, while the original's new end sits
// on the node with no offset.
TEST_F(FoundationEntityTest, ASplitLeavesTwoFoundationsMeetingAtTheNode) {
  TEV_FOUNDATION_ENTITY* foundation = Foundation(0, 0, 6, 0);
  foundation->SetEndOffset(1, 0.2, 0);
  foundation->upperH1 = 0.3;
  foundation->AddPointLoad(1, 0, 2, 3, 0);
  TevFixedAnswers policy;
  TEV_NODE* middle = drawing_.FindOrAddNode(3, 0);
  // The split hands back a general entity; the cast also shows that the piece is a foundation.
  auto* piece = dynamic_cast<TEV_FOUNDATION_ENTITY*>(foundation->SplitAtNode(middle, policy));
  ASSERT_NE(piece, nullptr);
  EXPECT_DOUBLE_EQ(foundation->X[1], 3);
  EXPECT_EQ(foundation->deltaX[1], 0);
  EXPECT_EQ(piece->X[0], 3);
  EXPECT_EQ(piece->X[1], 6) << "the piece runs on to the old end";
  EXPECT_EQ(piece->deltaX[1], 0.2);
  EXPECT_EQ(piece->upperH1, 0.3);
  EXPECT_EQ(piece->pointLoads.size(), 1u);
  EXPECT_EQ(piece->typeCode, TEV_TYPE_FOUNDATION);
}

// -- binary record

class FoundationRecordTest : public FoundationEntityTest {
 protected:
  void SetUp() override {
    FoundationEntityTest::SetUp();
    TEV_FOUNDATION_ENTITY foundation(&drawing_, TEV_TYPE_FOUNDATION);
    foundation.handle = 40;
    foundation.SetEntityId("TK2");
    foundation.SetPointXY(0, 1, 2);
    foundation.SetPointXY(1, 5, 2);
    common_ = Written([&](TEV_FILE& f) { foundation.WriteCommon(f); }, "common.bin");

    TevLogFont font;
    TevInitLogFont(&font);
    // The font is written once by the program and its bytes reused in both labels, so the fixture
    // does not depend on the font's layout.
    const std::string fontBytes = Written([&](TEV_FILE& f) { f.WriteLogFont(font); }, "font.bin");
    TevByteBuilder b;
    b.Int(6).Int(235);                                          // stem and projection colours
    b.Double(0.3).Double(0.5).Double(0.4).Double(0.45);         // UPPERH1, UPPERH2, UNDERH1, UNDERH2
    b.Double(0.5).Double(0.35);                                 // UPPERTHICKNESS, UNDERTHICKNESS
    b.Double(0.1).Double(0.2).Double(-0.1).Double(-0.2);        // DELTAX0, DELTAY0, DELTAX1, DELTAY1
    b.Double(0.9);                                              // HEIGHT
    b.Double(45).Double(0.3).Double(0.6);                       // bent-up bars
    b.Raw(fontBytes).Double(0.125).Int(8).Double(0.6).Double(0.025);  // name label
    // The places of the size text, the stations and the loads are noted just before each is added,
    // so that tests can overwrite them without counting bytes.
    sizeTextAt_ = b.size();
    b.Text("60/90/145");
    b.Raw(fontBytes).Double(0.15).Int(9).Double(0.7).Double(0.035);   // size label
    b.Byte(1).Byte(0).Byte(1).Int(2);                           // above flags, together, corner
    b.Text("TK2 60/90/145");
    // 98 floats are 7 rows of 14. Number 30 is row 2, column 2 (2 * 14 + 2) and holds a negative
    // zero, whose sign only an exact copy keeps.
    for (int i = 0; i < 98; ++i) b.Float(i == 30 ? -0.0f : 0.25f * i);  // result table
    arraysAt_ = b.size();
    b.Int(1);                                                   // one station
    // One station needs one value for each of 14 * 5 = 70 arrays, running from 0.5 to 69.5. More
    // stations would need as many more values, so this block must match the count before it.
    for (int i = 0; i < 70; ++i) b.Double(i + 0.5);             // 14 columns of 5 rows
    for (int i = 0; i < 6; ++i) b.Double(i).Double(i + 0.5).Double(-i).Int(i);  // design extremes
    // The numbers run from 100 to 121, so a field read from the wrong place gives itself away by
    // its value.
    for (int i = 0; i < 22; ++i) b.Int(100 + i);                // foundation beam bars
    b.Double(1.5).Double(2.5).Double(3.5).Double(4).Double(2);  // footing slab steel
    b.Int(12).Int(15);
    loadsAt_ = b.size();
    b.Int(2);
    // A load takes 16 bytes: two floats, the source, the kind in one byte and three bytes of
    // padding.
    b.Float(1.5f).Float(-12.5f).Int(77).Byte(0).Zeros(3);
    b.Float(3.0f).Float(-4.0f).Int(0).Byte(1).Zeros(3);
    record_ = b.str();
  }

  // Reads the bytes as a single record of the given type code into the drawing. Null means that
  // the record was refused.
  TEV_FOUNDATION_ENTITY* ReadList(TevDrawing& into, const std::string& bytes, int code = TEV_TYPE_FOUNDATION) {
    return TevReadOneEntityRecord<TEV_FOUNDATION_ENTITY>(folder_, into, code, bytes);
  }

  std::string common_, record_;
  // Counted from the start of record_, not of the whole, so a test has to patch record_ before it
  // puts common_ in front.
  size_t sizeTextAt_ = 0, arraysAt_ = 0, loadsAt_ = 0;
};

TEST_F(FoundationRecordTest, ByteFixtureRoundTrips) {
  for (int code : {TEV_TYPE_FOUNDATION, TEV_TYPE_RAFT_EDGE}) {
    // A new drawing for each code, so the second record, which has the same handle, does not meet
    // the first.
    TevDrawing other;
    TEV_FOUNDATION_ENTITY* foundation = ReadList(other, common_ + record_, code);
    ASSERT_NE(foundation, nullptr) << code;
    EXPECT_EQ(foundation->typeCode, code);
    EXPECT_EQ(foundation->handle, 40);
    EXPECT_EQ(foundation->entityId, "TK2");
    EXPECT_EQ(foundation->underH2, 0.45);
    EXPECT_EQ(foundation->underThickness, 0.35);
    EXPECT_EQ(foundation->drawnUnderThickness, 0.35) << "the as-drawn values follow the record";
    EXPECT_EQ(foundation->deltaY[0], 0.2);
    EXPECT_EQ(foundation->deltaX[1], -0.1);
    EXPECT_EQ(foundation->height, 0.9);
    EXPECT_EQ(foundation->bentBarMax, 0.6);
    EXPECT_EQ(foundation->sizeColor, 9);
    EXPECT_EQ(foundation->sizeOffset.y, 0.035);
    EXPECT_EQ(foundation->sizeText, "60/90/145");
    EXPECT_EQ(foundation->combinedText, "TK2 60/90/145");
    EXPECT_EQ(foundation->nameAbove, 1);
    EXPECT_EQ(foundation->combinedCorner, 2);
    // Negative zero compares equal to zero, so only the sign bit tells whether it came through.
    EXPECT_TRUE(std::signbit(foundation->GetResult(2, 2)));
    EXPECT_EQ(foundation->resultArrays.Count(), 1);
    // The last array of the single station holds the last of the 70 values, 69.5; a slip in the
    // order of rows and columns would give another number.
    EXPECT_EQ(foundation->resultArrays.Array(4, 13)[0], 69.5);
    EXPECT_EQ(foundation->designExtremes[5].index, 5);
    EXPECT_EQ(foundation->rebar.beam.stirrupSpacing, 121);
    EXPECT_EQ(foundation->rebar.slabSpacing, 15);
    ASSERT_EQ(foundation->pointLoads.size(), 2u);
    EXPECT_EQ(foundation->pointLoads[0].source, 77);
    EXPECT_EQ(foundation->pointLoads[1].kind, 1);
    EXPECT_EQ(drawing_.Layers().At(foundation->projectionLayer)->name, "SÜREKLİ TEMEL AMPATMANI");
    // Written back, the entity must give the very bytes it was read from, for both type codes.
    EXPECT_EQ(Written([&](TEV_FILE& f) { foundation->Write(&f, nullptr); }, "back.bin"), common_ + record_);
  }
}

TEST_F(FoundationRecordTest, CountsAndLengthsBeyondTheFileAndCutRecordsAreRefused) {
  // The load count is tried one above the two that are there, far above and below zero, and the
  // station count likewise too large and negative. The length of the size text sits one byte into
  // the stored text, hence the + 1.
  struct Case {
    const char* what;
    size_t at;
    int32_t value;
  } cases[] = {
      {"loads", loadsAt_, 3},
      {"loads", loadsAt_, 0x7fffffff},
      {"loads", loadsAt_, -1},
      {"stations", arraysAt_, 0x10000},
      {"stations", arraysAt_, -2},
      {"size text", sizeTextAt_ + 1, 0x7fffffff},
  };
  for (const Case& c : cases) {
    std::string record = record_;
    // Four bytes replace four, so only the number changes and everything behind it stays in place.
    record.replace(c.at, 4, TevByteBuilder().Int(c.value).str());
    TevDrawing other;
    EXPECT_EQ(ReadList(other, common_ + record), nullptr) << c.what << " " << c.value;
  }
  const std::string whole = common_ + record_;
  // Starts with nothing but the common part and stays short of the whole record. Steps of 5 do not
  // keep time with fields of 4 and 8 bytes, so the cuts fall inside fields as well as between
  // them.
  for (size_t length = common_.size(); length < whole.size(); length += 5) {
    TevDrawing other;
    EXPECT_EQ(ReadList(other, whole.substr(0, length)), nullptr) << "cut after " << length << " bytes";
  }
}

TEST_F(FoundationRecordTest, StoredLabelTextsAreCutAtACharacterToTheirField) {
  // 28 ASCII bytes and a two-byte letter: the letter would end past the
  // 29 bytes the field holds.
  const std::string longText = std::string(28, '9') + "Ş";
  std::string record = record_;
  // The whole stored text is exchanged, its length included, so the record stays well formed. It
  // also grows, so the noted places behind the text no longer fit this copy.
  record.replace(sizeTextAt_, TevByteBuilder().Text("60/90/145").size(), TevByteBuilder().Text(longText).str());
  TevDrawing other;
  TEV_FOUNDATION_ENTITY* foundation = ReadList(other, common_ + record);
  ASSERT_NE(foundation, nullptr);
  // The letter goes as a whole. Keeping its first byte would fill the field but leave half a
  // character.
  EXPECT_EQ(foundation->sizeText, std::string(28, '9'));
}

// -- keyword record

TEST_F(FoundationEntityTest, KeywordRecordCarriesTheElevenDoublesInTheirOrder) {
  TEV_FOUNDATION_ENTITY* foundation = Foundation(0, 0, 5, 0);
  foundation->SetEntityId("TK4");
  foundation->upperH1 = 0;
  foundation->upperH2 = 0.25;
  foundation->underThickness = 0.375;
  foundation->height = 1.25;
  foundation->SetEndOffset(0, 0.5, 0.75);
  foundation->SetEndOffset(1, -0.5, -0.75);
  // An unusual number, so that "=99" in the text could come only from the label colour.
  foundation->nameColor = 99;
  TEV_FOUNDATION_ENTITY* edge = Foundation(0, 3, 5, 3, TEV_TYPE_RAFT_EDGE);
  const std::string path = folder_ / "foundations.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    foundation->Write(nullptr, &out);
    edge->Write(nullptr, &out);
    // A record of a kind that is no entity follows the two; the count of 2 on reading shows that
    // it is not taken for one.
    out.WriteBegin("DUMMY");
    out.WriteEnd("DUMMY");
    ASSERT_TRUE(out.Close());
  }
  const std::string text = TevTempFolder::Read(path);
  size_t at = text.find("@BEGIN FOUNDATION");
  ASSERT_NE(at, std::string::npos);
  // The keys are searched one after the other from the last hit, which checks their order too.
  // Unlike in the binary record, both x offsets come before the y offsets.
  for (const char* key : {"UPPERH2=0.25", "UNDERH1=0.4", "UNDERH2=0.4", "UPPERTHICKNESS=0.4", "UNDERTHICKNESS=0.375",
                          "HEIGHT=1.25", "DELTAX0=0.5", "DELTAX1=-0.5", "DELTAY0=0.75", "DELTAY1=-0.75",
                          "@END FOUNDATION", "@BEGIN FOUNDSEDGE", "@END FOUNDSEDGE"}) {
    size_t next = text.find(key, at);
    EXPECT_NE(next, std::string::npos) << key << " in its place";
    // After a miss the place stays where it was, so the keys that follow are still checked and one
    // gap gives one failure.
    if (next != std::string::npos) at = next;
  }
  // Cut off at the first end mark, so the raft edge's keys cannot answer for the foundation's.
  const std::string first = text.substr(0, text.find("@END FOUNDATION"));
  EXPECT_EQ(first.find("UPPERH1"), std::string::npos) << "zeros are left out";
  EXPECT_EQ(first.find("=99"), std::string::npos) << "label settings are not in the record";

  // Changed between writing and reading: 44 has to turn up in the label colour, while 0.7 must not
  // replace the height whose key was left out as zero.
  TevGS().ContinuousFoundation().SetInt(FoundF::NameTextColor, 44);
  TevGS().ContinuousFoundation().SetDouble(FoundF::UpperHeight1, 0.7);
  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 2);
  auto* back = static_cast<TEV_FOUNDATION_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->typeCode, TEV_TYPE_FOUNDATION);
  EXPECT_EQ(back->entityId, "TK4");
  EXPECT_EQ(back->upperH1, 0) << "a missing key reads as zero";
  EXPECT_EQ(back->underThickness, 0.375);
  EXPECT_EQ(back->deltaY[1], -0.75);
  EXPECT_EQ(back->nameColor, 44) << "label settings come from the current settings";
  ASSERT_NE(back->GetNode(0), nullptr);
  // The end is at x = 0 with an offset of 0.5, and the node is the end less the offset: 0 - 0.5 =
  // -0.5.
  EXPECT_DOUBLE_EQ(back->GetNode(0)->x, -0.5) << "the node lies off the end by its offset";
  auto* backEdge = static_cast<TEV_FOUNDATION_ENTITY*>(other.Entities()->tail->item);
  EXPECT_EQ(backEdge->typeCode, TEV_TYPE_RAFT_EDGE);
  EXPECT_EQ(backEdge->thickness, 0);
  EXPECT_EQ(backEdge->entityId, "");
}

// The object edit keeps the width and offset of foundations; raft slab
// edges, of the same class, keep none.
TEST_F(FoundationEntityTest, RaftSlabEdgesKeepNoAlignmentThroughTheEdit) {
  const TevKindRecord* kind = TevKindServing(TEV_TYPE_FOUNDATION);
  ASSERT_TRUE(kind && kind->memberBand);
  // Both codes share one kind record, so the function itself has to look at the member's type code
  // to tell them apart.
  EXPECT_EQ(kind, TevKindServing(TEV_TYPE_RAFT_EDGE));
  for (auto [code, keeps] : {std::pair{TEV_TYPE_FOUNDATION, true}, std::pair{TEV_TYPE_RAFT_EDGE, false}}) {
    TEV_FOUNDATION_ENTITY member(&drawing_, code);
    double width = 0, offset = 0;
    // Only the answer is checked: false means that there is no width and offset for the edit to
    // keep.
    EXPECT_EQ(kind->memberBand(member, TevGS(), &width, &offset), keeps) << code;
  }
}

}  // namespace
