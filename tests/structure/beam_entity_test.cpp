/*
 * Checks how a beam member takes its kind, settings, direction and point loads, and how it
 * survives a trip through the binary and the keyword file. The first tests work on members in
 * memory, changing the general settings and reading the effect on newly made or edited members.
 * The record tests then compare hand-built bytes with what the reader and writer make of them, and
 * the keyword tests do the same with text. The general settings are shared by the whole program,
 * so the fixture saves them before a test and puts them back afterwards; a test may change them
 * freely.
 */
#include "structure/beam_entity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory_resource>
#include <new>
#include <string>

#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/gpd_file.h"
#include "model/keep_alignment.h"
#include "model/program_settings.h"
#include "tests/structure/beam_fixture.h"
#include "tests/support/byte_builder.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/failing_resource.h"
#include "tests/support/temp_folder.h"

namespace {

using BeamF = TevBeamSettings;

// Adds a temporary folder to the drawing and settings of the beam fixture, with helpers that write
// through the program's own file classes and hand back the result.
class BeamEntityTest : public BeamFixture {
 protected:
  // Closes the file before reading it back, so the returned bytes are complete. The contents are
  // returned as a string, so a later call may reuse the name. The checks do not stop the test:
  // after a failed write the bytes are still returned and the failure is reported.
  std::string Written(const std::function<void(TEV_FILE&)>& write, const std::string& name = "out.bin") {
    std::string path = folder_ / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    write(out);
    EXPECT_FALSE(out.Failed());
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  // The members' keyword records in a file of that name; its path.
  std::string WrittenGpd(std::initializer_list<TEV_BEAM_ENTITY*> members, const std::string& name) {
    std::string path = folder_ / name;
    GPD_FILE out(path, GPD_FILE_WRITE);
    // The first argument of Write is the binary file and the second the keyword file; the one that
    // is null is not written.
    for (TEV_BEAM_ENTITY* member : members) member->Write(nullptr, &out);
    // An empty record closes the file. The reader does not count it as an entity: two members
    // written this way read back as 2.
    out.WriteBegin("DUMMY");
    out.WriteEnd("DUMMY");
    EXPECT_TRUE(out.Close());
    return path;
  }

  TevTempFolder folder_;
};

// -- kinds

TEST_F(BeamEntityTest, EachKindTakesItsNameLayersModeAndSettings) {
  // The three counters hold different numbers, so a name drawn from the wrong counter shows up: a
  // beam must become K12, a panel P3 and a tie beam BK7.
  drawing_.SetNamingCounter(TEV_NAME_BEAM, 12);
  drawing_.SetNamingCounter(TEV_NAME_PANEL, 3);
  drawing_.SetNamingCounter(TEV_NAME_TIE_BEAM, 7);
  // One row for each named kind. Beam and panel share the type code and differ by subtype alone,
  // while beam and tie beam share the subtype and differ by type code.
  struct Case {
    int typeCode, subtype;
    const char* name;
    const char* layer;
    const char* nameLayer;
    int notAllowed, pass;
    double height;
    int hatch;
  } cases[] = {
      {TEV_TYPE_BEAM, 5, "K12", "KİRİŞ", "KİRİŞ ADI", TEV_MODE_ARCHITECTURAL, 0, 0.5, 25004},
      {TEV_TYPE_BEAM, 17, "P3", "PERDE", "KİRİŞ ADI", TEV_MODE_BOTH, 1, 2.8, 25047},
      {TEV_TYPE_TIE_BEAM, 5, "BK7", "BAĞ KIRIŞİ", "BAĞ KİRİŞ İSMİ", TEV_MODE_FORMWORK, 0, 0.5, 25000},
  };
  for (const Case& c : cases) {
    TEV_BEAM_ENTITY beam(&drawing_, c.typeCode, c.subtype);
    EXPECT_EQ(beam.entityId, c.name);
    EXPECT_EQ(drawing_.Layers().At(beam.layer)->name, c.layer) << c.name;
    EXPECT_EQ(drawing_.Layers().At(beam.nameLayer)->name, c.nameLayer) << c.name;
    EXPECT_EQ(drawing_.Layers().At(beam.hatchLayer)->name, "KİRİŞ TARAMASI") << c.name;
    EXPECT_EQ(beam.notAllowedWorkingMode, c.notAllowed) << c.name;
    EXPECT_EQ(beam.drawPass, c.pass) << c.name;
    EXPECT_EQ(beam.thickness, 0.25) << c.name;
    EXPECT_EQ(beam.height, c.height) << c.name;
    EXPECT_EQ(beam.hatchPattern, c.hatch) << c.name;
    EXPECT_EQ(beam.color, 233) << c.name;
    EXPECT_EQ(beam.texture, "") << "the settings replace the start texture";
    EXPECT_EQ(beam.PointCount(), 2);
    EXPECT_EQ(beam.nodeIds.size(), 2u);
  }
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_BEAM), 12) << "the mode advances the counter, not the member";

  // A structural slab edge reads its colour and height from the beam settings, hence 17 and 0.5,
  // but gets no name, width or offset and keeps its start texture.
  TevGS().Beam().SetInt(BeamF::Color, 17);
  TEV_BEAM_ENTITY edge(&drawing_, TEV_TYPE_BEAM_SLAB_EDGE, 5);
  EXPECT_EQ(edge.entityId, "");
  EXPECT_EQ(edge.thickness, 0);
  EXPECT_EQ(edge.delta, 0);
  EXPECT_EQ(edge.color, 17);
  EXPECT_EQ(edge.height, 0.5);
  EXPECT_EQ(edge.texture, "zz.bmp");
}

// A member pointing left or straight down has its ends swapped, which turns its angle by 180
// degrees: (5,0) to (0,0) runs at 180 and is stored at 0. Straight down has a small tolerance:
// 270.00002 still counts as down and becomes 90.00002, while 270.0003 is left as it is.
TEST_F(BeamEntityTest, StoredMembersRunLeftToRightAndUpwards) {
  struct Case {
    GeoPoint2 from, to;
    bool turned;
    double angle;
  } cases[] = {
      {{5, 0}, {0, 0}, true, 0},
      {{0, 5}, {0, 0}, true, 90},
      {{0, 0}, {0, 5}, false, 90},
      {{0, 0}, {std::cos(270.00002 * GEO_DEG_TO_RAD), std::sin(270.00002 * GEO_DEG_TO_RAD)}, true, 90.00002},
      {{0, 0}, {std::cos(270.0003 * GEO_DEG_TO_RAD), std::sin(270.0003 * GEO_DEG_TO_RAD)}, false, 270.0003},
  };
  for (const Case& c : cases) {
    TEV_BEAM_ENTITY beam(&drawing_, TEV_TYPE_BEAM, 5);
    beam.SetPointXY(0, c.from.x, c.from.y);
    beam.SetPointXY(1, c.to.x, c.to.y);
    // Different node numbers and an offset at one end alone make a swap visible. If the ends
    // turned without them, the member would hang on the wrong nodes.
    beam.nodeIds = {1, 2};
    beam.SetEndOffset(0, 0.1, 0.2);
    beam.NormalizeDirection();
    // The tolerance is half of the 0.00002 degrees in the fourth case, so an angle rounded to
    // exactly 90 would fail there.
    EXPECT_NEAR(beam.planAngle, c.angle, 1e-5);
    EXPECT_EQ(beam.X[0], c.turned ? c.to.x : c.from.x);
    EXPECT_EQ(beam.nodeIds[0], c.turned ? 2 : 1);
    EXPECT_EQ(beam.deltaY[c.turned ? 1 : 0], 0.2) << "the offsets go with their ends";
  }
}

// An offset of half the old width, the full old width or zero counts as an alignment and is
// carried over to the new width. With 0.25 going to 0.30, 0.125 becomes 0.15 and 0.25 becomes
// 0.30. An offset matching none of these, such as 0.07, gives way to the settings' 0.02.
TEST_F(BeamEntityTest, ObjectEditKeepsTheAlignmentOfTheMember) {
  TevGS().Beam().SetDouble(BeamF::Width, 0.30);
  TevGS().Beam().SetDouble(BeamF::Offset, 0.02);
  struct Case {
    double oldOffset, newOffset;
  } cases[] = {{0.125, 0.15}, {0.25, 0.30}, {0, 0}, {0.07, 0.02}};
  for (const Case& c : cases) {
    TEV_BEAM_ENTITY beam(&drawing_, TEV_TYPE_BEAM, 5);
    // The old width and offset must be in place before the settings are applied, because the
    // alignment is judged from them.
    beam.thickness = 0.25;
    beam.delta = c.oldOffset;
    // The scope ends with the loop body, so the member made after the loop is built outside the
    // object edit.
    TevKeepAlignmentScope editing(true);
    beam.ApplyCurrentSettings();
    EXPECT_DOUBLE_EQ(beam.delta, c.newOffset) << "from " << c.oldOffset;
    // The settings' offset is remembered here even when the alignment decides a different delta.
    EXPECT_EQ(beam.chosenOffset, 0.02);
  }
  TEV_BEAM_ENTITY fresh(&drawing_, TEV_TYPE_BEAM, 5);
  EXPECT_EQ(fresh.delta, 0.02) << "outside the object edit the settings' offset holds";
}

TEST_F(BeamEntityTest, SettingsGoToTheSubRecordOfTheKindAndBack) {
  TEV_BEAM_ENTITY panel(&drawing_, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL);
  panel.wallLoad = 410;
  // Two options are switched on and the bent-bar one is left off, so the later checks can tell a
  // copied flag from one that is set regardless.
  panel.SetOptionFlags(TEV_OPT_CIFT_ETRIYE | TEV_OPT_DUMMY, true);
  panel.nameOffset = {0.3, 0.4};
  panel.combinedCorner = 3;
  panel.SetTexture("beton.bmp");
  panel.StoreAsCurrentSettings();
  EXPECT_EQ(TevGS().Panel().Double(BeamF::WallLoad), 410);
  EXPECT_EQ(TevGS().Beam().Double(BeamF::WallLoad), 325) << "the beam's sub-record is untouched";
  EXPECT_TRUE(TevGS().Panel().Flag(BeamF::DoubleStirrups));
  EXPECT_FALSE(TevGS().Panel().Flag(BeamF::DoubleBentBars));
  TEV_BEAM_ENTITY next(&drawing_, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL);
  EXPECT_EQ(next.wallLoad, 410);
  // The mask includes the flag that was left off, so the comparison also fails if that one comes
  // back set.
  EXPECT_EQ(next.optionFlags & (TEV_OPT_CIFT_ETRIYE | TEV_OPT_DUMMY | TEV_OPT_CIFT_PILYE),
            TEV_OPT_CIFT_ETRIYE | TEV_OPT_DUMMY);
  EXPECT_EQ(next.nameOffset.y, 0.4);
  EXPECT_EQ(next.combinedCorner, 3);
  EXPECT_EQ(next.texture, "beton.bmp");
}

TEST(BeamClassSettings, EachCodeKeepsItsSettingsInTheRecordOfItsKind) {
  // Offsets of the beam, panel and tie-beam records in the settings block.
  constexpr size_t kBeam = 768, kPanel = 1144, kTieBeam = 1520;
  // The three records lie one after another, 376 bytes each: 768 + 376 = 1144 and 1144 + 376 =
  // 1520. The slab edge has no record of its own and shares the beam's.
  struct Case {
    int typeCode, subtype;
    size_t offset;
    double height;
  } cases[] = {
      {5, 5, kBeam, 0.5},     // beam
      {5, 17, kPanel, 2.8},   // panel
      {15, 5, kTieBeam, 0.5}, // tie beam
      {26, 5, kBeam, 0.5},    // structural slab edge
  };
  // A local settings object keeps this test independent of the program-wide settings, so it needs
  // no fixture to restore them.
  TevGeneralSettings settings;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.typeCode) + "/" + std::to_string(c.subtype));
    TevByteView record = TevBeamClassSettings(settings, c.typeCode, c.subtype);
    // Comparing addresses shows that the view points into the settings block and is no copy of it.
    EXPECT_EQ(record.Data(), settings.Data() + c.offset);
    EXPECT_EQ(record.Size(), 376u);
    EXPECT_EQ(record.Double(TevBeamSettings::Height), c.height);
    EXPECT_EQ(record.Double(TevBeamSettings::Width), 0.25);
  }
  EXPECT_EQ(settings.TieBeam().Int(TevBeamSettings::Hatch), 25000);
}

// -- point loads

TEST_F(BeamEntityTest, PointLoadsMergeByPlaceSourceAndKindAndMirrorBeyondTheEnd) {
  TEV_BEAM_ENTITY beam(&drawing_, TEV_TYPE_BEAM, 5);
  GeoSegment2 span{{0, 0}, {6, 0}};
  // The arguments are the point, the value, the source, the kind and the axis. The point lies 0.4
  // beside the axis, but its place is measured along it, which gives 2.
  TevPointLoad* first = beam.AddPointLoad(2, 0.4, 5, 9, 0, span);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, -5) << "stored with its sign turned";
  // The point is on the other side of the axis at the same distance along it, so the load is added
  // to the first: -5 - 3 = -8.
  EXPECT_EQ(beam.AddPointLoad(2, -0.3, 3, 9, 0, span), &beam.pointLoads[0]);
  ASSERT_EQ(beam.pointLoads.size(), 1u);
  EXPECT_EQ(beam.pointLoads[0].value, -8);
  beam.AddPointLoad(2, 0, 1, 9, 1, span);  // a live load at the same place
  beam.AddPointLoad(2, 0, 1, 4, 0, span);  // another source
  ASSERT_EQ(beam.pointLoads.size(), 3u);
  // 7 is 1 beyond the end: mirrored to 5; it then merges with a load at 5.
  beam.AddPointLoad(7, 0, 2, 9, 0, span);
  // The span is 6 long, so 7 is reflected about its end: 6 - (7 - 6) = 5.
  EXPECT_EQ(beam.pointLoads.back().position, 5);
  beam.AddPointLoad(5, 0, 2, 9, 0, span);
  // The count stays at four because the last load has the place, source and kind of the mirrored
  // one: -2 - 2 = -4.
  ASSERT_EQ(beam.pointLoads.size(), 4u);
  EXPECT_EQ(beam.pointLoads.back().value, -4);
}

TEST_F(BeamEntityTest, AFailedGrowthKeepsTheStoredLoads) {
  // Declared before the member so that it outlives it; the member's storage goes back to this
  // resource when it is destroyed.
  TevFailingResource resource;
  // The member's containers pick up the default resource as they are constructed. It is put back
  // straight afterwards, so nothing else in the test allocates from the failing one.
  std::pmr::memory_resource* previous = std::pmr::set_default_resource(&resource);
  auto beam = std::make_unique<TEV_BEAM_ENTITY>(&drawing_, TEV_TYPE_BEAM, 5);
  std::pmr::set_default_resource(previous);
  GeoSegment2 span{{0, 0}, {6, 0}};
  ASSERT_NE(beam->AddPointLoad(1, 0, 5, 1, 0, span), nullptr);
  // From here an allocation fails. The test relies on a second load needing new storage; if room
  // were reserved ahead, the next call would succeed.
  resource.fail = true;
  EXPECT_EQ(beam->AddPointLoad(3, 0, 5, 1, 0, span), nullptr);
  ASSERT_EQ(beam->pointLoads.size(), 1u) << "the load already there stays";
  EXPECT_EQ(beam->pointLoads[0].position, 1);
  EXPECT_NE(beam->AddPointLoad(1, 0, 2, 1, 0, span), nullptr) << "a merge needs no growth";
  EXPECT_EQ(beam->pointLoads[0].value, -7);
  resource.fail = false;
}

// -- binary record

class BeamRecordTest : public BeamEntityTest {
 protected:
  // Prepares one panel in pieces: the common part comes from the program's writer, once with draw
  // pass 0 as input and once with 1 as the expected output. The panel's own part is spelled out
  // field by field, which fixes the stored order and sizes.
  void SetUp() override {
    BeamEntityTest::SetUp();
    TEV_BEAM_ENTITY beam(&drawing_, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL);
    beam.handle = 40;
    beam.SetEntityId("P2");
    beam.SetPointXY(0, 1, 2);
    beam.SetPointXY(1, 5, 2);
    beam.elevation = -0.3;
    beam.drawPass = 0;  // what a careless writer may leave
    common_ = Written([&](TEV_FILE& f) { beam.WriteCommon(f); }, "common.bin");
    beam.drawPass = 1;
    panelCommon_ = Written([&](TEV_FILE& f) { beam.WriteCommon(f); }, "panel.bin");

    TevLogFont font;
    TevInitLogFont(&font);
    // The font block comes from the program's own writer, so its layout is not repeated here.
    const std::string fontBytes = Written([&](TEV_FILE& f) { f.WriteLogFont(font); }, "font.bin");
    TevByteBuilder b;
    b.Int(17).Double(2.8);                                 // subtype, height
    b.Raw(fontBytes).Double(0.125).Int(500).Double(0.02).Double(0.025);  // name label
    b.Text("30/280");
    b.Raw(fontBytes).Double(0.15).Int(501).Double(0.03).Double(0.035);   // size label
    b.Byte(1).Byte(0).Byte(1).Int(2);                      // left flags, combined, corner
    b.Text("P2 30/280");
    b.Int(500).Int(7).Int(25047);                          // hatch colours, pattern
    b.Text("perde.bmp");
    b.Double(-0.3);                                        // the elevation again
    b.Double(325).Double(45).Double(0.3).Double(0.5).Double(1).Double(0.9).Double(0.1);
    b.Double(0.2).Double(-0.1).Double(-0.2);               // end offsets
    // Remembers where the load count starts within record_, so that a test can overwrite its four
    // bytes.
    loadsAt_ = b.size();
    b.Int(2);
    // A stored load takes 16 bytes: position, value and source at four bytes each, one byte for
    // the kind and three zero bytes of padding.
    b.Float(1.5f).Float(-12.5f).Int(77).Byte(0).Zeros(3);
    b.Float(3.0f).Float(-4.0f).Int(0).Byte(1).Zeros(3);
    for (int i = 0; i < 10; ++i) b.Double(i * 0.5);         // fixed-end values
    // Entry 30 is minus zero. It compares equal to plain zero, so the reading test looks at its
    // sign bit to see that the bits came through unchanged.
    for (int i = 0; i < 168; ++i) b.Float(i == 30 ? -0.0f : 0.25f * i);  // result table
    b.Double(88.5).Double(2.25);                           // span values
    // Each of the six extremes is three doubles and an index.
    for (int i = 0; i < 6; ++i) b.Double(i).Double(i + 0.5).Double(-i).Int(i);  // design extremes
    for (int i = 0; i < 22; ++i) b.Int(100 + i);           // reinforcement
    record_ = b.str();
  }

  TEV_BEAM_ENTITY* ReadList(TevDrawing& into, const std::string& bytes, int code = TEV_TYPE_BEAM) {
    return TevReadOneEntityRecord<TEV_BEAM_ENTITY>(folder_, into, code, bytes);
  }

  std::string common_, panelCommon_, record_;
  size_t loadsAt_ = 0;
};

TEST_F(BeamRecordTest, ByteFixtureRoundTrips) {
  TevDrawing other;
  TEV_BEAM_ENTITY* beam = ReadList(other, common_ + record_);
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->handle, 40);
  EXPECT_EQ(beam->subtype, TEV_BEAM_SUBTYPE_PANEL);
  EXPECT_EQ(beam->drawPass, 1) << "a panel draws in the first pass whatever the common record says";
  EXPECT_EQ(beam->height, 2.8);
  EXPECT_EQ(beam->sizeText, "30/280");
  EXPECT_EQ(beam->combinedText, "P2 30/280");
  EXPECT_EQ(beam->nameLeft, 1);
  EXPECT_EQ(beam->combinedCorner, 2);
  EXPECT_EQ(beam->hatchPattern, 25047);
  EXPECT_EQ(beam->texture, "perde.bmp");
  EXPECT_EQ(beam->elevation, -0.3);
  EXPECT_EQ(beam->gammaJ, 0.9);
  EXPECT_EQ(beam->deltaX[0], 0.1);
  EXPECT_EQ(beam->deltaY[1], -0.2);
  ASSERT_EQ(beam->pointLoads.size(), 2u);
  EXPECT_EQ(beam->pointLoads[0].value, -12.5f);
  EXPECT_EQ(beam->pointLoads[0].source, 77);
  EXPECT_EQ(beam->pointLoads[1].kind, 1);
  EXPECT_EQ(beam->fixedEnd[9], 4.5);
  EXPECT_TRUE(std::signbit(beam->results.GetResult(2, 2)));
  EXPECT_EQ(beam->spanData, 2.25);
  EXPECT_EQ(beam->designExtremes[5].index, 5);
  // The number was given in one drawing and is looked up in the other, so both must number this
  // layer alike.
  EXPECT_EQ(drawing_.Layers().At(beam->hatchLayer)->name, "KİRİŞ TARAMASI");

  // The expected common part is the one with draw pass 1, although the input had 0: the reader's
  // correction is written out, and the rest must match byte for byte.
  EXPECT_EQ(Written([&](TEV_FILE& f) { beam->Write(&f, nullptr); }, "back.bin"), panelCommon_ + record_);
}

TEST_F(BeamRecordTest, LoadCountsBeyondTheFileAndCutRecordsAreRefused) {
  // The record holds two loads. A count of 3 needs 16 bytes more than there are, the largest int
  // would ask for about 32 GiB, and -1 is no count at all; each must be refused before a member
  // reaches the drawing.
  for (int32_t count : {3, 0x7fffffff, -1}) {
    std::string record = record_;
    record.replace(loadsAt_, 4, TevByteBuilder().Int(count).str());
    TevDrawing other;
    EXPECT_EQ(ReadList(other, common_ + record), nullptr) << count << " loads";
  }
  const std::string whole = common_ + record_;
  // The first cut leaves nothing after the common part. A step of 7 shares no factor with the 4-
  // and 8-byte fields, so the cuts fall at varying places inside them.
  for (size_t length = common_.size(); length < whole.size(); length += 7) {
    TevDrawing other;
    EXPECT_EQ(ReadList(other, whole.substr(0, length)), nullptr) << "cut after " << length << " bytes";
  }
}

TEST_F(BeamRecordTest, ListWriterAndReaderMeetByTypeCodeForEveryKind) {
  for (int code : {TEV_TYPE_BEAM, TEV_TYPE_TIE_BEAM, TEV_TYPE_BEAM_SLAB_EDGE}) EXPECT_TRUE(TevHasEntityLoader(code));
  // Member adds the tie beam to drawing_, whose entity list is written below; the load is added to
  // the stored member itself.
  TEV_BEAM_ENTITY* tie = Member(0, 0, 4, 0, 0.3, 0.15, 5, TEV_TYPE_TIE_BEAM);
  tie->AddPointLoad(1, 0, 2, 3, 0, {{0, 0}, {4, 0}});
  TevDrawing other;
  const std::string list = Written([&](TEV_FILE& f) { TevWriteEntityList(drawing_.Entities(), f); });
  TEV_FILE in(folder_.Write("list.bin", list), TEV_FILE_READ, nullptr);
  ASSERT_TRUE(TevReadEntityList(other.Entities(), in, &other));
  auto* back = static_cast<TEV_BEAM_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->typeCode, TEV_TYPE_TIE_BEAM);
  EXPECT_EQ(drawing_.Layers().At(back->layer)->name, "BAĞ KIRIŞİ");
  EXPECT_EQ(back->pointLoads.size(), 1u);
  EXPECT_EQ(ListCount(back->outline), 4);
}

// -- keyword record

TEST_F(BeamEntityTest, KeywordRecordCarriesTheAxisKeysAndLeavesTheRestToTheSettings) {
  TEV_BEAM_ENTITY* beam = Member(0, 0, 5, 0);
  beam->wallLoad = 0;
  beam->gammaI = 0.75;
  beam->SetEndOffset(1, 0.2, 0);
  beam->nameColor = 99;
  beam->SetEntityId("K4");
  TEV_BEAM_ENTITY* panel = Member(0, 3, 5, 3, 0.3, 0.15, TEV_BEAM_SUBTYPE_PANEL);
  panel->SetEntityId("P9");
  // Zeroed in the panel too, because the search below covers the text of both members.
  panel->wallLoad = 0;
  const std::string path = WrittenGpd({beam, panel}, "beams.gpd");
  const std::string text = TevTempFolder::Read(path);
  for (const char* key : {"@BEGIN BEAM", "SUBTYPE=5", "HEIGHT=0.5", "GAMAI=0.75", "DELTAX1=0.2", "@BEGIN PANEL",
                          "SUBTYPE=17"})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  EXPECT_EQ(text.find("WALLLOAD"), std::string::npos) << "zeros are left out";

  // Changed between writing and reading, so 44 can come only from the settings in force while
  // reading, not from the 99 the member had.
  TevGS().Beam().SetInt(BeamF::NameTextColor, 44);
  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 2);
  auto* back = static_cast<TEV_BEAM_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->entityId, "K4");
  // An absent key reads as zero and not as the settings' wall load of 325; otherwise a member
  // saved without load would gain one.
  EXPECT_EQ(back->wallLoad, 0);
  EXPECT_EQ(back->gammaI, 0.75);
  EXPECT_EQ(back->deltaX[1], 0.2);
  EXPECT_EQ(back->nameColor, 44) << "label settings come from the current settings";
  EXPECT_NE(back->GetNode(1), nullptr);
  // The end is at 5 and its stored offset is 0.2, so the node is found at 5 - 0.2 = 4.8.
  EXPECT_DOUBLE_EQ(back->GetNode(1)->x, 4.8) << "the node lies off the end by its offset";
  auto* backPanel = static_cast<TEV_BEAM_ENTITY*>(other.Entities()->tail->item);
  EXPECT_TRUE(backPanel->IsPanel());
  EXPECT_EQ(backPanel->drawPass, 1);
}

// The object edit keeps the width and offset of beams, panels and tie
// beams; structural slab edges, of the beam's class, keep none.
TEST_F(BeamEntityTest, StructuralSlabEdgesKeepNoAlignmentThroughTheEdit) {
  // The record found for the beam code is asked about every case below, so the function must tell
  // the kinds apart by the member it is given.
  const TevKindRecord* kind = TevKindServing(TEV_TYPE_BEAM);
  ASSERT_TRUE(kind && kind->memberBand);
  struct Case {
    int code, subtype;
    bool keeps;
  };
  for (const Case& c : {Case{TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM, true},
                        Case{TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_PANEL, true},
                        Case{TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM, true},
                        Case{TEV_TYPE_BEAM_SLAB_EDGE, TEV_BEAM_SUBTYPE_BEAM, false}}) {
    TEV_BEAM_ENTITY member(&drawing_, c.code, c.subtype);
    double width = 0, offset = 0;
    EXPECT_EQ(kind->memberBand(member, TevGS(), &width, &offset), c.keeps) << c.code << "/" << c.subtype;
  }
}

TEST_F(BeamEntityTest, AKeywordSubtypeTheClassDoesNotKnowLeavesTheKindOfTheRecordName) {
  TEV_BEAM_ENTITY* panel = Member(0, 3, 5, 3, 0.3, 0.15, TEV_BEAM_SUBTYPE_PANEL);
  const std::string text = TevTempFolder::Read(WrittenGpd({panel}, "panel.gpd"));
  // The searched text is 12 characters long with its line end, the length replaced below; the two
  // must change together.
  const size_t at = text.find("SUBTYPE=17\r\n");
  ASSERT_NE(at, std::string::npos);
  // One case stores an unknown subtype and the other removes the whole line. Either way the record
  // name PANEL decides the kind and, with it, the draw pass.
  for (const char* stored : {"SUBTYPE=9\r\n", ""}) {
    std::string changed = text;
    changed.replace(at, 12, stored);
    TevDrawing other;
    GPD_FILE in(folder_.Write("changed.gpd", changed), GPD_FILE_READ);
    ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
    auto* back = static_cast<TEV_BEAM_ENTITY*>(other.Entities()->head->item);
    EXPECT_TRUE(back->IsPanel()) << stored;
    EXPECT_EQ(back->drawPass, 1) << stored;
  }
}

}  // namespace
