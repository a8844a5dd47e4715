// The drawing's selection: what it holds and in which order, the one event
// each change tells, and entities leaving the drawing through an erase, an
// undo, a clear or the list routines behind the drawing's back.
#include "model/selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/binary_file.h"
#include "model/edit_transaction.h"
#include "model/entity_registry.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"
#include "tests/support/temp_folder.h"

namespace {

using Entities = std::vector<TEV_ENTITY*>;

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    drawing_.SetHost(&host_);
    // Keeps each change in the order told, so a test can check both how many there were and what
    // they held.
    drawing_.Selection().AddListener([this](const TevSelectionChange& change) { events_.push_back(change); });
  }

  TEV_ENTITY* AddLine(double x0, double y0, double x1, double y1) {
    return TevAddLineEntity(drawing_, {x0, y0}, {x1, y1});
  }
  TevSelection& selection() { return drawing_.Selection(); }
  // Erases the entity (it is freed) as one edit step.
  void EraseRecorded(TEV_ENTITY* entity) {
    // Goes through an edit transaction, so the erase lands in the undo list and can be undone and
    // redone as one step.
    TevEditTransaction edit(drawing_, TEV_STR_UNDO_ERASE);
    edit.Erase(*entity);
    edit.Commit();
  }

  // The drawing is given this object's address in SetUp, so it too is declared before the drawing
  // and destroyed after it.
  RecordingHost host_;
  std::vector<TevSelectionChange> events_;  // outlives the drawing, which tells as it goes
  TevDrawing drawing_;
};

}  // namespace

TEST_F(SelectionTest, HoldsEachEntityOnceAndWalksInListOrder) {
  TEV_ENTITY* a = AddLine(0, 0, 1, 0);
  TEV_ENTITY* b = AddLine(0, 1, 1, 1);
  TEV_ENTITY* c = AddLine(0, 2, 1, 2);
  EXPECT_TRUE(selection().Add(c));
  EXPECT_TRUE(selection().Add(a));
  EXPECT_FALSE(selection().Add(a)) << "already in";
  EXPECT_EQ(selection().Count(), 2);
  EXPECT_TRUE(selection().Contains(a));
  EXPECT_FALSE(selection().Contains(b));
  EXPECT_EQ(selection().InListOrder(), (Entities{a, c})) << "list order, not the order of selecting";
  EXPECT_TRUE(selection().Remove(c));
  EXPECT_FALSE(selection().Remove(c)) << "already out";
  EXPECT_EQ(selection().InListOrder(), Entities{a});
  selection().Clear();
  EXPECT_EQ(selection().Count(), 0);
  EXPECT_TRUE(selection().InListOrder().empty());
}

TEST_F(SelectionTest, OnlyEntitiesOfTheDrawingsListAreTaken) {
  TevDrawing other;
  TEV_ENTITY* elsewhere = TevAddLineEntity(other, {0, 0}, {1, 0});
  EXPECT_FALSE(selection().Add(elsewhere));
  // Built for this drawing but never inserted, so no list frees it and the unique_ptr below has
  // to.
  auto* loose = new TEV_LINE_ENTITY(&drawing_);  // of the drawing but not in its list
  std::unique_ptr<TEV_ENTITY> owner(loose);
  EXPECT_FALSE(selection().Add(loose));
  EXPECT_FALSE(selection().Add(nullptr));
  // A second holder of a handle is found in the list all the same.
  TEV_ENTITY* first = AddLine(0, 0, 1, 0);
  TEV_ENTITY* second = AddLine(0, 1, 1, 1);
  // Both lines now carry one handle. A lookup by handle alone could stop at the first line and
  // turn the second away, although it is in the list.
  second->handle = first->handle;
  EXPECT_TRUE(selection().Add(second));
  EXPECT_EQ(selection().Count(), 1);
  // Only the successful Add told an event; the three refused ones stayed silent.
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(SelectionTest, EachChangeTellsOnceWithItsEntitiesAndTheirBox) {
  TEV_ENTITY* a = AddLine(0, 0, 2, 0);
  TEV_ENTITY* b = AddLine(5, 3, 6, 4);
  selection().Add(b);
  selection().Add(a);
  selection().Add(a);  // nothing changes: nothing told
  // The false passed here comes back as the event's redraw flag in the third expected row.
  selection().Remove(b, false);
  selection().Add(b);
  selection().Clear();
  selection().Clear();  // already empty
  // Seven calls give five events, since the repeated Add and the second Clear change nothing.
  // Clear tells one event for all its entities, with the boxes joined: (0, 0, 2, 0) and (5, 3, 6,
  // 4) give (0, 0, 6, 4).
  struct Expected { Entities added, removed; bool redraw; GeoBox box; };
  const Expected expected[] = {
      {{b}, {}, true, {5, 3, 6, 4}},
      {{a}, {}, true, {0, 0, 2, 0}},
      {{}, {b}, false, {5, 3, 6, 4}},
      {{b}, {}, true, {5, 3, 6, 4}},
      {{}, {a, b}, true, {0, 0, 6, 4}},
  };
  // Must hold before the loop, which uses one index for both arrays.
  ASSERT_EQ(events_.size(), std::size(expected));
  for (size_t i = 0; i < events_.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events_[i].added, expected[i].added);
    EXPECT_EQ(events_[i].removed, expected[i].removed);
    EXPECT_EQ(events_[i].redraw, expected[i].redraw);
    const GeoBox& box = events_[i].box;
    EXPECT_EQ((std::vector<double>{box.x1, box.y1, box.x2, box.y2}),
              (std::vector<double>{expected[i].box.x1, expected[i].box.y1, expected[i].box.x2, expected[i].box.y2}));
  }
}

TEST_F(SelectionTest, AnEntityLeavingIsStillSelectedWhileTheListenersHear) {
  TEV_ENTITY* a = AddLine(0, 0, 1, 0);
  selection().Add(a);
  std::vector<bool> selectedWhileTold;
  // Asks the entity from inside the event. True both times means that Remove tells before it takes
  // the entity out, while Add tells after it has put it in.
  int id = selection().AddListener([&](const TevSelectionChange&) { selectedWhileTold.push_back(a->Selected()); });
  selection().Remove(a);
  selection().Add(a);
  // The listener refers to local variables of this test, and the drawing outlives them, so it has
  // to come off before the test returns.
  selection().RemoveListener(id);
  EXPECT_EQ(selectedWhileTold, (std::vector<bool>{true, true})) << "grips are drawn only while selected";
  EXPECT_TRUE(a->Selected());
}

TEST_F(SelectionTest, AListenerTakenOffHearsNothingMore) {
  TEV_ENTITY* a = AddLine(0, 0, 1, 0);
  int heard = 0;
  int id = selection().AddListener([&](const TevSelectionChange&) { ++heard; });
  selection().Add(a);
  selection().RemoveListener(id);
  selection().Remove(a);
  // The listener heard the Add but not the Remove after it was taken off, while the fixture's own
  // listener heard both.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(events_.size(), 2u) << "the others still hear";
}

TEST_F(SelectionTest, TheEntityFlagsRouteTheSelectedBitAndWriteItAsBefore) {
  TEV_ENTITY* a = AddLine(0, 0, 1, 0);
  // Sets two bits in one call. The selected bit goes to the selection and only the hidden bit
  // stays in stateFlags.
  a->SetStateFlags(TEV_STATE_SELECTED | TEV_STATE_HIDDEN, true);
  EXPECT_TRUE(a->Selected());
  EXPECT_EQ(a->stateFlags, TEV_STATE_HIDDEN) << "the bit lives in the selection only";
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_FALSE(events_[0].redraw) << "a mark, not drawn";
  a->SetStateFlags(TEV_STATE_SELECTED, false);
  EXPECT_FALSE(a->Selected());
  EXPECT_EQ(a->stateFlags, TEV_STATE_HIDDEN);
}

// The binary record has always held the selected bit of the moment.
TEST_F(SelectionTest, TheBinaryRecordStillHoldsTheSelectedBit) {
  TEV_ENTITY* a = AddLine(0, 0, 1, 0);
  TevTempFolder folder;
  auto written = [&](const char* name) {
    std::string path = folder / name;
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  };
  std::string plain = written("plain.bin");
  // Nothing but the selection changes between the two writes, so a difference in the bytes comes
  // from it alone.
  a->Select();
  std::string selected = written("selected.bin");
  // Equal sizes let the loop below index both files with one counter.
  ASSERT_EQ(plain.size(), selected.size());
  std::vector<size_t> differ;
  for (size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != selected[i]) differ.push_back(i);
  ASSERT_EQ(differ.size(), 1u);
  // The bit is clear in the first file, so setting it raises that one byte by exactly the bit's
  // value.
  EXPECT_EQ(selected[differ[0]] - plain[differ[0]], TEV_STATE_SELECTED);
}

TEST_F(SelectionTest, EntitiesLeavingTheDrawingLeaveTheSelection) {
  TEV_ENTITY* kept = AddLine(0, 0, 1, 0);
  TEV_ENTITY* erased = AddLine(0, 1, 1, 1);
  // Copied now because the erase frees the entity; after an undo the handle is the way to find it
  // again.
  const int32_t handle = erased->handle;
  selection().Add(kept);
  selection().Add(erased);
  events_.clear();
  EraseRecorded(erased);
  EXPECT_EQ(selection().InListOrder(), Entities{kept});
  ASSERT_EQ(events_.size(), 1u);
  // Compares the address only; the entity must not be read any more.
  EXPECT_EQ(events_[0].removed, Entities{erased});
  EXPECT_FALSE(events_[0].redraw) << "it is off the screen already";

  // The entity comes back unselected, goes again and comes back.
  drawing_.UndoList().Undo();
  // Looked up again because the old pointer went with the erased entity.
  TEV_ENTITY* back = drawing_.GetEntityById(handle);
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->Selected());
  back->Select();
  EXPECT_EQ(selection().Count(), 2);
  // This time the entity is selected when the redo takes it out. The undo that follows must bring
  // it back without that selection, so the count stays at 1.
  drawing_.UndoList().Redo();
  EXPECT_EQ(selection().InListOrder(), Entities{kept});
  drawing_.UndoList().Undo();
  EXPECT_EQ(selection().Count(), 1);
  EXPECT_EQ(selection().InListOrder(), Entities{kept});
}

TEST_F(SelectionTest, AListChangedBehindTheDrawingsBackIsNoticed) {
  TEV_ENTITY* a = AddLine(0, 0, 1, 0);
  TEV_ENTITY* b = AddLine(0, 1, 1, 1);
  selection().Add(a);
  selection().Add(b);
  // Taken out with the list routines, freed, and a new entity made where
  // the memory may well be used again: never taken for the old one.
  ListSeek(drawing_.Entities(), TEV_LIST_HEAD);
  // The seek made the first entity, a, the current one, so a is what comes out and is freed while
  // the selection still holds it.
  delete static_cast<TEV_ENTITY*>(ListRemove(drawing_.Entities(), TEV_LIST_CURRENT, TEV_LIST_NEXT));
  TEV_ENTITY* c = AddLine(0, 2, 1, 2);
  // Two were selected and one is gone without the selection being told, so the count must be
  // checked against the list.
  EXPECT_EQ(selection().Count(), 1);
  // If the new line was given the freed address, a comparison of pointers alone would call it
  // selected.
  EXPECT_FALSE(c->Selected());
  EXPECT_EQ(selection().InListOrder(), Entities{b});
}

TEST_F(SelectionTest, AClearedDrawingHasNothingSelected) {
  selection().Add(AddLine(0, 0, 1, 0));
  // Drops the event of the Add, so the one counted below comes from clearing the drawing.
  events_.clear();
  drawing_.Clear();
  EXPECT_EQ(selection().Count(), 0);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_FALSE(events_[0].redraw);
  // A line made after the clear may land at the old line's address and still must not count as
  // selected.
  TEV_ENTITY* again = AddLine(0, 0, 1, 0);
  EXPECT_FALSE(again->Selected());
}
