/*
 * Tests a doubly linked list that carries its own cursor: moving it, inserting and removing
 * relative to it, counting changes, and destroying the list. The table-driven tests fill a short
 * list, put the cursor on a value, make a call and compare the contents and the cursor afterwards.
 * Contents walks the raw nodes and checks the links on the way, so comparing contents also checks
 * the structure. Whatever a test leaves in the list is drained in TearDown, which expects the
 * destruction to succeed.
 */
#include "core/list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/scripted_user_interface.h"

namespace {

// Items are the addresses of a fixed array of ints, so a test can name them
// by value.
class ListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    while (ListCount(list_) > 0) ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD);
    // A list that still has nodes would be refused with 8, so the loop above empties it first.
    EXPECT_EQ(ListDestroy(list_), 0);
  }

  // The value must lie within 0 to 99, the bounds of values_.
  void* Item(int value) { return &values_[value]; }
  // The distance from the start of the array is the value: Item(5) is &values_[5], which gives 5
  // back. The ints themselves stay 0 and are not read. Null becomes -1, so CurrentValue() is -1 on
  // an empty list.
  int ValueOf(void* item) { return item ? static_cast<int>(static_cast<int*>(item) - values_) : -1; }

  // Fills the list with the given values at the tail.
  void Fill(const std::vector<int>& values) {
    for (int v : values) ASSERT_EQ(ListInsert(list_, TEV_LIST_TAIL, Item(v)), 1);
  }

  // Puts the cursor on the node holding value.
  void CursorTo(int value) {
    ListSeek(list_, TEV_LIST_HEAD);
    // Bounded by the count because NEXT wraps from tail to head, so a missing value would
    // otherwise loop for ever. With duplicates the cursor stops at the first one from the head.
    for (int i = 0; i < ListCount(list_) && ValueOf(ListCurrent(list_)) != value; ++i)
      ListSeek(list_, TEV_LIST_NEXT);
    ASSERT_EQ(ValueOf(ListCurrent(list_)), value);
  }

  // The values from head to tail, checking the links both ways, the count
  // and that the cursor is one of the nodes.
  std::vector<int> Contents() {
    std::vector<int> out;
    // A null cursor is right only when the list has no head either.
    bool cursorFound = list_->cursor == nullptr && list_->head == nullptr;
    const TevListNode* previous = nullptr;
    // Follows the node links instead of calling ListSeek, so the cursor stays put and a test can
    // still check it afterwards.
    for (const TevListNode* n = list_->head; n; n = n->next) {
      EXPECT_EQ(n->previous, previous);
      if (n == list_->cursor) cursorFound = true;
      out.push_back(ValueOf(n->item));
      previous = n;
    }
    // After the walk, previous is the last node reached, or null for an empty list, and the tail
    // must match in both cases.
    EXPECT_EQ(list_->tail, previous);
    EXPECT_EQ(list_->count, static_cast<int>(out.size()));
    EXPECT_TRUE(cursorFound) << "cursor outside the list";
    return out;
  }

  int CurrentValue() { return ValueOf(ListCurrent(list_)); }

  // gtest builds a new fixture object for each test, so each test starts with its own empty list.
  TevList* list_ = ListCreate();
  int values_[100] = {};
};

TEST_F(ListTest, NewListIsEmpty) {
  ASSERT_NE(list_, nullptr);
  EXPECT_EQ(list_->head, nullptr);
  EXPECT_EQ(list_->tail, nullptr);
  EXPECT_EQ(list_->cursor, nullptr);
  EXPECT_EQ(ListCount(list_), 0);
  EXPECT_EQ(ListCurrent(list_), nullptr);
}

// One move on the list 1 2 3, with cursor and expectedCursor given as item values. ListStep
// returns the move really made, not the one asked for: NEXT from 3 wraps to the head and so
// reports 0, the code of TEV_LIST_HEAD.
struct MoveCase {
  int cursor;
  int where;
  int expectedCursor;
  int expectedStep;  // what ListStep reports for the same move
};

class ListMoveTest : public ListTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ListMoveTest, SeekAndStepMoveAlikeAndReportTheMove) {
  const MoveCase& c = GetParam();
  Fill({1, 2, 3});
  CursorTo(c.cursor);
  EXPECT_EQ(ListSeek(list_, c.where), list_);
  EXPECT_EQ(CurrentValue(), c.expectedCursor);

  // The seek has moved the cursor, so it is put back to let the step start from the same node.
  CursorTo(c.cursor);
  EXPECT_EQ(ListStep(list_, c.where), c.expectedStep);
  EXPECT_EQ(CurrentValue(), c.expectedCursor);
  EXPECT_EQ(Contents(), (std::vector<int>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Places, ListMoveTest,
                         ::testing::Values(MoveCase{2, TEV_LIST_HEAD, 1, 0},
                                           MoveCase{2, TEV_LIST_TAIL, 3, 1},
                                           MoveCase{2, TEV_LIST_NEXT, 3, 2},
                                           MoveCase{2, TEV_LIST_PREVIOUS, 1, 3},
                                           MoveCase{3, TEV_LIST_NEXT, 1, 0},      // wraps to head
                                           MoveCase{1, TEV_LIST_PREVIOUS, 3, 1},  // wraps to tail
                                           MoveCase{2, 4, 2, 4},                  // unknown: no move
                                           MoveCase{2, -1, 2, -1}));

TEST_F(ListTest, SeekAndStepOnEmptyListChangeNothing) {
  for (int where : {0, 1, 2, 3, 7}) {
    EXPECT_EQ(ListSeek(list_, where), list_);
    // An empty list reports 1, the code of TEV_LIST_TAIL, so a loop that runs while NEXT is
    // returned ends at once.
    EXPECT_EQ(ListStep(list_, where), 1);
    EXPECT_EQ(list_->cursor, nullptr);
  }
}

TEST_F(ListTest, SeekCallsNest) {
  Fill({1, 2, 3});
  // ListSeek returns the list it was given, so the inner call goes to the head and the outer one
  // moves on to 2.
  EXPECT_EQ(ValueOf(ListCurrent(ListSeek(ListSeek(list_, TEV_LIST_HEAD), TEV_LIST_NEXT))), 2);
}

TEST_F(ListTest, TraversalByCountVisitsEveryItemOnce) {
  Fill({4, 5, 6, 7});
  std::vector<int> seen;
  ListSeek(list_, TEV_LIST_HEAD);
  // The count has to end the loop, because the cursor wraps and doesn't become null after the
  // tail.
  for (int i = 0; i < ListCount(list_); ++i) {
    seen.push_back(CurrentValue());
    ListSeek(list_, TEV_LIST_NEXT);
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(CurrentValue(), 4);  // back round to the head
}

TEST_F(ListTest, SteppingFromTheCursorStopsAtTheWrap) {
  Fill({4, 5, 6, 7});
  CursorTo(5);
  // The first value is taken before the loop because ListStep moves before it reports. From 5 it
  // reaches 6 and 7, then wraps to 4 and returns the head's code, which ends the loop before 4 is
  // recorded.
  std::vector<int> seen{CurrentValue()};
  while (ListStep(list_, TEV_LIST_NEXT) == TEV_LIST_NEXT) seen.push_back(CurrentValue());
  EXPECT_EQ(seen, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(CurrentValue(), 4);
}

// One insertion of 9 into 1 2 3. Unlike a seek, an insertion does not wrap: NEXT on the tail
// appends after 3, and PREVIOUS on the head puts 9 before 1.
struct InsertCase {
  int cursor;
  int where;
  std::vector<int> expected;
};

class ListInsertTest : public ListTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(ListInsertTest, LinksTheNewNodeAndMakesItTheCursor) {
  const InsertCase& c = GetParam();
  Fill({1, 2, 3});
  CursorTo(c.cursor);
  EXPECT_EQ(ListInsert(list_, c.where, Item(9)), 1);
  EXPECT_EQ(Contents(), c.expected);
  EXPECT_EQ(CurrentValue(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ListInsertTest,
    ::testing::Values(InsertCase{2, TEV_LIST_HEAD, {9, 1, 2, 3}},
                      InsertCase{2, TEV_LIST_TAIL, {1, 2, 3, 9}},
                      InsertCase{2, TEV_LIST_NEXT, {1, 2, 9, 3}},
                      InsertCase{2, TEV_LIST_PREVIOUS, {1, 9, 2, 3}},
                      InsertCase{3, TEV_LIST_NEXT, {1, 2, 3, 9}},      // after the tail
                      InsertCase{1, TEV_LIST_PREVIOUS, {9, 1, 2, 3}},  // before the head
                      InsertCase{1, 17, {1, 2, 3, 9}}));               // unknown: tail

TEST_F(ListTest, InsertIntoEmptyListMakesTheOnlyNodeWhateverThePlace) {
  for (int where : {0, 1, 2, 3, 17}) {
    ASSERT_EQ(ListInsert(list_, where, Item(5)), 1);
    EXPECT_EQ(list_->head, list_->tail);
    EXPECT_EQ(list_->cursor, list_->head);
    EXPECT_EQ(Contents(), (std::vector<int>{5}));
    // Taking the node out again gives the next place an empty list to start from.
    EXPECT_EQ(ListRemove(list_, TEV_LIST_CURRENT, TEV_LIST_HEAD), Item(5));
  }
}

// One removal from 1 2 3 4. The field which names the node to take out, and then says where the
// cursor goes afterwards. With the cursor on 3, HEAD and NEXT remove 1 and move the cursor on to
// 4. The choice of node does not wrap, so NEXT on the tail removes nothing and leaves the cursor
// alone.
struct RemoveCase {
  int cursor;
  int which;
  int then;
  int removed;  // -1: nothing removed
  std::vector<int> remaining;
  int expectedCursor;
};

class ListRemoveTest : public ListTest, public ::testing::WithParamInterface<RemoveCase> {};

// The cursor's move is worked out on the list as it stands after the removal. With the cursor on
// 3, removing the next node takes 4 away and makes 3 the tail, so a move to NEXT wraps to 1.
TEST_P(ListRemoveTest, UnlinksAndPlacesTheCursor) {
  const RemoveCase& c = GetParam();
  Fill({1, 2, 3, 4});
  CursorTo(c.cursor);
  EXPECT_EQ(ValueOf(ListRemove(list_, c.which, c.then)), c.removed);
  EXPECT_EQ(Contents(), c.remaining);
  EXPECT_EQ(CurrentValue(), c.expectedCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListRemoveTest,
    ::testing::Values(
        // The cursor node itself: its former neighbours count.
        RemoveCase{2, TEV_LIST_CURRENT, TEV_LIST_NEXT, 2, {1, 3, 4}, 3},
        RemoveCase{2, TEV_LIST_CURRENT, TEV_LIST_PREVIOUS, 2, {1, 3, 4}, 1},
        RemoveCase{4, TEV_LIST_CURRENT, TEV_LIST_NEXT, 4, {1, 2, 3}, 1},      // no next: head
        RemoveCase{1, TEV_LIST_CURRENT, TEV_LIST_PREVIOUS, 1, {2, 3, 4}, 4},  // no previous: tail
        RemoveCase{2, TEV_LIST_CURRENT, TEV_LIST_TAIL, 2, {1, 3, 4}, 4},
        // Head and tail.
        RemoveCase{1, TEV_LIST_HEAD, TEV_LIST_HEAD, 1, {2, 3, 4}, 2},
        RemoveCase{3, TEV_LIST_HEAD, TEV_LIST_HEAD, 1, {2, 3, 4}, 2},
        RemoveCase{3, TEV_LIST_HEAD, TEV_LIST_NEXT, 1, {2, 3, 4}, 4},
        RemoveCase{2, TEV_LIST_HEAD, TEV_LIST_PREVIOUS, 1, {2, 3, 4}, 4},
        RemoveCase{3, TEV_LIST_TAIL, TEV_LIST_TAIL, 4, {1, 2, 3}, 3},
        // The neighbours of the cursor.
        RemoveCase{2, TEV_LIST_NEXT, TEV_LIST_NEXT, 3, {1, 2, 4}, 4},
        RemoveCase{3, TEV_LIST_NEXT, TEV_LIST_NEXT, 4, {1, 2, 3}, 1},
        RemoveCase{3, TEV_LIST_NEXT, TEV_LIST_PREVIOUS, 4, {1, 2, 3}, 2},
        RemoveCase{2, TEV_LIST_PREVIOUS, TEV_LIST_NEXT, 1, {2, 3, 4}, 3},
        RemoveCase{2, TEV_LIST_PREVIOUS, TEV_LIST_PREVIOUS, 1, {2, 3, 4}, 4},
        // Neighbours that do not exist: nothing changes.
        RemoveCase{4, TEV_LIST_NEXT, TEV_LIST_HEAD, -1, {1, 2, 3, 4}, 4},
        RemoveCase{1, TEV_LIST_PREVIOUS, TEV_LIST_TAIL, -1, {1, 2, 3, 4}, 1}));

TEST_F(ListTest, RemovingTheOnlyNodeEmptiesTheList) {
  Fill({7});
  // NEXT has no node left to land on, so the cursor must become null along with head and tail.
  EXPECT_EQ(ListRemove(list_, TEV_LIST_CURRENT, TEV_LIST_NEXT), Item(7));
  EXPECT_EQ(list_->head, nullptr);
  EXPECT_EQ(list_->tail, nullptr);
  EXPECT_EQ(list_->cursor, nullptr);
  EXPECT_EQ(list_->count, 0);
}

TEST_F(ListTest, RemovalsCountTakingOutOnlyAndChangesCountBoth) {
  // Pointers kept beside a list rely on removals alone: an insertion leaves
  // them valid, any way of taking an item out does not.
  Fill({1, 2, 3});
  // Fill has already counted its insertions, so the checks below compare with these values and not
  // with zero.
  const uint32_t changes = list_->changes, removals = list_->removals;
  ListInsert(list_, TEV_LIST_TAIL, Item(4));
  EXPECT_EQ(list_->removals, removals);
  ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD);
  ListRemoveNode(list_, list_->tail);
  EXPECT_EQ(list_->removals, removals + 2);
  // One insertion and two removals, the second of them through ListRemoveNode.
  EXPECT_EQ(list_->changes, changes + 3);
  ListSeek(list_, TEV_LIST_TAIL);
  EXPECT_EQ(ListRemove(list_, TEV_LIST_NEXT, TEV_LIST_HEAD), nullptr);  // nothing after the tail
  EXPECT_EQ(list_->removals, removals + 2);
}

TEST_F(ListTest, RemoveFromEmptyListGivesNull) {
  for (int which : {0, 1, 2, 3, 4}) EXPECT_EQ(ListRemove(list_, which, TEV_LIST_HEAD), nullptr);
  EXPECT_EQ(list_->count, 0);
}

TEST_F(ListTest, RemovingTheTailAfterTheCursorMakesTheCursorTheTail) {
  Fill({1, 2, 3});
  CursorTo(2);
  EXPECT_EQ(ListRemove(list_, TEV_LIST_NEXT, TEV_LIST_HEAD), Item(3));
  // The tail must move back to 2 when 3 goes. If it still pointed at the removed node, the
  // insertion below would link 8 to that node and not to 2.
  ASSERT_EQ(ValueOf(list_->tail->item), 2);
  ListInsert(list_, TEV_LIST_TAIL, Item(8));
  EXPECT_EQ(Contents(), (std::vector<int>{1, 2, 8}));
}

TEST_F(ListTest, DrainingFromTheHeadReturnsItemsInOrder) {
  // The item for 1 sits in two nodes. Removal by place takes one node at a time, so both come out
  // in their turn.
  Fill({3, 1, 4, 1, 5});
  std::vector<int> drained;
  while (ListCount(list_) > 0) drained.push_back(ValueOf(ListRemove(list_, 0, 0)));
  EXPECT_EQ(drained, (std::vector<int>{3, 1, 4, 1, 5}));
  EXPECT_EQ(Contents(), std::vector<int>{});
}

// Removing a known node: which node, and where the cursor stood.
TEST_F(ListTest, RemovingAKnownNodeUnlinksItAndMovesOnlyACursorOnIt) {
  // A cursor on the removed node goes to the next one, so removing 2 leaves it on 3. Removing the
  // tail 3 leaves no next node, and it goes to the head, 1. A cursor elsewhere stays where it was.
  struct Case {
    int victim, cursor;
    std::vector<int> left;
    int cursorAfter;
  } cases[] = {
      {1, 3, {2, 3}, 3}, {3, 3, {1, 2}, 1}, {2, 2, {1, 3}, 3}, {2, 1, {1, 3}, 1},
  };
  for (const Case& c : cases) {
    Fill({1, 2, 3});
    TevListNode* victim = list_->head;
    while (ValueOf(victim->item) != c.victim) victim = victim->next;
    CursorTo(c.cursor);
    EXPECT_EQ(ListRemoveNode(list_, victim), Item(c.victim));
    EXPECT_EQ(Contents(), c.left) << "removing " << c.victim;
    EXPECT_EQ(CurrentValue(), c.cursorAfter) << "removing " << c.victim << " under " << c.cursor;
    while (ListCount(list_) > 0) ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD);
  }
  Fill({5});
  EXPECT_EQ(ListRemoveNode(list_, list_->head), Item(5));
  EXPECT_EQ(Contents(), std::vector<int>{});
}

TEST_F(ListTest, EveryInsertionAndRemovalCountsAsAChange) {
  uint32_t before = list_->changes;
  Fill({1, 2});
  ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD);
  ListRemoveNode(list_, list_->head);  // the list is empty again
  ListRemove(list_, TEV_LIST_HEAD, TEV_LIST_HEAD);  // nothing to remove
  // Two insertions, one ListRemove and one ListRemoveNode make 4; the call on the empty list adds
  // nothing.
  EXPECT_EQ(list_->changes - before, 4u);
}

TEST_F(ListTest, DestroyOfNonEmptyListIsRefusedWithABox) {
  TevScriptedUserInterface ui;
  ui.SetMainWindow(reinterpret_cast<TevWindowHandle>(0x1234));  // the box still has no owner
  ui.ExpectBox(TEV_IDOK);
  Fill({5});
  // The refusal returns 8 and leaves nodes and cursor as they were, so the list can still be used
  // and TearDown can drain it.
  EXPECT_EQ(ListDestroy(list_), 8);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].text, "TEVNORVA Internal debug error 100");
  EXPECT_EQ(ui.Boxes()[0].caption, "Please report");
  EXPECT_EQ(ui.Boxes()[0].style, static_cast<unsigned>(TEV_MB_OK));
  EXPECT_EQ(ui.Boxes()[0].owner, nullptr);
  EXPECT_EQ(ui.Beeps(), (std::vector<unsigned>{TEV_MB_ICONWARNING}));
  EXPECT_EQ(Contents(), (std::vector<int>{5}));
  EXPECT_EQ(CurrentValue(), 5);
}

TEST_F(ListTest, DestroyOfEmptyOrNullListSucceedsQuietly) {
  TevScriptedUserInterface ui;  // any box would fail the test
  EXPECT_EQ(ListDestroy(nullptr), 0);
  EXPECT_EQ(ListDestroy(ListCreate()), 0);
  EXPECT_TRUE(ui.Beeps().empty());
}

TEST(ListDestroyAllTest, FreesThePlainRecordsOfEverySupportedKind) {
  for (int kind : {50, 51, 62, 63, 81, 82}) {
    TevList* list = ListCreate();
    for (int i = 0; i < 3; ++i) ListInsert(list, TEV_LIST_TAIL, ListNewPlainRecord(24));
    // With a supported kind the call frees the records, the nodes and the list itself, so the test
    // must not touch the list afterwards.
    EXPECT_EQ(ListDestroyAll(list, kind), 0) << kind;  // leaks would show under ASan
  }
  EXPECT_EQ(ListDestroyAll(ListCreate(), 62), 0);
}

TEST(ListDestroyAllTest, UnknownKindFreesNothing) {
  TevList* list = ListCreate();
  void* record = ListNewPlainRecord(16);
  ListInsert(list, TEV_LIST_TAIL, record);
  // The refusal returns 9 and leaves the list and its record with the caller.
  EXPECT_EQ(ListDestroyAll(list, 61), 9);
  EXPECT_EQ(ListCount(list), 1);
  EXPECT_EQ(ListCurrent(list), record);
  // Cleans up with a supported kind, which frees both the record and the list.
  EXPECT_EQ(ListDestroyAll(list, 62), 0);
}

TEST(ListPlainRecordTest, IsZeroed) {
  auto* bytes = static_cast<unsigned char*>(ListNewPlainRecord(32));
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(bytes[i], 0);
  // Released with std::free, so the record has to come from the malloc family and not from new.
  std::free(bytes);
}

TEST(ListNullTest, NullListIsTreatedAsEmpty) {
  int value = 0;
  EXPECT_EQ(ListCount(nullptr), 0);
  EXPECT_EQ(ListCurrent(nullptr), nullptr);
  EXPECT_EQ(ListSeek(nullptr, TEV_LIST_HEAD), nullptr);
  // The same result as for an empty list, so stepping loops end at once here too.
  EXPECT_EQ(ListStep(nullptr, TEV_LIST_NEXT), 1);
  EXPECT_EQ(ListInsert(nullptr, TEV_LIST_TAIL, &value), 0);
  EXPECT_EQ(ListRemove(nullptr, TEV_LIST_HEAD, TEV_LIST_HEAD), nullptr);
}

}  // namespace
