// Placing single footings with scripted clicks on the view test's window (a
// metre a pixel, the world origin at the lower-left corner, pixel y = 50 -
// world y). The column stands at (20, 20), 0.4 wide and 0.6 deep, so its
// box runs from 19.8 to 20.2 and from 19.7 to 20.3; a second one stands at
// (40, 20).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "structure/singular_foundation_mode.h"
#include "structure/structure_kinds.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "tests/view/settings_bar_frame.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

using FootingF = TevSingleFootingSettings;

// Base of the mode tests. The constructor fixes the footing defaults and turns off what could move
// a click or skip a step, so a test can state exact results; the destructor puts back the shared
// state it changed. A test begins a mode with Start, feeds it steps through Play, then reads the
// mode, the drawing or the last prompt.
class FootingModeTest : public ModeTest {
 protected:
  FootingModeTest() {
    TevRegisterStructureKinds();
    TevRegisterSingularFoundationMode();
    // The copy must come before the first change: TevGS() is shared by the whole test program, and
    // the view s below writes straight into it.
    saved_ = TevGS();
    TevByteView s = TevGS().SingleFooting();
    s.SetDouble(FootingF::SizeX, 1.5);
    s.SetDouble(FootingF::SizeY, 1.5);
    s.SetDouble(FootingF::OffsetX, 0.1);
    s.SetDouble(FootingF::OffsetY, 0.2);
    // With quick drawing off, the second click stops at the name step instead of committing. Node
    // lock and snapping go off too, since either could shift a click from the coordinates a test
    // names.
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    column_ = TevPlaceColumn(drawing_, 20, 20, 0.4, 0.6);
    other_ = TevPlaceColumn(drawing_, 40, 20, 0.4, 0.6);
  }
  ~FootingModeTest() override {
    // bar_ is a member of this class and dies before the base class does, so the window is given
    // the inherited frame_ again first; after a test that set bar_ it would otherwise hold a
    // pointer to a destroyed object.
    Window().Modes().SetFrame(&frame_);
    TevUnregisterModeClass("TEV_DRAW_SINGULAR_FOUNDATION");
    TevGS() = saved_;
  }

  // Builds the mode through the factory, as a command would, and hands it to the window's mode
  // list. The raw pointer is taken before the move and stays good because only the ownership
  // changes hands; the returned reference lasts until the mode ends, so it must not be used after
  // a cancel or commit.
  TEV_DRAW_SINGULAR_FOUNDATION& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    auto* footing = dynamic_cast<TEV_DRAW_SINGULAR_FOUNDATION*>(mode.get());
    EXPECT_NE(footing, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *footing;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_SINGULAR_FOUNDATION*>(Window().Modes().Main()) != nullptr; }
  // Turns a world point into one scripted step in pixels, with y flipped: At("m", 20, 20) gives "m
  // 20 30;", because 50 - 20 = 30. Rounding to whole pixels means that fractions of a metre are
  // lost.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // Moves to the point before pressing there, so (20, 20) becomes "m 20 30;l 20 30;".
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> Footings() {
    std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> found;
    for (auto* f : TevEntitiesOf<TEV_SINGULAR_FOUNDATION_ENTITY>(drawing_.Entities())) found.push_back(f);
    return found;
  }
  // Places a footing under the column at x with the default name.
  void PlaceAt(double x) { Play(Click(x, 20) + Click(x, 30) + "c 13;"); }

  // Both point into the drawing and hold only until an undo or redo, which puts copies in place of
  // the entities; after that the column has to be looked up by its handle.
  TEV_COLUMN_ENTITY* column_ = nullptr;
  TEV_COLUMN_ENTITY* other_ = nullptr;
  TevSettingsBarFrame bar_;
  TevGeneralSettings saved_;
};

// The footing's extent as (left, bottom, right, top).
struct FootingModeBox {
  double x1, y1, x2, y2;
};

// Compares with a tolerance because the edges are sums of decimal fractions, such as 19.8 + 1.5,
// that doubles cannot hold exactly.
void ExpectFootingBox(const TEV_SINGULAR_FOUNDATION_ENTITY& f, const FootingModeBox& want) {
  EXPECT_NEAR(f.box.x1, want.x1, 1e-9);
  EXPECT_NEAR(f.box.y1, want.y1, 1e-9);
  EXPECT_NEAR(f.box.x2, want.x2, 1e-9);
  EXPECT_NEAR(f.box.y2, want.y2, 1e-9);
}

TEST_F(FootingModeTest, AtTheEdgeMiddleSStepsTheColumnLeftTopRightBottomAndBack) {
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1138);
  EXPECT_EQ(mode.Placement(), TEV_FOOTING_AT_EDGE);
  EXPECT_EQ(LastPrompt(), "Kolonu seçin.");
  Play(Click(20, 20));
  TEV_SINGULAR_FOUNDATION_ENTITY* f = mode.PendingFooting();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(mode.Step(), TEV_FOOTING_STEP_SHOWN);
  EXPECT_EQ(LastPrompt(), "Tekil temeli son haline getirin.");
  EXPECT_FALSE(InvertedLines().empty()) << "shown as feedback";
  // deltaX is how far the footing reaches left of the column's box, deltaY how far it reaches
  // above it. At position 1 the 1.5 side leaves (1.5 - 0.4) / 2 = 0.55 to the left and 0 above, so
  // the box starts at 19.8 - 0.55 = 19.25 and ends at the column's top, 20.3. At position 3 deltaY
  // is the whole difference, 1.5 - 0.6 = 0.9, and the top is 20.3 + 0.9 = 21.2.
  struct Case {
    int position;
    double deltaX, deltaY;
    FootingModeBox box;
  } cases[] = {
      {0, 0, 0.45, {19.8, 19.25, 21.3, 20.75}},    // the column at the left edge's middle
      {1, 0.55, 0, {19.25, 18.8, 20.75, 20.3}},    // top
      {2, 1.1, 0.45, {18.7, 19.25, 20.2, 20.75}},  // right
      {3, 0.55, 0.9, {19.25, 19.7, 20.75, 21.2}},  // bottom
      {0, 0, 0.45, {19.8, 19.25, 21.3, 20.75}},    // and back
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    if (!first) Play("c 115;");  // 's'
    first = false;
    EXPECT_EQ(mode.Position(), c.position);
    // The same pointer f is read in every pass: a key changes the pending footing in place and
    // does not build a new one.
    EXPECT_EQ(f->position, c.position);
    EXPECT_NEAR(f->deltaX, c.deltaX, 1e-9);
    EXPECT_NEAR(f->deltaY, c.deltaY, 1e-9);
    ExpectFootingBox(*f, c.box);
  }
  Play("c 83;");  // 'S' steps too
  EXPECT_EQ(mode.Position(), 1);
  // This step cancels the mode, and the pending footing goes with it, so the drawing holds none.
  Play("c 3 0;");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Footings().empty());
}

TEST_F(FootingModeTest, SpaceSwapsTheSidesAndRecomputesTheEccentricitiesForTheRule) {
  TevGS().SingleFooting().SetDouble(FootingF::SizeY, 2.0);
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1138);
  Play(Click(20, 20));
  TEV_SINGULAR_FOUNDATION_ENTITY* f = mode.PendingFooting();
  ASSERT_NE(f, nullptr);
  // The column is still at the middle of the left edge, so only deltaY depends on the size: (2.0 -
  // 0.6) / 2 = 0.7. After the swap the height is 1.5 and it becomes (1.5 - 0.6) / 2 = 0.45, while
  // deltaX stays 0 although the width has grown.
  EXPECT_NEAR(f->deltaY, 0.7, 1e-9);
  Play("c 32;");
  EXPECT_DOUBLE_EQ(f->width, 2.0);
  EXPECT_DOUBLE_EQ(f->height, 1.5);
  EXPECT_NEAR(f->deltaX, 0, 1e-9);
  EXPECT_NEAR(f->deltaY, 0.45, 1e-9);
  ExpectFootingBox(*f, {19.8, 19.25, 21.8, 20.75});
  Play("c 3 0;");
}

TEST_F(FootingModeTest, EachCommandPlacesByItsRule) {
  // One column and one size for all four commands, so the eccentricities alone tell the rules
  // apart. Centred halves both differences, (1.5 - 0.4) / 2 and (1.5 - 0.6) / 2; the corner rule
  // begins with the column in the footing's upper left corner, hence 0 and 0.
  struct Case {
    int command, placement;
    double deltaX, deltaY;
  } cases[] = {
      {1135, TEV_FOOTING_FROM_SETTINGS, 0.1, 0.2},  // the settings' eccentricities
      {1136, TEV_FOOTING_CENTRED, 0.55, 0.45},
      {1137, TEV_FOOTING_AT_CORNER, 0, 0},
      {1138, TEV_FOOTING_AT_EDGE, 0, 0.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(c.command);
    EXPECT_EQ(mode.Placement(), c.placement);
    Play(Click(20, 20));
    ASSERT_NE(mode.PendingFooting(), nullptr);
    EXPECT_NEAR(mode.PendingFooting()->deltaX, c.deltaX, 1e-9);
    EXPECT_NEAR(mode.PendingFooting()->deltaY, c.deltaY, 1e-9);
    Play("c 3 0;");
  }
}

// A name holds four characters: T7 takes A and B, then no more; the typed
// name leaves the counter where it was.
TEST_F(FootingModeTest, ATypedNameHoldsFourCharactersAndLeavesTheCounter) {
  drawing_.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, 7);
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1135);
  Play(Click(20, 20) + Click(30, 30));
  TEV_SINGULAR_FOUNDATION_ENTITY* f = mode.PendingFooting();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(mode.Step(), TEV_FOOTING_STEP_NAME);
  EXPECT_EQ(LastPrompt(), "OBJENİN ADI:T7");
  // The cases run on one name, each starting from what the one before left. 'C' is refused at four
  // characters, and 8 is the backspace: it stops at the last character, so the second one on "T"
  // changes nothing and the name cannot become empty. 'K' then shows that typing goes on from
  // there.
  struct Case {
    int ch;
    const char* name;
  } cases[] = {{'A', "T7A"}, {'B', "T7AB"}, {'C', "T7AB"}, {8, "T7A"}, {8, "T7"}, {8, "T"}, {8, "T"}, {'K', "TK"}};
  for (const Case& c : cases) {
    Play("c " + std::to_string(c.ch) + ";");
    EXPECT_EQ(f->entityId.str(), c.name) << c.ch;
    EXPECT_EQ(LastPrompt(), std::string("OBJENİN ADI:") + c.name);
  }
  Play("c 13;");
  EXPECT_FALSE(Running());
  ASSERT_EQ(Footings().size(), 1u);
  EXPECT_EQ(Footings()[0]->entityId.str(), "TK");
  // The counter moves on only when the name it gave is kept. "TK" is not that name, so 7 is still
  // free for the next footing.
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 7);
}

TEST_F(FootingModeTest, ACommitWithTheGivenNameRaisesTheCounterForTheNextFooting) {
  drawing_.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, 7);
  Start(1135);
  Play(Click(20, 20) + Click(30, 30) + Click(30, 30));  // the third click commits too
  EXPECT_FALSE(Running());
  // The first footing took T7 and raised the counter to 8; the second takes T8 and leaves 9.
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 8);
  Start(1135);
  PlaceAt(40);
  ASSERT_EQ(Footings().size(), 2u);
  EXPECT_EQ(Footings()[0]->entityId.str(), "T7");
  EXPECT_EQ(Footings()[1]->entityId.str(), "T8");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 9);
}

TEST_F(FootingModeTest, QuickDrawingCommitsAtTheSecondClickWithTheGivenName) {
  TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, true);
  drawing_.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, 3);
  // Steps are counted before the mode starts, so the check at the end covers the whole run: a
  // placed footing adds one step, however many clicks it took.
  int steps = Steps();
  Start(1136);
  Play(Click(20, 20) + Click(30, 30));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Footings().size(), 1u);
  EXPECT_EQ(Footings()[0]->entityId.str(), "T3");
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 4);
  EXPECT_EQ(Steps(), steps + 1);
}

TEST_F(FootingModeTest, APlacedFootingIsTheColumnsChildLaidOutUnderIt) {
  Start(1136);
  PlaceAt(20);
  ASSERT_EQ(Footings().size(), 1u);
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footings()[0];
  EXPECT_EQ(f->GetParent(0), column_);
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*column_), f);
  // The second column shows that the link belongs to the picked column and is not found for just
  // any column.
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*other_), nullptr);
  ExpectFootingBox(*f, {19.25, 19.25, 20.75, 20.75});
  EXPECT_GT(f->outline->count, 0) << "regenerated as it joined";
}

// A size shows as it is, never as a choice that only begins with it ("120"
// for 12), which the next choice would then give.
TEST_F(FootingModeTest, TheSettingsBarShowsTheSizesInCentimetresWithTheirChoices) {
  // The frame is set before Start because the mode puts up its bar as it starts; set later, bar_
  // would record nothing.
  Window().Modes().SetFrame(&bar_);
  TevGS().SingleFooting().SetDouble(FootingF::SizeY, 0.12);
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1135);
  EXPECT_TRUE(mode.hasSettingsBar);
  EXPECT_TRUE(bar_.shown);
  // The bar has seven places of which four hold controls: 14001 and 14002 in the narrow ones at 0
  // and 4, the size boxes in the wide ones at 2 and 6. The rest are gaps.
  EXPECT_EQ(bar_.widths, (std::vector<int>{30, 5, 100, 10, 30, 5, 100}));
  ASSERT_EQ(bar_.controls.size(), 4u);
  const TevBarControl* x = bar_.Control(15005);
  const TevBarControl* y = bar_.Control(15006);
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->place, 2);
  EXPECT_EQ(y->place, 6);
  EXPECT_EQ(x->dropHeight, 250);
  EXPECT_EQ(x->text, "150");
  // From 100 to 400 by 20 there are 300 / 20 + 1 = 16 choices, so 400 has index 15 and the shown
  // 150 comes last as the 17th. The Y box ends at 300, which makes 11 choices plus the shown 12.
  ASSERT_EQ(x->items.size(), 17u) << "100 to 400 by 20, and the shown size";
  EXPECT_EQ(x->items.front(), "100");
  EXPECT_EQ(x->items[15], "400");
  EXPECT_EQ(x->items.back(), "150");
  EXPECT_EQ(x->tip, "\nTekil Temel X Boy Değeri");
  EXPECT_EQ(y->tip, "\nTekil Temel Y Boy Değeri");
  EXPECT_EQ(y->text, "12");
  ASSERT_EQ(y->items.size(), 12u) << "100 to 300 by 20, and the shown size";
  EXPECT_EQ(y->items[10], "300");
  EXPECT_EQ(y->items.back(), "12");
  ASSERT_NE(bar_.Control(14001), nullptr);
  EXPECT_EQ(bar_.Control(14001)->place, 0);
  EXPECT_EQ(bar_.Control(14002)->place, 4);
  Play("c 3 0;");
}

// A size of a shown footing must stay larger than the column; without a
// shown footing the size is the next one's.
TEST_F(FootingModeTest, TheBarsBoxesResizeTheShownFootingOrTheNextOne) {
  Window().Modes().SetFrame(&bar_);
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1136);
  Play(Click(20, 20));
  TEV_SINGULAR_FOUNDATION_ENTITY* f = mode.PendingFooting();
  ASSERT_NE(f, nullptr);
  // Setting the text alone changes nothing; the mode reads the box when OnCommand brings the
  // control's id. The boxes are in centimetres, so "180" is 1.8 and the centred deltaX becomes
  // (1.8 - 0.4) / 2 = 0.7.
  bar_.SetSettingsBarText(15005, "180");
  mode.OnCommand(15005);
  EXPECT_DOUBLE_EQ(f->width, 1.8);
  EXPECT_NEAR(f->deltaX, 0.7, 1e-9) << "centred again";
  ExpectFootingBox(*f, {19.1, 19.25, 20.9, 20.75});
  // A refused text leaves both the width and the eccentricity alone. "40" is the limit itself,
  // 0.4, and is refused because the footing must be wider than the column and not merely as wide.
  for (const char* refused : {"20", "40", "0", "-150", "abc", "0.000001"}) {
    bar_.SetSettingsBarText(15005, refused);
    mode.OnCommand(15005);
    EXPECT_DOUBLE_EQ(f->width, 1.8) << refused;
    EXPECT_NEAR(f->deltaX, 0.7, 1e-9) << refused;
  }
  bar_.SetSettingsBarText(15006, "60");
  mode.OnCommand(15006);
  EXPECT_DOUBLE_EQ(f->height, 1.5) << "not deeper than the 0.6 column";
  bar_.SetSettingsBarText(15006, "61");
  mode.OnCommand(15006);
  EXPECT_DOUBLE_EQ(f->height, 0.61);
  EXPECT_DOUBLE_EQ(TevGS().SingleFooting().Double(FootingF::SizeX), 1.5) << "the settings stay";
  Play("c 3 0;");

  Start(1136);
  // No column is picked yet, so this size goes to the settings, from which the next footing takes
  // it. While a footing was shown, the same box changed that footing and left the settings at 1.5.
  bar_.SetSettingsBarText(15006, "220");
  Window().Modes().Main()->OnCommand(15006);
  EXPECT_DOUBLE_EQ(TevGS().SingleFooting().Double(FootingF::SizeY), 2.2);
  Play(Click(20, 20));
  auto& next = static_cast<TEV_DRAW_SINGULAR_FOUNDATION&>(*Window().Modes().Main());
  ASSERT_NE(next.PendingFooting(), nullptr);
  EXPECT_DOUBLE_EQ(next.PendingFooting()->height, 2.2);
  Play("c 3 0;");
}

TEST_F(FootingModeTest, APickOfNothingButARoomyColumnShowsNoFooting) {
  // The first click hits no entity; the other two hit the column with one side exactly equal to
  // it, 0.4 or 0.6, which is already too small. In each case the mode goes on waiting for a column
  // instead of ending.
  struct Case {
    const char* what;
    double x, y;
    double sizeX, sizeY;
  } cases[] = {
      {"empty drawing", 60, 40, 1.5, 1.5},
      {"not wider than the column", 20, 20, 0.4, 1.5},
      {"not deeper than the column", 20, 20, 1.5, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TevByteView s = TevGS().SingleFooting();
    s.SetDouble(FootingF::SizeX, c.sizeX);
    s.SetDouble(FootingF::SizeY, c.sizeY);
    TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1135);
    Play(Click(c.x, c.y));
    EXPECT_EQ(mode.PendingFooting(), nullptr);
    EXPECT_EQ(mode.Step(), TEV_FOOTING_STEP_COLUMN);
    EXPECT_TRUE(Running());
    EXPECT_EQ(LastPrompt(), "Kolonu seçin.");
    Play("c 3 0;");
  }
}

TEST_F(FootingModeTest, ASecondPickOfAColumnWithAFootingDoesNothing) {
  Start(1135);
  PlaceAt(20);
  ASSERT_EQ(Footings().size(), 1u);
  int steps = Steps();
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1135);
  // A column takes one footing, so this pick is passed over and the mode keeps asking. The column
  // at (40, 20) is free, which shows that the refusal concerns the column and not the mode.
  Play(Click(20, 20));
  EXPECT_EQ(mode.PendingFooting(), nullptr);
  EXPECT_EQ(mode.Step(), TEV_FOOTING_STEP_COLUMN);
  EXPECT_TRUE(Running());
  Play(Click(40, 20));
  EXPECT_NE(mode.PendingFooting(), nullptr) << "another column still takes one";
  Play("c 3 0;");
  EXPECT_EQ(Footings().size(), 1u);
  EXPECT_EQ(Steps(), steps);
}

// A column a file brought without points has no box to size a footing by.
TEST_F(FootingModeTest, AColumnWithoutPointsGetsNoFooting) {
  // The box is kept and written back after the points are gone, so the click still finds the
  // column and the refusal comes from the missing points, not from a missed pick.
  GeoBox box = column_->box;
  column_->RemovePoints(column_->PointCount());
  column_->columnType = -1;  // neither rectangle nor polygon: picked by its box
  column_->box = box;
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1136);
  Play(Click(20, 20));
  EXPECT_EQ(mode.PendingFooting(), nullptr);
  EXPECT_EQ(mode.Step(), TEV_FOOTING_STEP_COLUMN);
  Play("c 3 0;");
  EXPECT_TRUE(Footings().empty());
}

TEST_F(FootingModeTest, APlacedFootingIsOneStepThatUndoTakesAwayAndRedoBrings) {
  drawing_.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, 4);
  int steps = Steps();
  Start(1137);
  PlaceAt(20);
  ASSERT_EQ(Footings().size(), 1u);
  // The edges are copied as numbers, because the footing itself is replaced by a copy when undo
  // and redo run.
  FootingModeBox placed{Footings()[0]->box.x1, Footings()[0]->box.y1, Footings()[0]->box.x2, Footings()[0]->box.y2};
  EXPECT_EQ(Steps(), steps + 1);

  // Undo and redo put copies back: the column is found again by handle.
  const int32_t columnHandle = column_->handle;
  // Looks the column up at each call; a pointer kept from before the undo would no longer belong
  // to the drawing.
  auto column = [&] { return dynamic_cast<TEV_COLUMN_ENTITY*>(drawing_.GetEntityById(columnHandle)); };
  Window().Document().Undo();
  EXPECT_TRUE(Footings().empty());
  ASSERT_NE(column(), nullptr);
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*column()), nullptr);
  EXPECT_TRUE(column()->children.empty());

  Window().Document().Redo();
  ASSERT_EQ(Footings().size(), 1u);
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footings()[0];
  EXPECT_EQ(f->entityId.str(), "T4");
  ExpectFootingBox(*f, placed);
  ASSERT_NE(column(), nullptr);
  EXPECT_EQ(TEV_SINGULAR_FOUNDATION_ENTITY::FootingOf(*column()), f);
  EXPECT_EQ(f->GetParent(0), column());
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 5);
}

TEST_F(FootingModeTest, CancellingWhileShownOrNamedLeavesNothing) {
  // Two ways to cancel, each tried while the footing is shown and again while a name is being
  // typed, where "c 65;" has already added an 'A'. None may leave a footing, a child on the column
  // or an undo step.
  for (const char* cancel : {"c 3 0;", "r 70 10;"}) {
    for (bool named : {false, true}) {
      SCOPED_TRACE(std::string(cancel) + (named ? " named" : " shown"));
      int steps = Steps();
      TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1135);
      Play(Click(20, 20) + (named ? Click(30, 30) + "c 65;" : std::string()));
      ASSERT_NE(mode.PendingFooting(), nullptr);
      Play(cancel);
      EXPECT_FALSE(Running());
      EXPECT_TRUE(Footings().empty());
      EXPECT_TRUE(column_->children.empty());
      EXPECT_EQ(Steps(), steps);
    }
  }
}

TEST_F(FootingModeTest, TheModeShowsItsButtonsCursorsAndFirstPrompt) {
  TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1135);
  EXPECT_EQ(mode.cursorId, 24410);
  EXPECT_EQ(mode.typeFilter, TEV_TYPE_SINGLE_FOOTING);
  EXPECT_EQ(LastPrompt(), "Kolonu seçin.");
  EXPECT_NE(std::find(frame_.log.begin(), frame_.log.end(), "buttons 1136:136 1137:137 1138:138 1139:139"),
            frame_.log.end());
  // The point (21, 21) lies outside the column's box, so the entity under the cursor is set by
  // hand; the cursor follows that field and goes back once it is null.
  mode.entityUnderCursor = column_;
  Play(At("m", 21, 21));
  EXPECT_EQ(mode.cursorId, 24260) << "over a column";
  mode.entityUnderCursor = nullptr;
  Play(At("m", 60, 40));
  EXPECT_EQ(mode.cursorId, 24410);
  Play("c 3 0;");
}

TEST_F(FootingModeTest, SettingsRunsTheDialogAndThenPlacesByTheSettingsWhateverItsAnswer) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    int runs = 0;
    TevScopedKind dialog(TEV_TYPE_SINGLE_FOOTING, [&](TevKindRecord& footing) {
      footing.settingsDialog = [&](TevWindowHandle, std::string* name, TEV_ENTITY* entity, TevDrawing* drawing) {
        ++runs;
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(entity, nullptr);
        EXPECT_EQ(drawing, &drawing_);
        TevGS().SingleFooting().SetDouble(FootingF::SizeX, 1.7);
        return answer;
      };
    });
    TEV_DRAW_SINGULAR_FOUNDATION& mode = Start(1139);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mode.commandId, 1135);
    EXPECT_EQ(Window().Modes().LastCommand(), 1135) << "the repeat places, without the dialog";
    EXPECT_EQ(mode.Placement(), TEV_FOOTING_FROM_SETTINGS);
    Play(Click(20, 20));
    ASSERT_NE(mode.PendingFooting(), nullptr);
    EXPECT_DOUBLE_EQ(mode.PendingFooting()->width, 1.7);
    Play("c 3 0;");
  }
}

}  // namespace
