// The column sizes command: the entries read, the side rules, the command
// on the selected columns with its dialog, its refusals, one undo step per
// story that undoes exactly its change, and the other open stories.
#include "structure/column_sizes.h"

#include <gtest/gtest.h>

#include "model/entity_walk.h"
#include "model/undo_list.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/number_box_refusal.h"
#include "structure/structure_commands.h"
#include "view/graph_commands.h"
#include "view/window_commands.h"

namespace {

// Drives the column sizes command on a test building: a column is made and selected, the dialog's
// script is queued, and the command then works on the window's selection.
class ColumnSizes : public StoryFixture {
 protected:
  // A 30 x 50 column free to grow every way, selected.
  TEV_COLUMN_ENTITY* Selected(double x, double y, int story = 1) {
    TEV_COLUMN_ENTITY* column = Column(x, y, 0.3, 0.5, story);
    column->SetOptionFlags(TEV_OPT_COL_PX_ENABLED | TEV_OPT_COL_NX_ENABLED | TEV_OPT_COL_PY_ENABLED |
                               TEV_OPT_COL_NY_ENABLED,
                           true);
    column->Select();
    return column;
  }
  // Fills in the dialog and runs the command. The script also checks that both entries open as
  // "+0", which means no change.
  void Run(const char* longSide, const char* shortSide, bool swap = false, bool all = false) {
    // Captures by value, because the script is kept and played later, when the command opens the
    // dialog.
    ui_.ExpectDialog(TEV_DLG_COLUMN_LENGTH, [=](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_LONG_SIDE), "+0");
      EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_SHORT_SIDE), "+0");
      w.SetItemText(TEV_IDC_COLUMN_LONG_SIDE, longSide);
      w.SetItemText(TEV_IDC_COLUMN_SHORT_SIDE, shortSide);
      // Sets the tick directly without a click; the handling of a click on the box has its own
      // test below.
      w.SetCheck(TEV_IDC_COLUMN_SWAP, swap ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      w.SetCheck(TEV_IDC_COLUMN_ALL_STORIES, all ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      w.ClickItem(TEV_IDOK);
    });
    // The test selects columns directly, so the window's lists have to be rebuilt before the
    // command looks for them.
    Window().RebuildSelectionLists();
    TevEditSelectedColumnSizes(Window());
  }
};

}  // namespace

TEST(ColumnSizeEntry, SignsGiveTheModeAndCentimetresBecomeMetres) {
  struct Case {
    const char* text;
    TevSizeMode mode;
    double value;
    bool readable = true;
  };
  // The sign moves into the mode and the value keeps the bare amount: "-2,5" is Subtract with
  // 0.025. A lone "+" cannot be read, while an empty entry is readable and means Set with 0.
  for (Case c : {Case{"+10", TevSizeMode::Add, 0.1}, Case{"-10", TevSizeMode::Subtract, 0.1},
                 Case{"40", TevSizeMode::Set, 0.4}, Case{"+0", TevSizeMode::Add, 0},
                 Case{"12,5", TevSizeMode::Set, 0.125}, Case{"-2,5", TevSizeMode::Subtract, 0.025},
                 Case{"abc", TevSizeMode::Set, 0, false}, Case{"1,2,3", TevSizeMode::Set, 0, false},
                 Case{"+", TevSizeMode::Add, 0, false}, Case{"", TevSizeMode::Set, 0}}) {
    SCOPED_TRACE(c.text);
    TevSizeEntry entry = TevReadSizeEntry(c.text);
    EXPECT_EQ(entry.mode, c.mode);
    EXPECT_DOUBLE_EQ(entry.value, c.value);
    EXPECT_EQ(entry.readable, c.readable);
  }
}

TEST_F(ColumnSizes, EachSideGrowsOnlyTowardsItsEnabledSides) {
  struct Case {
    const char* name;
    int32_t flags;
    double deltaX, deltaY;  // after widening both sides by 0.1
    bool xChanges, yChanges;
  };
  // The offsets of a centred 0.3 by 0.5 column, half of each side.
  const double x0 = 0.15, y0 = 0.25;
  // Growing by 0.1 towards -x or +y adds the full 0.1 to the offset, so the opposite side stays
  // put. With both directions free it adds half, 0.05. Towards +x or -y the offset stays, and with
  // no side free the size stays too.
  for (Case c : {Case{"-x and +y only", TEV_OPT_COL_NX_ENABLED | TEV_OPT_COL_PY_ENABLED, x0 + 0.1, y0 + 0.1, true, true},
                 Case{"every side", TEV_OPT_COL_NX_ENABLED | TEV_OPT_COL_PX_ENABLED | TEV_OPT_COL_PY_ENABLED |
                                        TEV_OPT_COL_NY_ENABLED,
                      x0 + 0.05, y0 + 0.05, true, true},
                 Case{"+x and -y only", TEV_OPT_COL_PX_ENABLED | TEV_OPT_COL_NY_ENABLED, x0, y0, true, true},
                 Case{"none", 0, x0, y0, false, false}}) {
    SCOPED_TRACE(c.name);
    TEV_COLUMN_ENTITY* column = Column(0, 0, 0.3, 0.5);
    column->optionFlags = c.flags;
    // The argument is the new size, not the amount added: 0.3 becomes 0.4.
    TevApplyColumnXSize(*column, 0.4);
    TevApplyColumnYSize(*column, 0.6);
    EXPECT_DOUBLE_EQ(column->xLength, c.xChanges ? 0.4 : 0.3);
    EXPECT_DOUBLE_EQ(column->yLength, c.yChanges ? 0.6 : 0.5);
    EXPECT_DOUBLE_EQ(column->deltaX, c.deltaX);
    EXPECT_DOUBLE_EQ(column->deltaY, c.deltaY);
    TevApplyColumnXSize(*column, 0);  // no size: nothing changes
    EXPECT_DOUBLE_EQ(column->xLength, c.xChanges ? 0.4 : 0.3);
    // Empties the drawing, as the next case puts its column on the same spot; the pointer is not
    // used after this.
    Drawing().Clear();
  }
}

TEST_F(ColumnSizes, TheLongSideEntryGoesToTheLongerSide) {
  struct Case {
    const char* longSide;
    const char* shortSide;
    bool swap;
    double x, y;
  };
  // The column is 0.3 by 0.5, so the long entry goes to y: "+10" gives 0.6. With swap on, the two
  // 99s are ignored and the sides change places. "-60" would give -0.1, so the side stays as it
  // was.
  for (Case c : {Case{"+10", "+0", false, 0.3, 0.6}, Case{"40", "25", false, 0.25, 0.4},
                 Case{"99", "99", true, 0.5, 0.3}, Case{"-60", "+0", false, 0.3, 0.5}}) {
    SCOPED_TRACE(std::string(c.longSide) + " " + c.shortSide);
    TEV_COLUMN_ENTITY* column = Selected(0, 0);
    Run(c.longSide, c.shortSide, c.swap);
    EXPECT_DOUBLE_EQ(column->xLength, c.x);
    EXPECT_DOUBLE_EQ(column->yLength, c.y);
    // An accepted dialog ends the selection, even in the case where no size changed.
    EXPECT_FALSE(column->Selected());
    Drawing().Clear();
  }
}

TEST_F(ColumnSizes, OneUndoStepPerStoryTakesBackExactlyTheChange) {
  TEV_COLUMN_ENTITY* here = Selected(0, 0);
  Selected(5, 0)->Deselect(false);  // not selected: not changed
  // Stands on the same spot as the selected column but is not selected itself; the option for all
  // stories has to find it by position.
  Column(0, 0, 0.3, 0.5, /*story=*/0)->optionFlags = TEV_OPT_COL_PX_ENABLED | TEV_OPT_COL_PY_ENABLED;
  Story(2).OpenWindow(false);
  Story(2).DropDrawing();  // a closed story is left alone
  // Read after the columns are in place, so the difference below counts the command alone.
  int before = Drawing().UndoList().ChangeCounter();
  Run("+10", "+10", false, true);
  EXPECT_DOUBLE_EQ(here->yLength, 0.6);
  const TEV_COLUMN_ENTITY* above = nullptr;
  // Story 0 holds a single column, so the last one found is the one meant.
  for (const TEV_COLUMN_ENTITY* c : TevEntitiesOf<TEV_COLUMN_ENTITY>(Drawing(0).Entities())) above = c;
  ASSERT_NE(above, nullptr);
  EXPECT_DOUBLE_EQ(above->yLength, 0.6) << "the same position on the story above";
  EXPECT_EQ(Drawing().UndoList().ChangeCounter() - before, 1);
  // Each changed story records its own step in its own drawing's list, so undoing one does not
  // touch the other.
  EXPECT_EQ(Drawing(0).UndoList().ChangeCounter(), 1);

  int32_t handle = here->handle;  // the undo puts a copy in its place
  // One undo must bring back both sides, since long and short side were changed in the same step.
  Window().Document().Undo();
  auto* restored = static_cast<TEV_COLUMN_ENTITY*>(Window().Drawing().GetEntityById(handle));
  ASSERT_NE(restored, nullptr);
  EXPECT_DOUBLE_EQ(restored->yLength, 0.5);
  EXPECT_DOUBLE_EQ(restored->xLength, 0.3);
  // Going through all stories must not bring the dropped drawing back.
  EXPECT_FALSE(Story(2).HasDrawing());
}

TEST_F(ColumnSizes, RefusesWithoutColumnsAndAZeroSize) {
  ui_.ExpectBox(TEV_IDOK);
  // With nothing selected the command stops at the message and opens no dialog, so none is
  // scripted.
  TevEditSelectedColumnSizes(Window());
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Seçili kolon bulunamadı.");

  TEV_COLUMN_ENTITY* column = Selected(0, 0);
  // The message comes from the command's run, so its answer has to wait in the queue beforehand.
  // It is the second box, as the list keeps the first.
  ui_.ExpectBox(TEV_IDOK);
  Run("0", "+10");
  ASSERT_EQ(ui_.Boxes().size(), 2u);
  EXPECT_EQ(ui_.Boxes()[1].text, "Hatalı giriş !");
  EXPECT_DOUBLE_EQ(column->yLength, 0.5);
  // Unlike an accepted change, a refused one keeps the selection, and no undo step is left behind.
  EXPECT_TRUE(column->Selected());
  EXPECT_EQ(Drawing().UndoList().Size(), 0);
}

// An amount below zero after its sign, or beyond the largest member size
// the analyses take, is refused in the dialog with the message that says
// what the entry takes (in centimetres, as typed): the dialog stays open
// with the focus in the entry and the column keeps its size. A size that
// the change would carry beyond that limit leaves its side as it was.
TEST_F(ColumnSizes, AnAmountOrASizeBeyondWhatAColumnTakesChangesNothing) {
  constexpr const char* kCentimetres = "Geçerli bir sayı girin: değer 0 ile 100000 arasında olmalı.";
  const struct {
    const char* longSide;
    // Tells a refusal in the dialog from a size that is merely not applied. The last row is
    // accepted as an entry, but 0.5 + 999.9 = 1000.4 is too large, so the side keeps 0.5 without a
    // message.
    bool refused;
    double xLength, yLength;  // after OK (30 x 50 before)
  } cases[] = {
      {"60", false, 0.3, 0.6},
      {"+20", false, 0.3, 0.7},
      {"100001", true, 0.3, 0.5},
      {"+100001", true, 0.3, 0.5},
      {"--3", true, 0.3, 0.5},
      {"100000000000000", true, 0.3, 0.5},
      {"+99990", false, 0.3, 0.5},  // 1000.4 m: more than a member may be
  };
  double x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longSide);
    x += 2;
    TEV_COLUMN_ENTITY* column = Selected(x, 0);
    // Handed to the helper, which supplies the script; opening the dialog and running the command
    // stay here.
    auto run = [&](TevScriptedUserInterface::DialogScript script) {
      ui_.ExpectDialog(TEV_DLG_COLUMN_LENGTH, std::move(script));
      Window().RebuildSelectionLists();
      TevEditSelectedColumnSizes(Window());
    };
    // A null message means that the entry must be accepted. The lambda reads the long side afresh
    // whenever the helper asks for it.
    TevTypeAndConfirm(ui_, run, TEV_IDC_COLUMN_LONG_SIDE, c.longSide, c.refused ? kCentimetres : nullptr,
                      [&] { return column->yLength; });
    EXPECT_DOUBLE_EQ(column->xLength, c.xLength);
    EXPECT_DOUBLE_EQ(column->yLength, c.yLength);
    // A refused run leaves the column selected, and the next case's command would then change it
    // along with its own.
    column->Deselect(false);
  }
}

TEST_F(ColumnSizes, TickingTheSwapBoxDisablesTheEntriesAndClearingItEnablesThem) {
  TEV_COLUMN_ENTITY* column = Selected(0, 0);
  ui_.ExpectDialog(TEV_DLG_COLUMN_LENGTH, [](TevMemoryDialogWindow& w) {
    auto entriesEnabled = [&w](bool enabled) {
      for (int id : {TEV_IDC_COLUMN_LONG_SIDE, TEV_IDC_COLUMN_SHORT_SIDE}) EXPECT_EQ(w.IsItemEnabled(id), enabled) << id;
    };
    entriesEnabled(true);
    // Typed while the entry is still enabled, to see that the text outlives the disabling.
    w.TypeText(TEV_IDC_COLUMN_LONG_SIDE, "+20");
    // Three clicks pass through both directions and end ticked, which is the state the dialog must
    // return.
    for (bool ticked : {true, false, true}) {
      w.ClickItem(TEV_IDC_COLUMN_SWAP);
      EXPECT_EQ(w.CheckState(TEV_IDC_COLUMN_SWAP), ticked ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      entriesEnabled(!ticked);
    }
    w.ClickItem(TEV_IDOK);
  });
  // Run without the command, so that the values the dialog returns can be read from it.
  CTevColumnLengthDialog dialog(nullptr);
  ASSERT_EQ(dialog.RunModal(), TEV_IDOK);
  EXPECT_TRUE(dialog.swap);
  EXPECT_EQ(dialog.longSide, "+20") << "the disabled entries' texts are still returned";
  EXPECT_EQ(dialog.shortSide, "+0");

  // Through the command the ticked box exchanges the sides.
  ui_.ExpectDialog(TEV_DLG_COLUMN_LENGTH, [](TevMemoryDialogWindow& w) {
    // A new dialog starts with the box clear, so one click ticks it.
    w.ClickItem(TEV_IDC_COLUMN_SWAP);
    w.ClickItem(TEV_IDOK);
  });
  Window().RebuildSelectionLists();
  TevEditSelectedColumnSizes(Window());
  EXPECT_DOUBLE_EQ(column->xLength, 0.5);
  EXPECT_DOUBLE_EQ(column->yLength, 0.3);
}

TEST_F(ColumnSizes, CancelChangesNothing) {
  TEV_COLUMN_ENTITY* column = Selected(0, 0);
  ui_.ExpectDialog(TEV_DLG_COLUMN_LENGTH, [](TevMemoryDialogWindow& w) {
    // Both an entry and the tick are changed first, so that Cancel has something to discard.
    w.TypeText(TEV_IDC_COLUMN_LONG_SIDE, "90");
    w.ClickItem(TEV_IDC_COLUMN_SWAP);
    w.ClickItem(TEV_IDCANCEL);
  });
  Window().RebuildSelectionLists();
  TevEditSelectedColumnSizes(Window());
  EXPECT_DOUBLE_EQ(column->xLength, 0.3);
  EXPECT_DOUBLE_EQ(column->yLength, 0.5);
  EXPECT_TRUE(column->Selected());
  EXPECT_EQ(Drawing().UndoList().Size(), 0);
}

TEST_F(ColumnSizes, TheWindowServesTheCommandOnStoriesOnly) {
  // The window finds the command through a registry, which has to be filled before its state is
  // asked for.
  TevRegisterStructureCommands();
  Selected(0, 0);
  bool checked = true;
  EXPECT_TRUE(TevGraphCommandState(Window(), TEV_CMD_COLUMN_SIZES, &checked));
  EXPECT_TRUE(TevGraphCommandEnabled(Window(), TEV_CMD_COLUMN_SIZES));
  // A window made without drawing or story is not a story window, so the command is disabled
  // there.
  CTevGraphWindow general;
  EXPECT_FALSE(TevGraphCommandEnabled(general, TEV_CMD_COLUMN_SIZES));
  ui_.ExpectDialog(TEV_DLG_COLUMN_LENGTH, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); });
  Window().RebuildSelectionLists();
  // True says that the command was handled, even though its dialog was cancelled.
  EXPECT_TRUE(TevRunGraphCommand(Window(), TEV_CMD_COLUMN_SIZES));
  // The registry outlasts the test, so the entry is taken out again.
  TevUnregisterWindowCommand(TEV_CMD_COLUMN_SIZES);
}
