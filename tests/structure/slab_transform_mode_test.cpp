// Turning slabs ribbed and waffle with the mouse, on the view test's window
// (a metre a pixel) in the formwork plan: three rooms framed by beams side
// by side, slabs chosen by clicks inside them (or selected before), the
// directions given by a beam or by two points, one undo step for all the
// slabs, and the slab settings' zero spacings converting without a hang.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/messages.h"
#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "structure/slab_conversion.h"
#include "structure/slab_transform_mode.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/view/mode_test_support.h"
#include "view/mode_factory.h"

namespace {

using SlabF = TevSlabSettings;

// Runs the two slab conversion commands through mouse clicks and checks the slabs' type, reference
// lines, member indexes, ribs and undo steps. The fixture frames three slabs with beams and sets
// the rib values in the program's general settings, from which the converted slabs take theirs. A
// test calls Start, picks slabs and ends the choice with a right click; then one direction
// (ribbed) or two (waffle) follow, and the last one converts all chosen slabs and ends the mode.
// Slabs are looked up by handle each time, because an undo replaces the objects.
constexpr int kRibbedCommand = 1158, kWaffleCommand = 1159;

class SlabTransformTest : public ModeTest {
 protected:
  SlabTransformTest() {
    TevRegisterElementKinds();
    TevRegisterStructureKinds();
    TevRegisterSlabTransformMode();
    SetRibSettings(0.5, 0.6, 0.12);
    CTevGraphWindow& w = Ready();
    // Node lock and snapping are switched off so that a click gives exactly the point it names;
    // the tests compare lines to 1e-9.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    drawing_.ToggleWorkingMode();  // the formwork plan
    // The rooms are built from left to right, at x 10, 20 and 30, because Room takes its left beam
    // from the last one in the list.
    for (int i = 0; i < 3; ++i) rooms_.push_back(Room(10 + 10 * i));
    TevRegenerateStory(drawing_);
    for (const Framed& room : rooms_) handles_.push_back(room.slab->handle);
  }

  // Rib and waffle values of the slab settings: the first rib's distance,
  // the clear spacing and the rib width, and the waffle's alike (B half
  // again as wide).
  static void SetRibSettings(double first, double clear, double width) {
    // These are the program-wide settings, so a later call changes what the next conversion reads
    // but not a slab already converted.
    TevByteView s = TevGS().Slab();
    s.SetDouble(SlabF::RibDistance1, first);
    s.SetDouble(SlabF::RibDistance2, clear);
    s.SetDouble(SlabF::RibWidth, width);
    s.SetDouble(SlabF::RibHeight, 0.3);
    s.SetDouble(SlabF::WaffleDistance1A, first);
    s.SetDouble(SlabF::WaffleDistance1B, first);
    s.SetDouble(SlabF::WaffleDistance2A, clear);
    // The factor tells B from A: a clear spacing of 0.6 gives 0.9, which the waffle test expects.
    s.SetDouble(SlabF::WaffleDistance2B, clear * 1.5);
    s.SetDouble(SlabF::WaffleWidthA, width);
    s.SetDouble(SlabF::WaffleWidthB, width);
    s.SetDouble(SlabF::WaffleHeight, 0.35);
    // Two different colours show which set of values a slab was given.
    s.SetInt(SlabF::RibColor, 21);
    s.SetInt(SlabF::WaffleColor, 22);
  }

  struct Framed {
    TEV_BEAM_ENTITY *bottom, *left, *top, *right;
    // Used only until the handles are collected; after that the tests go through SlabOf.
    TEV_SLAB_ENTITY* slab;
  };
  // A 10 by 10 room of beams from x, y = 10, with a structural slab in it
  // (chain: bottom, left, top, right). A room shares its left beam with
  // the room before it.
  Framed Room(double x) {
    Framed f{};
    f.bottom = TevPlaceBeam(drawing_, x, 10, x + 10, 10);
    // The earlier room's right beam already runs from (x, 10) to (x, 20), so the beam at x 20
    // bounds both the first and the second slab.
    f.left = rooms_.empty() ? TevPlaceBeam(drawing_, x, 10, x, 20) : rooms_.back().right;
    f.top = TevPlaceBeam(drawing_, x, 20, x + 10, 20);
    f.right = TevPlaceBeam(drawing_, x + 10, 10, x + 10, 20);
    f.slab = new TEV_SLAB_ENTITY(&drawing_, TEV_SLAB_FLOOR);
    // Marks the slab as structural, which lets the formwork plan's commands choose it.
    f.slab->workType = 1;
    f.slab->AssignHandle();
    drawing_.AddEntity(f.slab);
    // The order sets the indexes that referenceMembers reports: bottom 0, left 1, top 2, right 3.
    for (TEV_ENTITY* member : {f.bottom, f.left, f.top, f.right}) f.slab->AddParent(member, true);
    f.slab->refNode = f.bottom->nodeIds[0];
    // The bottom beam runs towards larger x, so its left face, side 0, looks into the room.
    f.slab->refSide = 0;
    return f;
  }

  // The mode manager owns the started mode, so the returned reference may be read only while the
  // mode is running.
  TEV_SLAB_TRANSFORM_MODE& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* transform = dynamic_cast<TEV_SLAB_TRANSFORM_MODE*>(mode.get());
    EXPECT_NE(transform, nullptr);
    w.Modes().Start(std::move(mode));
    return *transform;
  }
  bool Running() { return dynamic_cast<TEV_SLAB_TRANSFORM_MODE*>(Window().Modes().Main()) != nullptr; }
  void ClickAt(double x, double y) { ClickAtPoint(x, y); }
  // OnRButton only marks the mode finished, so EndFinished must follow for Running to turn false.
  // The same click has two meanings: with slabs chosen it ends the choice, otherwise it ends the
  // mode.
  void RightClick() {
    CTevGraphWindow& w = Window();
    w.Modes().Main()->OnRButton();
    if (w.Modes().Main()->finished) w.Modes().EndFinished();
  }
  // Clicks inside the rooms, then the right click that ends the choice.
  void Choose(const std::vector<int>& rooms) {
    // These are the rooms' centres, for example (35, 15) for room 2, five metres clear of each
    // beam.
    for (int i : rooms) ClickAt(15 + 10 * i, 15);
    RightClick();
  }
  // The slab of the room, found again by its handle (an undo puts copies back).
  TEV_SLAB_ENTITY* SlabOf(int room) {
    // Gives null when the drawing no longer has a slab with that handle.
    return dynamic_cast<TEV_SLAB_ENTITY*>(drawing_.GetEntityById(handles_[static_cast<size_t>(room)]));
  }
  std::vector<Framed> rooms_;
  std::vector<int32_t> handles_;
};

// Every rib line of the direction runs along the line's direction.
void ExpectRibsAlong(const TEV_SLAB_ENTITY& slab, int k, const GeoLine2& line, const std::string& what) {
  // An empty list would pass the loop below without checking anything.
  ASSERT_FALSE(slab.ribLines[k].empty()) << what;
  for (const TevRibLine& rib : slab.ribLines[k]) {
    const GeoSegment2& s = rib.segment;
    // (a, b) is the line's normal, so its product with the rib's vector is zero when they are
    // parallel. For a horizontal line a is 0, and the rib's two ends must have the same y.
    EXPECT_NEAR(line.a * (s.p2.x - s.p1.x) + line.b * (s.p2.y - s.p1.y), 0, 1e-6) << what;
  }
}

// Compares coefficients, not geometry: the same line with its signs turned or at another scale
// would fail, so both sides must be normalized and run the same way.
void ExpectSameLine(const GeoLine2& got, const GeoLine2& want, const std::string& what) {
  EXPECT_NEAR(got.a, want.a, 1e-9) << what;
  EXPECT_NEAR(got.b, want.b, 1e-9) << what;
  EXPECT_NEAR(got.c, want.c, 1e-9) << what;
}

GeoLine2 LineOf(TEV_ENTITY& member) {
  GeoLine2 line{};
  EXPECT_TRUE(member.GetLine(&line));
  return line;
}

// Pass the points in the order they are clicked, since swapping them can turn the signs that
// ExpectSameLine compares.
GeoLine2 LineThrough(GeoPoint2 a, GeoPoint2 b) {
  GeoLine2 line{};
  EXPECT_EQ(GeoLineThroughPoints(a, b, &line), GEO_OK);
  GeoNormalizeLine(&line);
  return line;
}

}  // namespace

TEST_F(SlabTransformTest, ThreeSlabsAndABeamTurnRibbedAlongTheBeamAsOneStepUndoneAndRedone) {
  const auto countsBefore = SlabOf(1)->ribCounts;
  TEV_SLAB_TRANSFORM_MODE& mode = Start(kRibbedCommand);
  EXPECT_EQ(LastPrompt(), "Nervüre çevirilecek döşemeleri seçin.");
  EXPECT_EQ(mode.cursorId, 24100);
  for (int i : {0, 1, 2}) ClickAt(15 + 10 * i, 15);
  EXPECT_EQ(LastPrompt(), "Bitirmek için sağ tuş.");
  for (int i : {0, 1, 2}) EXPECT_TRUE(SlabOf(i)->Selected()) << i;
  RightClick();
  ASSERT_TRUE(Running());
  EXPECT_FALSE(mode.Choosing());
  EXPECT_EQ(mode.Slabs().size(), 3u);
  // One copy of each chosen slab is held from the end of the choice; the undo brings back that
  // state.
  EXPECT_EQ(mode.CopyCount(), 3u);
  EXPECT_EQ(mode.cursorId, 24040);
  EXPECT_EQ(LastPrompt(), "Referans kirişini veya başlangıç noktası seçin.");

  const GeoLine2 beamLine = LineOf(*rooms_[0].bottom);
  // A beam gives the whole direction in one click, and a ribbed slab needs only one direction, so
  // this click converts and ends the mode.
  ClickAt(15, 10);  // the bottom beam of the first room
  EXPECT_FALSE(Running());
  EXPECT_EQ(Steps(), 1);
  for (int i : {0, 1, 2}) {
    TEV_SLAB_ENTITY* slab = SlabOf(i);
    const std::string what = "slab " + std::to_string(i);
    EXPECT_EQ(slab->constructionType, TEV_SLAB_RIBBED) << what;
    EXPECT_FALSE(slab->Selected()) << what;
    ExpectSameLine(slab->referenceLines[0], beamLine, what);
    // The beam bounds the first slab only, as the first of its chain.
    EXPECT_EQ(slab->referenceMembers[0], i == 0 ? 0 : TEV_SLAB_NO_MEMBER) << what;
    ExpectRibsAlong(*slab, 0, beamLine, what);
    EXPECT_GT(slab->ribCounts[0], 0) << what;
    EXPECT_EQ(slab->ribCounts[1], 0) << what;
    // The clear spacing set by the fixture, not the first rib's distance of 0.5.
    EXPECT_EQ(slab->ribDoubles[TEV_RIB_D2], 0.6) << what;
    EXPECT_EQ(slab->ribInts[TEV_RIB_COLOR], 21) << what;
  }
  // The count is half the lines laid without the nudge.
  bool refused = false;
  EXPECT_EQ(SlabOf(1)->ribCounts[0], TevCountRibLines(*SlabOf(1), 0, &refused) / 2);
  EXPECT_FALSE(refused);

  Window().Document().Undo();
  EXPECT_EQ(LastPrompt(), "Nervüre dönüştürme geri alındı.");
  for (int i : {0, 1, 2}) {
    TEV_SLAB_ENTITY* slab = SlabOf(i);
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->constructionType, TEV_SLAB_PLAIN) << i;
    EXPECT_EQ(slab->referenceMembers[0], TEV_SLAB_NO_MEMBER) << i << ": as the choice ended";
    EXPECT_EQ(slab->ribCounts, countsBefore) << i;
    EXPECT_TRUE(slab->ribLines[0].empty()) << i;
  }
  Window().Document().Redo();
  EXPECT_EQ(LastPrompt(), "Nervüre dönüştürme ileri alındı.");
  for (int i : {0, 1, 2}) EXPECT_EQ(SlabOf(i)->constructionType, TEV_SLAB_RIBBED) << i;
  EXPECT_EQ(SlabOf(0)->referenceMembers[0], 0);
}

TEST_F(SlabTransformTest, AWaffleTakesItsTwoDirectionsByBeamOrByTwoPointsInEitherOrder) {
  struct Case {
    bool aByBeam;
    const char* what;
  } cases[] = {{true, "A by the beam, B by two points"}, {false, "A by two points, B by the beam"}};
  // Both cases work on the same slab, so each must leave it plain for the next.
  for (const Case& c : cases) {
    TEV_SLAB_TRANSFORM_MODE& mode = Start(kWaffleCommand);
    EXPECT_EQ(LastPrompt(), "Kasete çevirilecek döşemeleri seçin.") << c.what;
    Choose({1});
    const GeoLine2 beamLine = LineOf(*rooms_[1].left);  // x = 20: second of the chain
    // The rooms end at x 40 and y 20, so clicks on these two points meet no beam and are taken as
    // free points.
    const GeoLine2 free = LineThrough({50, 30}, {60, 35});
    auto byBeam = [&] { ClickAt(20, 15); };
    auto byPoints = [&] {
      ClickAt(50, 30);
      EXPECT_EQ(LastPrompt(), "Kasetin açısını belirleyin.") << c.what;
      ClickAt(60, 35);
    };
    if (c.aByBeam) byBeam();
    else byPoints();
    ASSERT_TRUE(Running()) << c.what;
    // The first direction is stored under index 0 and the mode now waits for the one under index
    // 1.
    EXPECT_EQ(mode.LineIndex(), 1) << c.what;
    EXPECT_EQ(LastPrompt(), "İkinci kirişi veya başlangıç noktası seçin.") << c.what;
    if (c.aByBeam) byPoints();
    else byBeam();
    EXPECT_FALSE(Running()) << c.what;
    TEV_SLAB_ENTITY* slab = SlabOf(1);
    EXPECT_EQ(slab->constructionType, TEV_SLAB_WAFFLE) << c.what;
    ExpectSameLine(slab->referenceLines[0], c.aByBeam ? beamLine : free, c.what);
    ExpectSameLine(slab->referenceLines[1], c.aByBeam ? free : beamLine, c.what);
    // The left beam is second in the chain, hence index 1; a direction given by points has no
    // member. The index follows the direction and not the order of the clicks' kinds.
    EXPECT_EQ(slab->referenceMembers[0], c.aByBeam ? 1 : TEV_SLAB_NO_MEMBER) << c.what;
    EXPECT_EQ(slab->referenceMembers[1], c.aByBeam ? TEV_SLAB_NO_MEMBER : 1) << c.what;
    ExpectRibsAlong(*slab, 0, slab->referenceLines[0], c.what);
    ExpectRibsAlong(*slab, 1, slab->referenceLines[1], c.what);
    // The waffle's counts have places 2 and 3, apart from the ribs' 0 and 1, so one kind does not
    // overwrite the other's.
    EXPECT_GT(slab->ribCounts[2], 0) << c.what;
    EXPECT_GT(slab->ribCounts[3], 0) << c.what;
    EXPECT_EQ(slab->ribInts[TEV_WAFFLE_COLOR], 22) << c.what;
    EXPECT_DOUBLE_EQ(slab->ribDoubles[TEV_WAFFLE_D2B], 0.9) << c.what;
    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), "Kasete dönüştürme geri alındı.") << c.what;
    EXPECT_EQ(SlabOf(1)->constructionType, TEV_SLAB_PLAIN) << c.what;
    EXPECT_EQ(SlabOf(1)->referenceMembers[0], TEV_SLAB_NO_MEMBER) << c.what << ": as the choice ended";
    Window().Document().Redo();
    EXPECT_EQ(LastPrompt(), "Kasete dönüştürme ileri alındı.") << c.what;
    // Takes the redone conversion back, so that the next case starts from a plain slab.
    Window().Document().Undo();
  }
}

TEST_F(SlabTransformTest, ARightClickBetweenTheWaffleDirectionsEndsTheModeLeavingTheFirstDirection) {
  Start(kWaffleCommand);
  Choose({0, 2});
  ClickAt(35, 20);  // the top beam of the third room
  ASSERT_TRUE(Running());
  RightClick();
  EXPECT_FALSE(Running());
  // Nothing was converted, so there is no step to undo, although the slabs keep the first
  // direction, which was written to them at the click.
  EXPECT_EQ(Steps(), 0);
  const GeoLine2 beamLine = LineOf(*rooms_[2].top);
  for (int i : {0, 2}) {
    TEV_SLAB_ENTITY* slab = SlabOf(i);
    EXPECT_EQ(slab->constructionType, TEV_SLAB_PLAIN) << i;
    ExpectSameLine(slab->referenceLines[0], beamLine, "slab " + std::to_string(i));
    // The clicked beam is third in the chain of room 2, hence index 2; it does not bound room 0,
    // which gets the line alone.
    EXPECT_EQ(slab->referenceMembers[0], i == 2 ? 2 : TEV_SLAB_NO_MEMBER) << i;
    EXPECT_TRUE(slab->Selected()) << i << " stays selected";
  }
}

TEST_F(SlabTransformTest, EntitiesSelectedBeforeTheCommandAreCandidatesAndOthersIgnored) {
  Window().Screen().BeginDraw();
  SlabOf(2)->Select();
  rooms_[0].bottom->Select();
  Window().Screen().EndDraw();
  TEV_SLAB_TRANSFORM_MODE& mode = Start(kRibbedCommand);
  ClickAt(15, 15);
  RightClick();
  // The slab of room 2 comes from the earlier selection and that of room 0 from the click; the
  // selected beam is left out.
  ASSERT_EQ(mode.Slabs().size(), 2u);
  ClickAt(60, 40);  // two points far from any member
  ClickAt(70, 40);
  EXPECT_FALSE(Running());
  EXPECT_EQ(SlabOf(0)->constructionType, TEV_SLAB_RIBBED);
  EXPECT_EQ(SlabOf(1)->constructionType, TEV_SLAB_PLAIN);
  EXPECT_EQ(SlabOf(2)->constructionType, TEV_SLAB_RIBBED);
  ExpectSameLine(SlabOf(2)->referenceLines[0], LineThrough({60, 40}, {70, 40}), "the free line");
  EXPECT_EQ(SlabOf(2)->referenceMembers[0], TEV_SLAB_NO_MEMBER);
}

TEST_F(SlabTransformTest, AClickTogglesAChosenSlabAndARightClickWithNoSlabEndsTheMode) {
  Start(kRibbedCommand);
  ClickAt(15, 15);
  // The second click on the same slab takes it out again, so the right click finds nothing to
  // convert.
  ClickAt(15, 15);
  EXPECT_FALSE(SlabOf(0)->Selected());
  RightClick();
  EXPECT_FALSE(Running());
  EXPECT_EQ(SlabOf(0)->constructionType, TEV_SLAB_PLAIN);
  EXPECT_EQ(Steps(), 0);
}

TEST_F(SlabTransformTest, ASlabOfTheArchitecturalPlanIsNotChosenAndARaftIs) {
  drawing_.ToggleWorkingMode();  // the architectural plan shows its own slabs and rafts
  SlabOf(0)->workType = 0;
  SlabOf(1)->workType = 0;
  // Both slabs now have work type 0, so the raft subtype alone makes the second one convertible.
  SlabOf(1)->subtype = TEV_SLAB_RAFT;
  EXPECT_FALSE(TevSlabConvertible(*SlabOf(0)));
  EXPECT_TRUE(TevSlabConvertible(*SlabOf(1)));
  TEV_SLAB_TRANSFORM_MODE& mode = Start(kRibbedCommand);
  ClickAt(15, 15);
  EXPECT_EQ(LastPrompt(), "") << "the prompt line is cleared";
  EXPECT_FALSE(SlabOf(0)->Selected());
  ClickAt(25, 15);
  EXPECT_TRUE(SlabOf(1)->Selected());
  RightClick();
  ASSERT_EQ(mode.Slabs().size(), 1u);
  // The mode works on the drawing's own slab, not on a copy.
  EXPECT_EQ(mode.Slabs()[0], SlabOf(1));
  RightClick();  // ends without converting; the copies go with the mode
  EXPECT_FALSE(Running());
  EXPECT_EQ(SlabOf(1)->constructionType, TEV_SLAB_PLAIN);
}

TEST_F(SlabTransformTest, ARibbedSlabTurnedWaffleKeepsItsRibValues) {
  Start(kRibbedCommand);
  Choose({0});
  ClickAt(15, 10);
  ASSERT_EQ(SlabOf(0)->constructionType, TEV_SLAB_RIBBED);
  // Taken by value, so the second conversion cannot change what it is compared with.
  const auto ribDoubles = SlabOf(0)->ribDoubles;
  const auto ribCounts = SlabOf(0)->ribCounts;
  // Each value differs from the fixture's 0.5, 0.6 and 0.12, so rib values read afresh from the
  // settings would show up below.
  SetRibSettings(0.4, 0.5, 0.1);
  Start(kWaffleCommand);
  Choose({0});
  ClickAt(15, 10);
  // The left beam gives the second direction; the bottom beam gave the first.
  ClickAt(10, 15);
  TEV_SLAB_ENTITY* slab = SlabOf(0);
  EXPECT_EQ(slab->constructionType, TEV_SLAB_WAFFLE);
  // Runs over the rib values only, which relies on their indexes lying together from TEV_RIB_D1 to
  // TEV_RIB_H.
  for (int i = TEV_RIB_D1; i <= TEV_RIB_H; ++i) EXPECT_EQ(slab->ribDoubles[i], ribDoubles[i]) << i;
  EXPECT_EQ(slab->ribCounts[0], ribCounts[0]);
  EXPECT_EQ(slab->ribInts[TEV_RIB_COLOR], 21);
  EXPECT_EQ(slab->ribDoubles[TEV_WAFFLE_D1A], 0.4);
  EXPECT_EQ(slab->ribDoubles[TEV_WAFFLE_WB], 0.1);
  EXPECT_EQ(Steps(), 2);
}

TEST_F(SlabTransformTest, ZeroSpacingsConvertWithoutRibLinesAndSaySo) {
  // The B spacing is zero as well, being 1.5 times the clear one; the heights keep their values.
  SetRibSettings(0, 0, 0);
  struct Case {
    int command;
    int kind;
  } cases[] = {{kRibbedCommand, TEV_SLAB_RIBBED}, {kWaffleCommand, TEV_SLAB_WAFFLE}};
  // There is no undo between the cases, so the waffle conversion starts from the slab that the
  // first case turned ribbed.
  for (const Case& c : cases) {
    Start(c.command);
    Choose({1});
    // Cleared after the choice, so that only prompts from the direction clicks and the conversion
    // are searched.
    prompts_.clear();
    ClickAt(25, 10);
    if (c.kind == TEV_SLAB_WAFFLE) ClickAt(20, 15);
    EXPECT_FALSE(Running()) << c.kind;
    TEV_SLAB_ENTITY* slab = SlabOf(1);
    EXPECT_EQ(slab->constructionType, c.kind);
    const int first = c.kind == TEV_SLAB_WAFFLE ? 2 : 0;  // NERVTYP1C or CASTYP1C
    EXPECT_EQ(slab->ribCounts[first], 0) << c.kind;
    EXPECT_EQ(slab->ribCounts[first + 1], 0) << c.kind;
    EXPECT_TRUE(slab->ribLines[0].empty()) << c.kind;
    EXPECT_TRUE(slab->ribLines[1].empty()) << c.kind;
    bool said = false;
    // The whole list is searched, because the message need not be the last prompt.
    for (const std::string& p : prompts_) said = said || p == "Nervür aralıkları çok küçük: nervür çizgileri çizilmedi.";
    EXPECT_TRUE(said) << c.kind;
  }
}

TEST_F(SlabTransformTest, TwoEqualPointsKeepTheFormerLineAndTheConversionGoesOn) {
  // Copied before the mode starts, as the mode writes the reference line into the slab itself.
  const GeoLine2 before = SlabOf(0)->referenceLines[0];
  Start(kRibbedCommand);
  Choose({0});
  ClickAt(60, 40);
  // Two equal points define no line, so the slab is converted along the direction it already had.
  ClickAt(60, 40);
  EXPECT_FALSE(Running());
  EXPECT_EQ(SlabOf(0)->constructionType, TEV_SLAB_RIBBED);
  ExpectSameLine(SlabOf(0)->referenceLines[0], before, "the former line");
}
