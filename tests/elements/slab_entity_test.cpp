/*
 * Exercises the slab entity from construction to storage: names and settings taken over, label
 * texts, node anchors, moves, duplicates, clones and the two file formats. SlabTest gives each
 * test a drawing and a temporary folder of its own, and puts back the global settings that the
 * tests write to. SlabRecordTest builds on it with a binary record spelled out byte by byte, whose
 * offsets are then used to cut the record short or to falsify its counts. The round-trip tests
 * write from one drawing and read into a second, so a value can arrive only through the file.
 * Tests that change plain fields call FormatParameters or ApplyCurrentSettings before they look at
 * the texts.
 */
#include "elements/slab_entity.h"

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"
#include "tests/support/byte_builder.h"
#include "tests/support/entity_list_reading.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

using SlabF = TevSlabSettings;

// The view looks into the global structural settings, so a value written through it stays in force
// until TearDown puts the saved copy back.
TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

// Keeps copies of both global settings for the length of a test, since storing a slab's settings
// or setting the concrete weight would otherwise carry over into the next test.
class SlabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources_.loaded);
    // The read tests find their loaders through this registration, and the anchor test also needs
    // walls.
    TevRegisterWallEntity();
    TevRegisterSlabEntity();
    savedGeneral_ = TevGS();
    savedStructural_ = TevSS();
  }
  void TearDown() override {
    TevGS() = savedGeneral_;
    TevSS() = savedStructural_;
  }

  // The slab gets its handle before it joins drawing_, and the pointer is handed over to the
  // drawing. Tests that need a slab outside the entity list build one on the stack instead.
  TEV_SLAB_ENTITY* AddSlab(int32_t subtype = TEV_SLAB_FLOOR) {
    auto* slab = new TEV_SLAB_ENTITY(&drawing_, subtype);
    slab->AssignHandle();
    drawing_.AddEntity(slab);
    return slab;
  }

  // Every field either record carries set to a value of its own.
  void FillFields(TEV_SLAB_ENTITY& slab) {
    slab.workType = 1;
    slab.refSide = 1;
    slab.textDisp = {0.75, -1.25};
    slab.diameter = 0.6;
    slab.baseCount = 1;
    slab.baseCountParent = 2;
    // Anchors are held as node numbers. The two positions, (3, 4) and (-2, 5.5), differ in each
    // coordinate, so the keyword tests can tell the anchors apart when they come back as
    // positions.
    slab.baseCountNode = drawing_.FindOrAddNode(3, 4)->number;
    slab.refNode = drawing_.FindOrAddNode(-2, 5.5)->number;
    slab.extraDeadLoad = 175;
    slab.liveLoad = 350;
    slab.textHeight = 0.18;
    slab.constructionType = TEV_SLAB_WAFFLE;
    // The values follow the index so that a shifted cell shows up: ribDoubles[10] is 0.05 * 11,
    // and ribInts[5] is 15.
    for (int i = 0; i < TEV_SLAB_RIB_DOUBLES; ++i) slab.ribDoubles[i] = 0.05 * (i + 1);
    for (int i = 0; i < TEV_SLAB_RIB_INTS; ++i) slab.ribInts[i] = 10 + i;
    slab.ribCounts = {4, 5, 6, 7};
    slab.referenceLines = {GeoLine2{0.6, 0.8, -2}, GeoLine2{-0.8, 0.6, 3}};
    slab.referenceMembers = {1, 3};
    slab.thickness = 0.3;
    slab.elevation = -0.25;
    slab.color = 77;
    slab.SetEntityId("D9");
    slab.parents = {11, 12, 13};
  }

  // Runs a writer on a fresh file and returns the bytes it produced. The file is closed before it
  // is read back, so that buffered output is included. EXPECT is used because the ASSERT macros
  // cannot stand in a function that returns a value.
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
  TevStructSettings savedStructural_;
};

// -- a new slab

TEST_F(SlabTest, NewSlabsAreNamedWithTheirCounterAndTakeTheSettings) {
  // Different counters show which one a subtype reads: the floor becomes D4 and the raft RD2.
  drawing_.SetNamingCounter(TEV_NAME_SLAB, 4);
  drawing_.SetNamingCounter(TEV_NAME_RAFT, 2);
  TevByteView s = TevGS().Slab();
  s.SetText(SlabF::Texture, SlabF::TextureSize, "parke.bmp");
  s.SetFlag(SlabF::RebarLineDisplay, false);
  s.SetInt(SlabF::WaffleTypeY, 5);
  s.SetInt(SlabF::WaffleType2C, 8);

  TEV_SLAB_ENTITY floor(&drawing_, TEV_SLAB_FLOOR);
  EXPECT_EQ(floor.entityId, "D4");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 4) << "the mode advances the counter, not the slab";
  EXPECT_EQ(floor.typeCode, TEV_TYPE_SLAB);
  EXPECT_EQ(TevEntityKind(floor), TEV_TYPE_SLAB);
  EXPECT_EQ(floor.drawPass, 2);
  EXPECT_EQ(floor.texture, "parke.bmp");
  EXPECT_EQ(floor.thickness, 0.12);
  EXPECT_EQ(floor.liveLoad, 200);
  EXPECT_EQ(floor.extraDeadLoad, 150);
  // The setting is a flag but the slab holds a double, so false arrives as 0.0.
  EXPECT_EQ(floor.rebarLineDisplay, 0.0);
  // The 5 and the 8 were written to the settings above and must land in these two places; the
  // thickness and loads checked before them come from settings this test left alone.
  EXPECT_EQ(floor.ribInts[TEV_WAFFLE_TYPICAL_Y], 5);
  EXPECT_EQ(floor.ribCounts[3], 8);
  EXPECT_EQ(floor.ribDoubles[TEV_RIB_D1], 0.6);
  EXPECT_EQ(floor.ribDoubles[TEV_WAFFLE_H], 0.5);
  EXPECT_EQ(floor.finiteElementSize, 0.35);
  EXPECT_EQ(floor.labelLayout, 1);
  EXPECT_EQ(floor.referenceMembers[0], TEV_SLAB_NO_MEMBER);
  EXPECT_EQ(floor.referenceLines[1].a, 1);
  EXPECT_EQ(floor.referenceLines[1].c, 0);
  EXPECT_EQ(drawing_.Layers().At(floor.layer)->name, "DÖŞEME");
  EXPECT_EQ(drawing_.Layers().At(floor.nameLayer)->name, "DÖŞEME ADI");
  EXPECT_EQ(drawing_.Layers().At(floor.lineLayer)->name, "DÖŞEME ÇİZGİSİ");

  // The same constructor with the raft subtype changes the name prefix, the entity kind and the
  // layer names.
  TEV_SLAB_ENTITY raft(&drawing_, TEV_SLAB_RAFT);
  EXPECT_EQ(raft.entityId, "RD2");
  EXPECT_EQ(TevEntityKind(raft), TEV_TYPE_RAFT);
  EXPECT_EQ(drawing_.Layers().At(raft.layer)->name, "RADYE DÖŞEME");
  EXPECT_EQ(drawing_.Layers().At(raft.parameterLayer)->name, "RADYE DÖŞEMESI PARAMETRELERİ");
  EXPECT_EQ(drawing_.Layers().At(raft.circleLayer)->name, "RADYE DÖŞEMESİ DAİRESİ");
}

TEST_F(SlabTest, ParameterTexts) {
  // For a floor, d is the thickness in hundredths, rounded, and G is thickness * unit weight *
  // 1000 plus the extra dead load, cut off to a whole number. With 0.2, 2.5 and 150 that gives 20
  // and 500 + 150 = 650; with 0.125 it gives 13 and 312.5 + 150 = 462.5, shown as 462.
  struct Case {
    int32_t subtype;
    double unitWeight;
    double thickness;
    int32_t extraDeadLoad;
    int32_t deadLoad;  // a raft's, as entered
    const char* d;
    const char* g;
  } cases[] = {
      {TEV_SLAB_FLOOR, 2.5, 0.2, 150, 0, "d=20", "G=650"},
      {TEV_SLAB_FLOOR, 2.5, 0.125, 150, 0, "d=13", "G=462"},    // 12.5 rounds away from zero
      {TEV_SLAB_FLOOR, 2.5, -0.125, 0, 0, "d=-13", "G=-312"},  // and so does -12.5
      {TEV_SLAB_FLOOR, 2.5, 0.145, 0, 0, "d=14", "G=362"},     // 14.4999... stays 14
      {TEV_SLAB_FLOOR, 2.5, 0.57, 150, 0, "d=57", "G=1574"},   // 1574.9999... truncated
      {TEV_SLAB_FLOOR, 2.4, 0.2, 0, 0, "d=20", "G=480"},
      {TEV_SLAB_FLOOR, 2.5, 0, 0, 0, "d=0", "G=0"},
      {TEV_SLAB_FLOOR, 2.5, 1e300, 0, 0, "d=2147483647", "G=2147483647"},  // a damaged value saturates
      {TEV_SLAB_RAFT, 2.5, 0.6, 150, 1234, "d=60", "G=1234"},  // a raft keeps its G
  };
  for (const Case& c : cases) {
    // Set anew for each case, because the weight lives in the global settings and one row uses 2.4
    // instead of 2.5.
    Materials().SetDouble(TevMaterials::kConcreteUnitWeight, c.unitWeight);
    TEV_SLAB_ENTITY slab(&drawing_, c.subtype);
    slab.thickness = c.thickness;
    slab.extraDeadLoad = c.extraDeadLoad;
    slab.deadLoad = c.deadLoad;
    slab.liveLoad = 275;
    // The fields are plain members, so assigning them does not touch the texts; this call makes
    // all three again.
    slab.FormatParameters(TevSS());
    EXPECT_EQ(slab.thicknessText, c.d) << c.thickness;
    EXPECT_EQ(slab.deadLoadText, c.g) << c.thickness;
    EXPECT_EQ(slab.liveLoadText, "Q=275");
  }
}

// -- settings

TEST_F(SlabTest, StoringAStructuralSlabFillsItsCellsAndLeavesTheRest) {
  TEV_SLAB_ENTITY* slab = AddSlab();
  FillFields(*slab);
  slab->texture = "kaset.bmp";
  slab->rebarLineDisplay = 1.0;
  TevByteView s = TevGS().Slab();
  // The first halves of the int cells belong to nobody: they must stay.
  for (size_t cell = 480; cell < 560; cell += 8) s.SetInt(cell, 0x5a5a5a5a);
  s.SetInt(SlabF::PlainColor, 5);
  slab->StoreAsCurrentSettings();
  // These four sit at the ends of the two groups: ribInts[0] and [5] give 10 and 15, ribCounts[0]
  // and [3] give 4 and 7.
  EXPECT_EQ(s.Int(SlabF::RibColor), 10);
  EXPECT_EQ(s.Int(SlabF::WaffleTypeY), 15);
  EXPECT_EQ(s.Int(SlabF::RibType1C), 4);
  EXPECT_EQ(s.Int(SlabF::WaffleType2C), 7);
  for (size_t cell = 480; cell < 560; cell += 8) EXPECT_EQ(s.Int(cell), 0x5a5a5a5a) << cell;
  EXPECT_EQ(s.Double(SlabF::WaffleHeight), 0.05 * 11);
  // Work type 1 sends colour and elevation to the ribbed cells, so PlainColor must keep the 5 put
  // there before the store.
  EXPECT_EQ(s.Int(SlabF::RibbedColor), 77);
  EXPECT_EQ(s.Int(SlabF::PlainColor), 5) << "the architectural colour is not a structural slab's";
  EXPECT_EQ(s.Double(SlabF::RibbedElevation), -0.25);
  EXPECT_EQ(s.Double(SlabF::Thickness), 0.3);
  EXPECT_EQ(s.Int(SlabF::ExtraDeadLoad), 175);
  EXPECT_EQ(s.Text(SlabF::Texture, SlabF::TextureSize), "kaset.bmp");
  EXPECT_EQ(s.Byte(SlabF::RebarLineDisplay), 1);

  TEV_SLAB_ENTITY other(&drawing_, TEV_SLAB_FLOOR);
  // The work type has to be set before applying, because it decides which colour and elevation
  // cells the slab uses.
  other.workType = 1;
  other.ApplyCurrentSettings();
  EXPECT_EQ(other.ribInts, slab->ribInts);
  EXPECT_EQ(other.ribCounts, slab->ribCounts);
  EXPECT_EQ(other.ribDoubles, slab->ribDoubles);
  EXPECT_EQ(other.color, 77);
  EXPECT_EQ(other.elevation, -0.25);
  EXPECT_EQ(other.thicknessText, "d=30") << "the texts follow the new thickness";
}

TEST_F(SlabTest, SettingsTransferByKind) {
  TevByteView s = TevGS().Slab();
  // An architectural slab carries only its colour, thickness, elevation and plaster flag.
  TEV_SLAB_ENTITY plan(&drawing_, TEV_SLAB_FLOOR);
  plan.color = 31;
  plan.elevation = 0.4;
  plan.liveLoad = 999;
  plan.plasterDeduction = true;
  plan.StoreAsCurrentSettings();
  EXPECT_EQ(s.Int(SlabF::PlainColor), 31);
  EXPECT_EQ(s.Double(SlabF::PlainElevation), 0.4);
  EXPECT_TRUE(s.Flag(SlabF::PlasterDeduction));
  // The slab's 999 must not get here: the live load setting still has the 200 that new slabs start
  // with.
  EXPECT_EQ(s.Int(SlabF::LiveLoad), 200);

  // A raft stores its G as the extra dead load and takes it back as both.
  TEV_SLAB_ENTITY raft(&drawing_, TEV_SLAB_RAFT);
  raft.deadLoad = 2200;
  raft.extraDeadLoad = 100;
  raft.StoreAsCurrentSettings();
  // The cell takes the raft's G of 2200, not its own extra dead load of 100. That is why the next
  // raft reads 2200 back into both fields.
  EXPECT_EQ(s.Int(SlabF::ExtraDeadLoad), 2200);
  TEV_SLAB_ENTITY next(&drawing_, TEV_SLAB_RAFT);
  next.textHeight = 0.3;
  next.ApplyCurrentSettings();
  EXPECT_EQ(next.deadLoad, 2200);
  EXPECT_EQ(next.extraDeadLoad, 2200);
  EXPECT_EQ(next.deadLoadText, "G=2200");
  EXPECT_EQ(next.textHeight, 0) << "the label is laid out again";
}

// -- nodes, moves, duplicates, copies

TEST_F(SlabTest, AnchorsLeaveAndFindTheirNodes) {
  auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  wall->SetPointXY(0, 1, 1);
  wall->SetPointXY(1, 5, 1);
  wall->AssignHandle();
  wall->AddToDrawing(&drawing_);
  TEV_SLAB_ENTITY* slab = AddSlab();
  slab->parents = {wall->handle};
  // baseCountParent is an index into parents and baseCount picks the end of that wall. Here 0 and
  // 1 lead to the second end of the only parent, the node at (5, 1).
  slab->baseCountParent = 0;
  slab->baseCount = 1;
  slab->AttachToNodes();
  EXPECT_EQ(slab->refNode, wall->nodeIds[0]);
  EXPECT_EQ(slab->baseCountNode, wall->nodeIds[1]);

  wall->AddChild(slab);
  // Detaching removes the slab from the wall's children and stores where its anchors stood, so
  // they can be found again without the node numbers.
  slab->DetachFromNodes();  // an erase: the members let go, the anchors are saved
  EXPECT_TRUE(wall->children.empty());
  EXPECT_EQ(slab->savedBasePoint.x, 5);
  // The link must come back exactly once; a second entry for the same handle would fail the
  // comparison.
  slab->OnAdded();          // its undo
  EXPECT_EQ(wall->children, std::vector<int32_t>{slab->handle});
  EXPECT_EQ(slab->baseCountNode, wall->nodeIds[1]);
  // The link is taken away by hand so that an empty child list after OnRestored proves that call
  // adds none.
  wall->RemoveChild(slab);

  // The nodes are gone (a move, an undo): the saved points find new ones.
  int32_t oldBase = slab->baseCountNode;
  // Zero stands for no node. OnRestored then has just the saved points (5, 1) and (1, 1) to go by,
  // and since the wall's nodes still stand there, the old numbers come back.
  slab->baseCountNode = slab->refNode = 0;
  slab->OnRestored();
  EXPECT_TRUE(wall->children.empty()) << "a restore makes no child links";
  EXPECT_EQ(slab->baseCountNode, oldBase);
  EXPECT_EQ(slab->refNode, wall->nodeIds[0]);

  // The replacement works on numbers alone, so 99 needs no node behind it in this test.
  slab->ReplaceNodeReference(oldBase, 99);
  EXPECT_TRUE(slab->RefersToNode(99));
  EXPECT_FALSE(slab->RefersToNode(oldBase));
}

TEST_F(SlabTest, MovingTakesTheAxisPolygonAndTheLabelOnlyWhenAsked) {
  struct Case {
    int32_t workType;
    bool label;
    double labelX;
  } cases[] = {{1, true, 1.5}, {1, false, 0.5}, {0, true, 0.5}};
  for (const Case& c : cases) {
    TEV_SLAB_ENTITY slab(&drawing_, TEV_SLAB_FLOOR);
    slab.workType = c.workType;
    slab.AddPoints(1);
    slab.axisPolygon = {{0, 0}, {2, 0}};
    slab.textDisp = {0.5, 0.5};
    slab.savedRefPoint = {2, 0};
    // The shift of (1, -2) applies to the outline, the axis polygon and the saved anchor alike:
    // the point (2, 0) ends at (3, -2) in both of the last two.
    slab.Move(1, -2, c.label);
    EXPECT_EQ(slab.X[0], 1);
    EXPECT_EQ(slab.savedRefPoint.x, 3) << "a moved copy finds its anchors where it landed";
    EXPECT_EQ(slab.savedRefPoint.y, -2);
    EXPECT_EQ(slab.axisPolygon[1].x, 3);
    EXPECT_EQ(slab.axisPolygon[1].y, -2);
    EXPECT_EQ(slab.textDisp.x, c.labelX) << c.workType << c.label;
  }
}

TEST_F(SlabTest, DuplicatesShareWorkTypeAndAxisPolygonWhateverTheirSubtype) {
  TEV_SLAB_ENTITY* first = AddSlab();
  first->workType = 1;
  first->axisPolygon = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  struct Case {
    const char* what;
    int32_t subtype, workType;
    std::vector<GeoPoint2> polygon;
    bool duplicate;
  } cases[] = {
      {"same chain, another start", TEV_SLAB_FLOOR, 1, {{4, 3}, {0, 3}, {0, 0}, {4, 0}}, true},
      {"a raft on the same chain", TEV_SLAB_RAFT, 1, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, true},
      {"within the tolerance", TEV_SLAB_FLOOR, 1, {{0, 0}, {4.00000005, 0}, {4, 3}, {0, 3}}, true},
      {"another plan", TEV_SLAB_FLOOR, 0, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, false},
      {"a point apart", TEV_SLAB_FLOOR, 1, {{0, 0}, {4, 0}, {4, 3.5}, {0, 3}}, false},
      {"fewer points", TEV_SLAB_FLOOR, 1, {{0, 0}, {4, 0}, {4, 3}}, false},
  };
  for (const Case& c : cases) {
    // The candidate is never added to the drawing, so the one slab a search can return is the
    // first.
    TEV_SLAB_ENTITY slab(&drawing_, c.subtype);
    slab.workType = c.workType;
    slab.axisPolygon = c.polygon;
    EXPECT_EQ(slab.FindDuplicate(&drawing_), c.duplicate ? first : nullptr) << c.what;
  }
}

TEST_F(SlabTest, CloneCopiesRecordsDeeplyAndAnchorsWhereTheNodesAre) {
  TEV_SLAB_ENTITY* slab = AddSlab(TEV_SLAB_RAFT);
  FillFields(*slab);
  slab->deadLoad = 1800;
  slab->axisPolygon = {{1, 2}, {3, 4}};
  slab->ribResults.resize(1);
  // Byte 447 is the last of the 448-byte record, which makes a copy that stops early visible.
  slab->ribResults[0].bytes[447] = 0x7e;
  slab->rebarLines.resize(1);
  slab->rebarLines[0].triples = {{1, 2, 3}};
  // The node is moved from (-2, 5.5) after the slab was anchored to it. The clone must save the
  // position the node has now, (-3, 6).
  drawing_.GetNodeById(slab->refNode)->SetPosition(-3, 6);
  // Clone hands over a new object that the caller has to delete, hence the unique_ptr.
  std::unique_ptr<TEV_SLAB_ENTITY> copy(static_cast<TEV_SLAB_ENTITY*>(slab->Clone()));
  // The original is altered after the copy was made; storage shared between the two would show the
  // 50 or the 0 in the clone.
  slab->rebarLines[0].triples[0].x = 50;
  slab->ribResults[0].bytes[447] = 0;
  EXPECT_EQ(copy->subtype, TEV_SLAB_RAFT);
  EXPECT_EQ(copy->entityId, "D9");
  EXPECT_EQ(copy->deadLoad, 1800);
  EXPECT_EQ(copy->layer, slab->layer);
  EXPECT_EQ(copy->nameLayer, slab->nameLayer);
  EXPECT_EQ(copy->ribDoubles, slab->ribDoubles);
  EXPECT_EQ(copy->referenceMembers, slab->referenceMembers);
  EXPECT_EQ(copy->rebarLines[0].triples[0].x, 1);
  EXPECT_EQ(copy->ribResults[0].bytes[447], 0x7e);
  EXPECT_EQ(copy->savedRefPoint.x, -3);
  EXPECT_EQ(copy->savedRefPoint.y, 6);
  EXPECT_EQ(copy->savedBasePoint.x, 3);
}

TEST_F(SlabTest, InformationLinesEndWithElevationAndThickness) {
  TEV_SLAB_ENTITY* slab = AddSlab();
  slab->elevation = 0.5;
  slab->thickness = 0.15;
  std::string text;
  slab->InfoLines(text);
  EXPECT_NE(text.find("DÖŞEME"), std::string::npos);
  // Lengths are printed with six decimals, so 0.5 has to read 0.500000.
  EXPECT_NE(text.find("Kot\t\t\t= 0.500000"), std::string::npos) << text;
  EXPECT_NE(text.find("Kalınlık\t\t\t= 0.150000"), std::string::npos) << text;
}

// -- binary record

// A slab record written out by hand: every field, one reinforcement line
// with two triples whose address slot holds a stale pointer.
class SlabRecordTest : public SlabTest {
 protected:
  void SetUp() override {
    // The base setup comes first: it loads the resources and registers the loaders before a slab
    // is built for the common bytes.
    SlabTest::SetUp();
    common_ = CommonBytes();
    TevByteBuilder b;
    b.Int(TEV_SLAB_FLOOR).Int(1).Int(1);  // SUBTYPE, WORKTYPE, REFSIDE
    TevLogFont font;
    TevInitLogFont(&font);
    // The font's bytes come from the file class itself, so its layout is not repeated here.
    b.Raw(Written([&](TEV_FILE& f) { f.WriteLogFont(font); }, "font.bin"));
    b.Text("d=30").Text("G=925").Text("Q=350");
    b.Double(0.75).Double(-1.25).Double(0.6);  // TEXTDISPX, TEXTDISPY, DIAMETER
    b.Int(1).Int(235).Int(5);                  // name, parameter and circle colours
    b.Int(1).Int(2).Int(41);                   // BASECOUNT, BASECOUNTPARENT, BASECOUNTNODE
    b.Double(11.5);                            // area
    b.Int(175).Int(925).Int(350);              // EXTRADEADLOAD, G, LIVELOAD
    for (int i = 0; i < 8; ++i) b.Double(0.5 * i);  // four label points
    b.Double(0.18).Int(42);                    // TEXTH, REFNODE
    b.Text("kaset.bmp");
    b.Byte(0).Byte(1);                         // label layout, plaster deduction
    b.Int(3).Double(0).Double(0).Double(4).Double(0).Double(4).Double(3);  // axis polygon
    b.Int(TEV_SLAB_WAFFLE);
    // Eleven doubles and six ints, filled by index as in FillFields, so ribInts[5] reads back as
    // 15.
    for (int i = 0; i < 11; ++i) b.Double(0.05 * (i + 1));
    for (int i = 0; i < 6; ++i) b.Int(10 + i);
    b.Double(0.25).Double(1.0);                // element size, reinforcement-line display
    b.Int(4).Int(5).Int(6).Int(7);             // rib counts
    b.Double(0.6).Double(0.8).Double(-2).Double(-0.8).Double(0.6).Double(3);  // HREF0, HREF1
    b.Int(1).Int(3);                           // HREFP0, HREFP1
    b.Int(1).Zeros(440).Raw("analysis");       // one analysis record of 448 bytes
    b.Int(1);                                  // one reinforcement line:
    // Counted from the start of the common part, not of record_; code that indexes record_ has to
    // subtract common_.size().
    lineAt_ = common_.size() + b.size();
    // Seven characters and a zero make the eight bytes. The line then takes bytes 8 to 31 and the
    // segment 32 to 63, which puts the triple count at 64 and the address slot at 68.
    b.Raw("head-8b").Byte(0);                  //   bytes 0-7, kept as they are
    b.Double(0).Double(1).Double(-1.5);        //   its line
    b.Double(0).Double(1.5).Double(4).Double(1.5);  // its segment
    b.Int(2).Int(static_cast<int32_t>(0xdeadbeef));  // triple count, stale address
    // Each of these bytes holds its own offset, so a shift by one is caught when the record is
    // compared. The fixed part ends at 176, and the triples follow it.
    for (int i = 72; i < 176; ++i) b.Byte(i);  //   the rest of the record
    // The last value is negative zero, to show that the sign survives reading and writing.
    b.Double(0.5).Double(1.5).Double(12).Double(3.5).Double(1.5).Double(-0.0);
    record_ = b.str();
  }

  // The leading fields that entities share are written by WriteCommon, so the hand-made bytes
  // begin with the subtype.
  std::string CommonBytes() {
    TEV_SLAB_ENTITY slab(&drawing_, TEV_SLAB_FLOOR);
    slab.handle = 17;
    slab.SetEntityId("D9");
    slab.thickness = 0.3;
    slab.parents = {11, 12, 13};
    return Written([&](TEV_FILE& f) { slab.WriteCommon(f); }, "common.bin");
  }

  // The record as it is written back: the address slot cleared.
  std::string Rewritten() const {
    std::string bytes = common_ + record_;
    // The slot lies 68 bytes into the line: 8 of head, 24 of line, 32 of segment and 4 of triple
    // count.
    bytes.replace(lineAt_ + 68, 4, std::string(4, '\0'));
    return bytes;
  }

  // Reads an entity list of one slab record from the bytes; the slab, or
  // null when the read failed (the list then stays empty).
  TEV_SLAB_ENTITY* ReadList(TevDrawing& into, const std::string& bytes) {
    // Takes the bytes of one bare record and leaves the list around it to the helper, whereas
    // ReadWholeList expects bytes that already form a list.
    return TevReadOneEntityRecord<TEV_SLAB_ENTITY>(folder_, into, TEV_TYPE_SLAB, bytes);
  }
  TEV_SLAB_ENTITY* ReadWholeList(TevDrawing& into, const std::string& list) {
    return TevReadOneEntityList<TEV_SLAB_ENTITY>(folder_, into, list);
  }

  std::string common_, record_;
  size_t lineAt_ = 0;
};

TEST_F(SlabRecordTest, ByteFixtureWithOneReinforcementLineRoundTrips) {
  TevDrawing other;
  TEV_SLAB_ENTITY* slab = ReadList(other, common_ + record_);
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(slab->handle, 17);
  EXPECT_EQ(slab->workType, 1);
  EXPECT_EQ(slab->deadLoadText, "G=925");
  // The numbers are kept as read, even though no node was made in this drawing.
  EXPECT_EQ(slab->baseCountNode, 41);
  EXPECT_EQ(slab->refNode, 42);
  EXPECT_EQ(slab->texture, "kaset.bmp");
  // A new slab starts with layout 1, so the 0 can only come from the record.
  EXPECT_EQ(slab->labelLayout, 0);
  EXPECT_TRUE(slab->plasterDeduction);
  ASSERT_EQ(slab->axisPolygon.size(), 3u);
  EXPECT_EQ(slab->axisPolygon[2].y, 3);
  EXPECT_EQ(slab->ribInts[TEV_WAFFLE_TYPICAL_Y], 15);
  EXPECT_EQ(slab->referenceLines[1].c, 3);
  EXPECT_EQ(slab->referenceMembers[1], 3);
  ASSERT_EQ(slab->ribResults.size(), 1u);
  EXPECT_EQ(slab->ribResults[0].bytes[440], 'a');
  ASSERT_EQ(slab->rebarLines.size(), 1u);
  const TevSlabRebarLine& line = slab->rebarLines[0];
  EXPECT_EQ(line.Line().c, -1.5);
  EXPECT_EQ(line.Segment().p2.x, 4);
  ASSERT_EQ(line.triples.size(), 2u);
  EXPECT_EQ(line.triples[1].y, 1.5);
  // Negative zero compares equal to zero, so the sign bit has to be tested instead.
  EXPECT_TRUE(std::signbit(line.triples[1].z));
  EXPECT_EQ(other.Layers().At(slab->nameLayer)->name, "DÖŞEME ADI") << "label layers by the subtype read";

  std::string back = Written([&](TEV_FILE& f) { slab->Write(&f, nullptr); }, "back.bin");
  // Comparing the whole record also covers fields not checked one by one above, such as the label
  // points and the kept bytes of the reinforcement line.
  EXPECT_EQ(back, Rewritten()) << "the same bytes, the address slot written as 0";
}

TEST_F(SlabRecordTest, CutFilesAreRefusedWhereverTheyEnd) {
  std::string whole = common_ + record_;
  // The cuts run from no slab bytes at all, just after the common part, to one byte short of the
  // full record. Each length gets a new drawing, so nothing read earlier can help.
  for (size_t length = common_.size(); length < whole.size(); ++length) {
    TevDrawing other;
    EXPECT_EQ(ReadList(other, whole.substr(0, length)), nullptr) << "cut after " << length << " bytes";
  }
}

TEST_F(SlabRecordTest, CountsBeyondWhatIsLeftAreRefused) {
  // Offsets of the counts in the fixture's record.
  size_t axisAt = record_.find(TevByteBuilder().Int(3).Double(0).Double(0).Double(4).str());
  size_t analysisAt = record_.find(TevByteBuilder().Int(1).Zeros(440).Raw("analysis").str());
  // Skips the four-byte analysis count and its single record of 448 bytes.
  size_t linesAt = analysisAt + 4 + 448;
  // lineAt_ includes the common part, which is taken off here; the triple count sits 64 bytes into
  // the line.
  size_t triplesAt = lineAt_ - common_.size() + 64;
  ASSERT_NE(axisAt, std::string::npos);
  ASSERT_NE(analysisAt, std::string::npos);
  // The counts are either negative, slightly too large or huge. The huge ones matter for size
  // checks: 0x40000000 lines of 176 bytes wrap to 0 in 32-bit arithmetic and would seem to fit.
  // Three triples need 72 bytes where the record has 48.
  struct Case {
    const char* what;
    size_t at;
    int32_t count;
  } cases[] = {
      {"axis polygon negative", axisAt, -1},
      {"axis polygon beyond the file", axisAt, 1000},
      {"axis polygon huge", axisAt, 0x7fffffff},
      {"analysis records beyond the file", analysisAt, 5},
      {"analysis records negative", analysisAt, -2},
      {"reinforcement lines beyond the file", linesAt, 3},
      {"reinforcement lines huge", linesAt, 0x40000000},
      {"triples negative", triplesAt, -1},
      {"triples one too many", triplesAt, 3},
      {"triples huge", triplesAt, 0x7fffffff},
  };
  for (const Case& c : cases) {
    std::string bad = record_;
    // Four bytes replace four, so the record keeps its length and the count alone is wrong.
    bad.replace(c.at, 4, TevByteBuilder().Int(c.count).str());
    TevDrawing other;
    EXPECT_EQ(ReadList(other, common_ + bad), nullptr) << c.what;
  }
}

TEST_F(SlabRecordTest, ReaderIsRegisteredByTypeCode) {
  EXPECT_TRUE(TevHasEntityLoader(TEV_TYPE_SLAB));
  TEV_SLAB_ENTITY* slab = AddSlab(TEV_SLAB_RAFT);
  FillFields(*slab);
  slab->deadLoad = 1500;
  TevDrawing other;
  TEV_SLAB_ENTITY* back =
      ReadWholeList(other, Written([&](TEV_FILE& f) { TevWriteEntityList(drawing_.Entities(), f); }));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->subtype, TEV_SLAB_RAFT);
  EXPECT_EQ(back->deadLoad, 1500);
  // The layer name shows that the label layers follow the subtype in the record, here the raft's.
  EXPECT_EQ(other.Layers().At(back->circleLayer)->name, "RADYE DÖŞEMESİ DAİRESİ");
}

// -- keyword record

TEST_F(SlabTest, KeywordRoundTripKeepsEveryField) {
  TEV_SLAB_ENTITY* slab = AddSlab();
  FillFields(*slab);
  slab->area = 12.5;  // not in the keyword record: recomputed by the next regeneration
  std::string path = folder_ / "slab.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    slab->Write(nullptr, &out);
    // A block of another kind follows the slab. The reader has to stop at the slab's end and get
    // past this block, and its result of 1 shows that it is not counted as an entity.
    out.WriteBegin("DUMMY");
    out.WriteEnd("DUMMY");
    ASSERT_TRUE(out.Close());
  }
  std::string text = TevTempFolder::Read(path);
  EXPECT_NE(text.find("@BEGIN SLAB"), std::string::npos);
  // Node numbers belong to one drawing, so the record gives coordinates and the reading drawing
  // finds or makes its own nodes there.
  EXPECT_NE(text.find("REFNODEX=-2"), std::string::npos) << "nodes go out as positions";
  EXPECT_NE(text.find("BASECOUNTNODEY=4"), std::string::npos);

  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  auto* back = static_cast<TEV_SLAB_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->subtype, TEV_SLAB_FLOOR);
  EXPECT_EQ(back->entityId, "D9");
  EXPECT_EQ(back->parents, slab->parents);
  EXPECT_EQ(back->workType, 1);
  EXPECT_EQ(back->refSide, 1);
  EXPECT_EQ(back->textDisp.x, 0.75);
  EXPECT_EQ(back->textDisp.y, -1.25);
  EXPECT_EQ(back->diameter, 0.6);
  EXPECT_EQ(back->baseCount, 1);
  EXPECT_EQ(back->baseCountParent, 2);
  EXPECT_EQ(back->extraDeadLoad, 175);
  EXPECT_EQ(back->liveLoad, 350);
  EXPECT_EQ(back->textHeight, 0.18);
  EXPECT_EQ(back->constructionType, TEV_SLAB_WAFFLE);
  // Compared without a tolerance, so the text must carry enough digits to give back values such as
  // 0.05 * 3 exactly.
  EXPECT_EQ(back->ribDoubles, slab->ribDoubles);
  // The loop starts at TEV_RIB_TYPICAL1 because the ints before it have no key in this record.
  for (int i = TEV_RIB_TYPICAL1; i < TEV_SLAB_RIB_INTS; ++i) EXPECT_EQ(back->ribInts[i], slab->ribInts[i]) << i;
  EXPECT_EQ(back->ribCounts, slab->ribCounts);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(back->referenceLines[k].a, slab->referenceLines[k].a);
    EXPECT_EQ(back->referenceLines[k].b, slab->referenceLines[k].b);
    EXPECT_EQ(back->referenceLines[k].c, slab->referenceLines[k].c);
  }
  EXPECT_EQ(back->referenceMembers, slab->referenceMembers);
  EXPECT_EQ(back->thickness, 0.3);
  EXPECT_EQ(back->elevation, -0.25);
  EXPECT_EQ(back->color, 77);
  const TEV_NODE* ref = other.GetNodeById(back->refNode);
  const TEV_NODE* base = other.GetNodeById(back->baseCountNode);
  ASSERT_TRUE(ref && base) << "positions made the nodes";
  EXPECT_EQ(ref->x, -2);
  EXPECT_EQ(ref->y, 5.5);
  EXPECT_EQ(base->x, 3);
  EXPECT_EQ(back->savedBasePoint.y, 4);
  // The slab was written with an area of 12.5, so zero confirms that the area stays out of the
  // record.
  EXPECT_EQ(back->area, 0);
  EXPECT_EQ(back->thicknessText, "d=30") << "texts are made again";
  // Worked out anew from the fields read: 0.3 * 2.5 * 1000 + 175 = 925.
  EXPECT_EQ(back->deadLoadText, "G=925");
}

TEST_F(SlabTest, KeywordRecordKeepsItsKeyOrder) {
  TEV_SLAB_ENTITY* slab = AddSlab();
  FillFields(*slab);
  std::string path = folder_ / "order.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    slab->Write(nullptr, &out);
    ASSERT_TRUE(out.Close());
  }
  std::vector<std::string> keys;
  std::istringstream lines(TevTempFolder::Read(path));
  // Keeps what stands before the first equals sign; lines without one, such as the block markers,
  // are passed over.
  for (std::string line; std::getline(lines, line);)
    if (size_t equals = line.find('='); equals != std::string::npos) keys.push_back(line.substr(0, equals));
  // Keys before SUBTYPE belong to the part shared with other entities and are left out of the
  // comparison.
  auto own = std::find(keys.begin(), keys.end(), "SUBTYPE");
  ASSERT_NE(own, keys.end());
  // The node positions between their neighbours, the rib counts last.
  std::vector<std::string> expected = {
      "SUBTYPE", "WORKTYPE", "REFSIDE", "TEXTDISPX", "TEXTDISPY", "DIAMETER", "BASECOUNT", "BASECOUNTPARENT",
      "BASECOUNTNODEX", "BASECOUNTNODEY",
      "EXTRADEADLOAD", "LIVELOAD", "TEXTH",
      "REFNODEX", "REFNODEY",
      "CONSTRUCTIONTYPE", "NERVURD1", "NERVURD2", "NERVURW", "NERVURH", "CASETTED1A", "CASETTED1B", "CASETTED2A",
      "CASETTED2B", "CASETTEWA", "CASETTEWB", "CASETTEH", "TYPNER1", "TYPNER2", "TYPCASX", "TYPCASY",
      "HREF0A", "HREF0B", "HREF0C", "HREF1A", "HREF1B", "HREF1C", "HREFP0", "HREFP1",
      "NERVTYP1C", "NERVTYP2C", "CASTYP1C", "CASTYP2C",
  };
  // The comparison runs to the last key of the file, so an extra key fails the test just as a
  // missing or moved one does.
  EXPECT_EQ(std::vector<std::string>(own, keys.end()), expected);
}

TEST_F(SlabTest, KeywordRecordLeavesZerosOutAndKeepsARaftsDeadLoad) {
  TEV_SLAB_ENTITY* raft = AddSlab(TEV_SLAB_RAFT);
  // One node at (1, 1) serves as both anchors.
  raft->refNode = raft->baseCountNode = drawing_.FindOrAddNode(1, 1)->number;
  raft->extraDeadLoad = 0;
  raft->liveLoad = 0;
  raft->diameter = 0;
  raft->ribCounts = {0, 0, 0, 0};
  // Applying the settings overwrites the loads zeroed above, which is how the raft gets its G of
  // 150. The live load is therefore set to zero a second time below.
  raft->ApplyCurrentSettings();
  raft->thickness = 0.8;
  raft->FormatParameters(TevSS());
  ASSERT_EQ(raft->deadLoad, 150) << "a raft's G comes with its extra dead load";
  raft->workType = 0;
  raft->refSide = 0;
  raft->liveLoad = 0;
  std::string path = folder_ / "raft.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    raft->Write(nullptr, &out);
    ASSERT_TRUE(out.Close());
  }
  std::string text = TevTempFolder::Read(path);
  EXPECT_NE(text.find("@BEGIN FOUNDSLAB"), std::string::npos);
  // Fields that are zero get no line. The equals sign is part of the search so that a key is
  // matched up to its end.
  for (const char* absent : {"WORKTYPE", "REFSIDE", "LIVELOAD", "TEXTDISPX", "TEXTH"})
    EXPECT_EQ(text.find(std::string(absent) + "="), std::string::npos) << absent;

  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  auto* back = static_cast<TEV_SLAB_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->subtype, TEV_SLAB_RAFT);
  EXPECT_EQ(TevEntityKind(*back), TEV_TYPE_RAFT);
  // A floor of this thickness would show 0.8 * 2.5 * 1000 + 150 = 2150, so 150 proves that the
  // raft's own G was kept on reading.
  EXPECT_EQ(back->deadLoad, 150) << "the thickness does not change a raft's G";
  EXPECT_EQ(back->deadLoadText, "G=150");
  EXPECT_EQ(back->thicknessText, "d=80");
}

}  // namespace

TEST_F(SlabRecordTest, RibResultsKeepTheirFieldsAtTheirOffsetsThroughTheFile) {
  TEV_SLAB_ENTITY* slab = AddSlab(TEV_SLAB_FLOOR);
  TEV_RIB_RESULT rib;
  // Each kind of force holds two doubles, and the second argument picks one of them: index 1 of
  // VStart lands at byte 8, index 0 of MEnd at 48 and index 1 of SpanMoment at 72.
  rib.SetForce(TevRibForce::VStart, 1, -2.5);
  rib.SetForce(TevRibForce::MEnd, 0, 0.75);
  rib.SetForce(TevRibForce::SpanMoment, 1, 3.25);
  rib.SetStartOffset(0.125);
  rib.SetSpan(4.5);
  rib.SetInnerLine({{1, 2}, {5.5, 2}});
  // The inner line fills bytes 96 to 127 as x, y, x, y and the two joints follow from 128, so the
  // end joint's x is at 144.
  rib.SetJoints({0.875, 2}, {5.625, 2});
  rib.SetFamily(1);
  rib.bytes[161] = 0x5a;  // padding the program gives no meaning
  slab->ribResults = {rib};
  struct Case {
    size_t at;
    double value;
  } doubles[] = {{8, -2.5}, {48, 0.75}, {72, 3.25}, {80, 0.125}, {88, 4.5}, {96, 1}, {104, 2}, {112, 5.5},
                 {128, 0.875}, {144, 5.625}};
  for (const Case& c : doubles) {
    double v = 0;
    // The record is a plain byte array, so the double is copied out of it rather than read through
    // a cast pointer.
    std::memcpy(&v, rib.bytes.data() + c.at, 8);
    EXPECT_EQ(v, c.value) << c.at;
  }
  EXPECT_EQ(rib.bytes[160], 1);
  TevDrawing other;
  TEV_SLAB_ENTITY* back =
      ReadWholeList(other, Written([&](TEV_FILE& f) { TevWriteEntityList(drawing_.Entities(), f); }));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->ribResults.size(), 1u);
  // Comparing the full array covers the bytes without a setter too, among them the 0x5a at 161.
  EXPECT_EQ(back->ribResults[0].bytes, rib.bytes);
  EXPECT_EQ(back->ribResults[0].Force(TevRibForce::VStart, 1), -2.5);
  EXPECT_EQ(back->ribResults[0].InnerLine().p2.x, 5.5);
  EXPECT_EQ(back->ribResults[0].EndJoint().x, 5.625);
  EXPECT_EQ(back->ribResults[0].Family(), 1);
}
